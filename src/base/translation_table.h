// The English texts, made at build time from translations/*.ts (tools/ts_table).
#pragma once

#include <cstddef>

namespace ruvo::translation_table {

struct Entry {
  const char* context;
  const char* source;
  const char* translation;
};

// Sorted by context, then source, as bytes.
extern const Entry kEnglish[];
extern const std::size_t kEnglishCount;

}  // namespace ruvo::translation_table
