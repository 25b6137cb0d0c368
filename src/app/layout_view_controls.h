// The main window's way into the layout view and the outputs: the 查看… and 输出… buttons in the free
// space of the right panel, double-click and right-click (with 撤销 and 重做) on the diagram, Ctrl+P.
// The view shows the document's tube sheet as built and follows it while it is open.
#pragma once

#include <QList>
#include <QObject>
#include <QPushButton>
#include <functional>

#include "app/design_document.h"
#include "app/hole_editor.h"
#include "app/layout_outputs.h"
#include "app/layout_scene.h"
#include "app/layout_view.h"

namespace ruvo::app {

class OutputNotice;

class LayoutViewControls : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons to `window` and opens the view on a double-click of its `diagram`; dialogs and
  // boxes go through `prompts()`, a save or a copy is confirmed on `notice`.
  LayoutViewControls(DesignDocument* document, QWidget* window, QWidget* diagram,
                     std::function<UserPrompts&()> prompts, OutputNotice* notice);

  QPushButton* viewButton() const { return viewButton_; }
  QPushButton* outputButton() const { return outputButton_; }
  LayoutOutputs* outputs() const { return outputs_; }
  // The view window; null until first opened.
  LayoutView* view() const { return view_; }

  // Opens the view (or brings it to the front) on the document's tube sheet as built.
  void OpenView();
  // Opens the view with the holes numbered `holes` (as the drilling list numbers them) ringed.
  void RingHoles(const QList<int>& holes);
  // The document's tube sheet as built, prepared for the view.
  SharedScene Scene() const { return document_->scene(); }
  HoleEditor* editor() const { return editor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowDiagramMenu(const QPoint& globalPos);

  DesignDocument* document_;
  QWidget* window_;  // the view's owner and the menus' parent
  QWidget* diagram_;
  QPushButton* viewButton_;
  QPushButton* outputButton_;
  LayoutOutputs* outputs_;
  LayoutView* view_ = nullptr;
  HoleEditor* editor_;
};

}  // namespace ruvo::app
