// Who may replace an output file, and what the new file keeps of the old:
// its mode, owner and group; a file the user may not write is refused as the
// shell's ">" refuses it; the batch's input is never its output.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 54321;

// One way of writing an output file, in `dir`, under the name `file`.
struct Writer {
  std::string label;
  std::string path;
  std::string file;  // the file it writes
  std::vector<std::string> args;
  std::string input;
};

std::vector<Writer> writers() {
  return {
      {"cuspreport -o", CUSPREPORT_PATH, "p.json",
       with(kWarsaw, {"--format", "json", "-q", "-o", "p.json"}), ""},
      {"cuspreport dialog",
       CUSPREPORT_PATH,
       "dwady.txt",
       {},
       read_file(std::string(GOLDEN_DIR) + "/answers/warsaw_1990.txt")},
      {"latsheet -o", LATSHEET_PATH, "t.txt", {"--lat", "0:2", "-o", "t.txt"}, ""},
  };
}

struct stat status_of(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info;
}

// Runs as user nobody when `as_nobody`; a run that could not become nobody
// exits 125.
RunResult run_writer(const Writer& writer, const std::string& dir, bool as_nobody,
                     mode_t umask_value = 022) {
  return run_program(
      writer.path, writer.args,
      in_dir(dir).with_input(writer.input).before([as_nobody, umask_value] {
        umask(umask_value);
        if (!as_nobody) return;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
          _exit(125);
        }
      }));
}

TEST(OutputFileRights, ReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
  for (const Writer& writer : writers()) {
    SCOPED_TRACE(writer.label);
    for (const mode_t mode : {0600, 0640, 0604, 0660}) {
      SCOPED_TRACE(mode);
      TempDir dir;
      const std::string file = dir.file(writer.file);
      write_file(file, "old");
      ASSERT_EQ(chmod(file.c_str(), mode), 0);
      const RunResult result = run_writer(writer, dir.path(), false);
      ASSERT_TRUE(result.exited(0)) << result.status << result.err;
      EXPECT_NE(read_file(file), "old");
      EXPECT_EQ(status_of(file).st_mode & 07777, mode);
    }
    for (const mode_t mask : {022, 027, 077}) {
      SCOPED_TRACE("umask " + std::to_string(mask));
      TempDir dir;
      const RunResult result = run_writer(writer, dir.path(), false, mask);
      ASSERT_TRUE(result.exited(0)) << result.status << result.err;
      EXPECT_EQ(status_of(dir.file(writer.file)).st_mode & 07777, 0666 & ~mask);
    }
  }
}

TEST(OutputFileRights, RootReplacingAUsersFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to replace another user's file";
  for (const Writer& writer : writers()) {
    SCOPED_TRACE(writer.label);
    TempDir dir;
    const std::string file = dir.file(writer.file);
    write_file(file, "old");
    ASSERT_EQ(chown(file.c_str(), kSomeoneElse, kSomeoneElse + 1), 0);
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    const RunResult result = run_writer(writer, dir.path(), false);
    ASSERT_TRUE(result.exited(0)) << result.status << result.err;
    const struct stat after = status_of(file);
    EXPECT_NE(read_file(file), "old");
    EXPECT_EQ(after.st_uid, kSomeoneElse);
    EXPECT_EQ(after.st_gid, kSomeoneElse + 1);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
  }
}

// As the shell's ">" would: the user's own read-only file, and root's file in
// a directory the user may write, are refused before any question or
// computing, with the system's reason, and stay as they were.
TEST(OutputFileRights, FileTheUserMayNotWriteIsRefusedAtOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the programs as user nobody";
  struct Case {
    const char* label;
    uid_t owner;
    mode_t mode;
  };
  const Case cases[] = {
      {"its own file, mode 444", kNobody, 0444},
      {"root's file, mode 644", 0, 0644},
      {"someone else's file, mode 640", kSomeoneElse, 0640},
  };
  for (const Writer& writer : writers()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(writer.label + ": " + c.label);
      TempDir dir;
      ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);  // the user may create files here
      const std::string file = dir.file(writer.file);
      write_file(file, "old");
      ASSERT_EQ(chown(file.c_str(), c.owner, c.owner), 0);
      ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
      const RunResult result = run_writer(writer, dir.path(), true);
      if (result.exited(125)) GTEST_SKIP() << "cannot run the programs as user nobody here";
      EXPECT_TRUE(result.exited(1)) << result.status << result.err;
      EXPECT_NE(result.err.find("Permission denied"), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(writer.file), std::string::npos) << result.err;
      EXPECT_EQ(result.out.find("Podaj rok"), std::string::npos) << "a question was asked";
      EXPECT_EQ(result.out.find("Oblicza"), std::string::npos) << "the table was computed";
      EXPECT_EQ(read_file(file), "old");
      const struct stat after = status_of(file);
      EXPECT_EQ(after.st_uid, c.owner);
      EXPECT_EQ(after.st_mode & 07777, c.mode);
      EXPECT_EQ(dir.entries(), std::vector<std::string>{writer.file});
    }
  }
}

TEST(OutputFileRights, EmptyOutputNameIsAUsageError) {
  for (const Writer& writer : writers()) {
    if (writer.args.empty()) continue;  // the dialog has no name to give
    SCOPED_TRACE(writer.label);
    std::vector<std::string> args = writer.args;
    args.back() = "";
    TempDir dir;
    const RunResult result = run_program(writer.path, args, in_dir(dir.path()));
    EXPECT_TRUE(result.exited(2)) << result.status << result.err;
    EXPECT_NE(result.err.find("-o"), std::string::npos) << result.err;
    EXPECT_TRUE(dir.entries().empty());
  }
}

// The batch's input given again as its output, by its name, through a link,
// as standard input, or as the standard output it is appended to: status 2
// and the input as it was.
TEST(OutputFileRights, BatchInputIsNeverItsOutput) {
  const std::string births =
      "name,date,time,zone,summer,lon,lat\n"
      "Anna,1990-05-15,14:30,1,yes,21E00,52N13.75\n";
  struct Case {
    const char* label;
    std::vector<std::string> args;
    bool input_on_stdin;
    bool append_stdout;
  };
  // Names without a format's extension, so that -o names no format that
  // could contradict --format.
  const Case cases[] = {
      {"the same name", {"--batch", "births.dat", "-o", "births.dat"}, false, false},
      {"a link to it", {"--batch", "births.dat", "-o", "link.dat"}, false, false},
      {"a path to it", {"--batch", "births.dat", "-o", "./sub/../births.dat"}, false, false},
      {"standard input", {"--batch", "-", "-o", "births.dat"}, true, false},
      {"standard output appended", {"--batch", "births.dat"}, false, true},
  };
  for (const Case& c : cases) {
    for (const char* format : {"csv", "json"}) {
      SCOPED_TRACE(std::string(c.label) + ", " + format);
      TempDir dir;
      const std::string input = dir.file("births.dat");
      write_file(input, births);
      ASSERT_EQ(symlink("births.dat", dir.file("link.dat").c_str()), 0);
      ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
      std::vector<std::string> args = with(c.args, {"--format", format});
      const bool on_stdin = c.input_on_stdin, append = c.append_stdout;
      const RunResult result =
          run_program(CUSPREPORT_PATH, args, in_dir(dir.path()).before([input, on_stdin, append] {
            const int fd = open(input.c_str(), append ? O_WRONLY | O_APPEND : O_RDONLY);
            if (fd < 0 || (on_stdin && dup2(fd, 0) < 0) || (append && dup2(fd, 1) < 0)) {
              _exit(125);
            }
          }));
      EXPECT_TRUE(result.exited(2)) << result.status << result.err;
      EXPECT_NE(result.err.find("jest plikiem wejściowym"), std::string::npos) << result.err;
      EXPECT_EQ(read_file(input), births);
      EXPECT_EQ(dir.entries(), (std::vector<std::string>{"births.dat", "link.dat", "sub"}));
    }
  }
}

}  // namespace
}  // namespace houses::testing
