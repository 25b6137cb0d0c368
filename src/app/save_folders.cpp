// Save dialog start folders.
#include "app/save_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ruvo::app {

namespace {

// `path` with its links resolved where it exists, made absolute and clean where not.
QString Resolved(const QString& path) {
  // canonicalFilePath resolves links but is empty for a path that does not exist, so such a path
  // is only made absolute and cleaned. For example, "a/../b" becomes the working folder plus "/b".
  const QFileInfo info(path);
  const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool InTrees(const QString& path, std::initializer_list<const char*> trees) {
  const QString resolved = Resolved(path);
  for (const char* tree : trees) {
    const QString root = QString::fromLatin1(tree);
    // Roots match whole path components only: "/proc" and "/proc/x" match, "/processes" does not.
    if (resolved == root || resolved.startsWith(root + QLatin1Char('/'))) return true;
  }
  return false;
}

}  // namespace

bool SaveFolders::IsSpecial(const QString& path) { return InTrees(path, {"/proc", "/sys", "/dev"}); }

bool SaveFolders::IsSystemFolder(const QString& path) {
  return InTrees(path, {"/usr", "/bin", "/sbin", "/lib", "/lib64", "/opt", "/snap", "/nix/store"});
}

bool SaveFolders::IsUsable(const QString& folder) {
  // The empty string and the special trees are turned away before the filesystem is asked anything
  // about the folder.
  if (folder.isEmpty() || IsSpecial(folder)) return false;
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

QString SaveFolders::Fallback() {
  for (const QString& folder : {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                QDir::homePath(), QDir::tempPath()}) {
    if (IsUsable(folder)) return folder;
  }
  // When none of the three is usable, home is returned regardless.
  return QDir::homePath();
}

QString SaveFolders::StartFolder(const QString& kind) const {
  // An unknown kind gives an empty string, which is unusable and so falls back.
  const QString last = last_.value(kind);
  return IsUsable(last) ? last : Fallback();
}

QString SaveFolders::ScriptStartFolder(const QString& kind, const QString& programFolder) const {
  if (IsUsable(programFolder) && !IsSystemFolder(programFolder)) return programFolder;
  return StartFolder(kind);
}

void SaveFolders::Remember(const QString& kind, const QString& chosenFile) {
  const QString folder = QFileInfo(chosenFile).absolutePath();
  // Usability is not checked here; StartFolder checks it when the folder is next used.
  if (!IsSpecial(folder)) last_.insert(kind, folder);
}

}  // namespace ruvo::app
