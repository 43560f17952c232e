/*
 * Runs a whole batch, from opening the input to the exit status. The checks come first, so a bad
 * input name, an output that is the input, or a wrong header ends the run before the output is
 * opened. The rows are then converted into the destination, which is committed only if the
 * conversion reached the end. Wrong rows do not stop it, but they make the status 1.
 */
#include "cuspreport/batch_run.h"

#include <errno.h>

#include <string>

#include "cuspreport/batch_rows.h"
#include "cuspreport/destination.h"
#include "cuspreport/polish_count.h"
#include "cuspreport/program.h"
#include "cuspreport/standard_streams.h"
#include "files/csv_reader.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "streams/diagnostics.h"
#include "streams/standard_output.h"

namespace houses::cuspreport {
namespace {

// The input file, or standard input for "-".
class BatchInput {
 public:
  // The members are initialised in the order they are declared: open_error_ must directly follow
  // fd_, before another call can change errno. After a failed open source_ holds a negative
  // descriptor, so test opened() before reading.
  explicit BatchInput(const std::string& name)
      : fd_(name == "-" ? kStandardInput : open_for_reading(name)),
        open_error_(fd_ < 0 ? errno : 0),
        source_(fd_),
        shown_name_(name == "-" ? std::string("standardowe wejście") : name) {}
  // Leaves alone standard input, which this object did not open, and the negative descriptor of a
  // failed open.
  ~BatchInput() {
    if (fd_ > kStandardInput) close_input(fd_);
  }
  // A copy would close the same descriptor a second time.
  BatchInput(const BatchInput&) = delete;
  BatchInput& operator=(const BatchInput&) = delete;

  bool opened() const { return fd_ >= 0; }
  bool is_output(const std::string& name) const { return is_same_file(fd_, name); }
  int open_error() const { return open_error_; }
  DescriptorSource& source() { return source_; }
  const std::string& shown_name() const { return shown_name_; }

 private:
  int fd_;
  int open_error_;
  DescriptorSource source_;
  std::string shown_name_;
};

}  // namespace

// options.batch must be set; it is dereferenced without a test.
int run_batch(const Options& options) {
  BatchInput input(*options.batch);
  if (!input.opened()) {
    return usage_failure("opcja --batch: nie można otworzyć pliku \"" + echoed(*options.batch) +
                         "\": " + system_reason(input.open_error()));
  }
  const std::string output = options.output.value_or("-");
  if (input.is_output(output)) {
    std::string message = "opcja --batch: plik wyniku ";
    if (output == "-") {
      message += "(standardowe wyjście)";
    } else {
      message += '"';
      message += echoed(output);
      message += '"';
    }
    return usage_failure(message + " jest plikiem wejściowym; nic nie zostało zapisane");
  }
  BatchRows rows(input.source(), input.shown_name(), options.format, options.dwady,
                 options.birth_fields(), options.planets, options.orbs);
  if (options.time_window) rows.add_time_windows(options.uncertainty);
  // Shared by the header and the rows; the error is asked of the source at the time of the call.
  auto read_failure = [&] {
    report_error(kProgramName, "błąd odczytu " + input.shown_name() + ": " +
                                   system_reason(input.source().error()));
    return 1;
  };

  switch (rows.read_header()) {
    case BatchRows::Status::kUsageError:
      return usage_failure(rows.message());
    case BatchRows::Status::kReadError:
      return read_failure();
    case BatchRows::Status::kAtlasError:
      // The atlas failure has already been reported, so only the status is left to give.
      return 1;
    default:
      break;
  }

  // The output is created only once the header is known to be right.
  Destination destination(output);
  if (!destination.open()) {
    report_error(kProgramName,
                 "nie można utworzyć " + destination.shown_name() + ": " + destination.reason());
    return 1;
  }
  const BatchRows::Status status = rows.convert(
      destination.sink(), [](const std::string& message) { report_error(kProgramName, message); });
  // Tested before the general failure below, which would blame the output for an error of the
  // input.
  if (status == BatchRows::Status::kReadError) return read_failure();  // the file stays as it was
  // The commit is tried only after kDone, so a failed write never replaces the file.
  if (status != BatchRows::Status::kDone || !destination.commit()) {
    report_error(kProgramName,
                 "błąd zapisu " + destination.shown_name() + ": " + destination.reason());
    return 1;
  }

  // On standard output the summary would mix with the charts. Past this test options.output is
  // set, because without it the name is "-".
  if (!options.quiet && !destination.is_standard_output()) {
    std::string summary = "Zapisano " + count_text(rows.written(), "kartę", "karty", "kart") +
                          " w pliku \"" + echoed(*options.output) + "\"";
    if (rows.skipped() > 0) {
      summary += "; pominięto " +
                 count_text(rows.skipped(), "błędny wiersz", "błędne wiersze", "błędnych wierszy");
    }
    summary += ".\n";
    if (write_product(kProgramName, summary) != 0) return 1;
  }
  // The file is kept even so: with 3 wrong rows in 100, 97 charts are written and the status is 1.
  return rows.skipped() > 0 ? 1 : 0;
}

}  // namespace houses::cuspreport
