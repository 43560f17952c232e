// The fast paths' kernels with fused multiply-add (this file is compiled
// with -mfma on x86-64; fast_paths.cpp calls it only where the processor
// has the instruction).
#define HOUSES_FAST_KERNELS fused
#define HOUSES_FAST_FUSED
#include "core/detail/fast_kernels.inc"
