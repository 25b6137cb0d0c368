// Message boxes and the script file dialog.
#include "app/qt_user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace ruvo::app {
namespace {

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& message) {
  QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), message, QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

void QtUserPrompts::ShowError(const QString& message) { ShowBox(owner_, QMessageBox::Critical, message); }

void QtUserPrompts::ShowMessage(const QString& message) { ShowBox(owner_, QMessageBox::NoIcon, message); }

std::optional<QString> QtUserPrompts::AskScriptFileName(const QString& fileName, const QString& folder) {
  QFileDialog dialog(owner_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("ACAD script 文件(*.scr)"));
  dialog.setDefaultSuffix(QStringLiteral("scr"));
  // Qt asks before replacing an existing file unless told not to; say so plainly anyway.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setDirectory(folder);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace ruvo::app
