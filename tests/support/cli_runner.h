// Running ruvo-cli in-process: status, standard output and standard error of one command line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace ruvo::test {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun RunCli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace ruvo::test
