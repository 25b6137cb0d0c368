// The exit statuses of ruvo-cli, in one place (the README's command-line section lists them).
#pragma once

namespace ruvo::cli {

inline constexpr int kExitSuccess = 0;
// A usage error, a rejected input, or an output (a file, standard output) that could not be written.
inline constexpr int kExitFailure = 2;
// The layout ran, but a file output asked for was not written because no tube fits: an earlier file of
// that name is left as it was and does not belong to this layout.
inline constexpr int kExitNothingWritten = 3;

}  // namespace ruvo::cli
