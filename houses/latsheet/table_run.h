// The table run: every section of the grid computed and formatted (on as
// many threads as asked), and handed to the sink in the grid's order as the
// sections are finished, so that writing overlaps computing.
#pragma once

#include "files/text_stream.h"
#include "latsheet/options.h"
#include "latsheet/section_workers.h"

namespace houses::latsheet {

// Writes the whole table; false as soon as the sink fails (the rest is not
// computed). The bytes do not depend on the number of threads.
bool write_table(const Options& options, ByteSink& sink, const SectionBegun& begun,
                 int threads = 1);

}  // namespace houses::latsheet
