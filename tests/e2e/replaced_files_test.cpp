// What the output file's name leads to: a loop of links, a target whose name
// leaves no room for a temporary name, a link to a standard stream, and a
// file in a sticky directory that belongs to someone else.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kGolden = GOLDEN_DIR;

// A program under test: its executable, the name of the output file it writes, what it gets on
// standard input and the exact contents expected in the file.
struct Program {
  std::string path, file, input, golden;
};

const std::vector<Program>& programs() {
  // Built on the first call, when kGolden is already initialised, and then shared by the tests, so
  // the golden files are read once.
  static const std::vector<Program> list = {
      {LATSHEET_PATH, "domy_60.txt", "", read_file(kGolden + "/domy_60.txt")},
      {CUSPREPORT_PATH, "dwady.txt", read_file(kGolden + "/answers/warsaw_1990.txt"),
       read_file(kGolden + "/warsaw_1990.dwady.txt")},
  };
  return list;
}

std::string link_target(const std::string& path) {
  char target[4096];
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  // readlink adds no terminating zero, so the length has to be passed on. A path that is not a
  // link gives an empty string, which fails the comparisons with a target name.
  return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

// Nothing is asked or computed when the file cannot be replaced.
void expect_no_work_done(const RunResult& result) {
  // Tied to the programs' wording: if a prompt or progress text changes there, it has to change
  // here too, or this check passes without looking at anything.
  EXPECT_EQ(result.out.find("Podaj rok"), std::string::npos) << "a question was asked";
  EXPECT_EQ(result.out.find("Oblicza"), std::string::npos) << "the table was computed";
}

TEST(ReplacedFile, LinkLoopIsAnErrorAndStaysAsItIs) {
  for (const Program& program : programs()) {
    for (const bool self : {true, false}) {
      SCOPED_TRACE(program.file + (self ? " -> itself" : " -> b -> " + program.file));
      TempDir dir;
      // Either domy_60.txt -> domy_60.txt, or domy_60.txt -> b -> domy_60.txt, where "b" is a
      // second link made below.
      const std::string first = self ? program.file : "b";
      ASSERT_EQ(symlink(first.c_str(), dir.file(program.file).c_str()), 0);
      if (!self) {
        ASSERT_EQ(symlink(program.file.c_str(), dir.file("b").c_str()), 0);
      }
      const RunResult result =
          run_program(program.path, {}, in_dir(dir.path()).with_input(program.input));
      EXPECT_TRUE(result.exited(1)) << result.status;
      // The system's text for ELOOP, in English because run_program sets LC_ALL to C.UTF-8.
      EXPECT_NE(result.err.find("Too many levels of symbolic links"), std::string::npos)
          << result.err;
      expect_no_work_done(result);
      EXPECT_EQ(link_target(dir.file(program.file)), first);
      if (!self) {
        EXPECT_EQ(link_target(dir.file("b")), program.file);
      }
      // Just the links themselves: a temporary file left behind would raise the count.
      EXPECT_EQ(dir.entries().size(), self ? 1u : 2u);
    }
  }
}

TEST(ReplacedFile, TargetWithTheLongestNamesIsReplaced) {
  std::string polish;
  for (int k = 0; k < 127; ++k) polish += "ż";  // 254 bytes
  for (const Program& program : programs()) {
    // File names on the usual Linux file systems end at 255 bytes, so these leave 5, 0 and 1 bytes
    // for a suffix. In the last name each letter takes two bytes, so cutting it at an odd length
    // would split a letter.
    for (const std::string& target : {std::string(250, 'a'), std::string(255, 'b'), polish}) {
      SCOPED_TRACE(program.file + " -> " + std::to_string(target.size()) + " bytes");
      TempDir dir;
      write_file(dir.file(target), "old");
      ASSERT_EQ(symlink(target.c_str(), dir.file(program.file).c_str()), 0);
      const RunResult result =
          run_program(program.path, {}, in_dir(dir.path()).with_input(program.input));
      EXPECT_TRUE(result.exited(0)) << result.status << result.err;
      // Compared inside EXPECT_TRUE, so that a difference does not print both files in full.
      EXPECT_TRUE(read_file(dir.file(target)) == program.golden) << "the target differs";
      // The link must still be a link: the new contents belong in its target, not in a file put in
      // the link's place.
      EXPECT_EQ(link_target(dir.file(program.file)), target);
      EXPECT_EQ(dir.entries().size(), 2u);
    }
  }
}

// The link leads to /proc/self/fd/N and then to a pipe, which has no name to
// follow: it is written through, as a device or FIFO is.
TEST(ReplacedFile, LinkToAStandardStreamIsWrittenThrough) {
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.file);
    for (const char* stream : {"/dev/stderr", "/dev/stdout"}) {
      SCOPED_TRACE(stream);
      TempDir dir;
      ASSERT_EQ(symlink(stream, dir.file(program.file).c_str()), 0);
      const RunResult result =
          run_program(program.path, {}, in_dir(dir.path()).with_input(program.input));
      EXPECT_TRUE(result.exited(0)) << result.status << result.err;
      if (std::string(stream) == "/dev/stderr") {
        // Standard error must hold the table and nothing else, so a stray message fails the test
        // too.
        EXPECT_TRUE(result.err == program.golden) << result.err.substr(0, 300);
      } else {
        // Standard output can also carry questions and messages, so only the first 4096 bytes of
        // the table are looked for in one piece, along with a total size that leaves room for all
        // of it.
        EXPECT_NE(result.out.find(program.golden.substr(0, 4096)), std::string::npos);
        EXPECT_GE(result.out.size(), program.golden.size());
      }
      EXPECT_EQ(link_target(dir.file(program.file)), stream);
      EXPECT_EQ(dir.entries().size(), 1u);
    }
  }
}

constexpr uid_t kNobody = 65534;
// Any number that is neither root nor kNobody will do; chown takes it without an account existing.
constexpr uid_t kSomeoneElse = 54321;

// In a sticky directory (as /tmp is) the file can be created beside another
// user's file but not renamed over it: that is found out before the first
// question or any computing.
TEST(ReplacedFile, AnotherUsersFileInAStickyDirectoryIsFoundOutAtOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the programs as another user";
  struct Case {
    const char* name;
    bool as_nobody;
    uid_t owner;
    bool replaced;
  };
  // In a sticky directory a file may be replaced by its owner, the directory's owner or a
  // privileged process. Root creates the directory, so user nobody can replace its own file but
  // not someone else's, while root can replace either.
  const Case cases[] = {
      {"nobody, someone else's file", true, kSomeoneElse, false},
      {"nobody, its own file", true, kNobody, true},
      {"root, someone else's file", false, kSomeoneElse, true},
  };
  for (const Program& program : programs()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.file + ": " + c.name);
      TempDir dir;
      const std::string shared = dir.file("shared");
      // mkdtemp makes the directory with mode 0700, which would keep user nobody from reaching
      // "shared" inside it.
      ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
      ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
      // mkdir's mode is cut down by the umask, so the full mode with the sticky bit is set
      // separately.
      ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
      const std::string file = shared + "/" + program.file;
      write_file(file, "old");
      ASSERT_EQ(chown(file.c_str(), c.owner, c.owner), 0);
      ASSERT_EQ(chmod(file.c_str(), 0644), 0);
      const bool as_nobody = c.as_nobody;
      const RunResult result = run_program(
          program.path, {}, in_dir(shared).with_input(program.input).before([as_nobody] {
            if (!as_nobody) return;
            // The user id goes last: once it is given up, the process may no longer change its
            // groups.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
              _exit(125);
            }
          }));
      // 125 comes from the hook above, 126 and 127 from run_program when chdir or exec fails, for
      // instance because user nobody cannot reach the executable. The skip leaves the whole test,
      // so the remaining cases do not run.
      if (result.exited(125) || result.exited(126) || result.exited(127)) {
        GTEST_SKIP() << "cannot run " << program.path << " as user nobody here";
      }
      if (c.replaced) {
        EXPECT_TRUE(result.exited(0)) << result.status << result.err;
        EXPECT_TRUE(read_file(file) == program.golden);
      } else {
        EXPECT_TRUE(result.exited(1)) << result.status;
        EXPECT_NE(result.err.find("Operation not permitted"), std::string::npos) << result.err;
        expect_no_work_done(result);
        EXPECT_EQ(read_file(file), "old");
      }
      std::vector<std::string> left;
      for (const auto& entry : std::filesystem::directory_iterator(shared)) {
        left.push_back(entry.path().filename().string());
      }
      // Holds for both outcomes: neither a replacement nor a refusal may leave a temporary file
      // beside the output.
      EXPECT_EQ(left, std::vector<std::string>{program.file});
    }
  }
}

}  // namespace
}  // namespace houses::testing
