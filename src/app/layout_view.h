// 布管图: the last layout in a window of its own, resizable and maximisable. The canvas zooms and
// pans; beside it the legend and the tubes per pass; below it the tube under the cursor.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include "app/layout_canvas.h"
#include "app/layout_scene.h"

namespace ruvo::app {

inline constexpr const char* kLayoutViewCaption = "布管图";

class LayoutView : public QMainWindow {
  Q_OBJECT

 public:
  // A window of its own over `owner` (which it closes with); numbers use `decimalSeparator`.
  LayoutView(QWidget* owner, char decimalSeparator);

  // Shows `scene` from now on (the legend, counts and status bar follow).
  void SetScene(SharedScene scene);
  // The output actions, offered in the tool bar and the right-click menu.
  void SetOutputMenu(QMenu* outputs);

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
};

}  // namespace ruvo::app
