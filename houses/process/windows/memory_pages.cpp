#include "process/memory_pages.h"

namespace houses {

// Windows has no request that maps pages for writing without touching them:
// they are mapped as they are written.
void map_pages_ahead(void*, std::size_t) {}

}  // namespace houses
