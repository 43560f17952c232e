#include "cuspreport/standard_streams.h"

#include <string>

#include "cuspreport/options.h"
#include "cuspreport/program.h"
#include "process/termination.h"
#include "streams/diagnostics.h"
#include "streams/standard_output.h"

namespace houses::cuspreport {

int print_to_standard_output(std::string_view utf8_text) {
  termination::install_handlers();  // a closed pipe is a failed write
  return write_product(kProgramName, utf8_text);
}

int usage_failure(std::string_view message) {
  report_error(kProgramName, message);
  show_on_standard_error(usage_reminder());
  return 2;
}

}  // namespace houses::cuspreport
