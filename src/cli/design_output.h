// What ruvo-cli's design aids print: a text table or lines for people, JSON for programs.
#pragma once

#include <string>
#include <vector>

#include "design/best_layout.h"
#include "design/smallest_shell.h"
#include "design/tube_table.h"
#include "base/length_unit.h"
#include "standards/standard.h"

namespace ruvo::cli {

// The offset as the window's shift buttons set it, in hundredths of the limit radius: 0.06 for the
// sum of six steps, never -0.
double OffsetInHundredths(double offset);

// Under a rule set other than GB 151 the outputs name it, as a first line of a text ("rules: TEMA")
// or a "standard" key of JSON; under GB 151 they keep their bytes. A shell's DsText is written as it
// stands (the caller gives it in `unit`), its Ds (mm) in `unit`.

// The first line of a text output under `standard`: "" for GB 151.
std::string RulesLine(standards::Standard standard);

// One line per candidate in rank order: rank, axis choice, turn, offset, tubes, deviation, per pass.
std::string CandidatesText(const std::vector<design::Candidate>& candidates,
                           standards::Standard standard = standards::Standard::Gb151);
// {"candidates": [{"centred", "rotated", "offset", "tubeCount", "passTubes", "passDeviation"}, ...]}
std::string CandidatesJson(const std::vector<design::Candidate>& candidates,
                           standards::Standard standard = standards::Standard::Gb151);

// The shell found, its count and balance, and how many diameters were laid out to prove it.
std::string ShellText(const design::SizeAnswer& answer, int tubes,
                      standards::Standard standard = standards::Standard::Gb151,
                      LengthUnit unit = LengthUnit::Millimetre);
// {"Ds", "tubeCount", "passTubes", "passDeviation", "checked"}, and "units", "standard" where not mm
// and GB 151.
std::string ShellJson(const design::SizeAnswer& answer, standards::Standard standard = standards::Standard::Gb151,
                      LengthUnit unit = LengthUnit::Millimetre);
// The message when no diameter holds the tubes.
std::string NoShellText(const design::SizeAnswer& answer, int tubes, bool series,
                        LengthUnit unit = LengthUnit::Millimetre);

// {"passes": [...], "axis": "...", "exact": b, "rows": [{"Ds": n, "counts": {"1": n, ...},
// "countsStraddled": {...}}, ...]}; under --axis straddled "counts" holds the straddled counts; a
// refused cell is null. "units" and "standard" first where not mm and GB 151.
std::string TableJson(const design::TubeTable& table, design::CountMode mode,
                      standards::Standard standard = standards::Standard::Gb151,
                      LengthUnit unit = LengthUnit::Millimetre);

}  // namespace ruvo::cli
