// cuspreport typed at a real (pseudo-)terminal: keys without Enter and
// without echo, type-ahead, Ctrl-C and Ctrl-Z, and the terminal as it was
// found afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kCuspreport = CUSPREPORT_PATH;

bool awaiting_key(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO)) == 0 && (t.c_lflag & ISIG) != 0;
}
bool as_found(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}

PtyOptions cuspreport_in(const TempDir& dir) {
  PtyOptions options;
  options.program = kCuspreport;
  options.cwd = dir.path();
  options.env = {"LC_ALL=C.UTF-8", "TERM=xterm"};
  return options;
}

void answer(PtySession& session, const std::string& prompt, const std::string& typed) {
  ASSERT_TRUE(session.wait_for_text(prompt)) << "waiting for '" << prompt << "'\n"
                                             << session.output();
  session.type(typed);
}

void answer_key(PtySession& session, const std::string& prompt, const std::string& typed) {
  ASSERT_TRUE(session.wait_for_text(prompt)) << session.output();
  ASSERT_TRUE(session.wait_for_settings(awaiting_key)) << session.output();
  session.type(typed);
}

// Types the date, time and zone; gives the terminal's settings as the
// program found them (at the first prompt).
termios type_date_and_time(PtySession& session) {
  EXPECT_TRUE(session.wait_for_text("Podaj rok:  ")) << session.output();
  const termios found = session.settings();
  session.type("1990\r");
  answer(session, "Podaj miesiąc: ", "5\r");
  answer(session, "Podaj dzień:  ", "15\r");
  answer(session, "Godziny:  ", "14\r");
  answer(session, "Minuty :  ", "30\r");
  answer(session, "Sekundy:  ", "0\r");
  answer(session, "europejski): ", "1\r");
  return found;
}

TEST(CuspreportTerminal, BirthChartTypedAsAUserTypesIt) {
  TempDir dir;
  PtySession session(cuspreport_in(dir));
  const termios found = type_date_and_time(session);
  ASSERT_TRUE(as_found(found));

  // A key is taken at once, no Enter; "x" is no answer and stays shown.
  // The "n" typed ahead with the "t" is dropped before the date question,
  // so only the "t" typed after the question answers it.
  answer_key(session, "(t/n)?  ", "x");
  ASSERT_TRUE(session.wait_for_text("x")) << session.output();
  session.type("tn");
  ASSERT_TRUE(session.wait_for_text("poprawnie? (t/n): ")) << session.output();
  ASSERT_TRUE(session.wait_for_settings(awaiting_key));
  EXPECT_EQ(session.output().find("xt"), session.output().rfind("xt")) << session.output();
  session.type("t");
  ASSERT_TRUE(session.wait_for_text("t")) << session.output();

  // Keys typed ahead before the location question do answer it: the "t"
  // sent with the last minutes confirms the location at once.
  answer(session, "Stopnie: ", "21\r");
  answer(session, "Minuty: ", "0\r");
  answer(session, "Stopnie: ", "52\r");
  answer(session, "Minuty: ", "13,75\rt");
  ASSERT_TRUE(session.wait_for_text("naciśnij dowolny klawisz.")) << session.output();
  EXPECT_EQ(session.output().find("Podaj rok"), session.output().rfind("Podaj rok"))
      << "the date group must not have been asked again";
  ASSERT_TRUE(session.wait_for_settings(awaiting_key));
  session.type("q");
  ASSERT_TRUE(session.wait_for_text("Zenon Orlewski"));
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << session.output();

  const termios left = session.settings();
  EXPECT_EQ(left.c_lflag, found.c_lflag);
  EXPECT_EQ(left.c_iflag, found.c_iflag);
  EXPECT_EQ(left.c_cc[VMIN], found.c_cc[VMIN]);

  // The same answers as a script give the same report, byte for byte.
  TempDir script_dir;
  RunResult script =
      run_program(kCuspreport, {},
                  in_dir(script_dir.path())
                      .with_input("1990\n5\n15\n14\n30\n0\n1\nx\nt\nt\n21\n0\n52\n13,75\nt\nq\n"));
  ASSERT_TRUE(script.exited(0));
  EXPECT_EQ(read_file(dir.file("dwady.txt")), read_file(script_dir.file("dwady.txt")));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
}

TEST(CuspreportTerminal, CtrlCAnywhereRestoresTheTerminalAndKeepsTheOldReport) {
  enum class At { kNumber, kSummerKey, kDateConfirmation, kClosingKey };
  for (At at : {At::kNumber, At::kSummerKey, At::kDateConfirmation, At::kClosingKey}) {
    SCOPED_TRACE(static_cast<int>(at));
    TempDir dir;
    write_file(dir.file("dwady.txt"), "old report");
    PtySession session(cuspreport_in(dir));
    if (at == At::kNumber) {
      answer(session, "Podaj rok:  ", "19");
    } else {
      type_date_and_time(session);
      if (at != At::kSummerKey) answer_key(session, "(t/n)?  ", "t");
      if (at == At::kClosingKey) {
        answer_key(session, "poprawnie? (t/n): ", "t");
        answer(session, "Stopnie: ", "21\r");
        answer(session, "Minuty: ", "0\r");
        answer(session, "Stopnie: ", "52\r");
        answer(session, "Minuty: ", "13.75\r");
        answer_key(session, "(t/n): ", "t");
        ASSERT_TRUE(session.wait_for_text("naciśnij dowolny klawisz."));
      }
      ASSERT_TRUE(session.wait_for_settings(awaiting_key));
    }
    session.type("\x03");
    const std::optional<int> status = session.wait_for_end();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << *status;
    EXPECT_TRUE(as_found(session.settings()));
    const std::string report = read_file(dir.file("dwady.txt"));
    if (at == At::kClosingKey) {
      EXPECT_NE(report.find("Dom 12:"), std::string::npos) << "the finished report stays";
    } else {
      EXPECT_EQ(report, "old report");
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
  }
}

TEST(CuspreportTerminal, SuspendedDuringAKeyReadAndBroughtBack) {
  TempDir dir;
  PtySession session(cuspreport_in(dir));
  type_date_and_time(session);
  ASSERT_TRUE(session.wait_for_text("(t/n)?  "));
  ASSERT_TRUE(session.wait_for_settings(awaiting_key));
  session.type("\x1a");
  std::optional<int> status = session.wait_for_status_change();
  ASSERT_TRUE(status && WIFSTOPPED(*status)) << (status ? *status : -1);
  EXPECT_TRUE(as_found(session.settings())) << "the shell gets a normal, echoing terminal";

  session.send_signal(SIGCONT);
  status = session.wait_for_status_change();
  ASSERT_TRUE(status && WIFCONTINUED(*status));
  ASSERT_TRUE(session.wait_for_settings(awaiting_key)) << "back in the state it was in";
  session.type("t");
  ASSERT_TRUE(session.wait_for_text("poprawnie? (t/n): ")) << session.output();
  session.send_signal(SIGTERM);
  status = session.wait_for_end();
  ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
  EXPECT_TRUE(as_found(session.settings()));
  EXPECT_TRUE(dir.entries().empty()) << "nothing left behind";
}

TEST(LatsheetTerminal, ClearsTheScreenAndDropsKeysTypedDuringTheRun) {
  TempDir dir;
  PtyOptions options;
  options.program = LATSHEET_PATH;
  options.cwd = dir.path();
  options.env = {"LC_ALL=C.UTF-8", "TERM=xterm"};
  PtySession session(options);
  ASSERT_TRUE(session.wait_for_text("\x1b[H\x1b[2J")) << session.output();
  EXPECT_EQ(session.settings().c_lflag & ECHO, 0u) << "quiet from the start";
  session.type("typed during the run");
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << session.output();
  EXPECT_NE(session.output().find("Oblicza dla czasu gwiazdowego 359 stopni."), std::string::npos);
  EXPECT_EQ(session.output().find("typed"), std::string::npos) << "keys must not be echoed";
  EXPECT_TRUE(as_found(session.settings()));
  EXPECT_EQ(read_file(dir.file("domy_60.txt")).size(), 1352520u);
}

// What is typed during the run is dropped at its end, not left for the next
// program to read. The table is written into a FIFO, so that the run waits
// at its start until the keys are surely typed; the next program reads
// whatever the terminal still holds.
TEST(LatsheetTerminal, KeysTypedDuringTheRunDoNotReachTheNextProgram) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("domy_60.txt").c_str(), 0600), 0);
  PtyOptions options;
  options.program = "/bin/sh";
  options.args = {"-c", "\"$0\"; stty -icanon min 0 time 5; echo '[next:'; cat; echo ']'",
                  LATSHEET_PATH};
  options.cwd = dir.path();
  options.env = {"LC_ALL=C.UTF-8", "TERM=xterm"};
  PtySession session(options);
  ASSERT_TRUE(session.wait_for_text("\x1b[H\x1b[2J")) << session.output();
  session.type("typed during the run\n");
  // The run cannot go on before the FIFO is read; give the keys time to
  // arrive at the terminal first.
  usleep(200000);
  std::string table;
  std::thread reader([&] { table = read_file(dir.file("domy_60.txt")); });
  const bool next_program_done = session.wait_for_text("[next:");
  const bool ended = session.wait_for_text("]");
  reader.join();
  ASSERT_TRUE(next_program_done && ended) << session.output();
  EXPECT_EQ(table.size(), 1352520u);
  EXPECT_EQ(session.output().find("typed"), std::string::npos) << session.output();
}

}  // namespace
}  // namespace houses::testing
