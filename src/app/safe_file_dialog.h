// Qt's own file dialog, made safe for the system's special files: it normally reads a file's first
// bytes to pick its icon and type, and a file such as /proc/kmsg never answers, freezing the window.
#pragma once

#include <QFileDialog>

namespace ruvo::app {

// Icons and types from the name and the kind of entry only, never from the contents; the provider
// lives as long as `dialog`.
void UseContentBlindIcons(QFileDialog& dialog);

}  // namespace ruvo::app
