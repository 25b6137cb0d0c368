// A design: what the user set, kept as a value that a file holds and the window and ruvo-cli share.
#pragma once

#include <optional>
#include <string>

#include "base/length_unit.h"
#include "built/tube_sheet_edits.h"
#include "engine/request_inputs.h"
#include "built/drilling_order.h"
#include "document/title_block.h"
#include "standards/standard.h"

namespace ruvo {

// Every input as typed or chosen ("[GB 151]", "25,4" and "800.0" stay as they are), the partition
// offset, the script scale and the decimal separator the texts were typed with, the drilling list's
// order and origin, the title block's texts, and the tube sheet's hand edits (by position, mm) and
// components (tie rods, dummy tubes, impingement plate, target tube count), and the rule set chosen
// (GB 151 or TEMA). Each member's
// initializer is its default: the value of a field that a file leaves out. design_fields.h lists the
// fields as the file holds them; a new member goes in both places (see there).
// The tube sheet's plate for its solid (STEP), mm; none where not given: the thickness is then asked
// for, the outside diameter is the shell's inside diameter.
struct SheetPlateSize {
  std::optional<double> thickness;
  std::optional<double> diameter;
  bool operator==(const SheetPlateSize&) const = default;
};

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
  standards::Standard standard = standards::Standard::Gb151;  // the rule set the checks apply
  SheetPlateSize sheetPlate{};       // the plate of the tube sheet's solid

  bool operator==(const Design&) const = default;
};

}  // namespace ruvo
