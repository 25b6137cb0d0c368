// The partition grooves of the tube sheet as built, for its solid.
#include "solid/sheet_grooves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/message_pattern.h"
#include "base/messages.h"
#include "base/user_error.h"

namespace ruvo::solid {
namespace {

// A plate's end lies on the shell when it is this close to the shell's circle, mm: the plates' ends
// are the circle's chords worked out in double.
constexpr double kOnShell = 1e-6;
// A hole must keep this much metal between it and a groove, mm; less would leave the face's edges
// touching.
constexpr double kLeastLigament = 1e-6;

// `end` carried on away from `other` by `length`, mm.
void CarryOn(double& endX, double& endY, double otherX, double otherY, double length) {
  const double dx = endX - otherX;
  const double dy = endY - otherY;
  const double norm = std::hypot(dx, dy);
  if (!(norm > 0)) return;
  endX += dx / norm * length;
  endY += dy / norm * length;
}

// The distance from (x, y) to the rectangle `width` wide along `line`, mm; 0 inside it.
double DistanceToStrip(const LineRecord& line, double width, double x, double y) {
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double length = std::hypot(dx, dy);
  const double along = ((x - line.x1) * dx + (y - line.y1) * dy) / length;
  const double across = std::fabs((x - line.x1) * dy - (y - line.y1) * dx) / length;
  const double outAlong = std::max({0.0, -along, along - length});
  const double outAcross = std::max(0.0, across - width / 2);
  return std::hypot(outAlong, outAcross);
}

// A hole's centre in a message, to the drilling list's thousandth of a millimetre.
std::string Micrometres(double mm) { return MessageNumber(std::round(mm * 1000) / 1000); }

}  // namespace

SheetGrooves SheetGroovesOf(const BuiltLayout& built, const standards::Gb151& data) {
  SheetGrooves grooves;
  const std::vector<LineRecord>& plates = built.partitionPlates.lines;
  if (plates.empty()) return grooves;
  const double Ds = built.layout.LayoutShellDiameter;
  const std::optional<standards::PartitionGrooveSize> size = data.PartitionGroove(Ds);
  if (!size) throw UserError(FormatText(messages::kNoGrooveSize, {MessageNumber(Ds)}));
  grooves.width = size->width;
  grooves.depth = size->depth;
  grooves.boreDiameter = Ds;
  const double R = Ds / 2;
  // Past the shell by a diameter and the width: beyond any plate the shell's diameter allows, so the
  // groove's corners lie outside the bore too however steeply the plate meets it.
  const double past = Ds + grooves.width;
  for (LineRecord line : plates) {
    const LineRecord asPlaced = line;
    if (std::fabs(std::hypot(asPlaced.x1, asPlaced.y1) - R) <= kOnShell) {
      CarryOn(line.x1, line.y1, asPlaced.x2, asPlaced.y2, past);
    }
    if (std::fabs(std::hypot(asPlaced.x2, asPlaced.y2) - R) <= kOnShell) {
      CarryOn(line.x2, line.y2, asPlaced.x1, asPlaced.y1, past);
    }
    grooves.lines.push_back(line);
  }
  return grooves;
}

void CheckGrooves(const SheetHoles& holes, const SheetGrooves& grooves, const TubeSheetPlate& plate) {
  if (grooves.lines.empty()) return;
  if (holes.blind.empty() && !(grooves.depth < plate.thickness)) {
    throw UserError(FormatText(messages::kSheetThinnerThanGroove,
                                {MessageNumber(plate.thickness), MessageNumber(grooves.depth)}));
  }
  if (!holes.blind.empty() && !(grooves.depth + holes.blindDepth < plate.thickness)) {
    throw UserError(FormatText(messages::kSheetThinnerThanGrooveAndThread,
                                {MessageNumber(plate.thickness), MessageNumber(grooves.depth), MessageNumber(holes.blindDepth)}));
  }
  int crossed = 0;
  const DrilledHole* first = nullptr;
  for (const DrilledHole& hole : holes.through) {
    const bool crosses = std::any_of(grooves.lines.begin(), grooves.lines.end(), [&](const LineRecord& line) {
      return DistanceToStrip(line, grooves.width, hole.x, hole.y) < hole.diameter / 2 + kLeastLigament;
    });
    if (!crosses) continue;
    if (crossed++ == 0) first = &hole;
  }
  if (crossed > 0) {
    throw UserError(FormatText(messages::kGrooveCrossesHoles, {MessageNumber(grooves.width), std::to_string(crossed),
                                                                Micrometres(first->x), Micrometres(first->y)}));
  }
}

}  // namespace ruvo::solid
