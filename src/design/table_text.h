// A tube-count table as text: CSV (the window's saved table and ruvo-cli's default) and Markdown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/length_unit.h"
#include "design/tube_table.h"

namespace ruvo::design {

// The titles of the count columns after "Ds": the pass texts, then under Both the pass texts again
// followed by " straddled".
std::vector<std::string> ColumnTitles(const TubeTable& table);

// Under All, the titles of the columns after the counts that name each pass's winning centring: the pass
// texts followed by " centring"; empty otherwise.
std::vector<std::string> CentringTitles(const TubeTable& table);

// One header line "Ds,<titles>,<centring titles>" and one line per row, each ended by "\r\n" as every
// CSV file of Ruvo (RFC 4180); a refused cell is empty (and so is its centring); a field holding
// ',', '"' or a line end is quoted.
std::string TableCsv(const TubeTable& table);

// The inputs `plan` lays out with, one "name,value" line each in ruvo-cli's words (head, d0, Pt, ss,
// bs, pattern, rotated, offset, axis, shift-columns and exact-limit when asked, count; a GB 151 clearance as
// "GB 151"), then an empty line. The window's saved table puts them above TableCsv, where a spreadsheet shows them over the table.
// `shellClearanceRules` names the rule set of an ss left to it; `unit` is the one the inputs and the
// rows are typed in, named on a first line "units,in" where it is not mm.
std::string TableInputsCsv(const TableSpec& plan, std::string_view shellClearanceRules = "GB 151",
                           LengthUnit unit = LengthUnit::Millimetre);

// A Markdown table with the same columns; a refused cell shows "-".
std::string TableMarkdown(const TubeTable& table);

}  // namespace ruvo::design
