// Compartments: the partition plates cut the tube sheet into one compartment per pass. Every tube
// belongs to the compartment its centre lies in; counting them gives the true tubes per pass. A
// compartment's number is its pass: in reading order (top to bottom, then left to right) for straight
// tubes; in the order the fluid flows for a U-tube bundle, whose two legs of a U-tube lie in passes
// 1 and 2, 3 and 4, ... (the bend is the turn between them).
#pragma once

#include <vector>

#include "base/records.h"
#include "engine/layout_result.h"
#include "engine/partition_plates.h"

namespace ruvo {

struct PassBalance {
  // Tubes of each compartment, in the order of their numbers (see above). Sums to tubeCount. One entry
  // for a code outside the 13 arrangements.
  std::vector<int> tubes;
  // The largest |count - mean| / mean, in percent; 0 without tubes.
  double deviation = 0;
  // Plates the tubes leave no lane for (not drawn; their compartments joined to the ones nearer the
  // axis) and plates in a lane narrower than 2 bs (drawn midway). Both 0 when only the counts were
  // given.
  int platesWithoutLane = 0;
  int narrowPlates = 0;
};

// The compartment (1-based, its pass) of tube k (1 ... tubeCount) at index k - 1, as the plates where
// they run (PlacePartitionPlates) cut the sheet.
std::vector<int> TubeCompartments(const LayoutResult& result);
std::vector<int> TubeCompartments(const LayoutResult& result, const PartitionPlates& plates);

// A U-tube bundle's tubes per pass follow the flow: the pass of every compartment (by its
// reading-order number, at index number - 1), so that both legs of each U-tube lie in consecutive
// passes and each turn in the channel joins neighbouring compartments. Empty (reading order) where
// the plates are not mirror images across a plate on the horizontal axis.
std::vector<int> UTubeFlowPasses(const PartitionPlates& plates);

// Tubes per compartment and their deviation from the mean; the first also counts the plates without
// a lane or in a narrow one.
PassBalance BalanceOf(const LayoutResult& result);
PassBalance BalanceOf(const LayoutResult& result, const std::vector<int>& compartments);

// Where a compartment's number is written: the mean centre of its tubes, mm. One per compartment
// that holds tubes, in compartment order.
struct CompartmentLabel {
  int compartment = 0;
  double x = 0;
  double y = 0;
};
std::vector<CompartmentLabel> CompartmentLabels(const LayoutResult& result, const std::vector<int>& compartments);

// The number of compartments of the layout's arrangement: its passes, or 1 outside the table.
int CompartmentCount(const LayoutResult& result);

// The centre lines of the partition plates in mm (origin at the shell centre, y up), each segment
// ending on the shell circle or at the plate it meets: each plate in the lane the tubes leave for it
// (PlacePartitionPlates), none where they leave no lane. Every drawing of the layout reads these.
// Empty for one pass.
std::vector<LineRecord> PartitionPlateLines(const LayoutResult& result);

}  // namespace ruvo
