/*
 * Moves and ends thread groups without needing State's definition, which differs by system.
 */
#include "process/helper_thread.h"

#include <utility>

namespace houses {

HelperThreads::HelperThreads() noexcept = default;
HelperThreads::HelperThreads(HelperThreads&& other) noexcept = default;

HelperThreads& HelperThreads::operator=(HelperThreads&& other) noexcept {
  if (this != &other) {
    // Join first: the assignment below deletes the old State, which running threads still use.
    join();
    state_ = std::move(other.state_);
  }
  return *this;
}

HelperThreads::~HelperThreads() { join(); }

}  // namespace houses
