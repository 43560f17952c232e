// Memory pages mapped ahead of their first use.
#pragma once

#include <cstddef>

namespace houses {

// Asks the system to map the pages of `size` bytes at `data` now, for
// writing, without changing a byte of them: those who write them later
// find them mapped instead of each faulting them in, where faults of
// several threads in the same stretch of memory wait for one another.
// While it runs, other threads may write the bytes. Where the system has no
// such request (or refuses it) the pages are mapped as they are written.
void map_pages_ahead(void* data, std::size_t size);

}  // namespace houses
