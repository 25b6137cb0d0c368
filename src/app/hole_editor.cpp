// The hole editor and its undo commands.
#include "app/hole_editor.h"

#include <QUndoCommand>
#include <algorithm>
#include <cmath>

#include "base/user_error.h"
#include "built/built_layout.h"

namespace ruvo::app {
namespace {

// One edit: the edits before and after it, whole (they are small: one record per edited hole).
class EditCommand : public QUndoCommand {
 public:
  EditCommand(HoleEditor* editor, TubeSheetEdits before, TubeSheetEdits after, const QString& text)
      : QUndoCommand(text), editor_(editor), before_(std::move(before)), after_(std::move(after)) {}
  void redo() override { editor_->ApplyEdits(after_); }
  void undo() override { editor_->ApplyEdits(before_); }

 private:
  HoleEditor* editor_;
  TubeSheetEdits before_;
  TubeSheetEdits after_;
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QString AddedHoleFaultText(AddedHoleFault fault) {
  switch (fault) {
    case AddedHoleFault::None: return {};
    case AddedHoleFault::OffLattice: return Utf8("此处不是布管格点");
    case AddedHoleFault::Taken: return Utf8("此处已有管孔");
    case AddedHoleFault::OutsideLimit: return Utf8("此处在布管限定圆之外");
    case AddedHoleFault::InLane: return Utf8("此处在分程隔板的通道内");
    case AddedHoleFault::UnderPlate: return Utf8("此处在防冲板区内");
  }
  return {};
}

HoleEditor::HoleEditor(QObject* parent) : QObject(parent), undo_(new QUndoStack(this)) {}

void HoleEditor::SetLayout(const LayoutResult& layout, const DrillingListOptions& drilling) {
  base_ = std::make_shared<const BaseLayout>(layout);
  drilling_ = drilling;
  Rebuild();
}

void HoleEditor::ResetEdits(TubeSheetEdits edits) {
  undo_->clear();
  edits_ = std::move(edits);
}

void HoleEditor::ApplyEdits(const TubeSheetEdits& edits) {
  edits_ = edits;
  Rebuild();
}

void HoleEditor::Push(TubeSheetEdits after, const QString& text) {
  if (after == edits_) return;
  undo_->push(new EditCommand(this, edits_, std::move(after), text));
}

void HoleEditor::SetKinds(const std::vector<HolePosition>& positions, HoleKind kind) {
  if (positions.empty()) return;
  TubeSheetEdits after = edits_;
  SetHoleKinds(after, positions, kind);
  static const char* const kNames[] = {"设为换热管", "设为拉杆", "设为堵管", "删除管孔"};
  Push(std::move(after), Utf8(kNames[static_cast<int>(kind)]));
}

void HoleEditor::SetComponents(const TubeSheetComponents& components) {
  TubeSheetEdits after = edits_;
  after.components = components;
  Push(std::move(after), Utf8("管板构件"));
}

AddedHoleFault HoleEditor::AddHole(double x, double y, HolePosition* added) {
  if (!base_) return AddedHoleFault::OffLattice;
  const std::optional<CircleRecord> point = base_->NearestLatticePoint(x, y);
  if (!point) return AddedHoleFault::OffLattice;
  const HolePosition at{point->x, point->y};
  if (base_->Find(at.x, at.y) < 0) {
    std::vector<CircleRecord> others;
    if (scene_) {
      for (int k = 1; k <= scene_->result.tubeCount; ++k) {
        if (base_->Find(scene_->result.Tube(k).x, scene_->result.Tube(k).y) < 0) others.push_back(scene_->result.Tube(k));
      }
    }
    const ImpingementPlate* plate = scene_ && scene_->plate ? &*scene_->plate : nullptr;
    const AddedHoleFault fault = CheckAddedHole(*base_, plate, others, at.x, at.y);
    if (fault != AddedHoleFault::None) return fault;
  } else if (scene_ && scene_->index.TubeNear(at.x, at.y, kPositionTolerance) != 0) {
    return AddedHoleFault::Taken;
  }
  TubeSheetEdits after = edits_;
  SetHoleKinds(after, std::vector<HolePosition>{at}, HoleKind::Tube);
  Push(std::move(after), Utf8("添加管孔"));
  if (added != nullptr) *added = at;
  return AddedHoleFault::None;
}

void HoleEditor::Rebuild() {
  if (!base_) return;
  BuiltLayout built;
  try {
    built = BuildTubeSheet(*base_, edits_);
  } catch (const UserError& e) {
    // An impingement plate that does not fit this shell: the sheet without it, and a word why. A GB 151
    // data file that cannot be read refuses every edit: the unedited sheet.
    TubeSheetEdits without = edits_;
    without.components.impingement.reset();
    try {
      built = BuildTubeSheet(*base_, without);
    } catch (const UserError&) {
      built = BuildTubeSheet(*base_, TubeSheetEdits{});
    }
    emit notice(QString::fromStdString(e.what()));
  }
  const int droppedCount = built.droppedEdits;
  if (droppedCount > 0) {
    // The positions this layout lacks leave the edits; the user is told how many.
    std::vector<HoleEdit> kept;
    for (size_t i = 0; i < edits_.holes.size(); ++i) {
      if (std::find(built.droppedEditIndices.begin(), built.droppedEditIndices.end(), i) ==
          built.droppedEditIndices.end()) {
        kept.push_back(edits_.holes[i]);
      }
    }
    edits_.holes = std::move(kept);
  }
  scene_ = std::make_shared<const LayoutScene>(std::move(built), drilling_);
  emit changed();
  if (droppedCount > 0) emit dropped(droppedCount);
}

}  // namespace ruvo::app
