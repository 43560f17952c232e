// The wheel's texts: numbers in their fixed form, escaped and repaired
// character data, positions in the report's notation and the estimated size
// of a line.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/label_run.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace detail = houses::drawing::detail;
namespace {

TEST(WheelText, NumbersWithTwoDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0, "0.00"},
                        {-0.0, "0.00"},
                        {-0.004999, "0.00"},
                        {-0.006, "-0.01"},
                        {2.5, "2.50"},
                        {-3.07, "-3.07"},
                        {1040, "1040.00"},
                        {519.994999, "519.99"},
                        {519.995, "520.00"},
                        {0.125, "0.12"},
                        {1e20, "100000000000000000000.00"}};
  for (const Case& c : cases) {
    std::string out;
    append_number(out, c.value);
    EXPECT_EQ(out, c.text) << c.value;
    // The same number as an attribute, after what is there, whatever the
    // name's length.
    for (const std::string name : {"r", "stroke-dasharray", "a-much-longer-attribute-name"}) {
      std::string attribute = "<line";
      append_attribute(attribute, name, c.value);
      EXPECT_EQ(attribute, "<line " + name + "=\"" + c.text + "\"") << c.value;
    }
  }
}

// The definitions hold the glyphs a picture refers to ("#glyph-NAME" and the
// closing quote), in the outlines' order, each once.
TEST(WheelText, GlyphDefinitionsOfTheGlyphsUsed) {
  const auto names = [](const std::string& defs) {
    std::string found;
    for (std::size_t at = defs.find("id=\"glyph-"); at != std::string::npos;
         at = defs.find("id=\"glyph-", at + 1)) {
      const std::size_t start = at + 10;
      found += defs.substr(start, defs.find('"', start) - start) + " ";
    }
    return found;
  };
  struct Case {
    const char* picture;
    const char* glyphs;
  };
  const Case cases[] = {
      {"<use xlink:href=\"#glyph-leo\"/><use xlink:href=\"#glyph-aries\"/>"
       "<use xlink:href=\"#glyph-leo\"/>",
       "aries leo "},
      {"#glyph-#glyph-taurus\"", "taurus "},
      {"#glyph-ari\" #glyph-ariesx\" #glyph-aries", ""},
      {"no glyphs", ""},
  };
  for (const Case& c : cases) {
    const std::string defs = glyph_definitions(c.picture);
    EXPECT_EQ(names(defs), c.glyphs) << c.picture;
    if (*c.glyphs == 0) {
      EXPECT_EQ(defs, "") << c.picture;
    }
  }
  const std::string one = glyph_definitions("#glyph-aries\"");
  EXPECT_EQ(one.rfind("<defs>\n<path id=\"glyph-aries\" d=\"", 0), 0u) << one;
  EXPECT_EQ(one.substr(one.size() - 12), "\"/>\n</defs>\n") << one;
}

TEST(WheelText, EscapedAndWellFormedUtf8) {
  struct Case {
    const char* given;
    const char* written;
  };
  const Case cases[] = {
      {"Łódź", "Łódź"},
      {"a&b<c>\"d\"'e'", "a&amp;b&lt;c&gt;&quot;d&quot;'e'"},
      {"tab\there\r\n", "tab here  "},
      {"\xff", "\xEF\xBF\xBD"},
      {"\xC5", "\xEF\xBF\xBD"},                                  // cut off
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xF0\x9F\x9C\x80", "\xF0\x9F\x9C\x80"},                  // outside the BMP
      {"a\xEF\xBF\xBE"
       "b\xEF\xBF\xBF"
       "c",
       "a b c"},  // noncharacters XML refuses
      {"\xC2\x9B"
       "2J\x7F",
       " 2J "},                             // a C1 control, DEL
      {"\xE2\x80\xAEtxt.exe", " txt.exe"},  // a reordering mark
  };
  for (const Case& c : cases) {
    std::string out;
    append_escaped(out, c.given);
    EXPECT_EQ(out, c.written) << c.given;
  }
}

TEST(WheelText, PositionsTruncatedAsInTheReport) {
  struct Case {
    double longitude;
    const char* text;
  };
  // The sign as its glyph's name between the degrees and the minutes.
  const Case cases[] = {
      {0, "0° aries 00′"},
      {173.55, "23° virgo 33′"},
      {29.999999, "29° aries 59′"},  // truncated, not rounded
      {30, "0° taurus 00′"},
      {359.999, "29° pisces 59′"},
      {360, "0° aries 00′"},
      {-0.5, "29° pisces 30′"},  // reduced to the circle
      {std::numeric_limits<double>::quiet_NaN(), "--"},
  };
  const Palette colour{false};
  for (const Case& c : cases) {
    const detail::Run run = position_run("", c.longitude, 12, colour);
    std::string text;
    for (const Piece& piece : run.pieces) text += (text.empty() ? "" : " ") + piece.content;
    EXPECT_EQ(text, c.text) << c.longitude;
  }
  // The sign in its element's colour: Taurus is earth, as Virgo is.
  EXPECT_EQ(position_run("", 45, 12, colour).pieces[1].fill, colour.element(5));
  EXPECT_NE(colour.element(5), colour.element(4));
}

TEST(WheelText, BoxesOfLines) {
  // Digits, capitals and the degree sign at their estimated advances.
  EXPECT_DOUBLE_EQ(text_width("10", 10, false), 12.8);
  EXPECT_DOUBLE_EQ(text_width("ASC", 10, true), (0.78 * 3) * 10 * kBoldWidening);
  EXPECT_DOUBLE_EQ(text_width("°′", 10, false), 10.0);
  EXPECT_DOUBLE_EQ(text_width("ż", 10, false), 8.0);
  const Box middle = text_box("10", 10, false, 100, 50, Anchor::kMiddle);
  EXPECT_DOUBLE_EQ(middle.left, 93.6);
  EXPECT_DOUBLE_EQ(middle.right, 106.4);
  EXPECT_DOUBLE_EQ(middle.top, 50 - kAscent * 10);
  EXPECT_DOUBLE_EQ(middle.bottom, 50 + kDescent * 10);
  EXPECT_DOUBLE_EQ(text_box("10", 10, false, 100, 50, Anchor::kEnd).left, 87.2);
  EXPECT_DOUBLE_EQ(text_box("10", 10, false, 100, 50, Anchor::kStart).right, 112.8);
  EXPECT_TRUE(overlap({0, 0, 10, 10}, {9, 9, 20, 20}));
  EXPECT_FALSE(overlap({0, 0, 10, 10}, {10, 0, 20, 10}));  // touching edges
  EXPECT_FALSE(overlap({0, 0, 10, 10}, {0, 10.5, 10, 20}));
}

}  // namespace
}  // namespace houses::drawing::detail
