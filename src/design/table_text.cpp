// Writing tube-count tables as text.
#include "design/table_text.h"

namespace ruvo::design {
namespace {

// Appends `text` as one field, quoted where it holds a separator or a quote.
void AppendCsvField(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendCell(std::string& out, const TableCell& cell, const char* refused) {
  if (cell.tubeCount) {
    out += std::to_string(*cell.tubeCount);
  } else {
    out += refused;
  }
}

}  // namespace

std::vector<std::string> ColumnTitles(const TubeTable& table) {
  std::vector<std::string> titles;
  const size_t sets = AxisChoices(table.axis).size();
  for (size_t a = 0; a < sets; ++a) {
    for (const std::string& pass : table.passTexts) {
      titles.push_back(pass);
      if (a > 0) titles.back() += " straddled";
    }
  }
  return titles;
}

std::string TableCsv(const TubeTable& table) {
  std::string out = "Ds";
  for (const std::string& title : ColumnTitles(table)) {
    out += ',';
    AppendCsvField(out, title);
  }
  out += '\n';
  for (const TableRow& row : table.rows) {
    AppendCsvField(out, row.DsText);
    for (const std::vector<TableCell>& set : row.counts) {
      for (const TableCell& cell : set) {
        out += ',';
        AppendCell(out, cell, "");
      }
    }
    out += '\n';
  }
  return out;
}

std::string TableMarkdown(const TubeTable& table) {
  const std::vector<std::string> titles = ColumnTitles(table);
  std::string out = "| Ds |";
  for (const std::string& title : titles) {
    out += ' ';
    out += title;
    out += " |";
  }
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
    out += '\n';
  }
  return out;
}

}  // namespace ruvo::design
