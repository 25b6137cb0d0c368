// The main window's way into the layout view and the outputs: the 查看… and 输出… buttons in the free
// space of the right panel, double-click and right-click on the diagram, Ctrl+P. The view follows
// every new layout while it is open.
#pragma once

#include <QObject>
#include <QPushButton>

#include "app/hole_editor.h"
#include "app/layout_outputs.h"
#include "app/layout_scene.h"
#include "app/layout_view.h"

namespace ruvo::app {

class TFormVORN;

class LayoutViewControls : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons to `form` and opens the view on a double-click of its `diagram`.
  LayoutViewControls(TFormVORN* form, QWidget* diagram);

  QPushButton* viewButton() const { return viewButton_; }
  QPushButton* outputButton() const { return outputButton_; }
  LayoutOutputs* outputs() const { return outputs_; }
  // The view window; null until first opened.
  LayoutView* view() const { return view_; }

  // Opens the view (or brings it to the front) on the last layout.
  void OpenView();
  // The last layout as built with the hole editor's edits, prepared once per layout and only when
  // something needs it.
  SharedScene Scene();
  HoleEditor* editor() const { return editor_; }
  // The edits of an opened design, for the next layout (or, should it be refused, the last one).
  void SetEdits(TubeSheetEdits edits);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayoutShown();
  void DrillingOptionsChanged();
  void ShowDiagramMenu(const QPoint& globalPos);

  TFormVORN* form_;
  QWidget* diagram_;
  QPushButton* viewButton_;
  QPushButton* outputButton_;
  LayoutOutputs* outputs_;
  LayoutView* view_ = nullptr;
  HoleEditor* editor_;
  SharedScene scene_;
  bool sceneStale_ = true;
};

}  // namespace ruvo::app
