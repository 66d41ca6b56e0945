// The WA benchmark's CPU-bound loop over SRAM 0x40-0x57 (the stack lies
// above), shared by the speed benchmark and the state trace. Reduced-core
// instructions only.
#pragma once

#include "bench/cpu_loop.h"

namespace kivo_bench {

inline constexpr const char* kWaLoop =
    "        .core reduced\n        .org 0\n        .equ LOOP_PAGE, 0x00\n        .equ LOOP_FIRST, 0x40\n"
    "        .equ LOOP_END, 0x58\n" KIVO_BENCH_CPU_LOOP;

}  // namespace kivo_bench
