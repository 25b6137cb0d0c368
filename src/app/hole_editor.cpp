// The hole editor.
#include "app/hole_editor.h"

#include <QCoreApplication>

namespace ruvo::app {
// Maps each refusal reason to its message, translated under the context "HoleEditor". None gives
// an empty string, and so does any value that no case lists, through the return after the switch.
QString AddedHoleFaultText(AddedHoleFault fault) {
  switch (fault) {
    case AddedHoleFault::None: return {};
    case AddedHoleFault::OffLattice:
      return QCoreApplication::translate("HoleEditor", "此处不是布管格点");
    case AddedHoleFault::Taken:
      return QCoreApplication::translate("HoleEditor", "此处已有管孔");
    case AddedHoleFault::OutsideLimit:
      return QCoreApplication::translate("HoleEditor", "此处在布管限定圆之外");
    case AddedHoleFault::InLane:
      return QCoreApplication::translate("HoleEditor", "此处在分程隔板的通道内");
    case AddedHoleFault::UnderPlate:
      return QCoreApplication::translate("HoleEditor", "此处在防冲板区内");
  }
  return {};
}

// Re-emits the document's sheet, drop and notice signals one for one, so views can connect to the
// editor alone; only the pointer is kept, so the document must outlive the editor.
HoleEditor::HoleEditor(DesignDocument* document, QObject* parent) : QObject(parent), document_(document) {
  connect(document, &DesignDocument::sheetChanged, this, &HoleEditor::changed);
  connect(document, &DesignDocument::dropped, this, &HoleEditor::dropped);
  connect(document, &DesignDocument::notice, this, &HoleEditor::notice);
}

// An empty selection returns before anything reaches the document, so it never pushes an empty
// step onto the undo stack.
void HoleEditor::SetKinds(const std::vector<HolePosition>& positions, HoleKind kind) {
  if (positions.empty()) return;
  TubeSheetEdits after = edits();
  SetHoleKinds(after, positions, kind);
  // The step names are indexed by static_cast<int>(kind), so their order must follow the HoleKind
  // values one for one.
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("HoleEditor", "设为换热管"), QT_TRANSLATE_NOOP("HoleEditor", "设为拉杆"),
      QT_TRANSLATE_NOOP("HoleEditor", "设为堵管"), QT_TRANSLATE_NOOP("HoleEditor", "删除管孔")};
  document_->Edit(std::move(after), QCoreApplication::translate("HoleEditor", kNames[static_cast<int>(kind)]));
}

// Replaces the whole component set as one undo step, even when it equals the current one.
void HoleEditor::SetComponents(const TubeSheetComponents& components) {
  TubeSheetEdits after = edits();
  after.components = components;
  document_->Edit(std::move(after), QCoreApplication::translate("HoleEditor", "管板构件"));
}

AddedHoleFault HoleEditor::AddHole(double x, double y, HolePosition* added) {
  const BaseLayout* base = document_->base();
  // Without an unedited layout there is no lattice to snap to, so the click counts as off the
  // lattice.
  if (base == nullptr) return AddedHoleFault::OffLattice;
  const std::optional<CircleRecord> point = base->NearestLatticePoint(x, y);
  if (!point) return AddedHoleFault::OffLattice;
  const HolePosition at{point->x, point->y};
  const BuiltLayout& built = document_->built();
  // Find < 0 means the snapped point is not a hole of the unedited layout, so it must pass every
  // check for a free position.
  if (base->Find(at.x, at.y) < 0) {
    // The holes added before this one, which the unedited layout does not have.
    std::vector<CircleRecord> others;
    // Built tubes are numbered 1 to tubeCount; any tube not found in the unedited layout was added
    // by an earlier edit and must be kept clear of.
    for (int k = 1; k <= built.layout.tubeCount; ++k) {
      if (base->Find(built.layout.Tube(k).x, built.layout.Tube(k).y) < 0) others.push_back(built.layout.Tube(k));
    }
    const ImpingementPlate* plate = built.plate ? &*built.plate : nullptr;
    const AddedHoleFault fault = CheckAddedHole(*base, plate, others, at.x, at.y);
    if (fault != AddedHoleFault::None) return fault;
  } else if (scene()->index.TubeNear(at.x, at.y, kPositionTolerance) != 0) {
    return AddedHoleFault::Taken;
  }
  TubeSheetEdits after = edits();
  SetHoleKinds(after, std::vector<HolePosition>{at}, HoleKind::Tube);
  document_->Edit(std::move(after), QCoreApplication::translate("HoleEditor", "添加管孔"));
  // The snapped position is written only on success, so on a refusal the caller's value is left as
  // it was.
  if (added != nullptr) *added = at;
  return AddedHoleFault::None;
}

}  // namespace ruvo::app
