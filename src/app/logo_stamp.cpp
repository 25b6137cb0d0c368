// The AND stamping of the logo.
#include "app/logo_stamp.h"

#include <algorithm>

#include "base/rounding.h"

namespace ruvo::app {

std::array<QPoint, 8> LogoStampCorners(QSize picture, QSize logo) {
  std::array<QPoint, 8> corners;
  for (int i = 1; i <= 8; ++i) {
    // i / 10 * height, formed in extended precision and rounded halves-to-even like every other
    // whole pixel of the diagram.
    const long double top = ruvo::RoundHalfEven(static_cast<long double>(i) / 10.0L * picture.height());
    // Integer division: for 740 and 177, (740 - 177) / 2 = 281, and odd stamps add 177 / 6 = 29,
    // giving 310.
    const int left = (picture.width() - logo.width()) / 2 + (i % 2 == 1 ? logo.width() / 6 : 0);
    corners[static_cast<size_t>(i - 1)] = QPoint(left, static_cast<int>(top));
  }
  return corners;
}

void StampLogo(QImage& picture, const QImage& logo) {
  // In RGB32 each pixel is one 32-bit QRgb, so a scan line can be read as an array of them below.
  if (picture.format() != QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB32);
  const QImage source = logo.convertToFormat(QImage::Format_RGB32);
  for (const QPoint& corner : LogoStampCorners(picture.size(), source.size())) {
    // The stamp's rows and columns that fall inside the picture: a negative corner skips the
    // leading ones, an overhang cuts the trailing ones, and a stamp wholly outside gives an empty
    // range.
    const int firstRow = std::max(0, -corner.y());
    const int lastRow = std::min(source.height(), picture.height() - corner.y());
    const int firstColumn = std::max(0, -corner.x());
    const int lastColumn = std::min(source.width(), picture.width() - corner.x());
    for (int row = firstRow; row < lastRow; ++row) {
      // Offset by the corner's column, then indexed by the stamp's column; column is at least
      // -corner.x(), so the index is never negative.
      auto* target = reinterpret_cast<QRgb*>(picture.scanLine(corner.y() + row)) + corner.x();
      const auto* stamp = reinterpret_cast<const QRgb*>(source.constScanLine(row));
      for (int column = firstColumn; column < lastColumn; ++column) target[column] &= stamp[column];
    }
  }
}

}  // namespace ruvo::app
