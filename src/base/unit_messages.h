// The texts of the unit of lengths (mm or in) that the user sees, as patterns: %1 is the unit's name
// or the value. Kept together so that a translation can take them as they are.
#pragma once

#include <string>
#include <string_view>

namespace ruvo::messages {

// The release sheet's data table, its row 单位 in inches ("尺寸 in，管数 根"); in mm the row keeps its text.
inline constexpr const char* kSizesInUnit = "尺寸 %1，管数 根";
// The window: the menu of the unit and its two choices, and a box's tooltip with its unit.
inline constexpr const char* kUnitMenu = "单位";
inline constexpr const char* kUnitMillimetres = "毫米 (mm)";
inline constexpr const char* kUnitInches = "英寸 (in)";
inline constexpr const char* kBoxUnitTip = "单位：%1";
// The window's choice of an inch tube beside the d0 box, its first item (no choice) and each item.
inline constexpr const char* kInchTubeNone = "英制管…";
inline constexpr const char* kInchTubeItem = "%1 in";
inline constexpr const char* kInchTubeTip = "英制换热管外径 (TEMA D-7)，填入 d0";

// `pattern` with its %1 replaced by `value`.
inline std::string WithArgument(std::string_view pattern, std::string_view value) {
  std::string out(pattern);
  if (const size_t at = out.find("%1"); at != std::string::npos) out.replace(at, 2, value);
  return out;
}

}  // namespace ruvo::messages
