// The bounded values that a design file and ruvo-cli's options both set, each with the one rule both
// apply: a value the command line refuses, the design reader refuses too, and the other way round.
// The command line says "auto" where a design holds 0.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "document/design.h"

namespace ruvo {

// A whole number from `least` to `most`, both included.
struct WholeRange {
  int least = 0;
  int most = 0;
  bool Holds(int value) const { return value >= least && value <= most; }
};

// Tie rods asked for by number; a design's 0 (the command line's auto) asks for the standard's.
inline constexpr WholeRange kTieRodCounts{1, 10000};

// Dummy tubes one every N pitches: the spacing the tube-sheet rules allow; 0 (auto) asks for their
// usual one.
WholeRange DummyTubePitches();

// The impingement plate's nozzle bore, mm: a finite number above 0.
bool NozzleBoreAllowed(double bore);

// The baffle cut, % of the shell's inside diameter: 15 to 45, the range the shell-side methods cover
// (GB 151 asks 20 to 45, 25 usual).
inline constexpr double kLeastBaffleCut = 15;
inline constexpr double kMostBaffleCut = 45;
bool BaffleCutAllowed(double percent);

// The baffle spacing, mm: 0 (not given) or from 10 to 100 000.
bool BaffleSpacingAllowed(double spacing);

// Sealing-strip pairs asked for by number; a design's 0 (the command line's auto) asks for the
// standard's.
inline constexpr WholeRange kSealingStripPairs{1, 50};
// The nozzle's outside diameter, mm: a finite number not below its bore.
bool NozzleOutsideAllowed(double outside, double bore);

// rho v2 at the inlet nozzle, kg/(m·s²): a finite number, 0 or more.
bool RhoV2Allowed(double rhoV2);

// The bundle's class: 1 (I) or 2 (II).
inline constexpr WholeRange kBundleClasses{1, 2};

// The tubes a target leaves: 0 or more.
bool TargetTubesAllowed(int tubes);

// The decimal separator of the texts: '.' or ','. Any other character would make the messages print
// 31.5 as 3115.
bool DecimalSeparatorAllowed(char separator);

// The script scale N of 1 : N: from 0.001 to 1 000 000, below which the script's millimetres stop
// meaning anything a CAD program draws.
inline constexpr double kLeastScriptScale = 0.001;
inline constexpr double kMostScriptScale = 1e6;

// Reads the script scale as typed, with `separator`. Throws ConversionError for a text that is no
// number and UserError kZeroScale for 0 (the window's messages for them), UserError
// kScriptScaleOutOfRange for any other number outside the range.
double ReadScriptScale(std::string_view text, char separator);

// The tube sheet's thickness or outside diameter for its solid, mm: a finite number above 0.
inline bool SheetSizeAllowed(double mm) { return std::isfinite(mm) && mm > 0; }

// The rule of one of a design's bounded values: the key that holds it in a design file and what the
// reader says of a value it refuses (in the reader's words, after the key).
struct DesignValueRule {
  const char* key;
  bool (*allowed)(const Design& design);
  std::string expected;
};

// Every rule, in the order the reader applies them (the separator before the scale read with it).
std::vector<DesignValueRule> DesignValueRules();

// Throws DesignFormatError "<key> <expected>" for the first value of `design` a rule refuses.
void RefuseValuesOutOfRange(const Design& design);

}  // namespace ruvo
