#include "streams/diagnostics.h"

#include <string.h>

#include <string>

#include "streams/charset.h"
#include "streams/console_text.h"
#include "streams/product_output.h"

namespace houses {
namespace {

void print(console_text::Stream stream, std::string_view utf8_text) {
  console_text::write(stream, to_console_charset(utf8_text));  // nowhere left to say it if not
}

}  // namespace

void report_error(std::string_view program, std::string_view utf8_text) {
  std::string line(program);
  line += ": ";
  line += utf8_text;
  line += "\n";
  print(console_text::Stream::error, line);
}

std::string system_reason(int error) { return strerror(error); }

std::optional<int> handle_arguments(int argc, char** argv, const ProgramInfo& program) {
  if (argc <= 1) return std::nullopt;
  std::string_view first = argv[1];
  if (argc == 2 && (first == "-h" || first == "--help")) {
    return write_product(program.name, to_console_charset(program.usage));
  }
  if (argc == 2 && first == "--version") {
    return write_product(
        program.name, to_console_charset(std::string(program.name) + " " + HOUSES_VERSION + "\n"));
  }
  // A known option with something after it: that something is what is wrong.
  const bool known = first == "-h" || first == "--help" || first == "--version";
  report_error(program.name, std::string("nieznany argument \"") + argv[known ? 2 : 1] + "\"");
  print(console_text::Stream::error, program.usage);
  return 2;
}

}  // namespace houses
