// ISO metric threads (ISO 261 / GB/T 193, coarse pitch): what a tapped tie-rod hole is drilled and
// drawn with.
#pragma once

namespace ruvo {

// The coarse pitch (mm) of the metric thread of nominal diameter `d` (mm): M10 1.5, M12 1.75, M16 2 ...
// A diameter between two sizes takes the pitch of the size below it; beyond the series (below M3,
// above M64) the pitch is d / 8, about what the series does at its ends.
double CoarsePitch(double d);

// The tap drill (mm) of the thread M`d`: the nominal diameter less the pitch, which leaves the
// thread's full depth to the tap (14 for M16, 10.2 for M12).
double TapDrillDiameter(double d);

}  // namespace ruvo
