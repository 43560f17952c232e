#include "latsheet/table_run.h"

#include <string>

#include "latsheet/section.h"

namespace houses::latsheet {
namespace {

// Bytes gathered before they are handed to the sink.
constexpr std::size_t kChunk = 1 << 16;

}  // namespace

bool write_table(const Options& options, ByteSink& sink, const Progress& progress) {
  const Grid& grid = options.grid;
  std::string out;
  out.reserve(2 * kChunk);
  append_table_start(out, options.format, grid);
  Section section;
  const int count = grid.ramc.count();
  for (int k = 0; k < count; ++k) {
    const auto ramc = static_cast<std::int16_t>(grid.ramc.at(k));
    if (progress) progress(k, count, ramc);
    compute_section(grid, ramc, section);
    append_table_section(out, options.format, section, k == 0);
    if (out.size() >= kChunk) {
      if (!sink.write(out)) return false;
      out.clear();
    }
  }
  append_table_end(out, options.format);
  return sink.write(out);
}

}  // namespace houses::latsheet
