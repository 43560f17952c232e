/*
 * Pins down two ways of reducing a place name, each by a table of inputs and exact results.
 * fold_name gives a lowercase key with single inner spaces and leaves other scripts as they are.
 * ascii_name keeps case and punctuation and writes one question mark for each Cyrillic letter, not
 * for each of its two bytes.
 */
#include "atlas/detail/name_folding.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace houses::atlas::detail {
namespace {

TEST(NameFolding, CaseDiacriticsAndSeparators) {
  // The last name is split in two because a hex escape takes in every hex digit after it, and a, b
  // and c are such digits.
  const std::pair<const char*, const char*> cases[] = {
      {"Łódź", "lodz"},
      {"KRAKÓW", "krakow"},
      {"Zażółć gęślą jaźń", "zazolc gesla jazn"},
      {"ĄĆĘŁŃÓŚŹŻ", "acelnoszz"},
      {"Saint-Étienne", "saint etienne"},
      {"  Nowa   Wieś  ", "nowa wies"},
      {"St. John's", "st john s"},
      {"Sankt Pölten", "sankt polten"},
      {"Straße", "strasse"},
      {"Ærøskøbing", "aeroskobing"},
      {"Hà Nội", "ha noi"},
      {"Ho Chi Minh City", "ho chi minh city"},
      {"Nowy Dwór\xc2\xa0Gdański", "nowy dwor gdanski"},  // no-break space
      {"Lodz\xcc\x81", "lodz"},                           // combining acute
      {"Москва", "Москва"},                               // other scripts kept
      {"", ""},
      {"-'.,", ""},
      {"\xff"
       "abc",
       "abc"},  // a broken byte is a separator
  };
  for (const auto& [name, folded] : cases) EXPECT_EQ(fold_name(name), folded) << name;
}

TEST(NameFolding, AsciiKeepsCaseAndPunctuation) {
  // "Dwór" stands in a literal of its own because its D would be read as part of \xa0.
  const std::pair<const char*, const char*> cases[] = {
      {"Łódź", "Lodz"},
      {"Kraków, małopolskie, Polska", "Krakow, malopolskie, Polska"},
      {"ŚWIĘTOKRZYSKIE", "SWIETOKRZYSKIE"},
      {"Źródła Żywiec Ńa", "Zrodla Zywiec Na"},
      {"Saint-Étienne", "Saint-Etienne"},
      {"Île-de-France", "Ile-de-France"},
      {"Straße", "Strasse"},
      {"Ærø", "Aero"},
      {"Hà Nội", "Ha Noi"},
      {"Москва", "??????"},
      {"Nowy\xc2\xa0"
       "Dwór",
       "Nowy Dwor"},
  };
  for (const auto& [name, ascii] : cases) EXPECT_EQ(text::ascii_name(name), ascii) << name;
}

}  // namespace
}  // namespace houses::atlas::detail
