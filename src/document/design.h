// A design: what the user set, kept as a value that a file holds and the window and ruvo-cli share.
#pragma once

#include <string>

#include "base/length_unit.h"
#include "built/tube_sheet_edits.h"
#include "engine/request_inputs.h"
#include "built/drilling_order.h"
#include "document/title_block.h"

namespace ruvo {

// Every input as typed or chosen ("[GB 151]", "25,4" and "800.0" stay as they are), the partition
// offset, the script scale and the decimal separator the texts were typed with, the drilling list's
// order and origin, the title block's texts, and the tube sheet's hand edits (by position, mm) and
// components (tie rods, dummy tubes, impingement plate, target tube count). Each member's
// initializer is its default: the value of a field that a file leaves out. design_fields.h lists the
// fields as the file holds them; a new member goes in both places (see there).
struct Design {
  RequestTexts inputs;             // the boxes and selectors, the partition offset included
  std::string scriptScale = "1";   // the script scale box: N of 1 : N, as typed
  char decimalSeparator = '.';     // the separator the texts were typed with
  DrillingListOptions drillingList{};  // the drilling list's order (the hole numbers) and origin
  TitleBlockTexts titleBlock{};      // the release drawing's title block
  TubeSheetEdits tubeSheet{};        // hand edits in the order made, and the components
  // The unit the length inputs are typed in (inputs.Ds ... bendRadius; the offset is no length); the
  // components' numbers and the hand edits' positions are millimetres whatever it is.
  LengthUnit units = LengthUnit::Millimetre;

  bool operator==(const Design&) const = default;
};

}  // namespace ruvo
