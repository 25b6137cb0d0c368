// ruvo-cli: the layout engine without the window, for batch work, exports and tests.
#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "base/out_of_memory.h"
#include "base/translation.h"
#include "cli/cli_run.h"
#include "cli/option_table.h"
#include "cli/standard_output.h"
#include "base/write_signals.h"

int main(int argc, char** argv) {
  // Also for the design aids' worker threads, where an exception cannot reach this function.
  ruvo::ExitOnOutOfMemory("ruvo-cli");
  ruvo::cli::ReserveStandardDescriptors();
  ruvo::IgnoreWriteSignals();
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ruvo::SetLanguage(ruvo::cli::LanguageAsked(args));
    // Standard output is written in one checked piece at the end, so that a failed write is reported.
    std::ostringstream out;
    // The failed design checks follow the summary, so they are written once it has been.
    std::ostringstream checkNotes;
    const int status = ruvo::cli::RunCli(args, out, std::cerr, checkNotes);
    const int written = ruvo::cli::WriteStandardOutput(out.view(), status, std::cerr);
    std::cerr << checkNotes.view();
    return written;
  } catch (const std::bad_alloc&) {
    std::fputs(ruvo::OutOfMemoryLine("ruvo-cli"), stderr);
    return ruvo::kOutOfMemoryStatus;
  }
}
