#include "core/detail/fast_paths.h"

#include <cstdlib>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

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
bool sincos(double x, double& sine, double& cosine);
bool atan(double x, double& result);
bool asin(double x, double& result);
void sin_each(const double* x, double* y, int n);
void cos_each(const double* x, double* y, int n);
void tan_each(const double* x, double* y, int n);
void atan_each(const double* x, double* y, int n);
void asin_each(const double* x, double* y, int n);
}  // namespace fused
#endif
#if defined(HOUSES_FAST_WIDE)
// fast_paths_avx2.cpp: four arguments at a time.
namespace wide {
void sin_each(const double* x, double* y, int n);
void cos_each(const double* x, double* y, int n);
void tan_each(const double* x, double* y, int n);
void atan_each(const double* x, double* y, int n);
void asin_each(const double* x, double* y, int n);
}  // namespace wide
#endif

namespace {

#if defined(__x86_64__)
// Fused multiply-add, and the processor's vector state kept by the system
// (the fused kernels are VEX-encoded): one CPUID leaf and XGETBV. The
// compiler's __builtin_cpu_supports would bring in the runtime's survey of
// every leaf at start-up, and under a hypervisor each CPUID is a trap of
// microseconds.
bool processor_has_fma() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  __cpuid(1, eax, ebx, ecx, edx);
  constexpr unsigned kFma = 1u << 12;
  constexpr unsigned kOsxsave = 1u << 27;
  constexpr unsigned kAvx = 1u << 28;
  constexpr unsigned kNeeded = kFma | kOsxsave | kAvx;
  if ((ecx & kNeeded) != kNeeded) {
    return false;
  }
  unsigned low = 0;
  unsigned high = 0;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  constexpr unsigned kXmmAndYmmState = 0x6;
  return (low & kXmmAndYmmState) == kXmmAndYmmState;
}
#endif
#if defined(HOUSES_FAST_WIDE)
// AVX2 (with fused multiply-add, above): one more CPUID leaf, asked only
// when the first batch is computed.
bool processor_has_avx2() {
  unsigned registers[4] = {};  // eax, ebx, ecx, edx
  if (__get_cpuid_count(7, 0, &registers[0], &registers[1], &registers[2], &registers[3]) == 0) {
    return false;
  }
  constexpr unsigned kAvx2 = 1u << 5;  // in ebx
  return (registers[1] & kAvx2) != 0;
}
#endif

struct Kernels {
  bool (*sin)(double, double&);
  bool (*cos)(double, double&);
  bool (*tan)(double, double&);
  bool (*sincos)(double, double&, double&);
  bool (*atan)(double, double&);
  bool (*asin)(double, double&);
};

struct BatchKernels {
  void (*sin)(const double*, double*, int);
  void (*cos)(const double*, double*, int);
  void (*tan)(const double*, double*, int);
  void (*atan)(const double*, double*, int);
  void (*asin)(const double*, double*, int);
};

// Chosen once: the fused build where the processor has fused multiply-add,
// unless HOUSES_FAST_GENERIC is set (the accuracy tests check both builds on
// a machine that has it).
const Kernels& kernels() {
  static const Kernels chosen = [] {
#if defined(__x86_64__)
    if (processor_has_fma() && std::getenv("HOUSES_FAST_GENERIC") == nullptr) {
      return Kernels{fused::sin, fused::cos, fused::tan, fused::sincos, fused::atan,
                     fused::asin};
    }
#endif
    return Kernels{generic::sin, generic::cos, generic::tan, generic::sincos, generic::atan,
                   generic::asin};
  }();
  return chosen;
}

// The batches likewise, four at a time where the processor has AVX2 too.
const BatchKernels& batch_kernels() {
  static const BatchKernels chosen = [] {
#if defined(__x86_64__)
    if (kernels().sin == fused::sin) {
#if defined(HOUSES_FAST_WIDE)
      if (processor_has_avx2()) {
        return BatchKernels{wide::sin_each, wide::cos_each, wide::tan_each, wide::atan_each,
                            wide::asin_each};
      }
#endif
      return BatchKernels{fused::sin_each, fused::cos_each, fused::tan_each, fused::atan_each,
                          fused::asin_each};
    }
#endif
    return BatchKernels{generic::sin_each, generic::cos_each, generic::tan_each, generic::atan_each,
                        generic::asin_each};
  }();
  return chosen;
}

}  // namespace

bool sin(double x, double& result) { return kernels().sin(x, result); }
bool cos(double x, double& result) { return kernels().cos(x, result); }
bool tan(double x, double& result) { return kernels().tan(x, result); }
bool sincos(double x, double& sine, double& cosine) { return kernels().sincos(x, sine, cosine); }
bool atan(double x, double& result) { return kernels().atan(x, result); }
bool asin(double x, double& result) { return kernels().asin(x, result); }

void sin_each(const double* x, double* y, int n) { batch_kernels().sin(x, y, n); }
void cos_each(const double* x, double* y, int n) { batch_kernels().cos(x, y, n); }
void tan_each(const double* x, double* y, int n) { batch_kernels().tan(x, y, n); }
void atan_each(const double* x, double* y, int n) { batch_kernels().atan(x, y, n); }
void asin_each(const double* x, double* y, int n) { batch_kernels().asin(x, y, n); }

}  // namespace houses::detail::fast
