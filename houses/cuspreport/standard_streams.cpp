/*
 * Shows the message ahead of the reminder and returns the status, so place_fields can pass it
 * straight on.
 */
#include "cuspreport/standard_streams.h"

#include <string>

#include "cuspreport/options.h"
#include "cuspreport/program.h"
#include "streams/diagnostics.h"

namespace houses::cuspreport {

int usage_failure(std::string_view message) {
  report_error(kProgramName, message);
  show_on_standard_error(usage_reminder());
  return 2;
}

}  // namespace houses::cuspreport
