// How many processors this process may run on.
#pragma once

namespace houses {

// The processors of the process's affinity mask (so that `taskset -c 0`
// gives 1), at least 1.
int available_cores();

}  // namespace houses
