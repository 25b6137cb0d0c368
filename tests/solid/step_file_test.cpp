// ruvo-cli --step read back with Open CASCADE: one valid solid whose volume is the plate less its
// holes and grooves, whose bounding box is the plate, whose holes stand where the drilling list puts
// them, through for tubes and plugged tubes, blind from the shell side for tie rods, and whose
// grooves run along the partition plates on the channel side.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "base/message_pattern.h"
#include "base/messages.h"
#include "base/translation.h"
#include "built/metric_thread.h"
#include "cli/cli_options.h"
#include "document/design_file.h"
#include "engine/layout.h"
#include "engine/partition_plates.h"
#include "export_test_support.h"
#include "standards/standards_data.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

using Centre = std::pair<long long, long long>;  // micrometres, as the drilling list rounds them

Centre CentreOf(double x, double y) { return {std::llround(x * 1000), std::llround(y * 1000)}; }

// The drilling list's holes by kind: their centres, the diameter and (for tie rods) the depth.
struct ListedHoles {
  std::map<Centre, int> through;
  std::map<Centre, int> blind;
  double throughDiameter = 0;
  double blindDiameter = 0;  // the tap drill of the tie rods' thread
  double blindDepth = 0;
};

ListedHoles HolesOfList(const std::string& csv) {
  ListedHoles holes;
  const std::vector<std::string> lines = test::ScriptLines(csv);
  const std::vector<std::string> header = test::Fields(lines.at(0));
  const auto column = [&](const std::string& name) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = test::Fields(lines[i]);
    const Centre at = CentreOf(std::stod(f.at(column("x_c"))), std::stod(f.at(column("y_c"))));
    const std::string& kind = f.at(column("kind"));
    const std::string& size = f.at(column("diameter"));
    if (kind == "tie-rod") {
      ++holes.blind[at];
      holes.blindDiameter = TapDrillDiameter(std::stod(size.substr(1)));              // "M16"
      holes.blindDepth = std::stod(f.at(column("tolerance")).substr(6));               // "depth 24"
    } else {
      ++holes.through[at];
      holes.throughDiameter = std::stod(size);
    }
  }
  return holes;
}

TopoDS_Shape ReadStep(const std::string& path) {
  STEPControl_Reader reader;
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) throw std::runtime_error("unreadable STEP file");
  reader.TransferRoots();
  return reader.OneShape();
}

int CountSolids(const TopoDS_Shape& shape) {
  int solids = 0;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++solids;
  return solids;
}

// The axes of the cylindrical faces of radius `radius` (mm), counted by centre. A hole's wall may be
// more than one face (the through holes beside blind ones are: one face below the blind holes'
// bottoms, one above), so a hole counts once.
std::map<Centre, int> CylinderAxes(const TopoDS_Shape& shape, double radius) {
  std::map<Centre, int> axes;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(e.Current()));
    if (surface.GetType() != GeomAbs_Cylinder) continue;
    const gp_Cylinder cylinder = surface.Cylinder();
    if (std::abs(cylinder.Radius() - radius) > 1e-9) continue;
    const gp_Pnt at = cylinder.Location();
    axes[CentreOf(at.X(), at.Y())] = 1;
  }
  return axes;
}

// The partition plates' centre lines of the layout ruvo-cli makes of `args`, and its shell's diameter.
struct Plates {
  std::vector<LineRecord> lines;
  double Ds = 0;  // mm
};

Plates PlatesOf(const std::vector<std::string>& args) {
  const cli::CliOptions options = cli::ParseCommandLine(args);
  const LayoutResult layout = LayoutTubes(cli::ReadLayoutRequest(options, '.'));
  return {PlacePartitionPlates(layout).lines, layout.LayoutShellDiameter};
}

// The integral of 2 sqrt(R² - t²) from 0 to y: the area of a disc of radius R between its horizontal
// diameter and the chord at height y, twice over (|y| <= R).
long double ChordIntegral(long double y, long double R) {
  return y * std::sqrt(R * R - y * y) + R * R * std::asin(y / R);
}

// The grooves' area within the bore (radius R), mm², worked out on its own: each horizontal plate's
// strip from chord to chord, then each vertical plate's strip between the horizontal strips it ends at
// (or the bore, or its end where it ends elsewhere). Only plates across and up the sheet, as the
// arrangement places them.
long double GrooveArea(const std::vector<LineRecord>& lines, long double w, long double R) {
  long double area = 0;
  std::vector<long double> levels;
  for (const LineRecord& line : lines) {
    if (line.y1 != line.y2) continue;
    levels.push_back(line.y1);
    area += ChordIntegral(line.y1 + w / 2, R) - ChordIntegral(line.y1 - w / 2, R);
  }
  for (const LineRecord& line : lines) {
    if (line.y1 == line.y2) continue;
    const long double x = line.x1;
    const long double top = std::max(line.y1, line.y2);
    const long double bottom = std::min(line.y1, line.y2);
    // The area under the strip's end at `end`: from the bore's lower half up to it.
    const auto under = [&](long double end, bool upper) -> long double {
      if (std::abs(std::hypot(x, end) - R) < 1e-6) {
        const long double half = (ChordIntegral(x + w / 2, R) - ChordIntegral(x - w / 2, R)) / 2;
        return upper ? half : -half;
      }
      const bool onLevel = std::any_of(levels.begin(), levels.end(), [&](long double y) { return std::abs(y - end) < 1e-9; });
      return (onLevel ? end + (upper ? -w / 2 : w / 2) : end) * w;
    };
    area += under(top, true) - under(bottom, false);
  }
  return area;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  double sheetDiameter;  // what --sheet-diameter says or Ds, mm
  // Thousands of holes: under AddressSanitizer reading such a file back takes minutes, while the small
  // sheets run the same code (grooves, blind holes, plugged legs).
  bool large = false;
};

TEST(StepFile, TheSolidIsThePlateLessTheDrillingListsHoles) {
  const std::vector<Case> cases = {
      {"the window's start values", {}, 800},
      {"4 passes with tie rods", {"--Ds", "1200", "--pass", "4", "--tie-rods", "auto"}, 1200, true},
      {"U-tubes, a plugged leg, a wider plate",
       {"--Ds", "600", "--d0", "25", "--Pt", "32", "--pass", "2", "--u-tube", "--bend-radius", "40", "--tie-rods", "4",
        "--hole", "3=plugged", "--sheet-diameter", "640"},
       640},
      {"900/19/25 in 12 passes", {"--Ds", "900", "--d0", "19", "--Pt", "25", "--pass", "12"}, 900, true},
      {"4 passes without grooves", {"--Ds", "700", "--pass", "4", "--no-grooves"}, 700},
  };
  constexpr double kThickness = 60;
  for (const Case& c : cases) {
#if defined(__SANITIZE_ADDRESS__)
    if (c.large) continue;
#endif
    SCOPED_TRACE(c.name);
    const test::ScratchFolder folder;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--step", folder / "s.step", "--sheet-thickness", "60", "--csv", folder / "s.csv"});
    const test::CliRun run = test::RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const ListedHoles listed = HolesOfList(test::ReadBytes(folder / "s.csv"));
    const TopoDS_Shape shape = ReadStep(folder / "s.step");

    EXPECT_EQ(CountSolids(shape), 1);
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());

    const long double pi = std::numbers::pi_v<long double>;
    const auto disc = [&](long double d) { return pi * d * d / 4; };
    long double expected = disc(c.sheetDiameter) * kThickness;
    for (const auto& [at, n] : listed.through) expected -= n * disc(listed.throughDiameter) * kThickness;
    for (const auto& [at, n] : listed.blind) expected -= n * disc(listed.blindDiameter) * listed.blindDepth;
    const Plates plates = PlatesOf(args);
    if (std::find(c.args.begin(), c.args.end(), "--no-grooves") == c.args.end()) {
      const standards::PartitionGrooveSize groove = *standards::Gb151Values().PartitionGroove(plates.Ds);
      expected -= GrooveArea(plates.lines, groove.width, plates.Ds / 2) * groove.depth;
    }
    GProp_GProps volume;
    BRepGProp::VolumeProperties(shape, volume);
    EXPECT_NEAR(volume.Mass() / static_cast<double>(expected), 1, 1e-6);

    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double r = c.sheetDiameter / 2;
    for (const auto& [got, want] : {std::pair{x0, -r}, {y0, -r}, {z0, 0.0}, {x1, r}, {y1, r}, {z1, kThickness}}) {
      EXPECT_NEAR(got, want, 1e-6);
    }

    EXPECT_EQ(CylinderAxes(shape, listed.throughDiameter / 2), listed.through);
    if (!listed.blind.empty()) {
      EXPECT_EQ(CylinderAxes(shape, listed.blindDiameter / 2), listed.blind);
    }
  }
}

// The blind holes open on the shell-side face (z = thickness) and stop the thread's depth short of it.
TEST(StepFile, TieRodHolesAreBlindFromTheShellSide) {
  const test::ScratchFolder folder;
  const test::CliRun run = test::RunCli({"--Ds", "1200", "--pass", "4", "--tie-rods", "auto", "--sheet-thickness",
                                         "60", "--step", folder / "s.step", "--csv", folder / "s.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const ListedHoles listed = HolesOfList(test::ReadBytes(folder / "s.csv"));
  ASSERT_FALSE(listed.blind.empty());
  const TopoDS_Shape shape = ReadStep(folder / "s.step");
  std::map<Centre, int> bottoms;  // the flat ends of the blind holes, at the depth asked for
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face face = TopoDS::Face(e.Current());
    const BRepAdaptor_Surface surface(face);
    if (surface.GetType() != GeomAbs_Plane) continue;
    GProp_GProps area;
    BRepGProp::SurfaceProperties(face, area);
    const gp_Pnt centre = area.CentreOfMass();
    if (std::abs(centre.Z() - (60 - listed.blindDepth)) < 1e-9) ++bottoms[CentreOf(centre.X(), centre.Y())];
  }
  EXPECT_EQ(bottoms, listed.blind);
}

// Each groove's walls stand half its width either side of its partition plate's centre line, from the
// channel-side face (z = 0) to the groove's depth: the straight edges there lie on those lines.
TEST(StepFile, EachGrooveRunsAlongItsPartitionPlate) {
  const std::vector<std::string> args = {"--Ds", "700", "--pass", "6"};
  const test::ScratchFolder folder;
  std::vector<std::string> withStep = args;
  withStep.insert(withStep.end(), {"--step", folder / "s.step", "--sheet-thickness", "50"});
  const test::CliRun run = test::RunCli(withStep);
  ASSERT_EQ(run.status, 0) << run.err;
  const Plates plates = PlatesOf(args);
  ASSERT_GE(plates.lines.size(), 3u);
  const standards::PartitionGrooveSize groove = *standards::Gb151Values().PartitionGroove(plates.Ds);
  // Each straight edge at either face of the groove, by the line it lies on: across the sheet at y
  // (true), up it at x (false), in micrometres.
  std::map<std::pair<bool, long long>, int> edges;
  const TopoDS_Shape shape = ReadStep(folder / "s.step");
  for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    if (curve.GetType() != GeomAbs_Line) continue;
    const gp_Pnt a = curve.Value(curve.FirstParameter());
    const gp_Pnt b = curve.Value(curve.LastParameter());
    if (std::abs(a.Z() - b.Z()) > 1e-9 || (std::abs(a.Z()) > 1e-9 && std::abs(a.Z() - groove.depth) > 1e-9)) continue;
    if (std::abs(a.Y() - b.Y()) < 1e-9) ++edges[{true, std::llround(a.Y() * 1000)}];
    if (std::abs(a.X() - b.X()) < 1e-9) ++edges[{false, std::llround(a.X() * 1000)}];
  }
  for (const LineRecord& line : plates.lines) {
    SCOPED_TRACE(std::to_string(line.x1) + "," + std::to_string(line.y1) + " - " + std::to_string(line.x2) + "," +
                 std::to_string(line.y2));
    const bool across = line.y1 == line.y2;
    const double at = across ? line.y1 : line.x1;
    for (const double side : {-groove.width / 2, groove.width / 2}) {
      // At both faces: the channel side's and the groove's bottom.
      const std::pair<bool, long long> wall{across, std::llround((at + side) * 1000)};
      EXPECT_GE(edges[wall], 2);
    }
  }
}

// --step-tubes: beside the sheet, one hollow cylinder for each tube and plugged tube, d0 outside and
// the wall thick, from the channel-side face to L beyond the shell-side face.
TEST(StepFile, TheTubesStandOutOfTheShellSide) {
  const test::ScratchFolder folder;
  const test::CliRun run = test::RunCli({"--Ds", "400", "--hole", "1=plugged", "--step", folder / "s.step",
                                         "--sheet-thickness", "30", "--step-tubes", "100", "--tube-wall", "2.5", "--csv",
                                         folder / "s.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const ListedHoles listed = HolesOfList(test::ReadBytes(folder / "s.csv"));
  const TopoDS_Shape shape = ReadStep(folder / "s.step");
  size_t tubes = 0;
  for (const auto& [at, n] : listed.through) tubes += static_cast<size_t>(n);
  EXPECT_EQ(CountSolids(shape), static_cast<int>(tubes) + 1);
  EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());

  const long double pi = std::numbers::pi_v<long double>;
  const auto disc = [&](long double d) { return pi * d * d / 4; };
  const long double sheet = (disc(400) - tubes * disc(listed.throughDiameter)) * 30;
  const long double tube = (disc(25) - disc(20)) * 130;
  GProp_GProps volume;
  BRepGProp::VolumeProperties(shape, volume);
  EXPECT_NEAR(volume.Mass() / static_cast<double>(sheet + tubes * tube), 1, 1e-6);
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, false, false);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(z0, 0, 1e-6);
  EXPECT_NEAR(z1, 130, 1e-6);
  // The tubes' outer walls stand where the drilling list puts the holes.
  EXPECT_EQ(CylinderAxes(shape, 12.5), listed.through);
}

// The plate's thickness and diameter kept by --save-design make the solid of --design without them.
TEST(StepFile, TheDesignKeepsThePlate) {
  const test::ScratchFolder folder;
  const test::CliRun saved = test::RunCli({"--Ds", "500", "--pass", "2", "--sheet-thickness", "30", "--sheet-diameter",
                                           "540", "--save-design", folder / "a.ruvo"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(ReadDesignFile(folder / "a.ruvo").sheetPlate, (SheetPlateSize{.thickness = 30, .diameter = 540}));
  const test::CliRun run = test::RunCli({"--design", folder / "a.ruvo", "--step", folder / "s.step"});
  ASSERT_EQ(run.status, 0) << run.err;
  Bnd_Box box;
  BRepBndLib::AddOptimal(ReadStep(folder / "s.step"), box, false, false);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x1, 270, 1e-6);
  EXPECT_NEAR(z1, 30, 1e-6);
}

TEST(StepFile, TheProductIsNamedByTheTitleBlock) {
  const test::ScratchFolder folder;
  const test::CliRun run = test::RunCli({"--sheet-thickness", "40", "--step", folder / "s.step", "--title-block",
                                         "number=RV-0301", "--title-block", "title=管板"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The title in ISO 10303-21's escape of characters beyond ASCII: 管 U+7BA1, 板 U+677F.
  EXPECT_NE(test::ReadBytes(folder / "s.step").find("PRODUCT('RV-0301','\\X2\\7BA1677F\\X0\\'"), std::string::npos);
}

TEST(StepFile, TheEnglishEditionsDefaultTitleNamesTheProduct) {
  const test::ScratchFolder folder;
  SetLanguage(Language::kEnglish);
  const test::CliRun run = test::RunCli({"--lang", "en", "--sheet-thickness", "40", "--step", folder / "s.step"});
  SetLanguage(Language::kChinese);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string step = test::ReadBytes(folder / "s.step");
  EXPECT_NE(step.find("PRODUCT('Tube sheet layout','Tube sheet layout'"), std::string::npos);
  EXPECT_EQ(step.find("\\X2\\"), std::string::npos);  // no character beyond ASCII
}

TEST(StepFile, RefusalsSayWhyAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--step", "s.step"}, messages::kSheetThicknessMissing.text()},
      {{"--sheet-thickness", "60"}, "--sheet-thickness needs --step"},
      {{"--step", "s.step", "--sheet-thickness", "0"}, "invalid value for --sheet-thickness: '0'"},
      {{"--step", "s.step", "--sheet-thickness", "60", "--sheet-diameter", "740"}, messages::kSheetTooSmallForHoles.text()},
      {{"--Ds", "1200", "--tie-rods", "auto", "--step", "s.step", "--sheet-thickness", "10"},
       messages::kSheetThinnerThanThread.text()},
      {{"--no-grooves"}, "--no-grooves needs --step"},
      {{"--step-tubes", "100"}, "--step-tubes needs --step"},
      {{"--step", "s.step", "--sheet-thickness", "60", "--tube-wall", "2"}, "--tube-wall needs --step-tubes"},
      {{"--step", "s.step", "--sheet-thickness", "60", "--step-tubes", "100", "--tube-wall", "12.5"},
       FormatText(messages::kTubeWallTooThick, {"12.5", "25"})},
      {{"--pass", "2", "--step", "s.step", "--sheet-thickness", "4"},
       FormatText(messages::kSheetThinnerThanGroove, {"4", "4"})},
      {{"--Ds", "1200", "--pass", "4", "--tie-rods", "auto", "--step", "s.step", "--sheet-thickness", "28"},
       FormatText(messages::kSheetThinnerThanGrooveAndThread, {"28", "4", "24"})},
      // A lane narrower than the groove: bs 2 leaves the holes 2 mm from the plate's line.
      {{"--Ds", "700", "--pass", "2", "--bs", "2", "--step", "s.step", "--sheet-thickness", "50"},
       std::string(messages::kGrooveCrossesHoles).substr(0, std::string(messages::kGrooveCrossesHoles).find("%1"))},
      // A file that cannot be written is named.
      {{"--step", "missing/s.step", "--sheet-thickness", "60"}, "ruvo-cli: cannot write the STEP solid to "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const test::ScratchFolder folder;
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
      if (arg == "s.step" || arg == "missing/s.step") arg = folder / arg;
    }
    const test::CliRun run = test::RunCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "s.step"));
  }
}

}  // namespace
}  // namespace ruvo
