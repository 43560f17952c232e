// A file-size limit as a shell sets it (`ulimit -f`): SIGXFSZ at its default
// action, and ignored. Either way the write fails with the usual message, the
// old file stays, nothing is left behind and the terminal is put back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>

#include <string>
#include <vector>

#include "fatal_signals.h"
#include "pty_session.h"
#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kLatsheet = LATSHEET_PATH;
const std::string kCuspreport = CUSPREPORT_PATH;

std::function<void()> file_size_limit(rlim_t bytes, bool ignore_sigxfsz) {
  return [bytes, ignore_sigxfsz] {
    without_core_dumps();
    signal(SIGXFSZ, ignore_sigxfsz ? SIG_IGN : SIG_DFL);
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
}

TEST(FileSizeLimit, WriteFailsAndTheOldFileStays) {
  struct Case {
    std::string program, file, input;
    rlim_t limit;
  };
  const std::string answers = read_file(std::string(GOLDEN_DIR) + "/answers/warsaw_1990.txt");
  const std::vector<Case> cases = {
      {kLatsheet, "domy_60.txt", "", 100 * 1024},  // ulimit -f 100
      {kCuspreport, "dwady.txt", answers, 2000},
  };
  for (const Case& c : cases) {
    for (bool ignored : {false, true}) {
      SCOPED_TRACE(c.program + (ignored ? ", SIGXFSZ ignored" : ", SIGXFSZ at its default"));
      TempDir dir;
      write_file(dir.file(c.file), "old file\r\n");
      RunResult result = run_program(
          c.program, {},
          in_dir(dir.path()).with_input(c.input).before(file_size_limit(c.limit, ignored)));
      EXPECT_TRUE(result.exited(1)) << result.status;
      EXPECT_NE(result.err.find("błąd zapisu pliku \"" + c.file + "\": File too large"),
                std::string::npos)
          << result.err;
      EXPECT_EQ(read_file(dir.file(c.file)), "old file\r\n");
      EXPECT_EQ(dir.entries(), std::vector<std::string>{c.file}) << "temporary file left";
    }
  }
}

TEST(FileSizeLimit, OnATerminalTheSettingsComeBack) {
  TempDir dir;
  PtyOptions options;
  options.program = kLatsheet;
  options.cwd = dir.path();
  options.env = {"LC_ALL=C.UTF-8", "TERM=xterm"};
  options.before_exec = file_size_limit(100 * 1024, false);
  PtySession session(options);
  // The terminal's settings as the program found them: line editing, echo
  // and signals on (read later, they may already be the program's own).
  constexpr tcflag_t kFound = ICANON | ECHO | ISIG;
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status.has_value()) << session.output();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_TRUE(session.wait_for_text("File too large")) << session.output();
  EXPECT_EQ(session.settings().c_lflag & kFound, kFound);
  EXPECT_TRUE(dir.entries().empty()) << "temporary file left";
}

}  // namespace
}  // namespace houses::testing
