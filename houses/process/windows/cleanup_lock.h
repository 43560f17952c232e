// The lock behind cleanup::Critical on Windows, for the console-event
// handler that runs the chain.
#pragma once

#include <windows.h>

namespace houses::cleanup {

CRITICAL_SECTION& lock();

}  // namespace houses::cleanup
