// Formatting the drilling list of a layout.
#include "export/drilling_list.h"

#include <charconv>

#include "base/messages.h"
#include "base/user_error.h"
#include "engine/compartments.h"
#include "built/tie_rod_thread.h"
#include "built/u_tubes_as_built.h"
#include "base/safe_file_writer.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  // 24 characters hold the 20 characters of the longest long long, sign included.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Both fields are 1-based once a tube is placed; {0, 0} stays on a tube that the Rows order does
// not list.
struct RowColumn {
  int row = 0;
  int column = 0;
};

// Every tube's row from the top and column from the left, by tube k - 1.
std::vector<RowColumn> RowsAndColumns(const LayoutResult& result) {
  std::vector<RowColumn> places(static_cast<size_t>(result.tubeCount));
  RowColumn at;
  double rowY = 0;
  bool first = true;
  for (const int k : DrillingOrder(result, DrillingPath::Rows)) {
    const double y = result.Tube(k).y;
    if (first || y != rowY) {
      ++at.row;
      at.column = 0;
      rowY = y;
      first = false;
    }
    ++at.column;
    places[static_cast<size_t>(k) - 1] = at;
  }
  return places;
}



// The hole's size as drilled: a tube or plugged tube's diameter and tolerance from the standard's
// table, a tie rod's thread and depth; empty where the table has no size.
void AppendHoleSize(std::string& out, const BuiltLayout& built, HoleKind kind, LengthUnit unit) {
  // The thread name goes into the diameter column and ",depth …" into the tolerance column.
  // Without a unified name the thread is "M" followed by the diameter, for example "M16".
  if (kind == HoleKind::TieRod) {
    if (const TieRodThread thread = TieRodThreadOf(built); !thread.unifiedName.empty()) {
      out += thread.unifiedName;
    } else {
      out += 'M';
      AppendShortest(out, built.tieRodDiameter);
    }
    out += ",depth ";
    if (unit == LengthUnit::Millimetre) {
      AppendShortest(out, built.tieRodThreadDepth);
    } else {
      AppendListLength(out, built.tieRodThreadDepth, unit);
    }
    return;
  }
  // Where the table has no size, both fields are left empty; the comma keeps the tolerance column
  // in place.
  if (!built.tubeHole) {
    out += ',';
    return;
  }
  if (unit == LengthUnit::Millimetre) {
    AppendShortest(out, built.tubeHole->diameter);
  } else {
    AppendListLength(out, built.tubeHole->diameter, unit);
  }
  out += ',';
  AppendTolerance(out, *built.tubeHole, unit);
}

}  // namespace

// Each enumerator returns its own names; "x,y" is reached only for a value outside them.
const char* CoordinateColumns(DrillingOrigin origin) {
  switch (origin) {
    case DrillingOrigin::Centre: return "x_c,y_c";
    case DrillingOrigin::LowerLeft: return "x_ll,y_ll";
    case DrillingOrigin::UpperLeft: return "x_ul,y_ul_down";
  }
  return "x,y";
}

std::string CoordinateColumns(DrillingOrigin origin, LengthUnit unit) {
  std::string names = CoordinateColumns(origin);
  if (unit == LengthUnit::Millimetre) return names;
  // "_in" is inserted before the comma and appended at the end: "x_c,y_c" becomes "x_c_in,y_c_in".
  names.insert(names.find(','), "_in");
  return names + "_in";
}

void AppendListLength(std::string& out, double mm, LengthUnit unit) {
  if (unit == LengthUnit::Millimetre) {
    AppendMicrometres(out, mm);
    return;
  }
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, InUnit(mm, unit), std::chars_format::fixed, kInchDecimals);
  // When to_chars fails, nothing is appended.
  if (error != std::errc{}) return;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  // A small negative length such as -0.00001 in rounds to "-0.0000"; it is written as "0.0000"
  // instead.
  out += text == "-0.0000" ? std::string_view("0.0000") : text;
}

void AppendTolerance(std::string& out, const HoleSize& size, LengthUnit unit) {
  if (unit == LengthUnit::Millimetre) {
    AppendTolerance(out, size);
    return;
  }
  out += '+';
  out += RoundedText(InUnit(size.upper, unit), kInchDecimals, '.');
  out += '/';
  // The minus sign appears only for a lower deviation above 0. A lower of 0 prints as "/0", with
  // no sign.
  if (size.lower > 0) out += '-';
  out += RoundedText(InUnit(size.lower, unit), kInchDecimals, '.');
}

void AppendTolerance(std::string& out, const HoleSize& size) {
  out += '+';
  AppendShortest(out, size.upper);
  out += '/';
  if (size.lower > 0) out += '-';
  AppendShortest(out, size.lower);
}

std::string FormatDrillingList(const BuiltLayout& built, const DrillingListOptions& options, LengthUnit unit) {
  const LayoutResult& result = built.layout;
  const std::vector<int> order = DrillingOrder(result, options.path);
  const std::vector<RowColumn> places = RowsAndColumns(result);
  // passes.at throws std::out_of_range when compartments has fewer entries than a tube number
  // needs.
  const std::vector<int>& passes = built.compartments;
  const bool uTube = result.request.uTube;
  // places, passes and uTubes are all indexed by tube number k - 1, not by list position i.
  const std::vector<int> uTubes = UTubeNumbers(built, order);
  std::string out;
  out.reserve(32 + order.size() * 56);
  out += "no,";
  out += CoordinateColumns(options.origin, unit);
  out += !uTube ? ",row,col,pass,kind,diameter" : ",row,col,pass,utube,kind,diameter";
  // In inches this also turns the preceding "diameter" into "diameter_in".
  out += unit == LengthUnit::Millimetre ? ",tolerance\r\n" : "_in,tolerance\r\n";
  for (size_t i = 0; i < order.size(); ++i) {
    const auto k = static_cast<size_t>(order[i]);
    const CircleRecord& tube = result.Tube(order[i]);
    const DrillingPoint at = DrillingCoordinates(tube.x, tube.y, result.LayoutShellDiameter, options.origin);
    AppendInt(out, static_cast<long long>(i) + 1);
    out += ',';
    AppendListLength(out, at.x, unit);
    out += ',';
    AppendListLength(out, at.y, unit);
    out += ',';
    AppendInt(out, places[k - 1].row);
    out += ',';
    AppendInt(out, places[k - 1].column);
    out += ',';
    AppendInt(out, passes.at(k - 1));
    if (uTube) {
      out += ',';
      AppendInt(out, uTubes[k - 1]);
    }
    out += ',';
    out += HoleKindName(built.Kind(order[i]));
    out += ',';
    AppendHoleSize(out, built, built.Kind(order[i]), unit);
    out += "\r\n";
  }
  return out;
}

void WriteDrillingList(const std::string& path, const BuiltLayout& built, const DrillingListOptions& options,
                       LengthUnit unit) {
  WriteFileReplacing(path, FormatDrillingList(built, options, unit));
}

HoleEdit HoleEditOfNumber(const LayoutResult& layout, int number, HoleKind kind, DrillingPath numbering) {
  // A single number goes through the batch function, which returns exactly one edit or throws.
  return HoleEditsOfNumbers(layout, {{number, kind}}, numbering).front();
}

std::vector<HoleEdit> HoleEditsOfNumbers(const LayoutResult& layout, const std::vector<std::pair<int, HoleKind>>& numbers,
                                         DrillingPath numbering) {
  std::vector<HoleEdit> edits;
  if (numbers.empty()) return edits;
  // The order is computed once for all numbers, and number n maps to order[n - 1]. The range check
  // uses tubeCount, so it relies on the order listing every tube, as it does for the unedited
  // layout.
  const std::vector<int> order = DrillingOrder(layout, numbering);
  edits.reserve(numbers.size());
  for (const auto& [number, kind] : numbers) {
    if (number < 1 || number > layout.tubeCount) {
      throw UserError(FormatText(messages::kNoSuchHole, {std::to_string(number)}));
    }
    const CircleRecord& hole = layout.Tube(order[static_cast<size_t>(number) - 1]);
    // The edit records the hole's centre, not its tube number.
    edits.push_back({hole.x, hole.y, kind});
  }
  return edits;
}

}  // namespace ruvo
