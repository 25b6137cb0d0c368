// Finding and reading the data file once per process.
#include "standards/standards_data.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <variant>

#include "base/messages.h"

namespace ruvo::standards {

extern const unsigned char kBuiltInGb151[];
extern const std::size_t kBuiltInGb151_size;

namespace {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

struct Loaded {
  std::optional<std::filesystem::path> file;
  std::variant<Gb151, std::string> values;  // the values, or the refusal's message
};

const Loaded& LoadedOnce() {
  static const Loaded loaded = [] {
    Loaded result;
    try {
      result.file = FindGb151File(std::getenv(kDataDirVariable), ProgramFolder());
      result.values = LoadGb151(result.file);
    } catch (const StandardsDataError& e) {
      result.values = std::string(e.what());
    }
    return result;
  }();
  return loaded;
}

}  // namespace

std::string_view BuiltInGb151Text() {
  return {reinterpret_cast<const char*>(kBuiltInGb151), kBuiltInGb151_size};
}

std::optional<std::filesystem::path> FindGb151File(const char* dataDir, const std::filesystem::path& programFolder) {
  std::error_code error;
  if (dataDir != nullptr && *dataDir != '\0') {
    const std::filesystem::path file = std::filesystem::path(dataDir) / kGb151FileName;
    if (!std::filesystem::is_regular_file(file, error)) {
      throw StandardsDataError(messages::kStandardsDataMissing + file.string());
    }
    return file;
  }
  if (!programFolder.empty()) {
    const std::filesystem::path installed = programFolder / RUVO_DATA_FROM_BIN / kGb151FileName;
    if (std::filesystem::is_regular_file(installed, error)) return installed.lexically_normal();
  }
  return std::nullopt;
}

Gb151 LoadGb151(const std::optional<std::filesystem::path>& file) {
  if (!file) return ReadGb151(BuiltInGb151Text(), kBuiltInName);
  std::ifstream stream(*file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream) throw StandardsDataError(messages::kStandardsDataMissing + file->string());
  return ReadGb151(text.view(), file->string());
}

const Gb151& Gb151Values() {
  const Loaded& loaded = LoadedOnce();
  if (const auto* message = std::get_if<std::string>(&loaded.values)) throw StandardsDataError(*message);
  return std::get<Gb151>(loaded.values);
}

std::string Gb151Origin() {
  const Loaded& loaded = LoadedOnce();
  return loaded.file ? loaded.file->string() : kBuiltInName;
}

}  // namespace ruvo::standards
