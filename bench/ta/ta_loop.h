// The TA benchmark's CPU-bound loop (arithmetic, SRAM stores and loads,
// calls), shared by the speed benchmark and the state trace.
#pragma once

namespace ta_bench {

inline constexpr const char* kTaLoop = R"(
        .org 0
start:  ldi   r26, 0x00
        ldi   r27, 0x01          ; X = start of SRAM
        ldi   r16, 0
        ldi   r17, 0
loop:   inc   r16
        add   r17, r16
        st    [x+], r17
        bsr   sub
        cmpi  r26, 0x40
        bfc   1, loop            ; until X reaches 0x140
        ldi   r26, 0x00
        bra   loop
sub:    ld    r18, [-x]
        ld    r18, [x+]
        ret
)";

}  // namespace ta_bench
