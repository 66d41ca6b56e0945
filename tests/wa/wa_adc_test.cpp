// WA ADC interface: conversions at both prescaler extremes, the start bit,
// the result's read lock, the debugger's view of the result, auto trigger.
#include <gtest/gtest.h>

#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

// Starts one conversion with prescaler select `select` and waits for the
// flag; returns the cycles it took (0 when it never came).
long conversionCycles(unsigned select) {
  WaDevice d;
  d.load("        ldi r16, " + std::to_string(0xC0 | select) + R"(
        out 0x1D, r16       ; enable and start
        in r20, 0x1D        ; the start bit reads 1 while converting
wait:   skios 0x1D, 4
        bra wait
        in r21, 0x1D
        in r22, 0x19
        in r23, 0x1A
done:   bra done
)");
  d.reset();
  const unsigned long start = d.symbol("wait");
  EXPECT_TRUE(d.runUntil(100, [&] { return d.pc() == start; }));
  long n = 0;
  const unsigned long done = d.symbol("done");
  while (d.pc() != done && n < 20000) {
    d.cycle(1);
    ++n;
  }
  EXPECT_EQ(d.reg(20) & 0x40u, 0x40u);
  EXPECT_EQ(d.reg(21) & 0x50u, 0x10u) << "flag set, start bit clear";
  EXPECT_EQ(d.reg(22), 0);
  EXPECT_EQ(d.reg(23), 0) << "the undriven analog input converts to 0";
  return n < 20000 ? n : 0;
}

TEST(WaAdc, ConversionAtBothPrescalerExtremes) {
  const long fast = conversionCycles(0);
  const long slow = conversionCycles(7);
  ASSERT_GT(fast, 0);
  ASSERT_GT(slow, 0);
  // The first conversion is two rounds of 13 ticks plus the store: a tick
  // every 2 clocks at select 0, every 128 at select 7.
  EXPECT_GE(fast, 2 * 26);
  EXPECT_LE(fast, 2 * 34);
  EXPECT_GE(slow, 128 * 26);
  EXPECT_LE(slow, 128 * 34);
}

// Reading the low byte freezes the result until the high byte is read; the
// debugger sees and sets the result without touching that lock.
TEST(WaAdc, ReadLockAndTheDebuggersView) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0xC0
        out 0x1D, r16       ; a conversion (it gives 0)
        in r20, 0x19        ; lock the result
wait:   skios 0x1D, 4
        bra wait
        in r21, 0x1A        ; still the locked value's high byte
        in r22, 0x19
        in r23, 0x1A
done:   bra done
)");
  d.reset();
  ASSERT_TRUE(d.runUntil(100, [&] { return d.pc() == d.symbol("wait"); }));
  d.pokeIo(0x19, 0x34);
  d.pokeIo(0x1A, 0x12);
  EXPECT_EQ(d.io(0x19), 0x34);
  EXPECT_EQ(d.io(0x1A), 0x12);
  EXPECT_EQ(d.m().adc_result_lock, 1) << "the peeks left the lock alone";
  ASSERT_TRUE(d.runUntil(500, [&] { return d.pc() == d.symbol("done"); }));
  EXPECT_EQ(d.reg(21), 0x12) << "the conversion that ended while locked was lost";
  EXPECT_EQ(d.reg(22), 0x34);
  EXPECT_EQ(d.reg(23), 0x12);
  EXPECT_EQ(d.m().adc_result_lock, 0);
  EXPECT_EQ(d.io(0x1D) & 0x10u, 0x10u) << "the flag is set even when the result is not stored";
}

// Auto trigger from the timer's overflow flag (source 4, flag-image bit 3);
// disabling returns the unit to idle.
TEST(WaAdc, AutoTriggerFromTimerOverflow) {
  WaDevice d;
  d.load(R"(
        .org 0
        bra start
        .org 22
        bra adc
start:  ldi r16, 0x04
        out 0x1C, r16       ; trigger: timer overflow
        ldi r16, 0xA8
        out 0x1D, r16       ; enable, auto trigger, interrupt, divide by 2
        ldi r16, 0xFF
        out 0x29, r16
        ldi r16, 0x80
        out 0x28, r16
        ldi r16, 0x01
        out 0x2D, r16       ; the timer overflows in 128 clocks
        fset 7
loop:   bra loop
adc:    inc r18
        reti
)");
  d.reset();
  d.cycle(100);
  EXPECT_EQ(d.reg(18), 0) << "no conversion before the trigger";
  ASSERT_TRUE(d.runUntil(400, [&] { return d.reg(18) == 1; }));
  d.cycle(400);
  EXPECT_EQ(d.reg(18), 1) << "the overflow flag stays set: no second rising edge";
  d.m().timer_flags = 0;  // a new edge of the flag triggers again
  d.m().timer_count = 0xFFF0;
  ASSERT_TRUE(d.runUntil(400, [&] { return d.reg(18) == 2; }));
  d.pokeIo(0x1D, 0x00);
  d.cycle(2);
  EXPECT_EQ(d.m().adc_state, 0);
  EXPECT_EQ(d.m().adc_prescaler, 0);
}

}  // namespace
}  // namespace wa_test
