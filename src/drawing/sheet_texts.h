// The words the drawings write beyond the diagram's: the labels of the sheet's lines, the release
// sheet's data table, legend and title block, and the baffle's notes. Chinese patterns with %1, %2
// for their values, each formed in the language chosen (base/translation.h).
#pragma once

#include "base/translation.h"

namespace ruvo::sheet_texts {

// Beside the lines of the layout: a baffle cut line (with its cut, %1 per cent), the flow arrow.
inline constexpr TranslatableText kBaffleCut = RUVO_TEXT("Sheet", "折流板缺口");
inline constexpr TranslatableText kBaffleCutPercent = RUVO_TEXT("Sheet", "折流板缺口%1%");
inline constexpr TranslatableText kFlowDirection = RUVO_TEXT("Sheet", "流动方向");

// The release sheet's data table: labels, then the words of its values.
namespace table {
inline constexpr TranslatableText kShellDiameter = RUVO_TEXT("DataTable", "壳体内径 Ds");
inline constexpr TranslatableText kTubeDiameter = RUVO_TEXT("DataTable", "换热管外径 d0");
inline constexpr TranslatableText kPitch = RUVO_TEXT("DataTable", "管心距 Pt");
inline constexpr TranslatableText kPattern = RUVO_TEXT("DataTable", "排列方式");
inline constexpr TranslatableText kShellClearance = RUVO_TEXT("DataTable", "壳壁间隙 ss");
inline constexpr TranslatableText kPlateClearance = RUVO_TEXT("DataTable", "隔板间隙 bs");
inline constexpr TranslatableText kPasses = RUVO_TEXT("DataTable", "管程");
inline constexpr TranslatableText kLimitCircle = RUVO_TEXT("DataTable", "布管限定圆");
inline constexpr TranslatableText kTubes = RUVO_TEXT("DataTable", "布管数");
inline constexpr TranslatableText kCentreRow = RUVO_TEXT("DataTable", "中心排管数");
inline constexpr TranslatableText kTubesPerPass = RUVO_TEXT("DataTable", "各管程管数");
inline constexpr TranslatableText kTubeLength = RUVO_TEXT("DataTable", "管长 L");
inline constexpr TranslatableText kArea = RUVO_TEXT("DataTable", "换热面积");
inline constexpr TranslatableText kComponents = RUVO_TEXT("DataTable", "零部件");
inline constexpr TranslatableText kFailedChecks = RUVO_TEXT("DataTable", "未通过的校核");
inline constexpr TranslatableText kUnits = RUVO_TEXT("DataTable", "单位");
inline constexpr TranslatableText kUnitsValue = RUVO_TEXT("DataTable", "尺寸 mm，管数 根");
// Between the items of a list in one cell.
inline constexpr TranslatableText kListSeparator = RUVO_TEXT("DataTable", "；");

inline constexpr TranslatableText kTriangular = RUVO_TEXT("DataTable", "正三角形");
inline constexpr TranslatableText kSquare = RUVO_TEXT("DataTable", "正方形");
inline constexpr TranslatableText kRotated = RUVO_TEXT("DataTable", "转角%1");
inline constexpr TranslatableText kRowOnAxis = RUVO_TEXT("DataTable", "%1 (管排对中)");
inline constexpr TranslatableText kRowsStraddleAxis = RUVO_TEXT("DataTable", "%1 (管排跨中)");

// The baffles and the bundle over them.
inline constexpr TranslatableText kBaffleCut = RUVO_TEXT("DataTable", "折流板缺口");
inline constexpr TranslatableText kCut = RUVO_TEXT("DataTable", "%1% Ds，%2");
inline constexpr TranslatableText kVertical = RUVO_TEXT("DataTable", "竖直");
inline constexpr TranslatableText kHorizontal = RUVO_TEXT("DataTable", "水平");
inline constexpr TranslatableText kBaffles = RUVO_TEXT("DataTable", "折流板");
inline constexpr TranslatableText kBaffleCount = RUVO_TEXT("DataTable", "%1 块");
inline constexpr TranslatableText kSpacing = RUVO_TEXT("DataTable", "间距 %1");
inline constexpr TranslatableText kSpacingAndCount = RUVO_TEXT("DataTable", "间距 %1，%2");
inline constexpr TranslatableText kTubesBetweenCuts = RUVO_TEXT("DataTable", "缺口间管数");
inline constexpr TranslatableText kTubesInWindows = RUVO_TEXT("DataTable", "缺口内管数");
inline constexpr TranslatableText kCrossFlowFraction = RUVO_TEXT("DataTable", "错流管比例");
inline constexpr TranslatableText kRowsBetweenCuts = RUVO_TEXT("DataTable", "缺口间管排数");
inline constexpr TranslatableText kBundleDiameter = RUVO_TEXT("DataTable", "管束外径");
inline constexpr TranslatableText kShellGaps = RUVO_TEXT("DataTable", "壳体间隙 (管束/板)");
}  // namespace table

// The legend of the release sheet: each kind's name and its call-out.
namespace legend {
inline constexpr TranslatableText kTubeHoles = RUVO_TEXT("Legend", "换热管孔");
inline constexpr TranslatableText kTieRodHoles = RUVO_TEXT("Legend", "拉杆孔");
inline constexpr TranslatableText kPluggedHoles = RUVO_TEXT("Legend", "堵管孔");
inline constexpr TranslatableText kDummyTubes = RUVO_TEXT("Legend", "挡管");
inline constexpr TranslatableText kRemoved = RUVO_TEXT("Legend", "删除");
inline constexpr TranslatableText kSealingStrips = RUVO_TEXT("Legend", "旁路挡板");
inline constexpr TranslatableText kImpingement = RUVO_TEXT("Legend", "防冲板");
// A tube hole's size where the standard's table has none for d0: "469-Ø25" and this.
inline constexpr TranslatableText kHoleSizeByStandard = RUVO_TEXT("Legend", "%1 (孔径见标准)");
inline constexpr TranslatableText kTieRodCallOut = RUVO_TEXT("Legend", "%1-M%2 深 %3");
// An inch thread: %1 the holes, %2 the thread ("1/2-13 UNC"), %3 the depth.
inline constexpr TranslatableText kTieRodThreadCallOut = RUVO_TEXT("Legend", "%1-%2 深 %3");
inline constexpr TranslatableText kDummyTubeCallOut = RUVO_TEXT("Legend", "%1 根 Ø%2，管板不钻孔");
inline constexpr TranslatableText kRemovedCallOut = RUVO_TEXT("Legend", "%1 处，不钻孔");
inline constexpr TranslatableText kSealingStripPairs = RUVO_TEXT("Legend", "%1 对");
inline constexpr TranslatableText kImpingementTop = RUVO_TEXT("Legend", "%1 mm (接管 Ø%2，上)");
inline constexpr TranslatableText kImpingementBottom = RUVO_TEXT("Legend", "%1 mm (接管 Ø%2，下)");
inline constexpr TranslatableText kImpingementTopInches = RUVO_TEXT("Legend", "%1 in (接管 Ø%2，上)");
inline constexpr TranslatableText kImpingementBottomInches = RUVO_TEXT("Legend", "%1 in (接管 Ø%2，下)");
}  // namespace legend

// The title block. The Chinese edition draws GB/T 10609.1's grid with its own labels; the English one
// ISO 7200's fields, named here.
namespace title_block {
// The drafter's defaults (document/title_block.h) as the English sheet shows them.
inline constexpr TranslatableText kDefaultTitle = RUVO_TEXT("TitleBlock", "管板布管图");
// Sheet %2 of %1.
inline constexpr TranslatableText kSheetOf = RUVO_TEXT("TitleBlock", "共 %1 张 第 %2 张");
// A title block text that fits its cell in no way: the message (%1) and the field's name (%2).
inline constexpr TranslatableText kTooLong = RUVO_TEXT("TitleBlock", "%1：%2");

inline constexpr TranslatableText kLegalOwner = RUVO_TEXT("TitleBlock", "所有者");
inline constexpr TranslatableText kTitle = RUVO_TEXT("TitleBlock", "图名");
inline constexpr TranslatableText kSupplementaryTitle = RUVO_TEXT("TitleBlock", "副标题");
inline constexpr TranslatableText kNumber = RUVO_TEXT("TitleBlock", "图号");
inline constexpr TranslatableText kDocumentType = RUVO_TEXT("TitleBlock", "文件类型");
inline constexpr TranslatableText kDocumentTypeValue = RUVO_TEXT("TitleBlock", "零件图");
inline constexpr TranslatableText kDocumentStatus = RUVO_TEXT("TitleBlock", "阶段标记");
inline constexpr TranslatableText kDateOfIssue = RUVO_TEXT("TitleBlock", "日期");
inline constexpr TranslatableText kSheet = RUVO_TEXT("TitleBlock", "张次");
inline constexpr TranslatableText kRevision = RUVO_TEXT("TitleBlock", "版本");
inline constexpr TranslatableText kCreatedBy = RUVO_TEXT("TitleBlock", "设计");
inline constexpr TranslatableText kTechnicalReference = RUVO_TEXT("TitleBlock", "审核");
inline constexpr TranslatableText kApprovedBy = RUVO_TEXT("TitleBlock", "批准");
inline constexpr TranslatableText kStandardizedBy = RUVO_TEXT("TitleBlock", "标准化");
inline constexpr TranslatableText kProcess = RUVO_TEXT("TitleBlock", "工艺");
inline constexpr TranslatableText kLanguage = RUVO_TEXT("TitleBlock", "语种");
inline constexpr TranslatableText kScale = RUVO_TEXT("TitleBlock", "比例");
inline constexpr TranslatableText kMaterial = RUVO_TEXT("TitleBlock", "材料");
inline constexpr TranslatableText kMass = RUVO_TEXT("TitleBlock", "重量");
}  // namespace title_block

// The baffle's page: its notes under their heading, and its title.
namespace baffle {
inline constexpr TranslatableText kNotesHeading = RUVO_TEXT("BaffleSheet", "说明：");
// The tube sheet's title (%1) with the baffle's word; the word alone where there is no title.
inline constexpr TranslatableText kTitle = RUVO_TEXT("BaffleSheet", "%1 折流板");
inline constexpr TranslatableText kTitleAlone = RUVO_TEXT("BaffleSheet", "折流板");

inline constexpr TranslatableText kOuterDiameterFromTable = RUVO_TEXT("BaffleSheet", "折流板外径 Ø%1（GB 151）");
inline constexpr TranslatableText kOuterDiameterIsDs =
    RUVO_TEXT("BaffleSheet", "折流板外径 Ø%1（GB 151 表中无此壳径，取 Ds）");
inline constexpr TranslatableText kCut = RUVO_TEXT("BaffleSheet", "缺口 %1% Ds，%2，缺口线距中心 %3");
inline constexpr TranslatableText kVertical = RUVO_TEXT("BaffleSheet", "竖直");
inline constexpr TranslatableText kHorizontal = RUVO_TEXT("BaffleSheet", "水平");
inline constexpr TranslatableText kAlternate = RUVO_TEXT("BaffleSheet", "相邻折流板缺口交替");
inline constexpr TranslatableText kTubeHoles = RUVO_TEXT("BaffleSheet", "管孔 %1-%2");
inline constexpr TranslatableText kDummyTubeHoles = RUVO_TEXT("BaffleSheet", "挡管孔 %1-%2");
inline constexpr TranslatableText kTieRodHoles = RUVO_TEXT("BaffleSheet", "拉杆孔 %1-Ø%2 通孔");
inline constexpr TranslatableText kPartialHoles = RUVO_TEXT("BaffleSheet", "其中 %1 孔被缺口线切开：整板钻孔后切缺口");
inline constexpr TranslatableText kNotches = RUVO_TEXT("BaffleSheet", "旁路挡板槽 %1 处，宽 %2");
inline constexpr TranslatableText kSpanAssumed =
    RUVO_TEXT("BaffleSheet", "未给折流板间距：管孔按无支撑跨距 ≤%1 选取（假定）");
inline constexpr TranslatableText kSpanWithin = RUVO_TEXT("BaffleSheet", "无支撑跨距 %1 ≤%2");
inline constexpr TranslatableText kSpanBeyond = RUVO_TEXT("BaffleSheet", "无支撑跨距 %1 >%2");
}  // namespace baffle

}  // namespace ruvo::sheet_texts
