// Tube-count tables: rows of shell diameters, columns of pass arrangements, for one tube, pitch and
// pattern, each cell the count the window shows for that request (or the exact one-pixel-per-mm count).
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "design/count_frame.h"
#include "design/parallel_for.h"
#include "engine/request_inputs.h"

namespace ruvo::design {

enum class AxisModes {
  Centred,    // a row on the horizontal axis
  Straddled,  // rows straddling it
  Both,       // both, side by side
  All,        // the best of every row and column centring, and which one gave it
};

// How a field is centred: a row on the horizontal axis or not, the columns shifted off the vertical
// axis or not.
struct Centring {
  bool centred = true;
  bool shiftedColumns = false;
  bool operator==(const Centring&) const = default;
};

// "centred", "straddled", "centred+shifted" or "straddled+shifted".
std::string CentringName(Centring centring);

struct TableSpec {
  // Every input but the shell diameter, the pass and the axis choice; its column shift applies unless
  // `axis` is All, which tries both.
  RequestTexts inputs;
  char decimalSeparator = '.';
  BendRadiusStandard standardBendRadius;  // for U-tube inputs: the standard's smallest bend radius
  // For an unset ss: the clearance of the rule set chosen; empty: GB 151's (ReadRequest).
  ShellClearanceStandard standardShellClearance;
  std::vector<std::string> DsTexts;   // the rows, as typed into the shell box
  std::vector<std::string> passTexts; // the columns, as in the pass box
  AxisModes axis = AxisModes::Centred;
  CountMode mode = CountMode::Window;
  int threads = 1;
};

// One cell: the tube count, or the message of the refused layout (too many tubes, ...).
struct TableCell {
  std::optional<int> tubeCount;
  std::string error;
  bool operator==(const TableCell&) const = default;
};

struct TableRow {
  std::string DsText;
  double Ds = 0;  // mm, as read
  // counts[a][p]: axis set a (centred first under Both), pass column p; under All the best count.
  std::vector<std::vector<TableCell>> counts;
  // Under All, per pass column: the centring of the best count, the first in the order centred,
  // straddled, centred+shifted, straddled+shifted among equals; empty otherwise.
  std::vector<Centring> winners;
  bool operator==(const TableRow&) const = default;
};

struct TubeTable {
  std::vector<std::string> passTexts;
  AxisModes axis = AxisModes::Centred;
  std::vector<TableRow> rows;
  // Layouts computed: a centring the arrangement does not read (no row may lie on its axis, a plate on
  // its vertical axis) is not laid out again.
  std::size_t layouts = 0;
  bool operator==(const TubeTable&) const = default;
};

// The 13 pass texts in the order of the pass box.
std::vector<std::string> AllPassTexts();

// The axis choices of `axis` in table order: {true}, {false} or {true, false} (true = a row on the axis);
// under All the one set of best counts, {true}.
std::vector<bool> AxisChoices(AxisModes axis);

// Reads every request as the layout command would (ReadRequest with the row's shell diameter, the
// column's pass text and the axis choice), then lays them out, on `plan.threads` threads. A reading
// error stops the table before any layout with the error the first cell in row order would give; a
// refused layout leaves its message in its cell. Returns nothing when cancelled through `control`.
std::optional<TubeTable> ComputeTubeTable(const TableSpec& plan, const ParallelControl& control = {});

}  // namespace ruvo::design
