// Where the command line's output goes: a file, replaced only when the
// output is complete, or standard output ("-"), where every write and the
// close are checked.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/output_file.h"
#include "streams/standard_output.h"
#include "files/text_stream.h"

namespace houses::cuspreport {

class Destination {
 public:
  explicit Destination(std::string name);  // "-" is standard output
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;

  // Creates the file's temporary beside it. False on failure.
  bool open();
  ByteSink& sink();
  // Renames the file into place, or closes standard output. False on failure.
  bool commit();

  bool is_standard_output() const { return !file_; }
  // How the destination is named in messages: the file's name in quotes, or
  // "standardowe wyjście".
  std::string shown_name() const;
  // The system's reason for the first failure.
  std::string reason() const;

 private:
  std::unique_ptr<OutputFile> file_;  // none for standard output
  StandardOutput standard_output_;
};

}  // namespace houses::cuspreport
