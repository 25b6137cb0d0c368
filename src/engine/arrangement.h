// The 13 tube-pass arrangements in one table: what each one means for the walk, its partition plates,
// the legend and the window. Codes outside the table are laid out with no plate and no lane.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/pass_code.h"

namespace ruvo {

enum class Arrangement {
  P1, P2, P4, P6, P8, P10, P12, P2_2, P4_2, P4_3, P6_2, P6_3, P8_2,
};
inline constexpr int kArrangementCount = 13;

// Where the plate on the vertical axis runs, in the upper half (the lower half is its mirror image).
enum class VerticalPlate {
  None,
  FromFirstRow,           // the whole axis: every row starts beside it
  FromFirstRowToMainLane, // from the horizontal axis up to the main lane; beyond it rows start on the axis
  FromMainLane,           // from the main lane outward; inside it rows start on the axis
};

// One band label: a tubes-per-pass number written beside the right side of the shell.
enum class BandAnchor { Q1, Q2, Q3, Q4 };  // anchor points on the shell, see the legend
enum class BandShare {
  OutsideMainLanes,  // tubeCount - BandCount
  MainBand,          // BandCount
  MainBandLessInner, // BandCount - InnerBandCount
  InnerBand,         // InnerBandCount
};
struct BandLabelRecipe {
  BandAnchor anchor;
  BandShare share;
  int divisor;
};

struct ArrangementInfo {
  Arrangement arrangement;
  std::string_view text;  // as in the pass selector
  PassCode code;
  int passes;
  bool centredRowAllowed;  // a tube row may lie on the horizontal axis
  bool axisChoiceOffered;  // the window enables its axis selector
  bool horizontalAxisPlate;
  VerticalPlate verticalPlate;
  // Lanes at a fraction of the effective limit radius; 0 where the arrangement has none. Each
  // fraction is the height of a chord that cuts off the share of the circle its comment names.
  double mainLane;       // horizontal lanes at +-f Rl
  double innerLane;      // horizontal lanes at +-f Rl inside the main lanes (8-2)
  double centralColumn;  // vertical lanes at +-f Rl between the main lanes (10, 12)
  double outerColumn;    // vertical lanes at +-(f + offset) Rl beyond the main lanes (12)
  std::array<BandLabelRecipe, 3> bandLabels;
  int bandLabelCount;
};

// The table, in the order of the window's pass selector.
std::span<const ArrangementInfo, kArrangementCount> Arrangements();
const ArrangementInfo& InfoOf(Arrangement arrangement);
// The arrangement of a pass code; none for a code outside the table.
std::optional<Arrangement> ArrangementOf(PassCode code);
// The row of a pass code, or nullptr for a code outside the table.
const ArrangementInfo* FindArrangement(PassCode code);

}  // namespace ruvo
