// Counts in messages with the Polish form of their noun.
#pragma once

#include <string>
#include <string_view>

namespace houses::cuspreport {

// "1 pole", "2 pola", "5 pól": a count with the Polish form of its noun.
inline std::string count_text(long n, std::string_view one, std::string_view few,
                              std::string_view many) {
  const long tens = n % 100;
  const long units = n % 10;
  std::string_view word = many;
  if (n == 1) {
    word = one;
  } else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) {
    word = few;
  }
  return std::to_string(n) + " " + std::string(word);
}

}  // namespace houses::cuspreport
