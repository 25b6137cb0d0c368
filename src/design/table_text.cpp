// Writing tube-count tables as text.
#include "design/table_text.h"

#include <string_view>

#include "base/number_text.h"

namespace ruvo::design {
namespace {

// Every line the CSV writers produce ends with CR LF; the Markdown table uses a bare '\n' instead.
constexpr const char* kLineEnd = "\r\n";

// Appends `text` as one field, quoted where it holds a separator or a quote.
void AppendCsvField(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    // Each quote inside is doubled, so a text holding ab"c is written as "ab""c" in the file.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A cell without a count was refused: `refused` goes in place of the number, and the cell's error
// message is never written.
void AppendCell(std::string& out, const TableCell& cell, const char* refused) {
  if (cell.tubeCount) {
    out += std::to_string(*cell.tubeCount);
  } else {
    out += refused;
  }
}

// The winners' names of a row under All, a refused cell's as `refused`.
std::vector<std::string> CentringTexts(const TableRow& row, const char* refused) {
  std::vector<std::string> texts;
  // row.winners has one entry per pass column only under All, so other axis modes give no texts;
  // under All counts[0] holds the chosen best cell, whose refusal decides the text.
  for (size_t p = 0; p < row.winners.size(); ++p) {
    texts.push_back(row.counts[0][p].tubeCount ? CentringName(row.winners[p]) : refused);
  }
  return texts;
}

}  // namespace

std::vector<std::string> ColumnTitles(const TubeTable& table) {
  std::vector<std::string> titles;
  // One title per pass in each axis set, and only the second set is marked: passes "2" and "4"
  // under Both give 2, 4, 2 straddled, 4 straddled, while under Straddled the one set keeps the
  // plain texts.
  const size_t sets = AxisChoices(table.axis).size();
  for (size_t a = 0; a < sets; ++a) {
    for (const std::string& pass : table.passTexts) {
      titles.push_back(pass);
      if (a > 0) titles.back() += " straddled";
    }
  }
  return titles;
}

std::vector<std::string> CentringTitles(const TubeTable& table) {
  std::vector<std::string> titles;
  if (table.axis != AxisModes::All) return titles;
  for (const std::string& pass : table.passTexts) titles.push_back(pass + " centring");
  return titles;
}

std::string TableCsv(const TubeTable& table) {
  std::string out = "Ds";
  std::vector<std::string> titles = ColumnTitles(table);
  // The centring titles follow the count titles, the same order in which each row writes its cells
  // below.
  for (const std::string& title : CentringTitles(table)) titles.push_back(title);
  for (const std::string& title : titles) {
    out += ',';
    AppendCsvField(out, title);
  }
  out += kLineEnd;
  for (const TableRow& row : table.rows) {
    AppendCsvField(out, row.DsText);
    // Cells go out axis set by axis set, then pass by pass, matching ColumnTitles' order.
    for (const std::vector<TableCell>& set : row.counts) {
      for (const TableCell& cell : set) {
        out += ',';
        AppendCell(out, cell, "");
      }
    }
    for (const std::string& text : CentringTexts(row, "")) {
      out += ',';
      AppendCsvField(out, text);
    }
    out += kLineEnd;
  }
  return out;
}

std::string TableInputsCsv(const TableSpec& plan, std::string_view shellClearanceRules, LengthUnit unit) {
  const RequestTexts& in = plan.inputs;
  // Without the blanks around it, which the reading ignores too.
  auto trimmed = [](const std::string& text) {
    // Bytes at or below ' ' count as blanks; the unsigned cast keeps bytes above 127, such as
    // UTF-8 sequences, from comparing as negative and being trimmed.
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
  };
  auto choice = [](int index, const char* first, const char* second) -> std::string {
    // An index other than 0 or 1 is written as its number.
    return index == 0 ? first : index == 1 ? second : std::to_string(index);
  };
  // The text as typed, unless it asks for the GB 151 value (blank, "[GB 151]", "[默认]", 0).
  auto clearance = [&plan, &trimmed](const std::string& text, std::string_view rules) -> std::string {
    // A text that ClearanceFromText refuses is no error here: it falls through and is written
    // trimmed, as typed.
    try {
      if (ClearanceFromText(text, plan.decimalSeparator) == 0) return std::string(rules);
    } catch (const UserError&) {
    }
    return trimmed(text);
  };
  // Indexed by the AxisModes value, so this order must stay Centred, Straddled, Both, All.
  const char* axes[] = {"centred", "straddled", "both", "all"};
  const std::pair<const char*, std::string> lines[] = {
      {"head", choice(in.headType, "floating", "fixed")},
      {"d0", trimmed(in.d0)},
      {"Pt", trimmed(in.Pt)},
      {"ss", clearance(in.ss, shellClearanceRules)},
      {"bs", clearance(in.bs, "GB 151")},  // the pass lane is GB 151's under either rule set
      {"pattern", choice(in.pattern, "triangle", "square")},
      {"rotated", in.rotated ? "yes" : "no"},
      {"offset", FormatNumber(in.partitionOffset, plan.decimalSeparator)},
      {"axis", axes[static_cast<int>(plan.axis)]},
      // Only where asked, so the inputs of a table without it read as before.
      {"shift-columns", in.shiftColumns && plan.axis != AxisModes::All ? "yes" : ""},
      {"exact-limit", in.exactLimit ? "yes" : ""},
      {"count", plan.mode == CountMode::Exact ? "exact" : "window"},
  };
  std::string out;
  // The units line is written only for a unit other than millimetres, ahead of every input line.
  if (unit != LengthUnit::Millimetre) {
    out += "units,";
    out += UnitName(unit);
    out += kLineEnd;
  }
  for (const auto& [name, value] : lines) {
    // Only these two lines are dropped when empty; any other empty value still writes its name
    // followed by an empty field.
    if (value.empty() && (std::string_view(name) == "shift-columns" || std::string_view(name) == "exact-limit")) continue;
    out += name;
    out += ',';
    AppendCsvField(out, value);
    out += kLineEnd;
  }
  // The extra empty line separates the inputs from the table that TableCsv writes beneath them.
  out += kLineEnd;
  return out;
}

std::string TableMarkdown(const TubeTable& table) {
  std::vector<std::string> titles = ColumnTitles(table);
  for (const std::string& title : CentringTitles(table)) titles.push_back(title);
  std::string out = "| Ds |";
  for (const std::string& title : titles) {
    out += ' ';
    out += title;
    out += " |";
  }
  // The separator row right-aligns every column, Ds included; unlike the CSV, titles and cells go
  // out unquoted.
  out += "\n|---:|";
  for (size_t i = 0; i < titles.size(); ++i) out += "---:|";
  out += "\n";
  for (const TableRow& row : table.rows) {
    out += "| ";
    out += row.DsText;
    out += " |";
    for (const std::vector<TableCell>& set : row.counts) {
      for (const TableCell& cell : set) {
        out += ' ';
        AppendCell(out, cell, "-");
        out += " |";
      }
    }
    for (const std::string& text : CentringTexts(row, "-")) {
      out += ' ';
      out += text;
      out += " |";
    }
    out += '\n';
  }
  return out;
}

}  // namespace ruvo::design
