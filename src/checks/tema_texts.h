// The checks' texts under TEMA, whole sentences with %1 ... for their values, kept together and
// translated as they are (base/translation.h). The checks' GB 151 texts are their own. A length comes
// with its unit (MessageLengths), but a number added in a sum spelt out ("d0 + %4").
#pragma once

#include "base/translation.h"

namespace ruvo::checks::tema_texts {

// Two findings of one check: %1 the first, %2 the next.
inline constexpr TranslatableText kAndThen = RUVO_TEXT("Checks", "%1；%2");

// minimum-pitch: the verdict, then the rule's parts (%3), then the cleaning lanes when cleaned.
// In the rule %4 (%6) is the 2 of d0 + 2.
inline constexpr TranslatableText kPitchAtLeast =
    RUVO_TEXT("Checks", "管心距 %1 不小于 TEMA 最小管心距 %2（%3）");
inline constexpr TranslatableText kPitchBelow =
    RUVO_TEXT("Checks", "管心距 %1 小于 TEMA 最小管心距 %2（%3）");
inline constexpr TranslatableText kPitchRule =
    RUVO_TEXT("Checks", "RCB-7.22：%1·d0 = %2；d0 + %4 = %3");
inline constexpr TranslatableText kPitchRuleCleaned =
    RUVO_TEXT("Checks", "RCB-7.22：%1·d0 = %2，机械清洗 d0 + %3 = %4；d0 + %6 = %5");
inline constexpr TranslatableText kCleaningLaneAtLeast =
    RUVO_TEXT("Checks", "清洗通道（管间距）%1 不小于 TEMA 的 %2");
inline constexpr TranslatableText kCleaningLaneBelow =
    RUVO_TEXT("Checks", "清洗通道（管间距）%1 小于 TEMA 的 %2");
inline constexpr TranslatableText kCleaningTriangle =
    RUVO_TEXT("Checks", "三角形排列没有直通的清洗通道，TEMA 要求机械清洗的管束用正方形排列、清洗通道不小于 %1");

// lanes: %1 the least centre distance, %2 d0 + 2·bs, %3 the practice's addition to the pitch (a number
// in the unit), %4 its width.
inline constexpr TranslatableText kLanesAtLeast =
    RUVO_TEXT("Checks", "分程通道两侧管孔中心距均不小于 %1（d0 + 2·bs = %2；TEMA 无此规定，按惯例 Pt + %3 = %4）");
inline constexpr TranslatableText kLanesBelow =
    RUVO_TEXT("Checks", "%5 条分程通道两侧管孔中心距小于 %1（d0 + 2·bs = %2；TEMA 无此规定，按惯例 Pt + %3 = %4），最小 %6");

// u-bend: %1 the radius, %2 its factor of d0, %3 d0.
inline constexpr TranslatableText kUBendAtLeast =
    RUVO_TEXT("Checks", "管孔中心离水平中线均不小于最小弯管半径 R = %1（TEMA 无此规定，按惯例 %2·d0，d0 = %3）");
inline constexpr TranslatableText kUBendBelow =
    RUVO_TEXT("Checks", "%4 个管孔中心离水平中线小于最小弯管半径 R = %1（TEMA 无此规定，按惯例 %2·d0，d0 = %3），最小 %5");

// tie-rods: %1 rods, %2 their diameter, %3 TEMA's number, %4 its diameter, %5 the nominal shell (in,
// TEMA's own measure in either unit).
inline constexpr TranslatableText kTieRodsAtLeast =
    RUVO_TEXT("Checks", "拉杆 %1 根 ⌀%2，不少于 TEMA RCB-4.71 的 %3 根 ⌀%4（名义壳径 %5 in）");
inline constexpr TranslatableText kTieRodsFewer =
    RUVO_TEXT("Checks", "拉杆 %1 根 ⌀%2，少于 TEMA RCB-4.71 的 %3 根 ⌀%4（名义壳径 %5 in）");
inline constexpr TranslatableText kTieRodsThinner =
    RUVO_TEXT("Checks", "拉杆 %1 根 ⌀%2，细于 TEMA RCB-4.71 的 %3 根 ⌀%4（名义壳径 %5 in）");
inline constexpr TranslatableText kTieRodsNoBand =
    RUVO_TEXT("Checks", "拉杆 %1 根 ⌀%2，TEMA RCB-4.71 无名义壳径 %3 in 的拉杆数");
inline constexpr TranslatableText kTieRodsUnplaced =
    RUVO_TEXT("Checks", "只布置了 %1 根（要求 %2 根）");

// impingement: why the inlet needs a plate under RCB-4.6; %1 the fluid's name.
inline constexpr TranslatableText kImpingementAlways =
    RUVO_TEXT("Checks", "入口为%1，TEMA RCB-4.6 要求防冲板");
inline constexpr TranslatableText kImpingementAbove =
    RUVO_TEXT("Checks", "入口 ρv² %2 kg/(m·s²) 大于 TEMA RCB-4.6 对%1的限值 %3 kg/(m·s²)，需要防冲板");
inline constexpr TranslatableText kImpingementNotAbove =
    RUVO_TEXT("Checks", "入口 ρv² %2 kg/(m·s²) 不大于 TEMA RCB-4.6 对%1的限值 %3 kg/(m·s²)，不需要防冲板");
inline constexpr TranslatableText kImpingementMissing =
    RUVO_TEXT("Checks", "%1；没有防冲板");

}  // namespace ruvo::checks::tema_texts
