/*
 * Turns an atlas failure or a found place into one piece of Polish text for the user; both
 * functions build it from their arguments alone.
 */
#include <cstdio>

#include "atlas/atlas.h"

namespace houses::atlas {

std::string describe_atlas_error(const AtlasError& error, const std::filesystem::path& path) {
  const std::string file = "atlas miejscowości " + path.string();
  switch (error.kind) {
    case AtlasError::Kind::missing:
      // An empty path means no location could be worked out, so the message names the variable to
      // set instead of printing a blank file name.
      if (path.empty()) {
        return "nie wiadomo, gdzie jest atlas miejscowości (system nie podaje ścieżki programu; "
               "wskazuje go zmienna HOUSES_ATLAS): miejscowości nie są dostępne";
      }
      return "nie można otworzyć atlasu miejscowości " + path.string() +
             ": miejscowości nie są dostępne";
    case AtlasError::Kind::unreadable:
      return file + " nie daje się odczytać";
    case AtlasError::Kind::truncated:
      return file + " jest uszkodzony (plik jest niepełny)";
    case AtlasError::Kind::bad_magic:
      return file + " nie jest atlasem miejscowości tego programu";
    case AtlasError::Kind::bad_version:
      return file + " jest w innej wersji niż ta, którą program zna";
    case AtlasError::Kind::bad_layout:
      return file + " jest uszkodzony (niespójna budowa pliku)";
    case AtlasError::Kind::bad_checksum:
      return file + " jest uszkodzony (suma kontrolna się nie zgadza)";
  }
  // Reached only by a kind outside the cases above, since each of them returns.
  return file + " jest uszkodzony";
}

std::string describe_place(const Place& place) {
  std::string text = place.name;
  if (!place.region.empty()) text += ", " + place.region;
  text += ", " + place.country;
  // Only the numbers pass through the fixed buffer, where snprintf cuts rather than overruns;
  // names of any length are appended to the string.
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, " — %u mieszk., szer. %.5f, dł. %.5f, ", place.population,
                place.latitude, place.longitude);
  text += numbers;
  text += place.zone + " [id " + std::to_string(place.geonames_id) + "]";
  return text;
}

}  // namespace houses::atlas
