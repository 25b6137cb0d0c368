// Heat-transfer area of a layout.
#include "engine/heat_transfer_area.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/compartments.h"

namespace ruvo {

double OutsideTubeLength(const LayoutResult& result, [[maybe_unused]] int k) {
  // A leg of a U-tube counts its straight length only, between the tube sheets' inner faces.
  return result.request.tubeLength;
}

std::optional<HeatTransferArea> HeatTransferAreaOf(const LayoutResult& result, const std::vector<int>& compartments) {
  if (!(result.request.tubeLength > 0)) return std::nullopt;
  HeatTransferArea area;
  area.tubeLength = result.request.tubeLength;
  std::vector<double> lengths(static_cast<size_t>(CompartmentCount(result)), 0.0);  // mm per compartment
  for (int k = 1; k <= result.tubeCount; ++k) {
    const int compartment = compartments[static_cast<size_t>(k - 1)];
    if (compartment > 0) lengths[static_cast<size_t>(compartment - 1)] += OutsideTubeLength(result, k);
  }
  const double circumference = std::numbers::pi * (result.request.d0 / 1000);  // m
  double sum = 0;
  for (const double length : lengths) {
    area.perPass.push_back(circumference * (length / 1000));
    sum += length;
  }
  area.total = circumference * (sum / 1000);
  return area;
}

std::string AreaText(double squareMetres, char decimalSeparator) {
  char buffer[64];
  // to_chars, not printf: the window runs in the user's locale.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, squareMetres, std::chars_format::fixed, 2).ptr;
  std::string text(buffer, end);
  if (const size_t point = text.find('.'); point != std::string::npos) text[point] = decimalSeparator;
  return text;
}

}  // namespace ruvo
