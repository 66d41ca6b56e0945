// WA 16-bit timer: the waveform modes clocked alone, 16-bit access through
// the shared high byte, flags and vectors, clock selects and the outputs on
// the pins, run by firmware.
#include <gtest/gtest.h>

#include "families/wa/units/units.h"
#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

// Clocks the timer alone: a device out of reset whose CPU strobes are held
// off, so each call is one timer clock with no IO access.
struct TimerBench {
  WaDevice d;
  Vsim_top& m;
  TimerBench() : m(d.m()) {
    d.reset();
    d.cycle(5);
    m.slave_write = m.slave_read = 0;
    m.irq_ack = 0;
  }
  void clock() {
    m.slave_write = m.slave_read = 0;
    m.irq_ack = 0;
    wa::timerClock(m);
  }
};

struct ModeCase {
  unsigned wgm;
  uint16_t compareA, compareB, capture;
  unsigned modeA, modeB;  // output modes
  uint8_t periodFlag;     // flag that marks one period
  uint16_t top;           // highest count
  uint16_t flagAt;        // count at the clock that sets the period flag
  unsigned period;        // clocks per period
  int highA, highB;       // clocks each output is high in one period (-1: not checked)
  int togglesA;           // output A changes per period (-1: not checked)
};

TEST(WaTimer, WaveformModes) {
  const ModeCase cases[] = {
      // normal, CTC on compare A and on capture
      {0, 0x100, 0, 0, 1, 0, 0x01, 0xFFFF, 0xFFFF, 65536, -1, -1, 1},
      {4, 99, 0, 0, 1, 0, 0x02, 99, 99, 100, -1, -1, 1},
      {12, 0, 0, 49, 0, 0, 0x20, 49, 49, 50, -1, -1, 0},
      // phase-correct 8, 9, 10 bit: overflow at BOTTOM, cleared up / set down
      {1, 100, 10, 0, 2, 3, 0x01, 0x00FF, 0, 510, 200, 490, -1},
      {2, 100, 0, 0, 2, 0, 0x01, 0x01FF, 0, 1022, 200, -1, -1},
      {3, 100, 0, 0, 2, 0, 0x01, 0x03FF, 0, 2046, 200, -1, -1},
      // fast PWM 8, 9, 10 bit: set at TOP, cleared at the match
      {5, 63, 0, 0, 2, 0, 0x01, 0x00FF, 0x00FF, 256, 64, -1, -1},
      {6, 63, 200, 0, 2, 3, 0x01, 0x01FF, 0x01FF, 512, 64, 311, -1},
      {7, 63, 0, 0, 2, 0, 0x01, 0x03FF, 0x03FF, 1024, 64, -1, -1},
      // phase and frequency correct, TOP from capture and from compare A
      {8, 30, 0, 99, 2, 0, 0x01, 99, 0, 198, 60, -1, -1},
      {9, 99, 30, 0, 1, 2, 0x01, 99, 0, 198, -1, 60, 1},
      // phase correct, TOP from capture and from compare A
      {10, 30, 0, 99, 2, 0, 0x01, 99, 0, 198, 60, -1, -1},
      {11, 99, 30, 0, 1, 2, 0x01, 99, 0, 198, -1, 60, 1},
      // TOP = compare A without a clear: the counter runs on to 0xFFFF
      {13, 99, 0, 0, 0, 0, 0x01, 0xFFFF, 99, 65536, -1, -1, 0},
      // fast PWM, TOP from capture and from compare A
      {14, 49, 0, 199, 2, 0, 0x01, 199, 199, 200, 50, -1, -1},
      {15, 99, 24, 0, 1, 2, 0x01, 99, 99, 100, -1, 25, 1},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE("WGM " + std::to_string(c.wgm));
    TimerBench b;
    Vsim_top& m = b.m;
    m.timer_control_a = static_cast<uint8_t>((c.modeA << 6) | (c.modeB << 4) | (c.wgm & 3u));
    m.timer_control_b = static_cast<uint8_t>(((c.wgm >> 2) << 3) | 1u);
    m.timer_compare_a = m.timer_buffer_a = c.compareA;
    m.timer_compare_b = m.timer_buffer_b = c.compareB;
    m.timer_capture = c.capture;
    m.timer_direction = 1;
    // Run two periods to settle, then measure the third.
    unsigned flags = 0, since = 0, highA = 0, highB = 0, togglesA = 0;
    uint16_t top = 0;
    bool measuring = false;
    unsigned period = 0;
    uint16_t flagAt = 0;
    for (unsigned clock = 0; clock < 4 * c.period + 4 && !(measuring && period); ++clock) {
      const uint16_t count = m.timer_count;
      const uint8_t levels = m.timer_outputs;
      b.clock();
      if (measuring) {
        ++since;
        if (count > top) top = count;
        highA += m.timer_outputs & 1u;
        highB += (m.timer_outputs >> 1) & 1u;
        togglesA += ((m.timer_outputs ^ levels) & 1u);
      }
      if (m.timer_flags & c.periodFlag) {
        m.timer_flags = 0;
        flagAt = count;
        if (measuring) period = since;
        if (++flags == 2) measuring = true;
      }
    }
    EXPECT_EQ(period, c.period);
    EXPECT_EQ(flagAt, c.flagAt);
    EXPECT_EQ(top, c.top);
    if (c.highA >= 0) {
      EXPECT_EQ(static_cast<int>(highA), c.highA);
    }
    if (c.highB >= 0) {
      EXPECT_EQ(static_cast<int>(highB), c.highB);
    }
    if (c.togglesA >= 0) {
      EXPECT_EQ(static_cast<int>(togglesA), c.togglesA);
    }
  }
}

TEST(WaTimer, PhaseCorrectOutputAtTopFollowsTheComingCompareValue) {
  // WGM 1, mode 2: with the buffered compare value equal to TOP the output
  // is set at TOP instead of cleared.
  TimerBench b;
  Vsim_top& m = b.m;
  m.timer_control_a = (2u << 6) | 1u;
  m.timer_control_b = 1u;
  m.timer_compare_a = 0x10;
  m.timer_buffer_a = 0xFF;
  m.timer_count = 0xFF;
  m.timer_direction = 1;
  b.clock();
  EXPECT_EQ(m.timer_outputs & 1u, 1u);
  EXPECT_EQ(m.timer_compare_a, 0xFF) << "the buffer is taken at TOP";
  m.timer_buffer_a = 0x10;
  m.timer_count = 0xFF;
  m.timer_direction = 1;
  b.clock();
  EXPECT_EQ(m.timer_outputs & 1u, 0u);
}

TEST(WaTimer, NoiseCancellerNeedsFourEqualSamples) {
  TimerBench b;
  Vsim_top& m = b.m;
  m.timer_control_b = 0x80u | 0x40u;  // canceller on, rising edge, stopped
  m.pin_sync = 1u << 8;
  m.timer_count = 0x1234;
  unsigned clocks = 0;
  while (!(m.timer_flags & 0x20u) && clocks < 10) {
    b.clock();
    ++clocks;
  }
  EXPECT_EQ(clocks, 4u);
  EXPECT_EQ(m.timer_capture, 0x1234) << "a pin edge is captured with the counter stopped";
  // A glitch shorter than four samples is not an edge.
  m.timer_flags = 0;
  m.timer_control_b = 0x80u;  // falling edge
  for (unsigned pin : {0u, 0u, 0u, 1u, 0u, 0u, 1u}) {
    m.pin_sync = static_cast<uint16_t>(pin << 8);
    b.clock();
  }
  EXPECT_EQ(m.timer_flags & 0x20u, 0u);
  m.pin_sync = 0;
  for (int i = 0; i < 4; ++i) b.clock();
  EXPECT_EQ(m.timer_flags & 0x20u, 0x20u);
}

// After a prescaler reset the count restarts at 1, so the first
// divide-by-8 tick comes seven IO clocks later.
TEST(WaTimer, PrescalerResetRestartsAtOne) {
  TimerBench b;
  Vsim_top& m = b.m;
  m.timer_control_b = 2;
  m.timer_prescaler_count = 0x155;
  m.timer_sync_control = 0x81;  // synchronisation mode holds the reset
  wa::portsClock(m);
  EXPECT_EQ(m.timer_prescaler_count, 1u);
  m.timer_sync_control = 0;
  unsigned clocks = 0;
  while (!(m.timer_prescaler_ticks & 4u) && clocks < 20) {
    wa::portsClock(m);
    ++clocks;
  }
  EXPECT_EQ(clocks, 7u);
}

// In WGM 8 the capture register is TOP: pin edges do not overwrite it.
// Force strobes act in the non-buffered modes only, set no flag, read 0.
TEST(WaTimer, CaptureAsTopAndForceStrobes) {
  TimerBench b;
  Vsim_top& m = b.m;
  m.timer_control_b = 0x40u | (2u << 3) | 1u;  // rising edges, WGM 8, every clock
  m.timer_capture = 50;
  m.pin_sync = 1u << 8;
  for (int i = 0; i < 5; ++i) b.clock();
  EXPECT_EQ(m.timer_capture, 50u);

  WaDevice d;
  d.load(R"(
        ldi r16, 0x40
        out 0x2E, r16       ; WGM 0, output A toggles
        ldi r16, 0x80
        out 0x2C, r16
        in r20, 0x2C
        in r21, 0x2A
        ldi r16, 0x41
        out 0x2E, r16       ; WGM 1: buffered
        ldi r16, 0x80
        out 0x2C, r16
stop:   bra stop
)");
  d.reset();
  ASSERT_TRUE(d.runUntil(60, [&] { return d.pc() == d.symbol("stop"); }));
  d.cycle(2);
  EXPECT_EQ(d.m().timer_outputs & 1u, 1u) << "one toggle: the second strobe came in a buffered mode";
  EXPECT_EQ(d.reg(20), 0);
  EXPECT_EQ(d.reg(21), 0);
}

// Firmware: 16-bit access through the shared high byte.
TEST(WaTimer, SixteenBitAccess) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x12
        out 0x29, r16
        ldi r16, 0x34
        out 0x28, r16       ; counter = 0x1234 (stopped)
        in r20, 0x28
        in r21, 0x29
        ldi r16, 0x56
        out 0x28, r16       ; the buffer byte is still 0x12
        in r22, 0x28
        in r23, 0x29
        ldi r16, 0x01
        out 0x2E, r16       ; WGM 1: 8 bits
        ldi r16, 0x77
        out 0x27, r16       ; high byte masked to the width
        ldi r16, 0x40
        out 0x26, r16
        in r24, 0x26
        in r25, 0x27
        ldi r16, 0x00
        out 0x2E, r16
        ldi r16, 0xF0
        out 0x29, r16
        ldi r16, 0xFE
        out 0x28, r16       ; 0xF0FE
        ldi r16, 0x01
        out 0x2D, r16       ; run every clock
        nop
        nop
        in r26, 0x28
        in r27, 0x29        ; consistent with the low byte read just before
stop:   bra stop
)");
  d.reset();
  d.cycle(60);
  EXPECT_EQ(d.reg(20), 0x34);
  EXPECT_EQ(d.reg(21), 0x12);
  EXPECT_EQ(d.reg(22), 0x56);
  EXPECT_EQ(d.reg(23), 0x12);
  EXPECT_EQ(d.reg(24), 0x00) << "buffered: the active compare value changes at the next TOP only";
  EXPECT_EQ(d.reg(25), 0x00);
  EXPECT_EQ(d.m().timer_buffer_a, 0x0040) << "an 8-bit mode stores the high byte as 0";
  const unsigned seen = d.reg(26) | (d.reg(27) << 8);
  EXPECT_GE(seen, 0xF0FEu);
  EXPECT_LE(seen, 0xF10Fu) << "high byte from the moment the low byte was read";
  EXPECT_EQ(d.io(0x29), d.m().timer_count >> 8) << "the debugger sees the counter, not the buffer byte";
}

// A counter write suppresses the compare match on the next count.
TEST(WaTimer, CounterWriteSuppressesTheNextMatch) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x00
        out 0x27, r16
        ldi r16, 0x20
        out 0x26, r16       ; compare A = 0x0020
        ldi r16, 0x01
        out 0x2D, r16       ; every clock
        ldi r16, 0x00
        out 0x29, r16
        ldi r16, 0x20
        out 0x28, r16       ; counter = compare A: no match
        in r20, 0x2A
        nop
        nop
        in r21, 0x2A
stop:   bra stop
)");
  d.reset();
  d.cycle(40);
  EXPECT_EQ(d.reg(20) & 2u, 0u);
  EXPECT_EQ(d.reg(21) & 2u, 0u);
  EXPECT_GT(d.m().timer_count, 0x20u);
}

// Overflow on vector 5 with the divide-by-8 tap; a write of 1 clears a flag.
TEST(WaTimer, OverflowInterruptThroughThePrescaler) {
  WaDevice d;
  d.load(R"(
        .org 0
        bra start
        .org 10
        bra ovf
start:  ldi r16, 0xFF
        out 0x29, r16
        ldi r16, 0xF0
        out 0x28, r16       ; 16 counts before the overflow
        ldi r16, 0x01
        out 0x2B, r16
        ldi r16, 0x02
        out 0x2D, r16       ; clock / 8
        fset 7
loop:   bra loop
ovf:    inc r18
        in r19, 0x28
        reti
)");
  d.reset();
  d.cycle(40);
  EXPECT_EQ(d.reg(18), 0);
  EXPECT_TRUE(d.runUntil(300, [&] { return d.reg(18) == 1; }));
  EXPECT_LE(d.reg(19), 2) << "the counter wrapped just before the entry";
  EXPECT_EQ(d.io(0x2A) & 1u, 0u) << "the entry acknowledged the flag";
  // Flags by hand: write 1 clears, write 0 keeps.
  d.m().timer_mask = 0;
  d.pokeIo(0x2A, 0x07);
  EXPECT_EQ(d.io(0x2A), 0x07);
  d.load(R"(
        ldi r16, 0x02
        out 0x2A, r16
        in r20, 0x2A
        ldi r16, 0x00
        out 0x2A, r16
        in r21, 0x2A
stop:   bra stop
)");
  d.reset();
  d.m().timer_flags = 0x07;  // after the reset released the timer
  d.cycle(1);
  d.m().timer_flags = 0x07;
  d.cycle(20);
  EXPECT_EQ(d.reg(20), 0x05);
  EXPECT_EQ(d.reg(21), 0x05);
}

// Output A toggling on pin 9 in CTC mode, read back by firmware; the
// location bit moves it to pin 3.
TEST(WaTimer, OutputsOnThePins) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x02
        out 0x05, r16       ; pin 9 (port B pin 1) output
        ldi r16, 0x08
        out 0x01, r16       ; pin 3 output
        ldi r16, 9
        out 0x26, r16       ; compare A = 9: toggles every 10 clocks
        ldi r16, 0x40
        out 0x2E, r16       ; output A toggles
        ldi r16, 0x09
        out 0x2D, r16       ; WGM 4, every clock
loop:   bra loop
)");
  d.reset();
  d.cycle(30);
  unsigned changes = 0;
  unsigned last = (d.m().pin_sync >> 9) & 1u;
  for (int i = 0; i < 100; ++i) {
    d.cycle(1);
    const unsigned now = (d.m().pin_sync >> 9) & 1u;
    changes += now != last;
    last = now;
  }
  EXPECT_EQ(changes, 10u);
  EXPECT_EQ(d.m().pin_sync & 0x08u, 0u);
  d.pokeIo(0x2F, 0x02);  // move the outputs
  d.cycle(30);
  const unsigned pin9 = (d.m().pin_sync >> 9) & 1u;
  changes = 0;
  last = (d.m().pin_sync >> 3) & 1u;
  for (int i = 0; i < 100; ++i) {
    d.cycle(1);
    const unsigned now = (d.m().pin_sync >> 3) & 1u;
    changes += now != last;
    last = now;
    EXPECT_EQ((d.m().pin_sync >> 9) & 1u, pin9) << "pin 9 is the port's again";
  }
  EXPECT_EQ(changes, 10u);
}

// Clock selects 6 and 7: edges of pin 0 driven by the host.
TEST(WaTimer, ExternalClockEdges) {
  for (const unsigned select : {6u, 7u}) {
    WaDevice d;
    d.load("        ldi r16, " + std::to_string(select) + "\n        out 0x2D, r16\nloop:   bra loop\n");
    d.reset();
    d.cycle(10);
    for (int i = 0; i < 5; ++i) {
      d.pokeIo(0x00, 0x01);
      d.cycle(4);
      d.pokeIo(0x00, 0x00);
      d.cycle(4);
    }
    EXPECT_EQ(d.m().timer_count, 5u) << "select " << select;
  }
}

}  // namespace
}  // namespace wa_test
