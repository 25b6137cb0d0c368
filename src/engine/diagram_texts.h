// The words of the layout's diagram: its captions, the legend below the shell and the counts beside
// it. The window draws them, the trace records them and the pictures and DXF files of the layout
// carry them, so each is formed once, here, in the language chosen.
#pragma once

#include "base/translation.h"

namespace ruvo::diagram_texts {

// The captions: beside each baffle line, above the flow arrow, below the shell.
inline constexpr TranslatableText kBaffle = RUVO_TEXT("Diagram", "折流挡板");
inline constexpr TranslatableText kFlowDirection = RUVO_TEXT("Diagram", "流动方向");
inline constexpr TranslatableText kTitle = RUVO_TEXT("Diagram", "布管示意图");

// The legend's lines, each a label and its value (%1). "限定园" is the diagram's own spelling.
inline constexpr TranslatableText kLimitDiameter = RUVO_TEXT("Diagram", "限定园直径:%1");
inline constexpr TranslatableText kExactLimitDiameter = RUVO_TEXT("Diagram", "限定园直径:%1 (精确)");
inline constexpr TranslatableText kPatternLine = RUVO_TEXT("Diagram", "布管方式:%1");
inline constexpr TranslatableText kPassesLine = RUVO_TEXT("Diagram", "管程数:%1");
inline constexpr TranslatableText kTubesLine = RUVO_TEXT("Diagram", "布管数:%1");
inline constexpr TranslatableText kCentreRowLine = RUVO_TEXT("Diagram", "中心排管数:%1");

// The pattern's words: its shape, then each of its choices after a comma.
inline constexpr TranslatableText kTriangular = RUVO_TEXT("Diagram", "正三角形");
inline constexpr TranslatableText kSquare = RUVO_TEXT("Diagram", "正方形");
inline constexpr TranslatableText kRotated30 = RUVO_TEXT("Diagram", ",转角30°");
inline constexpr TranslatableText kRotated45 = RUVO_TEXT("Diagram", ",转角45°");
inline constexpr TranslatableText kRowOnAxis = RUVO_TEXT("Diagram", ",居中");
inline constexpr TranslatableText kRowsStraddleAxis = RUVO_TEXT("Diagram", ",对中");
inline constexpr TranslatableText kColumnsStraddleAxis = RUVO_TEXT("Diagram", ",列跨中");

// The counts of the tube sheet as built, beside the shell's lower right.
inline constexpr TranslatableText kTieRodsLine = RUVO_TEXT("Diagram", "拉杆数:%1");
inline constexpr TranslatableText kPluggedLine = RUVO_TEXT("Diagram", "堵管数:%1");
inline constexpr TranslatableText kDummyTubesLine = RUVO_TEXT("Diagram", "挡管数:%1");

}  // namespace ruvo::diagram_texts
