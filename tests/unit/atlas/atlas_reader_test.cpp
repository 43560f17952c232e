// The atlas file as the programs read it: the fixture's atlas (made from
// tests/fixtures/atlas by the generator at build time) looked up, and
// refused with a clear message whenever it is damaged or missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_format.h"
#include "test_platform.h"

namespace houses::atlas {
namespace {

namespace fs = std::filesystem;

// Looks places up in the fixture's atlas, then damages copies of its bytes and checks that the
// reader refuses them, both from a file and from memory. The damage helpers patch fields at the
// offsets of atlas_format.h; a change meant to reach the layout checks has to end with reseal(),
// or the checksum would be what refuses it. The other tests cover a missing file and the choice of
// the atlas's path. Files are written only to a temporary directory that each test makes and
// removes.
class AtlasReader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests running side by side out of each other's
    // files.
    directory_ = fs::temp_directory_path() /
                 ("atlas_reader_test_" + std::to_string(testing::process_id()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  static std::vector<unsigned char> bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // Opening the stream truncates an existing file, so a path can be written again with shorter
  // contents and no old tail remains.
  static void write(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  static std::vector<unsigned char> fixture_atlas() {
    std::vector<unsigned char> bytes = bytes_of(ATLAS_FIXTURE_FILE);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_GT(bytes.size(), detail::kHeaderSize) << ATLAS_FIXTURE_FILE;
    return bytes;
  }

  fs::path directory_;
};

TEST_F(AtlasReader, FixtureKeepsPolishPlacesAndLargerOnes) {
  const std::vector<unsigned char> bytes = fixture_atlas();
  const auto opened = Atlas::from_bytes(bytes.data(), bytes.size());
  ASSERT_TRUE(std::holds_alternative<Atlas>(opened));
  const Atlas& atlas = std::get<Atlas>(opened);
  // 14 lines: París (Panama, 894 people) and Soldeu (Andorra, 602) are left out,
  // Nowa Wieś Szlachecka (Poland, 952) is kept.
  EXPECT_EQ(atlas.place_count(), 12u);
  EXPECT_TRUE(std::holds_alternative<NotFound>(atlas.resolve("Soldeu")));
  // Typed without the accent on the last letter of "Wieś", and still one place.
  EXPECT_TRUE(std::holds_alternative<Place>(atlas.resolve("Nowa Wies Szlachecka")));

  const Resolution wien = atlas.resolve("Wien");  // another name, from the data's list
  ASSERT_TRUE(std::holds_alternative<Place>(wien));
  EXPECT_EQ(std::get<Place>(wien).name, "Wiedeń");
  EXPECT_EQ(std::get<Place>(wien).local_name, "Vienna");
  EXPECT_EQ(std::get<Place>(wien).region, "");  // AT.09 has no name in the fixture
  // The match kind tells that "Wien" was found among the other names, although the place returned
  // carries its main name.
  EXPECT_EQ(atlas.find("Wien").front().match, Match::other_name);
  EXPECT_TRUE(std::holds_alternative<NotFound>(atlas.resolve("VIE")));  // codes are no names

  const Resolution paris_us = atlas.resolve("Paris, US");
  ASSERT_TRUE(std::holds_alternative<Ambiguous>(paris_us));
  EXPECT_EQ(std::get<Ambiguous>(paris_us).candidates.size(), 2u);
  const Resolution tennessee = atlas.resolve("Paris, Tennessee");  // English region name
  ASSERT_TRUE(std::holds_alternative<Place>(tennessee));
  EXPECT_EQ(std::get<Place>(tennessee).geonames_id, 4647963u);
  EXPECT_EQ(std::get<Place>(tennessee).region, "Tennessee");
  // The English name of the country narrows as the code "US" does, and the two places called Paris
  // there stay ambiguous.
  const Resolution united = atlas.resolve("Paris, United States");
  ASSERT_TRUE(std::holds_alternative<Ambiguous>(united));

  const Resolution osiek = atlas.resolve("Osiek, świętokrzyskie");
  ASSERT_TRUE(std::holds_alternative<Place>(osiek));
  EXPECT_EQ(std::get<Place>(osiek).geonames_id, 763011u);
  EXPECT_EQ(std::get<Place>(osiek).country, "Polska");
}

// Writes the lowest byte first, whatever the machine's own order: 90000001 is 0x055D4A81 and is
// stored as 81 4A 5D 05. There is no bounds check, so the four bytes from the offset on must lie
// inside the vector.
void put_u32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A deliberate change that keeps the checksum right, so that the layout
// checks behind it are what refuses the file.
void reseal(std::vector<unsigned char>& bytes) {
  // Call this after the last change to the bytes; a later one would make the checksum wrong again
  // and the file would be refused as bad_checksum.
  const std::uint64_t checksum = detail::atlas_checksum(bytes.data(), bytes.size());
  for (int i = 0; i < 8; ++i) {
    bytes[detail::kChecksumAt + i] = static_cast<unsigned char>(checksum >> (8 * i));
  }
}

// The first place's name overwritten from its start (as long as the name
// is), the checksum made right, as by hand.
void put_in_first_name(std::vector<unsigned char>& bytes, std::string_view text) {
  // The name's offset in the first place record counts from the start of the string pool, and the
  // pool's own start is read from the header; their sum is the position in the file.
  const std::size_t at = detail::read_u32(&bytes[detail::kStringsAt]) +
                         detail::read_u32(&bytes[detail::kHeaderSize + detail::kPlaceNameAt]);
  // Stopping at the name's closing zero keeps the strings behind it intact, so the text put in is
  // the only thing wrong. A longer text is cut off, and a shorter one leaves the rest of the old
  // name after it.
  for (std::size_t i = 0; i < text.size() && bytes[at + i] != 0; ++i) {
    bytes[at + i] = static_cast<unsigned char>(text[i]);
  }
  reseal(bytes);
}

struct DamageCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing; the
  // pointer's type also settles what their auto& stands for.
  void (*damage)(std::vector<unsigned char>&);
  AtlasError::Kind kind;
  const char* message;  // what the Polish message says after the path
};

// The kinds also fix which fault is reported when there are several. The cut files, the bad magic
// and the added byte are not resealed, yet they are expected under their own kinds and not as
// bad_checksum.
const DamageCase kDamage[] = {
    {"empty", [](auto& b) { b.clear(); }, AtlasError::Kind::truncated,
     "jest uszkodzony (plik jest niepełny)"},
    {"header cut", [](auto& b) { b.resize(40); }, AtlasError::Kind::truncated,
     "jest uszkodzony (plik jest niepełny)"},
    {"half the file", [](auto& b) { b.resize(b.size() / 2); }, AtlasError::Kind::truncated,
     "jest uszkodzony (plik jest niepełny)"},
    {"bad magic", [](auto& b) { b[0] = 'X'; }, AtlasError::Kind::bad_magic,
     "nie jest atlasem miejscowości tego programu"},
    {"other version",
     [](auto& b) {
       put_u32(b, detail::kVersionAt, 2);
       reseal(b);
     },
     AtlasError::Kind::bad_version, "jest w innej wersji niż ta, którą program zna"},
    {"one byte changed", [](auto& b) { b[b.size() - 10] ^= 0x20; }, AtlasError::Kind::bad_checksum,
     "jest uszkodzony (suma kontrolna się nie zgadza)"},
    {"bytes added", [](auto& b) { b.push_back(0); }, AtlasError::Kind::bad_layout,
     "jest uszkodzony (niespójna budowa pliku)"},
    {"bad keys offset",
     [](auto& b) {
       // Only the stated start of the keys moves, by 8 bytes; the keys themselves stay where they
       // were.
       put_u32(b, detail::kKeysAt, detail::read_u32(&b[detail::kKeysAt]) + 8);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"key count past the end",
     [](auto& b) {
       // This is 2147483647 keys; at 8 bytes each their size does not even fit in 32 bits, so a
       // check that multiplied in that width would wrap.
       put_u32(b, detail::kKeyCountAt, 0x7fffffff);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"place name offset past the pool",
     [](auto& b) {
       put_u32(b, detail::kHeaderSize + detail::kPlaceNameAt, 0xffffff);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"key pointing past the places",
     [](auto& b) {
       // The fixture's atlas holds 12 places, so 1000 lies far beyond the last one.
       put_u32(b, detail::read_u32(&b[detail::kKeysAt]) + detail::kKeyPlaceAt, 1000);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"latitude past the pole",
     [](auto& b) {
       // Latitudes are stored in millionths of a degree, so this is the smallest step past 90
       // degrees.
       put_u32(b, detail::kHeaderSize + detail::kPlaceLatitudeAt, 90000001);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"a place at the North Pole",
     [](auto& b) {
       // Exactly 90 degrees is refused too, so the limit itself is outside the accepted range.
       put_u32(b, detail::kHeaderSize + detail::kPlaceLatitudeAt, 90000000);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"a place at the South Pole",
     [](auto& b) {
       // The cast wraps to 4204967296, which has the same 32 bits as the signed value.
       put_u32(b, detail::kHeaderSize + detail::kPlaceLatitudeAt,
               static_cast<std::uint32_t>(-90000000));
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"the index out of order",
     [](auto& b) {
       const std::size_t keys = detail::read_u32(&b[detail::kKeysAt]);
       // The start of the last key: with 3 keys it would be 16 bytes after the first. Swapping the
       // two leaves their contents as they were and breaks only the order.
       const std::size_t last = keys + (detail::read_u32(&b[detail::kKeyCountAt]) - 1) * 8;
       for (std::size_t i = 0; i < detail::kKeySize; ++i) std::swap(b[keys + i], b[last + i]);
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"an escape and a line break in a name",
     [](auto& b) { put_in_first_name(b, "\x1b[2J\r\nDom  1:"); }, AtlasError::Kind::bad_layout,
     "jest uszkodzony (niespójna budowa pliku)"},
    {"U+FFFE in a name", [](auto& b) { put_in_first_name(b, "\xEF\xBF\xBE"); },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"a C1 control in a name", [](auto& b) { put_in_first_name(b, "\xC2\x9B"); },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"a name that is not UTF-8", [](auto& b) { put_in_first_name(b, "\xFF"); },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
    {"strings not ended",
     [](auto& b) {
       // The file's last byte is the zero that ends its last string; without it a reader of that
       // string would run past the end.
       b.back() = 'x';
       reseal(b);
     },
     AtlasError::Kind::bad_layout, "jest uszkodzony (niespójna budowa pliku)"},
};

TEST_F(AtlasReader, DamagedFilesAreRefusedWithAClearMessage) {
  const std::vector<unsigned char> good = fixture_atlas();
  // The undamaged bytes have to be accepted first, or the refusals below would prove nothing about
  // the damage.
  ASSERT_TRUE(std::holds_alternative<Atlas>(Atlas::from_bytes(good.data(), good.size())));
  for (const DamageCase& c : kDamage) {
    // Each case starts from a fresh copy, so damage does not add up from one case to the next.
    std::vector<unsigned char> bytes = good;
    c.damage(bytes);
    const fs::path path = directory_ / "damaged.bin";
    write(path, bytes);
    const auto opened = Atlas::open(path);
    ASSERT_TRUE(std::holds_alternative<AtlasError>(opened)) << c.what;
    const AtlasError& error = std::get<AtlasError>(opened);
    EXPECT_EQ(error.kind, c.kind) << c.what;
    EXPECT_EQ(describe_atlas_error(error, path),
              "atlas miejscowości " + path.string() + " " + c.message)
        << c.what;
    // The same bytes without a file must give the same kind. In the "empty" case this passes a
    // size of 0.
    const auto in_memory = Atlas::from_bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(std::holds_alternative<AtlasError>(in_memory)) << c.what;
    EXPECT_EQ(std::get<AtlasError>(in_memory).kind, c.kind) << c.what;
  }
}

TEST_F(AtlasReader, MissingFileIsAClearMessage) {
  // The second path is the test's directory itself: it exists but is no file to read, and is
  // reported as missing all the same.
  for (const fs::path& path : {directory_ / "none.bin", directory_}) {
    const auto opened = Atlas::open(path);
    ASSERT_TRUE(std::holds_alternative<AtlasError>(opened)) << path;
    EXPECT_EQ(std::get<AtlasError>(opened).kind, AtlasError::Kind::missing) << path;
    EXPECT_EQ(describe_atlas_error(std::get<AtlasError>(opened), path),
              "nie można otworzyć atlasu miejscowości " + path.string() +
                  ": miejscowości nie są dostępne");
  }
}

TEST_F(AtlasReader, FoundFromTheEnvironmentOrBesideTheExecutable) {
  testing::set_environment("HOUSES_ATLAS", "/elsewhere/atlas.bin");
  EXPECT_EQ(atlas_path("/opt/houses/bin"), "/elsewhere/atlas.bin");
  // The variable goes before everything else, so it has to be cleared before the other places can
  // be tried.
  testing::clear_environment("HOUSES_ATLAS");
  // Neither file exists yet, nor even the bin directory; the answer is then the path beside the
  // executable.
  EXPECT_EQ(atlas_path(directory_ / "bin"), directory_ / "bin" / "houses_atlas.bin");
  fs::create_directories(directory_ / "share" / "houses");
  fs::create_directories(directory_ / "bin");
  // An empty file will do, since choosing the path depends on the file being there and not on its
  // contents.
  write(directory_ / "share" / "houses" / "houses_atlas.bin", {});
  // Paths compare element by element without being resolved, so the expected one has to keep its
  // "..".
  EXPECT_EQ(atlas_path(directory_ / "bin"),
            directory_ / "bin" / ".." / "share" / "houses" / "houses_atlas.bin");
  // Now both files exist, and the one beside the executable wins over the shared one.
  write(directory_ / "bin" / "houses_atlas.bin", {});
  EXPECT_EQ(atlas_path(directory_ / "bin"), directory_ / "bin" / "houses_atlas.bin");
}

}  // namespace
}  // namespace houses::atlas
