#include "core/detail/fast_paths.h"

#include <cstdlib>

#define HOUSES_FAST_KERNELS generic
#include "core/detail/fast_kernels.inc"
#undef HOUSES_FAST_KERNELS

namespace houses::detail::fast {

#if defined(__x86_64__)
// fast_paths_fma.cpp: the same kernels with fused multiply-add.
namespace fused {
bool sin(double x, double& result);
bool cos(double x, double& result);
bool tan(double x, double& result);
}  // namespace fused
#endif

namespace {

struct Kernels {
  bool (*sin)(double, double&);
  bool (*cos)(double, double&);
  bool (*tan)(double, double&);
};

// Chosen once: the fused build where the processor has fused multiply-add,
// unless HOUSES_FAST_GENERIC is set (the accuracy tests check both builds on
// a machine that has it).
const Kernels& kernels() {
  static const Kernels chosen = [] {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("fma") && std::getenv("HOUSES_FAST_GENERIC") == nullptr) {
      return Kernels{fused::sin, fused::cos, fused::tan};
    }
#endif
    return Kernels{generic::sin, generic::cos, generic::tan};
  }();
  return chosen;
}

}  // namespace

bool sin(double x, double& result) { return kernels().sin(x, result); }
bool cos(double x, double& result) { return kernels().cos(x, result); }
bool tan(double x, double& result) { return kernels().tan(x, result); }

}  // namespace houses::detail::fast
