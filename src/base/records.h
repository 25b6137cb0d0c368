// The records of a layout's tables: circles and lines in millimetres, origin at the shell centre, y up.
#pragma once

namespace ruvo {

struct CircleRecord {
  double x = 0;  // centre, mm
  double y = 0;
  double r = 0;  // radius, mm
  bool operator==(const CircleRecord&) const = default;
};

struct LineRecord {
  double x1 = 0;  // from (x1, y1) to (x2, y2), mm
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  bool operator==(const LineRecord&) const = default;
};

}  // namespace ruvo
