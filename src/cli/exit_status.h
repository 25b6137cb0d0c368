// The exit statuses of ruvo-cli, in one place (the README's command-line section lists them).
#pragma once

namespace ruvo::cli {

inline constexpr int kExitSuccess = 0;
// ruvo-cli size: no shell diameter holds the tubes asked for.
inline constexpr int kExitNoShell = 1;
// A usage error, a rejected input, or an output (a file, standard output) that could not be written.
inline constexpr int kExitFailure = 2;
// The layout ran, but a file output asked for was not written because no tube fits: an earlier file of
// that name is left as it was and does not belong to this layout.
inline constexpr int kExitNothingWritten = 3;
// ruvo-cli --strict: everything asked for was done, but a design check of the layout failed.
inline constexpr int kExitChecksFailed = 4;

}  // namespace ruvo::cli
