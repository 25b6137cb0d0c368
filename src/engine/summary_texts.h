// The texts of a layout's summary: the legend beside the diagram, the counts of the tube sheet as
// built and the pass balance, as patterns whose %1... take the numbers (a translation may reorder them).
#pragma once

#include "base/translation.h"

namespace ruvo::summary_texts {

// The legend's lines, top down.
inline constexpr TranslatableText kLimitDiameter = RUVO_TEXT("Summary", "限定园直径:%1");
// A layout against the exact limit circle, with that circle's own diameter.
inline constexpr TranslatableText kExactLimitDiameter = RUVO_TEXT("Summary", "限定园直径:%1 (精确)");
inline constexpr TranslatableText kPattern = RUVO_TEXT("Summary", "布管方式:%1");
inline constexpr TranslatableText kPasses = RUVO_TEXT("Summary", "管程数:%1");
inline constexpr TranslatableText kTubes = RUVO_TEXT("Summary", "布管数:%1");
inline constexpr TranslatableText kCentreRowTubes = RUVO_TEXT("Summary", "中心排管数:%1");

// The pattern's line: the pattern, then each of its qualities that applies, each with its comma.
inline constexpr TranslatableText kTriangular = RUVO_TEXT("Summary", "正三角形");
inline constexpr TranslatableText kSquare = RUVO_TEXT("Summary", "正方形");
inline constexpr TranslatableText kRotated30 = RUVO_TEXT("Summary", ",转角30°");
inline constexpr TranslatableText kRotated45 = RUVO_TEXT("Summary", ",转角45°");
inline constexpr TranslatableText kCentred = RUVO_TEXT("Summary", ",居中");
inline constexpr TranslatableText kStraddled = RUVO_TEXT("Summary", ",对中");
inline constexpr TranslatableText kColumnsShifted = RUVO_TEXT("Summary", ",列跨中");

// The counts of the holes that are no tubes, beside the legend.
inline constexpr TranslatableText kTieRods = RUVO_TEXT("Summary", "拉杆数:%1");
inline constexpr TranslatableText kPluggedTubes = RUVO_TEXT("Summary", "堵管数:%1");
inline constexpr TranslatableText kDummyTubes = RUVO_TEXT("Summary", "挡管数:%1");

// The pass balance: %1 the tubes per pass ("71 / 71 / 75 / 75"), %2 the deviation ("2.8%").
inline constexpr TranslatableText kPassTubes = RUVO_TEXT("Summary", "各管程管数:%1 (偏差 %2)");
// What the partition plates lack: %1 one or both of the counts below, joined by ";".
inline constexpr TranslatableText kPlateLanes = RUVO_TEXT("Summary", "隔板:%1");
inline constexpr TranslatableText kPlatesWithoutLane = RUVO_TEXT("Summary", "%1 处布管未留通道,未画出");
inline constexpr TranslatableText kNarrowLanes = RUVO_TEXT("Summary", "%1 处通道窄于 2bs,隔板居中");

// The captions of the diagram.
inline constexpr TranslatableText kBaffleCaption = RUVO_TEXT("Diagram", "折流挡板");
inline constexpr TranslatableText kFlowCaption = RUVO_TEXT("Diagram", "流动方向");
inline constexpr TranslatableText kDiagramTitle = RUVO_TEXT("Diagram", "布管示意图");

}  // namespace ruvo::summary_texts
