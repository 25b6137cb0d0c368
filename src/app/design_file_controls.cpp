// The design file's commands and the window's title.
#include "app/design_file_controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "app/added_controls.h"
#include "document/design_file.h"
#include "base/safe_file_writer.h"

namespace ruvo::app {
namespace {

// Made when asked for, after the translation is installed.
OutputFileKind DesignKind() {
  // Built on each call so the filter text is looked up at use time; its suffix is also the key
  // under which Open, SaveAs, Read and WriteTo keep the last folder.
  return {QCoreApplication::translate("DesignFile", "Ruvo 设计文件 (*.ruvo)"), QString::fromUtf8(kDesignFileSuffix)};
}

// `caption` and `tip` of context "DesignFile", translated here.
QPushButton* FileButton(QWidget* form, const char* name, const char* caption, const char* tip) {
  // The caption and tip arrive untranslated, marked with QT_TRANSLATE_NOOP in context DesignFile
  // by the constructor, so that marker's context and this lookup's must be the same.
  auto* button = new QPushButton(QCoreApplication::translate("DesignFile", caption), form);
  button->setObjectName(QString::fromUtf8(name));
  // The name is both the button's objectName and the key into AddedControlRect for its place.
  button->setGeometry(AddedControlRect(name));
  button->setToolTip(QCoreApplication::translate("DesignFile", tip));
  // Out of the keyboard order, which stays that of the described window.
  button->setFocusPolicy(Qt::NoFocus);
  // The form's own buttons are auto-default; this one never takes over Enter from the layout
  // button.
  button->setAutoDefault(false);
  // A child added to a parent that is already visible stays hidden until show() is called.
  button->show();
  return button;
}

// QFile::encodeName gives the path in the local 8-bit file-name encoding, the bytes that
// ReadDesignFile and WriteDesignFile receive.
std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// The prompts arrive as a getter rather than a reference, so each question goes to whatever
// UserPrompts the getter returns at that moment. Parented to the form, this object is deleted with
// it.
DesignFileControls::DesignFileControls(DesignDocument* document, QWidget* form, std::function<UserPrompts&()> prompts)
    : QObject(form), document_(document), prompts_(std::move(prompts)) {
  QPushButton* open = FileButton(form, "btOpen", QT_TRANSLATE_NOOP("DesignFile", "打开…"),
                                 QT_TRANSLATE_NOOP("DesignFile", "打开设计文件（Ctrl+O）"));
  QPushButton* save = FileButton(form, "btSave", QT_TRANSLATE_NOOP("DesignFile", "保存"),
                                 QT_TRANSLATE_NOOP("DesignFile", "把当前输入保存到设计文件（Ctrl+S）"));
  QPushButton* saveAs = FileButton(form, "btSaveAs", QT_TRANSLATE_NOOP("DesignFile", "另存为…"),
                                   QT_TRANSLATE_NOOP("DesignFile", "把当前输入保存到新的设计文件（Ctrl+Shift+S）"));
  QPushButton* recentButton = FileButton(form, "btRecent", QT_TRANSLATE_NOOP("DesignFile", "最近"),
                                         QT_TRANSLATE_NOOP("DesignFile", "最近打开或保存的设计文件"));
  // The menu starts empty; FillRecentMenu rebuilds it each time it is about to show, so it lists
  // recent_ as it is at that moment.
  recentMenu_ = new QMenu(form);
  recentButton->setMenu(recentMenu_);
  connect(recentMenu_, &QMenu::aboutToShow, this, &DesignFileControls::FillRecentMenu);
  connect(open, &QPushButton::clicked, this, &DesignFileControls::Open);
  connect(save, &QPushButton::clicked, this, &DesignFileControls::Save);
  connect(saveAs, &QPushButton::clicked, this, &DesignFileControls::SaveAs);

  // The same three commands as the buttons, bound to keys through actions added to the form, so
  // the keys work wherever the focus is in the window.
  const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); }},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); }},
  };
  for (const auto& [keys, command] : shortcuts) {
    auto* action = new QAction(form);
    action->setShortcut(keys);
    // Connected with this object as context, so the connection ends when this object is destroyed.
    connect(action, &QAction::triggered, this, command);
    form->addAction(action);
  }
  // The inputs, the hand edits and components, the file's settings: all of them the design's.
  connect(document, &DesignDocument::designChanged, this, &DesignFileControls::UpdateTitle);
  // Cached so UpdateTitle has something to compare with; titleChanged is not emitted here.
  title_ = Title();
}

QString DesignFileControls::Title() const {
  // Translated anew on each call.
  const QString caption = QCoreApplication::translate("FormVORN", kWindowCaption);
  // Without a file there is nothing to mark, so HasUnsavedChanges is not consulted.
  if (filePath().isEmpty()) return caption;
  const QString mark = HasUnsavedChanges() ? QStringLiteral("*") : QString();
  return QFileInfo(filePath()).fileName() + mark + QStringLiteral(" - ") + caption;
}

void DesignFileControls::UpdateTitle() {
  const QString title = Title();
  // designChanged also fires for edits that leave the text the same (every edit after the first
  // keeps the same mark), so titleChanged goes out only when the text differs.
  if (title == title_) return;
  title_ = title;
  emit titleChanged(title);
}

void DesignFileControls::Open() {
  // Asked before the file dialog, so a cancelled question or a failed save leaves the dialog
  // unshown and the design in place.
  if (!MaySetAside()) return;
  const QString folder =
      filePath().isEmpty() ? folders_.StartFolder(DesignKind().suffix) : QFileInfo(filePath()).absolutePath();
  // A cancelled dialog gives no value and nothing is read; Read's result is dropped because Read
  // has already shown any error.
  if (const std::optional<QString> chosen = prompts_().AskOpenFileName(DesignKind(), folder)) Read(*chosen);
}

// Short-circuits: if the user refuses to set the design aside, nothing is read. Each entry of the
// recent menu calls this.
bool DesignFileControls::OpenFile(const QString& path) { return MaySetAside() && Read(path); }

bool DesignFileControls::Read(const QString& path) {
  // Read into a local first, so a file that fails leaves the document as it was.
  Design design;
  try {
    design = ReadDesignFile(FileName(path));
  } catch (const UserError& error) {
    prompts_().ShowError(QString::fromStdString(error.shownText()));
    // A path that no longer exists leaves the recent list; a file that exists but cannot be read
    // stays in it.
    if (!QFileInfo::exists(path)) recent_.Remove(path);
    return false;
  }
  // The absolute path is what the folders, the recent list and the document keep, so one file
  // reached by different relative paths gives one recent entry.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  folders_.Remember(DesignKind().suffix, absolute);
  recent_.Add(absolute);
  document_->ReplaceDesign(design);
  // What the window shows of it: a selector's index it has no item for is not a change of the user's.
  document_->MarkSaved(absolute);
  return true;
}

bool DesignFileControls::Save() {
  // With no file yet, 保存 works as 另存为…, dialog included.
  if (filePath().isEmpty()) return SaveAs();
  return WriteTo(filePath());
}

bool DesignFileControls::SaveAs() {
  const QString folder =
      filePath().isEmpty() ? folders_.StartFolder(DesignKind().suffix) : QFileInfo(filePath()).absolutePath();
  // Offers design.ruvo when there is no file, else the current file's name.
  const QString offered = filePath().isEmpty() ? QStringLiteral("design.ruvo") : QFileInfo(filePath()).fileName();
  const std::optional<QString> chosen = prompts_().AskSaveFileName(DesignKind(), folder, offered);
  // A cancelled dialog returns false without writing; MaySetAside passes that on as a refusal to
  // go on.
  return chosen && WriteTo(*chosen);
}

bool DesignFileControls::WriteTo(const QString& path) {
  try {
    // Writes the document's design as it is now; on an error nothing below runs, so the path,
    // saved mark, folders and recent list stay unchanged.
    WriteDesignFile(FileName(path), document_->design());
  } catch (const UserError& error) {
    prompts_().ShowError(QString::fromStdString(error.shownText()));
    return false;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The document takes the new path, so after 另存为… a later 保存 writes to the new file.
  document_->MarkSaved(absolute);
  folders_.Remember(DesignKind().suffix, absolute);
  recent_.Add(absolute);
  return true;
}

bool DesignFileControls::MaySetAside() {
  // No unsaved changes, which includes having no file, so nothing is asked.
  if (!HasUnsavedChanges()) return true;
  switch (prompts_().AskSaveChanges(QFileInfo(filePath()).fileName())) {
    // Goes through Save, so with no file the save dialog opens, and cancelling it also stops the
    // caller.
    case UnsavedChoice::Save: return Save();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: return false;
  }
  // Reached only for a value outside the three choices, which counts as a refusal to go on.
  return false;
}

void DesignFileControls::FillRecentMenu() {
  // Cleared each time so entries do not pile up across showings.
  recentMenu_->clear();
  for (const QString& path : recent_.paths()) {
    // The path is captured by value, so each entry opens the file it was made for even if recent_
    // changes before the click.
    recentMenu_->addAction(path, this, [this, path] { OpenFile(path); });
  }
  // An empty list shows one disabled entry, so the menu never opens blank.
  if (recent_.paths().isEmpty())
    recentMenu_->addAction(QCoreApplication::translate("DesignFile", "（无）"))->setEnabled(false);
}

}  // namespace ruvo::app
