// Helpers for the export tests: layouts from the window's inputs, a scratch folder, whole-file reads.
#pragma once

#include <grp.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/layout_fixture.h"
#include "support/scratch_folder.h"

namespace ruvo::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The comma-separated fields of one CSV line (no quoting: the files' fields have no commas).
inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(line.substr(start, comma - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The lines of a script without their CR LF; throws when a line ends otherwise.
inline std::vector<std::string> ScriptLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) throw std::runtime_error("a line without CR LF at the end");
    lines.push_back(bytes.substr(start, end - start));
    if (lines.back().find_first_of("\r\n") != std::string::npos) {
      throw std::runtime_error("a bare CR or LF inside line " + std::to_string(lines.size()));
    }
    start = end + 2;
  }
  return lines;
}

// For a death-test child: writes beyond `bytes` fail with EFBIG instead of killing the process.
inline void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_IGN);
}

// Root may write anything: a child that must meet the file modes becomes "nobody".
inline void DropRoot() {
  constexpr uid_t kNobody = 65534;
  if (::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
    std::perror("giving up root");
    std::exit(4);
  }
}

}  // namespace ruvo::test
