// Both programs as Windows runs them with redirected streams: the console
// texts in the console's code page (not UTF-8), and an input that ends half
// way through the dialog leaves the old report and nothing beside it.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "streams/windows/code_page.h"

namespace houses::testing {
namespace {

const std::string kGolden = GOLDEN_DIR;

TEST(WindowsRuns, RedirectedTranscriptIsInTheConsoleCodePage) {
  TempDir dir;
  const RunResult result =
      run_program(CUSPREPORT_PATH, {},
                  in_dir(dir.path()).with_input(read_file(kGolden + "/answers/warsaw_1990.txt")));
  ASSERT_TRUE(result.exited(0)) << result.err;
  const unsigned code_page = windows::console_output_code_page();
  ASSERT_NE(code_page, 65001u) << "a UTF-8 console would not show the conversion";
  for (const char* text : {"Podaj miesiąc: 5\n", "Podaj dzień:  15\n",
                           "Czy w momencie narodzin obowiązywał czas letni (t/n)?  t",
                           "\nAby zakończyć program, naciśnij dowolny klawisz."}) {
    SCOPED_TRACE(text);
    EXPECT_NE(result.out.find(windows::to_code_page(text, code_page)), std::string::npos);
  }
  EXPECT_EQ(result.out.find("miesi\xC4\x85"
                            "c"),
            std::string::npos)
      << "UTF-8 in the transcript";
}

TEST(WindowsRuns, InputEndingEarlyLeavesTheOldReportAlone) {
  TempDir dir;
  write_file(dir.file("dwady.txt"), "old report\r\n");
  const RunResult result =
      run_program(CUSPREPORT_PATH, {}, in_dir(dir.path()).with_input("1990\n5\n"));
  EXPECT_TRUE(result.exited(1)) << result.status;
  EXPECT_NE(result.err.find("dwady.txt"), std::string::npos) << result.err;
  EXPECT_EQ(read_file(dir.file("dwady.txt")), "old report\r\n");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
}

}  // namespace
}  // namespace houses::testing
