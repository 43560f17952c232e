// Both programs with too little memory: under an address-space limit
// (`ulimit -v`) rising a page at a time, every run that gets as far as main
// either completes or ends with the message and status 1, leaving the old
// file as it was and no temporary file.
//
// A run must need memory beyond what the C library has taken for itself
// before main for some limit to run out inside the program. A static C
// library's start-up takes the heap's first stretch (malloc's top pad, 132
// KiB) before main, and cuspreport's dialog never needs more: under a limit
// it then either does not start or completes. Its wheel, a picture of a few
// hundred kilobytes, runs out inside the program in every build.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kGolden = GOLDEN_DIR;
#ifdef HOUSES_STATIC_PROGRAM
constexpr bool kStaticProgram = true;  // the programs link the C library in
#else
constexpr bool kStaticProgram = false;
#endif

struct Program {
  std::string path, file, input, name;
  std::vector<std::string> args;
  bool runs_out = true;  // some limit ends the run inside the program
};

RunResult run_with_memory(const Program& program, const TempDir& dir, rlim_t bytes) {
  return run_program(program.path, program.args,
                     in_dir(dir.path()).with_input(program.input).before([bytes] {
                       rlimit limit{bytes, bytes};
                       setrlimit(RLIMIT_AS, &limit);
                     }));
}

// The smallest limit (to a page) under which a run passes `test`, between
// `low` (which fails it) and `high` (which passes); 0 when they do not.
template <typename Test>
rlim_t smallest_limit(const Program& program, rlim_t low, rlim_t high, Test test) {
  auto passes = [&](rlim_t bytes) {
    TempDir dir;
    return test(run_with_memory(program, dir, bytes));
  };
  if (passes(low) || !passes(high)) return 0;
  while (high - low > 4096) {
    const rlim_t middle = (low + high) / 2;
    (passes(middle) ? high : low) = middle;
  }
  return high;
}

TEST(OutOfMemory, EndsWithTheMessageAndLeavesNothingBehind) {
#ifdef HOUSES_SANITIZE
  GTEST_SKIP() << "the sanitizers reserve more address space than such a limit allows";
#endif
  const std::vector<Program> programs = {
      {LATSHEET_PATH, "domy_60.txt", "", "latsheet", {}},
      {CUSPREPORT_PATH,
       "dwady.txt",
       read_file(kGolden + "/answers/warsaw_1990.txt"),
       "cuspreport",
       {},
       !kStaticProgram},
      {CUSPREPORT_PATH,
       "wheel.svg",
       "",
       "cuspreport",
       {"--date", "1990-05-15", "--time", "14:30", "--zone", "Europe/Warsaw", "--lon", "21E01",
        "--lat", "52N14", "--planets", "--format", "svg", "-o", "wheel.svg"}},
  };
  for (const Program& program : programs) {
    SCOPED_TRACE(program.name + " " + program.file);
    const rlim_t enough = smallest_limit(program, 1 << 20, rlim_t{1} << 32,
                                         [](const RunResult& run) { return run.exited(0); });
    ASSERT_GT(enough, 0u) << "no limit found under which the program completes";
    // Below this the system cannot load the program (status 127, or, with
    // too little even for its stack, SIGSEGV before it runs).
    auto not_started = [](const RunResult& run) {
      return run.exited(127) || run.killed_by(SIGSEGV);
    };
    const rlim_t loaded = smallest_limit(program, 1 << 20, enough,
                                         [&](const RunResult& run) { return !not_started(run); });
    ASSERT_GT(loaded, 0u) << "no limit found under which the program starts";
    // From a little below where the program can start up to where it
    // completes, a page at a time (or in at most 300 steps).
    const rlim_t step = std::max<rlim_t>(4096, (enough - loaded) / 300 / 4096 * 4096);
    int out_of_memory = 0, not_loaded = 0;
    for (rlim_t bytes = loaded - 4 * step; bytes < enough; bytes += step) {
      SCOPED_TRACE("limit " + std::to_string(bytes));
      TempDir dir;
      write_file(dir.file(program.file), "old file");
      const RunResult result = run_with_memory(program, dir, bytes);
      EXPECT_EQ(dir.entries(), std::vector<std::string>{program.file});
      if (result.exited(0)) continue;  // completed after all
      EXPECT_EQ(read_file(dir.file(program.file)), "old file");
      if (bytes < loaded && not_started(result)) {
        ++not_loaded;
        continue;
      }
      EXPECT_TRUE(result.exited(1)) << result.status << "\n" << result.err;
      EXPECT_EQ(result.err, program.name + ": brak pamięci; praca przerwana.\n");
      ++out_of_memory;
    }
    if (program.runs_out) {
      EXPECT_GT(out_of_memory, 0) << "no limit ran out of memory inside the program";
    } else {
      EXPECT_EQ(out_of_memory, 0) << "the run needs more than the C library's first stretch";
    }
    EXPECT_GT(not_loaded, 0) << "the limits do not reach down to where the program cannot start";
  }
}

}  // namespace
}  // namespace houses::testing
