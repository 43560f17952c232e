// latsheet's progress on a terminal: the same bytes as one line written per
// section, whatever thread writes them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "pty_session.h"
#include "run_program.h"

namespace houses::testing {
namespace {

TEST(LatsheetTerminalProgress, EveryLineInOrderAfterTheClearedScreen) {
  TempDir dir;
  PtyOptions options;
  options.program = LATSHEET_PATH;
  options.cwd = dir.path();
  options.env = {"LC_ALL=C.UTF-8", "TERM=xterm"};
  PtySession session(options);
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << session.output();
  // The terminal turns each line break into CR LF.
  std::string expected = "\x1b[H\x1b[2J";
  for (int ramc = 0; ramc < 360; ++ramc) {
    char line[64];
    std::snprintf(line, sizeof line, "\r\nOblicza dla czasu gwiazdowego %3d stopni.", ramc);
    expected += line;
  }
  EXPECT_EQ(session.output(), expected + "\r\n");
  EXPECT_EQ(read_file(dir.file("domy_60.txt")).size(), 1352520u);
}

}  // namespace
}  // namespace houses::testing
