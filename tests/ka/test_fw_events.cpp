// The event system (IO 0x0180), the configurable logic (IO 0x01C0) and the
// CRC scan (IO 0x0120) under firmware on a booted KA device: software
// strobes and pin events routed to the capture timers, timer D and the event
// pins; LUT truth tables and the sequencer at the pins; a scan over flash
// with a good and a bad checksum.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/common/units/access_engine.h"
#include "families/common/units/crc_scan.h"
#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"
#include "families/ka/units/per_support.h"
#include "tests/ka/per_fixture.h"

namespace ka_test {
namespace {

uint8_t peekIo(KaCpuHarness& h, uint32_t address) {
  uint32_t length = 1, segment = SEG_DATA, data = 0;
  h.m().dpiPeekMemory(&address, &length, &segment, &data, 0);
  return static_cast<uint8_t>(data);
}

// Replaces every occurrence of `key` in `src`.
std::string with(std::string src, const std::string& key, const std::string& value) {
  for (std::size_t at = src.find(key); at != std::string::npos; at = src.find(key, at + value.size()))
    src.replace(at, key.size(), value);
  return src;
}

// ---- the event system ------------------------------------------------------------

// 0xF5 written to the strobe register shows 0x05 for one clock of the unit.
TEST(KaEventsFirmware, StrobeShowsForOneClock) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 0xF5
        st  [0x0180], r16
loop:   bra loop
)");
  ASSERT_TRUE(runUntil(h, 200, [&] { return h.m().ev_strobe_async != 0; }));
  EXPECT_EQ(peekIo(h, 0x0180), 0x05);
  h.cycle();
  EXPECT_EQ(h.m().ev_strobe_async, 0);
  for (int i = 0; i < 20; ++i) h.cycle();
  EXPECT_EQ(h.m().ev_strobe_async, 0);
}

// A software event on asynchronous channel 0 reaches capture timer 0 (user
// 0) in capture mode: the timer captures its count and flags.
TEST(KaEventsFirmware, SoftwareEventCapturesInCaptureTimer) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 3
        st  [0x0192], r16      ; user 0 (capture timer 0) on asynchronous channel 0
        ldi r16, 2
        st  [0x0A41], r16      ; capture on event
        ldi r16, 1
        st  [0x0A44], r16      ; event input enabled
        st  [0x0A40], r16      ; timer enabled
        ldi r17, 40
d1:     dec r17
        bfc 1, d1
        st  [0x0180], r16      ; the strobe
        ldi r17, 10
d2:     dec r17
        bfc 1, d2
        ld  r16, [0x0A46]
        st  [0x3800], r16
        ldi r16, 1
        st  [0x3801], r16
loop:   bra loop
)");
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3801) == 1; }));
  EXPECT_EQ(h.sram(0x3800) & 1u, 1) << "the capture flag";
  EXPECT_GT(h.m().capt_compare[0], 40) << "the count at the event";
  EXPECT_LT(h.m().capt_compare[0], 200);
  EXPECT_EQ(h.m().capt_flag[1], 0) << "user 11 selects no channel";
}

// Timer D's input A (user 6) captures the counter on a routed software
// event (event control 0x0A88: enable, capture on the event).
TEST(KaEventsFirmware, SoftwareEventCapturesInTimerD) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 3
        st  [0x0198], r16      ; user 6 (timer D input A) on asynchronous channel 0
        ldi r16, 0x05
        st  [0x0A88], r16
        ldi r16, 200
        st  [0x0AAE], r16
        ldi r16, 0x61
        st  [0x0A80], r16
        ldi r17, 30
d1:     dec r17
        bfc 1, d1
        ldi r16, 1
        st  [0x0180], r16
        ldi r17, 10
d2:     dec r17
        bfc 1, d2
        ld  r16, [0x0AA2]
        st  [0x3800], r16
        ld  r16, [0x0AA3]
        st  [0x3801], r16
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
)");
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3802) == 1; }));
  const unsigned captured = h.sram(0x3800) | h.sram(0x3801) << 8;
  EXPECT_GT(captured, 0u);
  EXPECT_LT(captured, 200u);
}

// A software event on asynchronous channel 0 routed to user 12 starts the
// converter at 0x0640 only while its event start (IO 0x0649 bit 0) is on.
TEST(KaEventsFirmware, SoftwareEventStartsAConversion) {
  for (const int evctrl : {1, 0}) {
    KaCpuHarness h;
    h.load(with(R"(
        .org 0
        ldi r16, 3
        st  [0x019E], r16      ; user 12 (second converter's start) on asynchronous channel 0
        ldi r16, EVCTRL
        st  [0x0649], r16
        ldi r16, 1
        st  [0x0640], r16      ; converter enabled, no start written
        ldi r17, 40
d1:     dec r17
        bfc 1, d1
        st  [0x0180], r16      ; the strobe
loop:   bra loop
)",
                "EVCTRL", std::to_string(evctrl)));
    const bool done = runUntil(h, 4000, [&] { return h.m().adc_int_flags[1] & 1u; });
    EXPECT_EQ(done, evctrl == 1) << "event start enable " << evctrl;
  }
}

// Software events on asynchronous channel 0 routed to synchronous user 0
// clock the 16-bit timer when it counts on events (rising edges, IO 0x0A09
// = 1): five strobes, five counts; without counting on events it counts
// its prescaled clock instead.
TEST(KaEventsFirmware, SoftwareEventsClockTheSixteenBitTimer) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 3
        st  [0x01A2], r16      ; synchronous user 0 (16-bit timer) on asynchronous channel 0
        ldi r16, 1
        st  [0x0A09], r16      ; count on event, rising edges
        ldi r16, 0x0F
        st  [0x0A00], r16      ; enabled, slowest clock select
        ldi r18, 5
next:   ldi r17, 10
d1:     dec r17
        bfc 1, d1
        ldi r16, 1
        st  [0x0180], r16      ; the strobe
        dec r18
        bfc 1, next
        ldi r17, 20
d2:     dec r17
        bfc 1, d2
        ld  r16, [0x0A20]
        st  [0x3800], r16
        ld  r16, [0x0A21]
        st  [0x3801], r16
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
)");
  ASSERT_TRUE(runUntil(h, 4000, [&] { return h.sram(0x3802) == 1; }));
  EXPECT_EQ(h.sram(0x3800) | h.sram(0x3801) << 8, 5);
}

// A pin as generator: PA1's level on asynchronous channel 0 reaches the event
// output on PB2 (user 9, IO 0x0200 bit 1). The program drives PA1 high, then
// low, and stores PB2's input bit each time. On a device without the full
// channel set (configuration byte 3 bit 3 clear), channel 2 is refused.
constexpr const char* kPinEvent = R"(
        .org 0
        ldi r16, 0x02
        st  [0x0000], r16      ; PA1 output
        ldi r16, GEN
        st  [CHANNEL], r16
        ldi r16, USER
        st  [0x019B], r16      ; user 9: the event output on PB2
        ldi r16, 0x02
        st  [0x0200], r16
        st  [0x0001], r16      ; PA1 high
        nop
        nop
        ld  r16, [0x0006]
        st  [0x3800], r16
        ldi r16, 0
        st  [0x0001], r16      ; PA1 low
        nop
        nop
        ld  r16, [0x0006]
        st  [0x3801], r16
        ld  r16, [CHANNEL]
        st  [0x3802], r16
        ldi r16, 1
        st  [0x3803], r16
loop:   bra loop
)";

TEST(KaEventsFirmware, PinEventReachesTheEventOutput) {
  struct Case {
    const char* name;
    const char* channel;  // generator register
    const char* gen;
    const char* user;
    bool kbDevice;
    uint8_t expectHigh;  // PB2 with PA1 high
    uint8_t expectGen;   // the generator register as read back
  };
  const Case cases[] = {
      {"channel0_pa1", "0x0182", "11", "3", false, 1, 11},
      {"channel0_other_pin", "0x0182", "12", "3", false, 0, 12},
      {"channel2_on_ka", "0x0184", "11", "5", false, 0, 11},  // PC1 (11) on channel 2: low
      {"channel2_refused_on_kb", "0x0184", "11", "5", true, 0, 0},
  };
  for (const Case& c : cases) {
    KaCpuHarness h;
    if (c.kbDevice) h.m().cfg13_b3 = 0;
    std::string src = with(with(with(kPinEvent, "GEN", c.gen), "CHANNEL", c.channel), "USER", c.user);
    h.load(src);
    if (c.kbDevice) {
      h.m().cfg13_b3 = 0;
    }
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3803) == 1; })) << c.name;
    EXPECT_EQ((h.sram(0x3800) >> 2) & 1u, c.expectHigh) << c.name;
    EXPECT_EQ((h.sram(0x3801) >> 2) & 1u, 0) << c.name;
    EXPECT_EQ(h.sram(0x3802), c.expectGen) << c.name;
  }
}

// ---- the configurable logic ------------------------------------------------------

// LUT 0 with inputs from PA1 or from the event users, its output enabled on
// PA4: the program drives PA1 low and high and stores PA4 each time.
constexpr const char* kLut = R"(
        .org 0
        ldi r16, 0x02
        st  [0x0000], r16      ; PA1 output
        ldi r16, 11
        st  [0x0182], r16      ; channel 0: PA1
        ldi r16, 3
        st  [0x0194], r16      ; user 2 (LUT 0 event A): channel 0
        ldi r16, SELECTS
        st  [0x01C6], r16
        ldi r16, TRUTH
        st  [0x01C8], r16
        ldi r16, 0x09
        st  [0x01C5], r16      ; LUT 0 enabled, output enabled
        ldi r16, 1
        st  [0x01C0], r16
        ldi r16, 0xFF
        st  [0x01C8], r16      ; ignored: the LUT is enabled
        ldi r16, 0
        st  [0x0001], r16
        nop
        nop
        ld  r16, [0x0002]
        st  [0x3800], r16
        ldi r16, 0x02
        st  [0x0001], r16
        nop
        nop
        ld  r16, [0x0002]
        st  [0x3801], r16
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
)";

TEST(KaCclFirmware, TruthTableDrivesPa4) {
  struct Case {
    const char* name;
    const char* selects;  // 0x01C6: input 0 in bits 3-0, input 1 in bits 7-4
    const char* truth;
    uint8_t low, high;  // PA4 with PA1 low, high
  };
  const Case cases[] = {
      {"pin_on_input1_follow", "0x50", "0xCC", 0, 1},
      {"pin_on_input1_invert", "0x50", "0x33", 1, 0},
      {"event_on_input0", "0x03", "0xAA", 0, 1},
      {"event_on_input0_and_pin", "0x53", "0x88", 0, 1},
      {"masked_inputs", "0x00", "0xFE", 0, 0},
  };
  for (const Case& c : cases) {
    KaCpuHarness h;
    h.load(with(with(kLut, "SELECTS", c.selects), "TRUTH", c.truth));
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3802) == 1; })) << c.name;
    EXPECT_EQ((h.sram(0x3800) >> 4) & 1u, c.low) << c.name;
    EXPECT_EQ((h.sram(0x3801) >> 4) & 1u, c.high) << c.name;
    EXPECT_EQ(peekIo(h, 0x01C8), std::stoul(c.truth, nullptr, 16)) << c.name << ": the enabled LUT kept its table";
  }
}

// The sequencer as an RS latch: LUT 0 passes PA1 (set), LUT 1 passes PC3
// (reset); the latch drives PA4 through LUT 0's output enable.
TEST(KaCclFirmware, RsLatchHoldsBetweenPulses) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 0x02
        st  [0x0000], r16      ; PA1 output
        ldi r16, 0x08
        st  [0x0008], r16      ; PC3 output
        ldi r16, 4
        st  [0x01C1], r16      ; sequencer: RS latch
        ldi r16, 0x50
        st  [0x01C6], r16      ; LUT 0 input 1: PA1
        ldi r16, 0xCC
        st  [0x01C8], r16
        ldi r16, 0x05
        st  [0x01CA], r16      ; LUT 1 input 0: PC3
        ldi r16, 0xAA
        st  [0x01CC], r16
        ldi r16, 0x01
        st  [0x01C9], r16
        ldi r16, 0x09
        st  [0x01C5], r16
        ldi r16, 1
        st  [0x01C0], r16
        ldi r16, 0x02
        st  [0x0001], r16      ; set pulse
        ldi r16, 0
        st  [0x0001], r16
        nop
        nop
        ld  r16, [0x0002]
        st  [0x3800], r16      ; held set
        ldi r16, 0x08
        st  [0x0009], r16      ; reset pulse
        ldi r16, 0
        st  [0x0009], r16
        nop
        nop
        ld  r16, [0x0002]
        st  [0x3801], r16      ; held reset
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
)");
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3802) == 1; }));
  EXPECT_EQ((h.sram(0x3800) >> 4) & 1u, 1);
  EXPECT_EQ((h.sram(0x3801) >> 4) & 1u, 0);
}

// ---- the CRC scan ------------------------------------------------------------------

// Starts a scan of the whole flash (source 0, once) with NMI enable as
// NMI, polls the busy bit and stores the status; the non-maskable vector 1
// (byte 0x0004) records its entry at 0x3801.
constexpr const char* kScan = R"(
        .org 0
        jmp start
        jmp nmi
start:  ldi r16, SOURCE
        st  [0x0121], r16
        ldi r16, START
        st  [0x0120], r16
poll:   ld  r17, [0x0122]
        skbc r17, 0
        bra poll
        st  [0x3800], r17
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
nmi:    ldi r16, 1
        st  [0x3801], r16
        bra nmi
)";

// The flash's CRC placed big-endian in its last two bytes.
void sealFlash(Vsim_top& m, bool wrong) {
  uint16_t crc = kivo::units::crcscan::kCrcStart;
  for (unsigned a = 0; a < 0x7FFE; ++a) {
    const uint16_t w = m.flash_array[a >> 1];
    crc = kivo::units::crcscan::crc16Step(crc, static_cast<uint8_t>(a & 1u ? w >> 8 : w));
  }
  if (wrong) crc ^= 0x0100;
  m.flash_array[0x3FFF] = static_cast<uint16_t>((crc >> 8) | (crc & 0xFFu) << 8);
}

TEST(KaCrcFirmware, GoodFlashChecksum) {
  KaCpuHarness h;
  // The program starts right after the reset; its scan reaches the last
  // word long after the seal is in place.
  h.load(with(with(kScan, "SOURCE", "0"), "START", "0x01"));
  sealFlash(h.m(), false);
  bool sawBusy = false;
  ASSERT_TRUE(runUntil(h, 80000, [&] {
    sawBusy |= (h.m().crc_status & 1u) != 0;
    return h.sram(0x3802) == 1;
  }));
  EXPECT_TRUE(sawBusy);
  EXPECT_EQ(h.sram(0x3800), 0x02) << "done and good";
  EXPECT_EQ(h.sram(0x3801), 0) << "no NMI";
  EXPECT_EQ(h.m().crc_status, 0);
}

TEST(KaCrcFirmware, WrongChecksumRaisesTheNmi) {
  KaCpuHarness h;
  h.load(with(with(kScan, "SOURCE", "0"), "START", "0x03"));
  sealFlash(h.m(), true);
  ASSERT_TRUE(runUntil(h, 80000, [&] { return h.sram(0x3801) == 1; }));
  EXPECT_EQ(h.m().crc_status & 2u, 2u) << "failed";
  EXPECT_EQ(peekIo(h, 0x0122), 0x02) << "the stored status";
  // While the request stands the control registers are frozen.
  EXPECT_EQ(h.m().crc_nmi, 1);
}

// A scan beside CPU loads from the flash window: the access engine forms
// the scan's reads at its address and puts them on the bus as master 2,
// where the arbiter refuses the CPU the flash port at times; every byte the
// CPU loads is right all the same and the checksum is good.
TEST(KaCrcFirmware, ScanBesideCpuFlashLoads) {
  namespace eng = kivo::units::access_engine;
  KaCpuHarness h;
  const std::string loads = R"(ldi r20, 0
poll:   ld  r18, [0x8100]
        ld  r19, [0x8101]
        cmpi r18, 0x5A
        bfs 1, ok1
        subi r20, -1
ok1:    cmpi r19, 0xC3
        bfs 1, ok2
        subi r20, -1
ok2:    st  [0x3803], r20
        ld  r17, [0x0122])";
  h.load(with(with(with(kScan, "SOURCE", "0"), "START", "0x03"), "poll:   ld  r17, [0x0122]", loads) +
         "        .org 0x100\n        .db 0x5A, 0xC3\n");
  Vsim_top& m = h.m();
  sealFlash(m, false);
  bool scanRead = false, cpuLoad = false, onBus = false, lane = false, refused = false;
  ASSERT_TRUE(runUntil(h, 200000, [&] {
    const bool busy = m.crc_status & 1u;
    if (busy && (m.engine_request & eng::kReqRead)) {
      scanRead = true;
      EXPECT_EQ(eng::requestAddress(m.engine_request), m.gdx_sys_addr);
    }
    if (busy && ((m.watch_monitor >> 17) & 0xFFFEu) == 0x8100u && ((m.watch_monitor >> 8) & 1u)) cpuLoad = true;
    if (busy && (m.dbus_master_req[1] & eng::kReqRead)) onBus = true;
    if (m.dbus_port_req[4] == 3 && m.dbus_port_master_next[4] == 2) refused = true;
    if (m.engine_request & (eng::kReqLaneEven | eng::kReqLaneOdd)) lane = true;
    return h.sram(0x3802) == 1;
  }));
  EXPECT_TRUE(scanRead) << "the engine forms the scan's reads";
  EXPECT_TRUE(cpuLoad) << "the CPU loaded from the flash while scanning";
  EXPECT_TRUE(onBus) << "the scan reads on the bus";
  EXPECT_TRUE(refused) << "the scan held the flash port against a CPU load";
  EXPECT_FALSE(lane) << "the scan never writes";
  EXPECT_EQ(h.sram(0x3800), 0x02) << "done and good";
  EXPECT_EQ(h.sram(0x3801), 0) << "no NMI";
  EXPECT_EQ(h.sram(0x3803), 0) << "every table byte read right";
}

// A CPU load from the flash window that the arbiter refuses, the scan's
// read holding the flash port, waits until the port is granted: sixteen
// loads take longer beside a scan than alone, and load the same bytes.
TEST(KaCrcFirmware, LoadsBesideAScanWaitForTheFlashPort) {
  std::string loads;
  for (int k = 0; k < 8; ++k) loads += "        ld  r18, [0x8100]\n        add r20, r18\n        ld  r18, [0x8101]\n        add r20, r18\n";
  const std::string program = R"(
        .org 0
        ldi r16, 0
        st  [0x0121], r16
        ldi r16, START
        st  [0x0120], r16
        ldi r20, 0
        ldi r16, 1
        st  [0x3800], r16
)" + loads + R"(        st  [0x3801], r20
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
        .org 0x100
        .db 0x5A, 0xC3
)";
  long cycles[2] = {};
  for (int scan = 0; scan < 2; ++scan) {
    KaCpuHarness h;
    h.load(with(program, "START", scan ? "0x01" : "0x00"));
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3800) == 1; })) << scan;
    long n = 0;
    ASSERT_TRUE(runUntil(h, 2000, [&] {
      ++n;
      return h.sram(0x3802) == 1;
    })) << scan;
    EXPECT_EQ(h.m().crc_status & 1u, static_cast<unsigned>(scan)) << "a scan runs throughout: " << scan;
    EXPECT_EQ(h.sram(0x3801), (8 * 0x5A + 8 * 0xC3) & 0xFF) << "the bytes loaded, scan " << scan;
    cycles[scan] = n;
  }
  EXPECT_GT(cycles[1], cycles[0]) << "the loads waited for the flash port";
}

// The real-time counter's overflow and compare events are generators 8 and
// 9 of every channel, its periodic outputs 0-7 generators 10-17 of channel 3.
class EventRouting : public PerTest {};

TEST_F(EventRouting, RealTimeCounterGenerators) {
  struct Case {
    unsigned channel, generator;
    uint8_t ovf, cmp, pit;
    int event;
  };
  for (const Case& c : {Case{0, 8, 1, 0, 0, 1}, Case{0, 8, 0, 1, 0, 0}, Case{1, 9, 0, 1, 0, 1}, Case{2, 9, 1, 0, 0, 0},
                        Case{3, 10, 0, 0, 0x01, 1}, Case{3, 17, 0, 0, 0x80, 1}, Case{3, 12, 0, 0, 0xFB, 0},
                        Case{0, 10, 0, 0, 0xFF, 0}}) {
    for (auto& g : m.ev_async_gen) g = 0;
    m.ev_async_gen[c.channel] = static_cast<uint8_t>(c.generator);
    m.rtc_ovf_match = c.ovf, m.rtc_cmp_match = c.cmp, m.rtc_pit_events = c.pit;
    m.pin_in = 0;
    ka::events::routing(m);
    EXPECT_EQ((m.async_channels >> c.channel) & 1, c.event) << "channel " << c.channel << " generator " << c.generator;
  }
}

// LUT input selects 10 and 11: the serial port (input 0 its clock output,
// input 1 its line level, input 2 nothing) and the SPI (input 0 its clock
// output, 1 the host's data output, 2 the data output).
TEST_F(EventRouting, SerialAndSpiLutInputs) {
  struct Case {
    unsigned sel, input;
    uint8_t xck, level, sck, outB, outA;
    int out;
  };
  for (const Case& c : {Case{10, 0, 1, 0, 0, 0, 0, 1}, Case{10, 1, 0, 1, 0, 0, 0, 1}, Case{10, 2, 1, 1, 1, 1, 1, 0},
                        Case{10, 0, 0, 1, 1, 1, 1, 0}, Case{11, 0, 0, 0, 1, 0, 0, 1}, Case{11, 1, 0, 0, 0, 1, 0, 1},
                        Case{11, 2, 0, 0, 0, 0, 1, 1}, Case{11, 2, 1, 1, 1, 1, 0, 0}}) {
    m.ccl_enable = 1;
    // LUT 0 enabled, the tested input's select, truth table: output = that input.
    const uint8_t truth = c.input == 0 ? 0xAA : c.input == 1 ? 0xCC : 0xF0;
    m.ccl_lut_word[0] = 0x01u | uint32_t{c.sel} << (8 + 4 * c.input) | uint32_t{truth} << 24;
    m.uart_xck_out = c.xck, m.usart_level = c.level;
    m.spi_aux_out = c.sck, m.spi_out_b = c.outB, m.spi_out_a = c.outA;
    ka::ccl_unit::network(m);
    EXPECT_EQ(m.lut_out & 1, c.out) << "select " << c.sel << " input " << c.input;
  }
}

// While the debugger halts the CPU the scan makes no request and withdraws
// one not yet served; the byte in flight completes. It resumes after.
class CrcUnit : public PerTest {};

TEST_F(CrcUnit, DebuggerHaltPausesTheScan) {
  m.crc_control = 0x0001;  // enabled, source 0, mode 0
  m.crc_status = 1;        // busy
  m.crc_state = 1;         // a word being read
  m.crc_scan_req = 1;
  m.gdx_sys_addr = 0x9000;
  m.crc_end_address = 0;   // the 32 KB flash's end wraps to 0
  m.debug_halt = 1;
  const uint8_t states[] = {2, 0, 0, 0};
  for (const uint8_t st : states) {
    run(&Vsim_top::_sequent__TOP__400);
    EXPECT_EQ(m.crc_scan_req, 0);
    EXPECT_EQ(m.crc_state, st);
  }
  EXPECT_EQ(m.gdx_sys_addr, 0x9002) << "the word in flight entered the checksum";
  m.debug_halt = 0;
  run(&Vsim_top::_sequent__TOP__400);
  EXPECT_EQ(m.crc_scan_req, 1) << "scanning resumes";
}

// The signature row (source 3, 0x1100-0x117F) ending in the CRC of the bytes
// before it.
void sealSignatureRow(Vsim_top& m) {
  uint16_t crc = kivo::units::crcscan::kCrcStart;
  for (unsigned a = 0; a < 126; ++a) {
    const uint16_t w = m.signature_row[a >> 1];
    crc = kivo::units::crcscan::crc16Step(crc, static_cast<uint8_t>(a & 1u ? w >> 8 : w));
  }
  m.signature_row[63] = static_cast<uint16_t>((crc >> 8) | (crc & 0xFFu) << 8);
}

// Mode 3 keeps checking after each good pass until firmware clears the
// enable bit; the pass in flight then ends the scan, good.
TEST(KaCrcFirmware, ModeThreeRepeatsUntilTheEnableIsCleared) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r16, 0x33
        st  [0x0121], r16
        ldi r16, 0x01
        st  [0x0120], r16
        ld  r16, [0x0121]
        st  [0x3804], r16
wait:   ld  r16, [0x3805]
        skbs r16, 0
        bra wait
        ldi r16, 0
        st  [0x0120], r16
poll:   ld  r17, [0x0122]
        skbc r17, 0
        bra poll
        st  [0x3800], r17
        ldi r16, 1
        st  [0x3802], r16
loop:   bra loop
)");
  sealSignatureRow(h.m());
  h.setSram(0x3805, 0);
  h.setSram(0x3802, 0);
  // Count the passes: the engine address returns to the row's start.
  int passes = 0;
  uint16_t last = 0;
  ASSERT_TRUE(runUntil(h, 20000, [&] {
    const uint16_t a = h.m().gdx_sys_addr;
    if (a == 0x1100 && last != 0x1100 && (h.m().crc_status & 1u)) ++passes;
    last = a;
    if (passes == 4) h.setSram(0x3805, 1);  // let the firmware stop it
    return passes >= 4 && !(h.m().crc_status & 1u);
  }));
  EXPECT_EQ(h.sram(0x3804), 0x33) << "control B: source 3, mode 3";
  EXPECT_GE(passes, 4) << "good passes repeat while enabled";
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3802) == 1; }));
  EXPECT_EQ(h.sram(0x3800), 0x02) << "not busy, good";
}

// The reset command stops a scan in progress and clears both registers but
// the NMI enable; with NMI enable set it is refused. Once a failed check
// raised the NMI, control, status and the failed bit are frozen.
TEST(KaCrcFirmware, ResetCommandAndTheNmiFreeze) {
  {
    KaCpuHarness h;
    h.load(R"(
        .org 0
        ldi r16, 0x01
        st  [0x0120], r16
        nop
        nop
        nop
        nop
        ld  r16, [0x0122]
        st  [0x3800], r16
        ldi r16, 0x80
        st  [0x0120], r16
        nop
        ld  r16, [0x0120]
        st  [0x3801], r16
        ld  r16, [0x0122]
        st  [0x3802], r16
        ldi r16, 0x02
        st  [0x0120], r16
        ldi r16, 0x80
        st  [0x0120], r16
        nop
        ld  r16, [0x0120]
        st  [0x3803], r16
        ldi r16, 1
        st  [0x3806], r16
loop:   bra loop
)");
    h.setSram(0x3806, 0);
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3806) == 1; }));
    EXPECT_EQ(h.sram(0x3800), 0x01) << "busy";
    EXPECT_EQ(h.sram(0x3801), 0x00) << "control cleared, the command cleared itself";
    EXPECT_EQ(h.sram(0x3802), 0x02) << "not busy";
    EXPECT_EQ(h.sram(0x3803), 0x02) << "NMI enable set, the command refused";
    const uint16_t at = h.m().gdx_sys_addr;
    for (int i = 0; i < 50; ++i) h.cycle();
    EXPECT_EQ(h.m().gdx_sys_addr, at) << "the scan stopped";
  }
  {
    // A failed check with NMI enable: the handler tries to clear the enable,
    // restart, change control B and clear the failed bit, and reads back.
    KaCpuHarness h;
    h.load(R"(
        .org 0
        jmp start
        jmp nmi
start:  ldi r16, 0x03
        st  [0x0121], r16
        st  [0x0120], r16
loop:   bra loop
nmi:    ldi r16, 0x00
        st  [0x0120], r16
        ldi r16, 0x81
        st  [0x0120], r16
        ldi r16, 0x30
        st  [0x0121], r16
        ld  r16, [0x0120]
        st  [0x3800], r16
        ld  r16, [0x0121]
        st  [0x3801], r16
        ld  r16, [0x0122]
        st  [0x3802], r16
        ldi r16, 1
        st  [0x3806], r16
hold:   bra hold
)");
    sealSignatureRow(h.m());
    h.m().signature_row[63] ^= 0x0100;  // one bit off its CRC
    h.setSram(0x3806, 0);
    ASSERT_TRUE(runUntil(h, 20000, [&] { return h.sram(0x3806) == 1; }));
    EXPECT_EQ(h.sram(0x3800), 0x03) << "control A frozen";
    EXPECT_EQ(h.sram(0x3801), 0x03) << "control B frozen";
    EXPECT_EQ(h.sram(0x3802), 0x00) << "not busy, failed";
    EXPECT_EQ(h.m().crc_nmi, 1);
  }
}

}  // namespace
}  // namespace ka_test
