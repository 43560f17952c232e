/*
 * Appends the time windows to a chart's JSON object and CSV row, building the text in place in the
 * caller's string. The JSON functions share small helpers for keys, moments and spans; the CSV
 * header and row are separate functions that must walk the placements in the same order. What is
 * added starts with its own comma, so something must already stand before it in the object or row.
 */
#include "chart/detail/window_json.h"

#include "chart/detail/window_text.h"
#include "core/notation.h"

namespace houses {
namespace {

// The key is copied without escaping, so it must hold no quotes, backslashes or control
// characters.
void append_key(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":";
}

void append_moment(std::string& out, const std::optional<ClockMoment>& moment) {
  if (!moment) {
    out += "null";
    return;
  }
  out += '"';
  out += iso_moment(*moment);
  out += '"';
}

// "from":…,"until":…
void append_span(std::string& out, const TimeWindow& window) {
  append_key(out, "from");
  append_moment(out, window.from);
  out += ',';
  append_key(out, "until");
  append_moment(out, window.until);
}

void append_sign(std::string& out, int sign) {
  out += '"';
  out += sign_bare(sign);
  out += '"';
}

}  // namespace

// with_uncertainty comes from the caller, as a missing body has nothing to tell it from. The same
// keys are written for a missing body as for a present one.
void append_body_window_json(std::string& out, const std::optional<BodyWindow>& body,
                             bool with_uncertainty) {
  out += ',';
  append_key(out, "window");
  if (!body) {
    out += "null";
  } else {
    out += '{';
    append_span(out, body->window);
    out += '}';
  }
  if (!with_uncertainty) return;
  out += ',';
  append_key(out, "certain");
  // Three outcomes: null means there is no window to judge, which differs from false, a placement
  // that may change within the uncertainty.
  out += !body ? "null" : body->certain ? "true" : "false";
  out += ',';
  append_key(out, "alternatives");
  out += '[';
  // A missing body leaves the array empty, not null.
  if (body) {
    for (std::size_t i = 0; i < body->alternatives.size(); ++i) {
      const BodyAlternative& alternative = body->alternatives[i];
      if (i > 0) out += ',';
      out += '{';
      append_key(out, "house");
      out += std::to_string(alternative.placement.house);
      out += ',';
      append_key(out, "dwada");
      out += std::to_string(alternative.placement.dwada);
      out += ',';
      append_key(out, "at");
      append_moment(out, alternative.at);
      out += '}';
    }
  }
  out += ']';
}

void append_angles_windows_json(std::string& out, const TimeWindows& windows) {
  out += ',';
  append_key(out, "angles_windows");
  for (int a = 0; a < kAngleCount; ++a) {
    // The first angle opens the object and later ones bring the comma, so no separate opening
    // brace is written.
    out += a == 0 ? '{' : ',';
    // The loop index serves as both the AngleName value and the place in windows.angles, so the
    // two orders must agree.
    append_key(out, angle_id(static_cast<AngleName>(a)));
    const std::optional<AngleWindow>& angle = windows.angles[a];
    if (!angle) {
      out += "null";
      continue;
    }
    out += '{';
    append_key(out, "sign");
    append_sign(out, angle->sign);
    out += ',';
    append_span(out, angle->window);
    // Here the uncertainty is read from the windows themselves, unlike for a body.
    if (windows.uncertainty_minutes) {
      out += ',';
      append_key(out, "certain");
      out += angle->certain ? "true" : "false";
      out += ',';
      append_key(out, "alternatives");
      out += '[';
      for (std::size_t i = 0; i < angle->alternatives.size(); ++i) {
        if (i > 0) out += ',';
        out += '{';
        append_key(out, "sign");
        append_sign(out, angle->alternatives[i].sign);
        out += ',';
        append_key(out, "at");
        append_moment(out, angle->alternatives[i].at);
        out += '}';
      }
      out += ']';
    }
    out += '}';
  }
  out += '}';
}

// with_uncertainty must match whether the rows' windows carry uncertainty_minutes. Otherwise a
// placement has three columns in one and two in the other, and the later fields shift.
void append_window_csv_header(std::string& out, bool with_uncertainty) {
  auto columns = [&](std::string_view name) {
    for (std::string_view column : {"_from", "_until", "_certain"}) {
      if (column == "_certain" && !with_uncertainty) continue;
      out += ',';
      out += name;
      out += column;
    }
  };
  for (planets::Body body : planets::kBodies) columns(planets::body_id(body));
  for (int a = 0; a < kAngleCount; ++a) columns(angle_id(static_cast<AngleName>(a)));
}

void append_window_csv(std::string& out, const TimeWindows& windows) {
  auto fields = [&](const TimeWindow* window, bool certain) {
    // Commas are written even when there is no window, so a missing placement still fills its two
    // or three columns.
    out += ',';
    if (window && window->from) out += iso_moment(*window->from);
    out += ',';
    if (window && window->until) out += iso_moment(*window->until);
    if (windows.uncertainty_minutes) {
      out += ',';
      // Left empty without a window, so that the false passed for a missing placement isn't shown.
      if (window) out += certain ? "true" : "false";
    }
  };
  // windows.bodies has to follow the order of planets::kBodies, which names the header's columns.
  for (const std::optional<BodyWindow>& body : windows.bodies) {
    fields(body ? &body->window : nullptr, body && body->certain);
  }
  for (const std::optional<AngleWindow>& angle : windows.angles) {
    fields(angle ? &angle->window : nullptr, angle && angle->certain);
  }
}

}  // namespace houses
