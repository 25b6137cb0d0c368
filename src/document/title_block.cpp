// Filling a title block's fields by name.
#include "document/title_block.h"

namespace ruvo {

// The lookup is a linear search of a fixed table. The first entry whose English or Chinese name
// equals `key` exactly wins, and the comparison is case-sensitive.
bool SetTitleBlockField(TitleBlockTexts& texts, const std::string& key, const std::string& value) {
  // Each entry pairs both names with a pointer to a member, so a single loop can write whichever
  // string field matches without a switch.
  const struct {
    const char* english;
    const char* chinese;
    std::string TitleBlockTexts::*field;
  } fields[] = {
      {"title", "图名", &TitleBlockTexts::title},       {"number", "图号", &TitleBlockTexts::number},
      {"designer", "设计", &TitleBlockTexts::designer}, {"checker", "审核", &TitleBlockTexts::checker},
      {"date", "日期", &TitleBlockTexts::date},         {"sheet", "张次", &TitleBlockTexts::sheet},
      {"company", "单位", &TitleBlockTexts::company},   {"standardizer", "标准化", &TitleBlockTexts::standardizer},
      {"process", "工艺", &TitleBlockTexts::process},   {"approver", "批准", &TitleBlockTexts::approver},
      {"material", "材料", &TitleBlockTexts::material}, {"weight", "重量", &TitleBlockTexts::weight},
      {"stage", "阶段标记", &TitleBlockTexts::stage},
  };
  for (const auto& f : fields) {
    if (key == f.english || key == f.chinese) {
      // Only the matched field is assigned. When no entry matches, false is returned and `texts`
      // is left untouched.
      texts.*f.field = value;
      return true;
    }
  }
  return false;
}

}  // namespace ruvo
