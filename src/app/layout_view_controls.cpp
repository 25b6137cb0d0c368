// Opening the layout view and the outputs from the main window.
#include "app/layout_view_controls.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include "app/added_controls.h"
#include "app/form_vorn.h"
#include "app/output_notice.h"

namespace ruvo::app {
namespace {

QPushButton* SmallButton(TFormVORN* form, const char* name, const char* caption, const char* tip) {
  auto* button = new QPushButton(QString::fromUtf8(caption), form);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(AddedControlRect(name));
  button->setToolTip(QString::fromUtf8(tip));
  // Out of the keyboard order, which stays that of the described window.
  button->setFocusPolicy(Qt::NoFocus);
  button->show();
  return button;
}

}  // namespace

LayoutViewControls::LayoutViewControls(TFormVORN* form, QWidget* diagram)
    : QObject(form), form_(form), diagram_(diagram) {
  viewButton_ = SmallButton(form, "btView", "查看…", "在可缩放的窗口中查看布管图（也可双击示意图）");
  outputButton_ = SmallButton(form, "btOutput", "输出…", "打印、保存为 PDF / SVG / PNG、导出 DXF 或管孔坐标、复制图片");
  outputs_ = new LayoutOutputs(
      form, [form]() -> UserPrompts& { return form->prompts(); }, [this] { return Scene(); });
  // Ctrl+P in the main window too.
  form->addActions(outputs_->menu()->actions());
  connect(viewButton_, &QPushButton::clicked, this, &LayoutViewControls::OpenView);
  connect(outputButton_, &QPushButton::clicked, this,
          [this] { outputs_->menu()->popup(outputButton_->mapToGlobal(QPoint(0, outputButton_->height()))); });
  editor_ = new HoleEditor(this);
  // Every edit shows in the view (which follows the editor) and in the outputs.
  connect(editor_, &HoleEditor::changed, this, [this] {
    scene_ = editor_->scene();
    sceneStale_ = false;
  });
  connect(form, &TFormVORN::layoutShown, this, &LayoutViewControls::LayoutShown);
  connect(outputs_, &LayoutOutputs::drillingOptionsChanged, this, &LayoutViewControls::DrillingOptionsChanged);
  // A save or copy is confirmed in the main window, and in the view's status bar while it is open.
  connect(outputs_, &LayoutOutputs::done, form->outputNotice(), &OutputNotice::Show);
  connect(outputs_, &LayoutOutputs::done, this, [this](const QString& notice) {
    if (view_ != nullptr && view_->isVisible()) view_->ShowNotice(notice);
  });
  diagram_->installEventFilter(this);
}

SharedScene LayoutViewControls::Scene() {
  if (sceneStale_) {
    if (form_->lastLayout().CircleTable.empty()) {
      scene_ = std::make_shared<const LayoutScene>(form_->lastLayout(), outputs_->settings().drilling);
    } else {
      editor_->SetLayout(form_->lastLayout(), outputs_->settings().drilling);  // sets scene_
    }
    sceneStale_ = false;
  }
  return scene_;
}

void LayoutViewControls::LayoutShown() {
  sceneStale_ = true;
  scene_.reset();
  outputs_->SetAvailable(!form_->lastLayout().CircleTable.empty());
  // With edits, at once: the user hears of edits the new layout drops when it is made.
  const bool edited = !editor_->edits().empty();
  if ((view_ != nullptr && view_->isVisible()) || edited) {
    const SharedScene scene = Scene();
    if (view_ != nullptr && view_->isVisible()) view_->SetScene(scene);
  }
}

void LayoutViewControls::SetEdits(TubeSheetEdits edits) {
  editor_->ResetEdits(std::move(edits));
  sceneStale_ = true;
  scene_.reset();
}

void LayoutViewControls::DrillingOptionsChanged() {
  sceneStale_ = true;
  scene_.reset();
  if (view_ != nullptr && view_->isVisible()) view_->SetScene(Scene());
}

void LayoutViewControls::OpenView() {
  if (view_ == nullptr) {
    view_ = new LayoutView(form_, form_->decimalSeparator());
    view_->SetOutputMenu(outputs_->menu());
    view_->SetEditor(editor_);
    if (const QScreen* screen = form_->screen()) view_->FitInto(screen->availableGeometry());
  }
  view_->SetScene(Scene());
  view_->show();
  view_->raise();
  view_->activateWindow();
}

void LayoutViewControls::ShowDiagramMenu(const QPoint& globalPos) {
  QMenu menu(form_);
  menu.addActions(outputs_->menu()->actions());
  menu.addSeparator();
  menu.addAction(QString::fromUtf8("查看布管图…"), this, &LayoutViewControls::OpenView);
  menu.exec(globalPos);
}

bool LayoutViewControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == diagram_) {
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
