// The TA benchmark's CPU-bound loop over SRAM 0x100-0x13F, shared by the
// speed benchmark and the state trace.
#pragma once

#include "bench/cpu_loop.h"

namespace ta_bench {

inline constexpr const char* kTaLoop =
    "        .org 0\n        .equ LOOP_PAGE, 0x01\n        .equ LOOP_FIRST, 0x00\n        .equ LOOP_END, 0x40\n"
    KIVO_BENCH_CPU_LOOP;

}  // namespace ta_bench
