// ruvo-cli's options, one row each: its name, what the usage calls its value, its usage text, the
// commands that take it and how its value is read and checked. The layout's parser and the design
// aids' parser look options up here, and the layout's usage is written from here; a bounded value
// that a design file holds too is checked by its rule in document/value_rules.h, which the design
// reader applies to the file's key.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/translation.h"

namespace ruvo::cli {

struct CliOptions;

// The commands of ruvo-cli, as a set of bits: a layout (no command word) and the design aids.
enum CommandBits : unsigned {
  kLayoutCommand = 1u << 0,
  kBestCommand = 1u << 1,
  kSizeCommand = 1u << 2,
  kTableCommand = 1u << 3,
};

struct OptionRow {
  std::string_view name;   // "--tie-rods"
  std::string_view value;  // what the usage calls its value ("auto|N"); empty for a flag
  // The usage's text beside the name; each '\n' starts a line of its own at the text's column. Empty:
  // the option stands in the usage line of the next row (--Ds and --d0 beside --Pt).
  std::string_view help;
  unsigned commands;  // CommandBits of the commands that take it
  // Reads the value as typed (empty for a flag) into `options`. Throws UsageError for a value its
  // check refuses. nullptr for a design aid's own option, which ParseDesignCommandLine reads.
  void (*read)(const std::string& value, CliOptions& options);
  // Blanks between a name and value reaching past the text's column and the text (0: they end before it).
  int gap = 0;
};

// Every option, in the order of the usage.
std::span<const OptionRow> OptionTable();

// The row of `name` ("--Ds") for `command` (a CommandBits): the row of that name that the command
// takes, else the first row of that name (which the command then refuses), or nullptr for a name no
// command has. A name may mean one thing to a layout and another to a design aid (--step).
const OptionRow* FindOption(std::string_view name, unsigned command);

// The language `--lang` asks for (its last valid value), else Chinese: read before the other options,
// so that every message, their refusals included, is said in it.
Language LanguageAsked(std::span<const std::string> args);

// The usage of a layout: every option a layout takes, from the table.
std::string LayoutUsage();

}  // namespace ruvo::cli
