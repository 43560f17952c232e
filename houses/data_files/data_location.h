// Where the programs' data files are: the zone files and the place atlas
// are installed beside the executable (a Windows build ships them there),
// and an environment variable can point elsewhere (tests, other layouts).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace houses::install {

// The directory of the running executable (/proc/self/exe), or an empty
// path if the system does not say.
std::filesystem::path executable_directory();

// The value of the environment variable `variable` if it is set and not
// empty; otherwise the first of `candidates` that exists (each taken
// relative to `executable_dir` unless absolute); otherwise `fallback`.
// Relative locations are never taken from the current directory: with no
// `executable_dir` only the absolute ones are tried, and a relative
// `fallback` gives an empty path (a build that has no executable path, such
// as WebAssembly, names its data in the variables). Nothing is opened: the
// caller reports what it cannot read.
std::filesystem::path locate_data(std::string_view variable,
                                  const std::filesystem::path& executable_dir,
                                  std::initializer_list<std::filesystem::path> candidates,
                                  const std::filesystem::path& fallback);

}  // namespace houses::install
