/*
 * Places glyphs in the picture as references to shared outlines, and writes the definitions those
 * references need. Drawing code calls append_glyph; afterwards the finished text is scanned for
 * "#glyph-" names, and only the outlines found are defined. The scan has to come after the last
 * glyph is drawn, or a later one would refer to nothing.
 */
#include "drawing/detail/glyphs.h"

#include <algorithm>
#include <array>

#include "drawing/detail/svg_text.h"
#include "text/text.h"

namespace houses::drawing::detail {
namespace {

constexpr std::array<std::string_view, 12> kSigns = {
    "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};

constexpr double kPerEm = 1000;  // the outlines' units

// A scale factor with five decimals: glyph sizes are tens of units, their
// outlines a thousand to the em.
void append_scale(std::string& out, double value) {
  char buffer[text::kMaxFixedLength];
  out.append(buffer, text::write_fixed(buffer, value, 5));
}

}  // namespace

const GlyphOutline* find_glyph(std::string_view name) {
  // Also guards the name[0] below, which needs at least one character.
  if (name.empty()) return nullptr;
  for (const GlyphOutline& glyph : kGlyphOutlines) {
    // The first letter tells most names apart without comparing the rest.
    if (glyph.name[0] == name[0] && glyph.name == name) return &glyph;
  }
  return nullptr;
}

std::string_view sign_glyph(int j) { return j >= 0 && j < 12 ? kSigns[j] : ""; }

// An outline 700 wide at size 24 gives 700 * 24 / 1000 = 16.8; an unknown name gives 0.
double glyph_width(std::string_view name, double size) {
  const GlyphOutline* glyph = find_glyph(name);
  return glyph == nullptr ? 0 : glyph->width * size / kPerEm;
}

double glyph_height(std::string_view name, double size) {
  const GlyphOutline* glyph = find_glyph(name);
  return glyph == nullptr ? 0 : glyph->height * size / kPerEm;
}

void append_glyph(std::string& out, std::string_view attributes, std::string_view name,
                  Point centre, double size) {
  // An unknown name draws nothing, so no reference is left without a definition.
  if (find_glyph(name) == nullptr) return;
  out.append("<use xlink:href=\"#glyph-");
  out.append(name);
  out.push_back('"');
  if (!attributes.empty()) {
    out.push_back(' ');
    out.append(attributes);
  }
  // Sized for two numbers and the fixed text between them, so the transform is built without a
  // temporary string.
  char transform[2 * text::kMaxFixedLength + 64];
  constexpr std::string_view kTranslate = " transform=\"translate(";
  char* p = std::copy(kTranslate.begin(), kTranslate.end(), transform);
  p = write_number(p, centre.x);
  *p++ = ' ';
  p = write_number(p, centre.y);
  out.append(transform, static_cast<std::size_t>(p - transform));
  out.append(") scale(");
  // The scale acts on the outline before the translation, and the outline is centred on (0, 0), so
  // its middle lands on the given point. Size 24 gives 0.024.
  append_scale(out, size / kPerEm);
  out.append(")\"/>\n");
}

std::string glyph_definitions(std::string_view picture) {
  std::string defs;
  append_glyph_definitions(defs, picture);
  return defs;
}

GlyphSet glyphs_used(std::string_view picture) {
  // Found in one pass over the text: after each "#glyph-", the name up to
  // the closing quote.
  constexpr std::string_view kPrefix = "#glyph-";
  GlyphSet used{};
  for (std::size_t at = picture.find(kPrefix); at != std::string_view::npos;
       at = picture.find(kPrefix, at + 1)) {
    const std::size_t start = at + kPrefix.size();
    const std::size_t quote = picture.find('"', start);
    if (quote == std::string_view::npos) break;
    const GlyphOutline* glyph = find_glyph(picture.substr(start, quote - start));
    // The pointer's distance from the start of the table is the glyph's index; names not in the
    // table are ignored.
    if (glyph != nullptr) used[static_cast<std::size_t>(glyph - kGlyphOutlines.data())] = true;
  }
  return used;
}

void append_glyph_definitions(std::string& out, std::string_view picture) {
  // The set is complete before out grows, so the picture's text is no longer needed by then.
  append_glyph_definitions(out, glyphs_used(picture));
}

void append_glyph_definitions(std::string& out, const GlyphSet& used) {
  std::size_t outlines = 0;  // their paths' length
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (used[i]) outlines += kGlyphOutlines[i].path.size() + kGlyphOutlines[i].name.size();
  }
  // Names are counted along with paths, so a zero total means that no glyph is used, and no empty
  // element is written.
  if (outlines == 0) return;
  constexpr std::string_view kOpen = "<defs>\n", kClose = "</defs>\n";
  constexpr std::string_view kPathOpen = "<path id=\"glyph-", kPathD = "\" d=\"",
                             kPathClose = "\"/>\n";
  std::string& defs = out;
  // Reserves the markup for every glyph in the table, used or not: an upper bound, so the appends
  // below do not reallocate.
  defs.reserve(defs.size() + kOpen.size() + kClose.size() + outlines +
               std::size(kGlyphOutlines) * (kPathOpen.size() + kPathD.size() + kPathClose.size()));
  defs.append(kOpen);
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (!used[i]) continue;
    const GlyphOutline& glyph = kGlyphOutlines[i];
    defs.append(kPathOpen);
    defs.append(glyph.name);
    defs.append(kPathD);
    defs.append(glyph.path);
    defs.append(kPathClose);
  }
  defs.append(kClose);
}

}  // namespace houses::drawing::detail
