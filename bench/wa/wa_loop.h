// The WA benchmark's CPU-bound loop (arithmetic, SRAM stores and loads
// through a pointer, a call), shared by the speed benchmark and the state
// trace. Reduced-core instructions only.
#pragma once

namespace kivo_bench {

inline constexpr const char* kWaLoop = R"(
        .core reduced
        .org 0
start:  ldi   r26, 0x40
        ldi   r27, 0x00          ; X = start of SRAM
        ldi   r16, 0
        ldi   r17, 0
loop:   inc   r16
        add   r17, r16
        st    [x+], r17
        bsr   sub
        cmpi  r26, 0x58
        bfc   1, loop            ; until X reaches 0x58 (the stack lies above)
        ldi   r26, 0x40
        bra   loop
sub:    ld    r18, [-x]
        ld    r18, [x+]
        ret
)";

}  // namespace kivo_bench
