// cuspreport-render: an SVG picture made into a PNG or a PDF, for
// cuspreport --format png and pdf. cuspreport itself is a static program,
// which cannot load librsvg and cairo; it starts this one, which can, from
// where it was installed beside it, gives it the picture on standard input
// and reads the file back from standard output, and so stays the one that
// writes the file. Standard error carries one line in Polish, prefixed with
// the program's name, when there is no file: the status is then 1 (2 for
// arguments this program does not know).
//
//   cuspreport-render png WIDTH HEIGHT SCALE   WIDTH x HEIGHT picture units, SCALE pixels each
//   cuspreport-render pdf WIDTH HEIGHT         a page of WIDTH x HEIGHT points
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "files/input_file.h"
#include "streams/diagnostics.h"
#include "streams/standard_output.h"
#include "svg_renderer.h"
#include "text/text.h"

namespace {

constexpr const char* kName = "cuspreport-render";

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kName, message.c_str());
  return status;
}

// A positive finite number, written as it must be read back exactly.
std::optional<double> size_argument(std::string_view text) {
  double value = 0;
  const auto [end, error] = houses::text::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0) {
    return std::nullopt;
  }
  return value;
}

// All of standard input; false with errno set on an error.
bool read_all(std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const long got = houses::read_input(houses::kStandardInput, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) return false;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

#ifdef HOUSES_SANITIZE
// The renderers' font library (fontconfig) keeps its caches to the end,
// which LeakSanitizer counts as leaks: the sanitizer build checks this
// program's memory use without them.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
  const std::string_view format = argc > 1 ? argv[1] : "";
  const int wanted = format == "png" ? 5 : format == "pdf" ? 4 : 0;
  if (wanted == 0 || argc != wanted) {
    return fail(2,
                "użycie: cuspreport-render png SZEROKOŚĆ WYSOKOŚĆ SKALA albo cuspreport-render "
                "pdf SZEROKOŚĆ WYSOKOŚĆ, rysunek SVG na standardowym wejściu");
  }
  const std::optional<double> width = size_argument(argv[2]), height = size_argument(argv[3]);
  const std::optional<double> scale = format == "png" ? size_argument(argv[4]) : 1.0;
  if (!width || !height || !scale) {
    return fail(2, "rozmiar rysunku musi być liczbą dodatnią");
  }

  std::string svg;
  if (!read_all(svg)) {
    return fail(
        1, "nie można odczytać rysunku ze standardowego wejścia: " + houses::system_reason(errno));
  }
  if (svg.empty()) return fail(1, "na standardowym wejściu nie ma rysunku");

  const houses::wheel_render::Rendering file =
      format == "png" ? houses::wheel_render::render_png(svg, *width, *height, *scale)
                      : houses::wheel_render::render_pdf(svg, *width, *height);
  if (!file.error.empty()) return fail(1, file.error);

  houses::StandardOutput out;
  if (!out.write(file.bytes) || !out.close()) {
    return fail(
        1, "nie można zapisać pliku na standardowe wyjście: " + houses::system_reason(out.error()));
  }
  return 0;
}
