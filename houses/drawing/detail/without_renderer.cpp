// This build has no librsvg or cairo: PNG and PDF are made by the Linux
// build only (the web page makes its PNG in the browser).
#include "drawing/detail/wheel_picture.h"

namespace houses::drawing::detail {
namespace {

constexpr const char* kNotHere =
    "pliki PNG i PDF tworzy tylko wersja programu dla Linuksa; tu dostępny jest rysunek SVG "
    "(--format svg)";

}  // namespace

Rendering render_png(std::string_view, double, double, double) { return {"", kNotHere}; }
Rendering render_pdf(std::string_view, double, double) { return {"", kNotHere}; }

}  // namespace houses::drawing::detail
