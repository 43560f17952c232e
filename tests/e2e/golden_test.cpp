// Whole outputs pinned byte for byte: the table "domy_60.txt" of a default
// run, and "dwady.txt" for a handful of birth charts answered from a script
// (the 1990 Warsaw chart of the README, a western and southern place, the
// equator at the J2000 epoch, a place beyond the polar circle, and a dialog
// whose groups were rejected and asked again), and the whole console
// transcript of a dialog and of a default table run: what the user sees, in a
// UTF-8 locale and in the C locale's Mazovia bytes.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <iconv.h>
#endif

#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kGolden = GOLDEN_DIR;

// Compares two file contents; on a difference names the first differing
// line, with both versions of it.
::testing::AssertionResult same_bytes(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> want = crlf_lines(expected);
  const std::vector<std::string> got = crlf_lines(actual);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  auto show = [](const std::vector<std::string>& lines, std::size_t k) {
    return k < lines.size() ? "\"" + lines[k] + "\"" : std::string("(no line)");
  };
  return ::testing::AssertionFailure()
         << "sizes " << expected.size() << " and " << actual.size() << "; first difference on line "
         << line + 1 << ":\n  expected " << show(want, line) << "\n  actual   " << show(got, line);
}

class CuspreportGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(CuspreportGolden, ReportMatchesByteForByte) {
  const std::string chart = GetParam();
  TempDir dir;
  RunResult result =
      run_program(CUSPREPORT_PATH, {},
                  in_dir(dir.path()).with_input(read_file(kGolden + "/answers/" + chart + ".txt")));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_TRUE(same_bytes(read_file(kGolden + "/" + chart + ".dwady.txt"),
                         read_file(dir.file("dwady.txt"))));
}

INSTANTIATE_TEST_SUITE_P(Charts, CuspreportGolden,
                         ::testing::Values("warsaw_1990", "buenos_aires_1985", "equator_2000",
                                           "polar_1965", "reasked_groups"));

// The locale's character set decides the console's bytes on POSIX systems;
// on Windows a pipe gets the console's code page whatever the locale says.
#if !defined(_WIN32)
struct Transcript {
  std::string chart;   // the answers file and the golden file's first name
  std::string locale;  // LC_ALL of the run
  std::string suffix;  // "utf8" or "mazovia"
};

void PrintTo(const Transcript& t, std::ostream* os) { *os << t.chart << "." << t.suffix; }

class CuspreportTranscript : public ::testing::TestWithParam<Transcript> {};

TEST_P(CuspreportTranscript, ConsoleMatchesByteForByte) {
  const Transcript& t = GetParam();
  TempDir dir;
  RunResult result =
      run_program(CUSPREPORT_PATH, {},
                  in_dir(dir.path())
                      .with_env("LC_ALL=" + t.locale)
                      .with_input(read_file(kGolden + "/answers/" + t.chart + ".txt")));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(
      same_bytes(read_file(kGolden + "/" + t.chart + ".console." + t.suffix + ".txt"), result.out));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CuspreportTranscript,
                         ::testing::Values(Transcript{"warsaw_1990", "C.UTF-8", "utf8"},
                                           Transcript{"warsaw_1990", "C", "mazovia"},
                                           Transcript{"reasked_groups", "C.UTF-8", "utf8"},
                                           Transcript{"reasked_groups", "C", "mazovia"}),
                         [](const auto& info) {
                           return info.param.chart + "_" + info.param.suffix;
                         });

// The UTF-8 text in another character set, by the system's converter.
std::string converted(const std::string& utf8_text, const char* charset) {
  iconv_t converter = iconv_open(charset, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1))
    return "(no converter to " + std::string(charset) + ")";
  std::string out(utf8_text.size() * 4, '\0');
  char* in = const_cast<char*>(utf8_text.data());
  std::size_t in_left = utf8_text.size();
  char* next = out.data();
  std::size_t out_left = out.size();
  const std::size_t result = iconv(converter, &in, &in_left, &next, &out_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) return "(not convertible)";
  out.resize(out.size() - out_left);
  return out;
}

// The locale is the one setlocale takes: the first of LC_ALL, LC_CTYPE and
// LANG that is set and not empty. A name that says UTF-8 needs no installed
// locale, and another locale that is not installed is known by its name.
struct NamedLocale {
  std::string name;
  std::vector<std::string> env;
  const char* charset;  // "mazovia", "UTF-8" or another for iconv
};

void PrintTo(const NamedLocale& l, std::ostream* os) { *os << l.name; }

class CuspreportLocaleName : public ::testing::TestWithParam<NamedLocale> {};

TEST_P(CuspreportLocaleName, ConsoleInTheNamedCharacterSet) {
  const NamedLocale& l = GetParam();
  TempDir dir;
  RunOptions options =
      in_dir(dir.path()).with_input(read_file(kGolden + "/answers/warsaw_1990.txt"));
  options.env = l.env;
  const RunResult result = run_program(CUSPREPORT_PATH, {}, options);
  ASSERT_TRUE(result.exited(0)) << result.err;
  const std::string utf8 = read_file(kGolden + "/warsaw_1990.console.utf8.txt");
  const std::string expected = std::string(l.charset) == "mazovia"
                                   ? read_file(kGolden + "/warsaw_1990.console.mazovia.txt")
                               : std::string(l.charset) == "UTF-8" ? utf8
                                                                   : converted(utf8, l.charset);
  EXPECT_TRUE(same_bytes(expected, result.out));
}

INSTANTIATE_TEST_SUITE_P(
    Names, CuspreportLocaleName,
    ::testing::Values(
        NamedLocale{"lang_alone", {"LC_ALL=", "LC_CTYPE=", "LANG=pl_PL.UTF-8"}, "UTF-8"},
        NamedLocale{"ctype_before_lang", {"LC_ALL=", "LC_CTYPE=C", "LANG=pl_PL.UTF-8"}, "mazovia"},
        NamedLocale{"all_before_ctype", {"LC_ALL=C", "LC_CTYPE=C.UTF-8", "LANG="}, "mazovia"},
        NamedLocale{"all_utf8_over_ctype", {"LC_ALL=C.UTF-8", "LC_CTYPE=C", "LANG=C"}, "UTF-8"},
        NamedLocale{"none", {"LC_ALL=", "LC_CTYPE=", "LANG="}, "mazovia"},
        NamedLocale{"uninstalled_utf8", {"LC_ALL=xx_YY.utf8"}, "UTF-8"},
        NamedLocale{"latin2", {"LC_ALL=pl_PL.ISO-8859-2"}, "ISO-8859-2"}),
    [](const auto& info) { return info.param.name; });
#endif

TEST(LatsheetGolden, ConsoleMatchesByteForByte) {
  TempDir dir;
  RunResult result = run_program(LATSHEET_PATH, {}, in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(same_bytes(read_file(kGolden + "/domy_60.console.txt"), result.out));
}

TEST(LatsheetGolden, TableMatchesByteForByte) {
  TempDir dir;
  RunResult result = run_program(LATSHEET_PATH, {}, in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_TRUE(same_bytes(read_file(kGolden + "/domy_60.txt"), read_file(dir.file("domy_60.txt"))));
}

}  // namespace
}  // namespace houses::testing
