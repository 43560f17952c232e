#include "process/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace houses {

void map_pages_ahead(void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  // Whole pages only: the one the bytes begin in may hold other data.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t end = begin + size;
  // A kernel older than 5.14 refuses the request; the pages are then
  // mapped as they are written.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace houses
