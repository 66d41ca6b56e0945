// The RA debug bridge on a model constructed on its own: the IO registers
// against the address and bit lists of memory_map.cpp, registers with rules
// of their own, the latched CPU write, the segments over the model's own
// memories, the fuse port, registers, the clock tick, the watch check, the
// start-up values and two models side by side.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "families/common/units/io_slots.h"
#include "families/ra/boot_image.h"
#include "families/ra/constants.h"
#include "families/ra/memory_map.h"
#include "families/ra/state.h"
#include "tests/common/model_fixture.h"

namespace {

using qix_test::Access;
using RaModelTest = qix_test::ModelFixture<Vsim_top>;

class RaMapTest : public RaModelTest {
 protected:
  void SetUp() override { m().eval(); }
};

// What a read shows after a debug write of `written` to a register of span
// `s`, for the registers whose read follows the bits a write stores.
uint8_t readAfterWrite(const ra::IoSpan& s, uint8_t written, uint8_t before) {
  switch (s.write) {
    case ra::IoWrite::Store: return written & s.mask;
    case ra::IoWrite::Or: return static_cast<uint8_t>((before | written) & s.mask);
    case ra::IoWrite::AndNot: return static_cast<uint8_t>(before & ~written & s.mask);
    default: return 0;
  }
}

TEST_F(RaMapTest, IoSpaceServesExactlyTheListedRegistersWithTheirBits) {
  // Reads that show other flops than the bits a write stores (checked by the
  // rules test below).
  const std::vector<uint32_t> ownReads = {0x0101, 0x0801, 0x081A, 0x0823, 0x0824};
  for (uint32_t a = 0; a < ra::kIoEnd; ++a) {
    const ra::IoSpan* s = ra::ioSpan(a);
    for (uint32_t segment : {1u, 4u}) {
      const Access r = peek(segment, a);
      ASSERT_EQ(r.length, s ? 1u : 0u) << std::hex << "read 0x" << a << " segment " << segment;
      if (!s) {
        ASSERT_EQ(r.data, 0u) << std::hex << a;
        ASSERT_EQ(poke(segment, a, 0xFF), 0u) << std::hex << a;
        continue;
      }
      const bool takesWrites = s->write != ra::IoWrite::None;
      for (uint8_t value : {uint8_t(0xFF), uint8_t(0x00), uint8_t(0xA5)}) {
        const uint8_t before = static_cast<uint8_t>(peek(segment, a).data);
        ASSERT_EQ(poke(segment, a, value), takesWrites ? 1u : 0u) << std::hex << "write 0x" << a;
        if (!takesWrites || std::count(ownReads.begin(), ownReads.end(), a)) continue;
        ASSERT_EQ(peek(segment, a).data, readAfterWrite(*s, value, before))
            << std::hex << "0x" << a << " after 0x" << int(value);
      }
    }
  }
}

TEST_F(RaMapTest, RegistersWithRulesOfTheirOwn) {
  // Each sequence starts from a newly evaluated model.
  qix_test::runIoSequences<Vsim_top>({
      {{'R', 0x0F01, 0x01}},  // the revision byte from the revision text "01"
      // Virtual ports and port registers: a toggle address stores the byte.
      {{'W', 0x0400, 0x5A}, {'R', 0x0000, 0x5A}, {'W', 0x0401, 0x0F}, {'R', 0x0402, 0x5F},
       {'W', 0x0402, 0x0F}, {'R', 0x0400, 0x50}, {'W', 0x0403, 0x81}, {'R', 0x0000, 0x81},
       {'W', 0x0005, 0xFF}, {'R', 0x0427, 0x3F}, {'W', 0x0007, 0xFF}, {'R', 0x0429, 0x3F}},
      // Port C has four pins: 0x0454-0x0457 take a write and store nothing;
      // the pin controls of pins 0-3 keep their bits.
      {{'W', 0x0450, 0x8F}, {'W', 0x0454, 0xFF}, {'W', 0x0455, 0xFF}, {'W', 0x0456, 0xFF}, {'W', 0x0457, 0xFF},
       {'R', 0x0454, 0x00}, {'R', 0x0457, 0x00}, {'R', 0x0450, 0x8F}, {'R', 0x0451, 0x00}, {'R', 0x0453, 0x00}},
      // The receive head's high bits: bit 2 reads inverted, bit 1 only with parity on.
      {{'R', 0x0801, 0x04}, {'W', 0x0801, 0x02}, {'R', 0x0801, 0x04}, {'W', 0x0807, 0x20}, {'R', 0x0801, 0x06}},
      // 0x081A bit 0 is stored where this address does not read it back.
      {{'W', 0x081A, 0x07}, {'R', 0x081A, 0x06}},
      // Pairs sharing one register; the enables of 0x0A0A as its read shows them.
      {{'W', 0x0A04, 0x03}, {'R', 0x0A05, 0x03}, {'W', 0x0A0B, 0xFF}, {'R', 0x0A0C, 0x73},
       {'W', 0x0A88, 0xFF}, {'R', 0x0A89, 0xD5}, {'W', 0x0A0A, 0xFF}, {'R', 0x0A0A, 0x73}},
      // 16- and 12-bit registers, one byte at a time.
      {{'W', 0x003D, 0x34}, {'W', 0x003E, 0x12}, {'R', 0x003D, 0x34}, {'W', 0x0AA3, 0xFF}, {'R', 0x0AA3, 0x0F},
       {'W', 0x0A4C, 0x78}, {'W', 0x0A4D, 0x56}, {'R', 0x0A4C, 0x78}, {'R', 0x0A4D, 0x56}},
      // Reads 0, stores nothing.
      {{'W', 0x0146, 0xFF}, {'R', 0x0146, 0x00}, {'W', 0x0436, 0xFF}, {'R', 0x0436, 0x00}},
  });
}

TEST_F(RaMapTest, FieldsBehindTheSpecialRegisters) {
  ioWrite(0x003D, 0x34);
  ioWrite(0x003E, 0x12);
  EXPECT_EQ(api().dpiGetSP(0), 0x1234u);
  m().wdt_idle_b = 0;
  ioWrite(0x0101, 0x81);
  EXPECT_EQ(m().wdt_lock, 1);
  EXPECT_EQ(io(0x0101).data, 0x81u) << "bit 0: the inverse of a flop no write reaches";
  ioWrite(0x0071, 0xC0);
  EXPECT_EQ(m().osc_freq_select, 0xC0);
  // The converter result also sets the value its window comparison tests.
  ioWrite(0x0610, 0x34);
  ioWrite(0x0611, 0x02);
  EXPECT_EQ(m().adc_result, 0x0234);
  EXPECT_EQ(m().adc_compare_value, 0x0234);
  // SPI data: a write goes to the receive buffer, a read shows the received byte.
  m().spi_rx_data = 0x11;
  ioWrite(0x0824, 0x5A);
  EXPECT_EQ(io(0x0824).data, 0x11u);
  // Virtual port 2's input register is the input levels of port A.
  ioWrite(0x0002, 0x3C);
  EXPECT_EQ(m().port_in[0], 0x3C);
  // Both look-up tables' control words, byte by byte.
  ioWrite(0x01C8, 0xAB);
  ioWrite(0x01C9, 0xCD);
  EXPECT_EQ(m().ccl_lut_word[0], 0xAB000000u);
  EXPECT_EQ(m().ccl_lut_word[1], 0x000000CDu);
}

TEST_F(RaMapTest, ALatchedCpuWriteStandsInForItsAddress) {
  m().port_out[0] = 0x0F;
  m().pending_data_write = (0x405u << 18) | (0x77u << 10) | (1u << 8);
  m().pending_write_enable = 1;
  EXPECT_EQ(io(0x0405), (Access{1, 0x77}));
  // A write replaces the latched byte, reports one byte whatever was asked,
  // and leaves the register alone.
  EXPECT_EQ(poke(1, 0x0405, 0x99, 3), 1u);
  EXPECT_EQ((m().pending_data_write >> 10) & 0xFFu, 0x99u);
  EXPECT_EQ((m().pending_data_write >> 18) & 0xFFFu, 0x405u);
  EXPECT_EQ(m().port_out[0], 0x0F);
  // Any address the latch holds, a register or not.
  m().pending_data_write = (0x500u << 18) | (0xABu << 10) | (1u << 8);
  EXPECT_EQ(io(0x0500), (Access{1, 0xAB}));
  m().pending_write_enable = 0;
  EXPECT_EQ(io(0x0500), (Access{0, 0}));
  EXPECT_EQ(io(0x0405), (Access{1, 0x0F}));
}

TEST_F(RaMapTest, SegmentsReachTheModelsMemoriesAndAtMostFourBytes) {
  m().flash[0x7FF] = 0x2211;
  m().flash[0x400] = 0x6655;
  m().sram_mask = 0xFF;
  struct Case {
    uint32_t segment, address, length;
    Access expected;
  };
  const Case cases[] = {
      {0, 0x0FFE, 4, {2, 0x2211}},   // flash word 0x7FF; cut at the window end
      {1, 0x8800, 2, {2, 0x6655}},   // word 0x400, whatever the device's size
      {1, 0x8FFF, 2, {1, 0x22}},
      {1, 0x1200, 1, {0, 0}},        // no configuration window in the data space
      {1, 0x1480, 1, {0, 0}},        // EEPROM ends at 0x147F
      {1, 0x3EFF, 1, {0, 0}},
      {2, 0x0080, 1, {0, 0}},
      {1, 0x3F00, 0, {0, 0}},        // length 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(peek(c.segment, c.address, c.length), c.expected)
        << "segment " << c.segment << " address 0x" << std::hex << c.address;
  }
  // A write of eight bytes stores four and reports four; the bytes after
  // them keep their values.
  m().user_row[4] = 0x66;
  EXPECT_EQ(poke(1, 0x1300, 0x44332211, 8), 4u);
  EXPECT_EQ(m().user_row[3], 0x44);
  EXPECT_EQ(m().user_row[4], 0x66);
  EXPECT_EQ(poke(1, 0x1100, 0x44332211, 4), 4u);
  EXPECT_EQ(m().signature_row[0], 0x2211);
  EXPECT_EQ(m().signature_row[1], 0x4433);
  // Core 1: nothing served, data 0, whatever was asked.
  EXPECT_EQ(peek(1, 0x3F00, 2, 1), (Access{0, 0}));
  EXPECT_EQ(poke(1, 0x3F00, 0x99, 2, 1), 0u);
  EXPECT_EQ(m().sram[0], 0);
}

// The sizes the configuration selectors give; the SRAM window follows them.
TEST_F(RaModelTest, ConfigurationSelectorsSizeTheModel) {
  struct Case {
    const char* what;
    uint8_t f10, f11;  // IO 0xF10 and 0xF11 as the boot program writes them
    uint16_t flashWords, flashMask, flashRemap;
    uint8_t pageMask, eepromMask, eepromPageMask;
    uint16_t eepromRemap, sramStart;
    uint8_t sramMask;
  };
  const Case cases[] = {
      {"power-on values", 0x3F, 0x0F, 4096, 0xFFF, 0xFFF, 31, 127, 31, 127, 0x3F00, 0xFF},
      {"a 2 KB device", 0x2E, 0x0F, 2048, 0x7FF, 0x7FF, 31, 127, 31, 127, 0x3F80, 0x7F},
      {"16-word pages", 0x0F, 0x0A, 2048, 0x7FF, 0xFDF, 15, 63, 15, 0x6F, 0x3FC0, 0x3F},
      {"smallest", 0x00, 0x00, 1024, 0x3FF, 0xFCF, 7, 31, 7, 0x67, 0x3FC0, 0x3F},
  };
  m().eval();
  for (const Case& c : cases) {
    m().flash_size_sel_b = c.f10 & 3;
    m().eeprom_size_sel_b = (c.f10 >> 2) & 3;
    m().sram_size_sel = (c.f10 >> 4) & 3;
    m().flash_size_sel_a = c.f11 & 3;
    m().eeprom_size_sel_a = (c.f11 >> 2) & 3;
    Vsim_top::_eval_settle(m().symbol_table);
    EXPECT_EQ(m().flash_words, c.flashWords) << c.what;
    EXPECT_EQ(m().flash_byte_mask, c.flashMask) << c.what;
    EXPECT_EQ(m().flash_page_mask, c.pageMask) << c.what;
    EXPECT_EQ(m().flash_page_remap, c.flashRemap) << c.what;
    EXPECT_EQ(m().eeprom_mask, c.eepromMask) << c.what;
    EXPECT_EQ(m().eeprom_page_mask, c.eepromPageMask) << c.what;
    EXPECT_EQ(m().eeprom_page_remap, c.eepromRemap) << c.what;
    EXPECT_EQ(m().sram_start, c.sramStart) << c.what;
    EXPECT_EQ(m().sram_mask, c.sramMask) << c.what;
  }
  // A 128-byte device shows its SRAM twice in the window.
  m().sram_size_sel = 2;
  Vsim_top::_eval_settle(m().symbol_table);
  EXPECT_EQ(poke(1, 0x3F05, 0x5A), 1u);
  EXPECT_EQ(peek(1, 0x3F85), (Access{1, 0x5A}));
  // The reset pin's functions by IO 0xF05 bits 3-2.
  for (uint8_t pin : {0, 1, 2, 3}) {
    ioWrite(0x0F05, static_cast<uint8_t>(pin << 2));
    Vsim_top::_eval_settle(m().symbol_table);
    EXPECT_EQ(m().extrst_en_fuse, pin >= 2) << int(pin);
    EXPECT_EQ(m().gdx_en_fuse, pin & 1) << int(pin);
  }
}

// ---------------------------------------------------------------------------
// Fuse port, registers and counters, system information

TEST_F(RaModelTest, FusePortWindowsWrapEveryThirtyTwoCells) {
  m().eval();
  struct Case {
    uint32_t written, read;
    uint32_t value, expected;
  };
  const Case cases[] = {
      {0x1101, 0x1101, 0x1A5, 0x1A5},    // a whole 16-bit signature cell
      {0x1120, 0x1100, 0x00AB, 0x00AB},  // 0x1120 is cell 0 again
      {0x1105, 0x1125, 0x0077, 0x0077},
      {0x12A0, 0x1280, 0x17, 0x17},      // 0x12A0 is fuse byte 0
      {0x1210, 0x1210, 0x42, 0x42},      // configuration-row byte 16
      {0x137F, 0x131F, 0x66, 0x66},      // user-row byte 31
      {0x0025, 0x1285, 0x3C, 0x3C},      // 0x0025 is fuse byte 5
      {0x10005, 0x1285, 0x3D, 0x3D},     // bits 31-16 take part in no test
      {0x000A, 0x128A, 0x1C5, 0xC5},     // the lock byte; 8 bits kept
  };
  for (const Case& c : cases) {
    pokeFuse(c.written, c.value);
    EXPECT_EQ(peekFuse(c.read), c.expected) << std::hex << c.written;
  }
  const uint32_t unused = 0;
  EXPECT_EQ(api().dpiGetSignature(&unused), 0xABA5FFu);
  EXPECT_EQ(peek(1, 0x1101), (Access{1, 0x00})) << "the data window shows cells two bytes each";
  // Outside every window: 0, and writes change nothing.
  const std::vector<uint8_t> before(m().fuse_row, m().fuse_row + 32);
  pokeFuse(0x0040, 0x11);
  pokeFuse(0x1400, 0x11);
  EXPECT_EQ(peekFuse(0x0045), 0u);
  EXPECT_EQ(std::vector<uint8_t>(m().fuse_row, m().fuse_row + 32), before);
}

TEST_F(RaModelTest, StartUpValuesAndTheSecondEvaluationKeepsWhatTheHostWrote) {
  for (std::size_t k = 0; k < sizeof(m().clock_trigger_copy); ++k) {
    ASSERT_EQ(m().clock_net[k], 0) << k;
    ASSERT_EQ(m().clock_trigger_copy[k], 1) << k;
  }
  // The sequencer's output guard: every even index, ten odd ones.
  int ones = 0;
  for (uint8_t g : m().table_change_flags) ones += g;
  EXPECT_EQ(ones, 138);
  const uint8_t guard[][2] = {{36, 1}, {37, 1}, {39, 0}, {229, 1}, {231, 0}};
  for (const auto& g : guard) EXPECT_EQ(m().table_change_flags[g[0]], g[1]) << int(g[0]);
  EXPECT_EQ(peek(0, 0, 2), (Access{2, 0}));
  m().eval();
  EXPECT_EQ(peek(0, 0x0FFE, 2), (Access{2, 0xFFFF}));
  EXPECT_EQ(peek(2, 0x7F, 1), (Access{1, 0xFF}));
  EXPECT_EQ(peekFuse(0x1283), 0xFFu);
  EXPECT_EQ(peekFuse(0x1105), 0xFFFFu);
  EXPECT_EQ(m().nvm_prog_state, 1);
  EXPECT_EQ(m().nvm_fill_word, 0xFFFF);
  EXPECT_EQ(m().clock_toggle_time[2], 10.0);
  // The boot ROM window shows the program from 0x1800, zeros after it.
  EXPECT_EQ(peek(1, 0x1800, 2), (Access{2, ra::boot::kImage[0]}));
  EXPECT_EQ(peek(1, 0x1800 + 2 * 355, 2), (Access{2, ra::boot::kImage[355]}));
  EXPECT_EQ(peek(1, 0x1800 + 2 * 356, 2), (Access{2, 0}));
  uint32_t text[8];
  api().dpiGetSib(text);
  char bytes[32];
  std::memcpy(bytes, text, sizeof(bytes));
  EXPECT_STREQ(bytes, "kivoQIX P:0D:0-3M2 (01.59B14.0)");
  pokeFuse(0x1285, 0x3C);
  m().eval();
  EXPECT_EQ(peekFuse(0x1285), 0x3Cu);
}

// The nets no block drives, as the first evaluation leaves them.
TEST_F(RaModelTest, SettleGivesTheConstantNets) {
  m().eval();
  const uint8_t codeA[3][8] = {{11, 7, 3, 7, 3, 3, 3, 3}, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 1}};
  for (int port = 0; port < 3; ++port)
    for (int pin = 0; pin < 8; ++pin) {
      EXPECT_EQ(m().pin_code_a[port][pin], codeA[port][pin]) << port << " " << pin;
      EXPECT_EQ(m().pin_code_b[port][pin], 0) << port << " " << pin;
    }
  const uint8_t codeC[4] = {11, 11, 5, 1};
  for (int pin = 0; pin < 4; ++pin) EXPECT_EQ(m().pin_code_c[pin], codeC[pin]) << pin;
  EXPECT_EQ(m().region_mask[0], 0x003F7FFFu);
  EXPECT_EQ(m().region_mask[1], 0x07FF0FFFu);
  EXPECT_EQ(m().region_mask[2], 0x00007FFFu);
  EXPECT_EQ(m().region_enable, 0x1F);
  EXPECT_EQ(m().sib_build_text, 0x3431423935ull);  // "59B14", first character lowest
  EXPECT_EQ(io(0x0F01), (Access{1, 0x01}));
}

TEST_F(RaModelTest, BridgeOperationsOnTheModelsState) { qix_test::expectStateOperations(m(), m().clock_net[ra::slot(ra::Net::clk_main)], 7); }

TEST_F(RaModelTest, TickTogglesEveryClockDuringPowerOnAndByPeriodOtherwise) {
  qix_test::expectTickRates(m(), m().osc_freq_select, uint8_t(0xC0));
}

TEST_F(RaModelTest, WatchCheckAnswersFromTheAccessOfEachSegment) {
  struct Case {
    uint32_t dataAddress;
    bool write;
    uint32_t segment, address, length, kinds;
    uint32_t result, kindsAfter;
  };
  const Case cases[] = {
      {0x3F10, false, 1, 0x3F00, 0x20, 4, 0x3F10, 4},
      {0x3F10, false, 1, 0x3F00, 0x20, 2, 0xFFFFFFFF, 2},
      {0x3F10, true, 1, 0x3F00, 0x20, 0x16, 0x3F10, 0x12},  // bits above 2 stay
      {0x3F10, true, 1, 0x3F10, 0, 6, 0xFFFFFFFF, 6},       // length 0: never
      {0x1410, true, 2, 0x10, 1, 6, 0x10, 2},               // EEPROM, as its offset
      {0x147F, true, 2, 0x7F, 1, 6, 0x7F, 2},
      {0x1480, true, 2, 0x80, 1, 6, 0xFFFFFFFF, 6},         // past the 128-byte window
      {0x0010, true, 2, 0x10, 1, 6, 0xFFFFFFFF, 6},         // an IO access is no EEPROM offset
      {0x3F10, true, 5, 0x3F10, 1, 6, 0xFFFFFFFF, 6},
  };
  for (const Case& c : cases) {
    m().watch_monitor = (uint64_t(c.dataAddress) << 17) | (c.write ? 1u << 7 : 1u << 8);
    uint32_t address = c.address, length = c.length, kinds = c.kinds, segment = c.segment;
    EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), c.result)
        << std::hex << c.dataAddress << " segment " << c.segment;
    EXPECT_EQ(kinds, c.kindsAfter) << std::hex << c.dataAddress << " segment " << c.segment;
  }
  // Register file: writes only.
  m().regfile_write_index = 24;
  m().regfile_write_strobe = 1;
  uint32_t address = 24, length = 1, kinds = 6, segment = 3;
  EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 24u);
  m().regfile_write_strobe = 0;
  EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0xFFFFFFFFu);
  // IO: slot 0's word of the peripheral bus.
  kivo::units::setSlotWord<ra::kSlotCount>(m().io_bus_lanes, 0, (0x402u << 18) | (1u << 9));
  address = 0x400, length = 4, kinds = 6, segment = 4;
  EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0x402u);
  EXPECT_EQ(kinds, 4u);
}

TEST(RaTwoModels, EachModelsCallsActOnItsOwnStateAndDestructionReleasesItsScope) {
  qix_test::expectTwoModelsApart<Vsim_top>(0x3F00);
}

}  // namespace
