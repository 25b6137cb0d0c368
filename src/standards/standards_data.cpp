// Finding and reading each data file once per process, GB 151's and TEMA's by the same code.
#include "standards/standards_data.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <variant>

#include "base/messages.h"
#include "base/safe_file_writer.h"
#include "base/small_file.h"
#include "base/translation.h"
#include "standards/data_texts.h"

namespace ruvo::standards {

// The bytes of each built-in copy, together with their lengths.
extern const unsigned char kBuiltInGb151[];
extern const std::size_t kBuiltInGb151_size;
extern const unsigned char kBuiltInTema[];
extern const std::size_t kBuiltInTema_size;

namespace {

// What differs between the data files: their names, their built-in copies and how messages name them.
struct DataFile {
  const char* fileName;
  // Returns the built-in copy's text, which is used when no file is found.
  std::string_view (*builtInText)();
  TranslatableText builtInName;
  std::string (*faultPrefix)(const std::string& path);  // "<...> 数据文件 <path> 有误：", translated
  std::string (*missing)(const std::string& path);
  std::string (*unreadable)(const std::string& path);  // followed by "：" and the system's words
};

const DataFile kGb151File{
    kGb151FileName, BuiltInGb151Text, kBuiltInName,
    [](const std::string& path) { return FormatText(messages::kGb151DataFault, {path}); },
    [](const std::string& path) { return FormatText(messages::kGb151DataMissing, {path}); },
    [](const std::string& path) { return FormatText(messages::kGb151DataUnreadable, {path}); }};

const DataFile kTemaFile{
    kTemaFileName, BuiltInTemaText, kBuiltInTemaName,
    [](const std::string& path) { return FormatText(messages::kTemaDataFault, {path}); },
    [](const std::string& path) { return FormatText(messages::kTemaDataMissing, {path}); },
    [](const std::string& path) { return FormatText(messages::kTemaDataUnreadable, {path}); }};

// On Linux, /proc/self/exe links to the running program. When it cannot be read, the empty path
// makes FindDataFile skip the installed copy.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

// When dataDir is set, only that folder is looked in, and a missing file there is a fault, never a
// fallback to the installed or built-in copy. Without dataDir, the installed copy is returned only
// if it is a regular file, and returning none means the built-in copy.
std::optional<std::filesystem::path> FindDataFile(const DataFile& kind, const char* dataDir,
                                                  const std::filesystem::path& programFolder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (dataDir != nullptr && *dataDir != '\0') {
    const fs::path folder(dataDir);
    const fs::file_status folderStatus = fs::status(folder, error);
    // A folder that does not exist is not refused here; the file inside it is then missing and is
    // reported as such.
    if (fs::exists(folderStatus) && !fs::is_directory(folderStatus)) {
      throw StandardsDataError(FormatText(messages::kDataDirNotAFolder, {folder.string()}));
    }
    const fs::path file = folder / kind.fileName;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
      // Missing, or a folder on the way that may not be searched.
      if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        throw StandardsDataError(kind.missing(file.string()));
      }
      // Any other error, such as being denied a look into the folder, is reported with the
      // system's words.
      throw StandardsDataError(
          FormatText(data_texts::kCannotReadBecause, {kind.unreadable(file.string()), FileErrorMessage(error.value())}));
    }
    // Anything else that exists (a folder, a pipe, a device) is refused by the reader, unopened or unread.
    return file;
  }
  if (!programFolder.empty()) {
    const fs::path installed = programFolder / RUVO_DATA_FROM_BIN / kind.fileName;
    // Errors while checking the installed copy are passed over, so that copy is treated as absent.
    if (fs::is_regular_file(installed, error)) return installed.lexically_normal();
  }
  return std::nullopt;
}

// The text of `file` and the name its messages give it; the built-in copy when none.
std::pair<std::string, std::string> DataText(const DataFile& kind, const std::optional<std::filesystem::path>& file) {
  // No file means the built-in copy, which messages name by builtInName.
  if (!file) return {std::string(kind.builtInText()), kind.builtInName.text()};
  const std::string path = file->string();
  try {
    // The read is bounded by kMaxGb151FileBytes, the same limit that ReadDataText applies to any
    // text.
    return {ReadSmallRegularFile(path, kMaxGb151FileBytes), path};
  } catch (const SmallFileError& e) {
    using Fault = SmallFileError::Fault;
    const std::string fault = kind.faultPrefix(path);
    switch (e.fault()) {
      case Fault::NotRegular: throw StandardsDataError(fault + data_texts::kNotRegularFile);
      case Fault::TooLarge: throw StandardsDataError(fault + data_texts::kTooLarge);
      case Fault::CannotOpen:
        // A file that vanished between finding and opening is reported as missing. Every other
        // open or read failure falls through to the unreadable message, followed by the reader's
        // words.
        if (e.error() == ENOENT) throw StandardsDataError(kind.missing(path));
        break;
      case Fault::CannotRead: break;
    }
    throw StandardsDataError(FormatText(data_texts::kCannotReadBecause, {kind.unreadable(path), e.what()}));
  }
}

template <typename Values>
struct Loaded {
  std::optional<std::filesystem::path> file;
  std::variant<Values, std::string> values;  // the values, or the refusal's message
};

// Finds and reads the file once, keeping either the values or the refusal's message. Only
// StandardsDataError is caught, and RUVO_DATA_DIR is read at this first use only.
template <typename Values>
Loaded<Values> LoadOnce(const DataFile& kind, Values (*load)(const std::optional<std::filesystem::path>&)) {
  Loaded<Values> result;
  try {
    result.file = FindDataFile(kind, std::getenv(kDataDirVariable), ProgramFolder());
    result.values = load(result.file);
  } catch (const StandardsDataError& e) {
    result.values = std::string(e.what());
  }
  return result;
}

template <typename Values>
const Values& ValuesOf(const Loaded<Values>& loaded) {
  // A stored refusal is thrown again on every call, with the same message each time.
  if (const auto* message = std::get_if<std::string>(&loaded.values)) throw StandardsDataError(*message);
  return std::get<Values>(loaded.values);
}

const Loaded<Gb151>& LoadedGb151() {
  // A static local, built once on first use; C++ makes that first initialization happen only once,
  // even across threads.
  static const Loaded<Gb151> loaded = LoadOnce(kGb151File, LoadGb151);
  return loaded;
}

const Loaded<Tema>& LoadedTema() {
  static const Loaded<Tema> loaded = LoadOnce(kTemaFile, LoadTema);
  return loaded;
}

}  // namespace

std::string_view BuiltInGb151Text() {
  return {reinterpret_cast<const char*>(kBuiltInGb151), kBuiltInGb151_size};
}

std::string_view BuiltInTemaText() { return {reinterpret_cast<const char*>(kBuiltInTema), kBuiltInTema_size}; }

std::optional<std::filesystem::path> FindGb151File(const char* dataDir, const std::filesystem::path& programFolder) {
  return FindDataFile(kGb151File, dataDir, programFolder);
}

std::optional<std::filesystem::path> FindTemaFile(const char* dataDir, const std::filesystem::path& programFolder) {
  return FindDataFile(kTemaFile, dataDir, programFolder);
}

Gb151 LoadGb151(const std::optional<std::filesystem::path>& file) {
  const auto [text, name] = DataText(kGb151File, file);
  return ReadGb151(text, name);
}

Tema LoadTema(const std::optional<std::filesystem::path>& file) {
  const auto [text, name] = DataText(kTemaFile, file);
  return ReadTema(text, name);
}

const Gb151& Gb151Values() { return ValuesOf(LoadedGb151()); }

const Tema& TemaValues() { return ValuesOf(LoadedTema()); }

// Does not throw for a faulty file: it reports the file that was found, or the built-in name when
// no file is held.
std::string Gb151Origin() {
  const Loaded<Gb151>& loaded = LoadedGb151();
  return loaded.file ? loaded.file->string() : kBuiltInName.text();
}

std::string TemaOrigin() {
  const Loaded<Tema>& loaded = LoadedTema();
  return loaded.file ? loaded.file->string() : kBuiltInTemaName.text();
}

}  // namespace ruvo::standards
