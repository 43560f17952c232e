/*
 * Loads a compiled gettext catalogue whole, learns its byte order from the magic number, then
 * walks two parallel tables, pairing original i with translation i. Numbers and strings are
 * fetched through Reader, whose bounds checks make a truncated file give no result, not a partial
 * map. Reader only refers to the bytes, so they must outlive it.
 */
#include "atlas/build/message_catalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace houses::atlas::build {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

struct Reader {
  const std::vector<unsigned char>& bytes;
  bool swapped;

  std::optional<std::uint32_t> u32(std::uint64_t at) const {
    if (at + 4 > bytes.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int shift = swapped ? 8 * (3 - i) : 8 * i;
      value |= std::uint32_t{bytes[at + i]} << shift;
    }
    return value;
  }

  // The string of table entry `index` of the table at `table`.
  std::optional<std::string> text(std::uint32_t table, std::uint32_t index) const {
    const std::uint64_t entry = table + std::uint64_t{index} * 8;
    const auto length = u32(entry);
    const auto offset = u32(entry + 4);
    // Summed in 64 bits: in 32, offset 0xFFFFFFF0 and length 0x20 would wrap to 0x10 and seem to
    // fit.
    if (!length || !offset || std::uint64_t{*offset} + *length > bytes.size()) return std::nullopt;
    return std::string(bytes.begin() + *offset, bytes.begin() + *offset + *length);
  }
};

}  // namespace

std::optional<std::map<std::string, std::string>> read_message_catalog(
    const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  if (file.bad()) return std::nullopt;
  Reader reader{bytes, false};
  const auto magic = reader.u32(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
  // The magic was read as little-endian; in a big-endian file its bytes come out reversed, and
  // this sets the order for the reads that follow.
  reader.swapped = *magic == kSwappedMagic;
  const auto count = reader.u32(8);
  const auto originals = reader.u32(12);
  const auto translations = reader.u32(16);
  if (!count || !originals || !translations) return std::nullopt;
  std::map<std::string, std::string> entries;
  // A count too large for the file ends at the first entry past its end, since each entry lies 8
  // bytes after the last.
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto id = reader.text(*originals, i);
    auto text = reader.text(*translations, i);
    if (!id || !text) return std::nullopt;
    if (id->empty()) continue;  // the catalogue's own header
    // For a repeated id, emplace keeps the first text.
    entries.emplace(std::move(*id), std::move(*text));
  }
  return entries;
}

}  // namespace houses::atlas::build
