// The user's decimal separator, the one thing of the locale that the program uses.
#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "base/number_text.h"

namespace ruvo {

char LocaleDecimalSeparator() {
  locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (user == locale_t{}) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  char separator = '.';
  // Only the two separators numbers are written with: any other would be read into the digits.
  if (radix != nullptr && std::strlen(radix) == 1 && (radix[0] == '.' || radix[0] == ',')) separator = radix[0];
  freelocale(user);
  return separator;
}

}  // namespace ruvo
