// Command-line arguments of a chart, shared by the end-to-end tests of the
// command line's outputs.
#pragma once

#include <string>
#include <vector>

namespace houses::testing {

// 1990-05-17 at 13:45 summer time in Warsaw.
inline const std::vector<std::string> kWarsaw = {"--date", "1990-05-17", "--time",   "13:45",
                                                 "--zone", "1",          "--summer", "yes",
                                                 "--lon",  "21E01",      "--lat",    "52N14"};

// `args` followed by `more`.
inline std::vector<std::string> with(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace houses::testing
