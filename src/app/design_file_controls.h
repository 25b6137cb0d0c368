// The window's design file: 打开… (Ctrl+O), 保存 (Ctrl+S), 另存为… (Ctrl+Shift+S) and 最近 (the recent
// files) in the free space of the right panel; the title naming the file, marked while the window's
// design differs from it; the question before unsaved changes are set aside. Without a file the
// window is as described: its title is the caption alone and nothing is asked.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <functional>

#include "app/design_document.h"
#include "app/recent_files.h"
#include "app/save_folders.h"
#include "app/user_prompts.h"
#include "app/window_caption.h"
#include "document/design.h"

namespace ruvo::app {

class DesignFileControls : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons and shortcuts to `window`; keeps `document`'s file. Questions and refusals go
  // through `prompts()`.
  DesignFileControls(DesignDocument* document, QWidget* window, std::function<UserPrompts&()> prompts);

  // The file's path; empty while the window has no file.
  const QString& filePath() const { return document_->filePath(); }
  // A file is open and the window's design is not the one it holds.
  bool HasUnsavedChanges() const { return document_->HasUnsavedChanges(); }
  // "a.ruvo* - Ruvo排管引擎" while changed, "a.ruvo - Ruvo排管引擎" when saved, "Ruvo排管引擎" without a file.
  QString Title() const;
  RecentFiles& recent() { return recent_; }
  QMenu* recentMenu() const { return recentMenu_; }

  // 打开…: asks for unsaved changes, then for the file, and opens it.
  void Open();
  // Asks for unsaved changes, then reads `path` and puts its design in the document, which the
  // window shows and lays out. A file that cannot be read is shown in the error box and changes
  // nothing. False when nothing was opened.
  bool OpenFile(const QString& path);
  // 保存: writes the window's design to its file (asking for one when there is none). False when
  // cancelled or refused (the error box says why).
  bool Save();
  // 另存为…: asks for a file and writes the window's design there.
  bool SaveAs();
  // Before the window's design is set aside (closing, quitting, opening another): with unsaved
  // changes asks 保存 / 不保存 / 取消. True when the caller may go on.
  bool MaySetAside();

 signals:
  // The window's title, as Title() says, whenever it may have changed.
  void titleChanged(const QString& title);

 private:
  bool Read(const QString& path);
  bool WriteTo(const QString& path);
  void UpdateTitle();
  void FillRecentMenu();

  DesignDocument* document_;
  std::function<UserPrompts&()> prompts_;
  QString title_;
  RecentFiles recent_;
  SaveFolders folders_;
  QMenu* recentMenu_;
};

}  // namespace ruvo::app
