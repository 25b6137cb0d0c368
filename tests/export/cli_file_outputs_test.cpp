// ruvo-cli --dxf, --csv, --pdf, --svg, --png: all of them in one run, and their refusals with exit 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "export/drilling_list.h"
#include "export_test_support.h"
#include "support/check_notes.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::ReadBytes;
using test::RunCli;
using test::ScratchFolder;
using test::WriteBytes;

// Runs the CLI once with every file option together and checks only the opening bytes of each
// file. A writer that skipped its file or wrote another format fails here, while the golden and
// format tests judge the content.
TEST(CliFileOutputs, WritesEveryFileAskedForInOneRun) {
  ScratchFolder folder;
  // The `folder / name` expressions give paths inside the scratch folder, and `--pass 6` asks for
  // a six-pass layout.
  std::vector<std::string> args = {"--pass", "6", "--dxf", folder / "a.dxf", "--csv", folder / "a.csv"};
  // Each pair is a file name and the bytes its file must begin with. The CSV prefix runs past the
  // header into "1,", so the list must hold at least one hole.
  std::vector<std::pair<std::string, std::string>> starts = {{"a.dxf", "0\r\nSECTION\r\n"},
                                                             {"a.csv", "no,x_c,y_c,row,col,pass,kind,diameter,tolerance\r\n1,"}};
#if RUVO_HAS_PICTURES
  // Picture options exist only in builds with pictures, and 300 lies within the 1 to 16384 pixel
  // range that the refusal test enforces.
  args.insert(args.end(), {"--pdf", folder / "a.pdf", "--svg", folder / "a.svg", "--png", folder / "a.png",
                           "--png-width", "300"});
  // These are the PDF header, the XML declaration that opens the SVG, and the first six bytes of
  // the PNG signature.
  starts.insert(starts.end(), {{"a.pdf", "%PDF-"}, {"a.svg", "<?xml"}, {"a.png", "\x89PNG\r\n"}});
#endif
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  // The check notes are removed first, and any other text on stderr fails the run.
  EXPECT_EQ(test::WithoutCheckNotes(run.err), "");
  EXPECT_NE(run.out.find("布管数:"), std::string::npos);  // the legend still goes to stdout
  for (const auto& [name, start] : starts) {
    // Only the first start.size() bytes are compared, so a file shorter than its expected start
    // also fails.
    EXPECT_EQ(ReadBytes(folder / name).substr(0, start.size()), start) << name;
  }
}

// The drilling list's order and origin reach the file, and --json names them when a list is written.
TEST(CliFileOutputs, DrillingListOrderAndOriginAsAsked) {
  ScratchFolder folder;
  const CliRun plain = RunCli({"--json", "--csv", folder / "plain.csv"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // The search includes the newline, the indentation and the "checks" key that follows, so both
  // keys must sit, in this order, just before the checks.
  EXPECT_NE(plain.out.find("\"csvOrder\": \"rows\",\n  \"csvOrigin\": \"centre\",\n  \"checks\""), std::string::npos) << plain.out;
  // The origin uses the `--name=value` form and the order uses a separate argument, so both
  // spellings of an option are exercised.
  const CliRun asked = RunCli({"--json", "--csv", folder / "asked.csv", "--csv-order", "serpentine", "--csv-origin=lower-left"});
  ASSERT_EQ(asked.status, 0) << asked.err;
  EXPECT_NE(asked.out.find("\"csvOrder\": \"serpentine\",\n  \"csvOrigin\": \"lower-left\",\n  \"checks\""), std::string::npos);
  const LayoutResult result = test::LayOut();
  // The file the CLI writes must equal the library's own formatting of the same default layout
  // byte for byte, with no CLI-only changes.
  EXPECT_EQ(ReadBytes(folder / "plain.csv"), FormatDrillingList(UneditedTubeSheet(result)));
  EXPECT_EQ(ReadBytes(folder / "asked.csv"),
            FormatDrillingList(UneditedTubeSheet(result), {.path = DrillingPath::Serpentine, .origin = DrillingOrigin::LowerLeft}));
  // Without a list the summary is as it always was.
  EXPECT_EQ(RunCli({"--json"}).out.find("csvOrigin"), std::string::npos);
}

// Every case must exit with 2 and its stderr must start with the case's text. Afterwards the
// folder must hold only old.dxf, unchanged, even where `--pdf` was aimed at it.
TEST(CliFileOutputs, RefusalsExitTwoAndKeepTheEarlierFile) {
  ScratchFolder folder;
  WriteBytes(folder / "old.dxf", "earlier");
  // Only the first refusal of each option spells out its accepted values and the usage, and the
  // other cases compare just the shorter prefix.
  const std::string usage = "\nusage: ruvo-cli";
  struct Case {
    std::vector<std::string> args;
    std::string err;  // the start of stderr
  };
  // Scale values off the listed series (7, 12, 0.5), zero, a negative, infinity, the ratio form
  // and an empty value are refused while the options are read. In picture builds, 1e308 and 1000
  // get past that reading and are refused later by the drawing.
  const Case cases[] = {
      {{"--pdf-scale", "0"},
       "ruvo-cli: invalid value for --pdf-scale: '0' (expected N of a GB/T 14690 scale 1 : N: 1:1, 1:1.5, 1:2, "
       "1:2.5, 1:3, 1:4, 1:5, 1:6, 1:10 and these times 10^n)" + usage},
      {{"--pdf-scale", "7"}, "ruvo-cli: invalid value for --pdf-scale: '7'"},
      {{"--pdf-scale", "0.5"}, "ruvo-cli: invalid value for --pdf-scale: '0.5'"},
      {{"--pdf-scale", "12"}, "ruvo-cli: invalid value for --pdf-scale: '12'"},
      {{"--pdf-scale", "-5"}, "ruvo-cli: invalid value for --pdf-scale: '-5'"},
      {{"--pdf-scale", "inf"}, "ruvo-cli: invalid value for --pdf-scale: 'inf'"},
      {{"--pdf-scale", "1:10"}, "ruvo-cli: invalid value for --pdf-scale: '1:10'"},
      {{"--pdf-scale="}, "ruvo-cli: invalid value for --pdf-scale: ''"},
      {{"--png-width", "0"}, "ruvo-cli: invalid value for --png-width: '0' (expected 1 to 16384 pixels)" + usage},
      {{"--png-width", "16385"}, "ruvo-cli: invalid value for --png-width: '16385'"},
      {{"--png-width", "1.5"}, "ruvo-cli: invalid value for --png-width: '1.5'"},
      {{"--dxf"}, "ruvo-cli: option --dxf needs a value" + usage},
      {{"--paper", "A5"}, "ruvo-cli: invalid value for --paper: 'A5'" },
      {{"--title-block", "author=me"}, "ruvo-cli: invalid value for --title-block: 'author=me'"},
      {{"--title-block", "title"}, "ruvo-cli: invalid value for --title-block: 'title'"},
      {{"--csv-order", "snake"}, "ruvo-cli: invalid value for --csv-order: 'snake' (expected rows or serpentine)" + usage},
      {{"--csv-origin", "center"},
       "ruvo-cli: invalid value for --csv-origin: 'center' (expected centre, lower-left or upper-left)" + usage},
      {{"--dxf", folder / "missing/a.dxf"},
       "ruvo-cli: cannot write the DXF drawing to " + folder / "missing/a.dxf" + ": File not found.\n"},
      {{"--csv", folder / "missing/a.csv"},
       "ruvo-cli: cannot write the drilling list to " + folder / "missing/a.csv" + ": File not found.\n"},
#if RUVO_HAS_PICTURES
      // The default 800 mm shell at 1 : 2 (400 mm and its dimensions) is beyond A4.
      {{"--pdf", folder / "old.dxf", "--pdf-scale", "2", "--paper", "A4"}, "按此比例图纸超出所选幅面.\n"},
      // 800 mm at 1 : 1e308 (or 1 : 1000) would be a blank page with a 309-digit scale.
      {{"--pdf", folder / "old.dxf", "--pdf-scale", "1e308"}, "按此比例壳体图形小于 1 mm.\n"},
      {{"--pdf", folder / "old.dxf", "--pdf-scale", "1000"}, "按此比例壳体图形小于 1 mm.\n"},
      {{"--pdf", folder / "old.dxf", "--title-block", "company=" + std::string(200, 'X')},
       "标题栏文字过长，缩小换行后仍放不下：单位.\n"},
#else
      {{"--pdf", folder / "old.dxf"}, "ruvo-cli: --pdf is not available in this build of ruvo-cli (built without Qt)\n"},
      {{"--png", folder / "old.dxf"}, "ruvo-cli: --png is not available in this build"},
#endif
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    // The expected text is streamed so that a failure names the case.
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
  EXPECT_EQ(ReadBytes(folder / "old.dxf"), "earlier");
  // The folder holds no partial or temporary file after any of the refusals.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.dxf"});
}

#if RUVO_HAS_PICTURES
// The release drawing read back as a reader of PDF files reads it (poppler's pdftotext): its
// dimensions, labels and title block are text, the limit circle's label the exact diameter drawn.
TEST(CliFileOutputs, ReleaseDrawingReadsBackWithPoppler) {
  ScratchFolder folder;
  // With `--exact-limit` the limit circle's label is expected as Ø1767.5, which equals 1800 − 2 ×
  // 16.25. The two `--title-block` values must appear as text in the PDF.
  const CliRun run = RunCli({"--Ds", "1800", "--ss", "16.25", "--exact-limit", "--pass", "4", "--pdf", folder / "a.pdf",
                             "--title-block", "company=某某化工机械有限公司", "--title-block", "approver=李四"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The path is single-quoted for the shell, and pdftotext's stderr is discarded.
  const std::string command = "pdftotext -enc UTF-8 '" + std::string(folder / "a.pdf") + "' - 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  // The test is skipped only when the command failed and printed nothing. A pdftotext that wrote
  // text but exited badly still has its text checked.
  if (pclose(pipe) != 0 && text.empty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* expected : {"Ø1767.5", "Ø1800", "流动方向", "某某化工机械有限公司", "李四", "批准", "阶段标记",
                               "共 1 张 第 1 张", "各管程管数"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // This text must not appear anywhere on this layout's release drawing.
  EXPECT_EQ(text.find("隔板带估算每程"), std::string::npos);
}
#endif

}  // namespace
}  // namespace ruvo
