// ruvo-cli as a function, so tests can drive it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ruvo::cli {

// Runs ruvo-cli with the arguments after the program name, its standard output going to `out`.
// Returns the exit status of exit_status.h: kExitSuccess; kExitFailure for a usage error, a rejected
// input or a failed file output; kExitNothingWritten when no tube fits and the script asked for was
// not written. Every message goes to `err`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ruvo::cli
