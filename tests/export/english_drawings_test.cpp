// The English edition's drawings: every file ruvo-cli draws (release PDF with its baffle page, the
// DXF with and without the sheet, the baffle's DXF, the SVG, the AutoCAD script) holds no Chinese
// character over layouts of every kind, and the release sheet's title block is ISO 7200's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/translation.h"
#include "built/built_layout.h"
#include "document/title_block.h"
#include "export/release_frame.h"
#include "export/release_sheet.h"
#include "export/release_sheet_parts.h"
#include "export_test_support.h"
#include "support/chinese_characters.h"
#include "support/cli_runner.h"
#include "support/user_error_matchers.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::ReadBytes;
using test::RunCli;
using test::ScratchFolder;

struct EnglishEdition {
  EnglishEdition() { SetLanguage(Language::kEnglish); }
  ~EnglishEdition() { SetLanguage(Language::kChinese); }
};


// `text` with numeric character escapes (a DXF's \U+4E2D, an SVG's &#x4e2d; or &#20013;) as UTF-8.
std::string Unescaped(const std::string& text) {
  static const std::regex escape(R"(\\U\+([0-9A-Fa-f]{4})|&#x([0-9A-Fa-f]+);|&#([0-9]+);)");
  std::string out;
  auto from = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), escape), end; it != end; ++it) {
    const std::smatch& m = *it;
    out.append(from, m[0].first);
    const unsigned long code = m[1].matched ? std::stoul(m[1].str(), nullptr, 16)
                               : m[2].matched ? std::stoul(m[2].str(), nullptr, 16)
                                              : std::stoul(m[3].str());
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | ((code >> 12) & 0x0F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    from = m[0].second;
  }
  out.append(from, text.cend());
  return out;
}

#if RUVO_HAS_PICTURES
// The PDF's text as poppler's pdftotext reads it; nullopt where pdftotext is not installed.
std::optional<std::string> PdfText(const std::string& path) {
  const std::string command = "pdftotext -enc UTF-8 '" + path + "' - 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  if (pclose(pipe) != 0 && text.empty()) return std::nullopt;
  return text;
}
#endif

struct Layout {
  const char* name;
  std::vector<std::string> args;
  bool baffles;  // a baffle page and a baffle drawing
};

// Layouts that pass every check: a failed check's text is the check's own, not the drawing's.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"one pass", {}, false},
      {"4 passes, 1200", {"--Ds", "1200", "--pass", "4", "--tube-length", "6000"}, false},
      {"U-tubes", {"--Ds", "1000", "--pass", "4", "--u-tube"}, false},
      {"6 passes, square, exact limit", {"--pass", "6", "--pattern", "square", "--exact-limit"}, false},
      {"baffles, tie rods, sealing strips",
       {"--Ds", "1000", "--pass", "4", "--baffle-cut", "25", "--baffle-spacing", "500", "--tube-length", "6000",
        "--tie-rods", "auto", "--sealing-strips", "auto"},
       true},
      {"vertical cut, dummy tubes",
       {"--Ds", "900", "--pass", "2", "--baffle-cut", "20,vertical", "--dummy-tubes", "auto"},
       true},
      {"impingement, plugged and removed holes, a target count",
       {"--Ds", "1000", "--pass", "4", "--impingement", "150", "--hole", "40=plugged", "--hole", "41=removed",
        "--target-tubes", "600"},
       false},
      {"bottom impingement under baffles",
       {"--Ds", "1000", "--pass", "4", "--baffle-cut", "25", "--tie-rods", "auto", "--impingement", "150,bottom", "--hole",
        "40=plugged", "--hole", "41=removed"},
       true},
      {"no hole size in the table", {"--d0", "27", "--Pt", "34", "--pass", "2", "--impingement", "100,bottom"}, false},
  };
  return layouts;
}

TEST(EnglishDrawings, EveryFileOfEveryLayoutHoldsNoChineseCharacter) {
  EnglishEdition english;
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    ScratchFolder folder;
    // The DXF twice: the layout's own drawing, and with the release sheet.
    for (const bool sheet : {false, true}) {
      std::vector<std::string> args = layout.args;
      args.insert(args.end(), {"--dxf", folder / "a.dxf", "--scr", folder / "a.scr"});
      if (sheet) args.push_back("--dxf-sheet");
      if (layout.baffles) args.insert(args.end(), {"--baffle-dxf", folder / "baffle.dxf"});
#if RUVO_HAS_PICTURES
      if (sheet) args.insert(args.end(), {"--pdf", folder / "a.pdf", "--svg", folder / "a.svg"});
#endif
      const CliRun run = RunCli(args);
      ASSERT_EQ(run.status, 0) << run.err;
      std::vector<std::string> files = {"a.dxf", "a.scr"};
      if (layout.baffles) files.push_back("baffle.dxf");
#if RUVO_HAS_PICTURES
      // The font a picture names is the machine's, not a text of the drawing.
      if (sheet) files.push_back("a.svg");
#endif
      for (const std::string& name : files) {
        const std::string bytes = ReadBytes(folder / name);
        ASSERT_FALSE(bytes.empty()) << name;
        const std::string text = std::regex_replace(Unescaped(bytes), std::regex(R"(font-family="[^"]*")"), "");
        EXPECT_EQ(test::FirstLineWithCjk(text), "") << name << (sheet ? " with the sheet" : "");
      }
    }
#if RUVO_HAS_PICTURES
    const std::optional<std::string> pdf = PdfText(folder / "a.pdf");
    if (!pdf) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(test::FirstLineWithCjk(*pdf), "");
    for (const char* expected : {"Legal owner", "Title", "Identification number", "Document type", "Detail drawing",
                                 "Document status", "Date of issue", "Created by", "Approved by", "Technical reference",
                                 "Lang.", "Scale", "Material", "Mass", "Flow direction", "Tube holes", "Pitch Pt"}) {
      EXPECT_NE(pdf->find(expected), std::string::npos) << expected;
    }
    const std::vector<const char*> pages = layout.baffles
                                               ? std::vector<const char*>{"Tube sheet layout, baffle", "1/2", "2/2", "Notes:"}
                                               : std::vector<const char*>{"Tube sheet layout", "1/1"};
    for (const char* expected : pages) {
      EXPECT_NE(pdf->find(expected), std::string::npos) << expected;
    }
#endif
  }
}

// Each key of --title-block lands in the cell of its ISO 7200 field, under the field's name, and every
// text of the title block stays within its cell.
TEST(EnglishDrawings, TitleBlockKeysFillTheirIso7200Fields) {
  EnglishEdition english;
  struct Field {
    const char* key;
    const char* value;
    const char* field;
  };
  const Field fields[] = {
      {"title", "Tube sheet, floating head", "Title"},
      {"number", "TS-1200-04", "Identification number"},
      {"company", "Northern Heat Exchangers Ltd", "Legal owner"},
      {"designer", "A. Miller", "Created by"},
      {"checker", "B. Novak", "Technical reference"},
      {"approver", "C. Haas", "Approved by"},
      {"standardizer", "D. Weiss", "Standardized by"},
      {"process", "E. Rossi", "Process"},
      {"date", "2026-12-18", "Date of issue"},
      {"sheet", "1/3", "Sheet"},
      {"material", "SA-516 Gr. 70", "Material"},
      {"weight", "412 kg", "Mass"},
      {"stage", "Released", "Document status"},
  };
  TitleBlockTexts texts;
  for (const Field& f : fields) ASSERT_TRUE(SetTitleBlockField(texts, f.key, f.value)) << f.key;
  const ReleaseSheet sheet =
      ComposeReleaseSheet(UneditedTubeSheet(test::LayOut(RequestTexts{.Ds = "1200", .pass = "4"})), {.titleBlock = texts});

  // The cell each text of the title block and the data table was fitted to.
  const auto cellOf = [&](const std::string& text) -> std::optional<PaperBox> {
    for (const auto& [index, cell] : sheet.cellTexts) {
      if (sheet.texts[index].text == text) return cell;
    }
    return std::nullopt;
  };
  const auto within = [](const PaperBox& inner, const PaperBox& outer) {
    return inner.left >= outer.left - 1e-9 && inner.right <= outer.right + 1e-9 && inner.bottom >= outer.bottom - 1e-9 &&
           inner.top <= outer.top + 1e-9;
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.key);
    const std::optional<PaperBox> field = cellOf(f.field);
    const std::optional<PaperBox> value = cellOf(f.value);
    ASSERT_TRUE(field && value);
    EXPECT_TRUE(within(*value, *field));
  }
  for (const char* unfilled : {"Supplementary title", "Rev.", "Document type", "Scale", "Lang."}) {
    EXPECT_TRUE(cellOf(unfilled)) << unfilled;
  }
  for (const char* value : {"Detail drawing", "en"}) EXPECT_TRUE(cellOf(value)) << value;
  for (const auto& [index, cell] : sheet.cellTexts) {
    EXPECT_TRUE(within(TextBox(sheet.texts[index]), cell)) << sheet.texts[index].text;
    EXPECT_EQ(test::FirstLineWithCjk(sheet.texts[index].text), "");
  }

  // A text that fits its cell in no way is refused naming the ISO 7200 field.
  TitleBlockTexts tooLong;
  ASSERT_TRUE(SetTitleBlockField(tooLong, "designer", std::string(200, 'X')));
  EXPECT_USER_ERROR(ComposeReleaseSheet(UneditedTubeSheet(test::LayOut()), {.titleBlock = tooLong}),
                    std::string(messages::kTitleBlockTextTooLong.text()) + ": Created by");

  // The drafter's defaults in English: the title and the count of one sheet.
  const ReleaseSheet defaults = ComposeReleaseSheet(UneditedTubeSheet(test::LayOut()));
  for (const char* text : {"Tube sheet layout", "1/1"}) {
    const auto isText = [&](const PaperText& t) { return t.text == text; };
    EXPECT_TRUE(std::any_of(defaults.texts.begin(), defaults.texts.end(), isText)) << text;
  }
}

}  // namespace
}  // namespace ruvo
