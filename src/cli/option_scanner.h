// Walking a command line option by option, for ruvo-cli's layout and its design aids alike:
// "--name value" and "--name=value", flags that take no value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ruvo::cli {

class OptionScanner {
 public:
  // Scans args[first...].
  explicit OptionScanner(const std::vector<std::string>& args, size_t first = 0);

  // Moves to the next option; false once every argument is used.
  bool Next();
  // The option's name: the argument up to a '=' when it begins with "--", else the whole argument.
  const std::string& name() const { return name_; }
  // The argument as typed.
  const std::string& argument() const { return args_[index_]; }
  bool HasInlineValue() const { return inlineValue_.has_value(); }
  // Whether an argument follows the current one.
  bool HasFollowingArgument() const { return index_ + 1 < args_.size(); }

  // The option's value: after its '=', else the next argument, taken as it is even when it begins
  // with '-'. Throws UsageError when there is none.
  std::string Value();
  // Throws UsageError when a flag was given a value with '='.
  void Flag() const;

 private:
  const std::vector<std::string>& args_;
  size_t index_;
  bool started_ = false;
  std::string name_;
  std::optional<std::string> inlineValue_;
};

}  // namespace ruvo::cli
