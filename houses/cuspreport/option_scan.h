// The command line split into the options it names, in the GNU forms:
// "--name value", "--name=value", "-o value", "-ovalue", flags bundled
// ("-qo file"). Names are taken whole, never abbreviated; a value is the next
// argument whatever it looks like ("--name --lon" names "--lon"). "--" ends
// the options: the arguments after it are extra ones. What the arguments
// mean is the options' business (options.cpp).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace houses::cuspreport {

struct OptionSpec {
  std::string_view name;  // the long name, without "--"
  char letter = 0;        // the short one, or 0
  bool takes_value = false;
};

struct ScannedOptions {
  // For each option of the table, the values it was given in order: a flag
  // has one per time it was named, empty or what followed its "=".
  std::vector<std::vector<std::string>> values;
  // The arguments that name no option of the table or are no options, in
  // order, and the "--" that ended the options among them.
  std::vector<std::string> extras;
  bool options_ended = false;
  // The option last in the arguments without its value; the scan stops there.
  std::optional<std::size_t> missing_value;
};

ScannedOptions scan_options(int argc, const char* const* argv, std::span<const OptionSpec> table);

}  // namespace houses::cuspreport
