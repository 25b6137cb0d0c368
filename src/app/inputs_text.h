// The inputs a design aid computes from, in the window's words, shown above its answer: what it used,
// whatever the window shows at the time.
#pragma once

#include <QString>

#include "built/tube_sheet_edits.h"
#include "engine/request_inputs.h"
#include "standards/standard.h"

namespace ruvo::app {

// "计算所用输入：浮头，换热管外径 25，管心距 32，…": the inputs that change a count, the options
// 精确限定圆 and U形管 where chosen. An ss or bend radius left to the rule set names `standard`
// (the pass lane is GB 151's under either).
QString InputsText(const RequestTexts& inputs, char decimalSeparator,
                   standards::Standard standard = standards::Standard::Gb151);

// "管板构件：拉杆（按 GB 151），挡管（间距按标准），…", or "管板构件：无": the components a tube sheet
// is built with, which take tube positions or decide where the tie rods go. Tie rods left to the rule
// set name `standard`.
QString ComponentsText(const TubeSheetComponents& components, char decimalSeparator,
                       standards::Standard standard = standards::Standard::Gb151);

}  // namespace ruvo::app
