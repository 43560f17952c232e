// Writing a real number the way the report file shows it.
#pragma once

#include <string>

namespace houses {

// Text of `value` with `precision` digits after the point (a precision of 0
// or less counts as 6):
//  - zero of either sign is "0"; a negative value is "-" and its magnitude;
//  - with e the decimal exponent of the magnitude (10^e <= |x| < 10^(e+1)),
//    -4 <= e <= P is fixed-point form, otherwise exponent form ("3e-05",
//    "1.5e+07": mantissa in [1, 10), at least two exponent digits);
//  - the exact binary value is rounded half up to P digits after the point
//    (of the number, or of the mantissa in exponent form; a mantissa that
//    rounds to 10 becomes 1 and the exponent grows by one);
//  - trailing zeros are removed, and the point too when nothing follows it.
// A float is widened exactly before it is written. Not-a-number and the
// infinities are written "nan", "inf" and "-inf".
std::string format_real(double value, int precision);

}  // namespace houses
