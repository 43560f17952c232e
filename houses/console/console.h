// The text console both programs talk to: standard output for texts,
// standard input for keys and typed numbers.
//
// On a terminal a key is read at once, without echo and without Enter (the
// terminal's canonical mode and echo are off only while a key is awaited;
// signals still work), and a number is typed as one line with the terminal's
// own echo and line editing. Without a terminal (a script of answers) a key
// is the next character that is not white space, nothing is ever waiting, and
// each number entry is written back followed by a line break so that the
// transcript reads like the screen.
//
// Texts are given in UTF-8 and shown in the locale's character set: UTF-8 in
// a UTF-8 locale, the Polish DOS code page (Mazovia) in the C/POSIX locale,
// and through iconv for any other character set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/detail/input_reader.h"

namespace houses {

class Console {
 public:
  // Reads the locale's character set (LC_CTYPE only, so that no locale
  // changes how numbers are read or written) and checks which ends of the
  // console are terminals. Installs the fatal-signal handlers.
  Console();
  // Leaves the terminal as it was found.
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // ANSI clear and cursor home when standard output is a terminal; nothing
  // otherwise.
  void clear_screen();

  // Shows a text and flushes it. A console that has gone away (closed pipe)
  // is ignored from then on: the program's work goes on.
  void show(std::string_view utf8_text);

  // One key, without echo: its bytes as typed (a whole character in a UTF-8
  // locale). Nothing at the end of input.
  std::optional<std::string> read_key();

  // Writes a key back to the screen as it was typed. A control character is
  // shown as ^X, as the terminal's own echo shows it, so that Escape (the
  // start of an arrow key's sequence) cannot move the cursor.
  void echo_key(const std::string& key);

  // Reads and drops every key already typed, without waiting. Nothing is read
  // when standard input is not a terminal.
  void discard_waiting_keys();

  // Shows `prompt` and reads a number entry; after an invalid entry a short
  // message is shown and the prompt again. Nothing at the end of input. A
  // line longer than any entry (kMaxEntryLength) is invalid; it is read
  // past without being held, and a script's transcript shows only its start.
  std::optional<std::int16_t> read_int(std::string_view prompt);
  std::optional<float> read_float(std::string_view prompt);

  // While a long computation runs, keys typed on a terminal are not echoed;
  // keep_keys_quiet(false) puts the terminal back as it was.
  void keep_keys_quiet(bool quiet);

  // Why the input ended, when reading it failed (a directory as standard
  // input, a terminal that has gone); 0 at a plain end of input.
  int input_error() const { return input_.error(); }

  bool output_is_terminal() const { return output_is_terminal_; }
  bool input_is_terminal() const { return input_is_terminal_; }

 private:
  // The next number entry: white space (line breaks included) skipped, then
  // the rest of the line. Nothing at the end of input.
  std::optional<std::string> read_entry();
  // The key at the front of the buffer, when the buffer holds a whole one.
  std::optional<std::string> take_buffered_key();
  // Takes `n` bytes of a number line, showing those the terminal has not.
  std::string take_line_bytes(std::size_t n);
  // Waits for more of a number line.
  bool fill_line();
  void write_out(std::string_view bytes);

  bool output_is_terminal_ = false;
  bool input_is_terminal_ = false;
  bool utf8_ = false;           // keys are whole UTF-8 characters
  bool output_failed_ = false;  // standard output has gone away
  std::string codeset_;
  InputReader input_{0};
};

}  // namespace houses
