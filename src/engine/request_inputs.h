// Reading a layout request from the texts of the inputs, in the order and with the rules of the
// layout command; the window and the CLI both read through here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/user_error.h"
#include "engine/layout_request.h"

namespace ruvo {

inline constexpr double kMaxShellDiameter = 4200;  // mm

// A shell above 4200 mm: a notice in a plain message box, not an error box.
class ShellTooLargeError : public UserError {
 public:
  ShellTooLargeError() : UserError(messages::kShellTooLarge, Presentation::PlainBox) {}
};

// The inputs as the user typed or chose them.
struct RequestTexts {
  int headType = 0;  // item index of the head type: 0 floating head, 1 fixed tubesheet
  std::string Ds = "800";
  std::string d0 = "25";
  std::string Pt = "32";
  std::string ss = "[GB 151]";
  std::string bs = "[GB 151]";
  std::string pass = "1";
  int pattern = 0;  // item index: 0 triangle, 1 square
  bool rotated = false;
  bool centred = true;  // the axis selector's first item
  bool shiftColumns = false;  // 列跨中
  double partitionOffset = 0;
  bool exactLimit = false;  // the added option 精确限定圆 / --exact-limit
  std::string tubeLength = "";  // mm; blank: none (no heat-transfer area)
  bool uTube = false;         // U形管
  std::string bendRadius{};  // mm; blank or "[默认]": the standard's smallest radius for d0

  bool operator==(const RequestTexts&) const = default;
};

// A clearance box: blank (after removing characters of code 32 or less at both ends), "[GB 151]" or
// "[默认]" read as "0", which asks for the GB 151 value; any other text as typed.
double ClearanceFromText(std::string_view text, char decimalSeparator);

// The standard's smallest U-bend radius (mm) for tubes of outer diameter d0 (mm), from the GB 151
// values the caller reads (built/tube_sheet_rules.h); empty: the engine's 2·d0.
using BendRadiusStandard = std::function<double(double d0)>;

// The shell-to-limit-circle clearance `ss` (mm) of a rule set other than GB 151 for a bundle of
// `headType` (1 fixed tube sheet, else floating head), U-tubes or not, in a shell of inside diameter
// Ds (mm) with tubes of d0 (mm), read by the caller from that set's values (built/tube_sheet_rules.h);
// empty: GB 151's rule, which the engine keeps (StandardShellClearance).
using ShellClearanceStandard = std::function<double(int headType, bool uTube, double Ds, double d0)>;

// Reads head type, Ds (refusing more than 4200 mm before reading anything else), Pt, d0, ss, bs, the
// pass code, pattern, turn and axis choice, in that order, then the added inputs (column shift, tube
// length, U-tube choice, bend radius: read for U-tubes only); the first bad text stops the reading
// with its ConversionError, a negative tube length or a bend radius not above 0 with a UserError. A
// U-tube request also takes the standard's smallest bend radius for its d0 from `standardBendRadius`,
// and a request whose ss is unset the standard's ss from `standardShellClearance` where given.
// The surface is left for the caller.
LayoutRequest ReadRequest(const RequestTexts& texts, char decimalSeparator,
                          const BendRadiusStandard& standardBendRadius = {},
                          const ShellClearanceStandard& standardShellClearance = {});

// The inputs ReadRequest refuses a text of, in the order it reads them.
enum class RequestInput { Ds, Pt, d0, ss, bs, pass, tubeLength, bendRadius };

// The first input of `texts` that ReadRequest would refuse, each read alone by its rule; none when
// every one may be read (the layout may still be refused: a size not above 0, too many tubes).
std::optional<RequestInput> FirstRefusedInput(const RequestTexts& texts, char decimalSeparator);

}  // namespace ruvo
