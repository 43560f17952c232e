// The aspects: each within its orb and no further, the luminaries' extra
// orb once, separations across 0 degrees, the closest aspect where wide
// orbs admit two, applying and separating from the speeds, none for an
// angle; and the orbs as --orbs gives them.
#include "aspects/aspekty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace houses::aspects {
namespace {

// NaN marks a longitude or speed that a point lacks. It compares unequal even to itself, so the
// tests have to ask std::isnan for it.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Two points, the orbs to apply and the one aspect expected. Where `found` is false the check
// stops at the count, so `kind` and `orb` are only fillers there.
struct PairCase {
  const char* name;
  Point a, b;
  Orbs orbs;
  bool found;
  Kind kind;
  double orb;
  // Left empty, it means the phase isn't compared, not that none is expected; only a NaN speed of
  // `a` makes the test demand an empty phase.
  std::optional<bool> applying;
};

// The phase follows the orb, not the separation. In "opposition closing" the points are 178 apart
// and the first moves 0.5 faster, so a unit of time later they are 177.5 apart: the orb has grown
// from 2 to 2.5 and `applying` is false.
TEST(Aspects, EachPairWithinItsOrb) {
  const Orbs usual;
  Orbs wide;
  // The other kinds keep their default orbs. A separation of 25, far outside the usual 8, is then
  // a conjunction with orb 25, and 35 is a sextile with orb 25.
  wide.conjunction = wide.sextile = 30;
  const PairCase cases[] = {
      {"the header's trine",
       {56.28, 0.96, true},
       {178.1, 13.2, true},
       usual,
       true,
       Kind::kTrine,
       1.82,
       false},
      {"conjunction at its orb",
       {10, 1, false},
       {18, 0.5, false},
       usual,
       true,
       Kind::kConjunction,
       8,
       true},
      {"conjunction just outside", {10, 1, false}, {18.001, 0.5, false}, usual, false, {}, 0, {}},
      {"the Sun's two more",
       {10, 1, true},
       {20, 0.5, false},
       usual,
       true,
       Kind::kConjunction,
       10,
       true},
      {"two luminaries: two more once", {10, 1, true}, {20.5, 13, true}, usual, false, {}, 0, {}},
      {"across 0 degrees",
       {359, 1, false},
       {1, 0.5, false},
       usual,
       true,
       Kind::kConjunction,
       2,
       true},
      {"across 0 degrees the other way",
       {1, 0.5, false},
       {359, 1, false},
       usual,
       true,
       Kind::kConjunction,
       2,
       true},
      {"opposition closing",
       {0, 1, false},
       {178, 0.5, false},
       usual,
       true,
       Kind::kOpposition,
       2,
       false},
      {"opposition opening",
       {0, 0.5, false},
       {178, 1, false},
       usual,
       true,
       Kind::kOpposition,
       2,
       true},
      {"square, retrograde",
       {100, -0.5, false},
       {195, 1, false},
       usual,
       true,
       Kind::kSquare,
       5,
       false},
      {"sextile 5", {0, 1, false}, {65, 1, false}, usual, true, Kind::kSextile, 5, {}},
      {"sextile 5.5", {0, 1, false}, {65.5, 1, false}, usual, false, {}, 0, {}},
      {"an angle has no phase",
       {0, kNone, false},
       {121, 1, false},
       usual,
       true,
       Kind::kTrine,
       1,
       {}},
      {"a point without a longitude", {kNone, 1, false}, {0, 1, false}, usual, false, {}, 0, {}},
      {"wide orbs: the closest",
       {0, 1, false},
       {25, 2, false},
       wide,
       true,
       Kind::kConjunction,
       25,
       false},
      {"wide orbs: the closest, sextile",
       {0, 1, false},
       {35, 2, false},
       wide,
       true,
       Kind::kSextile,
       25,
       true},
  };
  for (const PairCase& c : cases) {
    const std::vector<Point> points = {c.a, c.b};
    const std::vector<Aspect> found = find_aspects(points, c.orbs);
    // ASSERT, because the lines below read found[0]. A wrong count ends the whole test, so the
    // cases after it don't run.
    ASSERT_EQ(found.size(), c.found ? 1u : 0u) << c.name;
    if (!c.found) continue;
    // `a` and `b` are positions in `points` and keep the order given, also where the second
    // longitude is the smaller, as with 359 and 1.
    EXPECT_EQ(found[0].a, 0u) << c.name;
    EXPECT_EQ(found[0].b, 1u) << c.name;
    EXPECT_EQ(found[0].kind, c.kind) << c.name;
    // Longitudes such as 178.1 and 56.28 have no exact binary form, so their difference meets
    // 121.82 only to within rounding.
    EXPECT_NEAR(found[0].orb, c.orb, 1e-9) << c.name;
    // Ties the two reported numbers to each other, whatever the table expects: a trine at 121.82
    // must carry the orb 1.82.
    EXPECT_NEAR(std::fabs(found[0].separation - kind_angle(c.kind)), found[0].orb, 1e-12) << c.name;
    EXPECT_GE(found[0].separation, 0) << c.name;
    // The separation is the shorter way round: 359 and 1 are 2 apart, not 358.
    EXPECT_LE(found[0].separation, 180) << c.name;
    // A phase only where both points move; "sextile 5" has equal speeds,
    // and an orb that does not change is not shrinking.
    if (c.applying) {
      // Compares two optionals, so a result without a phase fails here too.
      EXPECT_EQ(found[0].applying, c.applying) << c.name;
    }
    if (std::isnan(c.a.speed)) {
      EXPECT_FALSE(found[0].applying) << c.name;
    }
  }
}

// The point without a longitude forms no pair but still holds index 3, so the one at 270 stays 4.
// The other four stand 90 or 180 apart, which gives all six of their pairs an aspect.
TEST(Aspects, PairsInTheOrderOfThePoints) {
  const std::vector<Point> points = {
      {0, 1, true}, {90, 1, false}, {180, 1, false}, {kNone, 1, false}, {270, 1, false}};
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (const Aspect& a : find_aspects(points, {})) pairs.push_back({a.a, a.b});
  EXPECT_EQ(pairs, (std::vector<std::pair<std::size_t, std::size_t>>{
                       {0, 1}, {0, 2}, {0, 4}, {1, 2}, {1, 4}, {2, 4}}));
}

TEST(Aspects, NamesAndTexts) {
  // These three arrays run parallel to kKinds, so the test also fixes the order of the kinds
  // there.
  const char* ids[] = {"conjunction", "sextile", "square", "trine", "opposition"};
  const char* names[] = {"koniunkcja", "sekstyl", "kwadrat", "trygon", "opozycja"};
  const double angles[] = {0, 60, 90, 120, 180};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(kind_id(kKinds[i]), ids[i]);
    EXPECT_EQ(kind_name(kKinds[i]), names[i]);
    EXPECT_EQ(kind_angle(kKinds[i]), angles[i]);
  }
  // 1.82 degrees are 109.2 minutes, rounded to 109, which is 1°49′.
  EXPECT_EQ(orb_text(1.82), "1°49′");
  EXPECT_EQ(orb_text(0), "0°00′");
  // 479.994 minutes round to 480, and the carry has to reach the degrees: neither 7°59′ nor 7°60′.
  EXPECT_EQ(orb_text(7.9999), "8°00′");  // rounded to the minute
  EXPECT_EQ(phase_name(true), "zbliżający");
  EXPECT_EQ(phase_name(false), "oddalający");
  EXPECT_EQ(phase_name(std::nullopt), "");
}

TEST(Orbs, ReadFromTheOption) {
  // std::get throws if parse_orbs gave a message instead of orbs, so a refused text fails the test
  // rather than yielding defaults.
  const auto read = [](const char* text) { return std::get<Orbs>(parse_orbs(text)); };
  const Orbs all = read("conjunction=9,opposition=8.5,square=6,trine=7.25,sextile=4,luminaries=0");
  EXPECT_EQ(all.conjunction, 9);
  EXPECT_EQ(all.opposition, 8.5);
  EXPECT_EQ(all.square, 6);
  EXPECT_EQ(all.trine, 7.25);
  EXPECT_EQ(all.sextile, 4);
  EXPECT_EQ(all.luminaries, 0);
  // The others keep their defaults.
  const Orbs some = read("trine=30");
  // 30 is the largest orb accepted; 30.5 is among the refused texts below. The 0 for the
  // luminaries above is the smallest.
  EXPECT_EQ(some.trine, 30);
  EXPECT_EQ(some.conjunction, 8);
  EXPECT_EQ(some.sextile, 5);
  EXPECT_EQ(some.luminaries, 2);
  EXPECT_EQ(some.of(Kind::kTrine), 30);

  // Each text is paired with the beginning of its message, so most entries leave out the list of
  // allowed degrees. The comma always separates elements: "trine=7,5" is read as "trine=7" and
  // "5", and the complaint is about "5".
  const std::pair<const char*, const char*> refused[] = {
      {"", "pusta lista orbów"},
      {"trine", "element \"trine\" nie ma postaci nazwa=stopnie"},
      {"trine=7,", "element \"\" nie ma postaci nazwa=stopnie"},
      {"Trine=7",
       "nieznany aspekt \"Trine\"; dozwolone: conjunction, opposition, square, trine, "
       "sextile, luminaries"},
      {"trine=7,trine=7", "orb \"trine\" podany dwa razy"},
      {"trine=30.5",
       "orb \"trine\": nieprawidłowa wartość \"30.5\"; dozwolone stopnie od 0 do 30, "
       "np. 7.5"},
      {"trine=-1", "orb \"trine\": nieprawidłowa wartość \"-1\""},
      {"trine=", "orb \"trine\": nieprawidłowa wartość \"\""},
      {"trine=.5", "orb \"trine\": nieprawidłowa wartość \".5\""},
      {"trine=5.", "orb \"trine\": nieprawidłowa wartość \"5.\""},
      {"trine=1e1", "orb \"trine\": nieprawidłowa wartość \"1e1\""},
      {"trine=7,5", "element \"5\" nie ma postaci nazwa=stopnie"},
      {"trine= 7", "orb \"trine\": nieprawidłowa wartość \" 7\""},
      {"trine=nan", "orb \"trine\": nieprawidłowa wartość \"nan\""},
  };
  for (const auto& [text, message] : refused) {
    const auto result = parse_orbs(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
    // rfind from position 0 can match only at the very start, so it gives 0 for a message that
    // begins as expected and npos otherwise.
    EXPECT_EQ(std::get<std::string>(result).rfind(message, 0), 0u)
        << text << ": " << std::get<std::string>(result);
  }
}

}  // namespace
}  // namespace houses::aspects
