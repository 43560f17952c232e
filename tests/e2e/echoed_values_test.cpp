// Values the messages echo (option values, batch cells and column names,
// file names) come from the user or from a file: what would drive the
// terminal (escape sequences, bells, C1 controls) or is not UTF-8 is shown
// escaped, and a long value is cut, whatever the message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// ESC ]0; sets a terminal's title up to the bell, and ESC [2J clears the screen. The readable tail
// shows that text after the sequences is still echoed.
const std::string kHostile = "\x1b]0;pwned\a\x1b[2JEurope/Warsaw";
// The doubled backslashes make this the literal text expected in a message: ESC as \x1b and the
// bell as \x07.
const std::string kHostileShown = "\\x1b]0;pwned\\x07\\x1b[2JEurope/Warsaw";

// Only printable UTF-8 and line breaks.
void expect_printable(const std::string& text) {
  // Works on bytes. A failed ASSERT leaves only this helper, so the caller goes on with its
  // remaining checks.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    ASSERT_FALSE(byte < 0x20 && byte != '\n') << "control byte " << int(byte) << " at " << i;
    ASSERT_NE(byte, 0x7F) << "DEL at " << i;
    // U+0080 to U+009F are encoded in UTF-8 as C2 followed by 80 to 9F, so the lead byte alone
    // proves nothing: C2 9B is a control, C2 A0 is not.
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      ASSERT_FALSE(next >= 0x80 && next <= 0x9F) << "C1 control at " << i;
    }
  }
  // The byte FF occurs in no valid UTF-8 text, and the "--lat, invalid UTF-8" case passes one in.
  ASSERT_EQ(text.find('\xff'), std::string::npos);
}

// Replaces the option's value in kWarsaw, or adds the option if it is not there. The old pair is
// left out so that the option is not given twice. The loop steps by two, so kWarsaw must consist
// of option and value pairs only.
std::vector<std::string> chart_with(const std::string& option, const std::string& value) {
  std::vector<std::string> args;
  for (std::size_t i = 0; i < kWarsaw.size(); i += 2) {
    if (kWarsaw[i] == option) continue;
    args.push_back(kWarsaw[i]);
    args.push_back(kWarsaw[i + 1]);
  }
  return with(args, {option, value, "--format", "json"});
}

TEST(EchoedValues, ControlCharactersAndInvalidUtf8AreEscapedAndLongValuesCut) {
  const std::string header = "name,date,time,zone,summer,lon,lat\n";
  const std::string row_end = ",1990-05-15,14:30,1,yes,21E00,52N13.75\n";
  struct Case {
    const char* label;
    std::string program;
    std::vector<std::string> args;
    std::string input;  // standard input (a batch)
    int status;
    std::string shown;  // what the message must show
  };
  const std::string long_lat(120'000, 'x');  // about the longest argument the system passes
  // Goes in through standard input, which has no such limit on length.
  const std::string long_cell(900'000, 'x');
  const Case cases[] = {
      {"--zone", CUSPREPORT_PATH, chart_with("--zone", kHostile), "", 2, kHostileShown},
      {"--lat, invalid UTF-8", CUSPREPORT_PATH, chart_with("--lat", "52\xff\xfe\xc2\x9b"), "", 2,
       "\"52\\xff\\xfe\\u009b\""},
      {"--lat, 120 kB", CUSPREPORT_PATH, chart_with("--lat", long_lat), "", 2,
       "\"" + std::string(200, 'x') + "…\""},
      {"--format", CUSPREPORT_PATH, with(kWarsaw, {"--format", kHostile}), "", 2, kHostileShown},
      {"--place", CUSPREPORT_PATH, chart_with("--place", kHostile), "", 2, kHostileShown},
      {"unknown argument", CUSPREPORT_PATH, with(kWarsaw, {kHostile}), "", 2, kHostileShown},
      {"--batch file",
       CUSPREPORT_PATH,
       {"--batch", kHostile, "--format", "csv"},
       "",
       2,
       kHostileShown},
      {"-o", CUSPREPORT_PATH, with(kWarsaw, {"--format", "json", "-o", "no/such/" + kHostile}), "",
       1, "no/such/" + kHostileShown},
      {"batch cell",
       CUSPREPORT_PATH,
       {"--batch", "-", "--format", "csv"},
       header + "Anna,1990-05-15,14:30," + kHostile + ",yes,21E00,52N13.75\n",
       1,
       kHostileShown},
      {"batch zone name",
       CUSPREPORT_PATH,
       {"--batch", "-", "--format", "csv"},
       header + "Anna,1990-05-15,14:30,Europe/\x1b[2J,,21E00,52N13.75\n",
       1,
       "Europe/\\x1b[2J"},
      {"batch cell, 900 kB",
       CUSPREPORT_PATH,
       {"--batch", "-", "--format", "json"},
       header + "Anna,1990-05-15,14:30,1,yes,21E00," + long_cell + "\n",
       1,
       "\"" + std::string(200, 'x') + "…\""},
      {"batch column",
       CUSPREPORT_PATH,
       {"--batch", "-", "--format", "csv"},
       "name,\x1b[2J\n" + header + "Anna" + row_end,
       2,
       "\"\\x1b[2J\""},
      {"latsheet --lat", LATSHEET_PATH, {"--lat", kHostile}, "", 2, kHostileShown},
      {"latsheet, unknown argument",
       LATSHEET_PATH,
       {"--lat", "0:1", kHostile},
       "",
       2,
       kHostileShown},
      {"latsheet -o",
       LATSHEET_PATH,
       {"--lat", "0:1", "-o", "no/such/" + kHostile},
       "",
       1,
       "no/such/" + kHostileShown},
      {"a message of several lines keeps them", CUSPREPORT_PATH, chart_with("--place", "Osiek"), "",
       2, "jej id:\n  Osiek, "},
      {"latsheet --help and more", LATSHEET_PATH, {"--help", kHostile}, "", 2, kHostileShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh directory for each case ensures that "no/such/" does not exist, so the -o cases fail
    // on opening the path.
    TempDir dir;
    const RunResult result = run_program(c.program, c.args, in_dir(dir.path()).with_input(c.input));
    EXPECT_TRUE(result.exited(c.status)) << result.status << result.err.substr(0, 500);
    expect_printable(result.err);
    EXPECT_NE(result.err.find(c.shown), std::string::npos) << result.err.substr(0, 500);
    // Bounds the whole message, so a 900 kB cell cannot slip through uncut somewhere besides the
    // expected excerpt.
    EXPECT_LT(result.err.size(), 2000u);
  }
}

}  // namespace
}  // namespace houses::testing
