// The fast paths of sin, cos, tan (and of sin and cos at once) and atan:
// each evaluates its function in double-double arithmetic (pairs of doubles,
// about 106 bits, with a table of the sine at 512 points of the circle, or
// of atan at 513 points of [0, 8]) and gives a result only when its error
// bound proves that result to be the correctly rounded double; otherwise it
// says so and the extended-precision code decides.
//
// Plain double arithmetic throughout (no extended precision, no fused
// multiply-add: products are split by Dekker's method), so that a fast path
// finds the same double on every processor; and since a result is given only
// when it is the correctly rounded one, the answer never depends on which
// path found it.
//
// Error bounds (relative, of the double-double value before the rounding
// test; derivations beside the code in fast_kernels.inc): sin, cos and atan
// 2^-64, tan 2^-63, each about twice the errors added up in the derivation
// (2^-65.2, 2^-65 and 2^-64.2). A bound turns back about 2 bound / 2^-53 of
// the arguments to the slow path (0.1% for sin, cos and atan, 0.2% for tan);
// the slow path's own test (bounds of 2^-61 and 2^-60) sends on about 1% of
// those to its far slower second evaluation.
#pragma once

namespace houses::detail::fast {

// For 0 <= x < 65536. False when the rounding is in doubt, or when x is too
// close to a multiple of pi/2 for the reduction's absolute error.
bool sin(double x, double& result);
bool cos(double x, double& result);
bool tan(double x, double& result);
// sin and cos at once, true only when both are settled.
bool sincos(double x, double& sine, double& cosine);
// For 0 <= x; false for x from 2^53 as well.
bool atan(double x, double& result);
// For 0 <= x <= 1; false for 0 and 1 as well.
bool asin(double x, double& result);

// The same for n arguments of either sign at once (on x86-64 with AVX2, four
// at a time in vector registers, each lane computing what the scalar kernel
// computes): y[k] is the correctly rounded function of x[k], or a NaN where
// the fast path leaves x[k] to the slow one (in doubt, |x[k]| below 2^-28 or
// from 65536, from 2^53 for atan, from 1 for asin, or not finite). x and y
// do not overlap.
void sin_each(const double* x, double* y, int n);
void cos_each(const double* x, double* y, int n);
void tan_each(const double* x, double* y, int n);
void atan_each(const double* x, double* y, int n);
void asin_each(const double* x, double* y, int n);

}  // namespace houses::detail::fast
