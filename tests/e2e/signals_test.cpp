// Both programs stopped by signals: every signal that would end them removes
// the temporary file, puts the terminal back and ends them by that signal;
// a signal the caller ignored stays ignored.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>

#include <string>
#include <utility>
#include <vector>

#include "fatal_signals.h"
#include "pty_session.h"
#include "run_program.h"
#include "traced_run.h"

namespace houses::testing {
namespace {

const std::string kLatsheet = LATSHEET_PATH;
const std::string kCuspreport = CUSPREPORT_PATH;
const std::string kGoldenTable = std::string(GOLDEN_DIR) + "/domy_60.txt";

const std::string kDateGroup = "1990\n5\n15\n14\n30\n0\n1\nt\nt\n";
const std::string kLocationGroup = "21\n0\n52\n13.75\nt\n";

std::string signal_name(int sig) { return std::to_string(sig) + " " + strsignal(sig); }

bool killed_by(int status, int sig) { return WIFSIGNALED(status) && WTERMSIG(status) == sig; }

// The table run is held half way by a console that does not read: a signal
// then finds the temporary file in place, removes it and ends the program.
TEST(Signals, EveryFatalSignalDuringTheTableRun) {
  for (int sig : fatal_signals()) {
    SCOPED_TRACE(signal_name(sig));
    TempDir dir;
    write_file(dir.file("domy_60.txt"), "old table");
    ChildProcess latsheet(kLatsheet, in_dir(dir.path()).before(without_core_dumps), 4096);
    ASSERT_TRUE(wait_for_file(dir.path(), "domy_60.txt.tmp"));
    ASSERT_TRUE(latsheet.wait_for_output("Oblicza dla czasu gwiazdowego   1"));
    latsheet.signal(sig);
    const int status = latsheet.wait();
    EXPECT_TRUE(killed_by(status, sig)) << status;
    EXPECT_EQ(read_file(dir.file("domy_60.txt")), "old table");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"domy_60.txt"});
  }
}

struct DialogPoint {
  std::string answers;   // sent before the signal
  std::string wait_for;  // shown when the signal is sent
  bool report_in_place;
};

void expect_clean_end_of_dialog(int sig, const DialogPoint& point) {
  TempDir dir;
  write_file(dir.file("dwady.txt"), "old report");
  ChildProcess cuspreport(kCuspreport,
                          in_dir(dir.path()).with_input(point.answers).before(without_core_dumps));
  ASSERT_TRUE(cuspreport.wait_for_output(point.wait_for)) << cuspreport.out();
  cuspreport.signal(sig);
  const int status = cuspreport.wait();
  EXPECT_TRUE(killed_by(status, sig)) << status;
  const std::string report = read_file(dir.file("dwady.txt"));
  if (point.report_in_place) {
    EXPECT_EQ(crlf_lines(report).size(), 157u);
  } else {
    EXPECT_EQ(report, "old report");
  }
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
}

TEST(Signals, DuringTheDialogAndAtTheClosingKey) {
  const std::vector<DialogPoint> points = {
      {"", "Podaj rok:  ", false},
      {"1990\n5\n15\n14\n", "Minuty :  ", false},
      {kDateGroup, "Stopnie: ", false},
      {kDateGroup + "21\n0\n52\n13.75\n", "(t/n): ", false},
      {kDateGroup + kLocationGroup, "naciśnij dowolny klawisz.", true},
  };
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    for (const DialogPoint& point : points) {
      SCOPED_TRACE(signal_name(sig) + " at " + point.wait_for);
      expect_clean_end_of_dialog(sig, point);
    }
  }
}

TEST(Signals, EveryFatalSignalAtAQuestion) {
  const DialogPoint point = {kDateGroup + "21\n0\n", "Stopnie: ", false};
  for (int sig : fatal_signals()) {
    SCOPED_TRACE(signal_name(sig));
    expect_clean_end_of_dialog(sig, point);
  }
}

bool as_found(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}
bool awaiting_key(const termios& t) { return (t.c_lflag & (ICANON | ECHO)) == 0; }

// On a terminal, at the summer-time key (echo and line mode off).
TEST(Signals, EveryFatalSignalAtAKeyPutsTheTerminalBack) {
  for (int sig : fatal_signals()) {
    SCOPED_TRACE(signal_name(sig));
    TempDir dir;
    write_file(dir.file("dwady.txt"), "old report");
    PtyOptions options;
    options.program = kCuspreport;
    options.cwd = dir.path();
    options.env = {"LC_ALL=C.UTF-8", "TERM=xterm"};
    options.before_exec = without_core_dumps;
    PtySession session(options);
    const std::pair<const char*, const char*> answers[] = {
        {"Podaj rok:  ", "1990"}, {"miesiąc: ", "5"},  {"dzień:  ", "15"},     {"Godziny:  ", "14"},
        {"Minuty :  ", "30"},     {"Sekundy:  ", "0"}, {"europejski): ", "1"},
    };
    for (const auto& [prompt, answer] : answers) {
      ASSERT_TRUE(session.wait_for_text(prompt)) << session.output();
      session.type(std::string(answer) + "\r");
    }
    ASSERT_TRUE(session.wait_for_text("(t/n)?  ")) << session.output();
    ASSERT_TRUE(session.wait_for_settings(awaiting_key)) << session.output();
    session.send_signal(sig);
    const std::optional<int> status = session.wait_for_end();
    ASSERT_TRUE(status.has_value()) << session.output();
    EXPECT_TRUE(killed_by(*status, sig)) << *status;
    EXPECT_TRUE(as_found(session.settings()));
    EXPECT_EQ(read_file(dir.file("dwady.txt")), "old report");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
  }
}

// nohup, and a background job started without job control (SIGINT and
// SIGQUIT ignored): the signal does nothing and the table is written whole.
TEST(Signals, IgnoredAtStartStayIgnored) {
  const std::string golden = read_file(kGoldenTable);
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGALRM, SIGRTMIN}) {
    SCOPED_TRACE(signal_name(sig));
    TempDir dir;
    ChildProcess latsheet(kLatsheet, in_dir(dir.path()).before([sig] { signal(sig, SIG_IGN); }),
                          4096);
    ASSERT_TRUE(latsheet.wait_for_output("Oblicza dla czasu gwiazdowego   1"));
    latsheet.signal(sig);
    const int status = latsheet.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(read_file(dir.file("domy_60.txt")) == golden) << "the table differs";
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"domy_60.txt"});
  }
}

// The signal arrives the moment the temporary file has been created, before
// the program can do anything else: creating the file and arranging for its
// removal are one step as a signal sees them.
TEST(Signals, RightAfterTheTemporaryFileIsCreated) {
  const std::pair<std::string, std::string> programs[] = {{kLatsheet, "domy_60.txt"},
                                                          {kCuspreport, "dwady.txt"}};
  for (const auto& [program, file] : programs) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
      SCOPED_TRACE(program + " " + signal_name(sig));
      TempDir dir;
      write_file(dir.file(file), "old file");
      std::string why;
      const std::optional<int> status =
          signal_after_open(program, dir.path(), file + ".tmp", sig, why);
      if (!status) GTEST_SKIP() << why;
      EXPECT_TRUE(killed_by(*status, sig)) << *status;
      EXPECT_EQ(read_file(dir.file(file)), "old file");
      EXPECT_EQ(dir.entries(), std::vector<std::string>{file});
    }
  }
}

}  // namespace
}  // namespace houses::testing
