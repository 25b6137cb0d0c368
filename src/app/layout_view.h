// 布管图: the last layout in a window of its own, resizable and maximisable. The canvas zooms and
// pans; beside it the tube sheet's components, the legend and the tubes per pass (the components on
// top, so that no legend line moves their boxes); below it the tube under the cursor and the number
// of holes selected.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QVBoxLayout>

#include "app/hole_editor.h"
#include "app/layout_canvas.h"
#include "app/layout_scene.h"

namespace ruvo::app {

// Of context "LayoutView", translated where shown.
inline constexpr const char* kLayoutViewCaption = QT_TRANSLATE_NOOP("LayoutView", "布管图");

class LayoutView : public QMainWindow {
  Q_OBJECT

 public:
  // A window of its own over `owner` (which it closes with); numbers use `decimalSeparator`.
  LayoutView(QWidget* owner, char decimalSeparator);

  // Shows `scene` from now on (the legend, counts and status bar follow).
  void SetScene(SharedScene scene);
  // The output actions, offered in the tool bar and the right-click menu.
  void SetOutputMenu(QMenu* outputs);
  // Edits the holes through `editor`: the edit actions (tool bar, keys, right-click menu), undo and
  // redo, and the components beside the legend. The view then shows the editor's scene.
  void SetEditor(HoleEditor* editor);

  // Sizes and places the window the first time: 960 x 720, smaller where `available` (the screen
  // without its panels) is, with room for the frame the window manager adds; centred on it.
  void FitInto(const QRect& available);
  // Confirms a save or a copy in the status bar for a while.
  void ShowNotice(const QString& notice);

  LayoutCanvas* canvas() const { return canvas_; }
  QString statusText() const { return status_->text(); }
  QString noticeText() const;
  QString passCountsText() const { return passCounts_->text(); }
  QString legendText() const { return legend_->text(); }
  // "已选 12 个孔"; empty while nothing is selected.
  QString selectionText() const { return selectionCount_->text(); }
  QAction* fitAction() const { return fit_; }
  QAction* actualSizeAction() const { return actualSize_; }
  QAction* coloursAction() const { return colours_; }

 private:
  QWidget* MakeSidePanel();
  void MakeToolBar();
  void ShowContextMenu(const QPoint& at);
  void ShowHover(int tube, QPointF world);
  void ShowSummary();
  QString Decimal(double value) const;

  char decimalSeparator_;
  LayoutCanvas* canvas_ = nullptr;
  QLabel* legend_ = nullptr;
  QLabel* passCounts_ = nullptr;
  QLabel* status_ = nullptr;
  QAction* fit_ = nullptr;
  QAction* actualSize_ = nullptr;
  QAction* zoomIn_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* colours_ = nullptr;
  QMenu* outputs_ = nullptr;

 public:
  // The edit actions; null without an editor.
  QAction* tubeAction() const { return kindActions_[0]; }
  QAction* tieRodAction() const { return kindActions_[1]; }
  QAction* pluggedAction() const { return kindActions_[2]; }
  QAction* removeAction() const { return kindActions_[3]; }
  QAction* addHoleAction() const { return addHole_; }
  // "选择管程": a menu of the passes, each selecting every hole of its pass.
  QMenu* passMenu() const { return passMenu_; }
  // Selects every hole of pass `pass` (1 ... passes), whatever its kind.
  void SelectPass(int pass);
  QAction* undoAction() const { return undo_; }
  QAction* redoAction() const { return redo_; }

 private:
  void MakeEditActions();
  void AddHoleAt(QPointF world);
  void ShowSelectionCount();
  void FillPassMenu();

  QVBoxLayout* sideColumn_ = nullptr;
  HoleEditor* editor_ = nullptr;
  QAction* kindActions_[4] = {};
  QAction* addHole_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QMenu* passMenu_ = nullptr;
  QLabel* selectionCount_ = nullptr;
  QPointF menuWorld_;      // mm: where the right-click menu was opened
  QPointF lastWorld_;      // mm: the cursor's last place over the canvas
};

}  // namespace ruvo::app
