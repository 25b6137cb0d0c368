// Tube-count tables: every cell the window's count of its request, the same on any number of threads,
// refused cells, reading errors, cancelling, and the CSV and Markdown texts.
#include <gtest/gtest.h>

#include <atomic>

#include "base/messages.h"
#include "design/shell_series.h"
#include "design/table_text.h"
#include "design/tube_table.h"
#include "engine/layout.h"
#include "support/user_error_matchers.h"

namespace ruvo::design {
namespace {

// Shells from 300 to 1100 mm in steps of 200 give five rows, 300, 500, 700, 900 and 1100, with
// every pass arrangement as columns.
TableSpec SmallTable(AxisModes axis, int threads) {
  TableSpec plan;
  plan.DsTexts = ShellRange(300, 1100, 200, '.');
  plan.passTexts = AllPassTexts();
  plan.axis = axis;
  plan.threads = threads;
  return plan;
}

// With both axis modes, each row has two count sets: index 0 is centred and index 1 straddled.
// Every cell must equal a single layout read from the same texts.
TEST(TubeTable, EveryCellIsTheCountOfItsRequestAsTheWindowReadsIt) {
  const TableSpec plan = SmallTable(AxisModes::Both, 2);
  const std::optional<TubeTable> table = ComputeTubeTable(plan);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size(), 5u);
  // 13 centred columns, and the 5 arrangements that may have a row on the axis once more straddled.
  EXPECT_EQ(table->layouts, 5u * (13 + 5));
  for (const TableRow& row : table->rows) {
    ASSERT_EQ(row.counts.size(), 2u);
    for (size_t a = 0; a < 2; ++a) {
      for (size_t p = 0; p < plan.passTexts.size(); ++p) {
        RequestTexts texts;
        texts.Ds = row.DsText;
        texts.pass = plan.passTexts[p];
        // Count set 0 is the centred one, so a == 0 selects centring.
        texts.centred = a == 0;
        const LayoutResult single = LayoutTubes(ReadRequest(texts, '.'));
        EXPECT_EQ(row.counts[a][p].tubeCount, single.tubeCount) << row.DsText << " " << texts.pass << " " << a;
      }
    }
  }
  // Row 2 is 300 + 2 × 200 = 700 mm.
  EXPECT_EQ(table->rows[2].DsText, "700");
  EXPECT_EQ(table->rows[2].counts[0][0].tubeCount, 361);
}

// In All mode a row has one count set, holding the best count over the four centrings, and a
// winner per pass naming which centring gave it.
TEST(TubeTable, AllGivesTheBestCentringAndNamesIt) {
  const TableSpec plan = SmallTable(AxisModes::All, 2);
  const std::optional<TubeTable> table = ComputeTubeTable(plan);
  ASSERT_TRUE(table);
  // Per row: 1 both ways twice (4 layouts); 2, 12 and 4-2 shifted or not, 6, 2-2, 4-3 and 8-2
  // straddled or not (2 each); 4, 8, 10, 6-2 and 6-3 once.
  EXPECT_EQ(table->layouts, 5u * (4 + 2 * 3 + 2 * 4 + 1 * 5));
  // The strict comparison below keeps the earlier centring on a tie, so the table is expected to
  // prefer centred, then straddled, then their shifted forms, in this order.
  const Centring order[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const TableRow& row : table->rows) {
    ASSERT_EQ(row.counts.size(), 1u);
    ASSERT_EQ(row.winners.size(), plan.passTexts.size());
    for (size_t p = 0; p < plan.passTexts.size(); ++p) {
      RequestTexts texts;
      texts.Ds = row.DsText;
      texts.pass = plan.passTexts[p];
      int best = -1;
      Centring winner;
      for (const Centring c : order) {
        texts.centred = c.centred;
        texts.shiftColumns = c.shiftedColumns;
        const int count = LayoutTubes(ReadRequest(texts, '.')).tubeCount;
        if (count > best) {
          best = count;
          winner = c;
        }
      }
      EXPECT_EQ(row.counts[0][p].tubeCount, best) << row.DsText << " " << texts.pass;
      EXPECT_EQ(CentringName(row.winners[p]), CentringName(winner)) << row.DsText << " " << texts.pass;
    }
  }
}

// Exact one-pass counts where a peer's automatic mode, which also tries the columns shifted, beat the
// best of a row on the axis and rows straddling it (199, 674, 1964, 85411).
TEST(TubeTable, AllCentringsReachThePeersCounts) {
  const struct {
    const char* Ds;
    const char* d0;
    const char* Pt;
    int pattern;
    bool rotated;
    int tubes;
  } cases[] = {
      {"540", "25", "32", 0, true, 202},
      {"796", "19", "25", 1, true, 688},
      {"1224", "19", "25", 0, false, 1972},
      {"4040", "10", "13", 0, true, 85432},
  };
  // Each case is one shell and one pass counted exactly; All mode must reach at least the listed
  // count, and the centred, shifted layout must win.
  for (const auto& c : cases) {
    TableSpec plan;
    plan.inputs.ss = "20";
    plan.inputs.d0 = c.d0;
    plan.inputs.Pt = c.Pt;
    plan.inputs.pattern = c.pattern;
    plan.inputs.rotated = c.rotated;
    plan.DsTexts = {c.Ds};
    plan.passTexts = {"1"};
    plan.axis = AxisModes::All;
    plan.mode = CountMode::Exact;
    plan.threads = 2;
    const TableRow row = ComputeTubeTable(plan)->rows[0];
    // value_or(0) turns a refused cell into a failed comparison rather than a bad access.
    EXPECT_GE(row.counts[0][0].tubeCount.value_or(0), c.tubes) << c.Ds;
    EXPECT_EQ(CentringName(row.winners[0]), "centred+shifted") << c.Ds;
  }
}

// For each axis mode, one and three threads must give tables equal as a whole, counts, winners and
// layout totals alike.
TEST(TubeTable, ThreadsGiveTheSameTable) {
  for (const AxisModes axis : {AxisModes::Centred, AxisModes::Straddled, AxisModes::Both, AxisModes::All}) {
    const std::optional<TubeTable> one = ComputeTubeTable(SmallTable(axis, 1));
    const std::optional<TubeTable> three = ComputeTubeTable(SmallTable(axis, 3));
    ASSERT_TRUE(one && three);
    EXPECT_EQ(*one, *three);
  }
}

// Exact counting gives 805 at 1224 mm. At 1300 mm exact gives 925 and the window count 933, so the
// two modes differ there.
TEST(TubeTable, ExactOnePassCountOfThePublishedTable) {
  TableSpec plan;
  plan.inputs.ss = "20";
  plan.inputs.d0 = "28";
  plan.inputs.Pt = "36";
  plan.inputs.pattern = 1;
  plan.inputs.rotated = true;
  plan.DsTexts = {"1224"};
  plan.passTexts = {"1"};
  plan.mode = CountMode::Exact;
  EXPECT_EQ(ComputeTubeTable(plan)->rows[0].counts[0][0].tubeCount, 805);
  // At 1300 mm the diagram's whole pixels draw the limit circle a little larger than recorded.
  plan.DsTexts = {"1300"};
  EXPECT_EQ(ComputeTubeTable(plan)->rows[0].counts[0][0].tubeCount, 925);
  plan.mode = CountMode::Window;
  EXPECT_EQ(ComputeTubeTable(plan)->rows[0].counts[0][0].tubeCount, 933);
}

// A 2 mm tube at a 3 mm pitch lays out in 100 mm but is refused in 4200 mm. The refused cell has
// no count and keeps the message; CSV leaves it empty and Markdown shows a dash.
TEST(TubeTable, ARefusedLayoutLeavesItsMessageInItsCell) {
  TableSpec plan;
  plan.inputs.d0 = "2";
  plan.inputs.Pt = "3";
  plan.DsTexts = {"100", "4200"};
  plan.passTexts = {"1"};
  const std::optional<TubeTable> table = ComputeTubeTable(plan);
  EXPECT_TRUE(table->rows[0].counts[0][0].tubeCount);
  EXPECT_FALSE(table->rows[1].counts[0][0].tubeCount);
  EXPECT_EQ(table->rows[1].counts[0][0].error, messages::kTooManyTubes);
  // rfind finds the row's leading "4200", so the rest of the text is that row alone.
  EXPECT_EQ(TableCsv(*table).substr(TableCsv(*table).rfind("4200")), "4200,\r\n");
  EXPECT_NE(TableMarkdown(*table).find("| 4200 | - |"), std::string::npos);
}

// With a bad pass text and a bad shell both given, the pass text's error is reported. Once the
// passes read, the second row's 'x' is, then a shell above 4200 mm, a fraction in exact mode, and
// an empty list.
TEST(TubeTable, TheFirstReadingErrorInRowOrderStopsTheTable) {
  TableSpec plan;
  plan.DsTexts = {"400", "x"};
  plan.passTexts = {"1", "y"};
  EXPECT_USER_ERROR(ComputeTubeTable(plan), "'y' is not a valid integer value");
  plan.passTexts = {"1", "2"};
  EXPECT_USER_ERROR(ComputeTubeTable(plan), "'x' is not a valid floating point value");
  plan.DsTexts = {"400", "4300"};
  EXPECT_USER_ERROR(ComputeTubeTable(plan), "壳内径不能超过 4200 mm");
  plan.DsTexts = {"400.5"};
  plan.mode = CountMode::Exact;
  EXPECT_USER_ERROR(ComputeTubeTable(plan), "精确计数的壳径须为 1 至 4200 mm 的整数");
  plan.DsTexts = {};
  EXPECT_USER_ERROR(ComputeTubeTable(plan), "没有壳径");
}

// Five rows of 13 centred columns make 65 layouts, and the last progress call reports 65 of 65. A
// flag already set before the start gives no table.
TEST(TubeTable, CancelledGivesNoTableProgressCountsEveryLayout) {
  TableSpec plan = SmallTable(AxisModes::Centred, 2);
  size_t last = 0, total = 0;
  ParallelControl control;
  control.progress = [&](size_t done, size_t all) {
    last = done;
    total = all;
  };
  ASSERT_TRUE(ComputeTubeTable(plan, control));
  EXPECT_EQ(last, 5u * 13);
  EXPECT_EQ(total, 5u * 13);
  std::atomic<bool> cancel{true};
  control.cancel = &cancel;
  EXPECT_FALSE(ComputeTubeTable(plan, control));
}

// With ',' as the decimal separator, "400,5" stays one shell text and is quoted in CSV. The
// straddled columns follow the centred ones, and the first data row starts right after the
// header's line break.
TEST(TableText, CsvAndMarkdown) {
  TableSpec plan;
  plan.decimalSeparator = ',';
  plan.DsTexts = SplitList("400,5; 500", ',');
  plan.passTexts = {"1", "2-2"};
  plan.axis = AxisModes::Both;
  const TubeTable table = *ComputeTubeTable(plan);
  const std::string csv = TableCsv(table);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Ds,1,2-2,1 straddled,2-2 straddled");
  EXPECT_EQ(csv.find("\r\n\"400,5\","), csv.find("\r\n"));
  EXPECT_EQ(TableMarkdown(table).rfind("| Ds | 1 | 2-2 | 1 straddled | 2-2 straddled |\n|---:|---:|---:|---:|---:|\n| 400,5 | ", 0),
            0u);
  // In All mode the columns after the counts name each pass's winning centring instead of
  // straddled counts.
  plan.axis = AxisModes::All;
  const std::string all = TableCsv(*ComputeTubeTable(plan));
  EXPECT_EQ(all, "Ds,1,2-2,1 centring,2-2 centring\r\n\"400,5\",109,94,centred,centred\r\n"
                 "500,172,158,straddled+shifted,centred\r\n");
}

// The window's saved table names what it was computed from, in ruvo-cli's words, as two-column
// lines a spreadsheet shows above the table.
TEST(TableText, InputsAsNameValueLines) {
  // Each input becomes a name,value line ending in CRLF, and a blank line closes the block. Both
  // "[默认]" and an empty text are written as GB 151, " 8 " is trimmed, and 0.03 takes the separator
  // and quotes as "0,03".
  TableSpec plan;
  plan.decimalSeparator = ',';
  plan.inputs.headType = 1;
  plan.inputs.d0 = "19";
  plan.inputs.Pt = "25,4";
  plan.inputs.ss = "[默认]";
  plan.inputs.bs = " 8 ";
  plan.inputs.pattern = 1;
  plan.inputs.rotated = true;
  plan.inputs.partitionOffset = 0.01 * 3;
  plan.axis = AxisModes::Both;
  EXPECT_EQ(TableInputsCsv(plan),
            "head,fixed\r\nd0,19\r\nPt,\"25,4\"\r\nss,GB 151\r\nbs,8\r\npattern,square\r\nrotated,yes\r\n"
            "offset,\"0,03\"\r\naxis,both\r\ncount,window\r\n\r\n");
  // A fresh plan shows the defaults: floating head, 25 and 32, triangle, unrotated, zero offset,
  // centred.
  plan = TableSpec{};
  plan.inputs.ss = "";
  plan.mode = CountMode::Exact;
  EXPECT_EQ(TableInputsCsv(plan),
            "head,floating\r\nd0,25\r\nPt,32\r\nss,GB 151\r\nbs,GB 151\r\npattern,triangle\r\nrotated,no\r\n"
            "offset,0\r\naxis,centred\r\ncount,exact\r\n\r\n");
  // The exact-limit line appears only once it is set, between axis and count.
  plan.inputs.exactLimit = true;  // 精确限定圆
  EXPECT_EQ(TableInputsCsv(plan),
            "head,floating\r\nd0,25\r\nPt,32\r\nss,GB 151\r\nbs,GB 151\r\npattern,triangle\r\nrotated,no\r\n"
            "offset,0\r\naxis,centred\r\nexact-limit,yes\r\ncount,exact\r\n\r\n");
}

// A range includes both ends, so 400 to 1200 by 100 gives 9 texts and 0.1 to 0.3 by 0.1 keeps 0.3.
// A reversed range, a zero step or more than 100000 shells is refused.
TEST(ShellSeries, RangesAndLists) {
  EXPECT_EQ(ShellRange(400, 1200, 100, '.').size(), 9u);
  EXPECT_EQ(ShellRange(0.1, 0.3, 0.1, '.'), (std::vector<std::string>{"0.1", "0.2", "0.3"}));
  EXPECT_EQ(ShellRange(400, 401, 0.5, ','), (std::vector<std::string>{"400", "400,5", "401"}));
  EXPECT_USER_ERROR(ShellRange(400, 300, 10, '.'), "末壳径小于首壳径");
  EXPECT_USER_ERROR(ShellRange(400, 500, 0, '.'), "壳径步长必须大于 0");
  EXPECT_USER_ERROR(ShellRange(0, 1e9, 1, '.'), "壳径个数超过上限 100000");
  // Commas, semicolons and whitespace split a list when '.' is the separator; with ',' as the
  // separator, "400,5" stays whole.
  EXPECT_EQ(SplitList(" 159,219;273\n325 ", '.'), (std::vector<std::string>{"159", "219", "273", "325"}));
  EXPECT_EQ(SplitList("400,5 500", ','), (std::vector<std::string>{"400,5", "500"}));
}

}  // namespace
}  // namespace ruvo::design
