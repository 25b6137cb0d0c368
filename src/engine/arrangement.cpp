// The arrangement table.
#include "engine/arrangement.h"

namespace ruvo {
namespace {

constexpr double kThirdBand = 0.264932086725946;         // band of one third between the lanes
constexpr double kSixthSegment = 0.553292713164903;      // segment of one sixth beyond the lane
constexpr double kQuarterSegment = 0.403972573479877;    // segment of one quarter
constexpr double kFifthSegment = 0.491861831301455;      // segment of one fifth
constexpr double kEighthSegment = 0.634704593486525;     // segment of one eighth
constexpr double kInnerQuarterBand = 0.197643955364018;  // 8-2: inner band of one quarter
constexpr double kCentralColumn = 0.264931888119511;     // 10 and 12: columns of one third
constexpr double kOuterColumn = 0.21;                    // 12: the user shifts it by the offset

using A = Arrangement;
using V = VerticalPlate;
using Q = BandAnchor;
using S = BandShare;

constexpr std::array<BandLabelRecipe, 3> kNone{};
constexpr std::array<BandLabelRecipe, 3> Labels(BandLabelRecipe a, BandLabelRecipe b,
                                                BandLabelRecipe c = {}) {
  return {a, b, c};
}

// text, code, passes, centred row, axis choice, horizontal plate, vertical plate,
// main, inner, central column, outer column, band labels
constexpr std::array<ArrangementInfo, kArrangementCount> kTable{{
    {A::P1, "1", 1, 1, true, true, false, V::None, 0, 0, 0, 0, kNone, 0},
    {A::P2, "2", 2, 2, false, false, true, V::None, 0, 0, 0, 0, kNone, 0},
    {A::P4, "4", 4, 4, false, false, true, V::FromFirstRow, 0, 0, 0, 0, kNone, 0},
    {A::P6, "6", 6, 6, true, true, false, V::FromFirstRow, kThirdBand, 0, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 4}, {Q::Q4, S::MainBand, 2}), 2},
    {A::P8, "8", 8, 8, false, false, true, V::FromFirstRow, kQuarterSegment, 0, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 4}, {Q::Q4, S::MainBand, 4}), 2},
    {A::P10, "10", 10, 10, false, false, true, V::FromMainLane, kFifthSegment, 0, kCentralColumn, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 4}, {Q::Q2, S::MainBand, 2}), 2},
    {A::P12, "12", 12, 12, false, false, true, V::None, kQuarterSegment, 0, kCentralColumn, kOuterColumn,
     Labels({Q::Q1, S::OutsideMainLanes, 2}, {Q::Q2, S::MainBand, 2}), 2},
    {A::P2_2, "2-2", 22, 2, true, false, false, V::FromFirstRow, 0, 0, 0, 0, kNone, 0},
    {A::P4_2, "4-2", 42, 4, false, false, true, V::None, kQuarterSegment, 0, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 2}, {Q::Q4, S::MainBand, 2}), 2},
    {A::P4_3, "4-3", 43, 4, true, true, false, V::FromFirstRowToMainLane, kQuarterSegment, 0, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 2}, {Q::Q4, S::MainBand, 2}), 2},
    {A::P6_2, "6-2", 62, 6, false, false, true, V::FromFirstRowToMainLane, kSixthSegment, 0, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 2}, {Q::Q4, S::MainBand, 4}), 2},
    {A::P6_3, "6-3", 63, 6, false, false, true, V::FromMainLane, kThirdBand, 0, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 4}, {Q::Q4, S::MainBand, 2}), 2},
    {A::P8_2, "8-2", 82, 8, true, true, false, V::FromFirstRowToMainLane, kEighthSegment,
     kInnerQuarterBand, 0, 0,
     Labels({Q::Q1, S::OutsideMainLanes, 2}, {Q::Q3, S::MainBandLessInner, 4}, {Q::Q2, S::InnerBand, 2}),
     3},
}};

}  // namespace

std::span<const ArrangementInfo, kArrangementCount> Arrangements() { return kTable; }

const ArrangementInfo& InfoOf(Arrangement arrangement) {
  return kTable[static_cast<size_t>(arrangement)];
}

const ArrangementInfo* FindArrangement(PassCode code) {
  for (const ArrangementInfo& info : kTable) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

std::optional<Arrangement> ArrangementOf(PassCode code) {
  if (const ArrangementInfo* info = FindArrangement(code)) return info->arrangement;
  return std::nullopt;
}

}  // namespace ruvo
