#include "cuspreport/option_scan.h"

#include <algorithm>

namespace houses::cuspreport {
namespace {

// What an argument is taken for. An option's name begins with anything but
// "-", "!", a space or a line break; "-" alone, "-5" and "-.5" are no
// options but "-x" is.
enum class Kind { kLong, kShort, kEndOfOptions, kOther };

bool may_begin_name(char c) { return c != '-' && c != '!' && c != ' ' && c != '\n'; }

Kind kind_of(std::string_view argument) {
  if (argument == "--") return Kind::kEndOfOptions;
  if (argument.size() > 2 && argument.starts_with("--") && may_begin_name(argument[2])) {
    return Kind::kLong;
  }
  if (argument.size() > 1 && argument[0] == '-' && may_begin_name(argument[1])) {
    // A digit names no option here: "-3" is a value, or an extra argument.
    return argument[1] >= '0' && argument[1] <= '9' ? Kind::kOther : Kind::kShort;
  }
  return Kind::kOther;
}

}  // namespace

ScannedOptions scan_options(int argc, const char* const* argv, std::span<const OptionSpec> table) {
  ScannedOptions scanned;
  scanned.values.resize(table.size());
  // The arguments still to read, the next one last: a bundle's rest ("-qo"
  // read as "-q", then "-o") goes back on top.
  std::vector<std::string> pending;
  for (int i = argc - 1; i >= 1; --i) pending.emplace_back(argv[i]);
  const auto take = [&pending] {
    std::string argument = std::move(pending.back());
    pending.pop_back();
    return argument;
  };
  bool options_ended = false;
  while (!pending.empty()) {
    const Kind kind = options_ended ? Kind::kOther : kind_of(pending.back());
    std::string argument = take();
    if (kind == Kind::kEndOfOptions) {
      options_ended = true;
      scanned.options_ended = true;
    }
    if (kind == Kind::kOther || kind == Kind::kEndOfOptions) {
      scanned.extras.push_back(std::move(argument));
      continue;
    }
    // The option's name, and the value written into the same argument: after
    // "=" in a long one, after the letter in a short one (a flag's rest is
    // the next flag of its bundle).
    std::string_view name, attached;
    const std::string_view text = argument;
    if (kind == Kind::kLong) {
      const std::size_t equals = text.find('=');
      name = text.substr(2, equals == std::string_view::npos ? equals : equals - 2);
      if (equals != std::string_view::npos) attached = text.substr(equals + 1);
    } else {
      name = text.substr(1, 1);
      attached = text.substr(2);
    }
    const auto spec = std::find_if(table.begin(), table.end(), [&](const OptionSpec& option) {
      return kind == Kind::kLong ? option.name == name
                                 : option.letter != 0 && name[0] == option.letter;
    });
    if (spec == table.end()) {
      scanned.extras.push_back(std::move(argument));
      continue;
    }
    std::vector<std::string>& values = scanned.values[spec - table.begin()];
    if (!spec->takes_value) {
      if (kind == Kind::kLong) {
        values.emplace_back(attached);
      } else {
        values.emplace_back();
        if (!attached.empty()) {
          std::string rest(1, '-');
          rest += attached;
          pending.push_back(std::move(rest));
        }
      }
    } else if (!attached.empty()) {
      values.emplace_back(attached);
    } else if (!pending.empty()) {
      values.push_back(take());
    } else {
      scanned.missing_value = static_cast<std::size_t>(spec - table.begin());
      break;
    }
  }
  return scanned;
}

}  // namespace houses::cuspreport
