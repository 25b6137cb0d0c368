// GB 151 reference values of a tube-sheet layout, as typed values with the source of each table.
// The values come from data/gb151.json (see standards_data.h for which copy is read); nothing here
// is a constant of the program, so a design office can correct a value without a new build.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::standards {

// Minimum tube pitch by tube outer diameter, mm.
struct MinimumPitchTable {
  struct Row {
    double d0 = 0;     // tube outer diameter, mm
    double pitch = 0;  // smallest centre distance, mm
  };
  std::string source;
  std::vector<Row> rows;            // ascending d0
  double otherDiametersFactor = 0;  // pitch >= factor * d0 for a d0 not in the table
  std::string otherDiametersSource;
};

// Tie-rod diameter by tube outer diameter: bands of d0 whose ends are included or not.
struct TieRodDiameterTable {
  struct Band {
    double d0From = 0;  // mm
    bool fromIncluded = true;
    double d0To = 0;  // mm
    bool toIncluded = true;
    double diameter = 0;  // tie-rod diameter, mm
  };
  std::string source;
  std::vector<Band> bands;
};

// Minimum number of tie rods by nominal shell diameter DN (a band holds every DN below its limit and
// not below the previous one) and tie-rod diameter.
struct TieRodCountTable {
  struct Column {
    double diameter = 0;      // tie-rod diameter, mm
    std::vector<int> counts;  // one per DN band
  };
  std::string source;
  int atLeast = 0;             // never fewer rods than this
  std::vector<double> dnBelow;  // band limits, mm, ascending
  std::vector<Column> columns;
};

// Dummy tubes in a pass-partition lane: one every `everyPitchesFrom` to `everyPitchesTo` pitches.
struct DummyTubeRule {
  std::string source;
  int everyPitchesFrom = 0;
  int everyPitchesTo = 0;
  int everyPitchesDefault = 0;
};

// Sealing strips between bundle and shell: one pair when the baffle-cut distance is below
// `onePairBelowPitches` pitches, one more pair for every further 5 to 7 pitches, the outermost within
// `outermostWithin` mm of the cut.
struct SealingStripRule {
  std::string source;
  int onePairBelowPitches = 0;
  int furtherPairEveryPitchesFrom = 0;
  int furtherPairEveryPitchesTo = 0;
  double outermostWithin = 0;  // mm
};

// The smallest bend radius of a U-tube by tube outer diameter: the table's row, else a factor of d0.
struct UBendRule {
  struct Row {
    double d0 = 0;      // tube outer diameter, mm
    double radius = 0;  // smallest bend radius, mm
  };
  std::string source;               // of the table
  double minimumRadiusFactor = 0;   // smallest bend radius >= factor * d0 for a d0 not in the table
  std::vector<Row> rows;            // ascending d0
  std::string otherDiametersSource;  // of the factor
};

struct ImpingementRule {
  std::string source;
  double plateMarginOverNozzle = 0;  // plate side or diameter >= nozzle outside diameter + this, mm
  double plateThicknessCarbonSteel = 0;  // mm
  double plateThicknessStainless = 0;    // mm
  int rodRowsSquarePitch = 0;  // rows of impingement rods instead of a plate
  int rodRowsOtherPitch = 0;
  // The plate's outer face stands at least this fraction of the nozzle's outside diameter from the
  // shell's inside wall.
  double setBackFraction = 0;
  std::string setBackSource;
  // A plate is needed when rho v2 at the nozzle (kg/(m·s²)) exceeds the first for a clean single-phase
  // fluid, the second for any other liquid; a saturated vapour, gas or two-phase mixture always needs one.
  std::string neededSource;
  double neededAboveRhoV2SinglePhase = 0;
  double neededAboveRhoV2OtherLiquids = 0;
};

struct MechanicalCleaningRule {
  std::string source;
  double minimumLigament = 0;  // tube-to-tube ligament of square pitches cleaned mechanically, mm
};

// The baffles' outer diameter: the shell's inside diameter less a clearance that grows with the
// nominal diameter DN (a band holds every DN below its limit and not below the previous one).
struct BaffleClearanceTable {
  std::string source;
  std::vector<double> dnBelow;     // band limits, mm, ascending
  std::vector<double> clearances;  // one per band, mm
};

// Tube-hole diameters in the tube sheet by tube outer diameter, for class I and class II bundles.
struct TubeHoleTable {
  struct Row {
    double d0 = 0;        // mm
    double diameter = 0;  // the hole's nominal diameter, mm
    double upper = 0;     // its tolerance, mm: +upper / -lower
    double lower = 0;
  };
  std::string source;
  std::vector<Row> classI;
  std::vector<Row> classII;
};

// Tie-rod holes: blind holes threaded for the rod, this many thread diameters deep.
struct TieRodHoleRule {
  std::string source;
  double threadDepthFactor = 0;
};

// Holes in the baffles: a tube's (or dummy tube's) hole is d0 plus `clearanceWithin` where the tube's
// unsupported span is at most `spanAtMost` or the tube is larger than `largerTubesAbove`, plus
// `clearanceBeyond` otherwise, with the tolerance +upper / -lower; a tie rod passes through a hole of
// its diameter plus `tieRodClearance`.
struct BaffleHoleRule {
  std::string source;
  double spanAtMost = 0;  // mm
  double clearanceWithin = 0;  // mm
  double clearanceBeyond = 0;  // mm
  // mm; GB 151's file has no such limit: every tube goes by its span.
  double largerTubesAbove = std::numeric_limits<double>::infinity();
  double upper = 0;  // mm
  double lower = 0;  // mm
  std::string tieRodSource;
  double tieRodClearance = 0;  // mm
};

// The smallest pitch of `table` for tubes of outer diameter d0 (mm), in mm: the table's row for d0
// (within 1e-9 mm), else otherDiametersFactor * d0.
double MinimumPitchOf(const MinimumPitchTable& table, double d0);
// The smallest U-bend radius of `rule` for tubes of outer diameter d0 (mm), in mm: the table's row
// for d0 (within 1e-9 mm), else minimumRadiusFactor * d0.
double UBendMinimumRadiusOf(const UBendRule& rule, double d0);

// The pass-partition grooves on the channel side of the tube sheet: one along each partition plate,
// as wide as the plate (the smallest thickness for the shell's DN: a band holds every DN below its
// limit and not below the previous one) plus `widthOverPlate`, and `depth` deep.
struct PartitionGrooveRule {
  std::string source;
  double depth = 0;           // mm
  double widthOverPlate = 0;  // mm
  std::vector<double> dnBelow;          // band limits, mm, ascending
  std::vector<double> plateThicknesses;  // one per band, mm
};

// A partition groove's size, mm.
struct PartitionGrooveSize {
  double width = 0;
  double depth = 0;
  bool operator==(const PartitionGrooveSize&) const = default;
};

// Every table of the data file.
class Gb151 {
 public:
  MinimumPitchTable minimumPitch;
  MechanicalCleaningRule mechanicalCleaning;
  TieRodDiameterTable tieRodDiameter;
  TieRodCountTable tieRodCount;
  DummyTubeRule dummyTubes;
  SealingStripRule sealingStrips;
  UBendRule uBend;
  ImpingementRule impingement;
  BaffleClearanceTable baffleClearance;
  TubeHoleTable tubeHoles;
  TieRodHoleRule tieRodHoles;
  BaffleHoleRule baffleHoles;
  PartitionGrooveRule partitionGrooves;

  // The smallest tube pitch for tubes of outer diameter d0 (mm), in mm: the table's row for d0
  // (within 1e-9 mm), else otherDiametersFactor * d0.
  double MinimumPitch(double d0) const;
  // The tie-rod diameter (mm) for tubes of outer diameter d0 (mm); none outside the bands.
  std::optional<double> TieRodDiameter(double d0) const;
  // The smallest number of tie rods for a shell of nominal diameter DN (mm) and rods of `rodDiameter`
  // (mm, matched within 1e-9); none for a DN beyond the last band or a diameter not in the table.
  std::optional<int> MinimumTieRods(double DN, double rodDiameter) const;
  // The smallest U-bend radius for tubes of outer diameter d0 (mm), in mm: the table's row for d0
  // (within 1e-9 mm), else minimumRadiusFactor * d0.
  double UBendMinimumRadius(double d0) const;
  // The tube hole for tubes of outer diameter d0 (mm, matched within 1e-9) in a bundle of class 1 or 2;
  // none for a size the table lacks.
  std::optional<TubeHoleTable::Row> TubeHole(double d0, int bundleClass) const;
  // Shell inside diameter minus the baffles' outer diameter for a shell of nominal diameter DN, mm;
  // none beyond the last band.
  std::optional<double> BaffleClearance(double DN) const;
  // The partition grooves' size in a shell of nominal diameter DN (mm); none beyond the last band.
  std::optional<PartitionGrooveSize> PartitionGroove(double DN) const;
  // The smallest side or diameter of an impingement plate before a nozzle of this outside diameter, mm.
  double ImpingementPlateSize(double nozzleOutsideDiameter) const {
    return nozzleOutsideDiameter + impingement.plateMarginOverNozzle;
  }
};

}  // namespace ruvo::standards
