// Firmware on a booted KA device with its serial port (IO 0x0800) in the
// auto-baud receive modes and with wait-for-break: the test drives a break,
// a sync field 0x55 and an identifier on the receive pin PB3 at a bit length
// of its choosing, and firmware stores every received entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kEntries = 0x3800;  // pairs (0x0801, 0x0800) as firmware read them

// The baud value (4 main cycles per sample tick at 0x0100), control C 8N1,
// control A (auto-baud error interrupt enable), then the receiver in the
// given receive mode; STATUS is written to 0x0804 last (bit 0: wait for a
// break). Every entry received is stored at 0x3800, two bytes each().
constexpr const char* kReceiver = R"(
        .org 0
        ldi r16, 0x00
        st  [0x0808], r16
        ldi r16, 0x01
        st  [0x0809], r16
        ldi r16, 0x03
        st  [0x0807], r16
        ldi r16, 0x04
        st  [0x0805], r16
        ldi r16, CTRLB
        st  [0x0806], r16
        ldi r16, STATUS
        st  [0x0804], r16
        ldi r26, 0x00
        ldi r27, 0x38
wait:   ld  r17, [0x0804]
        skbc r17, 7
        bra got
        bra wait
got:    ld  r18, [0x0801]
        st  [x+], r18
        ld  r18, [0x0800]
        st  [x+], r18
        bra wait
)";

// The protected identifier: bits 5..0 the identifier, bit 6 = d0^d1^d2^d4,
// bit 7 = NOT (d1^d3^d4^d5).
uint8_t protectedId(uint8_t id) {
  auto b = [id](unsigned i) { return (id >> i) & 1u; };
  const unsigned p0 = b(0) ^ b(1) ^ b(2) ^ b(4), p1 = (b(1) ^ b(3) ^ b(4) ^ b(5)) ^ 1u;
  return static_cast<uint8_t>((id & 0x3Fu) | p0 << 6 | p1 << 7);
}

class FwSerialAutoBaud : public ::testing::Test {
 protected:
  Core& core() { return *h().device().getCore(0); }
  uint8_t io(unsigned address) {
    unsigned char b = 0xEE;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_IO), 1);
    return b;
  }
  void pokeIo(unsigned address, uint8_t v) { EXPECT_EQ(core().writeMemory(address, 1, &v, SEG_IO), 1); }
  void start(unsigned ctrlB, unsigned status = 0) {
    std::string src = kReceiver;
    src.replace(src.find("CTRLB"), 5, std::to_string(ctrlB));
    src.replace(src.find("STATUS"), 6, std::to_string(status));
    h().load(src);
    line(true, 400);
  }
  // The receive pin PB3 at `high` for `cycles` main clock periods. A cycle of the sleeping device is a few oscillator ticks,
  // so there the main clock's rising edges are counted.
  void line(bool high, int cycles) {
    pokeIo(0x0428, high ? 0x08 : 0x00);
    const Vsim_top& m = h().m();
    for (int i = 0; i < cycles;) {
      if (!(m.sleep_depth & 1u)) {
        h().cycle(), ++i;
        continue;
      }
      const uint8_t before = m.main_clock & 1u;
      h().cycle();
      if (!before && (m.main_clock & 1u)) ++i;
    }
  }
  // A break of 13 bits at the current rate (64 main cycles a bit) and a
  // one-bit delimiter at the line's rate.
  void breakField(int bit) {
    line(false, 13 * 64);
    line(true, bit);
  }
  // One 8N1 frame and one idle bit.
  void frame(uint8_t byte, int bit) {
    const unsigned f = 0x200u | unsigned{byte} << 1;
    for (int k = 0; k < 10; ++k) line((f >> k) & 1u, bit);
    line(true, bit);
  }
  unsigned baud() { return io(0x0808) | io(0x0809) << 8; }
  // The entries firmware stored: (0x0801, 0x0800) each().
  std::vector<std::pair<uint8_t, uint8_t>> entries() {
    std::vector<std::pair<uint8_t, uint8_t>> v;
    for (unsigned a = kEntries; a < kEntries + 16; a += 2) {
      if (!(h().sram(a) & 0x80u)) break;
      v.emplace_back(h().sram(a), h().sram(a + 1));
    }
    return v;
  }
  KaCpuHarness& h() { return *hp; }
  void fresh() { hp = std::make_unique<KaCpuHarness>(); }
  std::unique_ptr<KaCpuHarness> hp = std::make_unique<KaCpuHarness>();
};

// A break and sync field at bit lengths around the current rate (64 main
// cycles a bit): in LIN mode the field is accepted while every bit lasts 12
// to 18 sample ticks of the current rate, in generic mode at any length; an
// accepted field loads the baud value with 4 main cycles per bit (16 sample
// ticks a bit), sets the break flag and the identifier that follows arrives
// at the new rate. A field outside the window sets the inconsistent-sync
// flag, raises the auto-baud error on the receive interrupt line and keeps
// the baud value.
struct SyncCase {
  const char* name;
  unsigned mode;  // receive mode 2 generic, 3 LIN
  int bit;        // main cycles a bit on the line
  bool accepted;
};

class FwSerialSync : public FwSerialAutoBaud, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(FwSerialSync, BreakAndSyncFieldSetTheBaudRate) {
  const SyncCase& c = GetParam();
  start(0x80 | c.mode << 1);
  breakField(c.bit);
  frame(0x55, c.bit);
  const uint8_t pid = protectedId(0x23);
  frame(pid, c.bit);
  line(true, 4 * c.bit);
  const uint8_t status = io(0x0804);
  if (c.accepted) {
    EXPECT_NEAR(static_cast<int>(baud()), 4 * c.bit, 4) << "half the 8-bit measure";
    EXPECT_EQ(status & 0x0B, 0x02) << "break flag, no inconsistent sync";
    const auto e = entries();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.back().second, pid) << "the identifier at the new rate";
    EXPECT_EQ(e.back().first & 0x06, 0) << "no frame error, identifier parity good";
  } else {
    EXPECT_EQ(baud(), 0x0100u) << "kept";
    EXPECT_EQ(status & 0x0A, 0x08) << "inconsistent sync field, no break flag";
    EXPECT_EQ(h().m().uart_int_lines & 1u, 1u) << "the auto-baud error with control A bit 2";
    // Clearing the flag lets the port wait for a new break; a field at the
    // current rate is then accepted.
    pokeIo(0x0804, 0x20);
    line(true, 64);
    EXPECT_EQ(h().m().uart_int_lines & 1u, 0u);
    breakField(64);
    frame(0x55, 64);
    line(true, 256);
    EXPECT_NEAR(static_cast<int>(baud()), 256, 4);
    EXPECT_EQ(io(0x0804) & 0x0A, 0x02);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, FwSerialSync,
                         ::testing::Values(SyncCase{"lin_at_rate", 3, 64, true},
                                           SyncCase{"lin_11_ticks_a_bit", 3, 44, false},
                                           SyncCase{"lin_12_ticks_a_bit", 3, 48, true},
                                           SyncCase{"lin_13_ticks_a_bit", 3, 52, true},
                                           SyncCase{"lin_17_ticks_a_bit", 3, 68, true},
                                           SyncCase{"lin_18_ticks_a_bit", 3, 72, true},
                                           SyncCase{"lin_19_ticks_a_bit", 3, 76, false},
                                           SyncCase{"lin_24_ticks_a_bit", 3, 96, false},
                                           SyncCase{"lin_8_ticks_a_bit", 3, 32, false},
                                           SyncCase{"generic_24_ticks_a_bit", 2, 96, true},
                                           SyncCase{"generic_8_ticks_a_bit", 2, 32, true}),
                         [](const ::testing::TestParamInfo<SyncCase>& i) { return std::string(i.param.name); });

// In LIN mode after a break the parity-error bit of the received entry
// reports the identifier's parity: a good identifier reads 0, one with a
// wrong parity bit 1.
TEST_F(FwSerialAutoBaud, LinIdentifierParity) {
  for (const bool good : {true, false}) {
    start(0x80 | 3 << 1);
    breakField(64);
    frame(0x55, 64);
    const uint8_t pid = static_cast<uint8_t>(protectedId(0x1A) ^ (good ? 0 : 0x80));
    frame(pid, 64);
    line(true, 256);
    const auto e = entries();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.back().second, pid);
    EXPECT_EQ((e.back().first >> 1) & 1u, good ? 0u : 1u) << (good ? "good" : "bad") << " identifier";
    fresh();
  }
}

// Normal reception with wait-for-break: bytes before a break are ignored,
// the break sets the break flag and clears wait-for-break, and the byte
// after it arrives. Without wait-for-break a break sets the flag too and
// arrives as a 0 with a frame error.
TEST_F(FwSerialAutoBaud, WaitForBreakInNormalReception) {
  start(0x80, 0x01);
  EXPECT_EQ(io(0x0804) & 0x01, 0x01);
  frame(0x5A, 64);
  line(true, 256);
  EXPECT_TRUE(entries().empty()) << "ignored while waiting for a break";
  breakField(64);
  EXPECT_EQ(io(0x0804) & 0x03, 0x02) << "break flag set, wait-for-break cleared";
  frame(0xC3, 64);
  line(true, 256);
  auto e = entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].second, 0xC3);
  EXPECT_EQ(baud(), 0x0100u) << "normal reception loads nothing";

  fresh();
  start(0x80);
  breakField(64);
  frame(0xC3, 64);
  line(true, 256);
  EXPECT_EQ(io(0x0804) & 0x02, 0x02);
  e = entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].second, 0x00);
  EXPECT_EQ(e[0].first & 0x04, 0x04) << "the break's frame error";
  EXPECT_EQ(e[1].second, 0xC3);
}

// In power-down the port runs only while it waits for a break (its wake
// request) and while it measures what follows: with wait-for-break set, a
// break and sync field load the baud value while the CPU sleeps on; without
// it, the port's clock is off and nothing is measured.
TEST_F(FwSerialAutoBaud, PowerDownWaitsForABreak) {
  for (const bool wfb : {true, false}) {
    fresh();
    std::string src = R"(
        .org 0
        ldi r16, 0x00
        st  [0x0808], r16
        ldi r16, 0x01
        st  [0x0809], r16
        ldi r16, 0x03
        st  [0x0807], r16
        ldi r16, 0x86
        st  [0x0806], r16
        ldi r16, STATUS
        st  [0x0804], r16
        ldi r16, 0x05
        st  [0x0050], r16
        sleep
        ldi r16, 0x55
        st  [0x3800], r16
done:   bra done
)";
    src.replace(src.find("STATUS"), 6, wfb ? "1" : "0");
    h().load(src);
    line(true, 400);
    ASSERT_NE(h().m().sleep_depth & 1u, 0u) << "asleep";
    breakField(68);
    frame(0x55, 68);
    line(true, 400);
    EXPECT_NE(h().m().sleep_depth & 1u, 0u) << "still asleep";
    EXPECT_EQ(h().sram(0x3800), 0);
    if (wfb) {
      EXPECT_NEAR(static_cast<int>(baud()), 272, 4) << "loaded while asleep";
      EXPECT_EQ(io(0x0804) & 0x03, 0x02) << "break flag, wait-for-break cleared";
    } else {
      EXPECT_EQ(baud(), 0x0100u);
      EXPECT_EQ(io(0x0804) & 0x02, 0x00);
    }
  }
}

}  // namespace
}  // namespace ka_test
