// A file that is replaced only when its new content is complete.
//
// The text goes to a temporary file beside the target; commit() flushes it
// to the disk and renames it over the target, so that a run that fails or is
// stopped half way leaves the old file as it was. A symbolic link is followed
// (its target is what gets replaced, as writing through the link would; a
// loop of links is an error and stays as it is), and a name that leads to
// something other than a regular file (a device, a FIFO, a link to
// /dev/stdout) is written in place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/text_stream.h"

namespace houses {

class OutputFile final : public ByteSink {
 public:
  explicit OutputFile(std::string name) : name_(std::move(name)) {}
  ~OutputFile() override;  // removes a temporary file that was not committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the temporary file or opens the device or FIFO. A new file gets
  // mode 0666 less the umask, as any newly created file; one that replaces
  // a file gets its mode, and its owner and group where the process may
  // give them (root; else the group where the user is in it). False on
  // failure, with error() set; also when the target could be created but
  // not replaced (another user's file in a sticky directory: EPERM) or is a
  // file the user may not write (EACCES, as the shell's ">" refuses it), so
  // that this is known before any work is done.
  bool open();
  bool write(std::string_view bytes) override;
  // For a large file, after open(): reserves `expected_size` bytes on the
  // disk (the file's size stays as written), so that the file lies in one
  // piece, and from then on starts the writeback of each write at once, so
  // that commit()'s sync has little left to wait for. Nothing where the file
  // is written in place or the file system cannot.
  void write_back_early(std::uint64_t expected_size);
  // Syncs, closes and renames into place. False on failure; the temporary
  // file is then removed and the target left as it was.
  bool commit();
  // Removes the temporary file, if any; the target stays as it was.
  void discard();

  const std::string& name() const { return name_; }
  int error() const { return error_; }  // errno of the first failure

 private:
  bool fail();
  // Takes the temporary file's removal off the clean-up chain.
  void forget_temp_file();

  std::string name_;
  std::string target_;       // the file that gets replaced (links followed)
  std::string temp_path_;    // empty when writing in place
  int cleanup_handle_ = -1;  // its removal on the clean-up chain
  int fd_ = -1;
  int error_ = 0;
  bool write_back_early_ = false;
  std::uint64_t written_ = 0;  // bytes written so far
};

// True when the output `name` ("-": standard output) is the regular file
// open for reading on `input_fd`, by any name or link: writing it would
// destroy the input before it is read, or, appended to, make it endless.
bool is_same_file(int input_fd, const std::string& name);

}  // namespace houses
