// Every fixed text the program says to its user, in one place. Texts built around a value (a
// conversion error quoting the typed text, a file error naming the system's code) are formed where
// they arise, from the patterns here.
#pragma once

#include "base/translation.h"

namespace ruvo::messages {

// Refusals of the layout command.
inline constexpr TranslatableText kShellTooLarge =
    RUVO_TEXT("Messages", "壳内径不能超过 4200 mm");
inline constexpr TranslatableText kNonPositiveSize =
    RUVO_TEXT("Messages", "壳径、管外径和管心距必须大于 0");
inline constexpr TranslatableText kTooManyTubes =
    RUVO_TEXT("Messages", "布管数超过上限 1000000");
inline constexpr TranslatableText kPixelOutOfRange =
    RUVO_TEXT("Messages", "坐标超出范围");
// The tube length box (heat-transfer area): blank, or a length of 0 or more.
inline constexpr TranslatableText kTubeLengthNegative =
    RUVO_TEXT("Messages", "管长不能为负");
// A U-tube bundle pairs the holes across a plate on the horizontal axis; the list is every such
// arrangement of the pass selector.
inline constexpr TranslatableText kUTubeArrangement =
    RUVO_TEXT("Messages", "U形管只能用于水平中线上有分程隔板的管程：2、4、8、10、12、4-2、6-2、6-3");
inline constexpr TranslatableText kBendRadiusNotPositive =
    RUVO_TEXT("Messages", "弯管半径必须大于 0");

// The pitch check when the pitch box is left.
inline constexpr TranslatableText kPitchTooSmall =
    RUVO_TEXT("Messages", "管心距太小！");

// The script export.
inline constexpr TranslatableText kZeroScale =
    RUVO_TEXT("Messages", "比例不能为 0");
// A scale so small that a coordinate of the script leaves the range of a double, which CAD programs
// cannot read.
inline constexpr TranslatableText kScaleTooSmall =
    RUVO_TEXT("Messages", "比例太小，坐标超出范围");
// A scale that ruvo-cli and a design file refuse (the window writes any scale but 0).
inline constexpr TranslatableText kScriptScaleOutOfRange =
    RUVO_TEXT("Messages", "比例应为 0.001 到 1000000 之间的数");

// File errors, by the system's error code; any other code is "I/O error <code> (<the system's words>)".
inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kInvalidFilename = "Invalid filename";
inline constexpr const char* kTooManyOpenFiles = "Too many open files";
inline constexpr const char* kFileAccessDenied = "File access denied";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kIoErrorPrefix = "I/O error ";
inline constexpr const char* kNoPipeReader = "No program is reading the pipe";
inline constexpr const char* kNotOpenForWriting = "Not open for writing";
// A target on /proc, /sys or another of the kernel's file systems: never opened.
inline constexpr const char* kKernelFile = "Refused: a file of the kernel (/proc, /sys), not a drawing's";

// Input files that are small by nature (ruvo-cli size --series-file).
inline constexpr const char* kNotARegularFile = "not a regular file";
inline constexpr const char* kFileTooLarge = "larger than 1 MiB";

// The pictures of the diagram (PDF, SVG, PNG).
inline constexpr TranslatableText kDrawingBeyondA3 =
    RUVO_TEXT("Messages", "按此比例图纸超出 A3 幅面");
inline constexpr TranslatableText kDrawingBeyondPaper =
    RUVO_TEXT("Messages", "按此比例图纸超出所选幅面");
// A scale at which the shell would be drawn smaller than 1 mm: a blank page.
inline constexpr TranslatableText kShellBelowOneMillimetre =
    RUVO_TEXT("Messages", "按此比例壳体图形小于 1 mm");
// A title-block text too long for its cell at the smallest height, wrapped: followed by "：" and the
// field's name.
inline constexpr TranslatableText kTitleBlockTextTooLong =
    RUVO_TEXT("Messages", "标题栏文字过长，缩小换行后仍放不下");
inline constexpr TranslatableText kPictureFailed =
    RUVO_TEXT("Messages", "无法生成图片");

// The design aids: tube-count tables and the smallest shell.
inline constexpr TranslatableText kSeriesStepNotPositive =
    RUVO_TEXT("Messages", "壳径步长必须大于 0");
inline constexpr TranslatableText kSeriesReversed =
    RUVO_TEXT("Messages", "末壳径小于首壳径");
inline constexpr TranslatableText kSeriesTooLong =
    RUVO_TEXT("Messages", "壳径个数超过上限 100000");
inline constexpr TranslatableText kSeriesEmpty =
    RUVO_TEXT("Messages", "没有壳径");
inline constexpr TranslatableText kPassesEmpty =
    RUVO_TEXT("Messages", "没有管程");
inline constexpr TranslatableText kSizeStepTooFine =
    RUVO_TEXT("Messages", "壳径步长不能小于 0.001 mm");
inline constexpr TranslatableText kExactNeedsWholeMillimetres =
    RUVO_TEXT("Messages", "精确计数的壳径须为 1 至 4200 mm 的整数");

// The tube sheet as built: the impingement plate, hole edits by number.
inline constexpr TranslatableText kImpingementPlateDoesNotFit =
    RUVO_TEXT("Messages", "防冲板放不下：接管内径对壳径太大");
inline constexpr TranslatableText kNozzleNotPositive =
    RUVO_TEXT("Messages", "接管内径必须大于 0");
inline constexpr TranslatableText kNozzleOutsideBelowBore =
    RUVO_TEXT("Messages", "接管外径不能小于接管内径");
// %1: the number asked for.
inline constexpr TranslatableText kNoSuchHole =
    RUVO_TEXT("Messages", "没有编号为 %1 的管孔");

// The tube sheet's solid (STEP): its plate and what it asks of it.
inline constexpr TranslatableText kSheetThicknessMissing =
    RUVO_TEXT("Messages", "--step 需要管板厚度：--sheet-thickness T（mm）");
inline constexpr TranslatableText kSheetSizeNotPositive =
    RUVO_TEXT("Messages", "管板厚度和外径必须大于 0");
inline constexpr TranslatableText kSheetThinnerThanThread =
    RUVO_TEXT("Messages", "管板厚度必须大于拉杆螺纹孔深度");
inline constexpr TranslatableText kSheetTooSmallForHoles =
    RUVO_TEXT("Messages", "管板外径太小：管孔超出管板边缘");
inline constexpr TranslatableText kSolidsUnavailable =
    RUVO_TEXT("Messages", "此版本没有 Open CASCADE，不能输出 STEP");
// Patterns (FormatText): the pass-partition grooves on the channel side and the tubes.
// %1 the groove's width, %2 the number of holes it crosses, %3 and %4 the first one's centre, mm.
inline constexpr TranslatableText kGrooveCrossesHoles =
    RUVO_TEXT("Messages", "分程隔板槽（宽 %1 mm）会穿过 %2 个管孔，第一个在 (%3, %4)：请加宽分程隔板处的通道，或不开槽（--no-grooves）");
// %1 the plate's thickness, %2 the groove's depth, mm.
inline constexpr TranslatableText kSheetThinnerThanGroove =
    RUVO_TEXT("Messages", "管板厚度 %1 mm 必须大于分程隔板槽深度 %2 mm");
// %1 the plate's thickness, %2 the groove's depth, %3 the tie rods' thread depth, mm.
inline constexpr TranslatableText kSheetThinnerThanGrooveAndThread =
    RUVO_TEXT("Messages", "管板厚度 %1 mm 必须大于分程隔板槽深度 %2 mm 与拉杆螺纹孔深度 %3 mm 之和");
// %1 the shell's inside diameter, mm.
inline constexpr TranslatableText kNoGrooveSize =
    RUVO_TEXT("Messages", "GB 151 数据没有壳径 %1 mm 的分程隔板槽尺寸：请补上数据，或不开槽（--no-grooves）");
// %1 the tubes' wall thickness, %2 their outside diameter, mm.
inline constexpr TranslatableText kTubeWallTooThick =
    RUVO_TEXT("Messages", "换热管壁厚 %1 mm 必须大于 0 且小于外径 %2 mm 的一半");

// The GB 151 data file; %1 is its path: "GB 151 数据文件 <path> 有误：<the fault and where it is>".
inline constexpr TranslatableText kGb151DataFault =
    RUVO_TEXT("Messages", "GB 151 数据文件 %1 有误：");
// RUVO_DATA_DIR names a folder without the data file.
inline constexpr TranslatableText kGb151DataMissing =
    RUVO_TEXT("Messages", "找不到 GB 151 数据文件 %1");
// Followed by "：" and the system's message.
inline constexpr TranslatableText kGb151DataUnreadable =
    RUVO_TEXT("Messages", "无法读取 GB 151 数据文件 %1");
// %1 the folder RUVO_DATA_DIR names.
inline constexpr TranslatableText kDataDirNotAFolder =
    RUVO_TEXT("Messages", "RUVO_DATA_DIR 所指的 %1 不是文件夹");
// The TEMA data file, as the GB 151 one; %1 is its path.
inline constexpr TranslatableText kTemaDataFault =
    RUVO_TEXT("Messages", "TEMA 数据文件 %1 有误：");
inline constexpr TranslatableText kTemaDataMissing =
    RUVO_TEXT("Messages", "找不到 TEMA 数据文件 %1");
inline constexpr TranslatableText kTemaDataUnreadable =
    RUVO_TEXT("Messages", "无法读取 TEMA 数据文件 %1");

// A text of a design file that is no number, after the text in quotes: “NaN”不是有效的数.
inline constexpr TranslatableText kNotANumberInFile =
    RUVO_TEXT("Messages", "不是有效的数");
inline constexpr TranslatableText kNotAWholeNumberInFile =
    RUVO_TEXT("Messages", "不是有效的整数");

// Conversion errors: the typed text goes between the quotes.
inline constexpr const char* kNotAFloatSuffix = "' is not a valid floating point value";
inline constexpr const char* kNotAnIntegerSuffix = "' is not a valid integer value";

}  // namespace ruvo::messages
