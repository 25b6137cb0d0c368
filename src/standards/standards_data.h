// Which copy of the GB 151 data file the program reads, and the values read from it.
//
// First match wins:
//   1. the folder named by the environment variable RUVO_DATA_DIR (its gb151.json must exist);
//   2. the installed copy, share/ruvo/gb151.json beside the program's bin folder;
//   3. the copy built into the program from data/gb151.json.
// A copy that is found but malformed is refused (StandardsDataError), never passed over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "standards/gb151.h"
#include "standards/gb151_reader.h"

namespace ruvo::standards {

inline constexpr const char* kDataDirVariable = "RUVO_DATA_DIR";
inline constexpr const char* kGb151FileName = "gb151.json";
// How messages name the built-in copy.
inline constexpr const char* kBuiltInName = "(内置) data/gb151.json";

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

}  // namespace ruvo::standards
