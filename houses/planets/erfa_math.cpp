// The functions that ERFA's calls of sin, cos, tan, atan, asin and atan2
// become (planets/detail/erfa_math.h): the core's correctly rounded ones.
//
// ERFA's series take the sine and the cosine of each angle, one after the
// other or a few angles apart (the Moon's six sines, then their six
// cosines): sin and cos keep the angles they were given in a small table,
// each with both values from one rounded::sincos, and answer a repeated
// angle from there. An angle is found by its bits (a slot chosen by a hash
// of them, the newcomer taking the slot), and the values kept are the
// correctly rounded ones: the answer is the same double as a new evaluation.
#include "planets/detail/erfa_math.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "core/rounded_math.h"

namespace {

struct KeptAngle {
  std::uint64_t bits;  // of the angle
  double sine, cosine;
};

constexpr int kSlotBits = 6;  // 64 slots of 24 bytes

struct KeptAngles {
  // A NaN's bits to begin with, and its values: NaN, as sincos gives them.
  std::array<KeptAngle, 1 << kSlotBits> slots;
  KeptAngles() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    slots.fill({std::bit_cast<std::uint64_t>(nan), nan, nan});
  }
};

thread_local KeptAngles kept;

const KeptAngle& sine_and_cosine(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  // Fibonacci hashing: the top bits of the product mix every bit of the angle.
  KeptAngle& slot = kept.slots[(bits * 0x9e3779b97f4a7c15u) >> (64 - kSlotBits)];
  if (slot.bits != bits) {
    slot.bits = bits;
    houses::rounded::sincos(x, slot.sine, slot.cosine);
  }
  return slot;
}

}  // namespace

extern "C" {

double houses_erfa_sin(double x) { return sine_and_cosine(x).sine; }
double houses_erfa_cos(double x) { return sine_and_cosine(x).cosine; }
double houses_erfa_tan(double x) { return houses::rounded::tan(x); }
double houses_erfa_atan(double x) { return houses::rounded::atan(x); }
double houses_erfa_asin(double x) { return houses::rounded::asin(x); }
double houses_erfa_atan2(double y, double x) { return houses::rounded::atan2(y, x); }
}
