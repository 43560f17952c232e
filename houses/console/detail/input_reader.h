// Standard input as the console reads it.
//
// Keys and typed lines come out of one buffer over the file descriptor, filled
// with read(2) directly, so that bytes that arrive together with a key (typed
// ahead, or pasted) wait for the next read instead of being lost between two
// readers. The buffer also keeps track of which of its bytes the terminal has
// not shown: a number line that begins with bytes read while echo was off is
// shown by the console itself, so that the screen still has the whole line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace houses {

class InputReader {
 public:
  // Whether the terminal has shown the bytes of one read on the screen.
  enum class Shown {
    all,   // the terminal echoed them as they were typed
    none,  // nobody has: echo was off, or the input is not a terminal
  };

  explicit InputReader(int fd) : fd_(fd) {}

  std::size_t size() const { return buffer_.size(); }
  unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(buffer_[i]); }
  // Where the first `byte` is among the buffered bytes from `from` on.
  std::optional<std::size_t> find(char byte, std::size_t from = 0) const;
  // True once the input has ended: nothing more will arrive.
  bool at_end() const { return at_end_; }
  // Why it ended, when a read failed (EISDIR, EIO, ...); 0 at a plain end.
  int error() const { return error_; }

  // Waits for input and appends what one read(2) gives. False at the end of
  // the input; a read error other than an interruption ends the input too,
  // and error() keeps it.
  bool fill(Shown shown);

  // The next `n` bytes to arrive were shown by the terminal, whatever the
  // fill says: they were typed (and echoed) before echo went off.
  void count_as_shown(std::size_t n) { shown_ahead_ = n; }

  // Appends what one read(2) gives of the bytes already waiting, if there
  // are any; never waits.
  void fill_from_waiting(Shown shown);

  // Takes the first `n` buffered bytes (all of them if fewer are there).
  // `unshown`, when given, receives those of them that nobody has shown.
  std::string take(std::size_t n, std::string* unshown = nullptr);

  // The buffered bytes that nobody has shown; from now on they count as
  // shown.
  std::string claim_unshown();

  // Drops everything buffered.
  void clear();

 private:
  int fd_;
  std::string buffer_;
  std::size_t unshown_ = 0;  // the last `unshown_` buffered bytes are not shown
  std::size_t shown_ahead_ = 0;
  bool at_end_ = false;
  int error_ = 0;
};

}  // namespace houses
