// Opening the layout view and the outputs from the main window.
#include "app/layout_view_controls.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include "app/added_controls.h"
#include "app/output_notice.h"

namespace ruvo::app {
namespace {

// `caption` and `tip` of context "LayoutViewControls", translated here.
QPushButton* SmallButton(QWidget* window, const char* name, const char* caption, const char* tip) {
  // Caption and tip are translated once, here, under the context "LayoutViewControls"; the
  // QT_TRANSLATE_NOOP markers at the call sites only mark the source texts for extraction.
  auto* button = new QPushButton(QCoreApplication::translate("LayoutViewControls", caption), window);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(AddedControlRect(name));
  button->setToolTip(QCoreApplication::translate("LayoutViewControls", tip));
  // Out of the keyboard order, which stays that of the described window.
  button->setFocusPolicy(Qt::NoFocus);
  // A child added to a window that is already visible stays hidden until it is shown itself.
  button->show();
  return button;
}

}  // namespace

LayoutViewControls::LayoutViewControls(DesignDocument* document, QWidget* window, QWidget* diagram,
                                       std::function<UserPrompts&()> prompts, OutputNotice* notice)
    : QObject(window), document_(document), window_(window), diagram_(diagram) {
  viewButton_ = SmallButton(window, "btView", QT_TRANSLATE_NOOP("LayoutViewControls", "查看…"),
                            QT_TRANSLATE_NOOP("LayoutViewControls", "在可缩放的窗口中查看布管图（也可双击示意图）"));
  outputButton_ = SmallButton(
      window, "btOutput", QT_TRANSLATE_NOOP("LayoutViewControls", "输出…"),
      QT_TRANSLATE_NOOP("LayoutViewControls", "打印、保存为 PDF / SVG / PNG、导出 DXF 或管孔坐标、复制图片"));
  // The outputs are built before the main window takes over their actions, since the next line
  // copies the menu's actions as they stand.
  outputs_ = new LayoutOutputs(window, std::move(prompts), document);
  // Ctrl+P in the main window too.
  window->addActions(outputs_->menu()->actions());
  connect(viewButton_, &QPushButton::clicked, this, &LayoutViewControls::OpenView);
  // The menu opens just below the button, at its bottom-left corner mapped to the screen.
  connect(outputButton_, &QPushButton::clicked, this,
          [this] { outputs_->menu()->popup(outputButton_->mapToGlobal(QPoint(0, outputButton_->height()))); });
  // One editor for the controls' whole life, handed to the view when it is first made.
  editor_ = new HoleEditor(document, this);
  // The outputs are enabled or disabled on each layout change, following whether the document has
  // a layout.
  connect(document, &DesignDocument::layoutChanged, this, [this] { outputs_->SetAvailable(document_->hasLayout()); });
  // A save or copy is confirmed in the main window, and in the view's status bar while it is open.
  connect(outputs_, &LayoutOutputs::done, notice, &OutputNotice::Show);
  connect(outputs_, &LayoutOutputs::done, this, [this](const QString& text) {
    // No view has been made before the first open, and a hidden one gets no notice; the main
    // window's notice is shown either way.
    if (view_ != nullptr && view_->isVisible()) view_->ShowNotice(text);
  });
  // The diagram's double-clicks and right-clicks reach eventFilter below, so the diagram needs no
  // subclass.
  diagram_->installEventFilter(this);
}

void LayoutViewControls::OpenView() {
  // The view is made on the first open only, and then kept; its output menu, editor and size are
  // set just this once, so later opens leave its size and place as the user left them.
  if (view_ == nullptr) {
    view_ = new LayoutView(window_, document_->decimalSeparator());
    view_->SetOutputMenu(outputs_->menu());
    view_->SetEditor(editor_);
    // Without a screen the window keeps the size Qt gives it.
    if (const QScreen* screen = window_->screen()) view_->FitInto(screen->availableGeometry());
  }
  // The scene is taken again on every open, so a reopened view shows the tube sheet as it is now.
  view_->SetScene(Scene());
  // show, raise and activate together bring a view that is already open but behind other windows
  // to the front, with the focus.
  view_->show();
  view_->raise();
  view_->activateWindow();
}

void LayoutViewControls::RingHoles(const QList<int>& holes) {
  // Opened first, so view_ is set and shows the current scene before the rings are put on.
  OpenView();
  const TubeIndex& index = Scene()->index;
  std::vector<int> tubes;
  // The list's holes count from 1 and TubeAt takes them from 0: hole 1 is TubeAt(0).
  for (const int hole : holes) tubes.push_back(index.TubeAt(hole - 1));
  view_->canvas()->SetMarkedTubes(std::move(tubes));
}

void LayoutViewControls::ShowDiagramMenu(const QPoint& globalPos) {
  // The menu lives on the stack for the one exec below; the undo and redo actions are made with it
  // as their parent, so they go with it.
  QMenu menu(window_);
  menu.addActions(outputs_->menu()->actions());
  menu.addSeparator();
  menu.addAction(QCoreApplication::translate("LayoutViewControls", "查看布管图…"), this, &LayoutViewControls::OpenView);
  // The document's one undo stack: layouts and edits alike.
  menu.addSeparator();
  menu.addAction(
      document_->undoStack()->createUndoAction(&menu, QCoreApplication::translate("LayoutViewControls", "撤销")));
  menu.addAction(
      document_->undoStack()->createRedoAction(&menu, QCoreApplication::translate("LayoutViewControls", "重做")));
  menu.exec(globalPos);
}

bool LayoutViewControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == diagram_) {
    // Only a left double-click and a context-menu event on the diagram are taken here (true ends
    // them); every other event, and every event of another object, goes on to QObject.
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      OpenView();
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      ShowDiagramMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ruvo::app
