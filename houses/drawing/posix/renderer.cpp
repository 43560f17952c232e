// PNG and PDF by the program cuspreport-render, installed with cuspreport
// (houses/wheel_render/): this program is linked statically and cannot load
// librsvg and cairo itself. The renderer is found at a fixed place relative
// to the running executable, never through the PATH, and started only when
// a PNG or a PDF is asked for; the SVG goes to it over a pipe and the file
// comes back over another, whole, or not at all.
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "data_files/data_location.h"
#include "drawing/detail/wheel_picture.h"
#include "process/piped_program.h"
#include "streams/diagnostics.h"
#include "text/text.h"

namespace houses::drawing::detail {
namespace {

constexpr std::string_view kRendererName = "cuspreport-render";

struct FileKind {
  std::string_view name;    // "PNG", "PDF"
  std::string_view starts;  // its signature
  std::string_view ends;    // what its last bytes are
};
// The PNG's last chunk, IEND (empty, so always with the same CRC), and the
// PDF's end-of-file comment, which cairo follows with a line end.
constexpr FileKind kPng{"PNG", "\x89PNG\r\n\x1a\n", std::string_view("IEND\xae\x42\x60\x82", 8)};
constexpr FileKind kPdf{"PDF", "%PDF-", "%%EOF"};

bool whole(std::string_view file, const FileKind& kind) {
  while (!file.empty() && (file.back() == '\n' || file.back() == '\r')) file.remove_suffix(1);
  return file.starts_with(kind.starts) && file.ends_with(kind.ends);
}

// The first line of what the renderer wrote on standard error that is not
// empty.
std::string_view first_line(std::string_view err) {
  err.remove_prefix(std::min(err.size(), err.find_first_not_of('\n')));
  return err.substr(0, err.find('\n'));
}

// The renderer's own message, without its name in front; empty when that
// line is not one.
std::string_view own_message(std::string_view err) {
  const std::string prefix = std::string(kRendererName) + ": ";
  const std::string_view line = first_line(err);
  return line.starts_with(prefix) ? line.substr(prefix.size()) : std::string_view();
}

Rendering run_renderer(const std::vector<std::string>& arguments, std::string_view svg,
                       const FileKind& kind) {
  constexpr std::string_view kWhat = ", który tworzy pliki PNG i PDF";
  const std::filesystem::path here = install::executable_directory();
  if (here.empty()) {
    return {"", "nie można ustalić katalogu programu, a w nim programu " +
                    std::string(kRendererName) + std::string(kWhat)};
  }
  const std::filesystem::path renderer =
      (here / HOUSES_RENDERER_FROM_PROGRAM / kRendererName).lexically_normal();
  const std::string named = "program \"" + renderer.string() + "\"";
  const std::string not_made = named + " nie utworzył pliku " + std::string(kind.name);

  PipedRun run = run_piped(renderer, arguments, svg);
  if (run.start_error == ENOENT) {
    return {"", "brak programu \"" + renderer.string() + "\"" + std::string(kWhat) +
                    " (instaluje się go razem z cuspreport)"};
  }
  if (run.start_error != 0) {
    return {"", "nie można uruchomić programu \"" + renderer.string() + "\"" + std::string(kWhat) +
                    ": " + system_reason(run.start_error)};
  }
  if (run.signal != 0) return {"", not_made + ": przerwał go sygnał " + std::to_string(run.signal)};
  if (run.exit_status == 1 && !own_message(run.err).empty()) {
    return {"", std::string(own_message(run.err))};
  }
  if (run.exit_status != 0) {
    std::string why = not_made + " (kod wyjścia " + std::to_string(run.exit_status) + ")";
    if (!first_line(run.err).empty()) why += ": " + std::string(first_line(run.err));
    return {"", why};
  }
  if (!whole(run.out, kind)) return {"", named + " oddał niepełny plik " + std::string(kind.name)};
  return {std::move(run.out), ""};
}

}  // namespace

Rendering render_png(std::string_view svg, double width, double height, double scale) {
  return run_renderer({"png", text::shortest(width), text::shortest(height), text::shortest(scale)},
                      svg, kPng);
}

Rendering render_pdf(std::string_view svg, double width, double height) {
  return run_renderer({"pdf", text::shortest(width), text::shortest(height)}, svg, kPdf);
}

}  // namespace houses::drawing::detail
