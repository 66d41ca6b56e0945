// The converters at IO 0x0600 and 0x0640, the touch registers, the
// comparators and the DACs, seen by firmware on a booted KA device: starts,
// results, flags and interrupts, accumulation, window compares, host-poked
// results, register masks; and unit checks of the DACs' and comparators'
// control words in sleep.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/common/units/adc.h"
#include "families/common/units/analog_comparator.h"
#include "families/common/units/dac.h"
#include "families/common/units/touch.h"
#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kOut = 0x3800;  // SRAM bytes the programs report into

std::string hex(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "0x%X", v);
  return b;
}

// Converter at 0x0640, one single conversion with the result interrupt: the
// handler (vector 22) counts, copies the flags, reads the result low then
// high and the flags after the read.
const std::string kSingle = R"(
        .org 0
        jmp start
        .org 0x58
        jmp adc
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0640], r16
        st  [0x064A], r16
        fset 7
        st  [0x0648], r16
loop:   bra loop
adc:    push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ld  r16, [0x064B]
        st  [0x3801], r16
        ld  r16, [0x0650]
        st  [0x3802], r16
        ld  r16, [0x0651]
        st  [0x3803], r16
        ld  r16, [0x064B]
        st  [0x3804], r16
        ld  r16, [0x0648]
        st  [0x3805], r16
        pop r16
        reti
)";

TEST(KaAdcFirmware, SingleConversionRaisesTheResultInterrupt) {
  KaCpuHarness h;
  for (int i = 0; i < 6; ++i) h.setSram(kOut + i, 0xEE);
  h.load(kSingle);
  ASSERT_TRUE(runUntil(h, 4000, [&] { return h.sram(kOut) != 0 && h.sram(kOut) != 0xEE; }));
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(kOut), 1) << "one result, one interrupt";
  EXPECT_EQ(h.sram(kOut + 1) & 1, 1) << "result ready in the handler";
  EXPECT_EQ(h.sram(kOut + 2), 0);
  EXPECT_EQ(h.sram(kOut + 3), 0) << "the comparator input is undriven";
  EXPECT_EQ(h.sram(kOut + 4), 0) << "reading the result cleared the flags";
  EXPECT_EQ(h.sram(kOut + 5), 0) << "start clears itself in single mode";
  EXPECT_EQ(h.m().adc1_state, kivo::units::adc::kDone);
}

// A program that configures the converter at `base` from (offset, value)
// pairs, starts it and waits for the result-ready flag, then copies the
// flags to kOut and the value bytes (`lo`, `hi` offsets) to kOut + 1, + 2.
std::string convertOnce(unsigned base, const std::string& setup, unsigned lo, unsigned hi) {
  const std::string b = hex(base);
  return R"(
        .org 0
        jmp start
start:
)" + setup + R"(
        ldi r16, 1
        st  [)" + hex(base + 8) + R"(], r16
wait:   ld  r16, [)" + hex(base + 0x0B) + R"(]
        skbs r16, 0
        bra wait
        ld  r16, [)" + hex(base + 0x0B) + R"(]
        st  [0x3800], r16
        ld  r16, [)" + hex(base + lo) + R"(]
        st  [0x3801], r16
        ld  r16, [)" + hex(base + hi) + R"(]
        st  [0x3802], r16
        ldi r16, 0x5A
        st  [0x3803], r16
done:   bra done
)";
}
std::string put(unsigned address, unsigned value) {
  return "        ldi r16, " + hex(value) + "\n        st  [" + hex(address) + "], r16\n";
}

bool runProgram(KaCpuHarness& h, const std::string& src, long limit = 60000) {
  h.setSram(kOut + 3, 0);
  h.load(src);
  return runUntil(h, limit, [&] { return h.sram(kOut + 3) == 0x5A; });
}

// Counts converted samples (the approximation reaching its last step) until
// the result-ready flag of unit u rises.
int samplesPerResult(KaCpuHarness& h, unsigned u, long limit) {
  int samples = 0;
  for (long n = 0; n < limit; ++n) {
    if (h.m().adc_int_flags[u] & 1u) return samples;
    const uint8_t before = h.m().adc_sar_state[u];
    h.cycle();
    if (before == 10 && h.m().adc_sar_state[u] == 0) ++samples;
  }
  return -1;
}

TEST(KaAdcFirmware, AccumulationTakesOneTwoFourOrEightSamplesPerResult) {
  struct Case {
    unsigned sampleNum;
    int samples;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 8}}) {
    KaCpuHarness h;
    h.load(R"(
        .org 0
        ldi r16, )" + hex(c.sampleNum) + R"(
        st  [0x0641], r16
        ldi r16, 1
        st  [0x0640], r16
        st  [0x0648], r16
l:      bra l
)");
    EXPECT_EQ(samplesPerResult(h, 1, 20000), c.samples) << "sample_num " << c.sampleNum;
    EXPECT_EQ(h.m().adc_res[1], 0);
  }
}

TEST(KaAdcFirmware, PrescalerStretchesTheConversion) {
  // Cycles from the start to the result for prescaler codes 0 and 2: the
  // converter steps every 2 and 8 core cycles.
  long cycles[2] = {0, 0};
  const unsigned codes[2] = {0, 2};
  for (int i = 0; i < 2; ++i) {
    KaCpuHarness h;
    h.load(R"(
        .org 0
        ldi r16, )" + hex(codes[i]) + R"(
        st  [0x0642], r16
        ldi r16, 1
        st  [0x0640], r16
        st  [0x0648], r16
l:      bra l
)");
    ASSERT_TRUE(runUntil(h, 5000, [&] { return h.m().adc_command[1] & 1u; }));
    long n = 0;
    while (!(h.m().adc_int_flags[1] & 1u) && n < 20000) h.cycle(), ++n;
    cycles[i] = n;
  }
  EXPECT_GT(cycles[0], 20) << "sampling and ten approximation steps";
  EXPECT_NEAR(static_cast<double>(cycles[1]) / cycles[0], 4.0, 0.6);
}

// Window modes 0-7 against fixed limits on the converter at 0x0640, whose
// every value is 0.
struct WindowCase {
  unsigned mode;
  uint16_t lt, ht;
  int hit;
};
class KaAdcWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(KaAdcWindow, ResultFlagsTheWindowCondition) {
  const WindowCase& c = GetParam();
  KaCpuHarness h;
  const std::string setup = put(0x0644, c.mode) + put(0x0652, c.lt & 0xFF) + put(0x0653, c.lt >> 8) +
                            put(0x0654, c.ht & 0xFF) + put(0x0655, c.ht >> 8) + put(0x0640, 1);
  ASSERT_TRUE(runProgram(h, convertOnce(0x0640, setup, 0x10, 0x11)));
  EXPECT_EQ((h.sram(kOut) >> 1) & 1, c.hit) << "mode " << c.mode;
  EXPECT_EQ(h.sram(kOut) & 1, 1);
  EXPECT_EQ(h.m().adc_win_lt[1], c.lt);
  EXPECT_EQ(h.m().adc_win_ht[1], c.ht);
}

INSTANTIATE_TEST_SUITE_P(Modes, KaAdcWindow,
                         ::testing::Values(WindowCase{0, 0, 0xFFFF, 0},   // none
                                           WindowCase{1, 1, 0xFFFF, 1},   // below: 0 < 1
                                           WindowCase{1, 0, 0xFFFF, 0},   // 0 is not below 0
                                           WindowCase{2, 0, 0, 0},        // 0 is never above
                                           WindowCase{3, 0, 0xFFFF, 1},   // inside
                                           WindowCase{3, 5, 2, 0},        // low above high: never inside
                                           WindowCase{4, 1, 0xFFFF, 1},   // outside (below)
                                           WindowCase{4, 0, 0xFFFF, 0},
                                           WindowCase{5, 1, 0, 0}, WindowCase{6, 1, 0, 0},
                                           WindowCase{7, 1, 0, 0}));

TEST(KaAdcFirmware, FreeRunningKeepsConvertingAndKeepsStart) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 3
        st  [0x0640], r16
        ldi r16, 1
        st  [0x0648], r16
l:      bra l
)");
  int results = 0;
  for (int n = 0; n < 3000; ++n) {
    const bool before = h.m().adc_int_flags[1] & 1u;
    h.cycle();
    if (!before && (h.m().adc_int_flags[1] & 1u)) ++results;
    if (h.m().adc_int_flags[1] & 1u) h.m().adc_int_flags[1] = 0;  // as a handler would
  }
  EXPECT_GE(results, 5);
  EXPECT_EQ(h.m().adc_command[1], 1) << "start stays set while free running";
}

// The initial delay (state 8) comes with the first sequence after enable.
// A reference change re-arms it at the next set-up, which marks the delay
// pending for the sequence after that one (the set-up decides its own next
// state on the same edge); the first converter's single-mode set-ups always
// start a sequence and never re-arm it.
TEST(KaAdcFirmware, ReferenceChangeRearmsTheInitialDelay) {
  for (const unsigned base : {0x0600u, 0x0640u}) {
    const unsigned u = base == 0x0600u ? 0 : 1;
    std::string src = "        .org 0\n" + put(base + 3, 0x20) + put(base, 1);
    for (unsigned n = 1; n <= 5; ++n) {
      if (n == 3) src += put(base + 2, 0x10);  // reference 1
      src += put(0x3810, n) + put(base + 8, 1) + "w" + std::to_string(n) + ":     ld  r16, [" + hex(base + 0x0B) +
             "]\n        skbs r16, 0\n        bra w" + std::to_string(n) + "\n" + put(base + 0x0B, 3);
    }
    src += put(0x3803, 0x5A) + "l:      bra l\n";
    KaCpuHarness h;
    h.setSram(kOut + 3, 0);
    h.setSram(0x3810, 0);
    h.load(src);
    std::string delayed = "-----";
    for (long n = 0; n < 60000 && h.sram(kOut + 3) != 0x5A; ++n) {
      h.cycle();
      const uint8_t st = u ? h.m().adc1_state : h.m().adc_state;
      const unsigned seq = h.sram(0x3810);
      if (st == kivo::units::adc::kInitDelay && seq >= 1 && seq <= 5) delayed[seq - 1] = 'D';
    }
    ASSERT_EQ(h.sram(kOut + 3), 0x5A) << hex(base);
    EXPECT_EQ(delayed, u ? "D--D-" : "D----") << hex(base);
  }
}

TEST(KaAdcFirmware, RegistersStoreOnlyTheirBits) {
  KaCpuHarness h;
  std::string src = "        .org 0\n";
  const unsigned offs[] = {0x00, 0x01, 0x02, 0x05, 0x17, 0x04};
  for (unsigned i = 0; i < 6; ++i) src += put(0x0640 + offs[i], 0xFF);
  // Disable again before reading, so nothing starts converting meanwhile.
  for (unsigned i = 0; i < 6; ++i)
    src += "        ld  r16, [" + hex(0x0640 + offs[i]) + "]\n        st  [" + hex(0x3810 + i) + "], r16\n";
  src += put(0x0604, 0xFF) + "        ld  r16, [0x0604]\n        st  [0x3816], r16\n";
  src += put(0x3803, 0x5A) + "l:      bra l\n";
  ASSERT_TRUE(runProgram(h, src));
  const uint8_t want[] = {0x87, 0x07, 0x77, 0x1F, 0x0D, 0x07, 0x0F};
  for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(h.sram(0x3810 + i), want[i]) << i;
}

TEST(KaAdcFirmware, ThresholdLowByteWaitsForTheHighByte) {
  KaCpuHarness h;
  std::string src = "        .org 0\n" + put(0x0652, 0x34) +
                    "        ld  r16, [0x0652]\n        st  [0x3810], r16\n" + put(0x0653, 0x12) +
                    "        ld  r16, [0x0652]\n        st  [0x3811], r16\n" + put(0x3803, 0x5A) + "l:      bra l\n";
  ASSERT_TRUE(runProgram(h, src));
  EXPECT_EQ(h.sram(0x3810), 0x00) << "the low byte went to the access byte only";
  EXPECT_EQ(h.sram(0x3811), 0x34);
  EXPECT_EQ(h.m().adc_win_lt[1], 0x1234);
}

TEST(KaAdcFirmware, WriteOneClearsFlagsAndWinsOverAZero) {
  KaCpuHarness h;
  const std::string setup = put(0x0644, 3) + put(0x0654, 0xFF) + put(0x0655, 0xFF) + put(0x0640, 1);
  std::string src = convertOnce(0x0640, setup, 0x0B, 0x0B);
  // Replace the result read by flag writes: 0 keeps, 2 clears bit 1, 1 bit 0.
  const std::string marker = "        ldi r16, 0x5A";
  src.insert(src.find(marker), put(0x064B, 0) + "        ld  r16, [0x064B]\n        st  [0x3810], r16\n" +
                                   put(0x064B, 2) + "        ld  r16, [0x064B]\n        st  [0x3811], r16\n" +
                                   put(0x064B, 1) + "        ld  r16, [0x064B]\n        st  [0x3812], r16\n");
  ASSERT_TRUE(runProgram(h, src));
  EXPECT_EQ(h.sram(kOut), 3) << "both flags after an inside result";
  EXPECT_EQ(h.sram(0x3810), 3);
  EXPECT_EQ(h.sram(0x3811), 1);
  EXPECT_EQ(h.sram(0x3812), 0);
}

// A pending start event sets `start` only with the event start enabled, and
// the result drops the event. (The event itself reaches the pending flag from
// the event routing through the start synchroniser; here the flag is set as
// that path would set it.)
TEST(KaAdcFirmware, PendingStartEventStartsAConversionOnlyWhenEnabled) {
  for (const uint8_t evctrl : {1, 0}) {
    KaCpuHarness h;
    h.load("        .org 0\n" + put(0x0649, evctrl) + put(0x0640, 1) + "l:      bra l\n");
    ASSERT_TRUE(runUntil(h, 5000, [&] { return h.m().adc_ctrl_a[1] & 1u; }));
    h.m().adc_start_flag[1] = 1;
    const bool done = runUntil(h, 3000, [&] { return h.m().adc_int_flags[1] & 1u; });
    EXPECT_EQ(done, evctrl == 1) << "event control " << int(evctrl);
    if (done) {
      for (int i = 0; i < 4; ++i) h.cycle();
      EXPECT_EQ(h.m().adc_start_flag[1], 0) << "the result drops the event";
      EXPECT_EQ(h.m().adc_command[1], 0);
    }
  }
}

// ---- the converter at 0x0600 ------------------------------------------------------

void pokeIo(KaCpuHarness& h, uint32_t address, uint8_t value) {
  uint32_t a = address, length = 1, segment = SEG_DATA, data = value;
  h.m().dpiPokeMemory(&a, &length, &segment, &data, 0);
}

TEST(KaTsxFirmware, ConversionFillsTheTouchResultAndLeavesTheHostResult) {
  for (const bool res8 : {false, true}) {
    KaCpuHarness h;
    const std::string src = convertOnce(0x0600, put(0x0600, res8 ? 5 : 1), 0x20, 0x21);
    h.load(src);
    // The host injects a reading before the program runs.
    pokeIo(h, 0x0610, 0x42);
    pokeIo(h, 0x0611, 0xFF);
    h.setSram(kOut + 3, 0);
    ASSERT_TRUE(runUntil(h, 60000, [&] { return h.sram(kOut + 3) == 0x5A; }));
    EXPECT_EQ(h.sram(kOut + 1), 0xFF);
    EXPECT_EQ(h.sram(kOut + 2), res8 ? 0x00 : 0x03);
    EXPECT_EQ(h.m().adc_res[0], 0x0342) << "conversions never write the host's result (2 high bits kept)";
    EXPECT_EQ(h.m().tsx_result, res8 ? 0x00FF : 0x03FF);
  }
}

// Firmware reads the host's reading low byte first, then the high byte, and
// the window compare of the next result uses it.
TEST(KaTsxFirmware, HostPokedResultIsReadLowThenHighAndDrivesTheWindow) {
  struct Case {
    uint16_t poked;
    int above;
  };
  for (const Case& c : {Case{0x0280, 1}, Case{0x0080, 0}}) {
    KaCpuHarness h;
    // Window mode 2 (above) with high threshold 0x0100.
    const std::string setup = put(0x0604, 2) + put(0x0614, 0x00) + put(0x0615, 0x01) + put(0x0600, 1);
    h.load(convertOnce(0x0600, setup, 0x10, 0x11));
    pokeIo(h, 0x0610, c.poked & 0xFF);
    pokeIo(h, 0x0611, c.poked >> 8);
    h.setSram(kOut + 3, 0);
    ASSERT_TRUE(runUntil(h, 60000, [&] { return h.sram(kOut + 3) == 0x5A; }));
    EXPECT_EQ(h.sram(kOut + 1), c.poked & 0xFF);
    EXPECT_EQ(h.sram(kOut + 2), c.poked >> 8);
    EXPECT_EQ((h.sram(kOut) >> 1) & 1, c.above) << hex(c.poked);
  }
}

TEST(KaTsxFirmware, TouchRegistersShareAndClear) {
  KaCpuHarness h;
  std::string src = "        .org 0\n";
  const auto rd = [](unsigned a, unsigned to) {
    return "        ld  r16, [" + hex(a) + "]\n        st  [" + hex(to) + "], r16\n";
  };
  src += put(0x0606, 0x1F) + put(0x062A, 0xFF) + rd(0x0606, 0x3810) + rd(0x062A, 0x3811);
  src += put(0x0606, 0x1F) + rd(0x062A, 0x3812);
  src += put(0x0619, 0xFF) + rd(0x0619, 0x3813) + put(0x061C, 0xFF) + rd(0x061C, 0x3814);
  src += put(0x0623, 0xFF) + rd(0x0623, 0x3815) + put(0x0624, 0x77) + rd(0x0624, 0x3816);
  src += rd(0x0607, 0x3817);  // no register: reads offset 0x2D
  src += put(0x3803, 0x5A) + "l:      bra l\n";
  h.load(src);
  h.m().tsx_meas24 = 0x99;
  h.m().tsx_meas2d = 0x66;
  h.setSram(kOut + 3, 0);
  ASSERT_TRUE(runUntil(h, 60000, [&] { return h.sram(kOut + 3) == 0x5A; }));
  EXPECT_EQ(h.sram(0x3810), 0x1F);
  EXPECT_EQ(h.sram(0x3811), 0xFF);
  EXPECT_EQ(h.sram(0x3812), 0x1F) << "a write of 0x06 clears bits 5-7 of 0x2A";
  EXPECT_EQ(h.sram(0x3813), 0x87);
  EXPECT_EQ(h.sram(0x3814), 0x3F);
  EXPECT_EQ(h.sram(0x3815), 0x3F);
  EXPECT_EQ(h.sram(0x3816), 0x00) << "any write clears 0x24";
  EXPECT_EQ(h.sram(0x3817), 0x66);
}

TEST(KaTsxFirmware, TouchSequenceDecodesItsModeAndFillsTheResult) {
  // Every front-end mode (mm, im, polarity) with a short and a long sampling
  // length runs its phases to a result. Drive lines X 0x0F, auxiliary 0x05,
  // sense 0x03: word A 0x05, word B 0x03; mm selects word B. The lines stay
  // driven between sequences while touch mode holds.
  struct Case {
    uint8_t ctrl;  // 0x0618
    uint8_t cts, mm, im, pol;
  };
  for (const uint8_t len : {2, 9}) {
    for (const Case& c : {Case{0x21, 1, 0, 0, 0}, Case{0x35, 1, 0, 1, 1}, Case{0x29, 1, 1, 0, 0},
                          Case{0x39, 1, 1, 1, 0}, Case{0x27, 1, 0, 0, 1}, Case{0x2D, 1, 1, 0, 1},
                          Case{0x01, 0, 1, 0, 0}}) {
      KaCpuHarness h;
      const std::string setup = put(0x0618, c.ctrl) + put(0x0622, 0x0F) + put(0x062A, 0x03) + put(0x0626, 0x05) +
                                put(0x0605, len) + put(0x0600, 1);
      const std::string what = hex(c.ctrl) + " length " + std::to_string(len);
      ASSERT_TRUE(runProgram(h, convertOnce(0x0600, setup, 0x20, 0x21))) << what;
      EXPECT_EQ(h.m().tsx_cts_en, c.cts) << what;
      EXPECT_EQ(h.m().tsx_pga_mm, c.mm) << what;
      EXPECT_EQ(h.m().tsx_pga_im, c.im) << what;
      EXPECT_EQ(h.m().tsx_pga_pol, c.pol) << what;
      EXPECT_EQ(h.m().tsx_touch_mode, c.cts) << what;
      EXPECT_EQ(h.sram(kOut + 1), 0xFF) << what;
      EXPECT_EQ(h.sram(kOut + 2), 0x03) << what;
      EXPECT_EQ(h.m().tsx_pin_drive, c.cts ? (c.mm ? 0x03 : 0x05) : 0) << what;
      EXPECT_EQ(h.m().tsx_drive_level ^ h.m().tsx_latched_pol, 1) << what << ": ready for the next start";
    }
  }
}

// A touch sequence with inverted polarity, then plain conversions with the
// touch front end switched off: each start is taken.
TEST(KaTsxFirmware, PlainConversionsAfterAnInvertedTouchSequence) {
  std::string src = "        .org 0\n" + put(0x0622, 0x0F) + put(0x0626, 0x05) + put(0x0605, 3) + put(0x0618, 0x27) +
                    put(0x0600, 1);
  for (unsigned n = 1; n <= 3; ++n) {
    if (n == 2) src += put(0x0618, 0x00);
    src += put(0x0608, 1) + "w" + std::to_string(n) + ":     ld  r16, [0x060B]\n        skbs r16, 0\n        bra w" +
           std::to_string(n) + "\n" + put(0x060B, 3) + put(0x3810, n);
  }
  KaCpuHarness h;
  h.setSram(0x3810, 0);
  h.load(src + "l:      bra l\n");
  ASSERT_TRUE(runUntil(h, 30000, [&] { return h.sram(0x3810) == 3; })) << "results seen: " << int(h.sram(0x3810));
  EXPECT_EQ(h.m().tsx_touch_mode, 0);
}

// A touch sequence lasts longer than a plain one by its charge phases.
TEST(KaTsxFirmware, ChargePhasesStretchTheSequence) {
  const auto cyclesToResult = [](uint8_t ctrl) {
    KaCpuHarness h;
    h.load("        .org 0\n" + put(0x0618, ctrl) + put(0x0622, 0x0F) + put(0x0626, 0x05) + put(0x0605, 9) +
           put(0x0600, 1) + put(0x0608, 1) + "l:      bra l\n");
    long n = 0;
    while (n < 20000 && !(h.m().adc_int_flags[0] & 1u)) h.cycle(), ++n;
    return n;
  };
  const long plain = cyclesToResult(0x00), touch = cyclesToResult(0x2D);  // mode 11: mm 1, im 0
  ASSERT_LT(plain, 20000);
  ASSERT_LT(touch, 20000);
  EXPECT_GT(touch, plain + 20) << "the charge phases 0-6 before the sampling phase";
}

TEST(KaTsxFirmware, TouchDrivesItsLinesOnlyWhileItsSequenceRuns) {
  KaCpuHarness h;
  // Touch mode 8 (drive word A = X AND aux lines), free running.
  h.load("        .org 0\n" + put(0x0618, 0x21) + put(0x0622, 0x0F) + put(0x0626, 0x05) + put(0x062A, 0x03) +
         put(0x0600, 3) + put(0x0608, 1) + "l:      bra l\n");
  ASSERT_TRUE(runUntil(h, 5000, [&] { return h.m().tsx_pin_drive != 0; }));
  EXPECT_EQ(h.m().tsx_pin_drive, 0x05);
  // Lines 0 and 2 are PA4 and PA6: the port drives them.
  h.cycle();
  EXPECT_EQ(h.m().pin_dir & 0xF0u, 0x50u);
  h.m().adc_ctrl_a[0] = 0;  // the host switches the converter off
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.m().tsx_pin_drive, 0);
  EXPECT_EQ(h.m().pin_dir & 0xF0u, 0u) << "the pins go back to their direction registers";
}

TEST(KaAdcFirmware, PowerDownStopsTheConverter) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 3
        st  [0x0640], r16
        ldi r16, 1
        st  [0x0648], r16
        ldi r16, 5
        st  [0x0050], r16
        sleep
l:      bra l
)");
  ASSERT_TRUE(runUntil(h, 5000, [&] { return (h.m().sleep_mode_onehot >> 2) & 1u; }));
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.m().adc_running[1], 0);
  // The sequencer returns to idle, the counters reload, no result comes.
  h.m().adc_int_flags[1] = 0;
  for (int i = 0; i < 400; ++i) h.cycle();
  EXPECT_EQ(h.m().adc1_state, 0);
  EXPECT_EQ(h.m().adc_sar_state[1], 0);
  EXPECT_EQ(h.m().adc_presc_count[1], 0);
  EXPECT_EQ(h.m().adc_int_flags[1], 0);
}

TEST(KaAdcFirmware, StandbyRunsOnlyWithRunInStandby) {
  // Free running, then standby sleep (mode 1): with run in standby (0x83) the
  // results go on, without it (0x03) the unit stops.
  for (const uint8_t ctrl : {0x83, 0x03}) {
    KaCpuHarness h;
    h.load("        .org 0\n" + put(0x0640, ctrl) + put(0x0648, 1) + put(0x0050, 3) + "        sleep\nl:      bra l\n");
    ASSERT_TRUE(runUntil(h, 5000, [&] { return (h.m().sleep_mode_onehot >> 1) & 1u; }));
    for (int i = 0; i < 4; ++i) h.cycle();
    h.m().adc_int_flags[1] = 0;
    for (int i = 0; i < 400; ++i) h.cycle();
    EXPECT_EQ(h.m().adc_running[1], ctrl == 0x83 ? 1 : 0) << hex(ctrl);
    EXPECT_EQ(h.m().adc_int_flags[1] & 1, ctrl == 0x83 ? 1 : 0) << hex(ctrl);
  }
}

// ---- comparators ------------------------------------------------------------------

// Comparator 0: invert (0x0682 = 0x80), enabled with the rising-edge mode
// (0x0680 = 0x31) and its interrupt: the output rises once ready, the flag
// sets and vector 17 runs, which copies 0x0686 and 0x0687 and clears the flag.
TEST(KaAcFirmware, InvertedOutputRisesOnceReadyAndInterrupts) {
  KaCpuHarness h;
  h.setSram(kOut, 0);
  h.load(R"(
        .org 0
        jmp start
        .org 0x44
        jmp ac
start:  ldi r16, 0xFF
        st  [0x0682], r16
        ld  r16, [0x0682]
        st  [0x3810], r16
        ldi r16, 0x80
        st  [0x0682], r16
        ldi r16, 1
        st  [0x0686], r16
        fset 7
        ldi r16, 0x31
        st  [0x0680], r16
l:      bra l
ac:     push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ld  r16, [0x0686]
        st  [0x3801], r16
        ld  r16, [0x0687]
        st  [0x3802], r16
        ldi r16, 1
        st  [0x0687], r16
        ld  r16, [0x0687]
        st  [0x3803], r16
        pop r16
        reti
)");
  ASSERT_TRUE(runUntil(h, 3000, [&] { return h.sram(kOut) != 0; }));
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3810), 0x9B);
  EXPECT_EQ(h.sram(kOut), 1) << "one rising edge, one interrupt";
  EXPECT_EQ(h.sram(kOut + 1), 1);
  EXPECT_EQ(h.sram(kOut + 2) & 1, 1) << "the flag";
  EXPECT_EQ(h.sram(kOut + 2) & 0x10, 0x10) << "the comparator state";
  EXPECT_EQ(h.sram(kOut + 3) & 1, 0) << "writing one cleared it";
  EXPECT_EQ(h.m().ac_out_a[0], 1);
  EXPECT_EQ(h.m().ac_ready[0], 1);
}

TEST(KaAcFirmware, EdgeModesWithTheUndrivenResult) {
  // The output rises once when enabled with invert: modes 0 (both) and 3
  // (rising) flag it, 1 (none) and 2 (falling) do not; without invert it
  // stays 0 and nothing flags.
  struct Case {
    uint8_t mux, ctrl;
    int flag;
  };
  for (const Case& c : {Case{0x80, 0x01, 1}, Case{0x80, 0x11, 0}, Case{0x80, 0x21, 0}, Case{0x80, 0x31, 1},
                        Case{0x00, 0x31, 0}, Case{0x00, 0x01, 0}}) {
    KaCpuHarness h;
    ASSERT_TRUE(runProgram(h, "        .org 0\n" + put(0x068A, c.mux) + put(0x0688, c.ctrl) +
                                  "        nop\n        nop\n        nop\n        nop\n        nop\n        nop\n" +
                                  "        ld  r16, [0x068F]\n        st  [0x3800], r16\n" + put(0x3803, 0x5A) +
                                  "l:      bra l\n"));
    EXPECT_EQ(h.sram(kOut) & 1, c.flag) << hex(c.mux) << " " << hex(c.ctrl);
  }
}

TEST(KaAcFirmware, WindowModePairsTwoComparators) {
  // Comparator 0 paired through 0x0681 (1: comparator 1, 2: comparator 2)
  // with the partner's output fixed by its invert bit. Status bits 7-6 give
  // the window state (0 both high, 1 inside, 2 both low), bit 4 the
  // condition that bits 5-4 of 0x0680 select (0 above, 1 inside, 2 below,
  // 3 outside), and the flag takes that condition's rising edge. 0x0681 = 3
  // is no window: the comparator's own edge decode, which mode 1 never flags.
  struct Case {
    uint8_t winsel, ownMux, partnerMux, ctrl;
    uint8_t state, cond;
  };
  for (const Case& c : {Case{1, 0x80, 0x80, 0x01, 0, 1}, Case{1, 0x80, 0x00, 0x11, 1, 1},
                        Case{1, 0x00, 0x80, 0x01, 1, 0}, Case{1, 0x00, 0x00, 0x21, 2, 1},
                        Case{1, 0x80, 0x80, 0x31, 0, 1}, Case{1, 0x80, 0x00, 0x31, 1, 0},
                        Case{2, 0x80, 0x00, 0x11, 1, 1}, Case{2, 0x00, 0x00, 0x01, 2, 0}}) {
    KaCpuHarness h;
    const unsigned partner = c.winsel == 1 ? 0x0688 : 0x0690;
    ASSERT_TRUE(runProgram(h, "        .org 0\n" + put(partner + 2, c.partnerMux) + put(partner, 0x11) +
                                  put(0x0682, c.ownMux) + put(0x0681, c.winsel) + put(0x0680, c.ctrl) +
                                  "        ld  r16, [0x0687]\n        st  [0x3801], r16\n" +
                                  "        nop\n        nop\n        nop\n        nop\n        nop\n        nop\n" +
                                  "        ld  r16, [0x0687]\n        st  [0x3800], r16\n" + put(0x3803, 0x5A) +
                                  "l:      bra l\n"));
    const std::string what = std::to_string(c.winsel) + " " + hex(c.ownMux) + " " + hex(c.partnerMux) + " " + hex(c.ctrl);
    const uint8_t status = h.sram(kOut);
    EXPECT_EQ(h.sram(kOut + 1) >> 6, 3) << what << ": not ready yet";
    EXPECT_EQ(status >> 6, c.state) << what;
    EXPECT_EQ((status >> 4) & 3, c.cond) << what;
    EXPECT_EQ(status & 1, c.cond) << what << ": the flag";
    EXPECT_EQ(h.m().ac_output[0], c.cond) << what << ": the output follows the selected condition";
  }
  // Not a window: own output, own edge decode (mode 1 never flags).
  KaCpuHarness h;
  ASSERT_TRUE(runProgram(h, "        .org 0\n" + put(0x0682, 0x80) + put(0x0681, 3) + put(0x0680, 0x11) +
                                "        nop\n        nop\n        nop\n        nop\n        nop\n        nop\n" +
                                "        ld  r16, [0x0687]\n        st  [0x3800], r16\n" + put(0x3803, 0x5A) +
                                "l:      bra l\n"));
  EXPECT_EQ(h.sram(kOut), 0x10) << "state bit set, window state 0, no flag";
}

TEST(KaAcFirmware, ConfigurationWriteNeedsTheOptionBit) {
  for (const uint8_t option : {0, 1}) {
    KaCpuHarness h;
    h.m().cfg13_b2 = option;
    h.load("        .org 0\n" + put(0x0691, 0xFF) + "        ld  r16, [0x0691]\n        st  [0x3800], r16\n" +
           put(0x3803, 0x5A) + "l:      bra l\n");
    h.m().cfg13_b2 = option;
    h.setSram(kOut + 3, 0);
    ASSERT_TRUE(runUntil(h, 5000, [&] { return h.sram(kOut + 3) == 0x5A; }));
    EXPECT_EQ(h.sram(kOut), option ? 3 : 0);
  }
}

// ---- DACs ----------------------------------------------------------------------------

TEST(KaDacFirmware, RegistersAndControlWord) {
  KaCpuHarness h;
  std::string src = "        .org 0\n" + put(0x06A0, 0xFF) + "        ld  r16, [0x06A0]\n        st  [0x3810], r16\n";
  src += put(0x06A2, 0xFF) + "        ld  r16, [0x06A2]\n        st  [0x3811], r16\n";
  src += put(0x06B1, 0xA5) + put(0x06B2, 0x06) + put(0x06B0, 0x41);
  src += put(0x3803, 0x5A) + "l:      bra l\n";
  ASSERT_TRUE(runProgram(h, src));
  EXPECT_EQ(h.sram(0x3810), 0xC1);
  EXPECT_EQ(h.sram(0x3811), 0x0F);
  // DAC 2: value 0xA5 << 2 | 1, setting 2, output on, active.
  EXPECT_EQ(h.m().dac_ctrl_word[2], (1u << 13) | (((0xA5u << 2) | 1u) << 3) | (1u << 2) | 2u);
  EXPECT_EQ(h.m().dac_data[1], 0) << "DAC 1 keeps its own registers";
}

struct DacView {
  uint8_t en = 0, oe = 0, rs = 0, value = 0, set = 0, low = 0;
  bool reset = false;
  unsigned depth = 0;
  uint8_t& enable() { return en; }
  uint8_t& outputEnable() { return oe; }
  uint8_t& runStandby() { return rs; }
  uint8_t& data() { return value; }
  uint8_t& setting() { return set; }
  uint8_t& dataLow() { return low; }
  bool peripheralReset() { return reset; }
  unsigned sleepDepth() { return depth; }
};

TEST(KaDacUnit, ControlWordInSleep) {
  struct Case {
    uint8_t ctrl;
    unsigned depth;
    bool active, standby;
  };
  // sleep_depth: 0b001 idle, 0b011 standby (mode 1), 0b111 power-down (mode 2).
  for (const Case& c : {Case{0x41, 0, true, false}, Case{0x41, 3, false, false}, Case{0xC1, 3, true, true},
                        Case{0xC1, 7, false, false}, Case{0x40, 0, false, false}}) {
    DacView v;
    v.depth = c.depth;
    kivo::units::dac::registerWrite(v, true, 0, c.ctrl);
    kivo::units::dac::registerWrite(v, true, 1, 0xFF);
    const uint16_t w = kivo::units::dac::ctrlWord(v);
    EXPECT_EQ((w >> 13) & 1u, c.active ? 1u : 0u) << hex(c.ctrl) << " depth " << c.depth;
    EXPECT_EQ((w >> 14) & 1u, c.standby ? 1u : 0u);
    EXPECT_EQ((w >> 2) & 1u, c.active ? 1u : 0u) << "output enable only while active";
    EXPECT_EQ((w >> 3) & 0x3FFu, (c.ctrl & 1u) ? 0x3FCu : 0u) << "the value only while enabled";
  }
}

struct AcView {
  uint8_t control_ = 0, config_ = 0, pos = 0, neg = 0, inv = 0, ie = 0, st = 0;
  bool reset = false;
  unsigned depth = 0;
  uint8_t& control() { return control_; }
  uint8_t& config() { return config_; }
  uint8_t& muxPos() { return pos; }
  uint8_t& muxNeg() { return neg; }
  uint8_t& invert() { return inv; }
  uint8_t& intEnable() { return ie; }
  uint8_t& status() { return st; }
  bool configWritable() { return true; }
  bool peripheralReset() { return reset; }
  unsigned sleepDepth() { return depth; }
};

TEST(KaAcUnit, ControlWordAndFlagRules) {
  namespace cmp = kivo::units::comparator;
  AcView v;
  v.control_ = 0x8F;  // enable, analog control 7, run in standby
  cmp::registerWrite(v, true, 2, 0x1B);
  EXPECT_EQ(cmp::ctrlWord(v), 0x3u | 0x3u << 2 | 0x3u << 4 | 1u << 7 | 1u << 9);
  v.depth = 7;  // power-down: bit 6 set, bit 9 clear
  EXPECT_EQ((cmp::ctrlWord(v) >> 6) & 1u, 1u);
  EXPECT_EQ((cmp::ctrlWord(v) >> 9) & 1u, 0u);
  EXPECT_FALSE(cmp::powerOk(v));
  v.depth = 3;
  EXPECT_TRUE(cmp::powerOk(v)) << "standby with run in standby";
  v.control_ = 0x01;
  EXPECT_FALSE(cmp::powerOk(v));
  // Flag: an edge sets; a CPU write of one clears and wins; the debug master stores.
  v.st = 0x30;
  cmp::flagEdge(v, false, false, 7, 0, true);
  EXPECT_EQ(v.st, 0x31);
  cmp::flagEdge(v, true, false, 7, 0x01, true);
  EXPECT_EQ(v.st, 0x30);
  cmp::flagEdge(v, true, false, 7, 0x00, false);
  EXPECT_EQ(v.st, 0x30);
  cmp::flagEdge(v, true, true, 7, 0x01, false);
  EXPECT_EQ(v.st, 0x31);
  v.reset = true;
  cmp::flagEdge(v, false, false, 0, 0, true);
  EXPECT_EQ(v.st & 1, 0);
}

TEST(KaAdcUnit, ApproximationAndWindowTables) {
  namespace conv = kivo::units::adc;
  for (const bool d : {false, true}) {
    uint16_t v = conv::sarStep(0, 0, d);
    EXPECT_EQ(v, 0x200);
    for (uint8_t s = 1; s <= 10; ++s) v = conv::sarStep(s, v, d);
    EXPECT_EQ(v, d ? 0x3FF : 0x000);
  }
  // The window table as the model's look-up table holds it.
  for (unsigned i = 0; i < 32; ++i)
    EXPECT_EQ(conv::windowHit(i & 7u, (i >> 3) & 1u, (i >> 4) & 1u),
              i == 3 || i == 9 || i == 12 || i == 18 || i == 20 || i == 25 || i == 26 || i == 28)
        << i;
  EXPECT_EQ(conv::sarNext(10), 11);
  EXPECT_EQ(conv::sarNext(11), 11);
  EXPECT_EQ(conv::sarNext(12), 0);
  EXPECT_EQ(conv::accumReload(7), 63);
}

TEST(KaTsxUnit, PhaseOrderLengthsAndPinDrive) {
  namespace tch = kivo::units::touch;
  // The phases a charge-and-sample cycle visits from phase 0, by the latched
  // sampling length and mode bits (the charge count is 3).
  struct Case {
    unsigned s;
    bool mm, im;
    std::string phases;
  };
  for (const Case& c : {Case{2, false, false, "016"}, Case{8, false, false, "0126"}, Case{2, true, false, "012346"},
                        Case{8, true, false, "0123456"}, Case{2, false, true, "06"}, Case{8, false, true, "016"},
                        Case{2, true, true, "016"}, Case{8, true, true, "0126"}}) {
    std::string seen;
    unsigned p = 0;
    for (int i = 0; i < 9 && (i == 0 || p != 0); ++i) {
      seen += static_cast<char>('0' + p);
      p = tch::nextPhase(p, true, false, c.s, c.mm, c.im);
    }
    EXPECT_EQ(seen, c.phases) << "s " << c.s << " mm " << c.mm << " im " << c.im;
  }
  EXPECT_EQ(tch::nextPhase(0, true, true, 8, false, false), 0) << "phase 0 waits for the sampling delay";
  EXPECT_EQ(tch::nextPhase(3, false, false, 8, true, false), 3) << "a phase holds while its count runs";
  EXPECT_EQ(tch::nextPhase(7, false, false, 8, true, false), 0);
  // Lengths: (phase, s, mm, im) -> length, with the front end's sampling length 10.
  struct Len {
    unsigned q, s;
    bool mm, im;
    unsigned len;
  };
  for (const Len& l : {Len{0, 8, false, false, 10}, Len{1, 8, false, true, 4}, Len{1, 8, true, true, 8},
                       Len{2, 8, false, false, 4}, Len{2, 0, true, false, 0}, Len{2, 2, true, false, 2},
                       Len{2, 2, false, false, 1}, Len{3, 8, true, false, 10}, Len{5, 8, true, false, 4},
                       Len{5, 2, true, false, 1}, Len{6, 8, true, false, 3}, Len{6, 2, true, false, 2}})
    EXPECT_EQ(tch::phaseLength(l.q, l.s, 10, l.mm, l.im), l.len) << l.q << " " << l.s << " " << l.mm << l.im;
  // Pin drive: the phase words, within the latched mask with drive select,
  // the latched drive word with drive select and pad state 2 or 3.
  EXPECT_EQ(tch::pinDrive(false, false, true, 0, 0x11, 0x3, 0x5, 0), 0);
  EXPECT_EQ(tch::pinDrive(true, false, true, 0, 0x11, 0x3, 0x5, 0), 0x5);
  EXPECT_EQ(tch::pinDrive(true, true, true, 0, 0x11, 0x3, 0x5, 0), 0x1);
  EXPECT_EQ(tch::pinDrive(true, true, false, 2, 0x11, 0x3, 0x5, 0x2), 0x11);
  EXPECT_EQ(tch::pinDrive(true, true, false, 1, 0x11, 0x3, 0x5, 0x2), 0);
}

}  // namespace
}  // namespace ka_test
