// The option scanner of ruvo-cli's command lines.
#include "cli/option_scanner.h"

#include "cli/cli_options.h"

namespace ruvo::cli {

// Holds a reference to `args`, which must outlive the scanner.
OptionScanner::OptionScanner(const std::vector<std::string>& args, size_t first) : args_(args), index_(first) {}

bool OptionScanner::Next() {
  // The first call stays on `first`; later calls step past the current argument and past any value
  // Value took, since Value leaves index_ on that value.
  if (started_) ++index_;
  started_ = true;
  if (index_ >= args_.size()) return false;
  name_ = args_[index_];
  inlineValue_.reset();
  // Only "--" arguments are split, at the first '=': "--pass=2-2" gives "--pass" and "2-2", while
  // "-x=1" stays whole.
  if (const size_t eq = name_.find('='); name_.rfind("--", 0) == 0 && eq != std::string::npos) {
    inlineValue_ = name_.substr(eq + 1);
    name_.resize(eq);
  }
  return true;
}

std::string OptionScanner::Value() {
  if (inlineValue_) return *inlineValue_;
  if (!HasFollowingArgument()) throw UsageError("option " + name_ + " needs a value");
  return args_[++index_];
}

void OptionScanner::Flag() const {
  if (inlineValue_) throw UsageError("option " + name_ + " takes no value");
}

}  // namespace ruvo::cli
