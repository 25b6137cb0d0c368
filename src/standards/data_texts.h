// What the data files' readers say of a fault, whole phrases with %1 ... for the keys and values,
// translated where they are said (base/translation.h). A message reads "<file> 有误：<path>: <fault>".
#pragma once

#include "base/translation.h"

namespace ruvo::standards::data_texts {

// Faults of a value: after the key's path.
inline constexpr TranslatableText kShouldBeObject = RUVO_TEXT("DataFile", "应为对象");
inline constexpr TranslatableText kMissing = RUVO_TEXT("DataFile", "缺少此项");
inline constexpr TranslatableText kShouldBeText = RUVO_TEXT("DataFile", "应为文字");
inline constexpr TranslatableText kShouldBeNumber = RUVO_TEXT("DataFile", "应为数");
inline constexpr TranslatableText kShouldNotBeNegative = RUVO_TEXT("DataFile", "应不小于 0");
inline constexpr TranslatableText kShouldBeFlag = RUVO_TEXT("DataFile", "应为 true 或 false");
inline constexpr TranslatableText kShouldBeNonEmptyArray = RUVO_TEXT("DataFile", "应为非空数组");
inline constexpr TranslatableText kShouldBeArray = RUVO_TEXT("DataFile", "应为数组");
inline constexpr TranslatableText kUnknownKey = RUVO_TEXT("DataFile", "未知的项");
inline constexpr TranslatableText kShouldBePositive = RUVO_TEXT("DataFile", "应大于 0");
inline constexpr TranslatableText kShouldBeCount = RUVO_TEXT("DataFile", "应为 1 至 1000000 的整数");
inline constexpr TranslatableText kShouldExceedPrevious = RUVO_TEXT("DataFile", "应大于前一项");
inline constexpr TranslatableText kOverlapsPrevious = RUVO_TEXT("DataFile", "与前一区间重叠");
inline constexpr TranslatableText kShouldBeAboveOne = RUVO_TEXT("DataFile", "应大于 1");
inline constexpr TranslatableText kPitchNotAboveDiameter = RUVO_TEXT("DataFile", "管心距应大于管外径");
inline constexpr TranslatableText kBendBelowHalfDiameter = RUVO_TEXT("DataFile", "弯管半径应大于管外径的一半");
inline constexpr TranslatableText kShouldBePositiveInteger = RUVO_TEXT("DataFile", "应为正整数");
inline constexpr TranslatableText kShouldBeInteger = RUVO_TEXT("DataFile", "应为整数");
inline constexpr TranslatableText kUnreadableValue = RUVO_TEXT("DataFile", "无法读取的值");
inline constexpr TranslatableText kNotRegularFile = RUVO_TEXT("DataFile", "不是普通文件");
inline constexpr TranslatableText kTooLarge = RUVO_TEXT("DataFile", "文件超过 1 MiB");
inline constexpr TranslatableText kEmptyTable = RUVO_TEXT("DataFile", "表为空");
inline constexpr TranslatableText kNotInchTubeFile = RUVO_TEXT("DataFile", "不是英制管数据文件");
// %1 the key it is compared with.
inline constexpr TranslatableText kShouldNotBeBelow = RUVO_TEXT("DataFile", "应不小于 %1");
inline constexpr TranslatableText kLengthShouldMatch = RUVO_TEXT("DataFile", "项数应与 %1 相同");
// %1 the key it must exceed, %2 the key of the amount.
inline constexpr TranslatableText kShouldExceedBy = RUVO_TEXT("DataFile", "减去 %2 后应大于 %1");
// %1 and %2 the keys of the range.
inline constexpr TranslatableText kShouldBeBetween = RUVO_TEXT("DataFile", "应在 %1 与 %2 之间");
// %1 the format asked for, in quotes.
inline constexpr TranslatableText kShouldBeFormat = RUVO_TEXT("DataFile", "应为 \"%1\"");
// %1 the file's version, %2 the newest this program reads.
inline constexpr TranslatableText kNewerVersion = RUVO_TEXT("DataFile", "版本 %1 比本程序能读的版本 %2 新");
// Before a syntax error: %1 its line, %2 its column.
inline constexpr TranslatableText kAtLineColumn = RUVO_TEXT("DataFile", "第 %1 行第 %2 列：");
// %1 the file and %2 what keeps it from being read (the system's words or the fault).
inline constexpr TranslatableText kCannotReadBecause = RUVO_TEXT("DataFile", "%1：%2");
// The inch-tube table: %1 its name, %2 the fault.
inline constexpr TranslatableText kInchTubeFault = RUVO_TEXT("DataFile", "标准数据文件 %1 有误：%2");

}  // namespace ruvo::standards::data_texts
