// The window's one document: the design as the user set it (the inputs as typed, the script scale, the
// drilling list's and the title block's settings, the tube sheet's components and hand edits), the
// last layout with its tube sheet as built, the design file's path and the design it holds, and the
// one undo stack, on which a layout of changed inputs is a step just as a hole edit is. The window
// and its parts read it and follow its signals; every count, check and file of the window comes from
// its tube sheet as built.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <string>

#include "app/layout_scene.h"
#include "built/base_layout.h"
#include "built/built_layout.h"
#include "document/design.h"
#include "standards/standard.h"

namespace ruvo::app {

class DesignDocument : public QObject {
  Q_OBJECT

 public:
  // A document without a layout or a file; its texts use `decimalSeparator`.
  explicit DesignDocument(char decimalSeparator, QObject* parent = nullptr);
  ~DesignDocument() override;

  char decimalSeparator() const { return design_.decimalSeparator; }
  // What the user set: what the window shows and the design file keeps.
  const Design& design() const { return design_; }
  const TubeSheetEdits& edits() const { return design_.tubeSheet; }
  QUndoStack* undoStack() const { return undo_; }

  // The layout on screen as laid out (empty before the first): what the window's diagram draws.
  const LayoutResult& layout() const;
  bool hasLayout() const { return !layout().CircleTable.empty(); }
  // The texts it was laid out from.
  const RequestTexts& laidOutInputs() const { return laidOutInputs_; }
  // The unedited layout that edits are made on; null before the first layout.
  const BaseLayout* base() const { return base_.get(); }
  // The tube sheet as built: the layout with the edits (an unedited layout is the sheet as built with
  // no edits). Every count, check and file reads it.
  const BuiltLayout& built() const { return *built_; }
  // The same, shared: kept by whoever reads it later (the checks' next run compares with it).
  std::shared_ptr<const BuiltLayout> sharedBuilt() const { return built_; }
  // The sheet as built prepared for the view, printing and pictures, numbered as the drilling list
  // is; made when first asked for.
  SharedScene scene() const;

  // The inputs and the script scale as the boxes show them now; no step of the undo stack.
  void SetTypedInputs(const RequestTexts& inputs, const std::string& scriptScale);
  // The drilling list's order and origin and the title block's texts; no step of the undo stack.
  void SetOutputSettings(const DrillingListOptions& drilling, const TitleBlockTexts& titleBlock);
  // The unit the inputs are typed in, and the outputs written in, with `inputs`, the boxes' texts in it:
  // one step of the undo stack, whose undo brings back the unit and the texts typed in it together, so
  // that a text restored by an earlier step is never read in another unit than it was typed in.
  void SetUnits(LengthUnit units, const RequestTexts& inputs);

  // The rule set the checks apply (GB 151 or TEMA), kept in the design; no step of the undo stack.
  void SetStandard(standards::Standard standard);

  // The plate of the tube sheet's solid; no step of the undo stack.
  void SetSheetPlate(const SheetPlateSize& plate);

  // 排管: `layout`, laid out from `inputs`, is on screen from now on, built with the edits (those
  // whose positions it lacks are dropped and counted by `dropped`). One step of the undo stack when
  // there was a layout before and the inputs or the layout differ from it; its undo brings back the
  // earlier inputs, layout and edits.
  void ShowLayout(const RequestTexts& inputs, LayoutResult layout);
  // One hand edit: the edits become `after` (nothing when they are already so), as one step named `text`.
  void Edit(TubeSheetEdits after, const QString& text);

  // Another design in place of this one (an opened file): its inputs go into the boxes and are laid
  // out by the window (`designReplaced`); the undo stack starts afresh. Its edits apply from the next
  // layout on: the layout on screen is not the design's, and would drop edits it lacks.
  void ReplaceDesign(const Design& design);

  // The design file: its path (empty without one) and whether the design differs from what it holds.
  const QString& filePath() const { return filePath_; }
  bool HasUnsavedChanges() const { return !filePath_.isEmpty() && design_ != saved_; }
  // The design as it stands is what the file at `path` holds (just read or written).
  void MarkSaved(const QString& path);

  // The state of one step of the undo stack: inputs, layout and edits together.
  struct LaidOut {
    RequestTexts inputs;
    std::shared_ptr<const BaseLayout> base;
    TubeSheetEdits edits;
  };
  // Puts `state` on screen without a step; what the layout steps call. Returns the edits the layout kept.
  TubeSheetEdits Restore(const LaidOut& state);
  // Sets the edits without a step and builds the sheet anew; what the edit steps call.
  void ApplyEdits(const TubeSheetEdits& edits);
  // Sets the unit and the inputs typed in it without a step; what the unit steps call.
  void RestoreUnits(LengthUnit units, const RequestTexts& inputs);

 signals:
  // Something the design file keeps changed (or the file's path, or what it holds).
  void designChanged();
  // The inputs were set by the document (undo, redo, another design): the boxes show design().inputs.
  void inputsRestored();
  // The unit was set by the document (a unit step, its undo or redo): the window shows design().units.
  void unitsRestored();
  // Another design replaced this one: the window shows its inputs and lays them out.
  void designReplaced();
  // The layout as laid out changed: the diagram and the clearances used.
  void layoutChanged();
  // The tube sheet as built changed (an edit, a new layout, another numbering): its counts, checks,
  // the view.
  void sheetChanged();
  // The rule set of the checks changed (chosen, or another design's): the checks run again.
  void standardChanged();
  // A new layout dropped `count` hand edits whose positions it lacks.
  void dropped(int count);
  // Something the user should read: an impingement plate that does not fit this shell.
  void notice(const QString& text);

 private:
  void Rebuild();
  void ForgetScene();

  QUndoStack* undo_;
  Design design_;
  Design saved_;
  QString filePath_;
  RequestTexts laidOutInputs_;
  std::shared_ptr<const BaseLayout> base_;
  std::shared_ptr<const BuiltLayout> built_;
  mutable SharedScene scene_;
  mutable SharedScene sceneBefore_;  // the last scene made, until the next one is
  bool stepFromLayout_ = false;  // the next layout is a step back to the one on screen
};

}  // namespace ruvo::app
