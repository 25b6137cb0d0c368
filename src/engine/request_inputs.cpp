// Reading a request from input texts.
#include "engine/request_inputs.h"

#include <utility>

#include "base/messages.h"
#include "base/number_text.h"
#include "base/user_error.h"
#include "engine/standard_clearances.h"

namespace ruvo {
namespace {

// Strips bytes of code 32 or less from both ends; the unsigned cast keeps UTF-8 bytes above 127.
// The result views the same text.
std::string_view TrimControlAndBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

}  // namespace

double ClearanceFromText(std::string_view text, char decimalSeparator) {
  const std::string_view trimmed = TrimControlAndBlanks(text);
  // The placeholders are matched after trimming, so " [默认] " or a box of blanks also reads as
  // unset.
  if (trimmed.empty() || trimmed == "[GB 151]" || trimmed == "[默认]") {
    return ParseNumber("0", decimalSeparator);
  }
  // Any other text goes to ParseNumber as typed, untrimmed, so its own rules decide what it
  // accepts.
  return ParseNumber(text, decimalSeparator);
}

namespace {

double ReadShellDiameter(const RequestTexts& texts, char decimalSeparator) {
  const double Ds = ParseNumber(texts.Ds, decimalSeparator);
  // Checked right after reading Ds, before any other box, so an oversized shell is refused even
  // when later boxes are also bad.
  if (Ds > kMaxShellDiameter) throw ShellTooLargeError();
  return Ds;
}

// None for a blank box.
std::optional<double> ReadTubeLength(const RequestTexts& texts, char decimalSeparator) {
  // A blank box yields no value, and ReadRequest then leaves request.tubeLength at its default.
  if (TrimControlAndBlanks(texts.tubeLength).empty()) return std::nullopt;
  const double length = ParseNumber(texts.tubeLength, decimalSeparator);
  // Written as a negated comparison so that a NaN result is refused along with negative lengths.
  if (!(length >= 0)) throw UserError(messages::kTubeLengthNegative);
  return length;
}

// The bend radius box means nothing to straight tubes (the window disables it): whatever it holds,
// a straight layout is neither refused nor changed by it. None for a blank box or "[默认]".
std::optional<double> ReadBendRadius(const RequestTexts& texts, char decimalSeparator) {
  const std::string_view radius = TrimControlAndBlanks(texts.bendRadius);
  // uTube is tested first, so a straight layout never parses this box and nothing typed there can
  // refuse it.
  if (!texts.uTube || radius.empty() || radius == "[默认]") return std::nullopt;
  const double bendRadius = ParseNumber(texts.bendRadius, decimalSeparator);
  // Refuses 0, negative values and NaN alike.
  if (!(bendRadius > 0)) throw UserError(messages::kBendRadiusNotPositive);
  return bendRadius;
}

}  // namespace

LayoutRequest ReadRequest(const RequestTexts& texts, char decimalSeparator,
                          const BendRadiusStandard& standardBendRadius,
                          const ShellClearanceStandard& standardShellClearance) {
  LayoutRequest request;
  request.headType = texts.headType;
  request.Ds = ReadShellDiameter(texts, decimalSeparator);
  request.Pt = ParseNumber(texts.Pt, decimalSeparator);
  request.d0 = ParseNumber(texts.d0, decimalSeparator);
  request.ss = ClearanceFromText(texts.ss, decimalSeparator);
  request.bs = ClearanceFromText(texts.bs, decimalSeparator);
  request.passCode = PassCodeFromText(texts.pass);
  request.pattern = texts.pattern;
  request.rotated = texts.rotated;
  request.centred = texts.centred;
  request.partitionOffset = texts.partitionOffset;
  request.exactLimit = texts.exactLimit;
  request.shiftColumns = texts.shiftColumns;
  // The field is assigned only when a value was read.
  if (const std::optional<double> length = ReadTubeLength(texts, decimalSeparator)) request.tubeLength = *length;
  request.uTube = texts.uTube;
  if (const std::optional<double> radius = ReadBendRadius(texts, decimalSeparator)) request.bendRadius = *radius;
  // Only a U-tube bundle asks for the standard's values: a straight layout reads no data file.
  if (texts.uTube && standardBendRadius) request.standardBendRadius = standardBendRadius(request.d0);
  // Uses headType, uTube, Ds and d0, so it must run after they are read.
  if (IsUnsetClearance(request.ss) && standardShellClearance) {
    request.standardShellClearance = standardShellClearance(request.headType, request.uTube, request.Ds, request.d0);
  }
  request.decimalSeparator = decimalSeparator;
  return request;
}

std::optional<RequestInput> FirstRefusedInput(const RequestTexts& texts, char decimalSeparator) {
  using Read = void (*)(const RequestTexts&, char);
  // Kept in ReadRequest's reading order, so the first entry that throws is the input ReadRequest
  // would stop at. The captureless lambdas convert to the plain function pointer Read.
  static constexpr std::pair<RequestInput, Read> kInOrder[] = {
      {RequestInput::Ds, [](const RequestTexts& t, char s) { ReadShellDiameter(t, s); }},
      {RequestInput::Pt, [](const RequestTexts& t, char s) { ParseNumber(t.Pt, s); }},
      {RequestInput::d0, [](const RequestTexts& t, char s) { ParseNumber(t.d0, s); }},
      {RequestInput::ss, [](const RequestTexts& t, char s) { ClearanceFromText(t.ss, s); }},
      {RequestInput::bs, [](const RequestTexts& t, char s) { ClearanceFromText(t.bs, s); }},
      {RequestInput::pass, [](const RequestTexts& t, char) { PassCodeFromText(t.pass); }},
      {RequestInput::tubeLength, [](const RequestTexts& t, char s) { ReadTubeLength(t, s); }},
      {RequestInput::bendRadius, [](const RequestTexts& t, char s) { ReadBendRadius(t, s); }},
  };
  for (const auto& [input, read] : kInOrder) {
    // Each read's value is thrown away: only whether it throws matters. Exceptions that are not
    // UserError pass through.
    try {
      read(texts, decimalSeparator);
    } catch (const UserError&) {
      // ShellTooLargeError is a UserError, so a shell above 4200 mm is reported as Ds.
      return input;
    }
  }
  return std::nullopt;
}

}  // namespace ruvo
