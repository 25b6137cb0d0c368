// TEMA reference values of a tube-sheet layout, and the shop practice used where TEMA gives no
// number, as typed values with the source of each table. The values come from data/tema.json, read
// by the same reader as data/gb151.json; the tables of the same idea have the same types.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standards/gb151.h"

namespace ruvo::standards {

// The least number and diameter of tie rods by nominal shell diameter: the shell's inside diameter
// in inches rounded to the nearest whole inch, within a band's ends.
struct TieRodsByShellTable {
  struct Band {
    int shellFrom = 0;    // nominal shell diameter, in
    int shellTo = 0;      // nominal shell diameter, in, included
    double diameter = 0;  // tie-rod diameter, mm (the file's inches times 25.4)
    int count = 0;
  };
  std::string source;
  std::vector<Band> bands;  // ascending, not overlapping
};

// Pass-partition lanes: the tube centres either side at least the pitch plus `overPitch` apart.
struct PassLaneRule {
  std::string source;
  double overPitch = 0;  // mm
};

// The shell's inside diameter less the diameter of the bundle's outer tube limit, by head type:
// straight between points of shell inside diameter, constant beyond the first and the last.
struct BundleClearanceTable {
  struct Point {
    double Ds = 0;         // shell inside diameter, mm
    double clearance = 0;  // diametral, mm
  };
  using Curve = std::vector<Point>;  // ascending Ds
  std::string source;
  Curve fixedTubeSheet;
  Curve uTube;
  Curve splitRingFloatingHead;
  Curve pullThroughFloatingHead;
  Curve packedFloatingHead;
  std::string headTypesSource;
};

// The baffles' clearance in the shell by nominal shell diameter (as TieRodsByShellTable's bands).
struct BaffleClearanceByShellTable {
  struct Band {
    int shellFrom = 0;     // nominal shell diameter, in
    int shellTo = 0;       // nominal shell diameter, in, included
    double clearance = 0;  // shell inside diameter less the baffles' outside diameter, mm
  };
  std::string source;
  std::vector<Band> bands;  // ascending, not overlapping
};

// Tube holes in the tube sheet by tube outside diameter: TEMA's standard fit, in mm (the file's
// inches times 25.4).
struct StandardFitTubeHoles {
  std::string source;
  std::vector<TubeHoleTable::Row> rows;  // ascending d0; upper: the over-tolerance, lower: the under
};

enum class BundleHead { FixedTubeSheet, UTube, SplitRingFloatingHead, PullThroughFloatingHead, PackedFloatingHead };

// Every table of the TEMA data file.
class Tema {
 public:
  MinimumPitchTable minimumPitch;  // no rows: the factor for every diameter
  MechanicalCleaningRule mechanicalCleaning;
  TieRodsByShellTable tieRods;
  PassLaneRule passLanes;
  UBendRule uBend;  // no rows: the factor for every diameter
  ImpingementRule impingement;
  BundleClearanceTable bundleClearance;
  StandardFitTubeHoles tubeHoles;
  TieRodHoleRule tieRodHoles;
  BaffleHoleRule baffleHoles;  // lengths in mm
  BaffleClearanceByShellTable baffleClearance;

  // The smallest tube pitch for tubes of outer diameter d0 (mm), in mm.
  double MinimumPitch(double d0) const { return MinimumPitchOf(minimumPitch, d0); }
  // The smallest U-bend radius for tubes of outer diameter d0 (mm), in mm.
  double UBendMinimumRadius(double d0) const { return UBendMinimumRadiusOf(uBend, d0); }
  // The tie rods' band for a shell of inside diameter Ds (mm); none outside the table.
  std::optional<TieRodsByShellTable::Band> TieRods(double Ds) const;
  // The standard-fit tube hole for tubes of outer diameter d0 (mm, matched within 1e-9 mm); none for a
  // size the table lacks.
  std::optional<TubeHoleTable::Row> TubeHole(double d0) const;
  // Shell inside diameter less the baffles' outside diameter for a shell of inside diameter Ds (mm),
  // mm; none outside the table.
  std::optional<double> BaffleClearance(double Ds) const;
  // The least centre distance across a pass-partition lane for a pitch Pt (mm), in mm.
  double PassLaneWidth(double Pt) const { return Pt + passLanes.overPitch; }
  // Shell inside diameter less the outer tube limit's diameter for a shell of inside diameter Ds (mm)
  // and a bundle of `head`, mm.
  double BundleClearance(BundleHead head, double Ds) const;
};

// The head of the program's bundles (its head type: fixed tube sheet or floating head; U-tubes or
// straight) among TEMA's: a U-tube bundle's own, a fixed tube sheet's, else the split-ring floating
// head (TEMA type S), the usual floating head; the data file's headTypesSource says so too.
BundleHead BundleHeadOf(bool fixedTubeSheet, bool uTube);

// TEMA's nominal shell diameter, in: the inside diameter Ds (mm) in inches, rounded to the nearest
// whole inch (halves away from zero). A double, so that any Ds has one.
double NominalShellInches(double Ds);

}  // namespace ruvo::standards
