// The software extended type against the x87 unit, bit for bit: a million
// operations of each kind on operands made to hit the hard cases (exact
// ties, cancellation, denormal results, overflow, zeros, infinities and
// NaNs), where the unit is there. Everywhere, the results of the same
// operations are digested and compared with the digest of the x86-64 run,
// so that a build for another processor shows it computes the same bits.
// And each of a set of deliberate faults in the rounding is caught by the
// comparison with the unit, so that the comparison is known to look.
#include "core/detail/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define HAVE_X87 1
#else
#define HAVE_X87 0
#endif

namespace houses::detail {
namespace {

constexpr int kOperations = 1000000;  // of each kind

// splitmix64: the same stream on every platform.
struct Random {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

struct Bits {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
};

// A canonical encoding: the integer bit set exactly when the exponent is
// not zero (the unit refuses "unnormals").
Bits canonical(bool sign, int biased, std::uint64_t significand) {
  if (biased == 0) {
    significand &= ~kIntegerBit;
  } else {
    significand |= kIntegerBit;
  }
  return {significand, static_cast<std::uint16_t>((sign ? 0x8000 : 0) | biased)};
}

// A significand with runs of ones or zeros, or its last bits cleared, or
// random: the shapes that put a result on a tie or next to one.
std::uint64_t significand(Random& r) {
  switch (r.below(6)) {
    case 0:
      return ~std::uint64_t{0} << r.below(64);
    case 1:
      return kIntegerBit | (std::uint64_t{1} << r.below(63));
    case 2: {
      const std::uint64_t bits = r.next();
      return bits & (~std::uint64_t{0} << r.below(64));
    }
    case 3:
      return kIntegerBit | (r.next() >> r.below(64));
    default:
      return r.next();
  }
}

int exponent(Random& r) {
  switch (r.below(8)) {
    case 0:
      return r.below(3);  // denormals and the smallest normals
    case 1:
      return 0x7ffe - r.below(3);  // the largest numbers
    case 2:
      return 16383 - 8300 + r.below(200);  // products and quotients near the ends
    case 3:
      return 16383 + 8150 + r.below(200);
    default:
      return 16383 - 80 + r.below(160);
  }
}

Bits special(Random& r) {
  const bool sign = r.below(2) == 1;
  switch (r.below(5)) {
    case 0:
      return canonical(sign, 0, 0);  // zero
    case 1:
      return canonical(sign, 0x7fff, 0);  // infinity
    case 2:
      return canonical(sign, 0x7fff, kQuietBit | (r.next() >> 2));  // quiet NaN
    case 3:
      return canonical(sign, 0x7fff, kQuietBit);  // the indefinite's payload
    default:
      return canonical(sign, 0, 1);  // the smallest denormal
  }
}

Bits operand(Random& r) {
  if (r.below(64) == 0) return special(r);
  // One draw after another: the order of a call's arguments is the compiler's.
  const bool sign = r.below(2) == 1;
  const int e = exponent(r);
  return canonical(sign, e, significand(r));
}

// A second operand near the first, for cancellation and ties in sums.
Bits partner(Random& r, const Bits& a) {
  const int biased = a.sign_exponent & 0x7fff;
  if (biased == 0x7fff || r.below(3) == 0) return operand(r);
  const bool sign = r.below(2) == 1 ? !(a.sign_exponent >> 15) : a.sign_exponent >> 15;
  int e = biased - r.below(70);
  if (e < 0) e = 0;
  std::uint64_t m = a.significand;
  if (r.below(2) == 0)
    m ^= r.next() >> r.below(64);  // close to a
  else
    m = significand(r);
  return canonical(sign, e, m);
}

template <class Rules>
Extended80<Rules> soft(const Bits& b) {
  return Extended80<Rules>::from_bits(
      b.sign_exponent >> 15, static_cast<std::uint16_t>(b.sign_exponent & 0x7fff), b.significand);
}
template <class Rules>
Bits bits_of(const Extended80<Rules>& x) {
  return {x.significand_bits(), x.sign_exponent_bits()};
}

// FNV-1a over the results.
struct Digest {
  std::uint64_t value = 0xcbf29ce484222325u;
  void add(std::uint64_t word, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      value ^= (word >> (8 * i)) & 0xff;
      value *= 0x100000001b3u;
    }
  }
  void add(const Bits& b) {
    add(b.significand, 8);
    add(b.sign_exponent, 2);
  }
};

enum class Kind {
  add,
  subtract,
  multiply,
  divide,
  sqrt,
  compare,
  to_double,
  to_float,
  from_double,
  to_integer,
  from_integer
};
const char* name(Kind k) {
  constexpr const char* kNames[] = {"add",         "subtract",   "multiply",    "divide",
                                    "sqrt",        "compare",    "to_double",   "to_float",
                                    "from_double", "to_integer", "from_integer"};
  return kNames[static_cast<int>(k)];
}

// One operation's operands and the soft type's result as 80 bits (or as the
// narrower result widened to 64 bits).
struct Outcome {
  Bits a, b;
  std::uint64_t result;
  std::uint16_t result_high;
};

// An int64 in range of a conversion, or a double's bits.
std::int64_t in_range_integer(Random& r) {
  const auto magnitude = static_cast<std::int64_t>(r.next() >> r.below(64));
  return magnitude * (r.below(2) == 1 ? -1 : 1);
}

template <class Rules>
Outcome soft_operation(Kind kind, Random& r) {
  using X = Extended80<Rules>;
  Outcome o{};
  o.a = operand(r);
  o.b = partner(r, o.a);
  const X a = soft<Rules>(o.a), b = soft<Rules>(o.b);
  auto put = [&o](const X& x) {
    o.result = x.significand_bits();
    o.result_high = x.sign_exponent_bits();
  };
  switch (kind) {
    case Kind::add:
      put(a + b);
      break;
    case Kind::subtract:
      put(a - b);
      break;
    case Kind::multiply:
      put(a * b);
      break;
    case Kind::divide:
      put(a / b);
      break;
    case Kind::sqrt:
      put(sqrt(fabs(a)));
      break;
    case Kind::compare:
      o.result = (a < b ? 1 : 0) | (a == b ? 2 : 0) | (a <= b ? 4 : 0) | (a > b ? 8 : 0) |
                 (a >= b ? 16 : 0) | (a != b ? 32 : 0);
      break;
    case Kind::to_double: {
      double d = static_cast<double>(a);
      std::memcpy(&o.result, &d, 8);
      break;
    }
    case Kind::to_float: {
      float f = static_cast<float>(a);
      std::uint32_t w;
      std::memcpy(&w, &f, 4);
      o.result = w;
      break;
    }
    case Kind::from_double: {
      // a's bits read as a double (every class: denormal, NaN, ...).
      double d;
      std::memcpy(&d, &o.a.significand, 8);
      o.a.sign_exponent = 0;
      put(X(d));
      break;
    }
    case Kind::to_integer: {
      // Values that fit: an integer scaled by a power of two.
      const std::int64_t n = in_range_integer(r);
      o.a = bits_of(ldexp(X(n), -r.below(70)));
      o.result = static_cast<std::uint64_t>(static_cast<std::int64_t>(soft<Rules>(o.a)));
      o.result_high =
          static_cast<std::uint16_t>(static_cast<std::int32_t>(soft<Rules>(o.a) / 0x1p33));
      break;
    }
    case Kind::from_integer: {
      const std::int64_t n = in_range_integer(r);
      std::memcpy(&o.a.significand, &n, 8);
      o.a.sign_exponent = 0;
      put(X(n));
      break;
    }
  }
  return o;
}

#if HAVE_X87
constexpr Kind kKinds[] = {Kind::add,         Kind::subtract,   Kind::multiply,    Kind::divide,
                           Kind::sqrt,        Kind::compare,    Kind::to_double,   Kind::to_float,
                           Kind::from_double, Kind::to_integer, Kind::from_integer};

long double hard(const Bits& b) {
  long double x = 0;
  unsigned char bytes[sizeof x] = {};
  std::memcpy(bytes, &b.significand, 8);
  std::memcpy(bytes + 8, &b.sign_exponent, 2);
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

// The unit's result for the same operands, in the form of Outcome::result.
Outcome hard_operation(Kind kind, const Outcome& soft_outcome) {
  Outcome o = soft_outcome;
  o.result = 0;
  o.result_high = 0;
  const long double a = hard(o.a), b = hard(o.b);
  auto put = [&o](long double x) {
    unsigned char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof x);
    std::memcpy(&o.result, bytes, 8);
    std::memcpy(&o.result_high, bytes + 8, 2);
  };
  switch (kind) {
    case Kind::add:
      put(a + b);
      break;
    case Kind::subtract:
      put(a - b);
      break;
    case Kind::multiply:
      put(a * b);
      break;
    case Kind::divide:
      put(a / b);
      break;
    case Kind::sqrt:
      put(__builtin_sqrtl(__builtin_fabsl(a)));
      break;
    case Kind::compare:
      o.result = (a < b ? 1 : 0) | (a == b ? 2 : 0) | (a <= b ? 4 : 0) | (a > b ? 8 : 0) |
                 (a >= b ? 16 : 0) | (a != b ? 32 : 0);
      break;
    case Kind::to_double: {
      volatile double d = static_cast<double>(a);
      double v = d;
      std::memcpy(&o.result, &v, 8);
      break;
    }
    case Kind::to_float: {
      volatile float f = static_cast<float>(a);
      float v = f;
      std::uint32_t w;
      std::memcpy(&w, &v, 4);
      o.result = w;
      break;
    }
    case Kind::from_double: {
      double d;
      std::memcpy(&d, &o.a.significand, 8);
      put(static_cast<long double>(d));
      break;
    }
    case Kind::to_integer:
      o.result = static_cast<std::uint64_t>(static_cast<std::int64_t>(a));
      o.result_high = static_cast<std::uint16_t>(static_cast<std::int32_t>(a / 0x1p33L));
      break;
    case Kind::from_integer: {
      std::int64_t n;
      std::memcpy(&n, &o.a.significand, 8);
      put(static_cast<long double>(n));
      break;
    }
  }
  return o;
}

// Operations of `kind` whose result differs from the unit's, of `count`;
// the first one described in `first`.
template <class Rules>
int mismatches(Kind kind, int count, std::string& first) {
  Random r{0x5eed0000u + static_cast<std::uint64_t>(kind)};
  int differing = 0;
  for (int i = 0; i < count; ++i) {
    const Outcome s = soft_operation<Rules>(kind, r);
    const Outcome h = hard_operation(kind, s);
    if (s.result == h.result && s.result_high == h.result_high) continue;
    if (differing++ == 0) {
      auto hex = [](std::uint16_t high, std::uint64_t low) {
        char text[32];
        std::snprintf(text, sizeof text, "%04x:%016llx", high,
                      static_cast<unsigned long long>(low));
        return std::string(text);
      };
      first = std::string(name(kind)) + " of " + hex(s.a.sign_exponent, s.a.significand) + " and " +
              hex(s.b.sign_exponent, s.b.significand) + ": soft " + hex(s.result_high, s.result) +
              ", x87 " + hex(h.result_high, h.result);
    }
  }
  return differing;
}

TEST(SoftExtended, EveryKindOfOperationMatchesTheX87Unit) {
  for (Kind kind : kKinds) {
    std::string first;
    EXPECT_EQ(mismatches<X87Rules>(kind, kOperations, first), 0) << first;
  }
}

// Faulty roundings, each of which the comparison must catch.
struct TiesAwayFromZero : X87Rules {
  static constexpr bool kTiesToEven = false;
};
struct NoStickyBit : X87Rules {
  static constexpr bool kSticky = false;
};
struct FlushToZero : X87Rules {
  static constexpr bool kGradualUnderflow = false;
};
struct TruncatedSqrt : X87Rules {
  static constexpr bool kRoundSqrt = false;
};
struct TruncatedToDouble : X87Rules {
  static constexpr bool kRoundToDouble = false;
};

template <class Faulty>
void expect_caught(std::initializer_list<Kind> kinds) {
  for (Kind kind : kinds) {
    std::string first;
    EXPECT_GT(mismatches<Faulty>(kind, kOperations / 10, first), 0) << name(kind);
  }
}

TEST(SoftExtended, TheComparisonCatchesEachDeliberateFault) {
  expect_caught<TiesAwayFromZero>({Kind::add, Kind::multiply, Kind::to_double, Kind::to_float});
  expect_caught<NoStickyBit>({Kind::add, Kind::subtract, Kind::divide});
  expect_caught<FlushToZero>({Kind::multiply, Kind::divide, Kind::add});
  expect_caught<TruncatedSqrt>({Kind::sqrt});
  expect_caught<TruncatedToDouble>({Kind::to_double, Kind::to_float});
}
#endif

// The digests of the results of kOperations operations of each kind, as
// the x86-64 build computes them (where the test above checks each result
// against the unit).
struct KindDigest {
  Kind kind;
  std::uint64_t digest;
};
constexpr KindDigest kDigests[] = {
    {Kind::add, 0x10abb3e072b52de1u},          {Kind::subtract, 0x714cb1093519a7du},
    {Kind::multiply, 0xd55f95fb8efefc4au},     {Kind::divide, 0xa0a8b07a4e0577aeu},
    {Kind::sqrt, 0x9d484484a3e63739u},         {Kind::compare, 0x47f5b07b1be43736u},
    {Kind::to_double, 0x38c29a62661b1db6u},    {Kind::to_float, 0x4688ed2d99cf5111u},
    {Kind::from_double, 0xb8892107781150c7u},  {Kind::to_integer, 0x4dea031b8db3e885u},
    {Kind::from_integer, 0xeb03e324f6c4e77eu},
};

TEST(SoftExtended, ResultsHaveTheDigestsOfTheX86Run) {
  for (const KindDigest& expected : kDigests) {
    Random r{0x5eed0000u + static_cast<std::uint64_t>(expected.kind)};
    Digest digest;
    for (int i = 0; i < kOperations; ++i) {
      const Outcome o = soft_operation<X87Rules>(expected.kind, r);
      digest.add(o.result, 8);
      digest.add(o.result_high, 2);
    }
    EXPECT_EQ(digest.value, expected.digest)
        << name(expected.kind) << std::hex << " 0x" << digest.value;
  }
}

}  // namespace
}  // namespace houses::detail
