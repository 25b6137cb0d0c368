// The commands of FormVORN: layout, export, close, the pitch warning, the pass selector and the
// partition shift buttons.
#include <QFile>
#include <exception>

#include "app/checks_block.h"
#include "app/diagram_picture.h"
#include "app/form_vorn.h"
#include "app/layout_outputs.h"
#include "app/layout_view_controls.h"
#include "app/output_notice.h"
#include "base/messages.h"
#include "base/number_text.h"
#include "built/tube_sheet_rules.h"
#include "document/typed_lengths.h"
#include "engine/arrangement.h"
#include "engine/compartments.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "export/script_writer.h"
#include "geometry/frame.h"

namespace ruvo::app {
namespace {

constexpr double kShiftStep = 0.01;   // fraction of the limit radius per press
constexpr double kShiftBound = 0.08;  // the shift never goes beyond ±0.08
constexpr const char* kScriptKind = "scr";  // the script files' folder memory

std::string Utf8(const QString& text) { return text.toStdString(); }

// The error box shows a message with a full stop added.
QString ErrorBoxText(const std::exception& error) {
  return QString::fromStdString(error.what()) + QLatin1Char('.');
}

TFormVORN::Failure FailureOf(const UserError& error) {
  return {error.presentation() == Presentation::ErrorBox, QString::fromStdString(error.shownText())};
}

}  // namespace

double TFormVORN::ReadNumber(const QString& text) const { return ParseNumber(Utf8(text), decimalSeparator_); }

RequestTexts TFormVORN::InputTexts() const {
  RequestTexts texts;
  texts.headType = cbSTD->SelectedIndex();
  texts.Ds = Utf8(edDs->text());
  texts.Pt = Utf8(edPt->text());
  texts.d0 = Utf8(edd0->text());
  texts.ss = Utf8(edss->text());
  texts.bs = Utf8(edbs->text());
  texts.pass = Utf8(cbPass->currentText());
  texts.pattern = cbat->SelectedIndex();
  texts.rotated = cbroate->isChecked();
  // Read even while the axis selector is disabled; the engine decides where it applies.
  texts.centred = cbinaxes->SelectedIndex() == 0;
  texts.partitionOffset = partitionOffset_;
  texts.exactLimit = checksBlock_ != nullptr && checksBlock_->exactLimit();
  texts.shiftColumns = cbShiftColumns->isChecked();
  texts.tubeLength = Utf8(edTubeLength->text());
  texts.uTube = cbUTube->isChecked();
  texts.bendRadius = Utf8(edBendRadius->text());
  return texts;
}

void TFormVORN::SetInputTexts(const RequestTexts& texts) {
  // The pass first: choosing it resets the offset, which comes last.
  cbPass->setEditText(QString::fromStdString(texts.pass));
  const int pass = cbPass->SelectedIndex();
  if (pass >= 0) cbPass->setCurrentIndex(pass);
  cbPassChange();
  cbSTD->setCurrentIndex(texts.headType);
  edDs->setText(QString::fromStdString(texts.Ds));
  edd0->setText(QString::fromStdString(texts.d0));
  edPt->setText(QString::fromStdString(texts.Pt));
  for (auto [box, text] : {std::pair{edss, &texts.ss}, std::pair{edbs, &texts.bs}}) {
    box->setText(QString::fromStdString(*text));
    // Grey while it shows its default, as after the user leaves it so.
    box->SetFontColour(box->text() == box->defaultText() ? TDefEdit::FontColour::GrayText
                                                         : TDefEdit::FontColour::WindowText);
  }
  cbat->setCurrentIndex(texts.pattern);
  cbroate->setChecked(texts.rotated);
  cbinaxes->setCurrentIndex(texts.centred ? 0 : 1);
  if (checksBlock_ != nullptr) checksBlock_->exactLimitBox()->setChecked(texts.exactLimit);
  cbShiftColumns->setChecked(texts.shiftColumns);
  edTubeLength->setText(QString::fromStdString(texts.tubeLength));
  cbUTube->setChecked(texts.uTube);
  edBendRadius->setText(QString::fromStdString(texts.bendRadius));
  SetPartitionOffset(texts.partitionOffset);
}

void TFormVORN::ShowDesign(const Design& design) {
  // The document shows it in the boxes and lays it out (designReplaced).
  document_->ReplaceDesign(design);
}

std::optional<TFormVORN::Failure> TFormVORN::RunLayout() {
  const RequestTexts texts = InputTexts();
  try {
    const LayoutRequest request =
        ReadRequest(InputsInMillimetres(texts, document_->design().units, decimalSeparator_), decimalSeparator_,
                    StandardBendRadius());
    // Laid out and drawn on a picture of its own, both kept only once both have succeeded: a refused
    // layout leaves the diagram and the document as they were.
    const QSize size = PaintBox1->size();
    LayoutResult result = LayoutTubes(request, FrameOfSize(size.width(), size.height()));
    drawn_ = RenderDiagramPicture(result, size, PaintBox1->font(), logo_);
    document_->ShowLayout(texts, std::move(result));
  } catch (const UserError& error) {
    drawn_.reset();
    return FailureOf(error);
  } catch (const std::exception& error) {
    drawn_.reset();
    return Failure{true, ErrorBoxText(error)};
  }
  return std::nullopt;
}

void TFormVORN::ShowLaidOut() {
  const LayoutResult& layout = document_->layout();
  if (layout.CircleTable.empty()) return;
  // Drawn by the layout command already, else (undo, redo) drawn now.
  QImage picture = drawn_ ? std::move(*drawn_) : RenderDiagramPicture(layout, PaintBox1->size(), PaintBox1->font(), logo_);
  drawn_.reset();
  ShowClearancesUsed();
  PaintBox1->ShowPicture(std::move(picture));
  ShowPartitionOffset();
}

void TFormVORN::ShowClearancesUsed() {
  const LayoutResult& layout = document_->layout();
  const LengthUnit unit = document_->design().units;
  // In mm the described text; in inches to kInchDecimals.
  const auto text = [&](double mm) {
    return QString::fromStdString(unit == LengthUnit::Millimetre ? FormatNumber(mm, decimalSeparator_)
                                                                 : RoundedText(InUnit(mm, unit), kInchDecimals, decimalSeparator_));
  };
  if (edss->text() == edss->defaultText()) edssGB->setText(text(layout.ss));
  if (edbs->text() == edbs->defaultText()) edbsGB->setText(text(layout.bs));
}

void TFormVORN::ShowSheet() {
  if (document_->hasLayout()) ShowArea();
}

void TFormVORN::Show(const Failure& failure) {
  if (failure.errorBox) {
    prompts_->ShowError(failure.text);
  } else {
    prompts_->ShowMessage(failure.text);
  }
}

void TFormVORN::btDoClick() {
  if (const std::optional<Failure> failure = RunLayout()) Show(*failure);
}

QString TFormVORN::ScriptDialogFolder() const { return scriptFolders_.ScriptStartFolder(QString::fromLatin1(kScriptKind), scriptFolder_); }

void TFormVORN::Button2Click() {
  std::optional<Failure> exportFailure;
  if (const std::optional<QString> chosen = prompts_->AskScriptFileName(scriptFileName_, ScriptDialogFolder())) {
    scriptFileName_ = *chosen;
    scriptFolders_.Remember(QString::fromLatin1(kScriptKind), *chosen);
    try {
      const double scale = ReadNumber(cbScale->currentText());
      // The tube sheet as built: its tie rods, plugged holes and dummy tubes are in the script.
      const BuiltLayout& built = document_->built();
      const double offset = ScriptOffset(built.layout);
      WriteScript(QFile::encodeName(scriptFileName_).toStdString(), built, offset, offset, scale);
      outputNotice_->Show(SavedNotice(scriptFileName_));
    } catch (const std::exception& error) {
      exportFailure = Failure{true, ErrorBoxText(error)};
    }
  }
  // Lay out again in every case, then show every failure: the export's before an error of that
  // layout, and after its plain 4200 mm notice, which the layout shows as it runs.
  const std::optional<Failure> layoutFailure = RunLayout();
  const bool noticeFirst = layoutFailure && !layoutFailure->errorBox;
  if (noticeFirst) Show(*layoutFailure);
  if (exportFailure) Show(*exportFailure);
  if (layoutFailure && !noticeFirst) Show(*layoutFailure);
}

void TFormVORN::Button3Click() { close(); }

void TFormVORN::edPtExit() {
  try {
    // In millimetres whatever the unit: the warning's 2 mm is the described rule.
    const LengthUnit unit = document_->design().units;
    const double Pt = ReadNumber(QString::fromStdString(MillimetreText(Utf8(edPt->text()), unit, decimalSeparator_)));
    const double d0 = ReadNumber(QString::fromStdString(MillimetreText(Utf8(edd0->text()), unit, decimalSeparator_)));
    if (!(Pt >= d0 + 2)) prompts_->ShowMessage(QString::fromUtf8(messages::kPitchTooSmall.text()));
  } catch (const std::exception& error) {
    prompts_->ShowError(ErrorBoxText(error));
  }
}

void TFormVORN::cbPassChange() {
  const int k = cbPass->SelectedIndex();
  const bool axisChoice = k >= 0 && k < kArrangementCount && Arrangements()[static_cast<size_t>(k)].axisChoiceOffered;
  linaxes->setEnabled(axisChoice);
  cbinaxes->setEnabled(axisChoice);
  SetPartitionOffset(0);
  const QString text = cbPass->currentText();
  const bool shifts = text == QStringLiteral("12") || text == QStringLiteral("10");
  SBLeft->setEnabled(shifts);
  SBZero->setEnabled(shifts);
  SBRight->setEnabled(shifts);
}

void TFormVORN::ShowPartitionOffset() {
  partitionOffsetLabel->setText(PartitionOffsetText(partitionOffset_, decimalSeparator_));
}

void TFormVORN::SetPartitionOffset(double offset) {
  partitionOffset_ = offset;
  ShowPartitionOffset();
  emit inputsChanged();
}

void TFormVORN::SBLeftClick() {
  if (partitionOffset_ > -kShiftBound) SetPartitionOffset(partitionOffset_ - kShiftStep);
  btDoClick();
}

void TFormVORN::SBZeroClick() {
  SetPartitionOffset(0);
  btDoClick();
}

void TFormVORN::SBRightClick() {
  if (partitionOffset_ < kShiftBound) SetPartitionOffset(partitionOffset_ + kShiftStep);
  btDoClick();
}

}  // namespace ruvo::app
