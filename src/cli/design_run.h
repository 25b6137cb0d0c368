// ruvo-cli best | size | table: the design aids on the command line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ruvo::cli {

// Whether `word` names a design aid (the first argument of ruvo-cli).
bool IsDesignCommand(const std::string& word);

// Runs the design aid named by args[0] with the options after it. Returns the exit status: 0 on
// success, 1 when no shell holds the tubes asked for, 2 for a usage error or a rejected input
// (message on `err`). A table shows its progress on `err` when that is a terminal.
int RunDesignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ruvo::cli
