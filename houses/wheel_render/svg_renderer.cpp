// PNG and PDF through librsvg and cairo, opened with dlopen: a system
// without them still runs the program, which then says in Polish which
// packages to install, instead of the loader's English refusal. The headers
// give the functions' types; the libraries are never linked.
#include "svg_renderer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <string>

namespace houses::wheel_render {
namespace {

// Turns SVG bytes into PNG or PDF bytes held in memory. Each of the two entry points takes the
// table of loaded functions, makes a cairo surface and hands it to the shared drawing step, while
// a stream callback collects the encoded file in the result. Errors travel as strings, an empty
// one meaning success, and a failed result carries no bytes.
constexpr const char* kRsvgLibrary = "librsvg-2.so.2";
constexpr const char* kCairoLibrary = "libcairo.so.2";

// Each pointer takes its type from the library's header, so calls through it are type-checked. The
// pointers may be called only while error is empty.
struct Library {
  decltype(&rsvg_handle_new_from_data) new_from_data;
  decltype(&rsvg_handle_render_document) render_document;
  decltype(&g_object_unref) unref;
  decltype(&g_error_free) error_free;
  decltype(&cairo_image_surface_create) image_surface_create;
  decltype(&cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
  decltype(&cairo_surface_write_to_png_stream) write_to_png_stream;
  decltype(&cairo_surface_finish) surface_finish;
  decltype(&cairo_surface_status) surface_status;
  decltype(&cairo_surface_destroy) surface_destroy;
  decltype(&cairo_create) create;
  decltype(&cairo_scale) scale;
  decltype(&cairo_show_page) show_page;
  decltype(&cairo_status) status;
  decltype(&cairo_destroy) destroy;
  std::string error;  // why the libraries could not be used; empty when they can
};

// F is deduced from the field passed in, which gives dlsym's untyped address its declared type.
// Only the first missing name is reported, because a later one finds error already set.
template <typename F>
bool find(void* library, const char* name, F& function, std::string& error) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (function == nullptr && error.empty()) {
    error = std::string("w bibliotece brak funkcji ") + name + " (zbyt stara wersja?)";
  }
  return function != nullptr;
}

// The handles are never closed, so the pointers stay valid until the process ends.
Library open_libraries() {
  Library lib{};
  void* rsvg = dlopen(kRsvgLibrary, RTLD_NOW | RTLD_LOCAL);
  void* cairo = dlopen(kCairoLibrary, RTLD_NOW | RTLD_LOCAL);
  if (rsvg == nullptr || cairo == nullptr) {
    // dlerror may return null, and a std::string must not be built from null, hence the test
    // below.
    const char* why = dlerror();
    lib.error = std::string("nie można wczytać bibliotek ") + kRsvgLibrary + " i " + kCairoLibrary +
                ", potrzebnych dla --format png i pdf (pakiety librsvg2-2 i libcairo2)" +
                (why != nullptr ? std::string(": ") + why : std::string());
    return lib;
  }
  std::string& e = lib.error;
  // GLib's functions come with librsvg, which is built on it.
  find(rsvg, "rsvg_handle_new_from_data", lib.new_from_data, e);
  find(rsvg, "rsvg_handle_render_document", lib.render_document, e);
  // dlsym on a handle also searches the libraries it depends on, so librsvg's handle finds this
  // one.
  find(rsvg, "g_object_unref", lib.unref, e);
  find(rsvg, "g_error_free", lib.error_free, e);
  find(cairo, "cairo_image_surface_create", lib.image_surface_create, e);
  find(cairo, "cairo_pdf_surface_create_for_stream", lib.pdf_surface_create_for_stream, e);
  find(cairo, "cairo_surface_write_to_png_stream", lib.write_to_png_stream, e);
  find(cairo, "cairo_surface_finish", lib.surface_finish, e);
  find(cairo, "cairo_surface_status", lib.surface_status, e);
  find(cairo, "cairo_surface_destroy", lib.surface_destroy, e);
  find(cairo, "cairo_create", lib.create, e);
  find(cairo, "cairo_scale", lib.scale, e);
  find(cairo, "cairo_show_page", lib.show_page, e);
  find(cairo, "cairo_status", lib.status, e);
  find(cairo, "cairo_destroy", lib.destroy, e);
  return lib;
}

const Library& libraries() {
  // Initialized once, on the first call, even with several threads; a failure to load is kept too
  // and not retried.
  static const Library lib = open_libraries();
  return lib;
}

// cairo hands over the output in pieces, so each is appended to the string that closure points to.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Draws the picture on a surface, scaled; an error message or "".
std::string draw(const Library& lib, cairo_surface_t* surface, std::string_view svg, double width,
                 double height, double scale) {
  // cairo reports a failed creation through the surface's status, not through a null pointer.
  if (lib.surface_status(surface) != CAIRO_STATUS_SUCCESS) return "cairo nie utworzył obrazu";
  GError* failure = nullptr;
  RsvgHandle* handle =
      lib.new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure);
  if (handle == nullptr) {
    std::string why = "librsvg nie odczytał rysunku";
    if (failure != nullptr) {
      why += std::string(": ") + failure->message;
      lib.error_free(failure);
    }
    return why;
  }
  cairo_t* cr = lib.create(surface);
  lib.scale(cr, scale, scale);
  // The viewport stays in picture units because the context already scales: 200 x 100 at scale 2
  // covers 400 x 200 pixels.
  const RsvgRectangle viewport{0, 0, width, height};
  std::string why;
  if (!lib.render_document(handle, cr, &viewport, &failure)) {
    why = "librsvg nie narysował rysunku";
    if (failure != nullptr) {
      why += std::string(": ") + failure->message;
      lib.error_free(failure);
    }
  }
  lib.show_page(cr);
  // A cairo context keeps its first error, so one check covers all the steps above, but it must
  // come before destroy. librsvg's own message takes precedence.
  if (why.empty() && lib.status(cr) != CAIRO_STATUS_SUCCESS) why = "cairo nie narysował rysunku";
  lib.destroy(cr);
  lib.unref(handle);
  return why;
}

}  // namespace

Rendering render_png(std::string_view svg, double width, double height, double scale) {
  const Library& lib = libraries();
  if (!lib.error.empty()) return {"", lib.error};
  Rendering result;
  // Rounding up keeps a partly covered last pixel: 33.3 units at scale 1.5 give 49.95, so 50
  // pixels.
  cairo_surface_t* surface =
      lib.image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width * scale)),
                               static_cast<int>(std::ceil(height * scale)));
  result.error = draw(lib, surface, svg, width, height, scale);
  if (result.error.empty() &&
      lib.write_to_png_stream(surface, append_bytes, &result.bytes) != CAIRO_STATUS_SUCCESS) {
    result.error = "cairo nie zapisał obrazu PNG";
  }
  lib.surface_destroy(surface);
  if (!result.error.empty()) result.bytes.clear();
  return result;
}

Rendering render_pdf(std::string_view svg, double width, double height) {
  const Library& lib = libraries();
  if (!lib.error.empty()) return {"", lib.error};
  Rendering result;
  // The surface keeps the address of result.bytes and writes there until it is finished, so result
  // must outlive it.
  cairo_surface_t* surface =
      lib.pdf_surface_create_for_stream(append_bytes, &result.bytes, width, height);
  result.error = draw(lib, surface, svg, width, height, 1.0);
  // Finishing writes out the rest of the PDF, so the status is read only afterwards, and before
  // destroy drops the surface.
  lib.surface_finish(surface);
  if (result.error.empty() && lib.surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    result.error = "cairo nie zapisał pliku PDF";
  }
  lib.surface_destroy(surface);
  // Part of the file may already have been streamed when an error appears.
  if (!result.error.empty()) result.bytes.clear();
  return result;
}

}  // namespace houses::wheel_render
