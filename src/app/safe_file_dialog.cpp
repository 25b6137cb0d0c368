// A file icon provider that never opens the files it describes.
#include "app/safe_file_dialog.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <memory>

namespace ruvo::app {
namespace {

class ContentBlindIcons : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QCoreApplication::translate("FileDialog", "文件夹");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QCoreApplication::translate("FileDialog", "文件")
                            : QCoreApplication::translate("FileDialog", "%1 文件").arg(suffix.toUpper());
  }
};

// Owns the provider as a child of the dialog; the dialog's model, made earlier, goes first.
class ProviderHolder : public QObject {
 public:
  explicit ProviderHolder(QObject* parent) : QObject(parent) {}
  ContentBlindIcons provider;
};

}  // namespace

void UseContentBlindIcons(QFileDialog& dialog) {
  auto* holder = new ProviderHolder(&dialog);
  dialog.setIconProvider(&holder->provider);
}

}  // namespace ruvo::app
