// The output actions.
#include "app/layout_outputs.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <exception>

#include "app/layout_print.h"

namespace ruvo::app {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

LayoutOutputs::LayoutOutputs(QWidget* owner, std::function<UserPrompts&()> prompts,
                             std::function<SharedScene()> scene)
    : QObject(owner),
      owner_(owner),
      prompts_(std::move(prompts)),
      scene_(std::move(scene)),
      outputs_(WindowFileOutputs()),
      menu_(new QMenu(owner)) {
  menu_->setObjectName(QStringLiteral("OutputMenu"));
  print_ = menu_->addAction(Utf8("打印…"), this, &LayoutOutputs::Print);
  print_->setObjectName(QStringLiteral("print"));
  print_->setShortcut(QKeySequence::Print);
  menu_->addSeparator();
  for (const FileOutput& output : outputs_) {
    QAction* action = menu_->addAction(output.actionText, this, [this, output] { Save(output); });
    action->setObjectName(output.key);
    files_.insert(output.key, action);
  }
  menu_->addSeparator();
  copy_ = menu_->addAction(Utf8("复制图片"), this, &LayoutOutputs::CopyPicture);
  copy_->setObjectName(QStringLiteral("copy"));
  SetAvailable(false);
}

void LayoutOutputs::SetAvailable(bool available) {
  for (QAction* action : menu_->actions()) {
    if (!action->isSeparator()) action->setEnabled(available);
  }
}

void LayoutOutputs::Print() {
  const SharedScene scene = scene_();
  if (!scene || scene->empty()) return;
  PrintWithPreview(owner_, *scene, settings_.sheet);
}

void LayoutOutputs::CopyPicture() {
  const SharedScene scene = scene_();
  if (!scene || scene->empty()) return;
  QGuiApplication::clipboard()->setImage(ClipboardPicture(*scene));
}

void LayoutOutputs::Save(const FileOutput& output) {
  const SharedScene scene = scene_();
  if (!scene || scene->empty()) return;
  if (output.asksDrillingOptions) {
    const std::optional<DrillingListOptions> drilling = prompts_().AskDrillingListOptions(settings_.drilling);
    if (!drilling) return;
    if (*drilling != settings_.drilling) {
      settings_.drilling = *drilling;
      emit drillingOptionsChanged();
    }
  }
  if (output.asksSheetOptions) {
    const std::optional<ReleaseSheetOptions> sheet = prompts_().AskReleaseSheetOptions(settings_.sheet);
    if (!sheet) return;
    settings_.sheet = *sheet;
  }
  const QString offered = lastNames_.value(output.key, output.defaultName);
  const std::optional<QString> chosen =
      prompts_().AskSaveFileName(output.kind, folders_.StartFolder(output.key), offered);
  if (!chosen) return;
  folders_.Remember(output.key, *chosen);
  lastNames_.insert(output.key, QFileInfo(*chosen).fileName());
  try {
    output.write(QFile::encodeName(*chosen).toStdString(), scene->result, settings_);
  } catch (const std::exception& error) {
    // As the script export shows its failures: the message and a full stop, in the error box.
    prompts_().ShowError(QString::fromStdString(error.what()) + QLatin1Char('.'));
  }
}

}  // namespace ruvo::app
