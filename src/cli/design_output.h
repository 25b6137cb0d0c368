// What ruvo-cli's design aids print: a text table or lines for people, JSON for programs.
#pragma once

#include <string>
#include <vector>

#include "design/best_layout.h"
#include "design/smallest_shell.h"
#include "design/tube_table.h"

namespace ruvo::cli {

// The offset as the window's shift buttons set it, in hundredths of the limit radius: 0.06 for the
// sum of six steps, never -0.
double OffsetInHundredths(double offset);

// One line per candidate in rank order: rank, axis choice, turn, offset, tubes, deviation, per pass.
std::string CandidatesText(const std::vector<design::Candidate>& candidates);
// {"candidates": [{"centred", "rotated", "offset", "tubeCount", "passTubes", "passDeviation"}, ...]}
std::string CandidatesJson(const std::vector<design::Candidate>& candidates);

// The shell found, its count and balance, and how many diameters were laid out to prove it.
std::string ShellText(const design::SizeAnswer& answer, int tubes);
// {"Ds", "tubeCount", "passTubes", "passDeviation", "checked"}
std::string ShellJson(const design::SizeAnswer& answer);
// The message when no diameter holds the tubes.
std::string NoShellText(const design::SizeAnswer& answer, int tubes, bool series);

// {"passes": [...], "axis": "...", "exact": b, "rows": [{"Ds": n, "counts": {"1": n, ...},
// "countsStraddled": {...}}, ...]}; under --axis straddled "counts" holds the straddled counts; a
// refused cell is null.
std::string TableJson(const design::TubeTable& table, design::CountMode mode);

}  // namespace ruvo::cli
