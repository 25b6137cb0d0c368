// The bytes of the AutoCAD script: line order, the scale, the decimal point and extended precision.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "export/script_writer.h"
#include "export_test_support.h"

namespace ruvo {
namespace {

using test::LayOut;
using test::ScriptLines;

// The script of `result` as the export command writes it: points shifted by half the shell.
std::string Script(const LayoutResult& result, double scale) {
  const double half = result.LayoutShellDiameter / 2;
  return FormatScript(UneditedTubeSheet(result), half, half, scale);
}

// One tube at (x, y) with radius r in a shell of diameter ds.
LayoutResult OneTube(double ds, double x, double y, double r) {
  LayoutResult result;
  result.LayoutShellDiameter = ds;
  result.tubeCount = 1;
  result.CircleTable = {{0, 0, ds / 2}, {0, 0, ds / 2 - 10}, {x, y, r}};
  return result;
}

TEST(ScriptFormat, DefaultLayoutWritesEveryRecordInOrder) {
  const LayoutResult result = LayOut();
  ASSERT_EQ(result.tubeCount, 475);
  const std::vector<std::string> lines = ScriptLines(Script(result, 1));

  ASSERT_EQ(lines.size(), static_cast<size_t>(result.tubeCount) + 7);
  EXPECT_EQ(lines[0], "osmode 16399");
  EXPECT_EQ(lines[1], "_circle 400,400,0.00 400");
  for (size_t k = 1; k <= static_cast<size_t>(result.tubeCount) + 2; ++k) {
    EXPECT_EQ(lines[k].rfind("_circle ", 0), 0u) << "line " << k + 1;
  }
  // The first tube of the walk lies on the centre, so its line holds the shell's centre.
  EXPECT_EQ(lines[3], "_circle 400,400,0.00 12.5");
  const std::vector<std::string> lineCommands(lines.end() - 4, lines.end());
  EXPECT_EQ(lineCommands, (std::vector<std::string>{"_Line -25,400,0.00 825,400,0.00 ",
                                                    "_Line 400,825,0.00 400,-25,0.00 ",
                                                    "_Line 80,640,0.00 720,640,0.00 ",
                                                    "_Line 80,160,0.00 720,160,0.00 "}));
}

struct ScaledCase {
  double scale;
  std::vector<std::string> shellAndLines;  // the shell's circle line, then the four line commands
};

TEST(ScriptFormat, ScaleDividesEveryShiftedCoordinate) {
  const ScaledCase cases[] = {
      {1,
       {"_circle 400,400,0.00 400", "_Line -25,400,0.00 825,400,0.00 ",
        "_Line 400,825,0.00 400,-25,0.00 ", "_Line 80,640,0.00 720,640,0.00 ",
        "_Line 80,160,0.00 720,160,0.00 "}},
      {2,
       {"_circle 200,200,0.00 200", "_Line -12.5,200,0.00 412.5,200,0.00 ",
        "_Line 200,412.5,0.00 200,-12.5,0.00 ", "_Line 40,320,0.00 360,320,0.00 ",
        "_Line 40,80,0.00 360,80,0.00 "}},
      {400,
       {"_circle 1,1,0.00 1", "_Line -0.0625,1,0.00 2.0625,1,0.00 ",
        "_Line 1,2.0625,0.00 1,-0.0625,0.00 ", "_Line 0.2,1.6,0.00 1.8,1.6,0.00 ",
        "_Line 0.2,0.4,0.00 1.8,0.4,0.00 "}},
      // Negative scales are written as they come.
      {-1,
       {"_circle -400,-400,0.00 -400", "_Line 25,-400,0.00 -825,-400,0.00 ",
        "_Line -400,-825,0.00 -400,25,0.00 ", "_Line -80,-640,0.00 -720,-640,0.00 ",
        "_Line -80,-160,0.00 -720,-160,0.00 "}},
  };
  const LayoutResult result = LayOut();
  for (const ScaledCase& c : cases) {
    const std::vector<std::string> lines = ScriptLines(Script(result, c.scale));
    std::vector<std::string> shellAndLines{lines[1]};
    shellAndLines.insert(shellAndLines.end(), lines.end() - 4, lines.end());
    EXPECT_EQ(shellAndLines, c.shellAndLines) << "scale " << c.scale;
  }
}

// Every number of the scale-2 script is half its scale-1 counterpart: no coordinate or radius
// escapes the scale.
TEST(ScriptFormat, ScaleTwoHalvesEveryNumber) {
  const LayoutResult result = LayOut();
  const std::vector<std::string> whole = ScriptLines(Script(result, 1));
  const std::vector<std::string> half = ScriptLines(Script(result, 2));
  ASSERT_EQ(whole.size(), half.size());
  auto numbers = [](const std::string& line) {
    std::vector<double> values;
    const char* at = line.c_str() + line.find(' ');
    char* end = nullptr;
    while (*at != '\0') {
      const double value = std::strtod(at, &end);
      if (end == at) {
        ++at;
      } else {
        values.push_back(value);
        at = end;
      }
    }
    return values;
  };
  for (size_t i = 1; i < whole.size(); ++i) {
    const std::vector<double> a = numbers(whole[i]);
    const std::vector<double> b = numbers(half[i]);
    ASSERT_EQ(a.size(), b.size()) << whole[i];
    for (size_t j = 0; j < a.size(); ++j) {
      if (a[j] == 0) continue;  // the z coordinate 0.00
      EXPECT_NEAR(b[j], a[j] / 2, 1e-13 * std::abs(a[j])) << whole[i] << " / " << half[i];
    }
  }
}

// Row coordinates of real layouts (the 600/25/32, 4200/10/13 and 1000/19/25 shells) whose text
// differs when (y + H) / N is rounded to double before formatting. The expected lines were worked
// out independently in exact rational arithmetic, rounding to a 64-bit significand after the sum
// and after the quotient; `doubleRoute` is the y text that the double route gives instead.
TEST(ScriptFormat, SumsAndQuotientsKeepExtendedPrecision) {
  struct Case {
    double y, ds, scale;
    const char* line;
    const char* doubleRoute;
  };
  const Case cases[] = {
      {166.2768775266122, 600, 7,  //
       "_circle 42.8571428571429,66.6109825038017,0.00 1.78571428571429", "66.6109825038018"},
      {-138.56406460551017, 600, 0.3,  //
       "_circle 1000,538.119784648299,0.00 41.6666666666667", "538.1197846483"},
      {1576.1662348876819, 4200, 7,  //
       "_circle 300,525.166604983955,0.00 1.78571428571429", "525.166604983954"},
      {-194.85571585149873, 1000, 1.5,  //
       "_circle 333.333333333333,203.429522765668,0.00 8.33333333333333", "203.429522765667"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = ScriptLines(Script(OneTube(c.ds, 0, c.y, 12.5), c.scale));
    EXPECT_EQ(lines[3], c.line) << "y " << c.y << " at 1:" << c.scale;
    const double roundedFirst = (c.y + c.ds / 2) / c.scale;
    EXPECT_EQ(FormatNumber(roundedFirst, '.'), c.doubleRoute) << "not a telling case";
  }
}

// AutoCAD reads ',' inside a point as the coordinate separator, so the script writes '.' even where
// the user's numbers use a decimal comma.
TEST(ScriptFormat, DecimalCommaLocaleStillWritesPoints) {
  const LayoutResult result = LayOut();
  const LayoutResult tube = OneTube(800, 12.25, -0.5, 12.5);
  const std::string plain = Script(result, 7);
  ASSERT_EQ(Script(tube, 1), "osmode 16399\r\n_circle 400,400,0.00 400\r\n"
                             "_circle 400,400,0.00 390\r\n_circle 412.25,399.5,0.00 12.5\r\n"
                             "_Line 400,400,0.00 400,400,0.00 \r\n_Line 400,400,0.00 400,400,0.00 \r\n"
                             "_Line 400,400,0.00 400,400,0.00 \r\n_Line 400,400,0.00 400,400,0.00 \r\n");
  const std::string plainTube = Script(tube, 1);

  const char* const commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.utf8"};
  const char* chosen = nullptr;
  for (const char* name : commaLocales) {
    if (::setenv("LC_ALL", name, 1) == 0 && std::setlocale(LC_ALL, "") != nullptr &&
        LocaleDecimalSeparator() == ',') {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no locale with a decimal comma is installed (Debian: locales-all)";
  }
  EXPECT_EQ(Script(tube, 1), plainTube) << chosen;
  EXPECT_EQ(Script(result, 7), plain) << chosen;
  EXPECT_EQ(FormatNumber(12.25, LocaleDecimalSeparator()), "12,25");  // the legend's way
  ::unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

TEST(ScriptFormat, NothingWithoutTubesAndNoZeroScale) {
  LayoutResult empty;
  EXPECT_EQ(FormatScript(UneditedTubeSheet(empty), 0, 0, 1), "");
  EXPECT_EQ(FormatScript(UneditedTubeSheet(empty), 0, 0, 0), "");  // nothing to write, nothing to refuse

  const LayoutResult result = LayOut();
  try {
    Script(result, 0);
    FAIL() << "a zero scale was accepted";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "比例不能为 0");
  }
  EXPECT_THROW(Script(result, -0.0), UserError);
}

// A scale so small that a coordinate leaves the range of a double (written as 4E310, which no CAD
// program reads) is refused; one just inside is written.
TEST(ScriptFormat, ScaleThatTakesCoordinatesBeyondADoubleIsRefused) {
  const LayoutResult result = LayOut();
  for (const double scale : {4.9e-324, 1e-308, -1e-308, 2.3e-306}) {
    try {
      Script(result, scale);
      ADD_FAILURE() << "scale " << scale << " was accepted";
    } catch (const UserError& e) {
      EXPECT_STREQ(e.what(), "比例太小，坐标超出范围") << scale;
    }
  }
  EXPECT_EQ(ScriptLines(Script(result, 1e-305))[1], "_circle 4E307,4E307,0.00 4E307");
}

}  // namespace
}  // namespace ruvo
