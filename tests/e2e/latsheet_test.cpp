// latsheet run as a user runs it: the whole table file, and what happens
// when the file cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

// Runs latsheet without options and checks the default table byte by byte in places and by its
// structure throughout: 360 sections, one per degree of RAMC, of 67 lines each. The TableFile
// tests share a single run, made before the first of them, and only read its results. The other
// tests make their own directory and put something in the way of the output file first, such as a
// link, a FIFO or a directory that vanishes, or look at the console output.
const std::string kLatsheet = LATSHEET_PATH;
// A section holds 52 characters of heading, 4 lines of 54, 61 rows of 55 and an empty line, 3623
// in all; 67 CR LF pairs add 134. That makes 3757 bytes, times 360 sections.
constexpr std::size_t kTableBytes = 1352520;

// One run shared by the tests that only read its table.
class TableFile : public ::testing::Test {
 protected:
  // The order matters: the run needs the directory, the table is read from the file the run leaves
  // there, and the lines are split from the table. Tests must not change these objects, since
  // later ones see the same data.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    result_ = new RunResult(run_program(kLatsheet, {}, in_dir(dir_->path())));
    table_ = new std::string(read_file(dir_->file("domy_60.txt")));
    lines_ = new std::vector<std::string>(crlf_lines(*table_));
  }
  static void TearDownTestSuite() {
    delete lines_;
    delete table_;
    delete result_;
    delete dir_;
  }
  static const std::string& line(std::size_t section, std::size_t k) {
    return (*lines_)[section * 67 + k];
  }
  static TempDir* dir_;
  static RunResult* result_;
  static std::string* table_;
  static std::vector<std::string>* lines_;
};
TempDir* TableFile::dir_;
RunResult* TableFile::result_;
std::string* TableFile::table_;
std::vector<std::string>* TableFile::lines_;

TEST_F(TableFile, RunSucceedsAndLeavesOnlyTheTable) {
  EXPECT_TRUE(result_->exited(0)) << result_->err;
  EXPECT_EQ(result_->err, "");
  EXPECT_EQ(dir_->entries(), std::vector<std::string>{"domy_60.txt"});
}

TEST_F(TableFile, SizeLinesAndLineLengths) {
  ASSERT_EQ(table_->size(), kTableBytes);
  ASSERT_EQ(lines_->size(), 24120u);
  for (std::size_t section = 0; section < 360; ++section) {
    for (std::size_t k = 0; k < 67; ++k) {
      // Rows are one longer than the rules because a space follows their last bar. Index 66 is the
      // empty line that closes a section.
      std::size_t expected = k == 0 ? 52 : k == 66 ? 0 : (k >= 4 && k <= 64) ? 55 : 54;
      ASSERT_EQ(line(section, k).size(), expected)
          << "section " << section << " line " << k + 1 << ": '" << line(section, k) << "'";
    }
    EXPECT_EQ(line(section, 1), "   ---------------------------------------------------");
    EXPECT_EQ(line(section, 2), "    Szer     1        2        3       11       12    ");
    EXPECT_EQ(line(section, 65), line(section, 1));
  }
}

TEST_F(TableFile, SectionOfSiderealTime21) {
  const std::vector<std::string> expected = {
      "    RAMC  1 h 24 m /  21 st            MC:  22 Ar 42",
      "   ---------------------------------------------------",
      "    Szer     1        2        3       11       12    ",
      "   ---------------------------------------------------",
      "    0st | 19Cn24 | 20Le31 | 22Vi13 | 21Ta35 | 19Ge58 | ",
      "    1st | 19   1 | 20  12 | 22   6 | 21  30 | 19  43 | ",
  };
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(line(21, k), expected[k]) << k;
  EXPECT_EQ(line(21, 4 + 25), "   25st | 28  51 | 25  20 | 22  19 | 26  34 | 29  41 | ");
  // Only column 12 names a sign here: its cusp passes from 29 Ge 41 to 0 Cn 13 between latitudes
  // 25 and 26, while the other four stay in their signs.
  EXPECT_EQ(line(21, 4 + 26), "   26st | 29  15 | 25  28 | 22  15 | 26  55 |  0Cn13 | ");
}

TEST_F(TableFile, HeadingsRunThroughTheSiderealDay) {
  EXPECT_EQ(line(0, 0), "    RAMC  0 h  0 m /   0 st            MC:   0 Ar  0");
  EXPECT_EQ(line(359, 0), "    RAMC 23 h 56 m / 359 st            MC:  28 Pi 55");
  for (int ramc = 0; ramc < 360; ++ramc) {
    char heading[32];
    // An hour is 15 degrees and a degree 4 minutes: 359 gives 359 / 15 = 23 h and 4 * 14 = 56 m.
    // The text made here is 27 characters long, the length cut from the line below.
    snprintf(heading, sizeof heading, "    RAMC %2d h %2d m / %3d st", ramc / 15, 4 * (ramc % 15),
             ramc);
    EXPECT_EQ(line(ramc, 0).substr(0, 27), heading);
  }
  EXPECT_NE(table_->find(" 0Le 4 | "), std::string::npos);
}

// A sign is written in the first row of every section, and later only where
// it differs from the sign last written in that column.
TEST_F(TableFile, SignsAreWrittenOnlyWhenTheyChange) {
  const std::array<std::string, 12> signs = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                             "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
  int blanks = 0, changes = 0;
  for (std::size_t section = 0; section < 360; ++section) {
    // Starts empty for each section, so the signs of its first row differ from it and are accepted
    // even when the section before ended with the same ones.
    std::array<std::string, 5> last;
    for (std::size_t row = 0; row <= 60; ++row) {
      const std::string& text = line(section, 4 + row);
      char label[16];
      snprintf(label, sizeof label, "   %2zust | ", row);
      ASSERT_EQ(text.substr(0, 10), label);
      for (std::size_t c = 0; c < 5; ++c) {
        // A cell is 9 characters: two of degrees, two of sign, two of minutes and " | ". The first
        // starts after the 10 characters of the label, the second at 19.
        const std::string cell = text.substr(10 + 9 * c, 9);
        const std::string sign = cell.substr(2, 2);
        ASSERT_EQ(cell.substr(6), " | ") << text;
        if (sign == "  ") {
          ASSERT_NE(row, 0u) << "first row must name every sign: " << text;
          ++blanks;
          continue;
        }
        ASSERT_NE(std::find(signs.begin(), signs.end(), sign), signs.end()) << text;
        // Blank cells leave `last` alone, so the comparison is with the sign last named, however
        // many rows above.
        ASSERT_NE(sign, last[c]) << "sign repeated in section " << section << ": " << text;
        if (row != 0) ++changes;
        last[c] = sign;
      }
    }
  }
  // Without these two checks the test would also pass on a table that names every sign anew or
  // never changes one.
  EXPECT_GT(blanks, 0);
  EXPECT_GT(changes, 0);
}

TEST(LatsheetFailures, DirectoryWhereNothingCanBeCreated) {
  TempDir dir;
  const std::string gone = dir.file("gone");
  ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
  // Creating a file in a removed working directory fails even for root, whom permission bits would
  // not stop.
  RunResult result = run_program(kLatsheet, {}, in_dir(gone).before([&] { rmdir(gone.c_str()); }));
  EXPECT_TRUE(result.exited(1));
  EXPECT_NE(result.err.find("domy_60.txt"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("No such file or directory"), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("Oblicza"), std::string::npos) << "nothing is computed";
}

TEST(LatsheetFailures, FullDeviceBehindALinkIsWrittenInPlaceAndReported) {
  TempDir dir;
  ASSERT_EQ(symlink("/dev/full", dir.file("domy_60.txt").c_str()), 0);
  RunResult result = run_program(kLatsheet, {}, in_dir(dir.path()));
  EXPECT_TRUE(result.exited(1));
  EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
  struct stat info;
  // lstat looks at the link itself; stat would follow it and could not tell whether the link had
  // been replaced by a file.
  ASSERT_EQ(lstat(dir.file("domy_60.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the device link must not be replaced";
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"domy_60.txt"});
}

TEST(LatsheetFiles, FifoIsWrittenInPlace) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("domy_60.txt").c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing waits for a reader, so the thread must be running before latsheet
  // is started. It reads until the program closes its end, and `received` may be used only after
  // the join.
  std::thread reader([&] { received = read_file(dir.file("domy_60.txt")); });
  RunResult result = run_program(kLatsheet, {}, in_dir(dir.path()));
  reader.join();
  EXPECT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(received.size(), kTableBytes);
  struct stat info;
  ASSERT_EQ(lstat(dir.file("domy_60.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"domy_60.txt"});
}

// The file replaced through the link keeps its own mode, whatever the umask.
TEST(LatsheetFiles, LinkIsFollowedAndTheTargetKeepsItsMode) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.file("real").c_str(), 0700), 0);
  write_file(dir.file("real/tables.txt"), "old");
  // Mode 0604 cannot come about by chance: a new file under the umask 027 set below would get 0666
  // & ~027 = 0640.
  ASSERT_EQ(chmod(dir.file("real/tables.txt").c_str(), 0604), 0);
  ASSERT_EQ(symlink("real/tables.txt", dir.file("domy_60.txt").c_str()), 0);
  RunResult result = run_program(kLatsheet, {}, in_dir(dir.path()).before([] { umask(027); }));
  ASSERT_TRUE(result.exited(0)) << result.err;
  struct stat info;
  ASSERT_EQ(lstat(dir.file("domy_60.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(read_file(dir.file("real/tables.txt")).size(), kTableBytes);
  ASSERT_EQ(stat(dir.file("real/tables.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0604u);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"domy_60.txt", "real"}));
}

TEST(LatsheetConsole, ProgressLinesWithoutATerminal) {
  TempDir dir;
  RunResult result = run_program(kLatsheet, {}, in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0));
  std::string expected;
  for (int ramc = 0; ramc < 360; ++ramc) {
    char progress[64];
    // The line break comes before each line, so one more is expected after the last. A default run
    // shows neither section counts nor the name of the saved file.
    snprintf(progress, sizeof progress, "\nOblicza dla czasu gwiazdowego %3d stopni.", ramc);
    expected += progress;
  }
  EXPECT_EQ(result.out, expected + "\n") << "no screen clearing when output is not a terminal";
}

}  // namespace
}  // namespace houses::testing
