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

// The winners' names of a row under All, a refused cell's as `refused`.
std::vector<std::string> CentringTexts(const TableRow& row, const char* refused) {
  std::vector<std::string> texts;
  for (size_t p = 0; p < row.winners.size(); ++p) {
    texts.push_back(row.counts[0][p].tubeCount ? CentringName(row.winners[p]) : refused);
  }
  return texts;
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

std::vector<std::string> CentringTitles(const TubeTable& table) {
  std::vector<std::string> titles;
  if (table.axis != AxisModes::All) return titles;
  for (const std::string& pass : table.passTexts) titles.push_back(pass + " centring");
  return titles;
}

std::string TableCsv(const TubeTable& table) {
  std::string out = "Ds";
  std::vector<std::string> titles = ColumnTitles(table);
  for (const std::string& title : CentringTitles(table)) titles.push_back(title);
  for (const std::string& title : titles) {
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
    for (const std::string& text : CentringTexts(row, "")) {
      out += ',';
      AppendCsvField(out, text);
    }
    out += '\n';
  }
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
