// The atlas file as the generator makes it: the same bytes from the same
// data whatever the order of its lines, and no file from a broken table.
// (atlas_reader_test.cpp reads the fixture's atlas; here also a FIFO in its
// place, which only POSIX systems have.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_format.h"

namespace houses::atlas {
namespace {

namespace fs = std::filesystem;

// Runs the atlas generator as a child process on tables in a temporary directory and checks what
// it leaves on disk. generate() yields the exit status, which comes first in each test that uses
// it; after that the output is compared byte for byte through bytes_of(), opened with
// Atlas::open() and searched, or shown not to exist. The FIFO test runs no generator and only
// tries the reader.
const fs::path kFixture = ATLAS_FIXTURE_DIR;

class AtlasFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep apart the directories of tests that run at the same
    // time.
    directory_ = fs::temp_directory_path() /
                 ("atlas_file_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  // Runs the generator; its exit status.
  int generate(const fs::path& places, const fs::path& output) const {
    // The single quotes keep a space in one of the four arguments from splitting it in two.
    const std::string command = std::string(ATLAS_GENERATOR_PATH) + " '" + places.string() + "' '" +
                                (kFixture / "pl.mo").string() + "' '" +
                                (kFixture / "en.mo").string() + "' '" + output.string() +
                                "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system() returns a wait status with the exit code packed inside. A shell that did not
    // end normally gives -1, which matches neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::vector<unsigned char> bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(file), {}};
  }

  fs::path directory_;
};

TEST_F(AtlasFile, SameInputSameBytesWhateverTheOrderOfLines) {
  const fs::path first = directory_ / "first.bin";
  const fs::path second = directory_ / "second.bin";
  const fs::path reversed_output = directory_ / "reversed.bin";
  ASSERT_EQ(generate(kFixture / "places.txt", first), 0);
  ASSERT_EQ(generate(kFixture / "places.txt", second), 0);

  std::ifstream source(kFixture / "places.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) lines.push_back(line);
  std::reverse(lines.begin(), lines.end());
  std::ofstream reversed(directory_ / "reversed.txt");
  for (const std::string& line : lines) reversed << line << '\n';
  // Closing flushes the buffered lines; the generator, another process, would otherwise read a
  // short table.
  reversed.close();
  ASSERT_EQ(generate(directory_ / "reversed.txt", reversed_output), 0);

  const std::vector<unsigned char> bytes = bytes_of(first);
  // Without this check, outputs that could not be read would compare equal as empty vectors.
  ASSERT_GT(bytes.size(), detail::kHeaderSize);
  EXPECT_EQ(bytes, bytes_of(second));
  EXPECT_EQ(bytes, bytes_of(reversed_output));
  EXPECT_EQ(bytes, bytes_of(ATLAS_FIXTURE_FILE)) << "the fixture's atlas of the build";
  EXPECT_FALSE(fs::exists(first.string() + ".tmp"));
}

TEST_F(AtlasFile, GeneratorRefusesABrokenTable) {
  std::ofstream broken(directory_ / "broken.txt");
  // The fifth column, the latitude, is the one that is not a number.
  broken << "756135\tWarsaw\tWarsaw\t\tnot-a-number\t21.01178\tP\tPPLC\tPL\t\t78\t\t\t\t1702139"
            "\t\t113\tEurope/Warsaw\t2023-01-01\n";
  broken.close();
  EXPECT_EQ(generate(directory_ / "broken.txt", directory_ / "out.bin"), 1);
  EXPECT_FALSE(fs::exists(directory_ / "out.bin"));
  EXPECT_EQ(generate(directory_ / "missing.txt", directory_ / "out.bin"), 1);
}

// A place at a pole, a name with control characters or a noncharacter: the
// generator leaves them out (or the other name alone), so that the atlas
// it makes is one the reader takes.
TEST_F(AtlasFile, PlacesAtThePolesAndUnprintableNamesAreLeftOut) {
  std::ifstream source(kFixture / "places.txt");
  const std::string fixture{std::istreambuf_iterator<char>(source), {}};
  std::ofstream table(directory_ / "places.txt");
  // The added places are in Poland with 2,000,000 people, so neither country nor size can be why
  // one is left out. The fixture's own lines stay in front of them.
  table
      << fixture
      << "9000001\tNorth Pole\tNorth Pole\t\t90.00000\t0.00000\tP\tPPL\tPL\t\t78\t\t\t\t"
         "2000000\t\t0\tEurope/Warsaw\t2023-01-01\n"
      << "9000002\tFAKE\x1b[2J\rDom\tFAKE\t\t52.00000\t21.00000\tP\tPPL\tPL\t\t78\t\t\t\t"
         "2000000\t\t0\tEurope/Warsaw\t2023-01-01\n"
      << "9000003\tNoncharacter\xEF\xBF\xBF\tNoncharacter\t\t52.00000\t21.00000\tP\tPPL\tPL\t\t78"
         "\t\t\t\t2000000\t\t0\tEurope/Warsaw\t2023-01-01\n"
      << "9000004\tGoodtown\tGoodtown\tBad\x07name,Goodville\t52.00000\t21.00000\tP\tPPL\tPL\t\t78"
         "\t\t\t\t2000000\t\t0\tEurope/Warsaw\t2023-01-01\n";
  table.close();
  ASSERT_EQ(generate(directory_ / "places.txt", directory_ / "atlas.bin"), 0);
  const auto opened = Atlas::open(directory_ / "atlas.bin");
  ASSERT_TRUE(std::holds_alternative<Atlas>(opened));
  const Atlas& atlas = std::get<Atlas>(opened);
  EXPECT_TRUE(atlas.find("North Pole").empty());
  EXPECT_TRUE(atlas.find("FAKE").empty());
  EXPECT_TRUE(atlas.find("Noncharacter").empty());
  EXPECT_TRUE(atlas.find("Bad").empty());
  // Goodtown stays, and its good other name still leads to it although the bad one beside it was
  // dropped.
  ASSERT_EQ(atlas.find("Goodville").size(), 1u);
  EXPECT_EQ(atlas.find("Goodville")[0].place.name, "Goodtown");
}

TEST_F(AtlasFile, AFifoIsRefusedNotWaitedOn) {
  const fs::path fifo = directory_ / "atlas.fifo";
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // reader that waited would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto opened = Atlas::open(fifo);
  ASSERT_TRUE(std::holds_alternative<AtlasError>(opened));
  EXPECT_EQ(std::get<AtlasError>(opened).kind, AtlasError::Kind::unreadable);
}

}  // namespace
}  // namespace houses::atlas
