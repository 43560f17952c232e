// cuspreport --format svg: the chart's wheel, the same bytes as the
// library draws for the same birth record and as the golden pictures, to a
// file replaced safely or to standard output; rendered without a warning;
// refused for a batch.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "chart/chart.h"
#include "chart_arguments.h"
#include "cuspreport/birth_fields.h"
#include "files/text_stream.h"
#include "png_pixels.h"
#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kCuspreport = CUSPREPORT_PATH;
const std::string kGolden = GOLDEN_DIR;

// The wheel the library draws for the birth the options give.
std::string library_wheel(const std::vector<std::string>& args) {
  cuspreport::BirthFields fields;
  // The list must be option-value pairs, with each name at an even index and at least two
  // characters long; substr(2) drops its leading dashes. A flag without a value in the middle
  // would shift every later pair. Names that field_named does not know are passed over.
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (auto field = cuspreport::field_named(args[i].substr(2))) fields[*field] = args[i + 1];
  }
  // std::get throws if birth_record_from gave anything other than a BirthRecord, so a bad argument
  // list fails the test here instead of yielding a wheel to compare with.
  const BirthRecord birth = std::get<BirthRecord>(cuspreport::birth_record_from(fields));
  StringSink sink;
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used in
  // a function that returns a string.
  EXPECT_TRUE(write_chart(sink, ChartFormat::kSvg, birth, compute_chart(birth), {}));
  return sink.text;
}

TEST(CuspreportWheel, ToAFileReplacedInPlace) {
  TempDir dir;
  // An existing file under the target name makes the run take the replacing path; the later check
  // of the folder's entries shows that no second file stays beside it.
  write_file(dir.file("chart.svg"), "old picture");
  const RunResult result = run_program(
      kCuspreport, with(kWarsaw, {"--format", "svg", "-o", "chart.svg"}), in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("Zapisano plik \"chart.svg\"."), std::string::npos) << result.out;
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.svg"});
  const std::string svg = read_file(dir.file("chart.svg"));
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
  // pictures.
  EXPECT_TRUE(svg == library_wheel(kWarsaw)) << "not the library's wheel of the same chart";
  EXPECT_NE(svg.find(">17 maja 1990, godz. 13:45</text>"), std::string::npos);
  // The universal time follows from the line above: 13:45 less the two hours of UTC+02:00 is
  // 11:45.
  EXPECT_NE(svg.find(">Strefa UTC+02:00 (czas letni); czas uniwersalny 11:45</text>"),
            std::string::npos);
  // The ascendant named above cusp 1's position, 17°, Virgo, 33′.
  const std::size_t cusp = svg.find("<g id=\"cusp-1-label\"");
  ASSERT_NE(cusp, std::string::npos);
  EXPECT_NE(svg.rfind(">ASC</text>", cusp), std::string::npos);
  // Cut down to this one label, from its opening tag to the first closing tag after it, because
  // the same degree or sign may be drawn elsewhere in the picture.
  const std::string label = svg.substr(cusp, svg.find("</g>", cusp) - cusp);
  EXPECT_NE(label.find(">17°</text>"), std::string::npos) << label;
  EXPECT_NE(label.find("#glyph-virgo"), std::string::npos) << label;
  EXPECT_NE(label.find(">33′</text>"), std::string::npos) << label;

  const std::string rsvg = find_program("rsvg-convert");
  ASSERT_FALSE(rsvg.empty()) << "rsvg-convert (librsvg2-bin) is not installed";
  const RunResult render =
      run_program(rsvg, {"-o", dir.file("chart.png"), dir.file("chart.svg")}, in_dir(dir.path()));
  EXPECT_TRUE(render.exited(0)) << render.err;
  // An exit status of 0 is not enough: the renderer may succeed and still complain, so its error
  // output must be empty too.
  EXPECT_EQ(render.err, "");
  const auto pixels = read_png(dir.file("chart.png"));
  ASSERT_TRUE(pixels);
  // More than a fiftieth of the pixels must be inked, which a blank picture fails: at 1000 by 1000
  // that is over 20000. The cast widens the product before it is multiplied.
  EXPECT_GT(pixels->inked_count(), static_cast<std::size_t>(pixels->width) * pixels->height / 50);
}

TEST(CuspreportWheel, ToStandardOutputByDefaultAndWithADash) {
  for (const auto& extra : std::vector<std::vector<std::string>>{
           {"--format", "svg"}, {"--format", "svg", "-o", "-"}, {"--format", "svg", "-q"}}) {
    SCOPED_TRACE(extra.back());
    TempDir dir;
    const RunResult result = run_program(kCuspreport, with(kWarsaw, extra), in_dir(dir.path()));
    ASSERT_TRUE(result.exited(0)) << result.err;
    EXPECT_TRUE(result.out == library_wheel(kWarsaw)) << "not the library's wheel";
    // With "-o -" this also shows that the dash is not taken as the name of a file.
    EXPECT_TRUE(dir.entries().empty());
  }
}

// The first line where two texts differ, for the failure message.
std::string first_difference(const std::string& a, const std::string& b) {
  std::size_t at = 0, line = 1;
  // Stops at the first differing byte, or at the end of the shorter text when one is the beginning
  // of the other.
  while (at < a.size() && at < b.size() && a[at] == b[at]) {
    if (a[at] == '\n') ++line;
    ++at;
  }
  const auto line_at = [&](const std::string& text) {
    // The search starts one byte before the difference, so a difference at a line break belongs to
    // the line it ends. For "ab\ncd" and "ab\nce", at is 4, the break is found at 2 and the line
    // shown starts at 3. At 0 there is nothing before, and the line starts at 0. Both texts agree
    // before at, so the start is the same in both and never past the end of either.
    const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
    return text.substr(from, text.find('\n', from) - from);
  };
  return "line " + std::to_string(line) + ":\n  got:      " + line_at(a) +
         "\n  expected: " + line_at(b);
}

// Every byte of four pictures: a chart in Warsaw and one at 69°39′N, where
// the first houses and their labels crowd together, and two with their
// bodies and aspects, south of the equator in colour and in Kraków in black
// and white.
TEST(CuspreportWheel, GoldenPictures) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"warsaw_1990_05_17.wheel.svg", kWarsaw},
      {"polar_1965.wheel.svg",
       {"--date", "1965-03-07", "--time", "09:05:30.25", "--zone", "1", "--summer", "no", "--lon",
        "18E57", "--lat", "69N39"}},
      {"buenos_aires_1985.planets.wheel.svg",
       {"--date", "1985-07-09", "--time", "08:00", "--zone", "-3", "--summer", "no", "--lon",
        "58W23", "--lat", "34S36", "--planets"}},
      {"krakow_1962.planets.mono.wheel.svg",
       {"--date", "1962-02-05", "--time", "01:30", "--zone", "1", "--summer", "no", "--lon",
        "19E56", "--lat", "50N04", "--planets", "--mono"}},
  };
  for (const auto& [golden, args] : cases) {
    TempDir dir;
    const RunResult result =
        run_program(kCuspreport, with(args, {"--format", "svg"}), in_dir(dir.path()));
    ASSERT_TRUE(result.exited(0)) << result.err;
    const std::string expected = read_file(kGolden + "/" + golden);
    // The message is built only when the comparison fails, so first_difference is never given
    // equal texts.
    EXPECT_TRUE(result.out == expected) << golden << ", " << first_difference(result.out, expected);
  }
}

// --orbs: wider orbs admit more aspects, none admit none; its values are
// checked, and it needs --planets.
TEST(CuspreportWheel, OrbsAreTheUsers) {
  const auto aspects = [](const std::vector<std::string>& extra) {
    const RunResult run =
        run_program(kCuspreport, with(kWarsaw, with({"--planets", "--format", "json"}, extra)), {});
    EXPECT_TRUE(run.exited(0)) << run.err;
    const std::string& out = run.out;
    std::size_t count = 0;
    // Counts the key in the JSON text, once for each aspect listed, without parsing it.
    for (std::size_t at = out.find("\"aspect\":"); at != std::string::npos;
         at = out.find("\"aspect\":", at + 1))
      ++count;
    return count;
  };
  const std::size_t usual = aspects({});
  // Guards the comparisons below, which would say little if the chart had hardly any aspects to
  // gain or lose.
  EXPECT_GT(usual, 5u);
  // Spelling out these values must give the same count as leaving the option out.
  EXPECT_EQ(
      aspects({"--orbs", "conjunction=8,opposition=8,square=7,trine=7,sextile=5,luminaries=2"}),
      usual);
  EXPECT_GT(aspects({"--orbs", "conjunction=12,opposition=12,square=10,trine=10,sextile=8"}),
            usual);
  EXPECT_EQ(
      aspects({"--orbs", "conjunction=0,opposition=0,square=0,trine=0,sextile=0,luminaries=0"}),
      0u);
  struct Refused {
    std::vector<std::string> args;
    std::string message;
  };
  // Each row breaks one rule; 31 and -1 lie just outside the two ends of the range 0 to 30. The
  // last row has an acceptable orb, so only the missing --planets can be the cause.
  const Refused refused[] = {
      {{"--planets", "--orbs", "trine=7,trine=8"}, "opcja --orbs: orb \"trine\" podany dwa razy"},
      {{"--planets", "--orbs", "quincunx=2"}, "opcja --orbs: nieznany aspekt \"quincunx\""},
      {{"--planets", "--orbs", "square=31"},
       "opcja --orbs: orb \"square\": nieprawidłowa wartość \"31\"; dozwolone stopnie od 0 do 30"},
      {{"--planets", "--orbs", "square=-1"}, "nieprawidłowa wartość \"-1\""},
      {{"--planets", "--orbs", "square"}, "element \"square\" nie ma postaci nazwa=stopnie"},
      {{"--orbs", "square=5"}, "opcja --orbs wymaga --planets"},
  };
  for (const Refused& r : refused) {
    TempDir dir;
    // An output file is named so that the empty folder afterwards proves the refusal left no file
    // behind.
    const RunResult run =
        run_program(kCuspreport, with(kWarsaw, with(r.args, {"-o", "x.json", "--format", "json"})),
                    in_dir(dir.path()));
    EXPECT_TRUE(run.exited(2)) << r.args.back();
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    EXPECT_TRUE(dir.entries().empty());
  }
}

TEST(CuspreportWheel, RefusedForABatch) {
  TempDir dir;
  write_file(dir.file("births.csv"), "date,time,zone,lon,lat\n1990-05-17,13:45,1,21E01,52N14\n");
  const RunResult result =
      run_program(kCuspreport, {"--batch", "births.csv", "--format", "svg", "-o", "wheels.svg"},
                  in_dir(dir.path()));
  EXPECT_TRUE(result.exited(2)) << result.status;
  EXPECT_EQ(result.out, "");
  // rfind with position 0 can match only at the very start, so the error output must begin with
  // this message; more text may follow it.
  EXPECT_EQ(result.err.rfind("cuspreport: opcja --batch wymaga --format json lub --format csv "
                             "(koło domów rysuje się dla jednej karty)\n",
                             0),
            0u)
      << result.err;
  // Only the input remains: wheels.svg was not created, not even empty.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"births.csv"});
}

}  // namespace
}  // namespace houses::testing
