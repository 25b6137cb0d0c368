// Where a save dialog starts: the folder last used for that kind of file while it still exists and
// is writable, else the user's documents folder (or home). Folders of the system's special file
// trees (/proc, /sys, /dev) are never offered or remembered: reading their files can block.
#pragma once

#include <QHash>
#include <QString>

namespace ruvo::app {

class SaveFolders {
 public:
  // The folder a dialog for `kind` (e.g. "pdf") opens in.
  QString StartFolder(const QString& kind) const;
  // Remembers the folder of `chosenFile` for `kind`, unless it lies in a special file tree.
  void Remember(const QString& kind, const QString& chosenFile);
  // The script dialog's folder: the program's own folder, as the window has always opened it, where
  // it is usable and not a system folder of installed programs; else StartFolder(`kind`).
  QString ScriptStartFolder(const QString& kind, const QString& programFolder) const;

  // Under /proc, /sys or /dev (after resolving links where the path exists).
  static bool IsSpecial(const QString& path);
  // Under a folder the system installs programs in (/usr, /bin, /sbin, /opt, ...): writable for root
  // alone, never a place for the user's files.
  static bool IsSystemFolder(const QString& path);
  // An existing, writable directory outside the special trees.
  static bool IsUsable(const QString& folder);
  // The documents folder when usable, else home, else the temporary folder.
  static QString Fallback();

 private:
  QHash<QString, QString> last_;
};

}  // namespace ruvo::app
