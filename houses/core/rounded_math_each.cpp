// sin, cos, tan, atan and asin of many arguments: the fast paths over all of
// them, then one call of the function for each argument they leave in doubt.
#include <cassert>
#include <cmath>

#include "core/detail/fast_paths.h"
#include "core/rounded_math.h"

namespace houses::rounded {
namespace {

void each(void (*fast)(const double*, double*, int), double (*one)(double),
          std::span<const double> x, std::span<double> y) {
  assert(x.size() == y.size());
  fast(x.data(), y.data(), static_cast<int>(x.size()));
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (std::isnan(y[k])) y[k] = one(x[k]);
  }
}

}  // namespace

void sin(std::span<const double> x, std::span<double> y) {
  each(detail::fast::sin_each, sin, x, y);
}
void cos(std::span<const double> x, std::span<double> y) {
  each(detail::fast::cos_each, cos, x, y);
}
void tan(std::span<const double> x, std::span<double> y) {
  each(detail::fast::tan_each, tan, x, y);
}
void atan(std::span<const double> x, std::span<double> y) {
  each(detail::fast::atan_each, atan, x, y);
}
void asin(std::span<const double> x, std::span<double> y) {
  each(detail::fast::asin_each, asin, x, y);
}

}  // namespace houses::rounded
