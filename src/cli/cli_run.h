// ruvo-cli as a function, so tests can drive it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ruvo::cli {

// Runs ruvo-cli with the arguments after the program name. Returns the exit status: 0 on success,
// 2 for a usage error, a rejected input or a failed output (message on `err`).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ruvo::cli
