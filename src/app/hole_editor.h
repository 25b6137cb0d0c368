// The hand edits and components of the layout shown in 布管图, with their undo stack: every edit is
// one command, and after each the tube sheet is built again from the unedited layout, so counts,
// tubes per pass and drilling numbers follow at once.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "app/layout_scene.h"
#include "built/base_layout.h"
#include "built/free_position.h"
#include "built/tube_sheet_edits.h"

namespace ruvo::app {

class HoleEditor : public QObject {
  Q_OBJECT

 public:
  explicit HoleEditor(QObject* parent = nullptr);

  QUndoStack* undoStack() const { return undo_; }

  // A new layout: the edits apply to it; those whose positions it lacks are dropped from the edits
  // and their number reported by `dropped` (none with no edits). Its scenes number the holes and give
  // their coordinates as `drilling` says.
  void SetLayout(const LayoutResult& layout, const DrillingListOptions& drilling = {});
  bool hasLayout() const { return base_ != nullptr; }
  const BaseLayout* base() const { return base_.get(); }

  const TubeSheetEdits& edits() const { return edits_; }
  // The edits of an opened design: no command, the undo stack starts afresh. Nothing is built until the
  // next SetLayout: the layout shown so far is not the design's, and would drop edits it lacks.
  void ResetEdits(TubeSheetEdits edits);

  // One command each. `positions` in mm.
  void SetKinds(const std::vector<HolePosition>& positions, HoleKind kind);
  void SetComponents(const TubeSheetComponents& components);
  // A hole of the tubes' kind at the lattice position nearest (x, y) mm: a hole of the layout there
  // (one removed) becomes a tube again, a free position takes a new hole. Returns why not, or None
  // when it was added; `added` (if given) receives the position.
  AddedHoleFault AddHole(double x, double y, HolePosition* added = nullptr);

  // The layout as built; null before a layout.
  SharedScene scene() const { return scene_; }

  // Sets the edits without a command; what the undo stack's commands call.
  void ApplyEdits(const TubeSheetEdits& edits);

 signals:
  void changed();
  void dropped(int count);
  // Something the user should read: an impingement plate that does not fit this shell.
  void notice(const QString& text);

 private:
  void Push(TubeSheetEdits after, const QString& text);
  void Rebuild();

  QUndoStack* undo_;
  std::shared_ptr<const BaseLayout> base_;
  DrillingListOptions drilling_;
  TubeSheetEdits edits_;
  SharedScene scene_;
};

// The message for an added hole refused for `fault`.
QString AddedHoleFaultText(AddedHoleFault fault);

}  // namespace ruvo::app
