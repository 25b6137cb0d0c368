# Precompiled headers: the standard library, GoogleTest, nlohmann-json and Qt are parsed once per
# group of targets instead of once per source file, which is most of the time a source file of the
# window or of a test takes to build.
#
# A group's headers are compiled in one target and reused by the targets with the same compiler
# settings (REUSE_FROM). GCC refuses a precompiled header made with other settings (-fPIC against the
# default -fPIE, say) and CMake passes -Winvalid-pch, so with RUVO_WERROR a wrong reuse stops the
# build rather than going unnoticed. Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build
# without them (each file must still include what it uses; the headers below are only a speed-up).

# What most sources of the core, the CLI and the tests include.
set(RUVO_PCH_STANDARD_LIBRARY
  <algorithm> <array> <charconv> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <functional> <limits> <map> <memory> <optional> <set> <span> <sstream> <stdexcept>
  <string> <string_view> <utility> <vector>)

set(RUVO_PCH_JSON <nlohmann/json.hpp>)
set(RUVO_PCH_GOOGLETEST <gtest/gtest.h>)

# QtCore and QtGui: the pictures.
set(RUVO_PCH_QT_GUI
  <QByteArray> <QColor> <QFile> <QFont> <QFontMetricsF> <QGuiApplication> <QImage> <QObject>
  <QPainter> <QPainterPath> <QPen> <QPointF> <QPolygonF> <QRectF> <QString> <QStringList>)

# QtWidgets and the rest the window uses.
set(RUVO_PCH_QT_WIDGETS ${RUVO_PCH_QT_GUI}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QDir> <QFileDialog>
  <QFileInfo> <QFormLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPushButton>
  <QSettings> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)

# Gives target a precompiled header of its own made of the given headers.
function(ruvo_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# Lets target use the precompiled header of owner, which must be built with the same settings.
function(ruvo_reuse_precompiled_headers target owner)
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()
