// Writing and reading design files.
#include "document/design_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "document/design_fields.h"
#include "document/json_fields.h"
#include "document/value_rules.h"
#include "base/safe_file_writer.h"
#include "base/strict_json.h"
#include "base/translation.h"

namespace ruvo {
namespace {

// Deeper nesting than any design has is refused while parsing, before it costs memory.
constexpr int kMaxDepth = 16;

// %1 the file, %2 why; with its place, %2 the line and %3 the column (from 1), %4 why.
constexpr TranslatableText kCannotOpen = RUVO_TEXT("DesignFile", "无法打开设计文件 \"%1\"：%2");
constexpr TranslatableText kCannotOpenAt = RUVO_TEXT("DesignFile", "无法打开设计文件 \"%1\"：第 %2 行第 %3 列：%4");
// %1 the file, %2 why.
constexpr TranslatableText kCannotSave = RUVO_TEXT("DesignFile", "无法保存设计文件 \"%1\"：%2");
// %1 the key, %2 what its value should be.
constexpr TranslatableText kKeyRefused = RUVO_TEXT("DesignFile", "%1：%2");
// %1 the file's version, %2 the newest this program reads.
constexpr TranslatableText kNewerVersion = RUVO_TEXT("DesignFile", "由较新的 Ruvo 保存（格式版本 %1），本程序只读到版本 %2");
constexpr TranslatableText kNotUtf8 = RUVO_TEXT("DesignFile", "输入含有非 UTF-8 文字，无法写成设计文件");
constexpr TranslatableText kNotADesign = RUVO_TEXT("DesignFile", "不是 Ruvo 设计文件");
constexpr TranslatableText kNoVersion = RUVO_TEXT("DesignFile", "没有有效的格式版本");
constexpr TranslatableText kNotRegular = RUVO_TEXT("DesignFile", "不是普通文件");
constexpr TranslatableText kTooLarge = RUVO_TEXT("DesignFile", "文件超过 16 MiB，不是设计文件");

std::string Refusal(const std::string& path, const std::string& reason, int line = 0, int column = 0) {
  if (line > 0) return FormatText(kCannotOpenAt, {path, std::to_string(line), std::to_string(column), reason});
  return FormatText(kCannotOpen, {path, reason});
}

// Parses `text` as JSON, refusing a key given twice in one object and nesting deeper than kMaxDepth.
nlohmann::json ParseStrictly(std::string_view text) {
  try {
    return ParseStrictJson(text, kMaxDepth);
  } catch (const JsonFormatError& error) {
    throw DesignFormatError(error.what(), error.line(), error.column());
  }
}

}  // namespace

std::string DesignText(const Design& design) {
  // What the reader would refuse is not written either: a file saved is a file that opens.
  RefuseValuesOutOfRange(design);
  nlohmann::ordered_json document;
  int version = kDesignPlainVersion;
  JsonFieldWriter writer(document, &version);
  writer.Field("format", std::string(kDesignFormatName));
  writer.Field("version", kDesignPlainVersion);
  DescribeDesign(writer, design);
  // In its place after "format": the version the keys written need.
  document["version"] = version;
  try {
    return document.dump(2) + "\n";
  } catch (const nlohmann::json::type_error&) {
    throw DesignFormatError(kNotUtf8.text());
  }
}

Design DesignFromText(std::string_view text) {
  const nlohmann::json document = ParseStrictly(text);
  if (!document.is_object()) throw DesignFormatError(kNotADesign.text());
  const auto format = document.find("format");
  if (format == document.end() || *format != kDesignFormatName) throw DesignFormatError(kNotADesign.text());
  JsonFieldReader reader(document, "");
  std::string formatName;
  reader.Field("format", formatName);
  int version = 0;
  reader.Field("version", version);
  if (document.find("version") == document.end() || version < 1) throw DesignFormatError(kNoVersion.text());
  if (version > kDesignVersion) {
    throw DesignFormatError(FormatText(kNewerVersion, {std::to_string(version), std::to_string(kDesignVersion)}));
  }
  reader.SetDocumentVersion(version);
  Design design;
  DescribeDesign(reader, design);
  reader.RefuseUnnamedKeys();
  RefuseValuesOutOfRange(design);
  return design;
}

DesignFileError DesignValueRefused(const std::string& path, const std::string& key, const std::string& reason) {
  return DesignFileError(Refusal(path, FormatText(kKeyRefused, {key, reason})));
}

Design ReadDesignFile(const std::string& path) {
  // Without waiting: a pipe with no writer must not hold the reader; it is refused below anyway.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw DesignFileError(Refusal(path, FileErrorMessage(errno)));
  std::string text;
  int readError = 0;
  struct stat status {};
  const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (regular && static_cast<std::size_t>(status.st_size) <= kMaxDesignFileBytes) {
    // One byte more than allowed tells a file that grew past the limit.
    text.resize(kMaxDesignFileBytes + 1);
    std::size_t filled = 0;
    while (filled < text.size()) {
      const ssize_t got = read(fd, text.data() + filled, text.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) readError = errno;
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
  }
  close(fd);
  if (!regular) throw DesignFileError(Refusal(path, kNotRegular.text()));
  if (readError != 0) throw DesignFileError(Refusal(path, FileErrorMessage(readError)));
  if (static_cast<std::size_t>(status.st_size) > kMaxDesignFileBytes || text.size() > kMaxDesignFileBytes) {
    throw DesignFileError(Refusal(path, kTooLarge.text()));
  }
  try {
    return DesignFromText(text);
  } catch (const DesignFormatError& error) {
    throw DesignFileError(Refusal(path, error.what(), error.line(), error.column()));
  }
}

void WriteDesignFile(const std::string& path, const Design& design) {
  std::string text;
  try {
    text = DesignText(design);
  } catch (const DesignFormatError& error) {
    throw DesignFileError(FormatText(kCannotSave, {path, error.what()}));
  }
  try {
    WriteFileReplacing(path, text);
  } catch (const FileWriteError& error) {
    // The window and ruvo-cli both show this one message, which names the file.
    throw DesignFileError(FormatText(kCannotSave, {path, error.what()}));
  }
}

}  // namespace ruvo
