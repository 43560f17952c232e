// The wheel's colours: signs by element, aspects by kind; or black and
// white for a printer, the aspects told apart by their dashes.
#pragma once

#include <string>
#include <string_view>

namespace houses::drawing::detail {

struct Palette {
  bool mono;

  std::string ink() const { return "#000000"; }
  std::string ring() const { return mono ? "#ffffff" : "#f3f1ec"; }  // the zodiac ring's ground

  // Sign j (0 Aries ... 11 Pisces): fire, earth, air, water in turn.
  std::string element(int j) const {
    if (mono) return ink();
    switch (((j % 4) + 4) % 4) {
      case 0:
        return "#c0392b";  // fire
      case 1:
        return "#2e7d32";  // earth
      case 2:
        return "#9a6b00";  // air
      default:
        return "#1f5fa8";  // water
    }
  }

  std::string aspect(std::string_view kind) const {
    if (mono) return ink();
    if (kind == "square" || kind == "opposition") return "#d0302a";
    if (kind == "trine" || kind == "sextile") return "#1f5fbf";
    return "#7a5c00";  // conjunction
  }

  // A dash pattern for the aspect lines in black and white ("" solid).
  std::string dashes(std::string_view kind) const {
    if (!mono) return kind == "sextile" ? "6 3" : "";
    if (kind == "trine") return "8 4";
    if (kind == "sextile") return "3 3";
    return "";
  }
};

}  // namespace houses::drawing::detail
