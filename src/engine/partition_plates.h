// The partition plates of a laid-out sheet: each plate in the tube-free lane that the walk left next
// to the plate's nominal place, so a drawn plate never runs through a tube and the compartments
// (tubes per pass) are cut by the very plates that are drawn.
#pragma once

#include <cstddef>
#include <vector>

#include "base/records.h"
#include "engine/layout_result.h"

namespace ruvo {

// How a plate lies in its lane.
enum class PlateLane {
  Clear,   // the tube surfaces either side are at least 2 bs apart: the plate keeps bs from both
  Narrow,  // they are closer: the plate lies midway between them
  None,    // no straight line there misses every tube: the plate is left out of the drawing
};

struct PlacedPlate {
  bool horizontal = false;  // a plate across the sheet (at y = at), else up the sheet (at x = at)
  double nominal = 0;       // where the arrangement puts it, mm
  double at = 0;            // where it runs, mm: in its lane, or at `nominal` without a lane
  PlateLane lane = PlateLane::Clear;
  double clearance = 0;     // mm from the plate to the nearest tube surface beside it; 0 without a lane
};

// One band of the sheet between two horizontal plates (or a plate and the shell), with the vertical
// plates that cross it, in reading order: top to bottom, and left to right within a band.
struct PlateBand {
  double top = 0;                     // mm; +inf for the topmost band
  double bottom = 0;                  // mm; -inf for the lowest band
  std::vector<PlacedPlate> cuts;      // vertical plates crossing the band, ascending x
};

struct PartitionPlates {
  std::vector<PlacedPlate> levels;  // horizontal plates, descending y
  std::vector<PlateBand> bands;     // levels.size() + 1 bands, top to bottom
  // The centre lines of the plates that have a lane, in mm: each horizontal plate from shell to
  // shell, each vertical one from the band's lower plate (or the shell) to its upper one.
  std::vector<LineRecord> lines;

  // The plates of the drawing that lie in `lane`; plates without a lane are counted too.
  int Count(PlateLane lane) const;
  // Whether band b holds tubes: not when the plate between it and the axis has no lane, which joins
  // it to the band on the axis side.
  bool Holds(size_t b) const;
  // The band (index into `bands`) of a tube centred at height y, and its column within the band
  // (0 ... cuts.size()): where the drawn plates put it. A plate without a lane parts nothing: the
  // tubes beyond it count on its side nearer the axis.
  size_t BandOf(double y) const;
  size_t ColumnOf(size_t band, double x) const;
};

// The plates of `result`'s arrangement placed in the lanes of its tubes. No plate for one pass or a
// code outside the table (one band, no cut).
PartitionPlates PlacePartitionPlates(const LayoutResult& result);

}  // namespace ruvo
