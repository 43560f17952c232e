// The atlas built from the real GeoNames data: names as users type them,
// ambiguity, narrowing, ids, coverage and the time a lookup costs.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "atlas/atlas.h"

namespace houses::atlas {
namespace {

const Atlas& real_atlas() {
  static const std::variant<Atlas, AtlasError> opened = Atlas::open(HOUSES_ATLAS_FILE);
  if (std::holds_alternative<AtlasError>(opened)) {
    ADD_FAILURE() << describe_atlas_error(std::get<AtlasError>(opened), HOUSES_ATLAS_FILE);
    static const Atlas empty;
    return empty;
  }
  return std::get<Atlas>(opened);
}

struct PlaceCase {
  const char* text;
  std::uint32_t geonames_id;
  const char* name;
  const char* region;
  const char* country;
  const char* zone;
};

const PlaceCase kPlaces[] = {
    {"lodz", 3093133, "Łódź", "łódzkie", "Polska", "Europe/Warsaw"},
    {"krakow", 3094802, "Kraków", "małopolskie", "Polska", "Europe/Warsaw"},
    {"KRAKÓW", 3094802, "Kraków", "małopolskie", "Polska", "Europe/Warsaw"},
    {"Wiedeń", 2761369, "Wiedeń", "Wiedeń", "Austria", "Europe/Vienna"},
    {"wieden", 2761369, "Wiedeń", "Wiedeń", "Austria", "Europe/Vienna"},
    {"Wien", 2761369, "Wiedeń", "Wiedeń", "Austria", "Europe/Vienna"},
    {"Monachium", 2867714, "Monachium", "Bawaria", "Niemcy", "Europe/Berlin"},
    {"München", 2867714, "Monachium", "Bawaria", "Niemcy", "Europe/Berlin"},
    {"Lwów", 702550, "Lwów", "Lviv Oblast", "Ukraina", "Europe/Kyiv"},
    {"Warszawa", 756135, "Warszawa", "mazowieckie", "Polska", "Europe/Warsaw"},
    {"  warszawa ", 756135, "Warszawa", "mazowieckie", "Polska", "Europe/Warsaw"},
    {"Warsaw, PL", 756135, "Warszawa", "mazowieckie", "Polska", "Europe/Warsaw"},
    {"Paris, Francja", 2988507, "Paryż", "Île-de-France Region", "Francja", "Europe/Paris"},
    {"Paryż", 2988507, "Paryż", "Île-de-France Region", "Francja", "Europe/Paris"},
    {"Paris, Teksas", 4717560, "Paris", "Teksas", "USA", "America/Chicago"},
    {"Paris, Texas", 4717560, "Paris", "Teksas", "USA", "America/Chicago"},
    {"Osiek, świętokrzyskie", 763011, "Osiek", "świętokrzyskie", "Polska", "Europe/Warsaw"},
    {"Osiek, województwo świętokrzyskie", 763011, "Osiek", "świętokrzyskie", "Polska",
     "Europe/Warsaw"},
    {"3094802", 3094802, "Kraków", "małopolskie", "Polska", "Europe/Warsaw"},
    {"Buenos Aires, Argentyna", 3435910, "Buenos Aires", "Buenos Aires F.D.", "Argentyna",
     "America/Argentina/Buenos_Aires"},
};

TEST(AtlasLookup, PlacesAsTyped) {
  for (const PlaceCase& c : kPlaces) {
    const Resolution found = real_atlas().resolve(c.text);
    ASSERT_TRUE(std::holds_alternative<Place>(found)) << c.text << " does not name one place";
    const Place& place = std::get<Place>(found);
    EXPECT_EQ(place.geonames_id, c.geonames_id) << c.text;
    EXPECT_EQ(place.name, c.name) << c.text;
    EXPECT_EQ(place.region, c.region) << c.text;
    EXPECT_EQ(place.country, c.country) << c.text;
    EXPECT_EQ(place.zone, c.zone) << c.text;
  }
}

TEST(AtlasLookup, CoordinatesAndPopulationAsInTheData) {
  const Resolution found = real_atlas().resolve("Warszawa");
  ASSERT_TRUE(std::holds_alternative<Place>(found));
  const Place& warsaw = std::get<Place>(found);
  EXPECT_EQ(warsaw.latitude, 52.22977);
  EXPECT_EQ(warsaw.longitude, 21.01178);
  EXPECT_EQ(warsaw.population, 1702139u);
  EXPECT_EQ(warsaw.local_name, "Warsaw");
  EXPECT_EQ(warsaw.country_code, "PL");
  const Resolution paris = real_atlas().resolve("Paris, Texas");
  ASSERT_TRUE(std::holds_alternative<Place>(paris));
  EXPECT_EQ(std::get<Place>(paris).longitude, -95.55551);  // west negative
}

struct AmbiguousCase {
  const char* text;
  std::size_t at_least;
  std::uint32_t first_id;    // the most populous
  const char* country_code;  // every candidate's, or "" if they differ
};

const AmbiguousCase kAmbiguous[] = {
    {"Paris, US", 9, 4717560, "US"},
    {"Paris", 12, 2988507, ""},
    {"Osiek", 10, 3089924, ""},
    {"Osiek, Polska", 9, 3089924, "PL"},
    {"osiek, malopolskie", 2, 3089924, "PL"},
    {"Gorzów", 2, 3098723, "PL"},  // another name of one, the beginning of another
    {"Warsaw", 5, 756135, ""},
};

TEST(AtlasLookup, SharedNamesAreListedNotGuessed) {
  for (const AmbiguousCase& c : kAmbiguous) {
    const Resolution found = real_atlas().resolve(c.text);
    ASSERT_TRUE(std::holds_alternative<Ambiguous>(found)) << c.text;
    const std::vector<Candidate>& candidates = std::get<Ambiguous>(found).candidates;
    EXPECT_GE(candidates.size(), c.at_least) << c.text;
    EXPECT_EQ(candidates.front().place.geonames_id, c.first_id) << c.text;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (*c.country_code != '\0') {
        EXPECT_EQ(candidates[i].place.country_code, c.country_code) << c.text;
      }
      if (i > 0 && candidates[i].match == candidates[i - 1].match) {
        EXPECT_LE(candidates[i].place.population, candidates[i - 1].place.population) << c.text;
      }
    }
  }
}

// In this data (places of 500 people and more) one place is called just
// "Nowa Wieś"; the others begin with it. Listing shows them all, the exact
// name first; narrowing to a voivodeship where none is gives nothing.
TEST(AtlasLookup, NowaWies) {
  const std::vector<Candidate> listed = real_atlas().find("Nowa Wieś");
  ASSERT_GE(listed.size(), 4u);
  EXPECT_EQ(listed.front().place.geonames_id, 3090759u);
  EXPECT_EQ(listed.front().match, Match::name);
  for (std::size_t i = 1; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].match, Match::name_begins);
    EXPECT_EQ(listed[i].place.name.rfind("Nowa Wieś ", 0), 0u) << listed[i].place.name;
  }
  EXPECT_TRUE(std::holds_alternative<NotFound>(real_atlas().resolve("Nowa Wieś, mazowieckie")));
  const Resolution narrowed = real_atlas().resolve("Nowa Wieś, małopolskie");
  ASSERT_TRUE(std::holds_alternative<Place>(narrowed));
  EXPECT_EQ(std::get<Place>(narrowed).geonames_id, 3090759u);
}

TEST(AtlasLookup, NoMatch) {
  for (const char* text : {"Xyzzyqq", "", "  ", ",", "1", "99999999999", "Warszawa, Niemcy"}) {
    const Resolution found = real_atlas().resolve(text);
    ASSERT_TRUE(std::holds_alternative<NotFound>(found)) << text;
  }
  const Resolution partial = real_atlas().resolve("Bielsko");
  ASSERT_TRUE(std::holds_alternative<NotFound>(partial));
  ASSERT_FALSE(std::get<NotFound>(partial).suggestions.empty());
  EXPECT_EQ(std::get<NotFound>(partial).suggestions.front().place.name, "Bielsko-Biała");
  EXPECT_TRUE(real_atlas().find("Xyzzyqq").empty());
  EXPECT_EQ(real_atlas().find("Osiek", 3).size(), 3u);
}

// Every Polish place of the source, every other place of 1,000 people and
// more, and nothing else.
TEST(AtlasLookup, CoverageOfTheSource) {
  std::ifstream table(HOUSES_PLACES_TABLE);
  ASSERT_TRUE(table) << HOUSES_PLACES_TABLE;
  std::size_t expected = 0, polish = 0;
  std::string line;
  while (std::getline(table, line)) {
    std::vector<std::string> columns;
    std::stringstream fields(line);
    for (std::string column; std::getline(fields, column, '\t');) columns.push_back(column);
    ASSERT_GE(columns.size(), 15u);
    const bool in_poland = columns[8] == "PL";
    polish += in_poland;
    expected += in_poland || std::stoul(columns[14]) >= 1000;
  }
  EXPECT_GT(polish, 3000u);
  EXPECT_EQ(real_atlas().place_count(), expected);
}

TEST(AtlasLookup, SixteenVoivodeships) {
  const std::set<std::string> expected = {
      "dolnośląskie",   "kujawsko-pomorskie",  "lubelskie",     "lubuskie",
      "łódzkie",        "małopolskie",         "mazowieckie",   "opolskie",
      "podkarpackie",   "podlaskie",           "pomorskie",     "śląskie",
      "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie"};
  std::set<std::string> seen;
  for (const char* city : {"Wrocław", "Bydgoszcz", "Lublin", "Zielona Góra", "Łódź", "Kraków",
                           "Warszawa", "Opole", "Rzeszów", "Białystok", "Gdańsk", "Katowice",
                           "Kielce", "Olsztyn, warmińsko-mazurskie", "Poznań", "Szczecin"}) {
    const std::string text = std::strchr(city, ',') ? city : std::string(city) + ", Polska";
    const Resolution found = real_atlas().resolve(text);
    ASSERT_TRUE(std::holds_alternative<Place>(found)) << city;
    seen.insert(std::get<Place>(found).region);
  }
  EXPECT_EQ(seen, expected);
}

TEST(AtlasLookup, ListLine) {
  const Resolution found = real_atlas().resolve("krakow");
  ASSERT_TRUE(std::holds_alternative<Place>(found));
  EXPECT_EQ(describe_place(std::get<Place>(found)),
            "Kraków, małopolskie, Polska — 755050 mieszk., szer. 50.06143, dł. 19.93658, "
            "Europe/Warsaw [id 3094802]");
}

// What a user's text is taken to mean: the most populous of a name when it
// has ten times every other's people, the one place a beginning names;
// never a guess between places of like size.
struct PickCase {
  const char* text;
  std::uint32_t id;  // 0: refused
  std::size_t passed_over;
  bool by_beginning;
};

TEST(AtlasLookup, PickTakesADominantPlaceOrTheOnlyBeginning) {
  const PickCase cases[] = {
      {"Buenos Aires", 3435910, 12, false},  // 2.9 million against 11,680
      {"Sydney", 2147714, 2, false},         // Nova Scotia's and Ohio's Sidney
      {"Frankfurt", 2925533, 8, false},      // another name of Frankfurt am Main; Oder 11.4×
      {"Paris", 2988507, 16, false},
      {"Bielsko", 3103402, 0, true},  // Bielsko-Biała, the only name beginning so
      {"Kraków", 3094802, 0, false},  // one place: nothing passed over
      {"Osiek", 0, 0, false},         // 8,000 against 2,031: no choice made
      {"Gorzów", 0, 0, false},        // another name of the smaller, the beginning of the larger
      {"Nowa Wieś Wielka", 3090673, 0, false},
      {"Zielona", 3080165, 0, true},            // Zielona Góra
      {"Nowa", 0, 0, false},                    // the beginning of many names
      {"Nowa Wieś, mazowieckie", 0, 0, false},  // none in that voivodeship
      {"Xyzzyqq", 0, 0, false},
  };
  for (const PickCase& c : cases) {
    const Pick pick = real_atlas().pick(c.text);
    if (c.id == 0) {
      EXPECT_FALSE(std::holds_alternative<Place>(pick.resolution)) << c.text;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<Place>(pick.resolution)) << c.text;
    const Place& place = std::get<Place>(pick.resolution);
    EXPECT_EQ(place.geonames_id, c.id) << c.text;
    EXPECT_EQ(pick.passed_over.size(), c.passed_over) << c.text;
    EXPECT_EQ(pick.by_beginning, c.by_beginning) << c.text;
    for (const Candidate& other : pick.passed_over) {
      EXPECT_LE(std::uint64_t{other.place.population} * kTakenForPopulation, place.population)
          << c.text << ": " << other.place.name;
    }
  }
}

// The listing and the choice agree: a place taken is the first one listed,
// and a refusal lists the places the listing shows, in its order.
TEST(AtlasLookup, PickAndFindAgree) {
  for (const char* text : {"Bielsko", "Buenos Aires", "Osiek", "Nowa Wieś", "Nowa Wieś Wielka",
                           "Gorzów", "Kraków", "Zielona", "Nowa"}) {
    const Pick pick = real_atlas().pick(text);
    const std::vector<Candidate> listed = real_atlas().find(text, 1000);
    ASSERT_FALSE(listed.empty()) << text;
    if (const Place* place = std::get_if<Place>(&pick.resolution)) {
      EXPECT_EQ(place->geonames_id, listed.front().place.geonames_id) << text;
    } else {
      ASSERT_TRUE(std::holds_alternative<Ambiguous>(pick.resolution)) << text;
      const std::vector<Candidate>& candidates = std::get<Ambiguous>(pick.resolution).candidates;
      ASSERT_LE(candidates.size(), listed.size()) << text;
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_EQ(candidates[i].place.geonames_id, listed[i].place.geonames_id) << text << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace houses::atlas

namespace houses::atlas {
namespace {

// The search as one types: names begun anywhere in their last word, the
// place named exactly first, a qualifier narrowing, the limit kept.
TEST(AtlasLookup, CompleteOffersNamesAsTheyAreTyped) {
  struct Case {
    const char* text;
    std::uint32_t first_id;
  };
  // "Łód" is the whole name of Lod (Israel), which comes before Łódź.
  const Case cases[] = {{"krak", 3094802},   {"KRAK", 3094802}, {"warsz", 756135},
                        {"Łód", 294421},     {"lodz", 3093133}, {"Wiedeń", 2761369},
                        {"3094802", 3094802}};
  for (const Case& c : cases) {
    const std::vector<Candidate> offered = real_atlas().complete(c.text, 10);
    ASSERT_FALSE(offered.empty()) << c.text;
    EXPECT_EQ(offered.front().place.geonames_id, c.first_id) << c.text;
    EXPECT_LE(offered.size(), 10u);
    for (std::size_t i = 1; i < offered.size(); ++i) {
      EXPECT_GE(offered[i].match, offered[i - 1].match) << c.text << " " << i;
      if (offered[i].match == offered[i - 1].match) {
        EXPECT_LE(offered[i].place.population, offered[i - 1].place.population) << c.text;
      }
    }
  }
  // "krak" offers more than find(), which takes whole words only.
  EXPECT_TRUE(real_atlas().find("krak").empty());
  const std::vector<Candidate> narrowed = real_atlas().complete("Nowa Wie, małopolskie", 30);
  ASSERT_GT(narrowed.size(), 1u);
  for (const Candidate& c : narrowed) {
    EXPECT_EQ(c.place.region, "małopolskie") << c.place.name;
    EXPECT_EQ(c.place.name.rfind("Nowa Wie", 0), 0u) << c.place.name;
  }
  EXPECT_TRUE(real_atlas().complete("").empty());
  EXPECT_TRUE(real_atlas().complete("Xyzzyqq").empty());
  EXPECT_EQ(real_atlas().complete("Nowa", 3).size(), 3u);
}

// Whatever is offered can be given back to --place: the text picking_text()
// makes is taken as that very place, with no note, and is the plain name
// wherever the name alone says it.
TEST(AtlasLookup, PickingTextNamesThePlaceOffered) {
  EXPECT_EQ(real_atlas().picking_text(std::get<Place>(real_atlas().resolve("Kraków"))), "Kraków");
  std::set<std::string> forms;
  for (const char* text : {"Nowa Wieś", "Osiek", "Paris", "Krak", "Buenos", "Frankfurt"}) {
    for (const Candidate& offered : real_atlas().complete(text, 15)) {
      const std::string picking = real_atlas().picking_text(offered.place);
      const Pick pick = real_atlas().pick(picking);
      const Place* taken = std::get_if<Place>(&pick.resolution);
      ASSERT_NE(taken, nullptr) << picking;
      EXPECT_EQ(taken->geonames_id, offered.place.geonames_id) << picking;
      EXPECT_TRUE(pick.passed_over.empty()) << picking;
      EXPECT_FALSE(pick.by_beginning) << picking;
      forms.insert(picking.find(',') != std::string::npos                         ? "qualified"
                   : picking.find_first_not_of("0123456789") == std::string::npos ? "id"
                                                                                  : "name");
    }
  }
  EXPECT_EQ(forms, (std::set<std::string>{"name", "qualified", "id"}));
}

}  // namespace
}  // namespace houses::atlas
