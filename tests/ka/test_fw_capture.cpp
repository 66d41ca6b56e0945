// The capture timers (IO 0x0A40 and 0x0A50): firmware on a booted KA device
// for the periodic mode and its interrupt, and a unit fixture that drives
// the event input for the capture, single-shot and PWM modes, the input
// filter, the 16-bit access latch and the flag rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "families/common/units/capture_timer.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/per_support.h"
#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"
#include "families/ka/tables.h"
#include "tests/ka/per_fixture.h"

namespace ka_test {
namespace {

// Mode 0 with compare N = 39 (high byte last), interrupt on: vector 13 (byte
// 0x0034) counts the flags; the handler clears the flag by writing one.
constexpr const char* kPeriodic = R"(
        .org 0
        jmp start
        .org 0x34
        jmp capt
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 39
        st  [0x0A4C], r16
        ldi r16, 0
        st  [0x0A4D], r16
        ldi r16, 1
        st  [0x0A45], r16
        fset 7
        st  [0x0A40], r16
loop:   bra loop
capt:   push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0A46], r16
        pop r16
        reti
)";

TEST(KaCaptureFirmware, PeriodicModeFlagsEveryNPlusOneCounts) {
  KaCpuHarness h;
  h.load(kPeriodic);
  int last = -1, periods = 0;
  for (int i = 0; i < 500; ++i) {
    const uint16_t before = h.m().capt_count[0];
    h.cycle();
    if (before == 39 && h.m().capt_count[0] == 0) {
      EXPECT_EQ(h.m().capt_flag[0], 1) << "cycle " << i;
      if (last >= 0) {
        EXPECT_EQ(i - last, 40) << "cycle " << i;
      }
      last = i, ++periods;
    }
  }
  EXPECT_GE(periods, 10);
  // Every flag but perhaps the last reached the handler through vector 13,
  // which cleared it.
  EXPECT_GE(h.sram(0x3800), periods - 1);
  EXPECT_LE(h.sram(0x3800), periods);
  EXPECT_EQ(h.m().capt_compare[0], 39) << "the compare keeps N";
  EXPECT_EQ(h.m().capt_enable[1], 0) << "the other timer is untouched";
}

// ---- the PWM output on its pins ---------------------------------------------------

// Mode 7 with period P = 9 and duty C = 3 (compare 0x0309), output enabled:
// the timer's pin is high 3 counts of every 10; IO 0x0203 bit t moves timer
// t from its default pin (PA5, PA3) to its alternate pin (PC0, PC4), and the
// other pin stays low.
struct PwmPinCase {
  unsigned timer;
  bool alternate;
  unsigned onPin, offPin;  // pin numbers: 0-7 port A, 16-21 port C
};
class CaptPwmPins : public ::testing::TestWithParam<PwmPinCase> {};

TEST_P(CaptPwmPins, DutyOnTheSelectedPin) {
  const PwmPinCase& c = GetParam();
  const std::string base = c.timer ? "0x0A5" : "0x0A4";
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, )" + std::to_string(c.alternate ? (1u << c.timer) : 0u) + R"(
        st  [0x0203], r16
        ldi r16, 0x09
        st  [)" + base + R"(C], r16
        ldi r16, 0x03
        st  [)" + base + R"(D], r16
        ldi r16, 0x17
        st  [)" + base + R"(1], r16       ; PWM, output enabled
        ldi r16, 1
        st  [)" + base + R"(0], r16
done:   bra done
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 200));
  auto level = [&](unsigned pin) {
    const int in = h.readIo(pin < 8 ? 0x0002 : 0x000A);
    return in >= 0 && ((in >> (pin % 8)) & 1);
  };
  int high = 0, other = 0;
  for (int i = 0; i < 200; ++i) {
    h.cycle();
    high += level(c.onPin);
    other += level(c.offPin);
  }
  EXPECT_NEAR(high, 60, 3) << "3 of every 10 cycles";
  EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(Pins, CaptPwmPins,
                         ::testing::Values(PwmPinCase{0, false, 5, 16}, PwmPinCase{0, true, 16, 5},
                                           PwmPinCase{1, false, 3, 20}, PwmPinCase{1, true, 20, 3}));

// ---- the asynchronous single-shot path ----------------------------------------------

// PA1 (asynchronous channel 0, generator 11) is the event of capture timer T
// (user 0 or 11) in single-shot mode with compare 20. The program raises and
// drops PA1 three times, about 3 * HIGH cycles high and 120 cycles low (or,
// with `strobe`, strobes the channel for one cycle instead of raising PA1);
// the handler of the timer's vector counts the shots that end (the first
// runs from the enable).
std::string asyncShots(unsigned timer, unsigned mode, unsigned eventCtrl, unsigned high, bool strobe) {
  std::string src = R"(
        .org 0
        jmp start
        .org VECTOR
        jmp capt
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 2
        st  [0x0000], r16      ; PA1 output, low
        ldi r16, 11
        st  [0x0182], r16      ; asynchronous channel 0: PA1
        ldi r16, 3
        st  [USER], r16        ; the timer's user: asynchronous channel 0
        ldi r16, 20
        st  [CMPLO], r16
        ldi r16, 0
        st  [CMPHI], r16
        ldi r16, MODE
        st  [CTRLB], r16
        ldi r16, EVCTRL
        st  [EVCTRL_REG], r16
        ldi r16, 1
        st  [INTCTRL], r16
        fset 7
        st  [CTRLA], r16
        ldi r17, 40
d0:     dec r17                ; the first shot runs from the enable
        bfc 1, d0
        ldi r18, 3
pulse:  ldi r16, PULSE
        st  [RAISE], r16
        ldi r17, HIGH
d1:     dec r17
        bfc 1, d1
        ldi r16, 0
        st  [0x0001], r16
        ldi r17, 40
d2:     dec r17
        bfc 1, d2
        dec r18
        bfc 1, pulse
done:   bra done
capt:   push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [FLAGS], r16
        pop r16
        reti
)";
  auto put = [&](const std::string& key, const std::string& value) {
    for (std::size_t at = src.find(key); at != std::string::npos; at = src.find(key, at + value.size()))
      src.replace(at, key.size(), value);
  };
  put("VECTOR", timer ? "0x38" : "0x34");
  put("USER", timer ? "0x019D" : "0x0192");
  const unsigned base = timer ? 0x0A50 : 0x0A40;
  auto io = [&](unsigned off) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", base + off);
    return std::string(text);
  };
  put("CTRLA", io(0x00));
  put("CTRLB", io(0x01));
  put("EVCTRL_REG", io(0x04));
  put("INTCTRL", io(0x05));
  put("FLAGS", io(0x06));
  put("CMPLO", io(0x0C));
  put("CMPHI", io(0x0D));
  put("MODE", std::to_string(mode));
  put("EVCTRL", std::to_string(eventCtrl));
  put("HIGH", std::to_string(high));
  put("RAISE", strobe ? "0x0180" : "0x0001");
  put("PULSE", strobe ? "1" : "2");
  return src;
}

struct AsyncCase {
  const char* name;
  unsigned timer, mode, eventCtrl, high;
  bool strobe;
  int shots;
};
class CaptAsync : public ::testing::TestWithParam<AsyncCase> {};

// Through the release flops one event edge starts one shot: the rising
// edges only, or both with the edge bit set; an edge during a shot is
// ignored; the flops' level lasts until the shot starts, so the four-sample
// filter passes a one-cycle event that it removes on the synchronous path.
TEST_P(CaptAsync, EdgesStartShots) {
  const AsyncCase& c = GetParam();
  KaCpuHarness h;
  h.load(asyncShots(c.timer, c.mode, c.eventCtrl, c.high, c.strobe));
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 20000));
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), c.shots);
  EXPECT_EQ(h.m().capt_counting[c.timer], 0) << "the last shot has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptAsync,
    ::testing::Values(AsyncCase{"rising_edges", 0, 0x46, 0x01, 40, false, 4},
                      AsyncCase{"both_edges", 0, 0x46, 0x11, 40, false, 7},
                      AsyncCase{"falling_during_the_shot", 0, 0x46, 0x11, 2, false, 4},
                      AsyncCase{"strobe_through_the_filter", 0, 0x46, 0x41, 40, true, 4},
                      AsyncCase{"timer1", 1, 0x46, 0x01, 40, false, 4},
                      AsyncCase{"event_input_off", 0, 0x46, 0x00, 40, false, 1},
                      // The same events on the synchronous path.
                      AsyncCase{"synchronous", 0, 0x06, 0x11, 40, false, 7},
                      AsyncCase{"synchronous_strobe_filtered_out", 0, 0x06, 0x41, 40, true, 1}),
    [](const ::testing::TestParamInfo<AsyncCase>& i) { return std::string(i.param.name); });

// ---- unit fixture ---------------------------------------------------------------

constexpr unsigned kSlot = 24;  // IO 0x0A40-0x0A4F
constexpr unsigned kRegClock = ka::per::slot::kCaptClock0;
constexpr unsigned kCountClock = ka::per::slot::kCaptCount0;

class CaptTest : public PerTest {
 protected:
  // One register-clock and count-clock edge with the access on the slot.
  void edge() {
    rise(&Vsim_top::_sequent__TOP__106, {kCountClock});
    rise(&Vsim_top::_sequent__TOP__198, {kRegClock});
    run(&Vsim_top::_multiclk__TOP__259);
    level(kCountClock, 0), level(kRegClock, 0);
  }
  void idle() {
    for (auto& w : m.io_bus_lanes) w = 0;
  }
  void write(unsigned off, uint8_t d, bool debug = false) {
    laneWrite(kSlot, static_cast<uint16_t>(0xA40 + off), d);
    if (debug) m.io_bus_lanes[(30 * kSlot) / 32] |= 1u << ((30 * kSlot) % 32);
    edge();
    idle();
  }
  // The byte the CPU (or the debug master) reads, with the read's side effects.
  uint8_t read(unsigned off, bool debug = false) {
    idle();
    const uint32_t word = (1u << 9) | (1u << 7) | (debug ? 1u : 0u) | (uint32_t{0xA40u + off} << 18);
    ka::setIoSlotWord(m, kSlot, word);
    ka::capture::readBack(m);
    const uint8_t b = static_cast<uint8_t>(ka::ioSlotResponse(m, kSlot) >> 1);
    edge();
    idle();
    return b;
  }
  // One count-clock edge with the event input (after its sampling flops) at `in`.
  void tick(bool in) {
    m.capt_count_enable[0] = in ? 3 : 0;
    edge();
  }
  void ticks(const std::string& wave) {
    for (char c : wave) tick(c == '1');
  }
  void setup(uint8_t mode, uint16_t compare, uint8_t eventCtrl = 0x01) {
    write(0x0C, static_cast<uint8_t>(compare));
    write(0x0D, static_cast<uint8_t>(compare >> 8));
    write(0x01, mode);
    write(0x04, eventCtrl);
    write(0x00, 0x01);
  }
};

TEST_F(CaptTest, SixteenBitAccessGoesThroughTheLatch) {
  write(0x0A, 0x34);
  EXPECT_EQ(m.capt_count[0], 0) << "a low-byte write only reaches the latch";
  EXPECT_EQ(m.capt_temp[0], 0x34);
  write(0x0B, 0x12);
  EXPECT_EQ(m.capt_count[0], 0x1234);
  m.capt_temp[0] = 0x77;
  EXPECT_EQ(read(0x0B), 0x77) << "the high byte without the low read returns the latch";
  EXPECT_EQ(read(0x0A), 0x34);
  EXPECT_EQ(read(0x0B), 0x12) << "the low read latched the high byte";
  EXPECT_EQ(read(0x0B, true), 0x12) << "the debug master reads the byte itself";
  write(0x0D, 0xAB, true);
  EXPECT_EQ(m.capt_compare[0], 0xAB00) << "a debug-master write stores its byte";
  EXPECT_EQ(read(0x02), 0);
}

TEST_F(CaptTest, FlagRules) {
  // A CPU write of one clears, and wins over a set in the same edge.
  setup(0, 2, 0);
  ticks("11");
  EXPECT_EQ(m.capt_count[0], 2);
  write(0x06, 0x01);  // the edge that clears the counter and sets the flag
  EXPECT_EQ(m.capt_count[0], 0);
  EXPECT_EQ(m.capt_flag[0], 0) << "clearing wins";
  ticks("111");
  EXPECT_EQ(m.capt_flag[0], 1);
  write(0x06, 0x00);
  EXPECT_EQ(m.capt_flag[0], 1) << "a zero leaves it";
  write(0x06, 0x00, true);
  EXPECT_EQ(m.capt_flag[0], 0) << "the debug master stores";
  // In modes 2-5 the CPU's read of the compare low byte clears it too; in
  // mode 0 it does not.
  m.capt_flag[0] = 1;
  read(0x0C);
  EXPECT_EQ(m.capt_flag[0], 1);
  write(0x01, 2);
  read(0x0C, true);
  EXPECT_EQ(m.capt_flag[0], 1) << "not by the debug master";
  read(0x0C);
  EXPECT_EQ(m.capt_flag[0], 0);
}

// Event input sequences per mode: one character per count tick (after the
// sampling flops), and what the timer holds afterwards.
struct ModeCase {
  const char* name;
  uint8_t mode;
  uint16_t compare;
  uint8_t eventCtrl;  // offset 0x04
  const char* wave;
  uint16_t count, captured;
  uint8_t flag, output;
};

class CaptModes : public CaptTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CaptModes, EventSequence) {
  const ModeCase& c = GetParam();
  setup(c.mode, c.compare, c.eventCtrl);
  ticks(c.wave);
  EXPECT_EQ(m.capt_count[0], c.count);
  EXPECT_EQ(m.capt_compare[0], c.captured);
  EXPECT_EQ(m.capt_flag[0], c.flag);
  EXPECT_EQ(m.capt_output[0], c.output);
}

// The input reaches the filter one tick after it is sampled, and an edge is
// acted on at the tick after the filter reports it; the cases count ticks so.
INSTANTIATE_TEST_SUITE_P(
    Modes, CaptModes,
    ::testing::Values(
        // Periodic: 0..3 then clear, twice; with compare 0 it never flags.
        ModeCase{"periodic", 0, 3, 0x01, "00000000", 0, 3, 1, 0},
        ModeCase{"periodic_zero_compare", 0, 0, 0x01, "0000000", 7, 0, 0, 0},
        // Timeout: counting starts with the edge; compare 3 is reached.
        ModeCase{"timeout_armed_by_edge", 1, 3, 0x01, "0111111", 4, 3, 1, 0},
        ModeCase{"timeout_idle", 1, 3, 0x01, "0000000", 0, 3, 0, 0},
        // Capture on event: the edge captures the running count (5 at the
        // tick after the rise) and flags.
        ModeCase{"capture", 2, 0xFFFF, 0x01, "00001100", 8, 5, 1, 0},
        // Frequency: rising edges ten ticks apart; the second finds 9 counts
        // since the clear.
        ModeCase{"frequency", 3, 0xFFFF, 0x01, "1000000000100", 1, 9, 1, 0},
        // Pulse width: cleared at the selected edge, captured at the other:
        // four ticks at the selected level find 3 counts.
        ModeCase{"pulse_width", 4, 0xFFFF, 0x01, "0011110000", 6, 3, 1, 0},
        ModeCase{"pulse_width_falling", 4, 0xFFFF, 0x11, "1100001111", 6, 3, 1, 0},
        // Single shot: counts to the compare, stops and flags; the output is
        // high while counting.
        ModeCase{"single_shot_done", 6, 4, 0x01, "0000000", 4, 4, 1, 0},
        ModeCase{"single_shot_zero", 6, 0, 0x01, "0000000", 0, 0, 0, 0},
        // PWM: period P = 5 ticks (count 0..5), duty C = 2.
        ModeCase{"pwm_low_phase", 7, 0x0205, 0x00, "0000", 4, 0x0205, 0, 0},
        ModeCase{"pwm_high_phase", 7, 0x0205, 0x00, "0000000", 1, 0x0205, 1, 1},
        ModeCase{"pwm_full", 7, 0x0605, 0x00, "000", 3, 0x0605, 0, 1},
        ModeCase{"pwm_zero_duty", 7, 0x0005, 0x00, "0000000", 1, 0x0005, 1, 0}),
    [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

TEST_F(CaptTest, FilterNeedsFourSamples) {
  for (const bool filter : {false, true}) {
    for (const unsigned width : {3u, 4u}) {
      m.capt_in_state[0] = m.capt_rise_seen[0] = 0;
      write(0x04, filter ? 0x41 : 0x01);
      unsigned rises = 0;
      for (unsigned k = 0; k < width + 6; ++k) {
        tick(k < width);
        rises += m.capt_rise_seen[0];
        m.capt_rise_seen[0] = 0;
      }
      EXPECT_EQ(rises, (!filter || width >= 4) ? 1u : 0u) << "filter " << filter << " width " << width;
    }
  }
  // The filter tables of both instances are the same.
  for (unsigned i = 0; i < 128; ++i)
    EXPECT_EQ(__Vtable10_sim_top__DOT__ISYNT__DOT__i_timcapt0__DOT__i_tim16capture_sync_filter__DOT__next_state[i],
              __Vtable11_sim_top__DOT__ISYNT__DOT__i_timcapt1__DOT__i_tim16capture_sync_filter__DOT__next_state[i]);
}

TEST_F(CaptTest, DebuggerHaltFreezesUnlessRunWhileHalted) {
  setup(0, 0xFFFF, 0);
  ticks("00");
  m.debug_halt = 1;
  ticks("000");
  EXPECT_EQ(m.capt_count[0], 2);
  write(0x08, 0x01);
  const uint16_t at = m.capt_count[0];
  ticks("000");
  EXPECT_EQ(m.capt_count[0], at + 3);
}

}  // namespace
}  // namespace ka_test
