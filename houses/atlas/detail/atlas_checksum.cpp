/*
 * Hashes the atlas file 8 bytes at a time, leaving out the checksum field. The hash of the part
 * before the field is the starting value for the part after it, so the result depends on both and
 * on their order.
 */
#include "atlas/detail/atlas_format.h"

namespace houses::atlas::detail {
namespace {

constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15u;        // the golden ratio's fraction
constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCDu;  // a well-mixing odd constant

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  hash ^= word;
  hash *= kMultiplier;
  return hash << 31 | hash >> 33;
}

std::uint64_t checksum_of(std::uint64_t hash, const unsigned char* data, std::size_t size) {
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) hash = mix(hash, read_u64(data + at));
  std::uint64_t tail = 0;
  for (std::size_t i = 0; at + i < size; ++i) tail |= std::uint64_t{data[at + i]} << (8 * i);
  // The size tells apart inputs whose tails are equal, such as one byte 0x41 and the same byte
  // followed by a zero.
  return mix(mix(hash, tail), size);
}

}  // namespace

std::uint64_t atlas_checksum(const unsigned char* data, std::size_t size) {
  // Under 80 bytes there is no complete field to leave out, so the input is hashed whole.
  if (size < kChecksumAt + 8) return checksum_of(kSeed, data, size);
  const std::uint64_t head = checksum_of(kSeed, data, kChecksumAt);
  return checksum_of(head, data + kChecksumAt + 8, size - kChecksumAt - 8);
}

}  // namespace houses::atlas::detail
