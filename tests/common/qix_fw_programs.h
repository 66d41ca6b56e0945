// Firmware programs that exercise the system units of the chips of the
// Qix design (the same IO map and vector table): the NVM ready interrupt,
// the sleep instruction with the wake-up by that interrupt, and the
// watchdog's reset. Each family's firmware tests assemble them for its
// device and check the outcome.
#pragma once

#include <string>

namespace qix_test {

// The ready interrupt is a level request: while the EEPROM is idle the
// ready flag stays set, so the handler (vector 30) runs as soon as the
// enable is set and interrupts are on; it counts at 0x3800 and ends the
// request by clearing the enable, and reti returns to the program, which
// copies the count into r20 and sets r22 = 0x5A at `stop`.
constexpr const char* kReadyInterruptProgram = R"(
        .org 0
        jmp   start
        .org 0x78                  ; vector 30: the NVM ready request
        jmp   ready
start:  ldi   r16, 0
        st    [0x3800], r16
        ldi   r16, 1
        st    [0x1003], r16        ; enable the ready interrupt
        fset  7
        nop
        nop
        nop
        ld    r20, [0x3800]
        ldi   r22, 0x5A            ; reached after the return
stop:   bra   stop
ready:  ld    r18, [0x3800]
        inc   r18
        st    [0x3800], r18
        ldi   r18, 0
        st    [0x1003], r18        ; the flag stays set while the EEPROM is idle
        reti
)";

// The program's sleep configuration (IO 0x0050) comes from SLEEPCTL.
constexpr const char* kSleepOnly = R"(
        .org    0
        ldi     r16, 0
        st      [0x3803], r16
        ldi     r16, SLEEPCTL
        st      [0x0050], r16
        sleep
        ldi     r16, 1
        st      [0x3803], r16
idle:   bra     idle
)";

// An EEPROM page write is started, the ready flag cleared while it runs and its
// interrupt enabled; the chip sleeps until the write ends and the ready
// interrupt (vector 30) wakes it. The handler runs before the code after
// the sleep instruction, which copies the handler count; the two-word load
// right after the sleep keeps its second word across it.
constexpr const char* kSleepAndWake = R"(
        .org    0
        jmp     start
        .org    120
        jmp     ready
start:  ldi     r16, 0
        st      [0x3800], r16
        st      [0x3803], r16
        ldi     r16, 0x42
        st      [0x14F0], r16   ; EEPROM byte 0xF0 into the page buffer
        ldi     r16, 0x3C
        out     0x34, r16       ; NVM command window
        ldi     r16, 0x01
        st      [0x1000], r16   ; write the page (the byte only clears bits)
        ldi     r16, 1
        st      [0x1004], r16   ; clear the ready flag while the EEPROM is busy
        st      [0x1003], r16   ; ready interrupt enable
        ldi     r16, SLEEPCTL
        st      [0x0050], r16
        fset    7
        sleep
        ld      r17, [0x3800]
        inc     r17
        st      [0x3803], r17   ; handler count + 1
idle:   bra     idle
ready:  push    r16
        ld      r16, [0x3800]
        inc     r16
        st      [0x3800], r16
        ldi     r16, 0
        st      [0x1003], r16
        pop     r16
        reti
)";

// Each start stores IO 0x0040, clears the flags, counts the start, then
// enables the watchdog with period code 1 through the protection window;
// r19 selects a loop with or without the watchdog restart instruction.
inline std::string watchdogProgram(bool restart) {
  return std::string(R"(
        .org    0
        ldi     r19, )") + (restart ? "1" : "0") + R"(
start:  ld      r16, [0x0040]
        st      [0x3804], r16
        ldi     r16, 0x3F
        st      [0x0040], r16
        ld      r17, [0x3805]
        inc     r17
        st      [0x3805], r17
        ldi     r16, 0xC3
        out     0x34, r16       ; IO-register protection window
        ldi     r16, 0x01
        st      [0x0100], r16   ; period code 1: 8 watchdog cycles
loop:   skbc    r19, 0
        wdrst
        bra     loop
)";
}

}  // namespace qix_test
