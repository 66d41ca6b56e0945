// The PA benchmark's CPU-bound loop over SRAM 0x3800-0x383F, shared by the
// speed benchmark and the state trace.
#pragma once

#include "bench/cpu_loop.h"

namespace kivo_bench {

inline constexpr const char* kPaLoop =
    "        .org 0\n"
    "        .equ LOOP_PAGE, 0x38\n"
    "        .equ LOOP_FIRST, 0x00\n"
    "        .equ LOOP_END, 0x40\n" KIVO_BENCH_CPU_LOOP;

}  // namespace kivo_bench
