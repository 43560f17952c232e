#include "console/console.h"

#include "console/detail/number_entry.h"
#include "console/detail/terminal_modes.h"
#include "process/termination.h"
#include "streams/charset.h"
#include "streams/console_text.h"
#include "text/text.h"

namespace houses {
namespace {

constexpr std::string_view kInvalidEntry = "\nNiepoprawna liczba - wpisz ją jeszcze raz.\n";

// What a scripted key answer may be preceded by.
bool is_key_separator(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What is skipped before a number, as the formatted input of C skips it.
bool is_entry_separator(unsigned char c) { return is_key_separator(c) || c == '\v' || c == '\f'; }

// The key settings, for as long as one key is awaited.
class KeyRead {
 public:
  KeyRead() : typed_before_(terminal_modes::begin_key_read()) {}
  ~KeyRead() { terminal_modes::end_key_read(); }
  KeyRead(const KeyRead&) = delete;
  KeyRead& operator=(const KeyRead&) = delete;

  // How many bytes had been typed, and echoed, before the key settings.
  std::size_t typed_before() const { return typed_before_; }

 private:
  std::size_t typed_before_;
};

// The prompt, an entry, and again after an invalid entry.
template <typename Number, typename NextEntry, typename Parse>
std::optional<Number> read_number(Console& console, std::string_view prompt, NextEntry next_entry,
                                  Parse parse) {
  for (;;) {
    console.show(prompt);
    const std::optional<std::string> entry = next_entry();
    if (!entry) return std::nullopt;
    if (const std::optional<Number> value = parse(*entry)) return value;
    console.show(kInvalidEntry);
  }
}

}  // namespace

Console::Console() {
  termination::install_handlers();
  codeset_ = console_codeset();
  utf8_ = is_utf8_codeset(codeset_);
  output_is_terminal_ = console_text::is_console(console_text::Stream::kOutput);
  input_is_terminal_ = terminal_modes::take(0);  // standard input
}

Console::~Console() {
  if (input_is_terminal_) terminal_modes::give_back();
}

void Console::clear_screen() {
  if (output_is_terminal_ && !output_failed_) console_text::clear(console_text::Stream::kOutput);
}

void Console::show(std::string_view utf8_text) {
  write_out(to_console_charset(utf8_text, codeset_));
}

std::optional<std::string> Console::take_buffered_key() {
  if (input_.size() == 0) return std::nullopt;
  const std::size_t length = utf8_ ? static_cast<std::size_t>(text::utf8_length(input_[0])) : 1;
  std::size_t have = 1;
  while (have < length && have < input_.size() && text::is_utf8_continuation(input_[have])) ++have;
  // The rest of the character has not arrived yet. (A broken character, cut
  // short by a byte that does not continue it, is taken as far as it goes.)
  if (have < length && have == input_.size() && !input_.at_end()) return std::nullopt;
  return input_.take(have);
}

std::optional<std::string> Console::read_key() {
  if (input_is_terminal_) {
    if (std::optional<std::string> key = take_buffered_key()) return key;
    if (input_.at_end()) return std::nullopt;
    const bool echoed = terminal_modes::typing_is_echoed();
    std::optional<std::string> key;
    {
      KeyRead key_read;
      // Bytes typed before the key settings came in have been echoed; the
      // ones typed from now on are not.
      input_.count_as_shown(key_read.typed_before());
      while (!key) {
        const bool more = input_.fill(InputReader::Shown::none);
        key = take_buffered_key();
        if (!more) break;
      }
    }
    // Bytes that came in after the key was read but before line mode was
    // back have not been echoed, and line mode hands them over as a finished
    // line, beyond the user's editing. They are taken into the buffer as not
    // shown, so that a number line that begins with them is shown whole.
    if (echoed) input_.fill_from_waiting(InputReader::Shown::none);
    return key;
  }
  for (;;) {
    std::size_t separators = 0;
    while (separators < input_.size() && is_key_separator(input_[separators])) ++separators;
    input_.take(separators);
    if (std::optional<std::string> key = take_buffered_key()) return key;
    if (!input_.fill(InputReader::Shown::none) && input_.size() == 0) return std::nullopt;
  }
}

void Console::echo_key(const std::string& key) {
  std::string shown;
  for (const char byte : key) {
    const auto c = static_cast<unsigned char>(byte);
    if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
      shown += '^';
      shown += c == 0x7F ? '?' : static_cast<char>(c + 0x40);
    } else {
      shown += byte;
    }
  }
  write_out(shown);
}

void Console::discard_waiting_keys() {
  if (!input_is_terminal_) return;
  input_.clear();
  terminal_modes::drop_typed();
}

std::optional<std::int16_t> Console::read_int(std::string_view prompt) {
  return read_number<std::int16_t>(
      *this, prompt, [this] { return read_entry(); }, parse_int_entry);
}

std::optional<float> Console::read_float(std::string_view prompt) {
  return read_number<float>(
      *this, prompt, [this] { return read_entry(); }, parse_float_entry);
}

void Console::keep_keys_quiet(bool quiet) {
  if (!input_is_terminal_) return;
  if (!quiet) {
    // Dropped while the terminal still hands over every byte as it comes, so
    // that a half-typed line cannot survive the return to line mode.
    input_.clear();
    terminal_modes::drop_typed();
  }
  terminal_modes::keep_quiet(quiet);
}

std::optional<std::string> Console::read_entry() {
  for (;;) {
    std::size_t separators = 0;
    while (separators < input_.size() && is_entry_separator(input_[separators])) ++separators;
    take_line_bytes(separators);
    if (input_.size() > 0) break;
    if (!fill_line()) return std::nullopt;
  }
  // The line is kept only as far as it can be an entry (and a CR after
  // that); the rest of a longer one is read past, a buffer at a time, so
  // that memory stays bounded and every byte is looked at once.
  constexpr std::size_t kKept = kMaxEntryLength + 2;
  std::string line;
  const auto keep = [&line](const std::string& bytes) {
    if (line.size() < kKept) line.append(bytes, 0, kKept - line.size());
  };
  std::size_t scanned = 0;  // the buffered bytes before this hold no line break
  for (;;) {
    if (const std::optional<std::size_t> end = input_.find('\n', scanned)) {
      keep(take_line_bytes(*end));
      take_line_bytes(1);
      break;
    }
    if (input_.size() > kKept) {
      keep(take_line_bytes(input_.size()));
      scanned = 0;
    } else {
      scanned = input_.size();
    }
    if (!fill_line()) {
      keep(take_line_bytes(input_.size()));  // the last line, without a line break
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();  // a DOS line break
  if (!input_is_terminal_) {
    // What the terminal would have shown.
    write_out(line);
    write_out("\n");
  }
  return line;
}

std::string Console::take_line_bytes(std::size_t n) {
  std::string unshown;
  std::string taken = input_.take(n, &unshown);
  if (input_is_terminal_ && terminal_modes::typing_is_echoed()) write_out(unshown);
  return taken;
}

bool Console::fill_line() {
  if (!input_is_terminal_) return input_.fill(InputReader::Shown::none);
  const bool echoed = terminal_modes::typing_is_echoed();
  // The start of the line that came in with a key is shown before the rest
  // is typed.
  const std::string unshown = input_.claim_unshown();
  if (echoed) write_out(unshown);
  return input_.fill(echoed ? InputReader::Shown::all : InputReader::Shown::none);
}

void Console::write_out(std::string_view bytes) {
  if (output_failed_ || bytes.empty()) return;
  // A closed pipe or a terminal that has gone: nothing more is shown, and
  // the program's work goes on.
  if (!console_text::write(console_text::Stream::kOutput, bytes)) output_failed_ = true;
}

}  // namespace houses
