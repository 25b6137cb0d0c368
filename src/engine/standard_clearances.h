// GB 151 clearances filled in when the request leaves `ss` or `bs` unset.
#pragma once

#include <array>

namespace ruvo {

// A clearance is unset unless it is at least this many mm; coordinates count as off an axis only
// beyond it.
inline constexpr double kZeroThreshold = 1e-30;

inline bool IsUnsetClearance(double clearance) { return !(clearance >= kZeroThreshold); }

// GB 151 table of tube outer diameters D (mm) and the centre distance Sn (mm) of the two tubes either
// side of a pass-partition groove: the 20 diameters, then the 20 distances. Rows 17 to 20 are empty.
using PartitionPitchTableType = std::array<double, 40>;
extern const PartitionPitchTableType PartitionPitchTable;

// Tube-surface-to-partition clearance `bs` in mm for a tube diameter d0 in mm: (Sn - D) / 2 of the
// first row whose D is not below d0 (the row's own D), or from Sn = round(1.1458 d0 + 16.016)
// above 57 mm.
double StandardPartitionClearance(const PartitionPitchTableType& table, double d0);

// Shell-to-limit-circle clearance `ss` in mm: 0.25 d0 for a fixed tubesheet (headType 1), else
// 17.5 / 22.5 / 23.5 by shell diameter Ds (mm) for a floating head.
double StandardShellClearance(int headType, double Ds, double d0);

}  // namespace ruvo
