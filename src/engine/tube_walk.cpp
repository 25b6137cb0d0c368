// The tube walk and its four hook points for the partition lanes.
#include "engine/tube_walk.h"

#include <cmath>
#include <numbers>

#include "engine/layout_engine.h"
#include "engine/lattice.h"
#include "engine/partition_lanes.h"
#include "engine/standard_clearances.h"

namespace ruvo {
namespace {

double FirstRowHeight(const LayoutRequest& request, bool centred, const Lattice& lattice) {
  if (HasHorizontalAxisPlate(request.passCode)) return request.d0 / 2 + request.bs;
  if (AllowsCentredRow(request.passCode)) return centred ? 0 : request.Pt / 2;
  return lattice.rowStep;
}

class TubeRecorder {
 public:
  TubeRecorder(const DiagramPen& pen, Pixel origin, double radius, LayoutResult& result)
      : pen_(pen), origin_(origin), radius_(radius), table_(result.CircleTable) {}

  // Records (x, y) and its images (-x, y), (x, -y), (-x, -y) where they are off the axes, and draws
  // each as the primary pixel box shifted whole to the reflected centre pixel.
  void Record(double x, double y, Pixel centre, Pixel corner1, Pixel corner2, int& tubeCount) {
    const bool offVertical = x > kZeroThreshold;
    const bool offHorizontal = y > kZeroThreshold;
    const int added = 1 + offVertical + offHorizontal + (offVertical && offHorizontal);
    if (tubeCount + added > kMaxTubeRecords) throw UserError(kTooManyTubesMessage);

    const long long shiftX = -2LL * (static_cast<long long>(centre.x) - origin_.x);
    const long long shiftY = -2LL * (static_cast<long long>(centre.y) - origin_.y);
    Add(x, y, corner1, corner2, 0, 0);
    if (offVertical) Add(-x, y, corner1, corner2, shiftX, 0);
    if (offHorizontal) Add(x, -y, corner1, corner2, 0, shiftY);
    if (offVertical && offHorizontal) Add(-x, -y, corner1, corner2, shiftX, shiftY);
    tubeCount += added;
  }

 private:
  void Add(double x, double y, Pixel c1, Pixel c2, long long shiftX, long long shiftY) {
    table_.push_back({x, y, radius_});
    // The image's pixels are formed with drawing off too, so a layout is refused the same way.
    const int x1 = CheckedPixel(c1.x + shiftX);
    const int y1 = CheckedPixel(c1.y + shiftY);
    const int x2 = CheckedPixel(c2.x + shiftX);
    const int y2 = CheckedPixel(c2.y + shiftY);
    pen_.Ellipse(x1, y1, x2, y2);
  }

  const DiagramPen& pen_;
  Pixel origin_;
  double radius_;
  std::vector<CircleRecord>& table_;
};

// The pixel rows of a candidate's centre and box edges depend on y alone, and y changes only from row
// to row (or at a lane jump): they are formed once per height.
struct RowPixels {
  bool valid = false;
  double y = 0;
  int centre = 0;
  int low = 0;   // pixel row of y - d0/2
  int high = 0;  // pixel row of y + d0/2

  void Update(const ViewTransform& view, double height, double d0) {
    if (valid && height == y) return;
    centre = view.PixelY(height);
    low = view.PixelY(height - d0 / 2);
    high = view.PixelY(height + d0 / 2);
    y = height;
    valid = true;
  }
};

}  // namespace

double EstimateTubeRecords(double Rl, int pattern, bool rotated, double Pt) {
  const Lattice lattice = MakeLattice(pattern, rotated, Pt);
  // One lattice point per rowStep x columnStep cell.
  return std::numbers::pi * Rl * Rl / (lattice.rowStep * lattice.columnStep);
}

void WalkTubeField(const LayoutRequest& request, const TubeFieldSetup& setup, const DiagramPen& pen,
                   LayoutResult& result) {
  const ViewTransform& view = pen.view();
  const double d0 = request.d0;
  const double Rl = setup.Rl;
  const Lattice lattice = MakeLattice(request.pattern, request.rotated, request.Pt);

  PartitionLanes lanes({request.passCode, d0, request.bs, request.rotated, request.partitionOffset, Rl,
                        lattice});
  TubeRecorder recorder(pen, setup.origin, d0 / 2, result);

  RowPixels rowPixels;
  WalkState walk;
  walk.y = FirstRowHeight(request, setup.centred, lattice);
  for (;;) {
    walk.x_start = walk.row % 2 == 0 ? 0 : lattice.oddRowOffset;
    lanes.RowStart(walk);
    walk.x = walk.x_start;
    for (;;) {
      lanes.BeforeCandidate(walk);
      const double x = walk.x;
      const double y = walk.y;
      rowPixels.Update(view, y, d0);
      const Pixel centre{view.PixelX(x), rowPixels.centre};
      const Pixel corner1{view.PixelX(x - d0 / 2), rowPixels.low};
      const Pixel corner2{view.PixelX(x + d0 / 2), rowPixels.high};
      // Strictly inside: a candidate exactly on Rl - d0/2 is outside. Its failure ends the row.
      if (!(Rl - d0 / 2 > std::sqrt(x * x + y * y))) break;
      recorder.Record(x, y, centre, corner1, corner2, walk.tubeCount);
      lanes.AfterTube(walk);
      walk.x = walk.x + lattice.columnStep;
      walk.x_step = walk.x;
    }
    lanes.RowEnd(walk);
    walk.y_prev = walk.y;
    ++walk.row;
    if (!(Rl - d0 / 2 > walk.y)) break;
    walk.y = walk.y + lattice.rowStep;
  }

  result.tubeCount = walk.tubeCount;
  result.BandCount = lanes.BandCount();
  result.InnerBandCount = lanes.InnerBandCount();
}

}  // namespace ruvo
