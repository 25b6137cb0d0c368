// The texts of the unit of lengths (mm or in) that the user sees, in one place: %1 is the unit's name
// or the value, filled by FormatText where the text is said.
#pragma once

#include "base/translation.h"

namespace ruvo::messages {

// The release sheet's data table, its row 单位 in inches ("尺寸 in，管数 根"); in mm the row keeps its text.
inline constexpr TranslatableText kSizesInUnit = RUVO_TEXT("Units", "尺寸 %1，管数 根");
// The window: the menu of the unit and its two choices.
inline constexpr TranslatableText kUnitMenu = RUVO_TEXT("Units", "单位");
inline constexpr TranslatableText kUnitMillimetres = RUVO_TEXT("Units", "毫米 (mm)");
inline constexpr TranslatableText kUnitInches = RUVO_TEXT("Units", "英寸 (in)");
// The window's choice of an inch tube beside the d0 box: its first item (no choice), each item and its tip.
inline constexpr TranslatableText kInchTubeNone = RUVO_TEXT("Units", "英制管…");
inline constexpr TranslatableText kInchTubeItem = RUVO_TEXT("Units", "%1 in");
inline constexpr TranslatableText kInchTubeTip = RUVO_TEXT("Units", "英制换热管外径 (TEMA D-7)，填入 d0");

}  // namespace ruvo::messages
