// Finding and reading the data file once per process.
#include "standards/standards_data.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <variant>

#include "base/messages.h"
#include "base/safe_file_writer.h"
#include "base/small_file.h"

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
  namespace fs = std::filesystem;
  std::error_code error;
  if (dataDir != nullptr && *dataDir != '\0') {
    const fs::path folder(dataDir);
    const fs::file_status folderStatus = fs::status(folder, error);
    if (fs::exists(folderStatus) && !fs::is_directory(folderStatus)) {
      throw StandardsDataError(messages::kDataDirNotAFolderBefore + folder.string() +
                               messages::kDataDirNotAFolderAfter);
    }
    const fs::path file = folder / kGb151FileName;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
      // Missing, or a folder on the way that may not be searched.
      if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        throw StandardsDataError(messages::kStandardsDataMissing + file.string());
      }
      throw StandardsDataError(messages::kStandardsDataUnreadable + file.string() + "：" +
                               FileErrorMessage(error.value()));
    }
    // Anything else that exists (a folder, a pipe, a device) is refused by the reader, unopened or unread.
    return file;
  }
  if (!programFolder.empty()) {
    const fs::path installed = programFolder / RUVO_DATA_FROM_BIN / kGb151FileName;
    if (fs::is_regular_file(installed, error)) return installed.lexically_normal();
  }
  return std::nullopt;
}

Gb151 LoadGb151(const std::optional<std::filesystem::path>& file) {
  if (!file) return ReadGb151(BuiltInGb151Text(), kBuiltInName);
  const std::string path = file->string();
  std::string text;
  try {
    text = ReadSmallRegularFile(path, kMaxGb151FileBytes);
  } catch (const SmallFileError& e) {
    using Fault = SmallFileError::Fault;
    const std::string fault = messages::kStandardsDataFaultBefore + path + messages::kStandardsDataFaultAfter;
    switch (e.fault()) {
      case Fault::NotRegular: throw StandardsDataError(fault + "不是普通文件");
      case Fault::TooLarge: throw StandardsDataError(fault + kGb151TooLarge);
      case Fault::CannotOpen:
        if (e.error() == ENOENT) throw StandardsDataError(messages::kStandardsDataMissing + path);
        break;
      case Fault::CannotRead: break;
    }
    throw StandardsDataError(messages::kStandardsDataUnreadable + path + "：" + e.what());
  }
  return ReadGb151(text, path);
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
