// Compiled by the tests only: with EXACT defined every literal holds its
// value exactly and the file compiles; without it, one literal needs a
// 65th bit (or is a decimal fraction) and the compiler must refuse it.
#include "core/extended.h"

using houses::ext;
using houses::operator""_ext;

constexpr ext kHalfPiHi = 0xc.90fdaa22168c235p-3_ext;  // 64 bits
constexpr ext kSplitter = 4294967297_ext;
constexpr ext kOne = 1.0_ext;
#ifndef EXACT
#ifdef DECIMAL
constexpr ext kTenth = 0.1_ext;  // not a binary fraction
#else
constexpr ext kTooLong = 0x1.0000000000000001p0_ext;  // 65 bits
#endif
#endif

int main() { return kHalfPiHi > kOne && kSplitter > kOne ? 0 : 1; }
