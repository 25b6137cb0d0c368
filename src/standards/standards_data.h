// Which copy of each data file (GB 151's gb151.json, TEMA's tema.json) the program reads, and the
// values read from it. Both files are found and read by the same rules.
//
// First match wins:
//   1. the folder named by the environment variable RUVO_DATA_DIR (the file must exist there);
//   2. the installed copy, share/ruvo/<file> beside the program's bin folder;
//   3. the copy built into the program from data/<file>.
// A copy that is found but malformed is refused (StandardsDataError), never passed over. The TEMA
// file is looked for only when TEMA values are asked for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/translation.h"
#include "standards/gb151.h"
#include "standards/gb151_reader.h"

namespace ruvo::standards {

inline constexpr const char* kDataDirVariable = "RUVO_DATA_DIR";
inline constexpr const char* kGb151FileName = "gb151.json";
inline constexpr const char* kTemaFileName = "tema.json";
// How messages name the built-in copies.
inline constexpr TranslatableText kBuiltInName = RUVO_TEXT("DataFile", "(内置) data/gb151.json");
inline constexpr TranslatableText kBuiltInTemaName = RUVO_TEXT("DataFile", "(内置) data/tema.json");

// The bytes of data/gb151.json as built into the program.
std::string_view BuiltInGb151Text();

// The file to read for a RUVO_DATA_DIR value (nullptr or empty: unset) and the folder of the running
// program; none means the built-in copy. Throws StandardsDataError when RUVO_DATA_DIR names something
// that is not a folder, a folder without the file, or a place the file cannot be looked for.
std::optional<std::filesystem::path> FindGb151File(const char* dataDir, const std::filesystem::path& programFolder);

// Reads `file`, or the built-in copy when none. Throws StandardsDataError naming the file when it is
// missing, cannot be read, is no regular file (a folder, a pipe or a device: never waited for, never
// read), is larger than kMaxGb151FileBytes or is malformed.
Gb151 LoadGb151(const std::optional<std::filesystem::path>& file);

// The values of this process: found and read once, on first use. Throws StandardsDataError (again on
// every call) when the copy found is malformed.
const Gb151& Gb151Values();
// The file those values came from, or kBuiltInName.
std::string Gb151Origin();

// The same for the TEMA file: its built-in bytes, where it is found, how it is read, the values of this
// process and where they came from (kBuiltInTemaName for the built-in copy). Its messages name
// "TEMA 数据文件" where GB 151's name "GB 151 数据文件".
std::string_view BuiltInTemaText();
std::optional<std::filesystem::path> FindTemaFile(const char* dataDir, const std::filesystem::path& programFolder);
Tema LoadTema(const std::optional<std::filesystem::path>& file);
const Tema& TemaValues();
std::string TemaOrigin();

}  // namespace ruvo::standards
