// The design files opened or saved last, newest first, kept in the program's settings where it has
// them (the window alone keeps them for its lifetime only, so that tests never touch a user's list).
#pragma once

#include <QSettings>
#include <QStringList>
#include <memory>

namespace ruvo::app {

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  const QStringList& paths() const { return paths_; }
  // Puts `path` (absolute) first, once.
  void Add(const QString& path);
  void Remove(const QString& path);
  // Reads the list from `settings` and writes every change back there.
  void KeepIn(std::unique_ptr<QSettings> settings);

 private:
  void Store();

  QStringList paths_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace ruvo::app
