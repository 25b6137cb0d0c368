// Save dialog start folders.
#include "app/save_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ruvo::app {

bool SaveFolders::IsSpecial(const QString& path) {
  const QFileInfo info(path);
  QString resolved = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
  if (resolved.isEmpty()) resolved = QDir::cleanPath(info.absoluteFilePath());
  for (const char* tree : {"/proc", "/sys", "/dev"}) {
    const QString root = QString::fromLatin1(tree);
    if (resolved == root || resolved.startsWith(root + QLatin1Char('/'))) return true;
  }
  return false;
}

bool SaveFolders::IsUsable(const QString& folder) {
  if (folder.isEmpty() || IsSpecial(folder)) return false;
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

QString SaveFolders::Fallback() {
  for (const QString& folder : {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                QDir::homePath(), QDir::tempPath()}) {
    if (IsUsable(folder)) return folder;
  }
  return QDir::homePath();
}

QString SaveFolders::StartFolder(const QString& kind) const {
  const QString last = last_.value(kind);
  return IsUsable(last) ? last : Fallback();
}

void SaveFolders::Remember(const QString& kind, const QString& chosenFile) {
  const QString folder = QFileInfo(chosenFile).absolutePath();
  if (!IsSpecial(folder)) last_.insert(kind, folder);
}

}  // namespace ruvo::app
