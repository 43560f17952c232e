// The replaceable output file on Windows, through the Windows API: bytes
// arrive as written (CR LF stays CR LF), an old file is replaced only by a
// commit, and nothing is left beside it after a discard or a failure.
#include "files/output_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace houses {
namespace {

namespace fs = std::filesystem;

class WindowsOutputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("houses-output-" + std::to_string(GetCurrentProcessId()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }
  std::string read(const char* name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void write(const char* name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
};

TEST_F(WindowsOutputFile, CommitReplacesTheOldFileWithTheBytesAsWritten) {
  write("domy_60.txt", "old");
  OutputFile file(path("domy_60.txt"));
  ASSERT_TRUE(file.open());
  EXPECT_EQ(entries(), 2u);  // the temporary file beside the old one
  ASSERT_TRUE(file.write("line\r\nnext\r\n\n\x1a"));
  EXPECT_EQ(read("domy_60.txt"), "old");  // untouched until the commit
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(read("domy_60.txt"), "line\r\nnext\r\n\n\x1a");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(WindowsOutputFile, DiscardLeavesTheOldFileAndNoTemporaryFile) {
  write("dwady.txt", "old report");
  {
    OutputFile file(path("dwady.txt"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("half a report"));
  }  // destroyed without a commit
  EXPECT_EQ(read("dwady.txt"), "old report");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(WindowsOutputFile, FailuresNameTheirReason) {
  OutputFile missing_directory(path("no-such-directory\\dwady.txt"));
  EXPECT_FALSE(missing_directory.open());
  EXPECT_EQ(missing_directory.error(), ENOENT);

  // A directory where the file should go: the temporary file is written, the
  // move over the directory fails, and the temporary file is removed.
  fs::create_directory(dir_ / "dwady.txt");
  OutputFile over_directory(path("dwady.txt"));
  ASSERT_TRUE(over_directory.open());
  ASSERT_TRUE(over_directory.write("text"));
  EXPECT_FALSE(over_directory.commit());
  EXPECT_NE(over_directory.error(), 0);
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(fs::is_directory(dir_ / "dwady.txt"));
}

}  // namespace
}  // namespace houses
