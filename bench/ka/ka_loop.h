// The KA benchmark's CPU-bound loop over SRAM 0x3800-0x383F, shared by the
// speed benchmark and the state trace.
#pragma once

#include "bench/cpu_loop.h"

namespace kivo_bench {

#define KA_LOOP_WINDOW "        .equ LOOP_PAGE, 0x38\n        .equ LOOP_FIRST, 0x00\n        .equ LOOP_END, 0x40\n"

inline constexpr const char* kKaLoop = "        .org 0\n" KA_LOOP_WINDOW KIVO_BENCH_CPU_LOOP;

// The prescaler switched off through the protection window (IO 0x61 = 0:
// the main clock is the source clock), then the benchmark's loop.
inline constexpr const char* kKaLoopPrescalerOff = R"(
        .org 0
        ldi   r16, 0xC3
        out   0x34, r16
        ldi   r16, 0x00
        st    [0x0061], r16
)" KA_LOOP_WINDOW KIVO_BENCH_CPU_LOOP;

#undef KA_LOOP_WINDOW

}  // namespace kivo_bench
