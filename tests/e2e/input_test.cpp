// Hostile standard input: lines far longer than any entry, and input that
// cannot be read at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kDriver = CONSOLE_DRIVER_PATH;
const std::string kCuspreport = CUSPREPORT_PATH;
const std::string kInvalid = "\nNiepoprawna liczba - wpisz ją jeszcze raz.\n";

std::function<void()> input_from(std::string path) {
  return [path] {
    const int fd = open(path.c_str(), O_RDONLY);
    dup2(fd, 0);
    close(fd);
  };
}

// A file of `count` copies of `byte` and then `tail`, written a piece at a
// time, so that the test itself (whose memory a child shares until exec) does
// not hold it.
void write_long_line(const std::string& path, char byte, std::size_t count,
                     const std::string& tail) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  const std::string piece(1 << 16, byte);
  for (std::size_t left = count; left > 0;) {
    const std::size_t n = std::min(left, piece.size());
    std::fwrite(piece.data(), 1, n, file);
    left -= n;
  }
  std::fwrite(tail.data(), 1, tail.size(), file);
  std::fclose(file);
}

// A line longer than any entry is an invalid entry, whatever it holds and
// however long it is, and is read past in bounded memory.
TEST(LongLines, AreInvalidEntriesReadPastInBoundedMemory) {
  struct Case {
    const char* name;
    char byte;
    std::size_t count;
    std::string tail;
    std::string shown;  // what follows the echo of the first entry
    int status;
  };
  const std::string again = "\n" + kInvalid + "Podaj liczbę: ";
  const std::vector<Case> cases = {
      {"4096 bytes: still an entry", '0', 4095, "7\n", "\n[int 7]\n[gotowe]\n", 0},
      {"4096 bytes and a DOS line break", '0', 4095, "7\r\n", "\n[int 7]\n[gotowe]\n", 0},
      {"4097 bytes", '0', 4096, "7\n5\n", again + "5\n[int 5]\n[gotowe]\n", 0},
      {"64 MiB of digits", '1', 64 << 20, "\n5\n", again + "5\n[int 5]\n[gotowe]\n", 0},
      {"64 MiB of zero bytes, no line break", '\0', 64 << 20, "", again + "[koniec]\n", 1},
  };
  TempDir dir;
  write_file(dir.file("short"), "5\n");
  // The sanitizers keep freed memory aside for a while; without that, memory
  // in use is what the program holds.
  const RunOptions options = in_dir(dir.path()).with_env("ASAN_OPTIONS=quarantine_size_mb=0");
  const RunResult small =
      run_program(kDriver, {"int"}, RunOptions(options).before(input_from("short")));
  ASSERT_TRUE(small.exited(0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_long_line(dir.file("long"), c.byte, c.count, c.tail);
    const RunResult result =
        run_program(kDriver, {"int"}, RunOptions(options).before(input_from("long")));
    EXPECT_TRUE(result.exited(c.status)) << result.status;
    const std::size_t echo_end = result.out.find('\n', result.out.find("Podaj liczbę: "));
    ASSERT_NE(echo_end, std::string::npos) << result.out.substr(0, 200);
    EXPECT_EQ(result.out.substr(echo_end), c.shown);
    EXPECT_LE(echo_end, 4096u + 2 + 20) << "the echo shows only the start of a long line";
    EXPECT_LT(result.max_rss_kib - small.max_rss_kib, 4 * 1024)
        << "memory in use grows with the line";
  }
}

// A read that fails is not the end of the answers: the system's reason is
// given, and nothing is changed.
TEST(InputErrors, AreReportedWithTheSystemsReason) {
  TempDir dir;
  write_file(dir.file("dwady.txt"), "old report");
  const RunResult result =
      run_program(kCuspreport, {}, in_dir(dir.path()).before(input_from(dir.path())));
  EXPECT_TRUE(result.exited(1)) << result.status;
  EXPECT_NE(result.err.find("błąd odczytu danych wejściowych: Is a directory; plik \"dwady.txt\" "
                            "nie został zmieniony."),
            std::string::npos)
      << result.err;
  EXPECT_EQ(read_file(dir.file("dwady.txt")), "old report");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
}

// Eight megabytes of zero bytes under a 20 MB address-space limit: one
// invalid entry and the end of the answers, not an abort.
TEST(InputErrors, EndlessGarbageUnderAMemoryLimitIsJustAnInvalidEntry) {
#ifdef HOUSES_SANITIZE
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
  TempDir dir;
  const RunResult result = run_program(
      kCuspreport, {}, in_dir(dir.path()).with_input(std::string(8 << 20, '\0')).before([] {
        rlimit limit{20000 * 1024, 20000 * 1024};
        setrlimit(RLIMIT_AS, &limit);
      }));
  EXPECT_TRUE(result.exited(1)) << result.status << result.err;
  EXPECT_EQ(occurrences(result.out, "Niepoprawna liczba"), 1u);
  EXPECT_NE(result.err.find("dane wejściowe skończyły się"), std::string::npos) << result.err;
  EXPECT_TRUE(dir.entries().empty());
}

}  // namespace
}  // namespace houses::testing
