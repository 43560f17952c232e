#include "process/helper_thread.h"

#include <utility>

namespace houses {

HelperThread::HelperThread() noexcept = default;
HelperThread::HelperThread(State* state) noexcept : state_(state) {}
HelperThread::HelperThread(HelperThread&& other) noexcept = default;

HelperThread& HelperThread::operator=(HelperThread&& other) noexcept {
  if (this != &other) {
    if (joinable()) join();
    state_ = std::move(other.state_);
  }
  return *this;
}

HelperThread::~HelperThread() {
  if (joinable()) join();
}

}  // namespace houses
