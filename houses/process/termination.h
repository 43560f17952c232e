// What a signal that would end the program does.
//
// Every signal whose default action ends the process (SIGINT, SIGQUIT,
// SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGSEGV, the real-time signals, ...)
// runs the clean-up chain (cleanup.h) and then ends the process by the same
// signal, so that the shell sees the usual status 128 + signal number.
// Exceptions:
//   - a signal that was ignored when the program started stays ignored
//     (nohup, background jobs without job control);
//   - SIGPIPE is ignored, so that a console that goes away shows up as a
//     failed write instead of killing the program half way through a file;
//   - SIGXFSZ raised by the file-size limit (the program's own write went
//     past it) does nothing: the write fails with EFBIG and is reported as
//     any failed write is. Sent by another process, it ends the program as
//     the others do.
#pragma once

namespace houses::termination {

// Installs the handlers (once; later calls do nothing).
void install_handlers();

}  // namespace houses::termination
