// The baffle's page of the release drawing: one baffle (built/baffle_plate.h) on the paper of the
// tube sheet's page, at its scale, with the same frame and title block, its outer diameter and cut
// dimensioned and its notes above the title block. Composed in millimetres of paper, as the tube
// sheet's page, so the painter draws the primitives and the baffle's Sheet (drawing/baffle_sheet.h).
#pragma once

#include "built/baffle_plate.h"
#include "document/title_block.h"
#include "export/release_sheet.h"

namespace ruvo {

// The page of `plate` on the paper of `first` (the tube sheet's page), at its scale, so its holes are
// as large on paper as the tube sheet's; a larger standard scale only where the baffle with its notes
// would not fit there (never: the baffle is smaller than the shell). `titleBlock` fills the title
// block. Throws UserError as the title block does for a text that fits its cell in no way.
ReleaseSheet ComposeBaffleSheet(const BafflePlate& plate, const ReleaseSheet& first, const TitleBlockTexts& titleBlock);

// The title block texts of a release drawing of two pages, the tube sheet's and the baffle's: the
// sheet counts "共 2 张 第 1 张" and "共 2 张 第 2 张" where the drafter left the count as it was for
// one page (else the drafter's count on both), and the baffle's title "<title> 折流板" ("折流板"
// without a title).
struct TwoPageTitles {
  TitleBlockTexts tubeSheet;
  TitleBlockTexts baffle;
};
TwoPageTitles TwoPageTitlesOf(const TitleBlockTexts& titleBlock);

}  // namespace ruvo
