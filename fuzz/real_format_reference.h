// A slow, independent writer of real numbers for checking format_real: it
// takes the exact digits from the C library and rounds by adding half a unit.
#pragma once

#include <string>

namespace houses::fuzz {

// The same text format_real gives, for precisions up to 100.
std::string reference_format_real(double value, int precision);

}  // namespace houses::fuzz
