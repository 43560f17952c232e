#include "core/detail/quarter_turns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace houses::detail {
namespace {

// The bits of 2/pi after the binary point, 32 to a word, most significant
// first: word k holds the bits of weights 2^-(32k+1) down to 2^-(32k+32).
// The largest double, 2^1024 less a unit, takes words 30 to 38.
constexpr std::uint32_t kTwoOverPiBits[39] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20,
};

constexpr int kWindowWords = 9;                  // 288 bits of 2/pi for each argument
constexpr int kProductWords = kWindowWords + 2;  // times a 53-bit integer

// A fixed-point number as 32-bit words, least significant first.
struct Product {
  std::uint32_t words[kProductWords] = {};
  bool bit(int i) const { return i >= 0 && ((words[i / 32] >> (i % 32)) & 1u) != 0; }
  // The 64 bits from bit `top` down (bits below 0 read as 0).
  std::uint64_t bits64(int top) const {
    std::uint64_t value = 0;
    for (int i = top; i > top - 64;) {
      if (i < 0) {
        value <<= (i - (top - 64));  // the bits below 0
        break;
      }
      // Take the word's bits from i down to its bottom or to top - 63.
      const int bottom = std::max(i - (i % 32), top - 63);
      const int count = i - bottom + 1;
      const std::uint64_t chunk =
          (words[i / 32] >> (bottom % 32)) & ((std::uint64_t{1} << count) - 1);
      value = (value << count) | chunk;
      i = bottom - 1;
    }
    return value;
  }
  int highest_bit(int below) const {
    for (int w = (below - 1) / 32; w >= 0; --w) {
      std::uint32_t word = words[w];
      if (32 * w + 32 > below) word &= (std::uint32_t{1} << (below - 32 * w)) - 1;
      if (word != 0) return 32 * w + 31 - __builtin_clz(word);
    }
    return -1;
  }
  // Keeps the bits below `count` and replaces them by 2^count minus them.
  void negate_below(int count) {
    keep_below(count);
    std::uint64_t carry = 1;
    for (std::uint32_t& word : words) {
      const std::uint64_t sum = std::uint64_t{static_cast<std::uint32_t>(~word)} + carry;
      word = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    keep_below(count);
  }
  void keep_below(int count) {
    for (int w = 0; w < kProductWords; ++w) {
      const int first = 32 * w;
      if (first >= count) {
        words[w] = 0;
      } else if (first + 32 > count) {
        words[w] &= (std::uint32_t{1} << (count - first)) - 1;
      }
    }
  }
};

}  // namespace

QuarterTurns reduce_quarter_turns(double x) {
  // x = m * 2^e with an integer m < 2^53.
  int exponent;
  const double mantissa = std::frexp(x, &exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const int e = exponent - 53;

  // Bits of 2/pi of weight 2^-i with e - i >= 2 contribute multiples of 4
  // quarter turns (a whole turn) and are left out: the window starts with
  // the word that holds bit e - 1.
  const int first_word = e - 2 < 0 ? 0 : (e - 2) / 32;
  Product p;
  unsigned __int128 carry = 0;
  for (int k = 0; k < kWindowWords; ++k) {
    const std::uint32_t word = kTwoOverPiBits[first_word + kWindowWords - 1 - k];
    const unsigned __int128 t = static_cast<unsigned __int128>(word) * m + carry;
    p.words[k] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  p.words[kWindowWords] = static_cast<std::uint32_t>(carry);
  p.words[kWindowWords + 1] = static_cast<std::uint32_t>(carry >> 32);

  // x * 2/pi = p * 2^(e - 32 * (first_word + 9)): the binary point lies
  // `point` bits up from the bottom of p.
  const int point = 32 * (first_word + kWindowWords) - e;
  int n = (p.bit(point) ? 1 : 0) + (p.bit(point + 1) ? 2 : 0);
  bool negative = false;
  if (p.bit(point - 1)) {
    // A fraction of a half or more: the next multiple is nearer.
    p.negate_below(point);
    n = (n + 1) % 4;
    negative = true;
  } else {
    p.keep_below(point);
  }
  const int top = p.highest_bit(point);
  if (top < 0) return {n, {0, 0}};
  const ext hi = houses::ldexp(ext(p.bits64(top)), top - 63 - point);
  const ext lo = houses::ldexp(ext(p.bits64(top - 64)), top - 127 - point);
  Pair fraction = quick_two_sum(hi, lo);
  if (negative) fraction = -fraction;
  return {n, fraction * Pair{kHalfPiHi, kHalfPiMid}};
}

}  // namespace houses::detail
