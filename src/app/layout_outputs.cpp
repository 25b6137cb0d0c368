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

LayoutOutputs::LayoutOutputs(QWidget* owner, std::function<UserPrompts&()> prompts, DesignDocument* document)
    : QObject(owner),
      owner_(owner),
      prompts_(std::move(prompts)),
      document_(document),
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
    bends->setEnabled(available && document_->hasLayout() && document_->layout().request.uTube);
  }
}

OutputSettings LayoutOutputs::settings() const {
  OutputSettings settings{document_->design().drillingList, sheet_};
  settings.sheet.titleBlock = document_->design().titleBlock;
  return settings;
}

void LayoutOutputs::Print() {
  const SharedScene scene = document_->scene();
  if (!scene || scene->empty()) return;
  PrintWithPreview(owner_, *scene, settings().sheet);
}

void LayoutOutputs::CopyPicture() {
  const SharedScene scene = document_->scene();
  if (!scene || scene->empty()) return;
  QGuiApplication::clipboard()->setImage(ClipboardPicture(*scene));
  emit done(CopiedNotice());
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
  if (!document_->hasLayout()) return;
  if (output.asksDrillingOptions) {
    const std::optional<DrillingListOptions> drilling = prompts_().AskDrillingListOptions(settings().drilling);
    if (!drilling) return;
    // The hole numbers of the view and the drawings follow.
    document_->SetOutputSettings(*drilling, document_->design().titleBlock);
  }
  if (output.asksSheetOptions) {
    const std::optional<ReleaseSheetOptions> sheet = prompts_().AskReleaseSheetOptions(settings().sheet);
    if (!sheet) return;
    sheet_ = *sheet;
    document_->SetOutputSettings(document_->design().drillingList, sheet->titleBlock);
  }
  const std::optional<QString> chosen = AskFile(output.key, output.kind, output.defaultName);
  if (!chosen) return;
  try {
    const SharedScene scene = document_->scene();
    OutputSettings settings = this->settings();
    // The release drawing's data table names the checks the tube sheet as built fails.
    settings.sheet.failedChecks = checks::FailedCheckLines(checks::RunChecks(document_->built(), standards::Gb151Values()));
    output.write(QFile::encodeName(*chosen).toStdString(), *scene, settings);
    emit done(SavedNotice(*chosen));
  } catch (const std::exception& error) {
    // As the script export shows its failures: the message and a full stop, in the error box.
    prompts_().ShowError(QString::fromStdString(error.what()) + QLatin1Char('.'));
  }
}

}  // namespace ruvo::app
