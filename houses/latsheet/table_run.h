// The table run: every section of the grid computed, formatted and handed
// to the sink in the grid's order.
#pragma once

#include <cstdint>
#include <functional>

#include "files/text_stream.h"
#include "latsheet/options.h"

namespace houses::latsheet {

// Called as section `index` (0-based, of `count`), sidereal time `ramc`,
// is begun.
using Progress = std::function<void(int index, int count, std::int16_t ramc)>;

// Writes the whole table; false as soon as the sink fails (the rest is not
// computed).
bool write_table(const Options& options, ByteSink& sink, const Progress& progress);

}  // namespace houses::latsheet
