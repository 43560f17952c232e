/*
 * Puts together the --version text from the program's version, the time-zone database and the
 * place atlas, both looked up from the executable's directory. An unknown database version or an
 * atlas that does not open becomes words in the text, not an error for the caller.
 */
#include "cuspreport/version_text.h"

#include <variant>

#include "atlas/atlas.h"
#include "data_files/data_location.h"
#include "zones/time_zone.h"

namespace houses::cuspreport {

std::string version_text() {
  const std::filesystem::path here = install::executable_directory();
  std::string text = std::string("cuspreport ") + HOUSES_VERSION + "\n";

  const std::filesystem::path zoneinfo = zones::zoneinfo_directory(here);
  const auto zones_version = zones::database_version(zoneinfo);
  text += "baza stref czasowych: " + zones_version.value_or("wersja nieznana") + " (" +
          zoneinfo.lexically_normal().string() + ")\n";

  const std::filesystem::path atlas_file = atlas::atlas_path(here);
  const auto opened = atlas::Atlas::open(atlas_file);
  // Before :: the name atlas still means the namespace, though this pointer hides it in both
  // branches.
  if (const auto* atlas = std::get_if<atlas::Atlas>(&opened)) {
    text += "atlas miejscowości: GeoNames (" HOUSES_ATLAS_SOURCES "), " +
            std::to_string(atlas->place_count()) + " miejscowości (" +
            atlas_file.lexically_normal().string() + ")\n";
  } else {
    text += "atlas miejscowości: " +
            atlas::describe_atlas_error(std::get<atlas::AtlasError>(opened), atlas_file) + "\n";
  }
  return text;
}

}  // namespace houses::cuspreport
