// The console as a user meets it: on a pseudo-terminal (keys without Enter
// and without echo, number lines with the terminal's own echo, Ctrl-C and
// Ctrl-Z) and with a script of answers on standard input.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_session.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// Runs the small console driver and checks the exact text it writes, the status it ends with and
// the state it leaves the terminal in. The terminal tests start it through PtySession, wait for a
// prompt or for terminal settings before they type, and mostly finish in expect_exit, which also
// checks that line mode is back. The script tests pass the answers on standard input through
// run_program and compare the whole transcript. Both groups share the prompts below, which must
// stay equal to the driver's own texts. The last tests check PtySession itself with /bin/sh and
// /bin/cat.
const std::string kDriver = CONSOLE_DRIVER_PATH;

// The driver's texts in UTF-8.
const std::string kIntPrompt = "Podaj liczbę: ";
const std::string kFloatPrompt = "Podaj ułamek: ";
const std::string kKeyPrompt = "Naciśnij klawisz: ";
// The leading line break comes on top of the one that ends the entry, so a refused "abc" is
// followed by an empty line and then by the message.
const std::string kInvalid = "\nNiepoprawna liczba - wpisz ją jeszcze raz.\n";
// Goes with exit code 0, after the last step; kEndOfInput goes with exit code 1, when a read finds
// no more input.
const std::string kDone = "[gotowe]\n";
const std::string kEndOfInput = "[koniec]\n";

// True while single keys are read: no line buffering, no echo, and a read that returns as soon as
// one byte is there. ISIG has to stay on, or Ctrl-C and Ctrl-Z would arrive as plain bytes instead
// of signals. The same settings hold while keys are kept quiet, so tests wait for them in both
// situations.
bool key_settings(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO)) == 0 && (t.c_lflag & ISIG) != 0 && t.c_cc[VMIN] == 1 &&
         t.c_cc[VTIME] == 0;
}

// The masked flags are compared with the full mask because a plain non-zero test would pass with
// just one of the three set.
bool line_settings(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}

// LC_ALL overrides the other locale variables, so the character set does not depend on the
// environment the tests run in.
PtyOptions driver(std::vector<std::string> steps, const std::string& locale = "C.UTF-8") {
  PtyOptions options;
  options.program = kDriver;
  options.args = std::move(steps);
  options.env = {"LC_ALL=" + locale};
  return options;
}

// Waits for the key prompt and for the key settings, so that what is typed
// next arrives while the key is awaited.
void await_key_read(PtySession& session) {
  // Only the ASCII end of the prompt is searched for, because the "ś" before it is encoded
  // differently in the C locale. A failed ASSERT leaves this helper alone; the calling test
  // carries on.
  ASSERT_TRUE(session.wait_for_text("klawisz: ")) << session.output();
  ASSERT_TRUE(session.wait_for_settings(key_settings)) << session.output();
}

// The settings are read after the program has ended, so every test that finishes here also proves
// that the terminal was put back in line mode.
void expect_exit(PtySession& session, int code) {
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status.has_value()) << session.output();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == code)
      << "status " << *status << "\n" << session.output();
  EXPECT_TRUE(line_settings(session.settings()));
}

// --- On a terminal -----------------------------------------------------------

TEST(ConsoleTerminal, StartsWithTheTerminalInLineMode) {
  PtySession session(driver({"int"}));
  ASSERT_TRUE(session.wait_for_text(kIntPrompt));
  EXPECT_TRUE(line_settings(session.settings()));
  // Enter sends a carriage return, which the terminal turns into the line feed that completes the
  // line; on output a line feed becomes "\r\n", hence the line ends in the expected texts.
  session.type("1\r");
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, KeyIsTakenWithoutEnterAndWithoutEcho) {
  PtySession session(driver({"key"}));
  await_key_read(session);
  session.type("a");
  // The driver's echo alone: the terminal's own echo would double the "a".
  EXPECT_TRUE(session.wait_for_next("a\r\n[key 61]")) << session.output();
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, KeyIsOneCharacterOfTheLocale) {
  struct Case {
    const char* locale;
    std::vector<std::string> steps;
    std::vector<std::string> results;
  };
  // "ż" is the two bytes c5 bc. In UTF-8 they make one key; in the C locale each byte is a key, so
  // the second step is answered by the byte left over from the first.
  const Case cases[] = {
      {"C.UTF-8", {"key"}, {"[key c5 bc]"}},
      {"C", {"key", "key"}, {"[key c5]", "[key bc]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    PtySession session(driver(c.steps, c.locale));
    await_key_read(session);
    session.type("ż");
    for (const std::string& result : c.results) {
      EXPECT_TRUE(session.wait_for_text(result)) << session.output();
    }
    expect_exit(session, 0);
  }
}

TEST(ConsoleTerminal, TypeAheadIsDroppedOnlyWhenWaitingKeysAreDiscarded) {
  PtySession session(driver({"key", "discard", "key", "key"}));
  await_key_read(session);
  session.type("ab");  // arrives in one read with the key
  // The key step takes "a" (61) and the discard step drops the "b" that came with it. The check at
  // the end makes sure that "b" (62) never turned up as a later key.
  ASSERT_TRUE(session.wait_for_text("[key 61]\r\n[discard]")) << session.output();
  await_key_read(session);
  session.type("cd");
  EXPECT_TRUE(session.wait_for_next("c\r\n[key 63]")) << session.output();
  // Without a discard the second byte is the next key, with nothing more typed.
  EXPECT_TRUE(session.wait_for_next("\r\n" + kKeyPrompt + "d\r\n[key 64]")) << session.output();
  expect_exit(session, 0);
  EXPECT_EQ(session.output().find("[key 62]"), std::string::npos) << session.output();
}

TEST(ConsoleTerminal, NumberTypedAheadWithAKeyIsShownAndRead) {
  PtySession session(driver({"key", "int"}));
  await_key_read(session);
  // The key step takes only "t" (74). "42" and its Enter are already there before the number is
  // asked for and must pass over to that read.
  session.type("t42\r");
  ASSERT_TRUE(session.wait_for_text("[key 74]")) << session.output();
  // The line came in while echo was off; the console shows it itself.
  EXPECT_TRUE(session.wait_for_next("\r\n" + kIntPrompt + "42\r\n[int 42]")) << session.output();
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, NumberBegunWithAKeyIsShownBeforeTheRestIsTyped) {
  PtySession session(driver({"key", "int"}));
  await_key_read(session);
  session.type("t4");
  ASSERT_TRUE(session.wait_for_text("[key 74]")) << session.output();
  EXPECT_TRUE(session.wait_for_next("\r\n" + kIntPrompt + "4")) << session.output();
  session.type("2\r");
  // Only the "2" is new on the screen, since the "4" was shown with the prompt; the entry is still
  // the whole 42.
  EXPECT_TRUE(session.wait_for_next("2\r\n[int 42]")) << session.output();
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, TypeAheadEchoedBeforeTheKeyReadIsNotShownAgain) {
  PtySession session(driver({"int", "key", "int"}));
  ASSERT_TRUE(session.wait_for_text(kIntPrompt));
  // The terminal echoes all of it at once, still in line mode; "t42" waits
  // as a half-typed line for the key read.
  session.type("5\rt42");
  ASSERT_TRUE(session.wait_for_text("[key 74]")) << session.output();
  ASSERT_TRUE(session.wait_for_next("\r\n" + kIntPrompt)) << session.output();
  // Enter alone completes the "42" typed earlier. The result has to follow the prompt directly: a
  // second showing of "42" would stand between them.
  session.type("\r");
  EXPECT_TRUE(session.wait_for_next("\r\n[int 42]")) << session.output();
  expect_exit(session, 0);
  // Shows that the terminal did echo the early typing once, right after the line with the 5.
  EXPECT_NE(session.output().find(kIntPrompt + "5\r\nt42"), std::string::npos)
      << session.output();
}

TEST(ConsoleTerminal, NumberIsTypedWithTheTerminalsEchoAndLineEditing) {
  PtySession session(driver({"int", "int"}));
  ASSERT_TRUE(session.wait_for_text(kIntPrompt));
  // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
  // "\x7f90" would be a single escape. 7f is the erase character, which removes the "x" and leaves
  // 1990.
  session.type("19x\x7f" "90\r");  // a typing error erased with Backspace
  // The terminal erases a character on the screen by stepping back, writing a blank and stepping
  // back again.
  EXPECT_TRUE(session.wait_for_next("19x\b \b90\r\n[int 1990]")) << session.output();
  ASSERT_TRUE(session.wait_for_text(kIntPrompt));
  session.type("\r  \r-7\r");  // empty lines are passed over
  // Neither the empty line nor the one with two blanks brings up the message or a new prompt.
  EXPECT_TRUE(session.wait_for_next("\r\n  \r\n-7\r\n[int -7]")) << session.output();
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, InvalidEntryGivesTheMessageAndThePromptAgain) {
  PtySession session(driver({"int", "float"}));
  ASSERT_TRUE(session.wait_for_text(kIntPrompt));
  session.type("abc\r");
  EXPECT_TRUE(session.wait_for_next("abc\r\n\r\nNiepoprawna liczba - wpisz ją jeszcze raz.\r\n" +
                                    kIntPrompt))
      << session.output();
  session.type("7\r");
  EXPECT_TRUE(session.wait_for_next("7\r\n[int 7]\r\n" + kFloatPrompt)) << session.output();
  session.type("13,75\r");
  // The comma is accepted on input; the point in the result comes from the driver, which formats
  // the value with std::to_chars.
  EXPECT_TRUE(session.wait_for_next("13,75\r\n[float 13.75]")) << session.output();
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, StopSignalsEndTheProgramWithTheTerminalAsFound) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    const char* keys;  // typed, or nothing to send `sig` directly
    int sig;
  };
  // The step typed:1000000 waits for far more bytes than ever come, so the program is still
  // running, with keys quiet, when the signal arrives.
  const Case cases[] = {
      {"Ctrl-C while a key is awaited", {"key"}, "\x03", SIGINT},
      {"Ctrl-\\ while a key is awaited", {"key"}, "\x1c", SIGQUIT},
      {"SIGTERM while a key is awaited", {"key"}, nullptr, SIGTERM},
      {"SIGHUP while a key is awaited", {"key"}, nullptr, SIGHUP},
      {"Ctrl-C while keys are kept quiet", {"quiet", "typed:1000000"}, "\x03", SIGINT},
      {"SIGTERM while keys are kept quiet", {"quiet", "typed:1000000"}, nullptr, SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;  // where a core dump would go
    PtyOptions options = driver(c.steps);
    options.cwd = dir.path();
    PtySession session(options);
    ASSERT_TRUE(session.wait_for_settings(key_settings)) << session.output();
    // A typed control character becomes a signal only through the terminal's ISIG setting, while
    // send_signal does without the terminal.
    if (c.keys != nullptr) {
      session.type(c.keys);
    } else {
      session.send_signal(c.sig);
    }
    const std::optional<int> status = session.wait_for_end();
    ASSERT_TRUE(status.has_value()) << session.output();
    // The program must die of the signal itself; catching it, restoring the terminal and then
    // calling exit would fail here.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.sig) << "status " << *status;
    EXPECT_TRUE(line_settings(session.settings()));
  }
}

TEST(ConsoleTerminal, CtrlZStopsWithTheTerminalAsFoundAndFgReadsTheKeyAgain) {
  PtySession session(driver({"key"}));
  await_key_read(session);
  session.type("\x1a");
  const std::optional<int> stopped = session.wait_for_status_change();
  ASSERT_TRUE(stopped.has_value()) << session.output();
  // The stop has to come from SIGTSTP, the signal the terminal sends for Ctrl-Z, and line mode
  // must already be back while the program is stopped.
  ASSERT_TRUE(WIFSTOPPED(*stopped) && WSTOPSIG(*stopped) == SIGTSTP) << "status " << *stopped;
  EXPECT_TRUE(line_settings(session.settings()));

  session.send_signal(SIGCONT);
  const std::optional<int> continued = session.wait_for_status_change();
  ASSERT_TRUE(continued.has_value());
  EXPECT_TRUE(WIFCONTINUED(*continued)) << "status " << *continued;
  // Continuing must bring the key settings back. Typed before that, the "k" would be echoed by the
  // terminal and held until Enter.
  ASSERT_TRUE(session.wait_for_settings(key_settings));
  session.type("k");
  EXPECT_TRUE(session.wait_for_next("k\r\n[key 6b]")) << session.output();
  expect_exit(session, 0);
}

TEST(ConsoleTerminal, KeysTypedWhileQuietAreNeitherShownNorKept) {
  PtySession session(driver({"quiet", "typed:3", "loud", "key"}));
  ASSERT_TRUE(session.wait_for_text("[quiet]"));
  ASSERT_TRUE(session.wait_for_settings(key_settings));
  // The step typed:3 lets the driver go on to "loud" only when all three bytes are waiting, so
  // they are certain to be there to drop. The next key is then "k" (6b), not "x".
  session.type("xyz");
  ASSERT_TRUE(session.wait_for_text("[typed]")) << session.output();
  ASSERT_TRUE(session.wait_for_text("[loud]")) << session.output();
  await_key_read(session);
  session.type("k");
  EXPECT_TRUE(session.wait_for_next("k\r\n[key 6b]")) << session.output();
  expect_exit(session, 0);
  EXPECT_EQ(session.output().find("xyz"), std::string::npos) << session.output();
}

TEST(ConsoleTerminal, TerminalIsPutBackWhenTheProgramEndsWhileQuiet) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
  };
  // Neither case has a "loud" step; typed:1 holds the program in the quiet state until the "x"
  // comes. std::exit does not destroy main's local Console, so in the second case the terminal
  // cannot be restored by its destructor.
  const Case cases[] = {
      {"return from main", {"quiet", "typed:1"}},
      {"exit()", {"quiet", "typed:1", "exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession session(driver(c.steps));
    ASSERT_TRUE(session.wait_for_settings(key_settings)) << session.output();
    session.type("x");
    expect_exit(session, 0);
  }
}

TEST(ConsoleTerminal, ClearScreenIsTheAnsiClear) {
  PtySession session(driver({"clear", "key"}));
  // ESC [H moves the cursor to the top left corner and ESC [2J erases the screen; the prompt must
  // follow at once.
  EXPECT_TRUE(session.wait_for_text("\x1b[H\x1b[2J" + kKeyPrompt)) << session.output();
  EXPECT_TRUE(session.wait_for_settings(key_settings));
  session.type("q");
  expect_exit(session, 0);
}

// --- With a script of answers ------------------------------------------------

struct ScriptCase {
  const char* name;
  std::vector<std::string> steps;
  std::string input;
  // The whole of standard output, compared byte for byte, so an extra prompt or line break fails
  // the case.
  std::string output;
  int exit_code;
};

RunResult run_driver(const std::vector<std::string>& steps, const std::string& input,
                     const std::string& locale = "C.UTF-8") {
  RunOptions options;
  options.input = input;
  options.env = {"LC_ALL=" + locale};
  options.timeout_seconds = 60;
  return run_program(kDriver, steps, options);
}

TEST(ConsoleScript, AnswersAreReadAsTheyWouldBeTyped) {
  const std::string K = kKeyPrompt, P = kIntPrompt, F = kFloatPrompt;
  // No terminal echoes a script, so the console writes each answer after its prompt. With "t
  // 1990\n" the key takes "t", the blank is passed over and the number is 1990. "7 8" is one
  // invalid entry that uses up its line, so the next try reads 9. In "\xc5x" the byte c5 opens a
  // two-byte character, but "x" cannot continue it: c5 becomes a key by itself and "x" the next
  // one.
  const ScriptCase cases[] = {
      {"keys pass over white space", {"key", "key"}, " \t\r\n a \n\nb",
       K + "a\n[key 61]\n" + K + "b\n[key 62]\n" + kDone, 0},
      {"an entry is written back with a line break", {"int"}, "42\n",
       P + "42\n[int 42]\n" + kDone, 0},
      {"empty lines and blanks before an entry", {"int"}, "\n\n \t\n  42\n",
       P + "42\n[int 42]\n" + kDone, 0},
      {"a last line without a line break", {"int"}, "42", P + "42\n[int 42]\n" + kDone, 0},
      {"DOS line breaks", {"int", "int"}, "42\r\n-7\r\n",
       P + "42\n[int 42]\n" + P + "-7\n[int -7]\n" + kDone, 0},
      {"the line break after a key is no entry", {"key", "int"}, "t\n1990\n",
       K + "t\n[key 74]\n" + P + "1990\n[int 1990]\n" + kDone, 0},
      {"a number after a key on the same line", {"key", "int"}, "t 1990\n",
       K + "t\n[key 74]\n" + P + "1990\n[int 1990]\n" + kDone, 0},
      {"an invalid entry, the prompt again", {"int"}, "abc\n7\n",
       P + "abc\n" + kInvalid + P + "7\n[int 7]\n" + kDone, 0},
      {"the entry is the whole rest of the line", {"int"}, "7 8\n9\n",
       P + "7 8\n" + kInvalid + P + "9\n[int 9]\n" + kDone, 0},
      {"a decimal comma", {"float"}, "13,75\n", F + "13,75\n[float 13.75]\n" + kDone, 0},
      {"nothing is waiting to be discarded", {"key", "discard", "key"}, "ab",
       K + "a\n[key 61]\n[discard]\n" + K + "b\n[key 62]\n" + kDone, 0},
      {"quiet keys leave the script alone", {"quiet", "key", "loud", "key"}, "ab",
       "[quiet]\n" + K + "a\n[key 61]\n[loud]\n" + K + "b\n[key 62]\n" + kDone, 0},
      {"no clear without a terminal", {"clear", "int"}, "5\n", P + "5\n[int 5]\n" + kDone, 0},
      {"a control key is echoed as ^X", {"key"}, "\x1b", K + "^[\n[key 1b]\n" + kDone, 0},
      {"end of input at a number", {"int"}, "", P + kEndOfInput, 1},
      {"end of input at a key", {"key"}, " \n\t", K + kEndOfInput, 1},
      {"end of input after an invalid entry", {"float"}, "x",
       F + "x\n" + kInvalid + F + kEndOfInput, 1},
      {"end of input at the second number", {"int", "int"}, "5\n\n\n",
       P + "5\n[int 5]\n" + P + kEndOfInput, 1},
      {"a two-byte key", {"key"}, "ż", K + "ż\n[key c5 bc]\n" + kDone, 0},
      {"three- and four-byte keys", {"key", "key"}, "€𝄞",
       K + "€\n[key e2 82 ac]\n" + K + "𝄞\n[key f0 9d 84 9e]\n" + kDone, 0},
      {"a character broken by the next byte", {"key", "key"}, "\xc5x",
       K + "\xc5\n[key c5]\n" + K + "x\n[key 78]\n" + kDone, 0},
      {"a character cut by the end of input", {"key"}, "\xe2\x82",
       K + "\xe2\x82\n[key e2 82]\n" + kDone, 0},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = run_driver(c.steps, c.input);
    EXPECT_EQ(result.out, c.output);
    EXPECT_TRUE(result.exited(c.exit_code)) << "status " << result.status;
  }
}

TEST(ConsoleScript, KeyIsOneByteOutsideUtf8) {
  const RunResult result = run_driver({"key", "key"}, "ż", "C");
  const std::string K = "Naci\x9enij klawisz: ";
  // The prompt is in the one-byte character set, yet the bytes of the key are echoed exactly as
  // they came in.
  EXPECT_EQ(result.out, K + "\xc5\n[key c5]\n" + K + "\xbc\n[key bc]\n" + kDone);
  EXPECT_TRUE(result.exited(0));
}

TEST(ConsoleScript, TextsAreInTheLocalesCharacterSet) {
  // The same dialog as utf8 below, with one byte for each Polish letter: 91 for "ę" and 86 for
  // "ą".
  const std::string mazovia =
      "Podaj liczb\x91: x\n\nNiepoprawna liczba - wpisz j\x86 jeszcze raz.\n"
      "Podaj liczb\x91: 5\n[int 5]\n[gotowe]\n";
  const std::string utf8 = kIntPrompt + "x\n" + kInvalid + kIntPrompt + "5\n[int 5]\n" + kDone;
  struct Case {
    const char* locale;
    std::string output;
  };
  const Case cases[] = {
      {"C", mazovia},
      {"POSIX", mazovia},
      {"C.UTF-8", utf8},
      // Not installed: the name still tells what the terminal shows.
      {"pl_PL.UTF-8", utf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const RunResult result = run_driver({"int"}, "x\n5\n", c.locale);
    EXPECT_EQ(result.out, c.output);
    EXPECT_TRUE(result.exited(0));
  }
}

TEST(ConsoleScript, ClosedStandardOutputDoesNotStopTheDialog) {
  RunOptions options;
  options.input = "5\nt\n2,5\n";
  // With nowhere to write, there is no transcript to compare, and the exit code alone tells
  // whether all three answers were read.
  options.close_stdout = true;
  options.env = {"LC_ALL=C.UTF-8"};
  const RunResult result = run_program(kDriver, {"int", "key", "float"}, options);
  // Every answer read: the exit code is 1 only when the input runs out.
  EXPECT_TRUE(result.exited(0)) << "status " << result.status;
}

TEST(ConsoleScript, AnswersFromAFile) {
  TempDir dir;
  const std::string answers = dir.file("answers.txt");
  write_file(answers, "1990\nt\n52,5\n");
  RunOptions options;
  options.env = {"LC_ALL=C.UTF-8"};
  // dup2 makes the file descriptor 0, so the driver reads from a regular file. If open fails,
  // standard input stays as it was and the transcript check fails.
  options.before_exec = [&answers] {
    const int fd = open(answers.c_str(), O_RDONLY);
    if (fd >= 0) dup2(fd, STDIN_FILENO);
  };
  const RunResult result = run_program(kDriver, {"int", "key", "float"}, options);
  EXPECT_EQ(result.out, kIntPrompt + "1990\n[int 1990]\n" + kKeyPrompt + "t\n[key 74]\n" +
                            kFloatPrompt + "52,5\n[float 52.5]\n" + kDone);
  EXPECT_TRUE(result.exited(0));
}

// --- The harness itself ------------------------------------------------------

TEST(PtySession, RunsInTheGivenDirectoryWithTheGivenEnvironment) {
  TempDir dir;
  PtyOptions options;
  options.program = "/bin/sh";
  // The shell, not the test, expands the variable, which proves that it reached the child's
  // environment; the exit code 3 shows that the child's own status is passed on.
  options.args = {"-c", "pwd; echo \"[$HOUSES_PTY_CHECK]\"; exit 3"};
  options.cwd = dir.path();
  options.env = {"HOUSES_PTY_CHECK=abc"};
  PtySession session(options);
  EXPECT_TRUE(session.wait_for_text(dir.path() + "\r\n[abc]\r\n")) << session.output();
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 3) << "status " << *status;
}

TEST(PtySession, ReportsStopsAndContinues) {
  PtyOptions options;
  options.program = "/bin/sh";
  // $$ is the shell's own process number, so it stops itself, and "resumed" can appear only after
  // SIGCONT.
  options.args = {"-c", "kill -STOP $$; echo resumed"};
  PtySession session(options);
  const std::optional<int> stopped = session.wait_for_status_change();
  ASSERT_TRUE(stopped.has_value());
  EXPECT_TRUE(WIFSTOPPED(*stopped) && WSTOPSIG(*stopped) == SIGSTOP) << "status " << *stopped;
  session.send_signal(SIGCONT);
  EXPECT_TRUE(session.wait_for_text("resumed")) << session.output();
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

TEST(PtySession, TerminalKeysReachTheProgramsForegroundGroup) {
  PtyOptions options;
  options.program = "/bin/cat";
  PtySession session(options);
  ASSERT_TRUE(session.wait_for_settings(line_settings));
  session.type("hello\r");
  EXPECT_TRUE(session.wait_for_text("hello\r\nhello\r\n")) << session.output();  // echo, then cat
  // Ctrl-C is sent to the foreground process group of the terminal, so cat dies of SIGINT only if
  // the session made it part of that group.
  session.type("\x03");
  const std::optional<int> status = session.wait_for_end();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << "status " << *status;
}

}  // namespace
}  // namespace houses::testing
