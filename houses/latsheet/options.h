// latsheet's command line: which part of the table to compute, for which
// obliquity, in which form and where to write it.
#pragma once

#include <optional>
#include <string>

#include "latsheet/grid.h"
#include "latsheet/table_format.h"

namespace houses::latsheet {

struct Options {
  Grid grid = default_grid();
  Format format = Format::kText;
  std::string output = "domy_60.txt";  // "-" is standard output

  bool writes_to_standard_output() const { return output == "-"; }
  // The run without options (or with options that restate the defaults).
  bool is_default() const;
};

// The default file of each format: "domy_60.txt", "domy_60.csv", "domy_60.json"
// for the default ranges; a file whose name gives the ranges otherwise:
// "domy_50_56_2.csv" for the latitudes 50:56:2, "domy_60_ramc_350_10.txt" for
// the sidereal times 350:10.
std::string default_output(Format format, const Grid& grid);

// Reads the options into `options`. Nothing when the table is to be written;
// otherwise the exit status, after the help or the version (0) or a message
// for wrong usage (2) has been written:
//   --lat FROM:TO[:STEP]   latitudes, whole degrees, -89..89
//   --ramc FROM:TO[:STEP]  sidereal times, whole degrees, 0..359
//   --obliquity DEG | --year Y
//   --format text|csv|json, -o/--output FILE|-, -h/--help, --version
// A value given twice: the last one counts.
std::optional<int> read_options(int argc, char** argv, Options& options);

}  // namespace houses::latsheet
