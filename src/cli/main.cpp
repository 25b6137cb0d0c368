// ruvo-cli: the layout engine without the window, for batch work, exports and tests.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return ruvo::cli::RunCli(args, std::cout, std::cerr);
}
