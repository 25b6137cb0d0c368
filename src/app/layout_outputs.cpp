// The output actions.
#include "app/layout_outputs.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <exception>

#include "app/bend_schedule_dialog.h"
#include "app/layout_print.h"
#include "checks/check_text.h"
#include "checks/layout_checks.h"
#include "export/bend_schedule.h"
#include "standards/standards_data.h"

namespace ruvo::app {
namespace {

// The literals here are UTF-8 text, so they are read as UTF-8 rather than as Latin-1.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Native separators make the notice show the path as the platform writes it, with backslashes on
// Windows.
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
    // The lambda holds its own copy of the entry, so each action saves with the FileOutput it was
    // built from.
    QAction* action = menu_->addAction(output.actionText, this, [this, output] { Save(output); });
    action->setObjectName(output.key);
    files_.insert(output.key, action);
  }
  // Beside the bend schedule's file, the last of them.
  bendSchedule_ = menu_->addAction(Utf8("查看弯管表…"), this, &LayoutOutputs::ShowBendSchedule);
  bendSchedule_->setObjectName(QStringLiteral("bendSchedule"));
  menu_->addSeparator();
  copy_ = menu_->addAction(Utf8("复制图片"), this, &LayoutOutputs::CopyPicture);
  copy_->setObjectName(QStringLiteral("copy"));
  // Every action starts disabled; the window enables them once a layout exists.
  SetAvailable(false);
}

// The loop first enables or disables every action alike; the two bend actions are then set again,
// so a bundle without U-tubes never keeps them enabled.
void LayoutOutputs::SetAvailable(bool available) {
  for (QAction* action : menu_->actions()) {
    if (!action->isSeparator()) action->setEnabled(available);
  }
  // The bend schedule belongs to a U-tube bundle alone.
  const bool uTubes = available && document_->hasLayout() && document_->layout().request.uTube;
  // value() gives a null pointer when the window has no "bends" output, so the action is then left
  // alone.
  if (QAction* bends = files_.value(QStringLiteral("bends"))) bends->setEnabled(uTubes);
  bendSchedule_->setEnabled(uTubes);
}

OutputSettings LayoutOutputs::settings() const {
  // sheet_ and plate_ are the choices asked last; the title block and units are then taken from
  // the document, which holds them.
  OutputSettings settings{document_->design().drillingList, sheet_, plate_};
  settings.sheet.titleBlock = document_->design().titleBlock;
  settings.sheet.unit = document_->design().units;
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

void LayoutOutputs::ShowBendSchedule() {
  if (!document_->hasLayout()) return;
  // The dialog is not modal and deletes itself when closed.
  auto* dialog = new BendScheduleDialog(owner_, FormatBendSchedule(document_->built(), document_->design().units));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->onSave = [this] {
    // Saving from the dialog triggers the window's own "bends" action, so it goes through Save
    // with the same prompts and folder memory.
    if (QAction* bends = files_.value(QStringLiteral("bends"))) bends->trigger();
  };
  dialog->show();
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

std::optional<ChosenFile> LayoutOutputs::AskFileChoice(const QString& key, const std::vector<OutputFileKind>& kinds,
                                                       const QString& defaultName) {
  // The remembered filter is capped at the last offered kind: with two kinds, a remembered 1
  // offers the second, and an unknown key offers the first.
  const size_t offered = std::min(lastKinds_.value(key, 0), kinds.size() - 1);
  const std::optional<ChosenFile> chosen =
      prompts_().AskSaveFileChoice(kinds, offered, folders_.StartFolder(key), lastNames_.value(key, defaultName));
  if (chosen) {
    folders_.Remember(key, chosen->path);
    lastNames_.insert(key, QFileInfo(chosen->path).fileName());
    lastKinds_.insert(key, chosen->kind);
  }
  return chosen;
}

bool LayoutOutputs::AskSheetOptions() {
  const std::optional<ReleaseSheetOptions> sheet = prompts_().AskReleaseSheetOptions(settings().sheet);
  if (!sheet) return false;
  sheet_ = *sheet;
  // The title block goes back to the document, keeping its drilling list as it is.
  document_->SetOutputSettings(document_->design().drillingList, sheet->titleBlock);
  return true;
}

// The prompts come in a fixed order: drilling options, sheet options, plate, then the file. A
// cancel at any step returns before anything is written.
void LayoutOutputs::Save(const FileOutput& output) {
  if (!document_->hasLayout()) return;
  if (output.asksDrillingOptions) {
    const std::optional<DrillingListOptions> drilling = prompts_().AskDrillingListOptions(settings().drilling);
    if (!drilling) return;
    // The hole numbers of the view and the drawings follow.
    document_->SetOutputSettings(*drilling, document_->design().titleBlock);
  }
  if (output.asksSheetOptions && !AskSheetOptions()) return;
  if (output.asksSheetPlate) {
    solid::TubeSheetPlate shown = plate_;
    // A thickness of 0 or less means the plate was never asked for, so it is offered as 50 mm
    // thick at the layout's shell diameter.
    if (shown.thickness <= 0) shown = {50, document_->layout().LayoutShellDiameter};
    const std::optional<solid::TubeSheetPlate> plate = prompts_().AskSheetPlate(shown);
    if (!plate) return;
    plate_ = *plate;
  }
  std::optional<QString> chosen;
  bool withSheet = false;
  if (output.sheetKind) {
    const std::optional<ChosenFile> file = AskFileChoice(output.key, {output.kind, *output.sheetKind}, output.defaultName);
    if (!file) return;
    // Index 1 is the second kind in the list, sheetKind, which is written with the release sheet.
    withSheet = file->kind == 1;
    // The sheet's title block and paper, once the user has chosen the file with it.
    if (withSheet && !AskSheetOptions()) return;
    chosen = file->path;
  } else {
    chosen = AskFile(output.key, output.kind, output.defaultName);
  }
  // A cancelled dialog, and no chosen file, end the save here.
  if (!chosen) return;
  try {
    const SharedScene scene = document_->scene();
    OutputSettings settings = this->settings();
    // The release drawing's data table names the checks the tube sheet as built fails.
    settings.sheet.failedChecks = checks::FailedCheckLines(checks::RunChecks(document_->built(), standards::Gb151Values()));
    const auto& write = withSheet ? output.sheetWrite : output.write;
    // encodeName turns the name into the local 8-bit file name that the writer's path expects.
    write(QFile::encodeName(*chosen).toStdString(), *scene, settings);
    emit done(SavedNotice(*chosen));
  } catch (const std::exception& error) {
    // As the script export shows its failures: the message and a full stop, in the error box.
    prompts_().ShowError(QString::fromStdString(error.what()) + QLatin1Char('.'));
  }
}

}  // namespace ruvo::app
