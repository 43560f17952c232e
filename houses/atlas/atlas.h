// The place atlas: names, coordinates and time zones of the world's places
// (from GeoNames), read from the file the generator in build/ makes.
//
// Names are compared folded (case and diacritics ignored: "lodz" finds Łódź)
// and a place is known by its GeoNames name, its Polish and English names
// and its other Latin-script names ("Wiedeń", "Vienna", "Wien"). A text
// "Name, qualifier" narrows by region ("Nowa Wieś, mazowieckie") or country
// ("Paris, US", "Paryż, Francja"); a text of digits is a place id.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace houses::atlas {

namespace detail {
struct AtlasData;
}

struct Place {
  std::uint32_t geonames_id = 0;
  std::string name;          // Polish where the data has it, else the data's own
  std::string local_name;    // the data's own name (often the local or English one)
  std::string region;        // "mazowieckie", "Teksas", or "" where the data has none
  std::string country;       // "Polska", "Stany Zjednoczone"... (the code where no name)
  std::string country_code;  // ISO 3166 two letters, "PL"
  double latitude = 0;       // degrees, north positive
  double longitude = 0;      // degrees, east positive
  std::uint32_t population = 0;
  std::string zone;  // tz database name, "Europe/Warsaw"
};

struct AtlasError {
  enum class Kind {
    missing,       // the file is not there or cannot be opened
    unreadable,    // reading it failed
    truncated,     // shorter than its header or than its header says
    bad_magic,     // not an atlas file
    bad_version,   // an atlas of another format version
    bad_layout,    // sections or records out of the file's bounds
    bad_checksum,  // the contents do not match their checksum
  };
  Kind kind = Kind::missing;
};

// How a candidate matched: by one of its ordinary names (GeoNames, Polish,
// English), by another of its names, or by an ordinary name that begins with
// the text as whole words ("Nowa Wieś Wielka" for "Nowa Wieś").
enum class Match { name, other_name, name_begins };

struct Candidate {
  Place place;
  Match match = Match::name;
};

// A name shared by several places at the best level of match (or a place's
// other name that also begins other places' names): the candidates best first. A text that names
// nothing: `suggestions` are the places whose names begin with it.
struct Ambiguous {
  std::vector<Candidate> candidates;
};
struct NotFound {
  std::vector<Candidate> suggestions;
};
using Resolution = std::variant<Place, Ambiguous, NotFound>;

// What a user's text is taken to mean (--place, a batch row's place): as
// resolve(), and besides
//  - of the candidates, one of exactly that name (its own or another of
//    its names: "Frankfurt" for Frankfurt am Main) with at least ten times
//    the population of every other is taken; `passed_over` names them;
//  - a text that names no place but begins the name of exactly one is
//    taken as that place (`by_beginning`), and the beginning of several
//    names is ambiguous between them: what find() lists is what is chosen
//    from.
struct Pick {
  Resolution resolution = NotFound{};
  std::vector<Candidate> passed_over;
  bool by_beginning = false;
};

// How many times the population of every other place of the same name a
// place needs to be taken for the name alone.
inline constexpr std::uint32_t kTakenForPopulation = 10;

class Atlas {
 public:
  // Reads and checks the whole file: header, sizes, every offset and index,
  // checksum. Nothing of a damaged file is used.
  static std::variant<Atlas, AtlasError> open(const std::filesystem::path& path);
  // The same from bytes in memory (copied).
  static std::variant<Atlas, AtlasError> from_bytes(const unsigned char* data, std::size_t size);

  std::size_t place_count() const;

  // Every place matching `text`, best first: ordinary names, then other
  // names, then names beginning with the text; within each, most populous
  // first. At most `limit` of them.
  std::vector<Candidate> find(std::string_view text, std::size_t limit = 50) const;

  // The one place `text` means, or the candidates it cannot choose between,
  // or nothing. Never guesses between places that share the best match.
  Resolution resolve(std::string_view text) const;

  // The place a user means by `text` (see Pick).
  Pick pick(std::string_view text) const;

  // What a search box offers while the user types: the places with a name
  // that begins with `text`, whole words or not ("krak": Kraków, Krakowiec),
  // a place named by exactly the text first, then by its other names, then
  // the rest; within each, most populous first. A qualifier after a comma
  // narrows as in find(). At most `limit` of them; nothing for an empty
  // text.
  std::vector<Candidate> complete(std::string_view text, std::size_t limit = 10) const;

  // The shortest text that pick() takes as `place` and nothing else, with
  // no note: its name, else "name, region", else "name, country", else
  // its id.
  std::string picking_text(const Place& place) const;

 private:
  static std::variant<Atlas, AtlasError> take(std::shared_ptr<detail::AtlasData> data);
  std::shared_ptr<const detail::AtlasData> data_;
};

// The atlas file: $HOUSES_ATLAS if set, else houses_atlas.bin beside the
// executable, in ../share/houses/ or in the build tree's ../atlas/.
std::filesystem::path atlas_path(const std::filesystem::path& executable_dir);

// A Polish sentence without a final full stop, e.g. "atlas miejscowości
// /usr/bin/houses_atlas.bin jest uszkodzony (suma kontrolna się nie zgadza)".
std::string describe_atlas_error(const AtlasError& error, const std::filesystem::path& path);

// One line of a list of places: "Kraków, małopolskie, Polska — 755050 mieszk.,
// 50°03'N 19°56'E, Europe/Krakow [id 3094802]".
std::string describe_place(const Place& place);

}  // namespace houses::atlas
