// The sheet of one baffle.
#include "drawing/baffle_sheet.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "drawing/sheet_texts.h"

namespace ruvo {
namespace {

// Sizes are set in pixels of Ds / 579 mm. For example, with Ds = 1158 a pixel is 2 mm, so the
// 12-pixel text is 24 mm high.
constexpr double kPixelsPerDiameter = 579;  // the tube sheet's diagram: a pixel is Ds / 579 mm
constexpr int kTextPixels = 12;

// Numbers on the sheet always use '.', whatever separator the inputs were typed with.
std::string Number(double value) { return FormatNumber(value, '.'); }

// The parts appended one by one into one string: GCC 12 at -O3 warns falsely (-Wrestrict) about the
// temporaries of "literal" + std::string.
template <typename... Parts>
std::string Joined(const Parts&... parts) {
  // The fold expression appends the parts left to right into the single string.
  std::string out;
  ((out += parts), ...);
  return out;
}

// The tolerance is added only when either limit is positive. With lower = 0 it reads "
// +<upper>/<lower>"; with lower above 0 it reads " +<upper>/-<lower>".
std::string Size(const HoleSize& size) {
  std::string text = Joined("Ø", Number(size.diameter));
  if (size.upper > 0 || size.lower > 0) text += Joined(" +", Number(size.upper), size.lower > 0 ? "/-" : "/", Number(size.lower));
  return text;
}

// The tube sheet's colours of the passes' layers, so a pass's tubes look the same in both files.
int PassColour(int pass) { return (pass + 1) % 6 + 1; }

// Tube and removed holes fall through to their pass's tube layer. Tie-rod, plugged and dummy-tube
// holes get one fixed layer each, whatever their pass.
std::string LayerOf(const BaffleHole& hole) {
  switch (hole.kind) {
    case HoleKind::TieRod: return std::string(sheet_layer::kTieRods);
    case HoleKind::Plugged: return std::string(sheet_layer::kPlugged);
    case HoleKind::DummyTube: return std::string(sheet_layer::kDummyTubes);
    case HoleKind::Tube:
    case HoleKind::Removed: break;
  }
  return sheet_layer::Tubes(hole.pass);
}

}  // namespace

// The notes come in a fixed order: outer diameter, cut, alternation, hole counts, notches, and
// last the span.
std::vector<std::string> BaffleNotes(const BafflePlate& plate) {
  using namespace sheet_texts::baffle;
  std::vector<std::string> notes;
  notes.push_back(FormatText(plate.outerDiameterFromTable ? kOuterDiameterFromTable.text() : kOuterDiameterIsDs.text(),
                             {Number(plate.outerDiameter)}));
  notes.push_back(FormatText(kCut, {Number(plate.baffles.request.cutPercent),
                                           plate.Vertical() ? kVertical.text() : kHorizontal.text(), Number(plate.cutAt)}));
  notes.emplace_back(kAlternate.text());
  // The counts add bools. Plugged holes are counted with tubes under the tube hole size. `partial`
  // counts cut holes of any kind, so such a hole also appears in its kind's count.
  int tubes = 0, tieRods = 0, dummies = 0, partial = 0;
  for (const BaffleHole& h : plate.holes) {
    tieRods += h.kind == HoleKind::TieRod;
    dummies += h.kind == HoleKind::DummyTube;
    tubes += h.kind == HoleKind::Tube || h.kind == HoleKind::Plugged;
    partial += h.partial;
  }
  // A kind with no holes gets no line at all.
  if (tubes > 0) notes.push_back(FormatText(kTubeHoles, {std::to_string(tubes), Size(plate.tubeHole)}));
  if (dummies > 0) notes.push_back(FormatText(kDummyTubeHoles, {std::to_string(dummies), Size(plate.tubeHole)}));
  if (tieRods > 0) notes.push_back(FormatText(kTieRodHoles, {std::to_string(tieRods), Number(plate.tieRodHole)}));
  if (partial > 0) notes.push_back(FormatText(kPartialHoles, {std::to_string(partial)}));
  if (!plate.notches.empty()) {
    notes.push_back(FormatText(kNotches, {std::to_string(plate.notches.size()), Number(kSealingStripThickness)}));
  }
  const std::string limit = Number(plate.spanAtMost);
  // A span equal to the limit is reported as within it; only a strictly greater span counts as
  // beyond.
  if (plate.spanAssumed) {
    notes.push_back(FormatText(kSpanAssumed, {limit}));
  } else {
    const char* span = plate.span > plate.spanAtMost ? kSpanBeyond.text() : kSpanWithin.text();
    notes.push_back(FormatText(span, {Number(plate.span), limit}));
  }
  return notes;
}

Sheet BaffleSheetOf(const BafflePlate& plate) {
  Sheet sheet;
  sheet.hasShell = false;
  // Every size on the sheet follows from Ds through the pixel. `reach` is the outer radius plus 20
  // pixels.
  sheet.pixel = plate.Ds / kPixelsPerDiameter;
  sheet.textHeight = kTextPixels * sheet.pixel;
  const double R = plate.OuterRadius();
  const double reach = R + 20 * sheet.pixel;  // the centre lines run a little beyond the outline

  // This collects each distinct layer name in the order it is first seen.
  std::vector<std::string> names;
  for (const BaffleHole& h : plate.holes) {
    if (std::find(names.begin(), names.end(), LayerOf(h)) == names.end()) names.push_back(LayerOf(h));
  }
  // The tube sheet's order: shell, holes' layers (passes first), centre lines, baffles, text, the parts.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Names starting with "TUBES-P" come first, ordered by the number after those 7 characters, so
    // P2 sorts before P10. Other names sort alphabetically.
    const bool ta = a.rfind("TUBES-P", 0) == 0, tb = b.rfind("TUBES-P", 0) == 0;
    if (ta != tb) return ta;
    if (ta) return std::stoi(a.substr(7)) < std::stoi(b.substr(7));
    return a < b;
  });
  const ScreenLook look{};
  // The layer order is SHELL, the hole layers, centre, baffles and text, plus sealing strips only
  // when the plate has notches.
  sheet.layers.push_back({std::string(sheet_layer::kShell), 7, LineType::Continuous, 2, look});
  for (const std::string& name : names) {
    const bool tubes = name.rfind("TUBES-P", 0) == 0;
    // Tube layers take the pass colour, so TUBES-P1 gets (1 + 1) % 6 + 1 = 3. The other hole
    // layers get colour 8.
    sheet.layers.push_back({name, tubes ? PassColour(std::stoi(name.substr(7))) : 8, LineType::Continuous, 1, look});
  }
  sheet.layers.push_back({std::string(sheet_layer::kCentre), 1, LineType::Center, 1, look});
  sheet.layers.push_back({std::string(sheet_layer::kBaffles), 5, LineType::DashDot, 1, look});
  sheet.layers.push_back({std::string(sheet_layer::kText), 7, LineType::Continuous, 1, look});
  if (!plate.notches.empty()) {
    sheet.layers.push_back({std::string(sheet_layer::kSealingStrips), 3, LineType::Continuous, 1, look});
  }

  // A group per layer; the whole holes in runs between the partial ones, which are arcs.
  for (const std::string& name : names) sheet.holeGroups.push_back({HoleKind::Tube, name, 0, 0});
  // A group's index equals its name's position in `names`, because holeGroups was filled in that
  // same order.
  const auto groupOf = [&](const BaffleHole& h) {
    return static_cast<int>(std::find(names.begin(), names.end(), LayerOf(h)) - names.begin());
  };
  // Each hole overwrites its group's kind, pass and diameter, so the last hole of a layer decides
  // them.
  for (size_t i = 0; i < plate.holes.size(); ++i) {
    const BaffleHole& h = plate.holes[i];
    HoleGroup& group = sheet.holeGroups[static_cast<size_t>(groupOf(h))];
    group.kind = h.kind;
    group.pass = h.pass;
    group.diameter = h.size.diameter;
  }
  // The holes are split into runs of consecutive whole holes, while each partial hole becomes an
  // open arc. For example, whole, whole, partial, whole gives the runs [0,2) and [3,4) plus one
  // arc.
  for (size_t i = 0; i < plate.holes.size();) {
    if (plate.holes[i].partial) {
      const std::vector<WorldPoint> arc = plate.HoleArc(i);
      sheet.shapes.push_back({arc, false, LayerOf(plate.holes[i])});
      ++i;
      continue;
    }
    size_t end = i;
    HoleRun run;
    while (end < plate.holes.size() && !plate.holes[end].partial) run.groups.push_back(groupOf(plate.holes[end++]));
    // The run views plate.circles at the holes' own indices, so circles must parallel holes, and
    // the plate must outlive the sheet.
    run.circles = std::span<const CircleRecord>(plate.circles).subspan(i, end - i);
    sheet.holes.push_back(std::move(run));
    i = end;
  }

  // The closed outline is inserted at the front, ahead of the arcs already appended, so it is the
  // first shape drawn.
  sheet.shapes.insert(sheet.shapes.begin(), SheetShape{plate.Outline(), true, std::string(sheet_layer::kShell)});
  const LineRecord next = plate.NextCutLine();
  // The next baffle's cut is drawn as an open two-point shape on BAFFLES.
  sheet.shapes.push_back({{{next.x1, next.y1}, {next.x2, next.y2}}, false, std::string(sheet_layer::kBaffles)});
  for (const SealingStrip& s : plate.notches) {
    // Each notch is drawn as a closed rectangle from its four edges.
    sheet.shapes.push_back({{{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom}},
                            true,
                            std::string(sheet_layer::kSealingStrips)});
  }
  sheet.horizontalAxis = {-reach, 0, reach, 0};
  sheet.verticalAxis = {0, -reach, 0, reach};

  // The notes below the plate, a line and a half apart.
  const double left = -R;
  // The first note starts one text height below the end of the vertical axis, and each following
  // note is 1.5 heights lower.
  double top = -reach - sheet.textHeight;
  for (const std::string& note : BaffleNotes(plate)) {
    sheet.notes.push_back({note, left, top, sheet.textHeight});
    top -= 1.5 * sheet.textHeight;
  }
  // The right edge leaves room for about 40 text heights of note width from the plate's left side,
  // and the bottom edge is the position after the last note.
  sheet.extent = {-reach - sheet.textHeight, top, std::max(reach, left + 40 * sheet.textHeight) + sheet.textHeight,
                  reach + sheet.textHeight};
  // Both the shell and the limit circle are set to the plate's outer radius.
  sheet.shell = {0, 0, R};
  sheet.limit = {0, 0, R};
  return sheet;
}

}  // namespace ruvo
