/*
 * Parses the arguments once and hands the run to the function that fits the chosen action, whose
 * result becomes the exit status; wrong usage ends the run before any of them starts.
 */
#include "cuspreport/command_line.h"

#include <string>
#include <variant>

#include "cuspreport/batch_run.h"
#include "cuspreport/chart_run.h"
#include "cuspreport/options.h"
#include "cuspreport/place_lookup.h"
#include "cuspreport/program.h"
#include "cuspreport/standard_streams.h"
#include "cuspreport/version_text.h"
#include "streams/standard_output.h"

namespace houses::cuspreport {

int run_command_line(int argc, char** argv) {
  const auto parsed = parse_options(argc, argv);
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    return usage_failure(error->message);
  }
  const Options& options = std::get<Options>(parsed);
  switch (options.action) {
    case Options::Action::kHelp:
      return write_product(kProgramName, help_text());
    case Options::Action::kVersion:
      return write_product(kProgramName, version_text());
    case Options::Action::kBatch:
      return run_batch(options);
    case Options::Action::kFindPlace:
      // The dereference relies on parse_options, which chooses kFindPlace only when find_place
      // holds a value.
      return run_find_place(*options.find_place);
    case Options::Action::kChart:
      break;
  }
  return run_chart(options);
}

}  // namespace houses::cuspreport
