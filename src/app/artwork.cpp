// Painting the logo and the shift-button glyphs.
#include "app/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTransform>

namespace ruvo::app {
namespace {

// The ink colour draws the ring, the seven emblem tubes, the letters and the underline; the
// lighter colour draws only the trailing strip of tubes.
constexpr QRgb kLogoInk = qRgb(60, 110, 170);
constexpr QRgb kLogoTubes = qRgb(150, 180, 215);

// "RUVO" as strokes in 10 x 16 cells, so the logo looks the same whatever fonts are installed.
QPainterPath LetterStrokes() {
  QPainterPath path;
  // Each letter's left edge is 16 units after the one before (r 0, u 16, v 32, o 48): a 10-unit
  // cell plus a 6-unit gap.
  const double r = 0;
  path.moveTo(r, 16);
  path.lineTo(r, 0);
  path.lineTo(r + 5, 0);
  // The R's bowl runs from (5, 0) back to (5, 8); at its middle the curve reaches x = 0.125·5 +
  // 0.75·11 + 0.125·5 = 9.5, inside the 10-unit cell.
  path.cubicTo(r + 11, 0, r + 11, 8, r + 5, 8);
  path.lineTo(r, 8);
  path.moveTo(r + 5, 8);
  path.lineTo(r + 10, 16);

  const double u = 16;
  path.moveTo(u, 0);
  path.lineTo(u, 10);
  // The U's bottom reaches y = 0.125·10 + 0.75·17.5 + 0.125·10 ≈ 15.6 at its middle, just short of
  // the cell's bottom at 16.
  path.cubicTo(u, 17.5, u + 10, 17.5, u + 10, 10);
  path.lineTo(u + 10, 0);

  const double v = 32;
  path.moveTo(v, 0);
  path.lineTo(v + 5, 16);
  path.lineTo(v + 10, 0);

  const double o = 48;
  path.addEllipse(QRectF(o, 0, 10, 16));
  return path;
}

void PaintLogo(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);

  // The emblem: a shell with seven tubes in a triangular pitch.
  painter.setPen(QPen(QColor(kLogoInk), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(3, 2, 24, 24));
  painter.setPen(QPen(QColor(kLogoInk), 1.2));
  // The centre (15, 14) is the ring's centre; 0.866 is the sine of 60°, so the six outer tubes sit
  // one pitch from the middle one, and their outer edge at 6.5 + 2.4 = 8.9 stays inside the ring's
  // radius of 12.
  const QPointF centre(15, 14);
  const double pitch = 6.5;
  const QPointF tubes[] = {{0, 0},
                           {pitch, 0},
                           {-pitch, 0},
                           {pitch / 2, pitch * 0.866},
                           {-pitch / 2, pitch * 0.866},
                           {pitch / 2, -pitch * 0.866},
                           {-pitch / 2, -pitch * 0.866}};
  for (const QPointF& t : tubes) painter.drawEllipse(centre + t, 2.4, 2.4);

  // The name.
  QPen letters(QColor(kLogoInk), 2.6);
  letters.setCapStyle(Qt::RoundCap);
  letters.setJoinStyle(Qt::RoundJoin);
  painter.setPen(letters);
  // The letters span x 0 to 58 and y 0 to 16, so this shift puts them at x 37 to 95 and y 6 to 22,
  // clear of the emblem and the strip.
  painter.drawPath(LetterStrokes().translated(37, 6));

  // A strip of tubes trailing off to the right.
  painter.setPen(QPen(QColor(kLogoTubes), 1.2));
  // Odd columns drop half a pitch and lose their third tube, giving a staggered pattern of 5
  // columns of three and 4 of two, from x 112 to 168.
  for (int column = 0; column < 9; ++column) {
    const double x = 112 + column * 7.0;
    for (int row = 0; row < 3; ++row) {
      if (column % 2 == 1 && row == 2) continue;
      const double y = 7 + row * 7.0 + (column % 2 == 1 ? 3.5 : 0);
      painter.drawEllipse(QPointF(x, y), 2.4, 2.4);
    }
  }
  painter.setPen(QPen(QColor(kLogoInk), 1));
  // The half-pixel y centres the 1-pixel pen on one pixel row, so the underline stays sharp under
  // antialiasing.
  painter.drawLine(QPointF(108.5, 25.5), QPointF(174.5, 25.5));
}

QPainterPath LeftArrow() {
  QPainterPath path;
  path.moveTo(2, 8);
  path.lineTo(8, 2);
  path.lineTo(8, 5.5);
  path.lineTo(14, 5.5);
  path.lineTo(14, 10.5);
  path.lineTo(8, 10.5);
  path.lineTo(8, 14);
  path.closeSubpath();
  return path;
}

QPainterPath GlyphPath(ShiftGlyph glyph) {
  switch (glyph) {
    case ShiftGlyph::Left:
      return LeftArrow();
    case ShiftGlyph::Right:
      // This transform maps x to 16 − x, so the tip at (2, 8) lands at (14, 8) and the arrow stays
      // inside the 16-pixel glyph.
      return QTransform(-1, 0, 0, 1, 16, 0).map(LeftArrow());
    case ShiftGlyph::Zero:
      break;
  }
  // A ring with a slash: back to no shift.
  QPainterPath ring;
  // Under the path's default odd-even fill, the inner ellipse becomes a hole, leaving a ring 2
  // pixels wide.
  ring.addEllipse(QRectF(2, 2, 12, 12));
  ring.addEllipse(QRectF(4, 4, 8, 8));
  QPainterPath slash;
  slash.moveTo(12.4, 2.8);
  slash.lineTo(13.2, 3.6);
  slash.lineTo(3.6, 13.2);
  slash.lineTo(2.8, 12.4);
  slash.closeSubpath();
  // Joining the paths with united makes the slash's overlap with the ring fill once; adding them
  // to one odd-even path would cut it out.
  return ring.united(slash);
}

QPixmap GlyphPixmap(const QPainterPath& path, bool enabled) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  if (enabled) {
    painter.setBrush(QColor(20, 20, 20));
    painter.drawPath(path);
  } else {
    // The classic embossed grey: a white shadow one pixel down and right, grey on top.
    painter.setBrush(Qt::white);
    // The white copy is painted first, so the grey covers it except along the one-pixel offset
    // edge.
    painter.drawPath(path.translated(1, 1));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPath(path);
  }
  return pixmap;
}

}  // namespace

QImage LogoPicture() {
  QImage logo(177, 28, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  PaintLogo(painter);
  return logo;
}

QIcon ShiftGlyphIcon(ShiftGlyph glyph) {
  const QPainterPath path = GlyphPath(glyph);
  QIcon icon;
  icon.addPixmap(GlyphPixmap(path, true), QIcon::Normal);
  icon.addPixmap(GlyphPixmap(path, false), QIcon::Disabled);
  return icon;
}

}  // namespace ruvo::app
