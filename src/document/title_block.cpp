// Filling a title block's fields by name.
#include "document/title_block.h"

namespace ruvo {

bool SetTitleBlockField(TitleBlockTexts& texts, const std::string& key, const std::string& value) {
  const struct {
    const char* english;
    const char* chinese;
    std::string TitleBlockTexts::*field;
  } fields[] = {
      {"title", "图名", &TitleBlockTexts::title},       {"number", "图号", &TitleBlockTexts::number},
      {"designer", "设计", &TitleBlockTexts::designer}, {"checker", "审核", &TitleBlockTexts::checker},
      {"date", "日期", &TitleBlockTexts::date},         {"sheet", "张次", &TitleBlockTexts::sheet},
      {"company", "单位", &TitleBlockTexts::company},
  };
  for (const auto& f : fields) {
    if (key == f.english || key == f.chinese) {
      texts.*f.field = value;
      return true;
    }
  }
  return false;
}

}  // namespace ruvo
