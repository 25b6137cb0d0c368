// The window's Qt Test cases share one program (ruvo_app_tests) instead of one program each: the build
// compiles, moc-scans and links it once. Every test file still ends with QTEST_MAIN(TestClass) as a
// program of its own would; the build includes this header before the file, so that QTEST_MAIN
// registers the case under the file's name instead of defining main(). The program's main
// (one_program_tests_main.cpp) runs the case named by its first argument, in the same way as
// QTEST_MAIN's own main would, with the case's name as the program's name.
#pragma once

#include <QApplication>
#include <QtTest/qtest.h>

namespace ruvo::qt_test_cases {

// What QTEST_MAIN's main() does for one case, given the arguments without the case's name.
using CaseMain = int (*)(int argc, char** argv);

// Registers a case under the name of its source file without folder and extension
// ("qt_surface_test"); returns true so that a static flag can hold the call.
bool Register(const char* sourceFile, CaseMain run);

}  // namespace ruvo::qt_test_cases

// The body is that of Qt's QTEST_MAIN for a widgets program.
#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                        \
  namespace {                                                                                         \
  int RunQtTestCase(int argc, char** argv) {                                                          \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                               \
    QTEST_MAIN_SETUP()                                                                                \
    TestObject tc;                                                                                    \
    QTEST_SET_MAIN_SOURCE_PATH                                                                        \
    return QTest::qExec(&tc, argc, argv);                                                             \
  }                                                                                                   \
  [[maybe_unused]] const bool qtTestCaseRegistered = ruvo::qt_test_cases::Register(__FILE__, RunQtTestCase); \
  }
