// The design file's commands and the window's title.
#include "app/design_file_controls.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "app/added_controls.h"
#include "app/form_vorn.h"
#include "app/layout_view_controls.h"
#include "document/design_file.h"
#include "base/safe_file_writer.h"

namespace ruvo::app {
namespace {

const OutputFileKind kDesignKind{QString::fromUtf8("Ruvo 设计文件 (*.ruvo)"), QString::fromUtf8(kDesignFileSuffix)};

QPushButton* FileButton(TFormVORN* form, const char* name, const char* caption, const char* tip) {
  auto* button = new QPushButton(QString::fromUtf8(caption), form);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(AddedControlRect(name));
  button->setToolTip(QString::fromUtf8(tip));
  // Out of the keyboard order, which stays that of the described window.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  button->show();
  return button;
}

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

DesignFileControls::DesignFileControls(TFormVORN* form) : QObject(form), form_(form) {
  QPushButton* open = FileButton(form, "btOpen", "打开…", "打开设计文件（Ctrl+O）");
  QPushButton* save = FileButton(form, "btSave", "保存", "把当前输入保存到设计文件（Ctrl+S）");
  QPushButton* saveAs = FileButton(form, "btSaveAs", "另存为…", "把当前输入保存到新的设计文件（Ctrl+Shift+S）");
  QPushButton* recentButton = FileButton(form, "btRecent", "最近", "最近打开或保存的设计文件");
  recentMenu_ = new QMenu(form);
  recentButton->setMenu(recentMenu_);
  connect(recentMenu_, &QMenu::aboutToShow, this, &DesignFileControls::FillRecentMenu);
  connect(open, &QPushButton::clicked, this, &DesignFileControls::Open);
  connect(save, &QPushButton::clicked, this, &DesignFileControls::Save);
  connect(saveAs, &QPushButton::clicked, this, &DesignFileControls::SaveAs);

  const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); }},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); }},
  };
  for (const auto& [keys, command] : shortcuts) {
    auto* action = new QAction(form);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, command);
    form->addAction(action);
  }
  connect(form, &TFormVORN::inputsChanged, this, &DesignFileControls::UpdateTitle);
  // The hand edits and components are part of the design too.
  connect(form->viewControls()->editor(), &HoleEditor::changed, this, &DesignFileControls::UpdateTitle);
}

bool DesignFileControls::HasUnsavedChanges() const {
  return !filePath_.isEmpty() && form_->CurrentDesign() != saved_;
}

QString DesignFileControls::Title() const {
  const QString caption = QString::fromUtf8(kWindowCaption);
  if (filePath_.isEmpty()) return caption;
  const QString mark = HasUnsavedChanges() ? QStringLiteral("*") : QString();
  return QFileInfo(filePath_).fileName() + mark + QStringLiteral(" - ") + caption;
}

void DesignFileControls::UpdateTitle() {
  const QString title = Title();
  if (form_->windowTitle() != title) form_->setWindowTitle(title);
}

void DesignFileControls::Open() {
  if (!MaySetAside()) return;
  const QString folder = filePath_.isEmpty() ? folders_.StartFolder(kDesignKind.suffix) : QFileInfo(filePath_).absolutePath();
  if (const std::optional<QString> chosen = form_->prompts().AskOpenFileName(kDesignKind, folder)) Read(*chosen);
}

bool DesignFileControls::OpenFile(const QString& path) { return MaySetAside() && Read(path); }

bool DesignFileControls::Read(const QString& path) {
  Design design;
  try {
    design = ReadDesignFile(FileName(path));
  } catch (const UserError& error) {
    form_->prompts().ShowError(QString::fromStdString(error.shownText()));
    if (!QFileInfo::exists(path)) recent_.Remove(path);
    return false;
  }
  filePath_ = QFileInfo(path).absoluteFilePath();
  folders_.Remember(kDesignKind.suffix, filePath_);
  recent_.Add(filePath_);
  form_->ShowDesign(design);
  // What the window shows of it: a selector's index it has no item for is not a change of the user's.
  saved_ = form_->CurrentDesign();
  UpdateTitle();
  return true;
}

bool DesignFileControls::Save() {
  if (filePath_.isEmpty()) return SaveAs();
  return WriteTo(filePath_);
}

bool DesignFileControls::SaveAs() {
  const QString folder = filePath_.isEmpty() ? folders_.StartFolder(kDesignKind.suffix) : QFileInfo(filePath_).absolutePath();
  const QString offered = filePath_.isEmpty() ? QStringLiteral("design.ruvo") : QFileInfo(filePath_).fileName();
  const std::optional<QString> chosen = form_->prompts().AskSaveFileName(kDesignKind, folder, offered);
  return chosen && WriteTo(*chosen);
}

bool DesignFileControls::WriteTo(const QString& path) {
  const Design design = form_->CurrentDesign();
  try {
    WriteDesignFile(FileName(path), design);
  } catch (const UserError& error) {
    form_->prompts().ShowError(QString::fromStdString(error.shownText()));
    return false;
  }
  filePath_ = QFileInfo(path).absoluteFilePath();
  saved_ = design;
  folders_.Remember(kDesignKind.suffix, filePath_);
  recent_.Add(filePath_);
  UpdateTitle();
  return true;
}

bool DesignFileControls::MaySetAside() {
  if (!HasUnsavedChanges()) return true;
  switch (form_->prompts().AskSaveChanges(QFileInfo(filePath_).fileName())) {
    case UnsavedChoice::Save: return Save();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: return false;
  }
  return false;
}

void DesignFileControls::FillRecentMenu() {
  recentMenu_->clear();
  for (const QString& path : recent_.paths()) {
    recentMenu_->addAction(path, this, [this, path] { OpenFile(path); });
  }
  if (recent_.paths().isEmpty()) recentMenu_->addAction(QString::fromUtf8("（无）"))->setEnabled(false);
}

}  // namespace ruvo::app
