// A rendered picture read back for the tests: its size and how much of it
// is drawn on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace houses::testing {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // row by row, 4 bytes a pixel
  // True where the pixel is visibly darker than white (a transparent pixel
  // counts as white paper).
  bool inked(int x, int y) const;
  std::size_t inked_count() const;
};

// Nothing when the file is not a PNG that libpng can read.
std::optional<Pixels> read_png(const std::string& path);

// The program's full path from PATH, or "" when it is not installed.
std::string find_program(const std::string& name);

}  // namespace houses::testing
