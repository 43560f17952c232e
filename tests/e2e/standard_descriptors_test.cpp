// Both programs started with standard descriptors closed, and the help and
// version texts written where they cannot arrive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kLatsheet = LATSHEET_PATH;
const std::string kCuspreport = CUSPREPORT_PATH;
const std::string kGolden = GOLDEN_DIR;

struct Closed {
  const char* name;
  std::vector<int> fds;
};

const Closed kClosedSets[] = {
    {"0", {0}},          {"1", {1}},          {"2", {2}},
    {"0 and 1", {0, 1}}, {"1 and 2", {1, 2}}, {"0, 1 and 2", {0, 1, 2}},
};

std::function<void()> closing(const std::vector<int>& fds) {
  return [fds] {
    for (int fd : fds) close(fd);
  };
}

bool has(const std::vector<int>& fds, int fd) {
  return std::find(fds.begin(), fds.end(), fd) != fds.end();
}

// The first file opened would have taken the closed descriptor, and the
// console's texts would have gone into it.
TEST(ClosedDescriptors, LatsheetWritesTheSameTable) {
  const std::string golden = read_file(kGolden + "/domy_60.txt");
  for (const Closed& closed : kClosedSets) {
    SCOPED_TRACE(std::string("closed: ") + closed.name);
    TempDir dir;
    RunResult result = run_program(kLatsheet, {}, in_dir(dir.path()).before(closing(closed.fds)));
    EXPECT_TRUE(result.exited(0)) << result.status << result.err;
    EXPECT_TRUE(read_file(dir.file("domy_60.txt")) == golden) << "the table differs";
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"domy_60.txt"});
  }
}

// With standard input closed the answers end at once: nothing is changed.
// Otherwise the report is the one of a normal run.
TEST(ClosedDescriptors, CuspreportWritesTheSameReportOrNothing) {
  const std::string answers = read_file(kGolden + "/answers/warsaw_1990.txt");
  const std::string golden = read_file(kGolden + "/warsaw_1990.dwady.txt");
  for (const Closed& closed : kClosedSets) {
    SCOPED_TRACE(std::string("closed: ") + closed.name);
    const bool input_closed = has(closed.fds, 0);
    TempDir dir;
    write_file(dir.file("dwady.txt"), "old report");
    RunResult result = run_program(
        kCuspreport, {},
        in_dir(dir.path()).with_input(input_closed ? "" : answers).before(closing(closed.fds)));
    if (input_closed) {
      EXPECT_TRUE(result.exited(1)) << result.status;
      EXPECT_EQ(read_file(dir.file("dwady.txt")), "old report");
      if (!has(closed.fds, 2)) {
        EXPECT_NE(result.err.find("skończyły się"), std::string::npos);
      }
    } else {
      EXPECT_TRUE(result.exited(0)) << result.status << result.err;
      EXPECT_TRUE(read_file(dir.file("dwady.txt")) == golden) << read_file(dir.file("dwady.txt"));
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
  }
}

std::function<void()> output_to(const char* path) {
  return [path] {
    const int fd = open(path, O_WRONLY);
    dup2(fd, 1);
    close(fd);
  };
}

void to_a_pipe_without_reader() {
  int ends[2];
  if (pipe(ends) != 0) _exit(126);
  dup2(ends[1], 1);
  close(ends[0]);
  close(ends[1]);
}

// Help and version are the whole product of such a run: when they cannot be
// written, the run fails and says why.
TEST(HelpAndVersion, FailWhenStandardOutputCannotTakeThem) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"full device", output_to("/dev/full"), "No space left on device"},
      {"closed", closing({1}), "Bad file descriptor"},
      {"a pipe nobody reads", to_a_pipe_without_reader, "Broken pipe"},
  };
  for (const std::string& program : {kLatsheet, kCuspreport}) {
    for (const char* option : {"--help", "-h", "--version"}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(program + " " + option + ", standard output " + c.name);
        TempDir dir;
        RunResult result = run_program(program, {option}, in_dir(dir.path()).before(c.before));
        EXPECT_TRUE(result.exited(1)) << result.status;
        EXPECT_NE(result.err.find("błąd zapisu na standardowe wyjście: " + c.reason),
                  std::string::npos)
            << result.err;
        EXPECT_TRUE(dir.entries().empty());
      }
    }
  }
}

}  // namespace
}  // namespace houses::testing
