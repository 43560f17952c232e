// The web page's search as the user types, exported to its JavaScript: the
// places the atlas offers for the text typed so far, one line each,
// "TEXT\tLINE\n": the text that --place takes as exactly that place, then
// the place's line as --find-place lists it. A line "!MESSAGE" alone says
// that the atlas cannot be read. The atlas is opened at the first call, where
// $HOUSES_ATLAS says, and kept.
#include <optional>
#include <string>
#include <variant>

#include "atlas/atlas.h"

namespace {

constexpr std::size_t kOffered = 12;  // lines a search offers at most

struct OpenedAtlas {
  std::optional<houses::atlas::Atlas> atlas;
  std::string error;
};

const OpenedAtlas& page_atlas() {
  static const OpenedAtlas opened = [] {
    using namespace houses::atlas;
    const auto path = atlas_path({});
    auto found = Atlas::open(path);
    if (const auto* error = std::get_if<AtlasError>(&found)) {
      return OpenedAtlas{std::nullopt, describe_atlas_error(*error, path)};
    }
    return OpenedAtlas{std::move(std::get<Atlas>(found)), {}};
  }();
  return opened;
}

}  // namespace

extern "C" const char* houses_complete_place(const char* text) {
  static std::string lines;
  const OpenedAtlas& opened = page_atlas();
  if (!opened.atlas) {
    lines = "!" + opened.error + "\n";
    return lines.c_str();
  }
  lines.clear();
  for (const houses::atlas::Candidate& offered : opened.atlas->complete(text, kOffered)) {
    lines += opened.atlas->picking_text(offered.place) + '\t' +
             houses::atlas::describe_place(offered.place) + '\n';
  }
  return lines.c_str();
}
