// The UA benchmark's workload: the CPU-bound loop over SRAM 0x100-0x13F with
// timer 0 counting beside it, shared by the speed benchmark and the state
// trace.
#pragma once

#include "bench/cpu_loop.h"

namespace ua_bench {

inline constexpr const char* kUaLoop = R"(
        .org 0
        .equ LOOP_PAGE, 0x01
        .equ LOOP_FIRST, 0x00
        .equ LOOP_END, 0x40
        ldi   r16, 1
        out   0x25, r16          ; TCCR0B: timer 0 at /1
)" KIVO_BENCH_CPU_LOOP;

}  // namespace ua_bench
