// The Qt application that fonts and painting on images need, made only when a picture is asked for.
#pragma once

namespace ruvo::picture {

// Makes a QGuiApplication when the process has none (a window's QApplication counts), on the
// offscreen platform unless QT_QPA_PLATFORM names another, so ruvo-cli paints without a display.
// It lives until the process ends.
void EnsureGuiApplication();

}  // namespace ruvo::picture
