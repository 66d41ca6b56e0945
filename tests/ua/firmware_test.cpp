// Firmware on a UA device: assembled, loaded through the host interface,
// reset, run to a BREAK, and checked in registers and memory.
#include "tests/ua/ua_fixture.h"

namespace ua_test {
namespace {

using UaFirmware = UaDevice;

// Runs to the next halt; the BREAK at the end of every program below.
Breakpoint* runToBreak(Model_carbon& m) { return m.run(0xFFFFFFFF); }

TEST_F(UaFirmware, LoopsCallsAndSramStores) {
  load(R"(
        .org    0
        ldi     r16, 0x5A
        st      [0x100], r16
        ldi     r17, 3
        ldi     r18, 0
loop:   bsr     addone
        dec     r17
        bfc     1, loop
        st      [0x2FF], r18
        mulu    r18, r16        ; 3 * 0x5A = 0x10E
        break
addone: inc     r18
        ret
)");
  Breakpoint* halt = runToBreak(*m);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(data(0x100), 0x5A);
  EXPECT_EQ(data(0x2FF), 3);
  EXPECT_EQ(reg(0), 0x0E);
  EXPECT_EQ(reg(1), 0x01);
  unsigned long sp = 0;
  ASSERT_EQ(m->peekReg(258, &sp), 2);
  EXPECT_EQ(sp, 0x2FFu);  // calls returned
  // The store also reached SRAM row 0x100 AND 0x1FF of the chip.
  EXPECT_EQ(chipOf(*m).sram[0x100], 0x5A);
  EXPECT_EQ(chipOf(*m).sram[0x0FF], 3);
}

TEST_F(UaFirmware, BreakIsReportedByItsStepWithAGrowingCount) {
  load(R"(
        .org    0
        nop
        break
        break
        nop
)");
  EXPECT_EQ(pc(), 2u);  // the reset ran word 0
  Breakpoint* first = m->step(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->type, BP_BREAK_INSTR);
  EXPECT_EQ(first->address, 2u);
  EXPECT_EQ(first->hitPc, 4u);
  EXPECT_EQ(pc(), 4u);
  const int count = first->hitCount;
  Breakpoint* second = m->step(5);  // ends at the second break
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->hitCount, count + 1);
  EXPECT_EQ(pc(), 6u);
  EXPECT_EQ(m->step(1), nullptr);
}

TEST_F(UaFirmware, TimerOneOverflowInterrupt) {
  load(R"(
        .org    0
        bra     start
        .org    10              ; vector 5: timer 1 overflow
        bra     ovf
start:  ldi     r16, 0xFF
        st      [0x85], r16     ; TCNT1H
        ldi     r16, 0xF0
        st      [0x84], r16     ; TCNT1L
        ldi     r16, 1
        st      [0x6F], r16     ; overflow interrupt enable
        st      [0x81], r16     ; clock / 1
        fset    7
wait:   ld      r17, [0x100]
        cmpi    r17, 0
        bfs     1, wait
        break
ovf:    ldi     r20, 0x11
        st      [0x100], r20
        reti
)");
  ASSERT_NE(runToBreak(*m), nullptr);
  EXPECT_EQ(data(0x100), 0x11);
  EXPECT_EQ(data(0x36) & 1, 0) << "entering the handler cleared the overflow flag";
  EXPECT_EQ(reg(20), 0x11);
  EXPECT_LT(data(0x85), 2) << "the counter wrapped";
}

TEST_F(UaFirmware, UsartTransmitSetsTransmitComplete) {
  load(R"(
        .org    0
        ldi     r16, 0x08
        st      [0xC1], r16     ; transmitter enable
        ldi     r16, 0x41
        st      [0xC6], r16
wait:   ld      r17, [0xC0]
        skbs    r17, 6
        bra     wait
        break
)");
  EXPECT_EQ(data(0xC0) & 0x60, 0x20) << "data register empty after reset";
  ASSERT_NE(runToBreak(*m), nullptr);
  EXPECT_EQ(data(0xC0) & 0x40, 0x40);
  EXPECT_EQ(chipOf(*m).io.udr0_tx & 0xFF, 0x41);
  // Writing 1 clears the flag.
  const unsigned char one = 0x40;
  m->writeMemory(0xC0, 1, &one, SEG_DATA);
  EXPECT_EQ(data(0xC0) & 0x40, 0x40) << "the host writes the net as it stands";
}

TEST_F(UaFirmware, EepromWriteAndRead) {
  load(R"(
        .org    0
        ldi     r16, 0x10
        out     0x21, r16       ; EEARL
        ldi     r16, 0xA7
        out     0x20, r16       ; EEDR
        ioset   0x1F, 2         ; master program enable
        ioset   0x1F, 1         ; program enable
wait:   skioc   0x1F, 1
        bra     wait
        ldi     r16, 0
        out     0x20, r16
        ioset   0x1F, 0         ; read
        in      r18, 0x20
        st      [0x100], r18
        break
)");
  ASSERT_NE(runToBreak(*m), nullptr);
  unsigned char b = 0;
  ASSERT_EQ(m->readMemory(0x10, 1, &b, SEG_EEPROM), 1);
  EXPECT_EQ(b, 0xA7);
  EXPECT_EQ(data(0x100), 0xA7);
}

TEST_F(UaFirmware, EepromWriteNeedsTheMasterEnable) {
  load(R"(
        .org    0
        ldi     r16, 0x10
        out     0x21, r16
        ldi     r16, 0xA7
        out     0x20, r16
        ioset   0x1F, 1         ; program enable without the master enable
        nop
        break
)");
  ASSERT_NE(runToBreak(*m), nullptr);
  unsigned char b = 0;
  m->readMemory(0x10, 1, &b, SEG_EEPROM);
  EXPECT_EQ(b, 0xFF);
}

TEST_F(UaFirmware, SleepEndsWithTheWatchdogInterrupt) {
  load(R"(
        .org    0
        bra     start
        bra     wdt             ; vector 1
start:  ldi     r16, 0x40
        st      [0x60], r16     ; watchdog interrupt enable
        ldi     r16, 1
        out     0x33, r16       ; sleep enable
        fset    7
        sleep
        ldi     r16, 0x77
        st      [0x101], r16
        break
wdt:    ldi     r17, 1
        st      [0x100], r17
        reti
)");
  // Asleep after a few steps, then woken by the watchdog.
  bool slept = false;
  Breakpoint* halt = nullptr;
  for (int i = 0; i < 5000 && !halt; ++i) {
    halt = m->step(1);
    if (chipOf(*m).cpuwait_slp) slept = true;
  }
  ASSERT_NE(halt, nullptr);
  EXPECT_TRUE(slept);
  EXPECT_EQ(data(0x100), 1);
  EXPECT_EQ(data(0x101), 0x77);
  EXPECT_EQ(data(0x60) & 0x80, 0) << "the handler's entry cleared the flag";
}

TEST_F(UaFirmware, WatchdogResetSetsItsFlag) {
  load(R"(
        .org    0
        in      r16, 0x34       ; MCUSR
        st      [0x100], r16
        ldi     r17, 0
        out     0x34, r17
        ldi     r16, 0x08
        st      [0x60], r16     ; watchdog reset enable
loop:   bra     loop
)");
  m->step(3);
  EXPECT_EQ(data(0x100), 0x01) << "power-on flag";
  m->cycle(2000);
  // The chip reset itself and the program ran again from 0.
  EXPECT_EQ(data(0x100), 0x08);
}

}  // namespace
}  // namespace ua_test
