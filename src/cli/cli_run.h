// ruvo-cli as a function, so tests can drive it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ruvo::cli {

// Runs ruvo-cli with the arguments after the program name, its standard output going to `out`.
// Returns the exit status of exit_status.h: kExitSuccess; kExitFailure for a usage error, a rejected
// input or a failed file output; kExitNothingWritten when no tube fits and the script asked for was
// not written; with --strict, kExitChecksFailed when a check failed and nothing else did. Every
// message goes to `err`.
// The layout's failed checks go to `err` too, after everything else.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// As above, with the failed checks on `checkNotes` instead: the program writes them to standard error
// once the summary has been written to standard output.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::ostream& checkNotes);

}  // namespace ruvo::cli
