// The hand edits of 布管图 on the window's document: each edit is one step of the document's undo
// stack, after which the document builds the tube sheet again from the unedited layout, so counts,
// tubes per pass and drilling numbers follow at once.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <vector>

#include "app/design_document.h"
#include "built/free_position.h"
#include "built/tube_sheet_edits.h"

namespace ruvo::app {

class HoleEditor : public QObject {
  Q_OBJECT

 public:
  // Edits `document`, and passes on its tube sheet's changes, drops and notices.
  explicit HoleEditor(DesignDocument* document, QObject* parent = nullptr);

  DesignDocument* document() const { return document_; }
  QUndoStack* undoStack() const { return document_->undoStack(); }
  bool hasLayout() const { return document_->hasLayout(); }
  const TubeSheetEdits& edits() const { return document_->edits(); }
  // The layout as built; a scene of nothing before a layout.
  SharedScene scene() const { return document_->scene(); }

  // One step each. `positions` in mm.
  void SetKinds(const std::vector<HolePosition>& positions, HoleKind kind);
  void SetComponents(const TubeSheetComponents& components);
  // A hole of the tubes' kind at the lattice position nearest (x, y) mm: a hole of the layout there
  // (one removed) becomes a tube again, a free position takes a new hole. Returns why not, or None
  // when it was added; `added` (if given) receives the position.
  AddedHoleFault AddHole(double x, double y, HolePosition* added = nullptr);

 signals:
  // The tube sheet as built changed: an edit, its undo, a new layout.
  void changed();
  void dropped(int count);
  // Something the user should read: an impingement plate that does not fit this shell.
  void notice(const QString& text);

 private:
  DesignDocument* document_;
};

// The message for an added hole refused for `fault`.
QString AddedHoleFaultText(AddedHoleFault fault);

}  // namespace ruvo::app
