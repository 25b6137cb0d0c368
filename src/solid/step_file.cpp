// Writing the tube sheet's solid as STEP: by our own walk of the solid (step_text.h), else, for a
// solid with a kind of surface or curve the walk does not know, through Open CASCADE's translator.
#include "solid/step_file.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <StepAP214.hxx>
#include <StepAP214_Protocol.hxx>
#include <StepBasic_Product.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TCollection_HAsciiString.hxx>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/safe_file_writer.h"
#include "standards/standards_data.h"
#include "solid/sheet_grooves.h"
#include "solid/step_text.h"
#include "solid/tube_sheet_solid.h"

namespace ruvo::solid {
namespace {

// The translator doubles every backslash of a string it writes, escapes included (it knows no
// characters beyond ASCII), so the product's texts are placeholders in the model, replaced in the
// written text by the strings themselves.
constexpr const char* kIdPlaceholder = "RUVO-PRODUCT-ID";
constexpr const char* kNamePlaceholder = "RUVO-PRODUCT-NAME";

void ReplaceQuoted(std::string& text, const std::string& placeholder, const std::string& quoted) {
  const std::string target = "'" + placeholder + "'";
  for (size_t at = text.find(target); at != std::string::npos; at = text.find(target, at + quoted.size())) {
    text.replace(at, target.size(), quoted);
  }
}

// The translator's settings are process-wide: set once, and one translation at a time.
std::mutex& TranslatorLock() {
  static std::mutex lock;
  return lock;
}

// Open CASCADE's translator reports its statistics on standard output, which is ruvo-cli's summary:
// only its failures are let through (to standard error, where the program's messages go).
void QuietTranslator() {
  const Handle(Message_Messenger) messenger = Message::DefaultMessenger();
  messenger->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  messenger->AddPrinter(new Message_PrinterOStream("cerr", false, Message_Fail));
}

void NameProducts(const Handle(StepData_StepModel)& model) {
  const Handle(TCollection_HAsciiString) id = new TCollection_HAsciiString(kIdPlaceholder);
  const Handle(TCollection_HAsciiString) name = new TCollection_HAsciiString(kNamePlaceholder);
  for (Standard_Integer n = 1; n <= model->NbEntities(); ++n) {
    if (const Handle(StepBasic_Product) part = Handle(StepBasic_Product)::DownCast(model->Value(n)); !part.IsNull()) {
      part->SetId(id);
      part->SetName(name);
    }
  }
  APIHeaderSection_MakeHeader header(model);
  header.SetName(name);
  header.SetOriginatingSystem(new TCollection_HAsciiString("Ruvo"));
  header.Apply(model);
}

// The text of Open CASCADE's translator, slow (most of a minute for 92 000 holes) but knowing every
// kind of shape.
std::string TranslatedStep(const TopoDS_Shape& solid, const ProductName& product) {
  const std::lock_guard<std::mutex> hold(TranslatorLock());
  static const bool settled = [] {
    QuietTranslator();
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    // No curves in the faces' parameters beside the edges' own: every CAD program makes them anew,
    // and they are two thirds of a file with thousands of holes.
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    return true;
  }();
  (void)settled;
  STEPControl_Writer writer;
  // A compound (the sheet with its tubes) as it is: one solid each.
  const STEPControl_StepModelType kind = solid.ShapeType() == TopAbs_COMPOUND ? STEPControl_AsIs : STEPControl_ManifoldSolidBrep;
  if (writer.Transfer(solid, kind) != IFSelect_RetDone) {
    throw std::runtime_error("Open CASCADE could not translate the tube sheet to STEP");
  }
  const Handle(StepData_StepModel) model = writer.Model();
  NameProducts(model);
  std::ostringstream bytes;
  StepData_StepWriter writerOfText(model);
  writerOfText.SendModel(StepAP214::Protocol());
  if (!writerOfText.Print(bytes)) throw std::runtime_error("Open CASCADE could not write the tube sheet's STEP text");
  std::string text = std::move(bytes).str();
  ReplaceQuoted(text, kIdPlaceholder, StepString(product.id));
  ReplaceQuoted(text, kNamePlaceholder, StepString(product.name));
  return text;
}

}  // namespace

bool SolidsAvailable() { return true; }

std::string FormatTubeSheetStep(const BuiltLayout& built, const TubeSheetPlate& plate, const ProductName& product) {
  const SheetGrooves grooves = plate.grooves ? SheetGroovesOf(built, standards::Gb151Values()) : SheetGrooves{};
  const TopoDS_Shape solid = WithTubes(MakeTubeSheetSolid(SheetHolesOf(built), grooves, plate), TubesOf(built), plate);
  if (std::optional<std::string> text = StepTextOf(solid, product)) return std::move(*text);
  return TranslatedStep(solid, product);
}

void WriteTubeSheetStep(const std::string& path, const BuiltLayout& built, const TubeSheetPlate& plate,
                        const ProductName& product) {
  WriteFileReplacing(path, FormatTubeSheetStep(built, plate, product));
}

}  // namespace ruvo::solid
