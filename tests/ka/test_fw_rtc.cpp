// The real-time counter at IO 0x0140: firmware on a booted KA device for
// the reset values, counting and the overflow interrupt, the prescaler, the busy flags
// and the ignored write, the periodic interrupt and its power-down wake-up;
// and a fixture of the shared unit for the frequency correction.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "families/common/units/rtc.h"
#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {


class FwRtc : public ::testing::Test {
 protected:
  int io(unsigned address) { return h.readIo(address); }
  // Main cycles per period of the counter's source clock (clock tree bit 6),
  // measured over 12 periods.
  double sourcePeriod() {
    std::vector<long> at = changes([&] { return (h.m().clock_tree >> 6) & 1u; }, 25, 100000);
    EXPECT_EQ(at.size(), 25u);
    return at.size() == 25u ? (at[24] - at[0]) / 12.0 : 1.0;
  }
  void run(long cycles) {
    for (long i = 0; i < cycles; ++i) h.cycle();
  }
  // Cycles at which `value()` changes, up to `n` of them.
  template <class F>
  std::vector<long> changes(F value, std::size_t n, long limit) {
    std::vector<long> at;
    auto last = value();
    for (long i = 0; i < limit && at.size() < n; ++i) {
      h.cycle();
      if (value() != last) last = value(), at.push_back(i);
    }
    return at;
  }
  KaCpuHarness h;
};

// Waits until bit `b` of IO 0x0141 is clear.
std::string waitIdle(const std::string& label, int b) {
  return label + ": ld r17, [0x0141]\n skbc r17, " + std::to_string(b) + "\n bra " + label + "\n";
}

TEST_F(FwRtc, ResetValues) {
  h.load(".org 0\ndone: bra done\n");
  const unsigned regs[] = {0x0140, 0x0141, 0x0142, 0x0143, 0x0144, 0x0145, 0x0146, 0x0147, 0x0148, 0x0149, 0x014A,
                           0x014B, 0x014C, 0x014D, 0x0150, 0x0151, 0x0152, 0x0153, 0x0155};
  for (unsigned a : regs) EXPECT_EQ(io(a), (a == 0x014A || a == 0x014B) ? 0xFF : 0) << std::hex << a;
}

// Period 4, prescaler 0: the count steps once per source period and wraps
// after 4; vector 6 (byte 0x0018) at each wrap, the handler clears the flag.
TEST_F(FwRtc, CountsOncePerSourcePeriodAndInterruptsAtTheWrap) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x18
        jmp ovf
start:  ldi r16, 0
        st  [0x3800], r16
        st  [0x0147], r16
)" + waitIdle("w1", 2) + R"(
        ldi r16, 4
        st  [0x014A], r16
        ldi r16, 0
        st  [0x014B], r16
        ld  r20, [0x0141]      ; the period channel is busy
)" + waitIdle("w2", 2) + R"(
        ldi r16, 1
        st  [0x0142], r16
        fset 7
        st  [0x0140], r16
        ld  r21, [0x0141]      ; the control channel is busy
        ldi r16, 0x79
        st  [0x0140], r16      ; ignored while busy
)" + waitIdle("w3", 0) + R"(
        ld  r22, [0x0140]
done:   bra done
ovf:    push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0143], r16
        pop r16
        reti
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 20000));
  EXPECT_EQ(h.reg(20) & 4, 4);
  EXPECT_EQ(h.reg(21) & 1, 1);
  EXPECT_EQ(h.reg(22), 0x01) << "the write while busy was ignored";
  EXPECT_EQ(h.m().rtc_prescale_sel, 0);
  const double period = sourcePeriod();
  const std::vector<long> at = changes([&] { return h.m().rtc_count_reg; }, 12, 4000);
  ASSERT_EQ(at.size(), 12u);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], period, 1.0) << i;
  const uint8_t before = h.sram(0x3800);
  run(static_cast<long>(20 * 5 * period));
  EXPECT_NEAR(h.sram(0x3800) - before, 20, 1) << "one overflow every 5 source periods";
  EXPECT_LE(io(0x0148), 4);
  EXPECT_EQ(io(0x014A), 4);
}

// Prescaler select n divides the source clock by 2^n.
TEST_F(FwRtc, PrescalerSelectDividesTheSourceClock) {
  for (int n : {1, 2, 4}) {
    SCOPED_TRACE(n);
    h.load(".org 0\n" + waitIdle("w", 0) + " ldi r16, " + std::to_string((n << 3) | 1) +
           "\n st [0x0140], r16\ndone: bra done\n");
    const double period = sourcePeriod();
    const std::vector<long> at = changes([&] { return h.m().rtc_count; }, 4, static_cast<long>(40 * period) << n);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[3] - at[2], period * (1 << n), 1.0);
    EXPECT_NEAR(at[2] - at[1], period * (1 << n), 1.0);
  }
}

// The prescaler runs while the counter or the periodic timer is enabled: a
// write that disables the periodic timer does not stop a counter that
// counts on the prescaler.
TEST_F(FwRtc, DisablingThePeriodicTimerKeepsTheCounterRunning) {
  h.load(".org 0\n" + waitIdle("w1", 0) + R"(
        ldi r16, 0x11          ; prescaler select 2, run
        st  [0x0140], r16
)" + waitIdle("w2", 0) + R"(
        ldi r16, 0
        st  [0x0150], r16      ; periodic timer off
done:   bra done
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 20000));
  const double period = sourcePeriod();
  const uint16_t before = h.m().rtc_count;
  run(static_cast<long>(40 * period));
  EXPECT_NEAR(h.m().rtc_count - before, 10, 1) << "one count per 4 source periods";
  EXPECT_EQ(h.m().rtc_prescaler_run, 1);
}

// The directly written registers take the CPU's writes.
TEST_F(FwRtc, DirectlyWrittenRegisters) {
  h.load(R"(
        .org 0
        ldi r16, 0xFF
        st  [0x0142], r16
        st  [0x0145], r16
        st  [0x0147], r16
        st  [0x0152], r16
        st  [0x0155], r16
        ldi r16, 0
        st  [0x0147], r16
done:   bra done
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 2000));
  run(4);
  EXPECT_EQ(io(0x0142), 0x03);
  EXPECT_EQ(io(0x0145), 0x01);
  EXPECT_EQ(io(0x0147), 0x00);
  EXPECT_EQ(io(0x0152), 0x01);
  EXPECT_EQ(io(0x0155), 0x01);
}

// A count written low byte then high byte loads both at once; the low byte
// alone changes only the latch.
TEST_F(FwRtc, CountLoadsAsOneSixteenBitValue) {
  h.load(R"(
        .org 0
        ldi r16, 0x34
        st  [0x0148], r16
        ld  r20, [0x0144]
        ld  r21, [0x0148]      ; (loads the latch with the high byte)
        st  [0x0144], r16      ; the latch written directly
        ldi r16, 0x12
        st  [0x0149], r16
)" + waitIdle("w", 1) + R"(
        ld  r22, [0x0148]
        ld  r23, [0x0149]
done:   bra done
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 20000));
  EXPECT_EQ(h.reg(20), 0x34);
  EXPECT_EQ(h.reg(21), 0x00) << "nothing loaded yet";
  EXPECT_EQ(h.reg(22), 0x34);
  EXPECT_EQ(h.reg(23), 0x12);
  EXPECT_EQ(h.m().rtc_count, 0x1234);
}

// The periodic interrupt (vector 7, byte 0x001C): period select p raises
// one every 2^(p+1) source periods; 0 and 15 never.
TEST_F(FwRtc, PeriodicInterruptPeriods) {
  struct Case {
    int select;
    long every;  // source periods, 0: never
  };
  for (const Case& c : {Case{1, 4}, Case{2, 8}, Case{0, 0}, Case{15, 0}}) {
    SCOPED_TRACE(c.select);
    h.load(R"(
        .org 0
        jmp start
        .org 0x1C
        jmp pit
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0152], r16
        fset 7
        ldi r16, )" + std::to_string((c.select << 3) | 1) + R"(
        st  [0x0150], r16
done:   bra done
pit:    push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0153], r16
        pop r16
        reti
)");
    const double period = sourcePeriod();
    const uint8_t before = h.sram(0x3800);
    run(static_cast<long>(64 * period));
    const int n = h.sram(0x3800) - before;
    if (c.every) EXPECT_NEAR(n, 64 / c.every, 1);
    else EXPECT_EQ(n, 0);
  }
}

// Power-down sleep ends at the periodic interrupt.
TEST_F(FwRtc, PeriodicInterruptEndsPowerDown) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x1C
        jmp pit
start:  ldi r16, 0
        st  [0x3800], r16
        st  [0x3801], r16
        ldi r16, 1
        st  [0x0152], r16
        ldi r16, 0x05
        st  [0x0050], r16
        fset 7
        ldi r16, 0x11          ; period select 2: every 8 source periods
        st  [0x0150], r16
        sleep
        ldi r16, 0x55
        st  [0x3801], r16
done:   bra done
pit:    push r16
        ldi r16, 1
        st  [0x3800], r16
        st  [0x0153], r16
        pop r16
        reti
)");
  run(500);
  EXPECT_NE(h.m().sleep_depth & 1u, 0u) << "asleep";
  EXPECT_EQ(h.sram(0x3801), 0);
  // Asleep, a cycle of the device is one oscillator tick, not a main-clock period.
  EXPECT_TRUE(runUntil(h, 600000, [&] { return h.sram(0x3801) == 0x55; }));
  EXPECT_EQ(h.sram(0x3800), 1);
  EXPECT_EQ(h.sram(0x3801), 0x55) << "the instruction after sleep ran";
}

// Power-down and standby end at the counter's overflow or compare interrupt
// (vector 6): the counter runs on its own clock while the CPU sleeps.
TEST_F(FwRtc, CounterInterruptsEndSleep) {
  struct Case {
    const char* name;
    int sleep;    // IO 0x0050
    int intCtrl;  // IO 0x0142
  };
  for (const Case& c : {Case{"power-down overflow", 0x05, 0x01}, Case{"power-down compare", 0x05, 0x02},
                        Case{"standby overflow", 0x03, 0x01}}) {
    SCOPED_TRACE(c.name);
    std::string src = R"(
        .org 0
        jmp start
        .org 0x18
        jmp rtc
start:  ldi r16, 0
        st  [0x3800], r16
        st  [0x3801], r16
)" + waitIdle("w1", 2) + R"(
        ldi r16, 40
        st  [0x014A], r16      ; period 40
        ldi r16, 0
        st  [0x014B], r16
)" + waitIdle("w2", 3) + R"(
        ldi r16, 20
        st  [0x014C], r16      ; compare 20
        ldi r16, 0
        st  [0x014D], r16
        ldi r16, )" + std::to_string(c.intCtrl) + R"(
        st  [0x0142], r16
        ldi r16, )" + std::to_string(c.sleep) + R"(
        st  [0x0050], r16
        fset 7
        ldi r16, 1
        st  [0x0140], r16
)" + waitIdle("w3", 0) + R"(
        sleep
        ldi r16, 0x55
        st  [0x3801], r16
done:   bra done
rtc:    push r16
        ldi r16, 1
        st  [0x3800], r16
        ldi r16, 3
        st  [0x0143], r16
        pop r16
        reti
)";
    h.load(src);
    run(500);
    EXPECT_NE(h.m().sleep_depth & 1u, 0u) << "asleep";
    EXPECT_EQ(h.sram(0x3801), 0);
    EXPECT_TRUE(runUntil(h, 600000, [&] { return h.sram(0x3801) == 0x55; }));
    EXPECT_EQ(h.sram(0x3800), 1) << "the handler ran first";
  }
}

// ---- frequency correction on the shared unit -----------------------------------

// The prescaler side's fields and nets, for the shared unit on its own.
struct RtcFields {
  uint8_t ctrl = 0, corrBit = 0, intCtrl = 0, flags = 0, temp = 0, debugCtrl = 0, calib = 0, clockSel = 0;
  uint8_t pitCtrl = 0, pitIntCtrl = 0, pitFlags = 0, pitDebug = 0, sleepBusy = 0;
  uint16_t countReg = 0, periodReg = 0xFFFF, compareReg = 0;
  uint8_t req = 0, reqNext = 0, ackS1 = 0, ackSync = 0, ready = 0x3F, evtS1 = 0, evtS2 = 0, evtAck = 0;
  uint16_t count = 0, period = 0xFFFF, compare = 0;
  uint8_t prescaleSel = 0, run = 0, freezeS1 = 0, freeze = 0, tapPrev = 0;
  uint8_t reqS1 = 0, reqS2 = 0, ack = 0, evt = 0, evtAckS1 = 0, evtAckS2 = 0;
  uint16_t prescaler = 0, corrFine = 7812;
  uint8_t prescalerRun = 0, pitEnable = 0, pitPeriod = 0, pitFreezeS1 = 0, pitFreeze = 0, pitOutPrev = 0;
  uint8_t halfToggle = 0, calibValue = 0, corrActive = 0, corrEnable = 0, corrCoarse = 127;
  uint8_t pulse = 0, evtIdle = 7, tap = 0, countEnable = 0, ovfMatch = 0, cmpMatch = 0, events = 0, step = 0;
  uint8_t corrPulse = 0, corrSign = 0, corrRestart = 0, pitRun = 0, pitOut = 0, pitEvents = 0;
};
struct RtcView {
  RtcFields& f;
#define F(T, name) \
  T& name() { return f.name; }
  F(uint8_t, ctrl) F(uint8_t, corrBit) F(uint8_t, intCtrl) F(uint8_t, flags) F(uint8_t, temp) F(uint8_t, debugCtrl)
  F(uint8_t, calib) F(uint8_t, clockSel) F(uint8_t, pitCtrl) F(uint8_t, pitIntCtrl) F(uint8_t, pitFlags)
  F(uint8_t, pitDebug) F(uint8_t, sleepBusy) F(uint16_t, countReg) F(uint16_t, periodReg) F(uint16_t, compareReg)
  F(uint8_t, req) F(uint8_t, reqNext) F(uint8_t, ackS1) F(uint8_t, ackSync) F(uint8_t, ready) F(uint8_t, evtS1)
  F(uint8_t, evtS2) F(uint8_t, evtAck) F(uint16_t, count) F(uint16_t, period) F(uint16_t, compare)
  F(uint8_t, prescaleSel) F(uint8_t, run) F(uint8_t, freezeS1) F(uint8_t, freeze) F(uint8_t, tapPrev)
  F(uint8_t, reqS1) F(uint8_t, reqS2) F(uint8_t, ack) F(uint8_t, evt) F(uint8_t, evtAckS1) F(uint8_t, evtAckS2)
  F(uint16_t, prescaler) F(uint16_t, corrFine) F(uint8_t, prescalerRun) F(uint8_t, pitEnable) F(uint8_t, pitPeriod)
  F(uint8_t, pitFreezeS1) F(uint8_t, pitFreeze) F(uint8_t, pitOutPrev) F(uint8_t, halfToggle) F(uint8_t, calibValue)
  F(uint8_t, corrActive) F(uint8_t, corrEnable) F(uint8_t, corrCoarse) F(uint8_t, pulse) F(uint8_t, evtIdle)
  F(uint8_t, tap) F(uint8_t, countEnable) F(uint8_t, ovfMatch) F(uint8_t, cmpMatch) F(uint8_t, events)
  F(uint8_t, step) F(uint8_t, corrPulse) F(uint8_t, corrSign) F(uint8_t, corrRestart) F(uint8_t, pitRun)
  F(uint8_t, pitOut) F(uint8_t, pitEvents)
#undef F
  uint32_t slotWord() const { return 0; }
  bool peripheralReset() const { return false; }
  bool halted() const { return false; }
  uint8_t sleepModeOnehot() const { return 0; }
};

// With the engine running, a correction cycle of 1,000,064 source edges
// carries as many pulses as the magnitude says; each pulse shifts the
// prescaler (one step per two source edges) by one source edge: later for
// sign 0, earlier for sign 1.
TEST(RtcCorrection, PulsesPerCycleFollowTheMagnitude) {
  namespace rtc = kivo::units::rtc;
  struct Case {
    uint8_t calib;
    long pulses;
  };
  for (const Case& c : {Case{0x00, 0}, Case{0x40, 64}, Case{0x7F, 127}, Case{0x81, 1}, Case{0xFF, 127}}) {
    SCOPED_TRACE(int(c.calib));
    RtcFields f;
    RtcView v{f};
    // A control write with run and the correction bit arrives, and the calibration.
    f.ctrl = 0x01, f.corrBit = 1, f.calib = c.calib;
    f.pulse = rtc::bit(rtc::kCtrl) | rtc::bit(rtc::kCalib);
    f.prescalerRun = 1;
    rtc::prescalerClock(v, false, true, false);
    f.pulse = 0;
    rtc::nets(v);
    ASSERT_EQ(f.corrActive, 1);
    long pulses = 0;
    const uint16_t start = f.prescaler;
    constexpr long kCycle = 128L * 7813;
    for (long e = 0; e < kCycle; ++e) {
      pulses += f.corrPulse;
      rtc::prescalerClock(v, false, false, false);
      rtc::nets(v);
    }
    EXPECT_EQ(pulses, c.pulses);
    // Half a step per edge, less (sign 0) or more (sign 1) half a step per pulse.
    const long steps = (f.prescaler - start) & 0x7FFF;
    const long edges = kCycle + ((c.calib & 0x80) ? c.pulses : -c.pulses);
    const long expected = (edges / 2) % 32768;
    EXPECT_NEAR(steps, expected, 1);
  }
}

// An engine stopped in the middle of a cycle (the prescaler stopped) starts
// a full cycle at the next control write with the correction bit, even with
// no edge between: the first pulse of magnitude bit 6 (odd coarse steps)
// comes one fine period after the restart, not where the old cycle stood.
TEST(RtcCorrection, ControlWriteRestartsAStoppedEngine) {
  namespace rtc = kivo::units::rtc;
  RtcFields f;
  RtcView v{f};
  f.ctrl = 0x01, f.corrBit = 1, f.calib = 0x40;
  // A control write (and the calibration) arrives: the request toggles'
  // second stages differ from the acknowledges until the counting side
  // answers after one edge.
  auto arrive = [&](uint8_t channels) {
    f.reqS2 ^= channels;
    rtc::nets(v);
    rtc::prescalerClock(v, false, false, false);
    f.ack ^= channels;
    rtc::nets(v);
  };
  auto edges = [&](long n) {
    for (long e = 0; e < n; ++e) {
      rtc::prescalerClock(v, false, false, false);
      rtc::nets(v);
    }
  };
  f.prescalerRun = 1;
  arrive(rtc::bit(rtc::kCtrl) | rtc::bit(rtc::kCalib));
  ASSERT_EQ(f.corrActive, 1);
  edges(3 * 7813 + 1000);
  f.prescalerRun = 0;  // the prescaler stops: the engine with it
  edges(1);
  ASSERT_EQ(f.corrActive, 0);
  ASSERT_NE(f.corrCoarse, 127) << "stopped in the middle of a cycle";
  f.prescalerRun = 1;
  arrive(rtc::bit(rtc::kCtrl));
  ASSERT_EQ(f.corrActive, 1);
  EXPECT_EQ(f.corrCoarse, 127);
  long first = -1;
  for (long e = 1; e <= 2 * 7813 && first < 0; ++e) {
    edges(1);
    if (f.corrPulse) first = e;
  }
  EXPECT_EQ(first, 7812);
}

}  // namespace
}  // namespace ka_test
