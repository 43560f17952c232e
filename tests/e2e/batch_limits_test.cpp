// A batch of any shape keeps the memory of one record: a record longer than
// 1 MiB (an endless line of zeros, megabytes of commas) is a bad row and the
// run goes on; a row is split no further than a field past the header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kHeader = "name,date,time,zone,summer,lon,lat\n";
const std::string kRow = "Anna,1990-05-15,14:30,1,yes,21E00,52N13.75\n";

// What a batch may take beyond a batch of two rows, whatever its input: the
// one record the reader holds and its buffer. (The memory a child reports
// includes what it had from the test before its exec, hence the difference.)
constexpr long kMoreMemoryKib = 4 * 1024;

RunResult run_batch(const std::string& dir, const std::string& input, const char* format) {
  return run_program(CUSPREPORT_PATH, {"--batch", input, "--format", format, "-o", "out"},
                     in_dir(dir));
}

TEST(BatchLimits, LongRecordsAreBadRowsAndMemoryStaysFlat) {
  // The bad row's bytes are made only when the file is written, so that the
  // test holds none of them when the program starts.
  struct Case {
    const char* label;
    std::size_t size;
    char byte;
    bool quoted;
    const char* problem;
  };
  const Case cases[] = {
      {"40 MB of zeros", 40'000'000, '\0', false, "wiersz dłuższy niż 1 MiB"},
      {"40 MB of commas", 40'000'000, ',', false, "wiersz dłuższy niż 1 MiB"},
      {"a quoted field of 40 MB", 40'000'000, 'x', true, "wiersz dłuższy niż 1 MiB"},
      {"900 kB of commas", 900'000, ',', false, "900001 pól, a nagłówek ma 7"},
  };
  TempDir dir;
  write_file(dir.file("small.csv"), kHeader + kRow + kRow);
  for (const Case& c : cases) {
    for (const char* format : {"json", "csv"}) {
      SCOPED_TRACE(std::string(c.label) + ", " + format);
      {
        std::string record(c.size, c.byte);
        if (c.quoted) record = '"' + record + '"';
        write_file(dir.file("births.csv"), kHeader + kRow + record + "\n" + kRow);
      }
      const RunResult small = run_batch(dir.path(), "small.csv", format);
      ASSERT_TRUE(small.exited(0)) << small.err;
      const std::string two_charts = read_file(dir.file("out"));
      const RunResult result = run_batch(dir.path(), "births.csv", format);
      EXPECT_EQ(read_file(dir.file("out")), two_charts);
      EXPECT_TRUE(result.exited(1)) << result.status << result.err.substr(0, 300);
      EXPECT_NE(result.err.find("wiersz 3"), std::string::npos) << result.err.substr(0, 300);
      EXPECT_NE(result.err.find(c.problem), std::string::npos) << result.err.substr(0, 300);
      EXPECT_LT(result.err.size(), 1000u);
      EXPECT_EQ(result.out, "Zapisano 2 karty w pliku \"out\"; pominięto 1 błędny wiersz.\n");
      EXPECT_LT(result.max_rss_kib - small.max_rss_kib, kMoreMemoryKib);
    }
  }
}

// A header that never ends is refused at once, not read to its end.
TEST(BatchLimits, EndlessHeaderIsRefusedAtOnce) {
  TempDir dir;
  const RunResult result = run_batch(dir.path(), "/dev/zero", "json");
  EXPECT_TRUE(result.exited(2)) << result.status << result.err.substr(0, 300);
  EXPECT_NE(result.err.find("wiersz 1, kolumna"), std::string::npos) << result.err.substr(0, 300);
  EXPECT_NE(result.err.find("wiersz dłuższy niż 1 MiB"), std::string::npos);
  EXPECT_TRUE(dir.entries().empty());
}

}  // namespace
}  // namespace houses::testing
