/*
 * Counts the processors this process may use, from its affinity mask or else the standard
 * library's figure, never below 1.
 */
#include "process/available_cores.h"

#include <windows.h>

#include <bit>
#include <thread>

namespace houses {

int available_cores() {
  DWORD_PTR process_mask = 0, system_mask = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask)) {
    // One set bit per permitted processor: a mask of 0x0F gives 4.
    const int count = std::popcount(static_cast<unsigned long long>(process_mask));
    if (count > 0) return count;
  }
  const unsigned reported = std::thread::hardware_concurrency();
  return reported > 0 ? static_cast<int>(reported) : 1;
}

}  // namespace houses
