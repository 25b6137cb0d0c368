// What every page of a release drawing shares: the title block (GB/T 10609.1's, ISO 7200's in
// English) and GB/T 14689's centring marks (drawn by release_sheet.cpp for the tube sheet's page and
// the baffle's alike).
#pragma once

#include "document/title_block.h"
#include "export/release_sheet.h"

namespace ruvo {

// The title block's size on paper, mm: as wide as the column of tables above it.
inline constexpr double kReleaseTitleBlockWidth = 180;
inline constexpr double kReleaseTitleBlockHeight = 56;

// The capitals' height of the English title block's field names, mm: ISO 7200's small lettering.
inline constexpr double kFieldNameHeight = 1.8;

// The title block of `texts` with its lower-right corner at (right, bottom) on the paper of `sheet`
// (mm), its scale the sheet's: GB/T 10609.1's in Chinese, ISO 7200's fields in English. Throws
// UserError(messages::kTitleBlockTextTooLong) naming the field whose text fits its cell in no way.
void AddTitleBlock(ReleaseSheet& sheet, const TitleBlockTexts& texts, double right, double bottom);

// The drafter's defaults as the sheet shows them: the default title ("管板布管图") and sheet count
// ("共 1 张 第 1 张") in the language chosen, any other text as written.
std::string TitleInLanguage(const std::string& title);
std::string SheetCountInLanguage(const std::string& sheet);

// The centring marks of the sheet's paper; one that meets the column of the title block and tables
// (left edge `columnLeft`, top `columnTop`, mm) stops at the frame.
void AddCentringMarks(ReleaseSheet& sheet, double columnLeft, double columnTop);

}  // namespace ruvo
