// Where the programs take their zone files and atlas from when the system
// does not say where the executable is (no /proc): never from the current
// directory, where anyone may have put a zone file or an atlas.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// In a mount namespace of its own, with /proc unmounted: the program cannot
// find its own path. Exits 125 where that cannot be arranged.
void without_proc() {
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      umount2("/proc", MNT_DETACH) != 0 || access("/proc/self/exe", F_OK) == 0) {
    _exit(125);
  }
}

TEST(DataLocation, WithoutTheExecutablesPathNothingIsTakenFromTheCurrentDirectory) {
#ifdef HOUSES_SANITIZE
  GTEST_SKIP() << "the sanitizers' leak checker cannot run without /proc";
#endif
  TempDir dir;
  // A planted "Warsaw" that is Tokyo's clock, and a planted atlas.
  ASSERT_EQ(mkdir(dir.file("zoneinfo").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.file("zoneinfo/Europe").c_str(), 0755), 0);
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Tokyo", dir.file("zoneinfo/Europe/Warsaw"));
  write_file(dir.file("houses_atlas.bin"), "planted");

  const std::vector<std::string> chart = {"--date", "1990-05-15", "--time",   "14:30",    "--lon",
                                          "21E00",  "--lat",      "52N13.75", "--format", "json"};
  const RunResult zone = run_program(CUSPREPORT_PATH, with(chart, {"--zone", "Europe/Warsaw"}),
                                     in_dir(dir.path()).before(without_proc));
  if (zone.exited(125)) GTEST_SKIP() << "needs root, for a mount namespace without /proc";
  ASSERT_TRUE(zone.exited(0)) << zone.status << zone.err;
  EXPECT_NE(zone.out.find("\"utc_offset_hours\":1,\"summer_time\":true"), std::string::npos)
      << zone.out.substr(0, 200);

  const RunResult place = run_program(CUSPREPORT_PATH, with(chart, {"--place", "Warszawa"}),
                                      in_dir(dir.path()).before(without_proc));
  EXPECT_TRUE(place.exited(1)) << place.status << place.err;
  EXPECT_NE(place.err.find("nie wiadomo, gdzie jest atlas miejscowości"), std::string::npos)
      << place.err;

  // Named in the environment, as a build without an executable path names them.
  const RunResult named = run_program(
      CUSPREPORT_PATH, with(chart, {"--zone", "Europe/Warsaw"}),
      in_dir(dir.path()).with_env("HOUSES_ZONEINFO=" + dir.file("zoneinfo")).before(without_proc));
  ASSERT_TRUE(named.exited(0)) << named.status << named.err;
  EXPECT_NE(named.out.find("\"utc_offset_hours\":9,\"summer_time\":false"), std::string::npos)
      << named.out.substr(0, 200);
}

}  // namespace
}  // namespace houses::testing
