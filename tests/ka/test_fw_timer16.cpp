// The 16-bit timer at IO 0x0A00: firmware on a booted KA device for the
// overflow interrupt, the clock selects, the counting modes, the 16-bit
// access latch, the command, flag and set registers, the compare
// interrupts, and the timer ending an idle sleep.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"
#include "tests/ka/per_fixture.h"

namespace ka_test {
namespace {

class FwTimer16 : public ::testing::Test {
 protected:
  int io(unsigned address) { return h.readIo(address); }
  void runToDone() {
    ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 4000));
    for (int i = 0; i < 4; ++i) h.cycle();
  }
  // The count values the timer takes, one per change, after `skip` cycles.
  std::vector<uint16_t> countSequence(std::size_t n, int limit = 4000) {
    std::vector<uint16_t> seq;
    uint16_t last = h.m().timer_count;
    for (int i = 0; i < limit && seq.size() < n; ++i) {
      h.cycle();
      if (h.m().timer_count != last) seq.push_back(last = h.m().timer_count);
    }
    return seq;
  }
  KaCpuHarness h;
};

TEST_F(FwTimer16, ResetValues) {
  h.load(".org 0\ndone: bra done\n");
  const unsigned regs[] = {0x0A00, 0x0A01, 0x0A02, 0x0A03, 0x0A04, 0x0A05, 0x0A06, 0x0A07, 0x0A09, 0x0A0A, 0x0A0B,
                           0x0A0C, 0x0A0E, 0x0A0F, 0x0A20, 0x0A21, 0x0A26, 0x0A27, 0x0A28, 0x0A29, 0x0A2A, 0x0A2B,
                           0x0A2C, 0x0A2D, 0x0A36, 0x0A37, 0x0A38, 0x0A39, 0x0A3A, 0x0A3B, 0x0A3C, 0x0A3D};
  for (unsigned a : regs) {
    const bool ff = a == 0x0A26 || a == 0x0A27 || a == 0x0A36 || a == 0x0A37;
    EXPECT_EQ(io(a), ff ? 0xFF : 0x00) << std::hex << a;
  }
}

// Period 49, overflow interrupt on: vector 8 (byte 0x0020) every 50 cycles;
// the handler counts and clears the flag by writing one.
TEST_F(FwTimer16, OverflowInterruptEveryPeriodPlusOneCycles) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x20
        jmp ovf
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 49
        st  [0x0A26], r16
        ldi r16, 0
        st  [0x0A27], r16
        ldi r16, 1
        st  [0x0A0A], r16
        fset 7
        st  [0x0A00], r16
loop:   bra loop
ovf:    push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0A0B], r16
        pop r16
        reti
)");
  int last = -1, periods = 0;
  for (int i = 0; i < 1000; ++i) {
    const uint16_t before = h.m().timer_count;
    h.cycle();
    if (before == 49 && h.m().timer_count == 0) {
      EXPECT_EQ(h.m().timer_flag_ovf, 1) << "cycle " << i;
      if (last >= 0) {
        EXPECT_EQ(i - last, 50) << "cycle " << i;
      }
      last = i, ++periods;
    }
  }
  EXPECT_GE(periods, 15);
  EXPECT_GE(h.sram(0x3800), periods - 1);
  EXPECT_LE(h.sram(0x3800), periods);
  EXPECT_EQ(io(0x0A26), 49);
  EXPECT_EQ(io(0x0A27), 0);
}

// Clock select s divides the main clock by 1, 2, 4 ... 1024: the cycles
// between two count changes.
TEST_F(FwTimer16, ClockSelectDividesTheMainClock) {
  struct Case {
    uint8_t select;
    int cycles;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 8}, Case{5, 64}, Case{7, 1024}}) {
    SCOPED_TRACE(int(c.select));
    h.load(".org 0\n ldi r16, " + std::to_string((c.select << 1) | 1) + "\n st [0x0A00], r16\ndone: bra done\n");
    std::vector<long> at;
    uint16_t last = h.m().timer_count;
    for (long i = 0; i < 6L * c.cycles + 100 && at.size() < 4; ++i) {
      h.cycle();
      if (h.m().timer_count != last) last = h.m().timer_count, at.push_back(i);
    }
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[2] - at[1], c.cycles);
    EXPECT_EQ(at[3] - at[2], c.cycles);
  }
}

// The counting modes over a period of 3 (count strobe every cycle).
TEST_F(FwTimer16, ModesOverAPeriodOfThree) {
  struct Case {
    const char* name;
    uint8_t mode, split;
    std::vector<uint16_t> seq;
  };
  const Case cases[] = {
      {"normal", 0, 0, {1, 2, 3, 0, 1, 2, 3, 0}},
      {"single-slope PWM", 3, 0, {1, 2, 3, 0, 1, 2, 3, 0}},
      {"dual slope", 5, 0, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
      {"split", 0, 1, {0x0303, 0x0202, 0x0101, 0x0000, 0x0303, 0x0202}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.load(std::string(".org 0\n") + "ldi r16, " + std::to_string(c.split) + "\n st [0x0A03], r16\n" +
           "ldi r16, 3\n st [0x0A26], r16\n st [0x0A27], r16\n" +  // split: both bytes; else low then high
           (c.split ? "" : "ldi r16, 3\n st [0x0A26], r16\n ldi r16, 0\n st [0x0A27], r16\n") +
           "ldi r16, " + std::to_string(c.mode) + "\n st [0x0A01], r16\n" +
           "ldi r16, 1\n st [0x0A00], r16\ndone: bra done\n");
    EXPECT_EQ(countSequence(c.seq.size()), c.seq);
    if (c.mode == 5) {
      // The count-down bit of 0x0A04 follows the direction.
      for (int i = 0; i < 20; ++i) {
        const uint16_t before = h.m().timer_count;
        h.cycle();
        if (h.m().timer_count < before) {
          EXPECT_EQ(io(0x0A04) & 1, 1);
        } else if (h.m().timer_count > before && before != 0) {
          EXPECT_EQ(io(0x0A04) & 1, 0);
        }
      }
    }
    if (c.split) {
      EXPECT_EQ(io(0x0A06), 0) << "buffer valid reads 0 in split mode";
    }
  }
}

// Single-slope PWM: output n is set at the bottom and cleared at compare n,
// so its duty is compare n / (period + 1); compare 0 keeps it low.
TEST_F(FwTimer16, SingleSlopePwmDuty) {
  h.load(R"(
        .org 0
        ldi r16, 7
        st  [0x0A26], r16
        ldi r16, 0
        st  [0x0A27], r16      ; period 7: 8 counts
        ldi r16, 2
        st  [0x0A28], r16
        ldi r16, 0
        st  [0x0A29], r16      ; compare 0 = 2
        ldi r16, 6
        st  [0x0A2A], r16
        ldi r16, 0
        st  [0x0A2B], r16      ; compare 1 = 6
        ldi r16, 0x73          ; outputs 0-2 enabled, single-slope PWM
        st  [0x0A01], r16
        ldi r16, 1
        st  [0x0A00], r16
done:   bra done
)");
  runToDone();
  int high[3] = {0, 0, 0};
  for (int i = 0; i < 800; ++i) {
    h.cycle();
    for (int n = 0; n < 3; ++n) high[n] += (h.m().timer_output_value >> n) & 1;
  }
  EXPECT_EQ(high[0], 200) << "2 of 8";
  EXPECT_EQ(high[1], 600) << "6 of 8";
  EXPECT_EQ(high[2], 0) << "compare 0: always low";
  EXPECT_EQ(h.m().timer_pin_enable_lo, 7);
}

// The same outputs on the pins: with port B's directions set they drive
// PB0-PB2, or PB3-PB5 with IO 0x0202 bits 2-0 set, and the input register
// follows them.
TEST_F(FwTimer16, PwmOutputsDriveTheirPins) {
  for (const int alternate : {0, 1}) {
    KaCpuHarness pins;
    std::string program = R"(
        .org 0
        ldi r16, 0x3F
        st  [0x0421], r16      ; PB0-PB5 outputs
        ldi r16, ALT
        st  [0x0202], r16
        ldi r17, 0
        ldi r16, 7
        st  [0x0A26], r16
        st  [0x0A27], r17      ; period 7: 8 counts
        ldi r16, 2
        st  [0x0A28], r16
        st  [0x0A29], r17      ; compare 0 = 2
        ldi r16, 6
        st  [0x0A2A], r16
        st  [0x0A2B], r17      ; compare 1 = 6
        ldi r16, 0x73
        st  [0x0A01], r16
        ldi r16, 1
        st  [0x0A00], r16
done:   bra done
)";
    program.replace(program.find("ALT"), 3, alternate ? "7" : "0");
    pins.load(program);
    for (int i = 0; i < 400; ++i) pins.cycle();
    const unsigned shift = alternate ? 11 : 8, other = alternate ? 8 : 11;
    int high[3] = {0, 0, 0}, mismatches = 0, otherHigh = 0;
    for (int i = 0; i < 800; ++i) {
      pins.cycle();
      const uint32_t in = pins.m().pin_in;
      for (int n = 0; n < 3; ++n) {
        const unsigned level = (in >> (shift + n)) & 1u;
        high[n] += level;
        mismatches += level != ((pins.m().timer_output_value >> n) & 1u);
        otherHigh += (in >> (other + n)) & 1u;
      }
    }
    EXPECT_EQ(high[0], 200) << "alternate " << alternate;
    EXPECT_EQ(high[1], 600) << "alternate " << alternate;
    EXPECT_EQ(high[2], 0) << "alternate " << alternate;
    EXPECT_EQ(mismatches, 0) << "the pins follow the outputs in the same cycle";
    EXPECT_EQ(otherHigh, 0) << "the other three pins stay at their output register";
  }
}

// A period written to the buffer while the timer runs is valid (0x0A06 bit
// 0) until the next update at the top, where the period takes it.
TEST_F(FwTimer16, BufferedPeriodTakesEffectAtTheTop) {
  h.load(R"(
        .org 0
        ldi r16, 200
        st  [0x0A26], r16
        ldi r16, 0
        st  [0x0A27], r16      ; period 200
        ldi r16, 1
        st  [0x0A00], r16
        ldi r16, 50
        st  [0x0A36], r16
        ldi r16, 0
        st  [0x0A37], r16      ; period buffer 50
        ld  r20, [0x0A06]
        ld  r21, [0x0A26]
done:   bra done
)");
  runToDone();
  EXPECT_EQ(h.reg(20), 0x01) << "the period buffer is valid";
  EXPECT_EQ(h.reg(21), 200) << "the period waits for the update";
  ASSERT_TRUE(runUntil(h, 400, [&] { return h.m().timer_count == 0; }));
  EXPECT_EQ(io(0x0A26), 50);
  EXPECT_EQ(io(0x0A06), 0);
  const std::vector<uint16_t> seq = countSequence(51);
  ASSERT_EQ(seq.size(), 51u);
  EXPECT_EQ(seq[49], 50);
  EXPECT_EQ(seq[50], 0) << "counts 1..50, then 0";
}

// Low-then-high reads of the running count give consistent 16-bit values;
// a write of the low byte alone changes only the latch.
TEST_F(FwTimer16, SixteenBitAccessLatch) {
  h.load(R"(
        .org 0
        ldi r16, 0x34
        st  [0x0A20], r16      ; low byte only: the latch
        ld  r21, [0x0A0F]
        ld  r20, [0x0A20]      ; (loads the latch with the high byte)
        st  [0x0A0F], r16      ; the latch written directly
        ldi r16, 0x12
        st  [0x0A21], r16      ; high byte: both bytes, count = 0x1234
        ld  r22, [0x0A20]
        ld  r23, [0x0A21]
        ldi r16, 0xF0
        st  [0x0A20], r16
        ldi r16, 0x01
        st  [0x0A21], r16      ; count = 0x01F0
        ldi r16, 1
        st  [0x0A00], r16      ; count every cycle
        ldi r30, 0x00
        ldi r31, 0x38
        ldi r18, 16
again:  ld  r16, [0x0A20]
        ld  r17, [0x0A21]
        st  [z+], r16
        st  [z+], r17
        dec r18
        bfc 1, again
done:   bra done
)");
  runToDone();
  EXPECT_EQ(h.reg(20), 0x00) << "the count kept its low byte";
  EXPECT_EQ(h.reg(21), 0x34) << "the latch holds the low byte written";
  EXPECT_EQ(h.reg(22), 0x34);
  EXPECT_EQ(h.reg(23), 0x12);
  // Every pair is one count value: successive values step by the loop's length.
  std::vector<unsigned> v;
  for (unsigned i = 0; i < 16; ++i) v.push_back(h.sram(0x3800 + 2 * i) | h.sram(0x3801 + 2 * i) << 8);
  EXPECT_LT(v.front(), 0x0200u);
  EXPECT_GT(v.back(), 0x0200u) << "the reads cross the high byte's change";
  for (std::size_t i = 2; i < v.size(); ++i) EXPECT_EQ(v[i] - v[i - 1], v[1] - v[0]) << i;
}

// RESET (0x0C to 0x0A05) is ignored while the timer runs and clears it
// when stopped; 0x0A0B is write-one-to-clear; 0x0A0C raises flags; compare
// channel n sets flag bit 4+n and, enabled, enters vector 10+n.
TEST_F(FwTimer16, CommandsFlagsAndCompareInterrupts) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x28
        jmp cmp0
        .org 0x30
        jmp cmp2
start:  ldi r16, 0x0F
        st  [0x0A00], r16      ; enabled, clock select 7
        ldi r16, 0x0C
        st  [0x0A05], r16      ; RESET while enabled: ignored
        nop
        nop
        ld  r20, [0x0A00]
        ld  r21, [0x0A04]
        ldi r16, 0
        st  [0x0A00], r16
        ldi r16, 0x33
        st  [0x0A26], r16
        ldi r16, 0x0C
        st  [0x0A05], r16      ; RESET while stopped
        nop
        nop
        ld  r22, [0x0A26]
        ldi r16, 0x71
        st  [0x0A0C], r16      ; raise overflow and compare 0-2
        ld  r23, [0x0A0B]
        ldi r16, 0x21
        st  [0x0A0B], r16      ; clear overflow and compare 1
        ld  r24, [0x0A0B]
        ldi r16, 0x50
        st  [0x0A0B], r16
        ldi r16, 0
        st  [0x3800], r16
        st  [0x3801], r16
        ldi r16, 99
        st  [0x0A26], r16
        ldi r16, 0
        st  [0x0A27], r16
        ldi r16, 20
        st  [0x0A28], r16
        ldi r16, 0
        st  [0x0A29], r16
        ldi r16, 70
        st  [0x0A2C], r16
        ldi r16, 0
        st  [0x0A2D], r16
        ldi r16, 0x50
        st  [0x0A0A], r16      ; compare 0 and 2 interrupts
        fset 7
        ldi r16, 1
        st  [0x0A00], r16
loop:   bra loop
cmp0:   push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 0x10
        st  [0x0A0B], r16
        pop r16
        reti
cmp2:   push r16
        ld  r16, [0x3801]
        inc r16
        st  [0x3801], r16
        ldi r16, 0x40
        st  [0x0A0B], r16
        pop r16
        reti
)");
  for (int i = 0; i < 3000; ++i) h.cycle();
  EXPECT_EQ(h.reg(20), 0x0F) << "RESET ignored while enabled";
  EXPECT_EQ(h.reg(21), 0x00) << "the command lasts one timer clock";
  EXPECT_EQ(h.reg(22), 0xFF) << "RESET sets the period's low byte";
  EXPECT_EQ(h.reg(23), 0x71);
  EXPECT_EQ(h.reg(24), 0x50);
  EXPECT_GE(h.sram(0x3800), 25) << "vector 10 every period of 100 cycles";
  EXPECT_GE(h.sram(0x3801), 25) << "vector 12";
  EXPECT_LE(std::abs(int(h.sram(0x3800)) - int(h.sram(0x3801))), 1);
}

// Idle sleep ends at the overflow interrupt; in standby the prescaler stops
// and the timer does not wake the CPU.
TEST_F(FwTimer16, OverflowEndsIdleSleepButStandbyStopsThePrescaler) {
  struct Case {
    uint8_t sleepCtl;
    bool wakes;
  };
  for (const Case& c : {Case{0x01, true}, Case{0x03, false}}) {
    SCOPED_TRACE(int(c.sleepCtl));
    h.load(std::string(R"(
        .org 0
        jmp start
        .org 0x20
        jmp ovf
start:  ldi r16, 0
        st  [0x3800], r16
        st  [0x3801], r16
        ldi r16, 0x40
        st  [0x0A26], r16
        ldi r16, 0x00
        st  [0x0A27], r16      ; period 0x0040
        ldi r16, 1
        st  [0x0A0A], r16
        ldi r16, )") + std::to_string(c.sleepCtl) + R"(
        st  [0x0050], r16
        fset 7
        ldi r16, 1
        st  [0x0A00], r16
        sleep
        ldi r16, 0x55
        st  [0x3801], r16
done:   bra done
ovf:    push r16
        ldi r16, 1
        st  [0x3800], r16
        st  [0x0A0B], r16
        pop r16
        reti
)");
    for (int i = 0; i < 200; ++i) h.cycle();
    EXPECT_NE(h.m().sleep_depth & 1u, 0u) << "asleep";
    // Asleep, a cycle of the device is one oscillator tick, not a main-clock period.
    const uint16_t prescaler = h.m().timer_prescaler;
    for (int i = 0; i < 3000; ++i) h.cycle();
    if (c.wakes) {
      EXPECT_EQ(h.sram(0x3800), 1);
      EXPECT_EQ(h.sram(0x3801), 0x55) << "the instruction after sleep ran";
    } else {
      EXPECT_EQ(h.sram(0x3801), 0);
      EXPECT_EQ(h.m().timer_prescaler, prescaler) << "the prescaler stops in standby";
    }
  }
}

// A capture timer on clock select 2 counts with the 16-bit timer's count enable.
TEST_F(FwTimer16, CaptureTimerCountsOnTheTimersCountEnable) {
  h.load(R"(
        .org 0
        ldi r16, 0xFF
        st  [0x0A4C], r16
        st  [0x0A4D], r16
        ldi r16, 0x05
        st  [0x0A00], r16      ; 16-bit timer: enabled, clock / 4
        st  [0x0A40], r16      ; capture timer 0: enabled, the 16-bit timer's count enable
done:   bra done
)");
  runToDone();
  const uint16_t t0 = h.m().timer_count, c0 = h.m().capt_count[0];
  for (int i = 0; i < 400; ++i) h.cycle();
  EXPECT_EQ(h.m().timer_count - t0, 100);
  EXPECT_EQ(h.m().capt_count[0] - c0, 100);
}

// While the debugger holds the CPU the timer freezes, unless IO 0x0A0E bit 0
// keeps it running; frozen, the counter takes byte writes directly.
class Timer16Unit : public PerTest {};

TEST_F(Timer16Unit, FreezesWhileTheDebuggerHoldsTheCpu) {
  constexpr unsigned kTimerClock = 38;
  for (uint8_t runWhileHalted : {0, 1}) {
    SCOPED_TRACE(int(runWhileHalted));
    m.timer_run_ctrl = 1;
    m.timer_period = 0xFFFF;
    m.timer_count = 10;
    m.tmra_tick = 1;
    m.timer_debug_ctrl = runWhileHalted;
    m.debug_halt = 1;
    for (int i = 0; i < 5; ++i) {
      rise(&Vsim_top::_sequent__TOP__39, {kTimerClock});
      level(kTimerClock, 0);
    }
    EXPECT_EQ(m.timer_count, runWhileHalted ? 15 : 10);
  }
  // Frozen, a high-byte write stores that byte alone.
  m.timer_debug_ctrl = 0;
  laneWrite(19, 0xA21, 0x12);
  rise(&Vsim_top::_sequent__TOP__39, {kTimerClock});
  EXPECT_EQ(m.timer_count, 0x120F);
}

}  // namespace
}  // namespace ka_test
