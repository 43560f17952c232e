#include "latsheet/table_run.h"

#include <string>

namespace houses::latsheet {
namespace {

// Bytes gathered before they are handed to the sink: large writes, each
// followed by the start of its writeback.
constexpr std::size_t kChunk = 1 << 18;

}  // namespace

bool write_table(const Options& options, ByteSink& sink, const SectionBegun& begun, int threads) {
  SectionWorkers sections(options.grid, options.format, threads, begun);
  std::string out;
  out.reserve(2 * kChunk);
  append_table_start(out, options.format, options.grid);
  while (!sections.all_taken()) {
    // The next section, and whatever else is finished already, in order.
    sections.take(out);
    sections.take_finished(out, kChunk);
    if (out.size() < kChunk) continue;
    if (!sink.write(out)) return false;
    out.clear();
  }
  append_table_end(out, options.format);
  return sink.write(out);
}

}  // namespace houses::latsheet
