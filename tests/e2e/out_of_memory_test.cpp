// Both programs with too little memory: under an address-space limit
// (`ulimit -v`) rising a page at a time, every run that gets as far as main
// either completes or ends with the message and status 1, leaving the old
// file as it was and no temporary file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kGolden = GOLDEN_DIR;

struct Program {
  std::string path, file, input, name;
};

RunResult run_with_memory(const Program& program, const TempDir& dir, rlim_t bytes) {
  return run_program(program.path, {}, in_dir(dir.path()).with_input(program.input).before([bytes] {
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
  }));
}

bool completes(const Program& program, rlim_t bytes) {
  TempDir dir;
  return run_with_memory(program, dir, bytes).exited(0);
}

// The smallest limit (to a page) under which the program completes.
rlim_t smallest_limit_that_completes(const Program& program) {
  rlim_t low = 1 << 20, high = rlim_t{1} << 32;  // fails, completes
  if (completes(program, low) || !completes(program, high)) return 0;
  while (high - low > 4096) {
    const rlim_t middle = (low + high) / 2;
    (completes(program, middle) ? high : low) = middle;
  }
  return high;
}

TEST(OutOfMemory, EndsWithTheMessageAndLeavesNothingBehind) {
#ifdef HOUSES_SANITIZE
  GTEST_SKIP() << "the sanitizers reserve more address space than such a limit allows";
#endif
  const std::vector<Program> programs = {
      {LATSHEET_PATH, "domy_60.txt", "", "latsheet"},
      {CUSPREPORT_PATH, "dwady.txt", read_file(kGolden + "/answers/warsaw_1990.txt"), "cuspreport"},
  };
  for (const Program& program : programs) {
    SCOPED_TRACE(program.name);
    const rlim_t enough = smallest_limit_that_completes(program);
    ASSERT_GT(enough, 0u) << "no limit found under which the program completes";
    int out_of_memory = 0;
    for (rlim_t bytes = enough - (2 << 20); bytes < enough; bytes += 4096) {
      SCOPED_TRACE("limit " + std::to_string(bytes));
      TempDir dir;
      write_file(dir.file(program.file), "old file");
      const RunResult result = run_with_memory(program, dir, bytes);
      EXPECT_EQ(dir.entries(), std::vector<std::string>{program.file});
      if (result.exited(0)) continue;  // completed after all
      EXPECT_EQ(read_file(dir.file(program.file)), "old file");
      if (result.exited(127)) continue;  // the system could not load the program
      EXPECT_TRUE(result.exited(1)) << result.status << "\n" << result.err;
      EXPECT_EQ(result.err, program.name + ": brak pamięci; praca przerwana.\n");
      ++out_of_memory;
    }
    EXPECT_GT(out_of_memory, 0) << "no limit ran out of memory inside the program";
  }
}

}  // namespace
}  // namespace houses::testing
