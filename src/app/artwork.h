// The program's own pictures, painted in code so no image file has to ship: the logo stamped over the
// diagram and the three partition-shift glyphs.
#pragma once

#include <QIcon>
#include <QImage>

namespace ruvo::app {

// 177 x 28 pixels, RGB32 on a white ground: white where the diagram must show through unchanged.
QImage LogoPicture();

enum class ShiftGlyph { Left, Zero, Right };

// A 16 x 16 glyph for a shift button, with its greyed, embossed form for the disabled state.
QIcon ShiftGlyphIcon(ShiftGlyph glyph);

}  // namespace ruvo::app
