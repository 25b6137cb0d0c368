// Writing tube-count tables as text.
#include "design/table_text.h"

namespace ruvo::design {
namespace {

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string CellText(const TableCell& cell, const char* refused) {
  return cell.tubeCount ? std::to_string(*cell.tubeCount) : std::string(refused);
}

}  // namespace

std::vector<std::string> ColumnTitles(const TubeTable& table) {
  std::vector<std::string> titles;
  const size_t sets = AxisChoices(table.axis).size();
  for (size_t a = 0; a < sets; ++a) {
    for (const std::string& pass : table.passTexts) titles.push_back(a == 0 ? pass : pass + " straddled");
  }
  return titles;
}

std::string TableCsv(const TubeTable& table) {
  std::string out = "Ds";
  for (const std::string& title : ColumnTitles(table)) out += "," + CsvField(title);
  out += '\n';
  for (const TableRow& row : table.rows) {
    out += CsvField(row.DsText);
    for (const std::vector<TableCell>& set : row.counts) {
      for (const TableCell& cell : set) out += "," + CellText(cell, "");
    }
    out += '\n';
  }
  return out;
}

std::string TableMarkdown(const TubeTable& table) {
  const std::vector<std::string> titles = ColumnTitles(table);
  std::string out = "| Ds |";
  for (const std::string& title : titles) out += " " + title + " |";
  out += "\n|---:|";
  for (size_t i = 0; i < titles.size(); ++i) out += "---:|";
  out += '\n';
  for (const TableRow& row : table.rows) {
    out += "| " + row.DsText + " |";
    for (const std::vector<TableCell>& set : row.counts) {
      for (const TableCell& cell : set) out += " " + CellText(cell, "-") + " |";
    }
    out += '\n';
  }
  return out;
}

}  // namespace ruvo::design
