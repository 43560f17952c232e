/*
 * Both functions round the magnitude to a whole count of their smallest unit before splitting it,
 * so a carry reaches the larger fields and none shows 60.
 */
#include <cmath>
#include <cstdio>

#include "text/text.h"

namespace houses::text {

std::string format_utc_offset(double seconds) {
  const char sign = seconds < 0 ? '-' : '+';
  // Tenths of a second: local mean time from a longitude is not whole seconds.
  const long tenths = std::lround(std::fabs(seconds) * 10);
  const long whole = tenths / 10;
  char text[48];
  // 600 tenths make a minute; 4785.6 s gives 47856 tenths, neither a whole minute nor a whole
  // second, hence "+01:19:45.6".
  if (tenths % 600 == 0) {
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", sign, whole / 3600, whole / 60 % 60);
  } else if (tenths % 10 == 0) {
    std::snprintf(text, sizeof text, "%c%02ld:%02ld:%02ld", sign, whole / 3600, whole / 60 % 60,
                  whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%c%02ld:%02ld:%02ld.%ld", sign, whole / 3600, whole / 60 % 60,
                  whole % 60, tenths % 10);
  }
  return text;
}

std::string format_short_utc_offset(double hours) {
  const long long minutes = std::llround(std::fabs(hours) * 60);
  // The sign waits for the rounding: -0.005 hours is 0.3 minutes, rounds to 0 and gives "+0".
  std::string text(1, hours < 0 && minutes != 0 ? '-' : '+');
  text += std::to_string(minutes / 60);
  if (minutes % 60 != 0) {
    text += minutes % 60 < 10 ? ":0" : ":";
    text += std::to_string(minutes % 60);
  }
  return text;
}

}  // namespace houses::text
