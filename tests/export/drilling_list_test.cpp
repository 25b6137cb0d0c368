// The drilling list: every hole once, in drilling order, its centre read back exactly, its pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/compartments.h"
#include "export/drilling_list.h"
#include "export/shortest_number.h"
#include "export_test_support.h"

namespace ruvo {
namespace {

// Holds one parsed row of the list. Its fields are ordered differently from the CSV columns, and
// ParseList maps them into place.
struct Hole {
  int no, row, col, pass;
  double x, y;
  std::string kind, diameter, tolerance;
};

// A centre as the list writes it: to the micrometre.
std::pair<long long, long long> Micrometres(double x, double y) { return {std::llround(x * 1000), std::llround(y * 1000)}; }

// Parses a whole field with from_chars and throws unless every character is consumed, so "1.5"
// read as an int, "12x", or an empty field makes the test fail loudly instead of reading a partial
// value.
template <typename T>
T Read(const std::string& field) {
  T value{};
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{} || end != field.data() + field.size()) throw std::runtime_error("bad field: " + field);
  return value;
}

// Accepts any of the three headers, one for each origin (centre, lower-left, upper-left with y
// measured down). It then splits each line at every comma with no quoting, so a value containing a
// comma would break the nine-field count.
std::vector<Hole> ParseList(const std::string& bytes) {
  const std::vector<std::string> lines = test::ScriptLines(bytes);
  // Empty input gives an empty header and therefore throws "no header".
  const std::string header = lines.empty() ? "" : lines[0];
  if (header != "no,x_c,y_c,row,col,pass,kind,diameter,tolerance" && header != "no,x_ll,y_ll,row,col,pass,kind,diameter,tolerance" &&
      header != "no,x_ul,y_ul_down,row,col,pass,kind,diameter,tolerance") {
    throw std::runtime_error("no header");
  }
  std::vector<Hole> holes;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> f;
    size_t start = 0;
    // Each comma closes a field, and the remainder after the last comma becomes the final field,
    // so "a,,b" yields three fields with an empty middle one.
    for (size_t comma; (comma = lines[i].find(',', start)) != std::string::npos; start = comma + 1) {
      f.push_back(lines[i].substr(start, comma - start));
    }
    f.push_back(lines[i].substr(start));
    if (f.size() != 9) throw std::runtime_error("line " + std::to_string(i) + ": " + lines[i]);
    // Three decimals, no more.
    for (const size_t c : {1u, 2u}) {
      // A coordinate must have its '.' fourth from the end, meaning exactly three decimals:
      // "12.500" passes, while "12.5" and "12" throw.
      if (f[c].size() < 4 || f[c][f[c].size() - 4] != '.') throw std::runtime_error("not to 0.001 mm: " + f[c]);
    }
    holes.push_back({Read<int>(f[0]), Read<int>(f[3]), Read<int>(f[4]), Read<int>(f[5]), Read<double>(f[1]),
                     Read<double>(f[2]), f[6], f[7], f[8]});
  }
  return holes;
}

TEST(DrillingList, EveryHoleOnceInDrillingOrderWithItsCompartment) {
  struct Case {
    const char* name;
    RequestTexts texts;
  };
  // The defaults are an 800 mm shell, 25 mm tubes, 32 mm pitch, pattern 0, not turned, and
  // centred. Only the last case passes centred as false.
  auto texts = [](const char* pass, const char* Ds = "800", const char* d0 = "25", const char* Pt = "32",
                  int pattern = 0, bool rotated = false, bool centred = true) {
    RequestTexts t;
    t.pass = pass;
    t.Ds = Ds;
    t.d0 = d0;
    t.Pt = Pt;
    t.pattern = pattern;
    t.rotated = rotated;
    t.centred = centred;
    return t;
  };
  const Case cases[] = {
      {"defaults", texts("1")},
      {"6 passes", texts("6")},
      {"8-2", texts("8-2")},
      {"12 passes, turned, 1200/19/25", texts("12", "1200", "19", "25", 0, true)},
      {"4 passes, square turned", texts("4", "800", "25", "32", 1, true)},
      {"2 passes, straddling rows", texts("2", "800", "25", "32", 0, false, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutResult result = test::LayOut(c.texts);
    const std::vector<Hole> holes = ParseList(FormatDrillingList(UneditedTubeSheet(result)));
    ASSERT_EQ(holes.size(), static_cast<size_t>(result.tubeCount));

    // Each tube's centre, as the layout holds it, with its compartment.
    const std::vector<int> compartments = TubeCompartments(result);
    // Tube centres are keyed by their micrometre-rounded coordinates, which are exactly what the
    // list writes, so each written hole finds its tube through an exact key.
    std::map<std::pair<long long, long long>, int> tubes;
    for (int k = 1; k <= result.tubeCount; ++k) {
      tubes[Micrometres(result.Tube(k).x, result.Tube(k).y)] = compartments[static_cast<size_t>(k) - 1];
    }
    // Two tubes that round to the same micrometre would collapse into one key and make the sizes
    // differ.
    ASSERT_EQ(tubes.size(), holes.size()) << "two tubes share a centre";

    // Counts holes per pass. Passes start at 1, and .at throws if a hole names a pass outside
    // 1..CompartmentCount.
    std::vector<int> perPass(static_cast<size_t>(CompartmentCount(result)), 0);
    for (size_t i = 0; i < holes.size(); ++i) {
      const Hole& h = holes[i];
      EXPECT_EQ(h.no, static_cast<int>(i) + 1);
      const auto tube = tubes.find(Micrometres(h.x, h.y));
      ASSERT_NE(tube, tubes.end()) << "hole " << h.no << " is no tube's centre";
      EXPECT_EQ(h.pass, tube->second) << "hole " << h.no;
      EXPECT_EQ(h.kind, "tube") << "hole " << h.no;
      // The bore is the tube diameter plus 0.25 mm with +0.15/0: 25 gives 25.25, and 19 gives
      // 19.25.
      EXPECT_EQ(h.diameter + " " + h.tolerance, c.texts.d0 == std::string("19") ? "19.25 +0.15/0" : "25.25 +0.15/0");
      // Erasing the matched tube makes a second hole at the same centre fail the lookup.
      tubes.erase(tube);
      ++perPass.at(static_cast<size_t>(h.pass) - 1);
      if (i == 0) {
        EXPECT_EQ(h.row, 1);
        EXPECT_EQ(h.col, 1);
        continue;
      }
      // Row by row from the top, left to right within a row.
      const Hole& before = holes[i - 1];
      // Rows are detected by exact equality of the read-back y. A new row must lie lower, restart
      // at column 1, and advance the row number by one.
      if (h.y == before.y) {
        EXPECT_LT(before.x, h.x) << "hole " << h.no;
        EXPECT_EQ(h.row, before.row);
        EXPECT_EQ(h.col, before.col + 1);
      } else {
        EXPECT_LT(h.y, before.y) << "hole " << h.no;
        EXPECT_EQ(h.row, before.row + 1);
        EXPECT_EQ(h.col, 1);
      }
    }
    EXPECT_EQ(perPass, BalanceOf(result).tubes);
  }
}

// Builds the same request as the test's lambda but leaves centred at RequestTexts' default.
RequestTexts Texts(const char* pass, const char* Ds = "800", const char* d0 = "25", const char* Pt = "32",
                   int pattern = 0, bool rotated = false) {
  RequestTexts t;
  t.pass = pass;
  t.Ds = Ds;
  t.d0 = d0;
  t.Pt = Pt;
  t.pattern = pattern;
  t.rotated = rotated;
  return t;
}

// Returns the sum of straight distances between consecutive holes, which is 0 for fewer than two
// holes.
double PathOf(const std::vector<Hole>& holes) {
  double length = 0;
  for (size_t i = 1; i < holes.size(); ++i) length += std::hypot(holes[i].x - holes[i - 1].x, holes[i].y - holes[i - 1].y);
  return length;
}

// The serpentine list holds the row-by-row list's holes with the same row, column and pass; its rows
// come in the same order, every second one (the 2nd, 4th, ... from the top) right to left; and the
// drill travels far less.
TEST(DrillingList, SerpentineReversesEverySecondRow) {
  const struct {
    const char* name;
    RequestTexts texts;
    double atMost;  // the serpentine path's share of the row-by-row path
  } cases[] = {
      {"defaults", Texts("1"), 0.6},
      {"12 passes, 1200/19/25", Texts("12", "1200", "19", "25"), 0.6},
      {"4 passes, square turned", Texts("4", "800", "25", "32", 1, true), 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutResult result = test::LayOut(c.texts);
    const std::vector<Hole> rows = ParseList(FormatDrillingList(UneditedTubeSheet(result)));
    const std::vector<Hole> serpentine = ParseList(FormatDrillingList(UneditedTubeSheet(result), {.path = DrillingPath::Serpentine}));
    ASSERT_EQ(serpentine.size(), rows.size());
    size_t start = 0;
    // Walks runs of holes sharing a row number. [start, end) is one row of the row-by-row list.
    while (start < rows.size()) {
      size_t end = start;
      while (end < rows.size() && rows[end].row == rows[start].row) ++end;
      const bool reversed = rows[start].row % 2 == 0;
      for (size_t i = start; i < end; ++i) {
        // Mirrors the index within an even row: for start 10 and end 15, serpentine position 10
        // must hold row-by-row hole 14.
        const Hole& expected = rows[reversed ? start + end - 1 - i : i];
        const Hole& got = serpentine[i];
        ASSERT_EQ(got.no, static_cast<int>(i) + 1);
        ASSERT_EQ(std::make_tuple(got.x, got.y, got.row, got.col, got.pass),
                  std::make_tuple(expected.x, expected.y, expected.row, expected.col, expected.pass))
            << "hole " << got.no;
      }
      start = end;
    }
    EXPECT_LE(PathOf(serpentine), c.atMost * PathOf(rows));
    // The library's length, computed from layout coordinates, must match the written list within
    // 0.001 mm per hole, which allows for the micrometre rounding of each coordinate.
    EXPECT_NEAR(PathOf(serpentine), DrillPathLength(result, DrillingOrder(result, DrillingPath::Serpentine)),
                0.001 * static_cast<double>(serpentine.size()));
  }
}

// The origins move every hole by the same amount: lower-left by (Ds/2, Ds/2), upper-left to y measured
// down from the top edge; both leave every coordinate within [0, Ds].
TEST(DrillingList, OriginsShiftEveryHole) {
  const LayoutResult result = test::LayOut(Texts("6", "1200", "19", "25"));
  const double half = result.LayoutShellDiameter / 2;
  const std::vector<Hole> centre = ParseList(FormatDrillingList(UneditedTubeSheet(result)));
  // Each origin is compared with the centre list of the same path, because the two paths order
  // holes differently.
  for (const DrillingPath path : {DrillingPath::Rows, DrillingPath::Serpentine}) {
    const std::vector<Hole> byPath = ParseList(FormatDrillingList(UneditedTubeSheet(result), {.path = path}));
    const std::vector<Hole> lowerLeft =
        ParseList(FormatDrillingList(UneditedTubeSheet(result), {.path = path, .origin = DrillingOrigin::LowerLeft}));
    const std::vector<Hole> upperLeft =
        ParseList(FormatDrillingList(UneditedTubeSheet(result), {.path = path, .origin = DrillingOrigin::UpperLeft}));
    ASSERT_EQ(lowerLeft.size(), centre.size());
    ASSERT_EQ(upperLeft.size(), centre.size());
    for (size_t i = 0; i < byPath.size(); ++i) {
      const Hole& c = byPath[i];
      const Hole& ll = lowerLeft[i];
      const Hole& ul = upperLeft[i];
      ASSERT_EQ(std::make_tuple(ll.no, ll.row, ll.col, ll.pass), std::make_tuple(c.no, c.row, c.col, c.pass));
      ASSERT_EQ(std::make_tuple(ul.no, ul.row, ul.col, ul.pass), std::make_tuple(c.no, c.row, c.col, c.pass));
      // Each rounded to the micrometre on its own.
      ASSERT_NEAR(ll.x - c.x, half, 0.0011) << "hole " << c.no;
      ASSERT_NEAR(ll.y - c.y, half, 0.0011) << "hole " << c.no;
      ASSERT_NEAR(ul.x - c.x, half, 0.0011) << "hole " << c.no;
      // Upper-left y is half minus the centre y, so the two sum to half: with half 600, a centre y
      // of 250 is written as 350.
      ASSERT_NEAR(ul.y + c.y, half, 0.0011) << "hole " << c.no;
      for (double v : {ll.x, ll.y, ul.x, ul.y}) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2 * half);
      }
    }
  }
}

// Each name produced by NameOf must read back to the same value, and every unknown spelling must
// read as empty.
TEST(DrillingList, OptionNamesReadBack) {
  for (const DrillingPath path : {DrillingPath::Rows, DrillingPath::Serpentine}) {
    EXPECT_EQ(DrillingPathNamed(NameOf(path)), path);
  }
  for (const DrillingOrigin origin : {DrillingOrigin::Centre, DrillingOrigin::LowerLeft, DrillingOrigin::UpperLeft}) {
    EXPECT_EQ(DrillingOriginNamed(NameOf(origin)), origin);
  }
  EXPECT_EQ(std::string(NameOf(DrillingOrigin::LowerLeft)), "lower-left");
  // Case, the spelling "center", an underscore, and an unlisted word are all refused, so only the
  // exact names are accepted.
  for (const char* unknown : {"", "Rows", "center", "lower_left", "snake"}) {
    EXPECT_FALSE(DrillingPathNamed(unknown)) << unknown;
    EXPECT_FALSE(DrillingOriginNamed(unknown)) << unknown;
  }
}

TEST(DrillingList, HeaderAloneWithoutTubes) {
  RequestTexts texts;
  // A 30 mm shell leaves no room for a 25 mm tube, so the list is the CRLF-terminated header
  // alone.
  texts.Ds = "30";  // a limit circle too small for a 25 mm tube
  const LayoutResult result = test::LayOut(texts);
  ASSERT_EQ(result.tubeCount, 0);
  EXPECT_EQ(FormatDrillingList(UneditedTubeSheet(result)), "no,x_c,y_c,row,col,pass,kind,diameter,tolerance\r\n");
}

// Text is appended after whatever the string already holds, in fixed notation with no exponent:
// 1e-7 and 1e21 are written out in full, and -0.0 becomes "0".
TEST(ShortestNumber, FixedNotationThatReadsBackExactly) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {-0.1, "-0.1"},
      {554.964607176052, "554.964607176052"},
      {1e-7, "0.0000001"},
      {4200, "4200"},
      {1e21, "1000000000000000000000"},
  };
  for (const auto& [value, text] : cases) {
    std::string out = "x";
    AppendShortest(out, value);
    EXPECT_EQ(out, std::string("x") + text);
  }
  // Any double reads back as itself.
  for (double value : {0.1 + 0.2, std::sqrt(2.0) * 1000, -std::nextafter(1.0, 2.0), 1 / 3.0}) {
    std::string out;
    AppendShortest(out, value);
    EXPECT_EQ(Read<double>(out), value) << out;
  }
}

}  // namespace
}  // namespace ruvo
