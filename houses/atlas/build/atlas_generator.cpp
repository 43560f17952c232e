// Build step: makes the atlas file from the GeoNames places table and the
// Polish and English name catalogues.
//
//   houses_atlas_generator PLACES.txt POLISH.mo ENGLISH.mo OUTPUT
//
// Writes OUTPUT beside itself first and renames it into place, so that a
// failed run leaves no half file. Exit 0 done, 1 failure, 2 wrong usage.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "atlas/build/atlas_writer.h"
#include "atlas/build/geonames_table.h"
#include "atlas/build/message_catalog.h"

namespace {

using namespace houses::atlas::build;

int fail(const std::string& message) {
  std::fprintf(stderr, "houses_atlas_generator: %s\n", message.c_str());
  return 1;
}

bool write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "użycie: houses_atlas_generator MIEJSCOWOŚCI.txt POLSKIE.mo ANGIELSKIE.mo "
                 "ATLAS\n");
    return 2;
  }
  TableError table_error;
  auto places = read_geonames_table(argv[1], table_error);
  if (!places) {
    return fail(table_error.line == 0
                    ? std::string("nie można odczytać ") + argv[1]
                    : std::string(argv[1]) + ", wiersz " + std::to_string(table_error.line) +
                          ": to nie jest opis miejscowości");
  }
  const auto polish = read_message_catalog(argv[2]);
  if (!polish) return fail(std::string("nie można odczytać katalogu nazw ") + argv[2]);
  const auto english = read_message_catalog(argv[3]);
  if (!english) return fail(std::string("nie można odczytać katalogu nazw ") + argv[3]);

  std::vector<GeonamesPlace> kept;
  for (GeonamesPlace& place : *places) {
    if (belongs_in_atlas(place)) kept.push_back(std::move(place));
  }
  try {
    const std::vector<unsigned char> atlas = build_atlas(std::move(kept), *polish, *english);
    if (!write_file(argv[4], atlas)) return fail(std::string("nie można zapisać ") + argv[4]);
  } catch (const std::exception& error) {
    return fail(std::string("niespójne dane: ") + error.what());
  }
  return 0;
}
