#include "latsheet/table_run.h"

#include <string>

namespace houses::latsheet {
namespace {

// Bytes gathered before they are handed to the sink: large writes, each
// followed by the start of its writeback.
constexpr std::size_t kChunk = 1 << 18;

}  // namespace

bool write_table(const Options& options, ByteSink& sink, const SectionBegun& begun, int threads) {
  SectionWorkers sections(options.grid, options.format, threads, begun, kChunk);
  std::string edge;  // what comes before the first section, and after the last
  append_table_start(edge, options.format, options.grid);
  if (!edge.empty() && !sink.write(edge)) return false;
  while (!sections.all_taken()) {
    // The next sections in order, as soon as a chunk of them is finished.
    if (!sink.write(sections.take())) return false;
  }
  edge.clear();
  append_table_end(edge, options.format);
  return edge.empty() || sink.write(edge);
}

}  // namespace houses::latsheet
