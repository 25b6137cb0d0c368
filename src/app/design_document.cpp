// The design document, and the undo steps of a layout and of an edit.
#include "app/design_document.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include "base/user_error.h"

namespace ruvo::app {
namespace {

// 排管 with changed inputs: the inputs, layout and edits before and after, whole.
class LayoutStep : public QUndoCommand {
 public:
  LayoutStep(DesignDocument* document, DesignDocument::LaidOut before, DesignDocument::LaidOut after)
      : QUndoCommand(QCoreApplication::translate("UndoSteps", "排管")),
        document_(document),
        before_(std::move(before)),
        after_(std::move(after)) {}
  // The edits the new layout kept are those its undo and redo go back to.
  void redo() override { after_.edits = document_->Restore(after_); }
  void undo() override { document_->Restore(before_); }

 private:
  DesignDocument* document_;
  DesignDocument::LaidOut before_;
  DesignDocument::LaidOut after_;
};

// One hand edit: the edits before and after it, whole (they are small: one record per edited hole).
class EditStep : public QUndoCommand {
 public:
  EditStep(DesignDocument* document, TubeSheetEdits before, TubeSheetEdits after, const QString& text)
      : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after)) {}
  void redo() override { document_->ApplyEdits(after_); }
  void undo() override { document_->ApplyEdits(before_); }

 private:
  DesignDocument* document_;
  TubeSheetEdits before_;
  TubeSheetEdits after_;
};

// A change of the unit: the unit and the boxes' texts before and after it.
class UnitStep : public QUndoCommand {
 public:
  UnitStep(DesignDocument* document, LengthUnit before, RequestTexts beforeInputs, LengthUnit after,
           RequestTexts afterInputs)
      : QUndoCommand(QCoreApplication::translate("UndoSteps", "单位")),
        document_(document),
        before_(before),
        after_(after),
        beforeInputs_(std::move(beforeInputs)),
        afterInputs_(std::move(afterInputs)) {}
  void redo() override { document_->RestoreUnits(after_, afterInputs_); }
  void undo() override { document_->RestoreUnits(before_, beforeInputs_); }

 private:
  DesignDocument* document_;
  LengthUnit before_;
  LengthUnit after_;
  RequestTexts beforeInputs_;
  RequestTexts afterInputs_;
};

const LayoutResult& EmptyLayout() {
  static const LayoutResult empty;
  return empty;
}

}  // namespace

DesignDocument::DesignDocument(char decimalSeparator, QObject* parent)
    : QObject(parent), undo_(new QUndoStack(this)), built_(std::make_shared<const BuiltLayout>()) {
  design_.decimalSeparator = decimalSeparator;
  saved_ = design_;
}

DesignDocument::~DesignDocument() {
  // The steps call back into the document: gone before it.
  undo_->clear();
}

const LayoutResult& DesignDocument::layout() const { return base_ ? base_->layout() : EmptyLayout(); }

SharedScene DesignDocument::scene() const {
  // Before the first layout, a scene of nothing.
  if (!scene_) {
    scene_ = std::make_shared<const LayoutScene>(built_, design_.drillingList, sceneBefore_.get());
    sceneBefore_.reset();
  }
  return scene_;
}

void DesignDocument::ForgetScene() {
  // Kept until the next scene is made: an edit of kinds alone leaves its holes' index as it was.
  if (scene_) sceneBefore_ = std::move(scene_);
}

void DesignDocument::SetTypedInputs(const RequestTexts& inputs, const std::string& scriptScale) {
  if (inputs == design_.inputs && scriptScale == design_.scriptScale) return;
  design_.inputs = inputs;
  design_.scriptScale = scriptScale;
  emit designChanged();
}

void DesignDocument::SetOutputSettings(const DrillingListOptions& drilling, const TitleBlockTexts& titleBlock) {
  const bool numbering = drilling != design_.drillingList;
  if (!numbering && titleBlock == design_.titleBlock) return;
  design_.drillingList = drilling;
  design_.titleBlock = titleBlock;
  if (numbering) {
    // The hole numbers and the coordinates' origin of the scene follow.
    ForgetScene();
    emit sheetChanged();
  }
  emit designChanged();
}

void DesignDocument::SetUnits(LengthUnit units, const RequestTexts& inputs) {
  if (units == design_.units) return;
  undo_->push(new UnitStep(this, design_.units, design_.inputs, units, inputs));
}

void DesignDocument::RestoreUnits(LengthUnit units, const RequestTexts& inputs) {
  const bool otherInputs = inputs != design_.inputs;
  design_.units = units;
  design_.inputs = inputs;
  emit unitsRestored();
  if (otherInputs) emit inputsRestored();
  emit designChanged();
}

void DesignDocument::SetSheetPlate(const SheetPlateSize& plate) {
  if (plate == design_.sheetPlate) return;
  design_.sheetPlate = plate;
  emit designChanged();
}

void DesignDocument::ShowLayout(const RequestTexts& inputs, LayoutResult layout) {
  LaidOut after{inputs, std::make_shared<const BaseLayout>(std::move(layout)), design_.tubeSheet};
  const bool changed = base_ && (inputs != laidOutInputs_ || after.base->layout().request != base_->layout().request);
  if (stepFromLayout_ && changed) {
    undo_->push(new LayoutStep(this, LaidOut{laidOutInputs_, base_, design_.tubeSheet}, std::move(after)));
  } else {
    Restore(after);
  }
  stepFromLayout_ = true;
}

TubeSheetEdits DesignDocument::Restore(const LaidOut& state) {
  const bool inputs = state.inputs != design_.inputs;
  const bool edits = state.edits != design_.tubeSheet;
  design_.inputs = state.inputs;
  laidOutInputs_ = state.inputs;
  base_ = state.base;
  design_.tubeSheet = state.edits;
  if (inputs) emit inputsRestored();
  emit layoutChanged();
  Rebuild();
  if (inputs || edits || design_.tubeSheet != state.edits) emit designChanged();
  return design_.tubeSheet;
}

void DesignDocument::Edit(TubeSheetEdits after, const QString& text) {
  if (after == design_.tubeSheet) return;
  undo_->push(new EditStep(this, design_.tubeSheet, std::move(after), text));
}

void DesignDocument::ApplyEdits(const TubeSheetEdits& edits) {
  design_.tubeSheet = edits;
  Rebuild();
  emit designChanged();
}

void DesignDocument::SetStandard(standards::Standard standard) {
  if (standard == design_.standard) return;
  design_.standard = standard;
  Rebuild();  // the tie rods and the holes are the standard's
  emit standardChanged();
  emit designChanged();
}

void DesignDocument::ReplaceDesign(const Design& design) {
  undo_->clear();
  const char separator = design_.decimalSeparator;
  const bool otherStandard = design.standard != design_.standard;
  design_ = design;
  design_.decimalSeparator = separator;  // the texts are shown with the window's own
  // The next layout is the design's own, not a step from the one on screen.
  stepFromLayout_ = false;
  ForgetScene();
  if (otherStandard) emit standardChanged();
  emit designReplaced();
  emit designChanged();
}

void DesignDocument::MarkSaved(const QString& path) {
  filePath_ = path;
  saved_ = design_;
  emit designChanged();
}

void DesignDocument::Rebuild() {
  ForgetScene();
  if (!base_) {
    built_ = std::make_shared<const BuiltLayout>();
    emit sheetChanged();
    return;
  }
  TubeSheetEdits& edits = design_.tubeSheet;
  BuiltLayout built;
  if (edits.empty()) {
    built = UneditedTubeSheet(*base_, design_.standard);
  } else {
    try {
      built = BuildTubeSheet(*base_, edits, design_.standard);
    } catch (const UserError& e) {
      // An impingement plate that does not fit this shell: the sheet without it, and a word why. A GB
      // 151 data file that cannot be read refuses every edit: the unedited sheet.
      TubeSheetEdits without = edits;
      without.components.impingement.reset();
      try {
        built = BuildTubeSheet(*base_, without, design_.standard);
      } catch (const UserError&) {
        built = UneditedTubeSheet(*base_, design_.standard);
      }
      emit notice(QString::fromStdString(e.what()));
    }
  }
  const int droppedCount = built.droppedEdits;
  if (droppedCount > 0) {
    // The positions this layout lacks leave the edits; the user is told how many.
    // The dropped indices ascend: one walk beside the edits.
    std::vector<HoleEdit> kept;
    auto next = built.droppedEditIndices.begin();
    for (size_t i = 0; i < edits.holes.size(); ++i) {
      if (next != built.droppedEditIndices.end() && *next == i) {
        ++next;
      } else {
        kept.push_back(edits.holes[i]);
      }
    }
    edits.holes = std::move(kept);
  }
  built_ = std::make_shared<const BuiltLayout>(std::move(built));
  emit sheetChanged();
  if (droppedCount > 0) emit dropped(droppedCount);
}

}  // namespace ruvo::app
