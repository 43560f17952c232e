/*
 * Sends output to a file or to standard output, decided once in the constructor by whether file_
 * is set. Callers open, write through sink, then commit, and ask for the reason after a failure.
 */
#include "cuspreport/destination.h"

#include "process/termination.h"
#include "streams/diagnostics.h"

namespace houses::cuspreport {

Destination::Destination(std::string name) {
  if (name != "-") file_ = std::make_unique<OutputFile>(std::move(name));
}

bool Destination::open() {
  if (file_) return file_->open();
  // A pipe whose reader has gone is a failed write, not a silent death.
  termination::install_handlers();
  return true;
}

// Both sinks belong to this object, so the reference must not outlive it.
ByteSink& Destination::sink() {
  if (file_) return *file_;
  return standard_output_;
}

bool Destination::commit() { return file_ ? file_->commit() : standard_output_.close(); }

std::string Destination::shown_name() const {
  return file_ ? "pliku \"" + echoed(file_->name()) + "\"" : std::string("na standardowe wyjście");
}

std::string Destination::reason() const {
  return system_reason(file_ ? file_->error() : standard_output_.error());
}

}  // namespace houses::cuspreport
