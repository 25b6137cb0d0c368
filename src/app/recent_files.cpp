// The recent design files.
#include "app/recent_files.h"

#include <QFileInfo>

namespace ruvo::app {
namespace {

const QString kKey = QStringLiteral("recentDesigns");

}  // namespace

// Making the path absolute lets two spellings of the same file merge. The removal moves an
// existing entry to the front, and the trimming drops the oldest once the list would exceed
// kMaxFiles.
void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  paths_.removeAll(absolute);
  paths_.prepend(absolute);
  while (paths_.size() > kMaxFiles) paths_.removeLast();
  Store();
}

void RecentFiles::Remove(const QString& path) {
  paths_.removeAll(QFileInfo(path).absoluteFilePath());
  Store();
}

void RecentFiles::KeepIn(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  // `settings` must be non-null. The stored list replaces the one held in memory and is cut to
  // kMaxFiles.
  paths_ = settings_->value(kKey).toStringList().mid(0, kMaxFiles);
}

void RecentFiles::Store() {
  // Without settings the list lives in memory only.
  if (settings_) settings_->setValue(kKey, paths_);
}

}  // namespace ruvo::app
