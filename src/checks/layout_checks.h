// Every design check of a layout, in one registry: the window, ruvo-cli and the tests run them here.
// A new check is one function in a file of its own and one line in the registry (layout_checks.cpp).
#pragma once

#include <span>
#include <vector>

#include "checks/check.h"
#include "standards/standard.h"

namespace ruvo::checks {

// The checks in the order they are shown:
//   limit-circle   every hole inside the limit circle Ds/2 - ss (touching, within 1e-9 mm, is inside),
//                  a tie rod as wide as its spacers (the tubes') or as itself where it is the thicker,
//                  and every dummy tube; count: holes and dummy tubes beyond it (only the holes are
//                  named); worst: the largest excess of a tube's, rod's or dummy tube's surface, mm.
//   pitch          every pair of holes at least Pt apart (within 1e-9 mm); count: pairs closer;
//                  worst: the smallest centre distance between neighbouring holes, mm.
//   minimum-pitch  Pt at least d0 + 2 and the GB 151 minimum for d0, and when the tubes are cleaned
//                  mechanically a square pitch (turned or not) with a ligament Pt - d0 of at least the
//                  cleaning minimum (6.4 mm), a triangular one failing; count: 1 when it is not;
//                  worst: how far Pt lies below the largest minimum, mm (negative: above it).
//   lanes          the centres either side of every partition plate's lane at least d0 + 2 bs apart;
//                  count: lanes narrower; worst: the narrowest lane between centres, mm.
//   plates         every drawn partition plate keeps bs from the holes' surfaces; count: holes
//                  closer; worst: the smallest clearance between a plate and a hole's surface, mm.
//   u-bend         a U-tube bundle's hole centres at least GB 151's smallest bend radius R for d0
//                  from the horizontal axis (within 1e-9 mm), so the innermost bends span the central
//                  lane with a centre distance of 2·R, whatever radius the layout was asked for;
//                  count: holes closer; worst: the smallest distance of a centre from the axis, mm.
//                  Straight tubes pass with nothing to measure.
//   tie-rods       the tie rods at least GB 151's number for the shell (DN = Ds) and of at least its
//                  diameter for d0, and every rod asked for placed; passed without tie rods when none
//                  were asked for. count: the larger of the rods short of that number (or that number
//                  when the rods are thinner) and the rods asked for but not placed; worst: the tie
//                  rods' diameter, mm.
//   impingement    a plate where the inlet stream needs one (two-phase always, else rho v2 above the
//                  limit of its fluid); the plate's side at least the nozzle's outside diameter (the
//                  bore when not given) + the margin, its outer face at least the set-back fraction of
//                  that diameter from the shell, the escape area at least the nozzle's area, and no
//                  hole within bs of the plate or between it and the shell; passed without a plate
//                  when none is needed. count: holes closer, plus 1 for each of size, set-back and
//                  escape area short, or 1 for a plate needed and missing; worst: the smallest
//                  clearance between the plate's zone and a hole's surface, mm.
//   dummy-tubes    (only when dummy tubes were asked for) every dummy tube on a lane along the
//                  cross-flow, between the baffle cuts, outside the impingement plate's zone, with a
//                  ligament of at least 2 mm to every hole and every other dummy tube; count: dummy
//                  tubes that are not; worst: the smallest such ligament, mm.
//   baffle-supports (only with tie rods) each baffle, cut on alternate sides, rests on at least 3 tie
//                  rods whose holes lie wholly inside it; count: the supports missing, both kinds of
//                  baffle together; worst: the fewer rods a baffle rests on. Holes: rods in a window.
// Under TEMA (CheckInput::tema) minimum-pitch (1.25·d0, 1/4 in cleaning lanes), lanes (also Pt + the
// practice's 1/4 in), u-bend (the practice's 1.5·d0), tie-rods (RCB-4.71 by nominal shell diameter)
// and impingement (RCB-4.6's limits) hold the sheet to data/tema.json and name TEMA; the others are
// the same under both.
// A check whose part the sheet lacks is left out of the results (CheckDefinition::applies).
// The checks read the plates where the unedited layout's lanes put them, and name holes by the
// drilling list of the holes as drilled.
std::span<const CheckDefinition> RegisteredChecks();

// Runs every registered check on the tube sheet `built` with the GB 151 values `gb151`, and the TEMA
// values `tema` where TEMA is chosen (see CheckInput). The messages write lengths in `unit` (the
// results' numbers stay in mm).
std::vector<CheckResult> RunChecks(const BuiltLayout& built, const standards::Gb151& gb151,
                                   const standards::Tema* tema = nullptr, LengthUnit unit = LengthUnit::Millimetre);

// Runs the checks of `standard` with the values this process reads (standards_data.h), the messages'
// lengths in `unit`. Throws standards::StandardsDataError when a data file found is malformed.
std::vector<CheckResult> RunChecks(const BuiltLayout& built, standards::Standard standard,
                                   LengthUnit unit = LengthUnit::Millimetre);

// The steps of RunChecks, for a run that keeps what the next can reuse (CheckSession):
// RunEachCheck runs the checks that apply, their holes numbered as in the layout's table, taking the
// findings of the centres-only checks from `sameCentres` (a run's on a sheet with the same centres and
// request, before numbering) when given; NumberHoles then gives the holes their drilling-list numbers,
// sorting the holes into the drilling order only when `drillingNumber` is empty and a hole is named.
std::vector<CheckResult> RunEachCheck(const BuiltLayout& built, const standards::Gb151& gb151, const standards::Tema* tema,
                                      LengthUnit unit, const std::vector<CheckResult>* sameCentres);
void NumberHoles(std::vector<CheckResult>& results, const LayoutResult& layout, std::vector<int>& drillingNumber);

// Whether every check passed.
bool AllPassed(const std::vector<CheckResult>& results);

// The registry's title of a check id in the current language; the id itself for an unknown one.
std::string_view CheckTitle(std::string_view id);

}  // namespace ruvo::checks
