/*
 * Loads a PNG into plain RGBA bytes through libpng's simplified API and counts the pixels that
 * look drawn on. It also looks a program up along PATH.
 */
#include "png_pixels.h"

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace houses::testing {

bool Pixels::inked(int x, int y) const {
  // Rows are packed without padding: with width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
  // 92. There is no bounds check, so x and y must lie inside the picture.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  // Anything below this on any channel is ink (anti-aliased edges included).
  constexpr int kPaper = 230;
  return p[3] > 127 && (p[0] < kPaper || p[1] < kPaper || p[2] < kPaper);
}

std::size_t Pixels::inked_count() const {
  std::size_t count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) count += inked(x, y);
  }
  return count;
}

std::optional<Pixels> read_png(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Must be set before PNG_IMAGE_SIZE, which derives the buffer size from it. libpng converts
  // other colour types to these 4 bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels;
  pixels.width = static_cast<int>(image.width);
  pixels.height = static_cast<int>(image.height);
  pixels.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return pixels;
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty entry in PATH means the current directory.
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace houses::testing
