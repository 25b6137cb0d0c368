// Printing the design aids' results.
#include "cli/design_output.h"

#include <cmath>
#include <cstdio>

#include "cli/json_text.h"

namespace ruvo::cli {
namespace {

// Counts joined by single blanks: {12, 11, 12} gives "12 11 12", an empty list "".
std::string PassTubesText(const std::vector<int>& tubes) {
  std::string out;
  for (size_t i = 0; i < tubes.size(); ++i) {
    if (i > 0) out += ' ';
    out += std::to_string(tubes[i]);
  }
  return out;
}

// The buffer is 64 bytes and snprintf truncates anything longer; the format must take exactly one
// double.
std::string Fixed(double value, const char* format) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// Keys with no braces, spliced into a candidate's or a shell's object.
std::string BalanceJson(int tubeCount, const PassBalance& balance) {
  return "\"tubeCount\": " + std::to_string(tubeCount) + ", \"passTubes\": " + JsonIntArray(balance.tubes) +
         ", \"passDeviation\": " + JsonNumber(balance.deviation);
}

// Spelled as --axis takes them.
const char* AxisName(design::AxisModes axis) {
  switch (axis) {
    case design::AxisModes::Centred: return "centred";
    case design::AxisModes::Straddled: return "straddled";
    case design::AxisModes::Both: return "both";
    case design::AxisModes::All: return "all";
  }
  return "";
}

// Cell p is keyed by passTexts[p], so passTexts needs at least as many entries as there are cells;
// a cell with no count is written as null.
std::string CountsJson(const design::TubeTable& table, const std::vector<design::TableCell>& cells) {
  std::string out = "{";
  for (size_t p = 0; p < cells.size(); ++p) {
    const design::TableCell& cell = cells[p];
    if (p > 0) out += ", ";
    out += JsonString(table.passTexts[p]);
    out += ": ";
    out += cell.tubeCount ? std::to_string(*cell.tubeCount) : std::string("null");
  }
  return out + "}";
}

// Under All: the winning centring of each pass, null where every layout was refused.
std::string CentringsJson(const design::TubeTable& table, const design::TableRow& row) {
  std::string out = "{";
  for (size_t p = 0; p < row.winners.size(); ++p) {
    if (p > 0) out += ", ";
    out += JsonString(table.passTexts[p]) + ": ";
    // Whether a winner is named depends only on the first count set having a count for that pass.
    out += row.counts[0][p].tubeCount ? JsonString(design::CentringName(row.winners[p])) : std::string("null");
  }
  return out + "}";
}

// An object's opening brace and the keys that say the unit and the rule set, each only where it is
// not the usual one.
std::string ObjectOpening(standards::Standard standard, LengthUnit unit) {
  std::string out = "{";
  // Each key is written with a trailing ", ", so the caller must append at least one more key;
  // units precede standard.
  if (unit != LengthUnit::Millimetre) out += std::string("\"units\": ") + JsonString(UnitName(unit)) + ", ";
  if (standard != standards::Standard::Gb151) {
    out += "\"standard\": " + JsonString(std::string(standards::StandardName(standard))) + ", ";
  }
  return out;
}

// A length of `mm` millimetres as a JSON number in `unit`: inches to kInchDecimals.
std::string LengthJson(double mm, LengthUnit unit) {
  // Inches are written with '.' whatever the user's separator, as JSON numbers need.
  return unit == LengthUnit::Millimetre ? JsonNumber(mm) : RoundedText(InUnit(mm, unit), kInchDecimals, '.');
}

}  // namespace

std::string RulesLine(standards::Standard standard) {
  // Empty under GB 151, so its text outputs stay byte for byte as before.
  if (standard == standards::Standard::Gb151) return {};
  return "rules: " + std::string(standards::StandardName(standard)) + "\n";
}

// The + 0.0 turns -0.0 into 0.0: -0.001 gives round(-0.1) = -0.0, /100 = -0.0, + 0.0 = 0.0;
// 0.0600001 gives 6 / 100 = 0.06.
double OffsetInHundredths(double offset) { return std::round(offset * 100) / 100 + 0.0; }

std::string CandidatesText(const std::vector<design::Candidate>& candidates, standards::Standard standard) {
  std::string out = RulesLine(standard);
  out += "rank  centred  shifted  rotated  offset   tubes  deviation  per pass\n";
  int rank = 0;
  for (const design::Candidate& c : candidates) {
    char line[128];
    // Rank counts from 1; %8.2f%% writes the deviation with a literal percent sign; the 128-byte
    // line truncates, and the per-pass counts are added after it untruncated.
    std::snprintf(line, sizeof line, "%4d  %-7s  %-7s  %-7s  %6.2f  %6d  %8.2f%%  ", ++rank, YesNo(c.centred),
                  YesNo(c.shiftedColumns), YesNo(c.request.rotated), OffsetInHundredths(c.request.partitionOffset), c.tubeCount,
                  c.balance.deviation);
    out += line + PassTubesText(c.balance.tubes) + "\n";
  }
  return out;
}

std::string CandidatesJson(const std::vector<design::Candidate>& candidates, standards::Standard standard) {
  // The unit is always millimetres here, so only a "standard" key can appear before "candidates".
  std::string out = ObjectOpening(standard, LengthUnit::Millimetre);
  out += "\"candidates\": [";
  for (size_t i = 0; i < candidates.size(); ++i) {
    const design::Candidate& c = candidates[i];
    out += std::string(i ? ",\n  " : "\n  ") + "{\"centred\": " + (c.centred ? "true" : "false") +
           ", \"shiftedColumns\": " + (c.shiftedColumns ? "true" : "false") + ", \"rotated\": " + (c.request.rotated ? "true" : "false") +
           ", \"offset\": " + JsonNumber(OffsetInHundredths(c.request.partitionOffset)) + ", " +
           BalanceJson(c.tubeCount, c.balance) + "}";
  }
  return out + "\n]}\n";
}

std::string ShellText(const design::SizeAnswer& answer, int tubes, standards::Standard standard, LengthUnit unit) {
  // answer.shell is dereferenced unchecked: call only when a shell was found, otherwise
  // NoShellText.
  const design::ShellChoice& shell = *answer.shell;
  // The found diameter is among those checked, so checked 37 reports 36 smaller diameters.
  return RulesLine(standard) + shell.DsText + " " + UnitName(unit) + " holds " + std::to_string(shell.tubeCount) + " tubes (at least " +
         std::to_string(tubes) + "); per pass " + PassTubesText(shell.balance.tubes) + ", deviation " +
         Fixed(shell.balance.deviation, "%.2f") + "%; " + std::to_string(answer.checked - 1) +
         " smaller diameters laid out, none holds " + std::to_string(tubes) + "\n";
}

// Same precondition as ShellText; "checked" is the raw count, the found diameter included.
std::string ShellJson(const design::SizeAnswer& answer, standards::Standard standard, LengthUnit unit) {
  const design::ShellChoice& shell = *answer.shell;
  std::string out = ObjectOpening(standard, unit);
  out += "\"Ds\": ";
  return out + LengthJson(shell.Ds, unit) + ", " + BalanceJson(shell.tubeCount, shell.balance) +
         ", \"checked\": " + std::to_string(answer.checked) + "}\n";
}

std::string NoShellText(const design::SizeAnswer& answer, int tubes, bool series, LengthUnit unit) {
  const std::string unitName = std::string(" ") + UnitName(unit);
  // The 4200 mm bound is named in millimetres whatever the unit; unlike ShellText the message ends
  // without a newline.
  std::string text = series ? "no shell of the series holds " : "no shell up to 4200 mm holds ";
  text += std::to_string(tubes) + " tubes";
  // With both beyondReach and a largest shell the search is reported as skipped; with only a
  // largest its count is given; with neither the first sentence stands alone.
  if (answer.beyondReach && answer.largest) {
    text += ": beyond the reach of any (tubes a pitch apart), not searched; the largest, " + answer.largest->DsText + unitName +
            ", holds " + std::to_string(answer.largest->tubeCount);
  } else if (answer.largest) {
    text += "; the most is " + std::to_string(answer.largest->tubeCount) + " at " + answer.largest->DsText + unitName;
  }
  return text;
}

std::string TableJson(const design::TubeTable& table, design::CountMode mode, standards::Standard standard,
                      LengthUnit unit) {
  std::string out = ObjectOpening(standard, unit);
  out += "\"passes\": [";
  for (size_t p = 0; p < table.passTexts.size(); ++p) {
    if (p > 0) out += ", ";
    out += JsonString(table.passTexts[p]);
  }
  out += std::string("], \"axis\": ") + JsonString(AxisName(table.axis)) +
         ", \"exact\": " + (mode == design::CountMode::Exact ? "true" : "false") + ", \"rows\": [";
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const design::TableRow& row = table.rows[r];
    // Each row must hold at least one count set; the first is written as "counts" whatever the
    // axis mode.
    out += std::string(r ? ",\n  " : "\n  ") + "{\"Ds\": " + LengthJson(row.Ds, unit) +
           ", \"counts\": " + CountsJson(table, row.counts[0]);
    // A second count set, where present, is written as "countsStraddled".
    if (row.counts.size() > 1) out += ", \"countsStraddled\": " + CountsJson(table, row.counts[1]);
    // Centrings appear only in rows that carry winners.
    if (!row.winners.empty()) out += ", \"centrings\": " + CentringsJson(table, row);
    out += "}";
  }
  return out + "\n]}\n";
}

}  // namespace ruvo::cli
