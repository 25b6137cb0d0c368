// The command lines of ruvo-cli's design aids: `best`, `size` and `table` as the first argument, then
// their own options and the inputs of a layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "design/count_frame.h"
#include "design/tube_table.h"

namespace ruvo::cli {

enum class DesignCommand { Best, Size, Table };
enum class TableFormat { Csv, Markdown, Json };

struct DesignOptions {
  DesignCommand command = DesignCommand::Best;
  CliOptions base;  // the inputs, --json, --decimal-separator, --help
  int threads = 0;  // 0: every core

  // size
  int tubes = 0;                          // --tubes, a whole number above 0
  std::optional<std::string> seriesList;  // --series
  std::optional<std::string> seriesFile;  // --series-file
  std::optional<std::string> step;        // --step, mm, read with the separator
  design::CountMode mode = design::CountMode::Window;  // --exact (size and table)

  // table
  std::optional<std::string> DsFrom, DsTo, DsStep, DsList;  // as typed, read with the separator
  std::optional<std::string> passes;                        // --passes, a list of pass texts
  design::AxisModes axis = design::AxisModes::Centred;
  TableFormat format = TableFormat::Csv;
};

// Parses args[0] (the command) and the options after it. Throws UsageError for an unknown option, a
// missing or malformed value, an option the command does not take or a missing one it needs.
DesignOptions ParseDesignCommandLine(const std::vector<std::string>& args);

// The design aids' usage; the layout's options they take come from the table of options.
std::string DesignUsage();

}  // namespace ruvo::cli
