// The logo stamped over a finished diagram: eight copies down the picture, each ANDed into it, so the
// diagram darkens where the logo is dark and shows through unchanged where the logo is white.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

namespace ruvo::app {

// Top-left corners in pixels of the eight stamps on a `picture`-sized diagram: the i-th (1 ... 8) at
// top round-half-even(i / 10 * height) and left (width - logo width) div 2, plus logo width div 6
// for odd i. For 740 x 688 and 177 x 28: (310, 69), (281, 138), ..., (281, 550).
std::array<QPoint, 8> LogoStampCorners(QSize picture, QSize logo);

// Each pixel under a stamp becomes pixel AND logo pixel, bit by bit; stamps are clipped to the
// picture. Both images are turned into RGB32 first if they are not.
void StampLogo(QImage& picture, const QImage& logo);

}  // namespace ruvo::app
