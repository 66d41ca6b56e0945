// The benchmark's CPU-bound loop (arithmetic, SRAM stores and loads, calls),
// shared by the speed benchmark and the state trace.
#pragma once

namespace kivo_bench {

inline constexpr const char* kKaLoop = R"(
        .org 0
start:  ldi   r26, 0x00
        ldi   r27, 0x38          ; X = start of SRAM
        ldi   r16, 0
        ldi   r17, 0
loop:   inc   r16
        add   r17, r16
        st    [x+], r17
        bsr   sub
        cmpi  r26, 0x40
        bfc   1, loop            ; until X reaches 0x3840
        ldi   r26, 0x00
        bra   loop
sub:    ld    r18, [-x]
        ld    r18, [x+]
        ret
)";

// The prescaler switched off through the protection window (IO 0x61 = 0:
// the main clock is the source clock), then the benchmark's loop.
inline constexpr const char* kKaLoopPrescalerOff = R"(
        .org 0
        ldi   r16, 0xC3
        out   0x34, r16
        ldi   r16, 0x00
        st    [0x0061], r16
start:  ldi   r26, 0x00
        ldi   r27, 0x38
        ldi   r16, 0
        ldi   r17, 0
loop:   inc   r16
        add   r17, r16
        st    [x+], r17
        bsr   sub
        cmpi  r26, 0x40
        bfc   1, loop
        ldi   r26, 0x00
        bra   loop
sub:    ld    r18, [-x]
        ld    r18, [x+]
        ret
)";

}  // namespace kivo_bench
