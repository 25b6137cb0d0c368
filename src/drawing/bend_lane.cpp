// The bend lane on the sheet.
#include "drawing/bend_lane.h"

#include <cmath>
#include <string>
#include <utility>

namespace ruvo {

void AddBendLane(const LayoutResult& result, Sheet& sheet, LengthUnit unit) {
  const double R = result.bendRadius;
  const double limit = result.limitRadius;
  if (!result.request.uTube || !(R > 0) || !(R < limit)) return;
  sheet.layers.push_back({std::string(sheet_layer::kBendLane), 3, LineType::DashDot, 1});
  const double half = std::sqrt(limit * limit - R * R);
  for (const double y : {R, -R}) {
    sheet.shapes.push_back({{{-half, y}, {half, y}}, false, std::string(sheet_layer::kBendLane)});
  }
  // The text is appended to its "R" rather than "R" put in front of the number: GCC 12 at -O3 takes
  // the insertion at the front for an overlapping copy and warns (-Wrestrict).
  std::string radius = "R";
  radius += LengthText(R, unit, [](double mm) { return std::to_string(static_cast<long long>(std::lround(mm))); });
  SheetText note{std::move(radius), half + sheet.pixel * 4, R + sheet.textHeight / 2, sheet.textHeight};
  note.layer = std::string(sheet_layer::kBendLane);
  sheet.notes.push_back(std::move(note));
}

}  // namespace ruvo
