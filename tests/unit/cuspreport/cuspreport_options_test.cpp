// The calculator's options as parsed: the GNU forms of each option (long
// with a space or "=", short, bundled flags, values that begin with "-"),
// what each leaves in the options, and the usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cuspreport/options.h"

namespace houses::cuspreport {
namespace {

// Builds the argc and argv that main would get, with the program's name in front because the
// parser's first argument is not an option. args is taken by value and stays unchanged once argv
// holds pointers into its strings. It dies on return, so a result that kept such pointers would
// dangle in the tests.
std::variant<Options, UsageError> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "cuspreport");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return parse_options(static_cast<int>(argv.size()), argv.data());
}

// For arguments that must parse. A usage error is recorded as a failure with its message, and
// default options are returned, so the test runs on and later expectations may fail as a
// consequence.
Options parsed(const std::vector<std::string>& args) {
  auto result = parse(args);
  if (const UsageError* error = std::get_if<UsageError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<Options>(result);
}

TEST(CuspreportOptionsParse, FormsAndValues) {
  // "-3" and "-58.3833" stand as separate arguments and must be taken as values, not as short
  // options; "-o-" is the short option with "-" attached.
  const Options o = parsed({"--date", "1990-05-15", "--time=14:30", "--zone", "-3", "--lon",
                            "-58.3833", "--lat=-34.6", "--calendar", "julian", "--summer", "yes",
                            "--format=csv", "-o-", "-q", "--dwady"});
  EXPECT_EQ(o.action, Options::Action::kChart);
  const BirthFields fields = o.birth_fields();
  // Fields hold the text as typed: the zone is compared with "-3", not with a number.
  EXPECT_EQ(fields[Field::kDate], "1990-05-15");
  EXPECT_EQ(fields[Field::kTime], "14:30");
  EXPECT_EQ(fields[Field::kZone], "-3");
  EXPECT_EQ(fields[Field::kLon], "-58.3833");
  EXPECT_EQ(fields[Field::kLat], "-34.6");
  EXPECT_EQ(fields[Field::kCalendar], "julian");
  EXPECT_EQ(fields[Field::kSummer], "yes");
  EXPECT_FALSE(fields[Field::kName]) << "no option gives a name";
  EXPECT_EQ(o.format, Format::kCsv);
  EXPECT_EQ(o.output, "-");
  EXPECT_TRUE(o.quiet);
  EXPECT_TRUE(o.dwady);

  const Options bare = parsed({"--date", "1990-05-15"});
  EXPECT_EQ(bare.format, Format::kText);
  EXPECT_FALSE(bare.output);
  EXPECT_FALSE(bare.quiet);
  EXPECT_FALSE(bare.dwady);
  EXPECT_FALSE(bare.birth_fields()[Field::kTime]);

  // In a bundle the flag comes first and the option with a value last, so "o" takes the next
  // argument.
  EXPECT_TRUE(parsed({"-qo", "out.json", "--format", "json"}).quiet);
  EXPECT_EQ(parsed({"-qo", "out.json"}).output, "out.json");
  // A value may spell another option's name; only the option it belongs to
  // is read.
  const Options spelled = parsed({"--name=--lon", "--place=--zone=1"});
  EXPECT_EQ(spelled.birth_fields()[Field::kName], "--lon");
  // Only the first "=" separates name from value; the second stays in the place.
  EXPECT_EQ(spelled.place, "--zone=1");
  EXPECT_FALSE(spelled.birth_fields()[Field::kLon]);
  EXPECT_FALSE(spelled.birth_fields()[Field::kZone]);
  // Walks the format table, so an added format is tested here unasked, while UsageErrors spells
  // the accepted names out by hand.
  for (const auto& [format, name] : kFormats) {
    EXPECT_EQ(parsed({"--format", std::string(name)}).format, format) << name;
  }
}

TEST(CuspreportOptionsParse, Actions) {
  EXPECT_EQ(parsed({"--help"}).action, Options::Action::kHelp);
  EXPECT_EQ(parsed({"-h"}).action, Options::Action::kHelp);
  EXPECT_EQ(parsed({"--version"}).action, Options::Action::kVersion);
  // "x" is no date, yet parsing succeeds: the date's content is not checked at this stage, and
  // help replaces the chart action.
  EXPECT_EQ(parsed({"--date", "x", "--help"}).action, Options::Action::kHelp);
  const Options batch = parsed({"--batch", "-", "--format", "json", "--zone", "1"});
  EXPECT_EQ(batch.action, Options::Action::kBatch);
  EXPECT_EQ(batch.batch, "-");
  EXPECT_EQ(batch.birth_fields()[Field::kZone], "1");
}

// A flag may be given a value after "=", and the last time it is named
// counts; "--" at the very end ends nothing.
TEST(CuspreportOptionsParse, FlagValues) {
  // Words count in either case, an empty value means true, and a number is true when above zero:
  // "12abc" reads as 12, while "-3" and "000" give false.
  const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
      {{"--dwady"}, true},
      {{"--dwady="}, true},
      {{"--dwady=yes"}, true},
      {{"--dwady=TRUE"}, true},
      {{"--dwady=t"}, true},
      {{"--dwady=7"}, true},
      {{"--dwady=12abc"}, true},
      {{"--dwady=no"}, false},
      {{"--dwady=Off"}, false},
      {{"--dwady=0"}, false},
      {{"--dwady=-3"}, false},
      {{"--dwady=000"}, false},
      {{"--dwady", "--dwady=no"}, false},
      {{"--dwady=0", "--dwady"}, true},
  };
  for (const auto& [args, dwady] : cases) EXPECT_EQ(parsed(args).dwady, dwady) << args.back();
  // The short and long names set one flag, so the later form overrides the earlier one, whichever
  // it is.
  EXPECT_FALSE(parsed({"-q", "--quiet=disable"}).quiet);
  EXPECT_TRUE(parsed({"--quiet=no", "-qo", "x.csv"}).quiet);
  EXPECT_EQ(parsed({"--date", "1990-05-15", "--"}).birth_fields()[Field::kDate], "1990-05-15");
}

TEST(CuspreportOptionsParse, UsageErrors) {
  // Order matters where a case holds two errors: a repeated option, a missing value or a bad flag
  // value is reported ahead of an unknown argument, even one standing earlier. Names must match in
  // full, so "--lo" is not taken for "--lon". Short options are reported by their long name, and
  // "-qx" blames only "-x". Format names are case-sensitive, unlike flag words.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "nieznany argument \"--bogus\""},
      {{"x"}, "nieznany argument \"x\""},
      {{"-h", "extra"}, "nieznany argument \"extra\""},
      {{"--date"}, "opcja --date wymaga wartości"},
      {{"--format"}, "opcja --format wymaga wartości"},
      {{"--orbs"}, "opcja --orbs wymaga wartości"},
      {{"--lo", "5"}, "nieznany argument \"--lo\""},
      {{"--longitude", "5"}, "nieznany argument \"--longitude\""},
      {{"--lon_", "5"}, "nieznany argument \"--lon_\""},
      {{"-qx"}, "nieznany argument \"-x\""},
      {{"-3"}, "nieznany argument \"-3\""},
      {{"--", "--date", "1"}, "nieznany argument \"--\""},
      {{"--date", "1", "x", "--"}, "nieznany argument \"x\""},
      {{"--dwady=maybe"}, "nieprawidłowe argumenty"},
      {{"--dwady=maybe", "extra"}, "nieprawidłowe argumenty"},
      {{"x", "--lon", "1", "--lon", "2"}, "opcja --lon może być podana tylko raz"},
      {{"x", "--date", "1", "-qo"}, "opcja --output wymaga wartości"},
      {{"--place", "a", "--place=b"}, "opcja --place może być podana tylko raz"},
      {{"--uncertainty=1", "--uncertainty", "2"},
       "opcja --uncertainty może być podana tylko raz"},
      {{"--date", "1", "--date", "2"}, "opcja --date może być podana tylko raz"},
      {{"-o", "a", "--output", "b"}, "opcja --output może być podana tylko raz"},
      {{"--format", "xml"},
       "opcja --format: nieprawidłowa wartość \"xml\"; dozwolone: text, json, csv, svg, png lub "
       "pdf"},
      {{"--format", "JSON"},
       "opcja --format: nieprawidłowa wartość \"JSON\"; dozwolone: text, json, csv, svg, png lub "
       "pdf"},
      {{"--batch", "-"},
       "opcja --batch wymaga --format json lub --format csv (raport tekstowy jest dla jednej "
       "karty)"},
  };
  for (const auto& [args, message] : cases) {
    // Calls parse directly, since parsed would record the expected error as a failure.
    const auto result = parse(args);
    // Stops the whole test at a case that parses, because std::get below would throw on the wrong
    // alternative.
    ASSERT_TRUE(std::holds_alternative<UsageError>(result)) << args[0];
    EXPECT_EQ(std::get<UsageError>(result).message, message) << args[0];
  }
}

}  // namespace
}  // namespace houses::cuspreport
