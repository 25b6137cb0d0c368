// The texts of a drawing's title block (GB/T 10609.1): what the drafter fills in.
#pragma once

#include <string>

#include "base/translation.h"

namespace ruvo {

// The defaults are in the language of the program: a drawing in English starts with an English title.
struct TitleBlockTexts {
  std::string title = Translate("Design", "管板布管图");  // 图名
  std::string number;                 // 图号
  std::string designer;               // 设计
  std::string checker;                // 审核
  std::string date;                   // 日期
  std::string sheet = Translate("Design", "共 1 张 第 1 张");  // 张次: a layout is one sheet
  std::string company;                // 单位
  std::string standardizer;           // 标准化
  std::string process;                // 工艺
  std::string approver;               // 批准
  std::string material;               // 材料
  std::string weight;                 // 重量
  std::string stage;                  // 阶段标记

  bool operator==(const TitleBlockTexts&) const = default;
};

// Sets the field named `key`: title, number, designer, checker, date, sheet, company, standardizer,
// process, approver, material, weight, stage, or their Chinese names 图名, 图号, 设计, 审核, 日期,
// 张次, 单位, 标准化, 工艺, 批准, 材料, 重量, 阶段标记. False for any other key.
bool SetTitleBlockField(TitleBlockTexts& texts, const std::string& key, const std::string& value);

}  // namespace ruvo
