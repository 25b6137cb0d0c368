// Message boxes and the script file dialog.
#include "app/qt_user_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/drilling_options_dialog.h"
#include "app/safe_file_dialog.h"
#include "app/sheet_options_dialog.h"
#include "app/sheet_plate_dialog.h"
#include "app/save_folders.h"

namespace ruvo::app {
namespace {

// Modal over `owner` with a single OK button; exec() blocks until the box is dismissed, whatever
// the icon.
void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& message) {
  QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), message, QMessageBox::Ok, owner);
  box.exec();
}

// The save dialog offering `kinds`, `offered` first chosen: starts in `folder` offering `fileName` (a
// bare name or a full path).
std::optional<ChosenFile> AskSaveOf(QWidget* owner, const std::vector<OutputFileKind>& kinds, size_t offered,
                                    const QString& folder, const QString& fileName) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const OutputFileKind& kind : kinds) filters << kind.filter;
  dialog.setNameFilters(filters);
  // `kinds` must not be empty and `offered` must index it, since kinds[offered] is read unchecked
  // for the first filter and its suffix.
  dialog.selectNameFilter(kinds[offered].filter);
  dialog.setDefaultSuffix(kinds[offered].suffix);
  // `filters` is copied in the same order as `kinds`, so a filter's index is its kind's index.
  // Switching to the second filter, for example, makes kinds[1].suffix the one added to a name
  // typed without one. The captured references to `dialog` and `kinds` stay valid because the
  // connection ends when the local dialog is destroyed at return.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &kinds, filters](const QString& filter) {
    if (const qsizetype i = filters.indexOf(filter); i >= 0) dialog.setDefaultSuffix(kinds[static_cast<size_t>(i)].suffix);
  });
  // Qt asks before replacing an existing file unless told not to; say so plainly anyway.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  // Installed before the directory is set, so the listed entries get their icons and types from
  // names only.
  UseContentBlindIcons(dialog);
  dialog.setDirectory(folder);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  // Cancelling, or accepting with nothing selected, gives no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // If the chosen filter text is somehow not among `filters` (indexOf gives -1), the result falls
  // back to the kind that was offered.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  return ChosenFile{dialog.selectedFiles().constFirst(), chosen >= 0 ? static_cast<size_t>(chosen) : offered};
}

// The one-kind case of AskSaveOf: the single kind sits at index 0, and only the path is returned
// because there is no choice of kind to report.
std::optional<QString> AskSave(QWidget* owner, const OutputFileKind& kind, const QString& folder,
                               const QString& fileName) {
  const std::optional<ChosenFile> chosen = AskSaveOf(owner, {kind}, 0, folder, fileName);
  if (!chosen) return std::nullopt;
  return chosen->path;
}

}  // namespace

// Errors get the critical icon; ShowMessage below differs only in having none.
void QtUserPrompts::ShowError(const QString& message) { ShowBox(owner_, QMessageBox::Critical, message); }

void QtUserPrompts::ShowMessage(const QString& message) { ShowBox(owner_, QMessageBox::NoIcon, message); }

std::optional<QString> QtUserPrompts::AskScriptFileName(const QString& fileName, const QString& folder) {
  // The documents folder, home or temp stands in when `folder` is empty, missing, read-only or
  // special.
  const QString start = SaveFolders::IsUsable(folder) ? folder : SaveFolders::Fallback();
  QString offered = fileName;
  // A name whose own folder is unusable keeps only its file name, so the dialog offers it inside
  // `start`. For example, "/proc/1/a.scr" is offered as "a.scr".
  if (!fileName.isEmpty() && !SaveFolders::IsUsable(QFileInfo(fileName).absolutePath())) {
    offered = QFileInfo(fileName).fileName();
  }
  // A single kind whose default suffix is "scr", so a typed name without an extension gets one.
  return AskSave(owner_, {QCoreApplication::translate("UserPrompts", "ACAD script 文件(*.scr)"), QStringLiteral("scr")},
                 start, offered);
}

std::optional<QString> QtUserPrompts::AskSaveFileName(const OutputFileKind& kind, const QString& folder,
                                                      const QString& fileName) {
  // Same folder rule as the script dialog, but `fileName` is passed through as given.
  return AskSave(owner_, kind, SaveFolders::IsUsable(folder) ? folder : SaveFolders::Fallback(), fileName);
}

std::optional<ChosenFile> QtUserPrompts::AskSaveFileChoice(const std::vector<OutputFileKind>& kinds, size_t offered,
                                                           const QString& folder, const QString& fileName) {
  return AskSaveOf(owner_, kinds, offered, SaveFolders::IsUsable(folder) ? folder : SaveFolders::Fallback(), fileName);
}

// ExistingFile lets only a file that already exists be accepted, so no default suffix is needed.
std::optional<QString> QtUserPrompts::AskOpenFileName(const OutputFileKind& kind, const QString& folder) {
  QFileDialog dialog(owner_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(kind.filter);
  UseContentBlindIcons(dialog);
  dialog.setDirectory(SaveFolders::IsUsable(folder) ? folder : SaveFolders::Fallback());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

// Custom buttons replace the standard ones so their roles can be set. Enter presses Save and
// Escape presses Cancel.
UnsavedChoice QtUserPrompts::AskSaveChanges(const QString& fileName) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                  QCoreApplication::translate("UserPrompts", "“%1”有未保存的更改。").arg(fileName),
                  QMessageBox::NoButton, owner_);
  QPushButton* save = box.addButton(QCoreApplication::translate("UserPrompts", "保存"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QCoreApplication::translate("UserPrompts", "不保存"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("UserPrompts", "取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Any outcome other than Save or Discard, including closing the box, counts as Cancel.
  if (box.clickedButton() == save) return UnsavedChoice::Save;
  if (box.clickedButton() == discard) return UnsavedChoice::Discard;
  return UnsavedChoice::Cancel;
}

// The options are read after exec() while the dialog is still alive; rejecting it leaves the
// caller's `current` in force. The two methods below follow the same pattern.
std::optional<DrillingListOptions> QtUserPrompts::AskDrillingListOptions(const DrillingListOptions& current) {
  DrillingOptionsDialog dialog(owner_, current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.options();
}

std::optional<ReleaseSheetOptions> QtUserPrompts::AskReleaseSheetOptions(const ReleaseSheetOptions& current) {
  SheetOptionsDialog dialog(owner_, current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.options();
}

std::optional<solid::TubeSheetPlate> QtUserPrompts::AskSheetPlate(const solid::TubeSheetPlate& current) {
  SheetPlateDialog dialog(owner_, current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.plate();
}

}  // namespace ruvo::app
