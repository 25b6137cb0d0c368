// The main window's caption, which its title shows alone or after the design file's name.
#pragma once

#include <QtGlobal>

namespace ruvo::app {

// Of context "FormVORN", translated where shown.
inline constexpr const char* kWindowCaption = QT_TRANSLATE_NOOP("FormVORN", "Ruvo排管引擎");

}  // namespace ruvo::app
