// The benchmarks' CPU-bound loop (arithmetic, SRAM stores and loads through
// a pointer, calls), one text for every family. X walks a window of SRAM in
// page LOOP_PAGE from low byte LOOP_FIRST up to LOOP_END, storing a running
// sum; the call reads the stored byte back. A family's program puts its
// `.equ` values (and any prelude) in front:
//
//   inline constexpr const char* kMyLoop =
//       ".org 0\n.equ LOOP_PAGE, 0x38\n.equ LOOP_FIRST, 0\n.equ LOOP_END, 0x40\n"
//       KIVO_BENCH_CPU_LOOP;
//
// Only instructions the reduced core also has are used.
#pragma once

#define KIVO_BENCH_CPU_LOOP \
  "start:  ldi   r26, LOOP_FIRST\n" \
  "        ldi   r27, LOOP_PAGE     ; X = start of the SRAM window\n" \
  "        ldi   r16, 0\n" \
  "        ldi   r17, 0\n" \
  "loop:   inc   r16\n" \
  "        add   r17, r16\n" \
  "        st    [x+], r17\n" \
  "        bsr   sub\n" \
  "        cmpi  r26, LOOP_END\n" \
  "        bfc   1, loop            ; until X reaches the end of the window\n" \
  "        ldi   r26, LOOP_FIRST\n" \
  "        bra   loop\n" \
  "sub:    ld    r18, [-x]\n" \
  "        ld    r18, [x+]\n" \
  "        ret\n"
