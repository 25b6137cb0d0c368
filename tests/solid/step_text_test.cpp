// Our own STEP text of a solid: a shape it does not know is left to Open CASCADE's translator, and
// what it writes reads back as the same valid solid.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <gp_Trsf.hxx>
#include <numbers>
#include <optional>
#include <string>

#include "base/safe_file_writer.h"
#include "export_test_support.h"
#include "solid/step_text.h"
#include "solid/tube_sheet_solid.h"

namespace ruvo {
namespace {

TEST(StepText, ASurfaceItDoesNotKnowIsLeftToTheTranslator) {
  EXPECT_FALSE(solid::StepTextOf(BRepPrimAPI_MakeSphere(10).Shape(), {"id", "name"}).has_value());
}

// Shapes of planes, cylinders, circles and lines (a cylinder's left-handed frame included, which
// turns its surface's normal inwards) read back with their volume.
TEST(StepText, KnownShapesReadBackWithTheirVolume) {
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.5, 7).Shape();
  const struct {
    const char* name;
    TopoDS_Shape shape;
    double volume;  // mm3
  } cases[] = {
      {"a box", BRepPrimAPI_MakeBox(gp_Pnt(-1.5, 0.1, 2), 3, 4.25, 5).Shape(), 3 * 4.25 * 5},
      {"a cylinder", cylinder, std::numbers::pi * 2.5 * 2.5 * 7},
      {"a mirrored cylinder", BRepBuilderAPI_Transform(cylinder, mirror, true).Shape(), std::numbers::pi * 2.5 * 2.5 * 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> text = solid::StepTextOf(c.shape, {"id", "name"});
    ASSERT_TRUE(text.has_value());
    const test::ScratchFolder folder;
    WriteFileReplacing(folder / "s.step", *text);
    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile((folder / "s.step").c_str()), IFSelect_RetDone);
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    GProp_GProps volume;
    BRepGProp::VolumeProperties(shape, volume);
    EXPECT_NEAR(volume.Mass() / c.volume, 1, 1e-9);
  }
}

// A grooved sheet with blind holes, and the sheet with its tubes, are planes, cylinders, lines and
// circles only: our walk writes them, never the translator (which would take most of a minute for
// the largest sheets).
TEST(StepText, GroovedSheetsAndTubesAreOurOwnText) {
  const solid::SheetHoles holes{{{-30, 30, 10}, {30, -30, 10}}, {{30, 30, 8}}, 12};
  const solid::SheetGrooves grooves{{{-200, 0, 200, 0}, {0, 0, 0, -200}}, 12, 4, 150};
  const solid::TubeSheetPlate plate{.thickness = 40, .diameter = 150, .tubesStandOut = 50};
  const TopoDS_Shape sheet = solid::MakeTubeSheetSolid(holes, grooves, plate);
  EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid());
  EXPECT_TRUE(solid::StepTextOf(sheet, {"id", "name"}).has_value());
  EXPECT_TRUE(solid::StepTextOf(solid::WithTubes(sheet, {{-30, 30, 9.5}}, plate), {"id", "name"}).has_value());
}

}  // namespace
}  // namespace ruvo
