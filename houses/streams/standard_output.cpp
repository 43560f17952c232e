/*
 * Converts the text, writes it and returns an exit status; write()'s result can be dropped because
 * close() reports earlier failures too.
 */
#include "streams/standard_output.h"

#include <string>

#include "streams/charset.h"
#include "streams/diagnostics.h"

namespace houses {

int write_product(std::string_view program, std::string_view utf8_text) {
  StandardOutput out;
  out.write(to_console_charset(utf8_text));
  if (out.close()) return 0;
  report_error(program, "błąd zapisu na standardowe wyjście: " + system_reason(out.error()));
  return 1;
}

}  // namespace houses
