// The main of ruvo_app_tests: the window's Qt Test cases (see one_program_tests.h) and its GoogleTest
// tests in one program.
//   ruvo_app_tests CASE [Qt Test arguments]   runs one Qt Test case, e.g. qt_surface_test;
//   ruvo_app_tests [GoogleTest arguments]     runs the GoogleTest tests (and lists them for CTest).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "one_program_tests.h"

namespace ruvo::qt_test_cases {
namespace {

// Built on first use: the cases register themselves from static initialisers in other files.
std::map<std::string, CaseMain>& Cases() {
  static std::map<std::string, CaseMain> cases;
  return cases;
}

std::string Stem(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

bool Register(const char* sourceFile, CaseMain run) {
  Cases()[Stem(sourceFile)] = run;
  return true;
}

}  // namespace ruvo::qt_test_cases

int main(int argc, char** argv) {
  using ruvo::qt_test_cases::Cases;
  if (argc > 1) {
    const auto found = Cases().find(argv[1]);
    if (found != Cases().end()) {
      // The case sees itself as a program of its own name, beside this one, as when it was one:
      // Qt derives the application's name from argv[0].
      std::string self = argv[0];
      const auto slash = self.find_last_of('/');
      std::string name = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + argv[1];
      std::vector<char*> args{name.data()};
      for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
      args.push_back(nullptr);
      return found->second(static_cast<int>(args.size()) - 1, args.data());
    }
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
