// What every page of a release drawing shares: GB/T 10609.1's title block and GB/T 14689's centring
// marks (drawn by release_sheet.cpp for the tube sheet's page and the baffle's alike).
#pragma once

#include "document/title_block.h"
#include "export/release_sheet.h"

namespace ruvo {

// The title block's size on paper, mm: as wide as the column of tables above it.
inline constexpr double kReleaseTitleBlockWidth = 180;
inline constexpr double kReleaseTitleBlockHeight = 56;

// The title block of `texts` with its lower-right corner at (right, bottom) on the paper of `sheet`
// (mm), its scale the sheet's. Throws UserError(messages::kTitleBlockTextTooLong) naming the field
// whose text fits its cell in no way.
void AddTitleBlock(ReleaseSheet& sheet, const TitleBlockTexts& texts, double right, double bottom);

// The centring marks of the sheet's paper; one that meets the column of the title block and tables
// (left edge `columnLeft`, top `columnTop`, mm) stops at the frame.
void AddCentringMarks(ReleaseSheet& sheet, double columnLeft, double columnTop);

}  // namespace ruvo
