// The output actions.
#include "app/layout_outputs.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <exception>

#include "app/layout_print.h"
#include "checks/check_text.h"
#include "checks/layout_checks.h"
#include "standards/standards_data.h"

namespace ruvo::app {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QString SavedNotice(const QString& path) { return Utf8("已保存 ") + QDir::toNativeSeparators(path); }

QString CopiedNotice() { return Utf8("已复制图片到剪贴板"); }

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
  // The bend schedule belongs to a U-tube bundle alone.
  if (QAction* bends = files_.value(QStringLiteral("bends"))) {
    const SharedScene scene = available ? scene_() : nullptr;
    bends->setEnabled(scene && !scene->empty() && scene->result.request.uTube);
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
  emit done(CopiedNotice());
}

void LayoutOutputs::SetDesignSettings(const DrillingListOptions& drilling, const TitleBlockTexts& titleBlock) {
  const bool drillingChanged = drilling != settings_.drilling;
  settings_.drilling = drilling;
  settings_.sheet.titleBlock = titleBlock;
  if (drillingChanged) emit drillingOptionsChanged();
}

std::optional<QString> LayoutOutputs::AskFile(const QString& key, const OutputFileKind& kind,
                                              const QString& defaultName) {
  const std::optional<QString> chosen =
      prompts_().AskSaveFileName(kind, folders_.StartFolder(key), lastNames_.value(key, defaultName));
  if (chosen) {
    folders_.Remember(key, *chosen);
    lastNames_.insert(key, QFileInfo(*chosen).fileName());
  }
  return chosen;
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
      emit designSettingsChanged();
    }
  }
  if (output.asksSheetOptions) {
    const std::optional<ReleaseSheetOptions> sheet = prompts_().AskReleaseSheetOptions(settings_.sheet);
    if (!sheet) return;
    const bool titleChanged = !(sheet->titleBlock == settings_.sheet.titleBlock);
    settings_.sheet = *sheet;
    if (titleChanged) emit designSettingsChanged();
  }
  const std::optional<QString> chosen = AskFile(output.key, output.kind, output.defaultName);
  if (!chosen) return;
  try {
    OutputSettings settings = settings_;
    // The release drawing's data table names the checks the layout (as built) fails.
    const std::vector<checks::CheckResult> results = checks::RunChecks(*scene->built, standards::Gb151Values());
    settings.sheet.failedChecks = checks::FailedCheckLines(results);
    output.write(QFile::encodeName(*chosen).toStdString(), *scene, settings);
    emit done(SavedNotice(*chosen));
  } catch (const std::exception& error) {
    // As the script export shows its failures: the message and a full stop, in the error box.
    prompts_().ShowError(QString::fromStdString(error.what()) + QLatin1Char('.'));
  }
}

}  // namespace ruvo::app
