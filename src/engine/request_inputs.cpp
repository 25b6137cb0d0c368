// Reading a request from input texts.
#include "engine/request_inputs.h"

#include "base/messages.h"
#include "base/number_text.h"
#include "base/user_error.h"

namespace ruvo {
namespace {

std::string_view TrimControlAndBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

}  // namespace

double ClearanceFromText(std::string_view text, char decimalSeparator) {
  const std::string_view trimmed = TrimControlAndBlanks(text);
  if (trimmed.empty() || trimmed == "[GB 151]" || trimmed == "[默认]") {
    return ParseNumber("0", decimalSeparator);
  }
  return ParseNumber(text, decimalSeparator);
}

LayoutRequest ReadRequest(const RequestTexts& texts, char decimalSeparator,
                          const BendRadiusStandard& standardBendRadius) {
  LayoutRequest request;
  request.headType = texts.headType;
  request.Ds = ParseNumber(texts.Ds, decimalSeparator);
  if (request.Ds > kMaxShellDiameter) throw ShellTooLargeError();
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
  if (!TrimControlAndBlanks(texts.tubeLength).empty()) {
    request.tubeLength = ParseNumber(texts.tubeLength, decimalSeparator);
    if (!(request.tubeLength >= 0)) throw UserError(messages::kTubeLengthNegative);
  }
  request.uTube = texts.uTube;
  // The bend radius box means nothing to straight tubes (the window disables it): whatever it holds,
  // a straight layout is neither refused nor changed by it.
  const std::string_view radius = TrimControlAndBlanks(texts.bendRadius);
  if (texts.uTube && !radius.empty() && radius != "[默认]") {
    request.bendRadius = ParseNumber(texts.bendRadius, decimalSeparator);
    if (!(request.bendRadius > 0)) throw UserError(messages::kBendRadiusNotPositive);
  }
  // Only a U-tube bundle asks for the standard's values: a straight layout reads no data file.
  if (texts.uTube && standardBendRadius) request.standardBendRadius = standardBendRadius(request.d0);
  request.decimalSeparator = decimalSeparator;
  return request;
}

}  // namespace ruvo
