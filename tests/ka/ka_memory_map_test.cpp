// The KA debug memory map, read and written through the model's debug-bridge
// interface: regions, IO registers with rules of their own, the pending-write
// override, and the refusals of bad requests.
#include <vector>

#include "families/ka/memory_map.h"
#include "ka_fixture.h"

namespace {

using ka_test::KaModelTest;

class KaMapTest : public KaModelTest {
 protected:
  void SetUp() override {
    initial();
    // Distinct contents in every region.
    for (int k = 0; k < 16384; ++k) m().flash_array[k] = static_cast<uint16_t>(0x0101 * (k & 0x7F) + 0x8000);
    m().flash_array[0] = 0x3412;
    m().flash_array[0x3FFF] = 0xABCD;
    for (int k = 0; k < 64; ++k) {
      m().signature_row[k] = static_cast<uint16_t>(0x1100 + k);
      m().fuse_row[k] = static_cast<uint8_t>(0x80 + k);
      m().user_row[k] = static_cast<uint8_t>(0x40 + k);
      m().config_row[k] = static_cast<uint8_t>(0xC0 + k);
    }
    m().signature_row[0] = 0x1234;
    m().signature_row[1] = 0x5678;
    for (int k = 0; k < 256; ++k) m().eeprom_array[k] = static_cast<uint8_t>(k ^ 0x5A);
    for (int k = 0; k < 1024; ++k) {
      m().sram_bank[0][k] = static_cast<uint8_t>(k);
      m().sram_bank[1][k] = static_cast<uint8_t>(~k);
    }
    m().rom_window[0] = 0x44332211;
  }
};

struct PeekCase {
  uint32_t segment, address, length;
  uint32_t servedLength, data;
};

TEST_F(KaMapTest, ReadsRegionByRegion) {
  const PeekCase cases[] = {
      // program memory, segment 0
      {0, 0x0000, 2, 2, 0x3412},
      {0, 0x7FFF, 4, 1, 0xAB},  // the region ends at 0x8000
      {0, 0x8000, 1, 0, 0},
      // data space windows
      {1, 0x1100, 3, 3, 0x781234},  // signature cells as byte pairs
      {1, 0x113F, 1, 1, 0x11},      // high byte of cell 31
      {1, 0x1140, 1, 0, 0},
      {1, 0x1280, 2, 2, 0x8180},
      {1, 0x129F, 1, 1, 0x9F},
      {1, 0x12A0, 1, 0, 0},
      {1, 0x1300, 1, 1, 0x40},
      {1, 0x1320, 1, 0, 0},
      {1, 0x1400, 1, 1, 0x5A},
      {1, 0x14FF, 4, 1, 0xFF ^ 0x5A},
      {1, 0x1500, 1, 0, 0},
      {1, 0x1800, 4, 4, 0x44332211},  // boot ROM window
      {1, 0x1FFF, 1, 1, 0},
      {1, 0x2000, 1, 0, 0},
      {1, 0x3800, 1, 1, 0x00},  // SRAM bank 0
      {1, 0x3BFE, 4, 2, 0xFFFE},
      {1, 0x3C00, 1, 1, 0xFF},  // SRAM bank 1
      {1, 0x3FFF, 2, 1, 0x00},
      {1, 0x4000, 1, 0, 0},
      {1, 0x7FFF, 1, 0, 0},
      {1, 0x8000, 2, 2, 0x3412},  // program memory in the data space
      {1, 0xFFFF, 1, 1, 0xAB},
      {1, 0x10000, 1, 0, 0},
      // EEPROM segment
      {2, 0x00, 1, 1, 0x5A},
      {2, 0xFF, 4, 1, 0xFF ^ 0x5A},
      {2, 0x100, 1, 0, 0},
      // register file: never through the memory map
      {3, 0x00, 1, 0, 0},
      {3, 0x1F, 1, 0, 0},
      // IO segment above the IO registers
      {4, 0x1100, 1, 0, 0},
      {4, 0x3800, 1, 0, 0},
      // fuse segment: fuses at 0x00-0x1F, configuration row at 0x80-0x9F
      {5, 0x00, 1, 1, 0x80},
      {5, 0x1F, 1, 1, 0x9F},
      {5, 0x20, 1, 0, 0},
      {5, 0x80, 2, 2, 0xC1C0},
      {5, 0x9F, 4, 1, 0xDF},
      {5, 0xA0, 1, 0, 0},
      // lock-byte segment and beyond: nothing
      {6, 0x00, 1, 0, 0},
      {7, 0x00, 1, 0, 0},
      {0xFFFFFFFF, 0x00, 1, 0, 0},
  };
  for (const PeekCase& c : cases) {
    const ka_test::Access a = peek(c.segment, c.address, c.length);
    EXPECT_EQ(a.length, c.servedLength) << "segment " << c.segment << " address " << std::hex << c.address;
    EXPECT_EQ(a.data, c.data) << "segment " << c.segment << " address " << std::hex << c.address;
  }
}

TEST_F(KaMapTest, AccessesAreClippedToFourBytes) {
  ka_test::Access a = peek(1, 0x3800, 5);
  EXPECT_EQ(a.length, 4u);
  EXPECT_EQ(a.data, 0x03020100u);
  a = peek(0, 0x0000, 0xFFFFFFFF);
  EXPECT_EQ(a.length, 4u);

  EXPECT_EQ(poke(1, 0x3800, 0x44332211, 6), 4u);
  EXPECT_EQ(m().sram_bank[0][3], 0x44);
  EXPECT_EQ(m().sram_bank[0][4], 0x04);  // untouched
}

TEST_F(KaMapTest, OtherCoresGetNothing) {
  const ka_test::Access a = peek(1, 0x3800, 1, 1);
  EXPECT_EQ(a.length, 0u);
  EXPECT_EQ(a.data, 0u);
  EXPECT_EQ(poke(1, 0x3800, 0x77, 1, 2), 0u);
  EXPECT_EQ(m().sram_bank[0][0], 0x00);
  EXPECT_EQ(peek(1, 0x0100, 1, -1).length, 0u);
}

TEST_F(KaMapTest, WritesRegionByRegion) {
  struct PokeCase {
    uint32_t segment, address, data, length, stored;
  };
  const PokeCase cases[] = {
      {1, 0x3C00, 0x77, 1, 1}, {0, 0x0001, 0xAB, 1, 1},    {1, 0x1100, 0x1234, 2, 2},
      {2, 0x00FF, 0x4433, 4, 1}, {1, 0x1280, 0x0E, 1, 1},  {1, 0x131F, 0x0F, 1, 1},
      {1, 0x1400, 0x99, 1, 1},  {1, 0x8002, 0xBEEF, 2, 2}, {5, 0x85, 0x66, 1, 1},
      {5, 0x03, 0x55, 1, 1},    {1, 0x2000, 0x01, 1, 0},   {3, 0x01, 0x01, 1, 0},
      {4, 0x1100, 0x01, 1, 0},  {6, 0x00, 0x01, 1, 0},     {0, 0x8000, 0x01, 1, 0},
  };
  for (const PokeCase& c : cases) {
    EXPECT_EQ(poke(c.segment, c.address, c.data, c.length), c.stored)
        << "segment " << c.segment << " address " << std::hex << c.address;
  }
  EXPECT_EQ(m().sram_bank[1][0], 0x77);
  EXPECT_EQ(m().sram_bank[0][0], 0x00);
  EXPECT_EQ(m().flash_array[0], 0xAB12);  // high byte replaced, low byte kept
  EXPECT_EQ(m().signature_row[0], 0x1234);
  EXPECT_EQ(m().eeprom_array[255], 0x33);
  EXPECT_EQ(m().fuse_row[0], 0x0E);
  EXPECT_EQ(m().user_row[31], 0x0F);
  EXPECT_EQ(m().eeprom_array[0], 0x99);
  EXPECT_EQ(m().flash_array[1], 0xBEEF);
  EXPECT_EQ(m().config_row[5], 0x66);
  EXPECT_EQ(m().fuse_row[3], 0x55);
}

TEST_F(KaMapTest, BootRomWindowRefusesWrites) {
  EXPECT_EQ(poke(1, 0x1800, 0xAA, 1), 0u);
  EXPECT_EQ(poke(1, 0x1FFF, 0xAA, 1), 0u);
  EXPECT_EQ(m().rom_window[0], 0x44332211u);
  EXPECT_EQ(peek(1, 0x1800).data, 0x11u);
}

// ---------------------------------------------------------------------------
// IO registers

// The IO addresses the map serves, unit by unit.
const std::pair<uint32_t, uint32_t> kServedRanges[] = {
    {0x0000, 0x000B}, {0x001C, 0x001F}, {0x0034, 0x0034}, {0x003D, 0x003F}, {0x0040, 0x0042},
    {0x0050, 0x0050}, {0x0060, 0x0064}, {0x0070, 0x0076}, {0x0078, 0x007A}, {0x007C, 0x007D},
    {0x0080, 0x0084}, {0x0088, 0x008B}, {0x0090, 0x0092}, {0x00A0, 0x00A3}, {0x0100, 0x0101},
    {0x0110, 0x0113}, {0x0120, 0x0122}, {0x0140, 0x014D}, {0x0150, 0x0153}, {0x0155, 0x0155},
    {0x0180, 0x0185}, {0x018A, 0x018B}, {0x0192, 0x019E}, {0x01A2, 0x01A3}, {0x01C0, 0x01CC},
    {0x0200, 0x0203}, {0x0400, 0x040A}, {0x0410, 0x0417}, {0x0420, 0x042A}, {0x0430, 0x0437},
    {0x0440, 0x044A}, {0x0450, 0x0457}, {0x0600, 0x0606}, {0x0608, 0x060D}, {0x0610, 0x061C},
    {0x061E, 0x061E}, {0x0620, 0x062D}, {0x0640, 0x0646}, {0x0648, 0x064D}, {0x0650, 0x0657},
    {0x0680, 0x0682}, {0x0686, 0x0687}, {0x0688, 0x068A}, {0x068E, 0x068F}, {0x0690, 0x0692},
    {0x0696, 0x0697}, {0x06A0, 0x06A2}, {0x06A8, 0x06AA}, {0x06B0, 0x06B2}, {0x0800, 0x0809},
    {0x080B, 0x080E}, {0x0810, 0x081F}, {0x0820, 0x0824}, {0x0A00, 0x0A07}, {0x0A09, 0x0A0C},
    {0x0A0E, 0x0A0F}, {0x0A20, 0x0A21}, {0x0A26, 0x0A2D}, {0x0A36, 0x0A3D}, {0x0A40, 0x0A41},
    {0x0A44, 0x0A4D}, {0x0A50, 0x0A51}, {0x0A54, 0x0A5D}, {0x0A80, 0x0A84}, {0x0A88, 0x0A89},
    {0x0A8C, 0x0A8E}, {0x0A90, 0x0A92}, {0x0A94, 0x0A95}, {0x0A98, 0x0A99}, {0x0A9E, 0x0A9E},
    {0x0AA2, 0x0AA5}, {0x0AA8, 0x0AAF}, {0x0F00, 0x0F03}, {0x0F05, 0x0F05}, {0x0F07, 0x0F08},
    {0x0F0C, 0x0F0D}, {0x0F10, 0x0F15}, {0x0F18, 0x0F19}, {0x1000, 0x1004}, {0x1006, 0x100F},
};
const uint32_t kReadOnly[] = {0x0040, 0x0063, 0x0141, 0x0151, 0x0F01, 0x0F19};

bool served(uint32_t address) {
  for (const auto& r : kServedRanges)
    if (address >= r.first && address <= r.second) return true;
  return false;
}
bool readOnly(uint32_t address) {
  for (uint32_t a : kReadOnly)
    if (a == address) return true;
  return false;
}

TEST_F(KaMapTest, ServesExactlyTheListedIoRegisters) {
  std::size_t count = 0;
  for (uint32_t a = 0; a < 0x1100; ++a) {
    const bool expected = served(a);
    count += expected;
    for (uint32_t segment : {1u, 4u}) {
      EXPECT_EQ(peek(segment, a, 4).length, expected ? 1u : 0u) << std::hex << a;
      EXPECT_EQ(peek(segment, a, 0).length, 0u) << std::hex << a;
    }
    EXPECT_EQ(poke(1, a, 0, 1), expected && !readOnly(a) ? 1u : 0u) << std::hex << a;
  }
  EXPECT_EQ(count, 421u);
  std::size_t rows = 0;
  ka::ioRegisters(&rows);
  EXPECT_EQ(rows, 421u);
}

TEST_F(KaMapTest, ZeroLengthIoAccessReadsAndStoresNothing) {
  m().wdt_ctrl_reg = 0x5A;
  const ka_test::Access a = peek(1, 0x0100, 0);
  EXPECT_EQ(a.length, 0u);
  EXPECT_EQ(a.data, 0u);
  EXPECT_EQ(poke(1, 0x0100, 0x33, 0), 0u);
  EXPECT_EQ(m().wdt_ctrl_reg, 0x5A);
  EXPECT_EQ(poke(1, 0x0100, 0x33, 4), 1u);
  EXPECT_EQ(m().wdt_ctrl_reg, 0x33);
}

TEST_F(KaMapTest, PlainRegistersReadBackWhatIsWritten) {
  // Writable registers without rules of their own read back the backed bits
  // of what was written, whatever else they hold.
  // Registers with rules of their own.
  const uint32_t special[] = {0x0801, 0x0823, 0x0824, 0x0621, 0x0651, 0x0606, 0x0611, 0x0101, 0x081A};
  for (uint32_t a = 0; a < 0x1100; ++a) {
    if (!served(a) || readOnly(a)) continue;
    bool skip = false;
    for (uint32_t s : special) skip |= s == a;
    if (skip) continue;
    poke(1, a, 0xFF);
    const uint32_t ones = peek(1, a).data;
    poke(1, a, 0x00);
    EXPECT_EQ(peek(1, a).data, 0u) << std::hex << a;
    poke(1, a, 0xFF);
    EXPECT_EQ(peek(1, a).data, ones) << std::hex << a;
  }
}

// The system-configuration registers that the boot program fills from the
// signature and configuration rows: each field in its bit positions.
TEST_F(KaMapTest, SystemConfigurationCopies) {
  struct Case {
    uint32_t address;
    uint8_t written, readBack;
    std::vector<std::pair<uint8_t*, uint8_t>> fields;
  };
  Vsim_top& s = m();
  const Case cases[] = {
      {0x0F03, 0xA5, 0x05, {{&s.cfg_03, 0x5}}},
      {0x0F10, 0xE4, 0x24, {{&s.flash_size_sel, 0}, {&s.eeprom_size_sel, 1}, {&s.sram_size_sel, 2}}},
      {0x0F11, 0x39, 0x09, {{&s.flash_page_size_sel, 1}, {&s.eeprom_page_size_sel, 2}}},
      // Bit 1 is not stored.
      {0x0F12, 0xAF, 0xAD,
       {{&s.cfg12_b0, 1}, {&s.cfg12_b2, 1}, {&s.cfg12_b3, 1}, {&s.cfg12_b4, 0}, {&s.cfg12_b5, 1},
        {&s.cfg12_b6, 0}, {&s.cfg12_b7, 1}}},
      {0x0F13, 0x96, 0x96,
       {{&s.cfg13_b0, 0}, {&s.cfg13_b1, 1}, {&s.cfg13_b2, 1}, {&s.cfg13_b3, 0}, {&s.cfg13_b4, 1},
        {&s.cfg13_b5, 0}, {&s.cfg13_b6, 0}, {&s.cfg13_b7, 1}}},
      // Bit 0 is the wake setting as stored (the inverted one).
      {0x0F14, 0x6B, 0x6B,
       {{&s.pd_long_wake, 1}, {&s.cfg14_b1, 1}, {&s.cfg14_b2, 0}, {&s.cfg14_b3, 1},
        {&s.cfg14_b54, 2}, {&s.cfg14_b6, 1}, {&s.cfg14_b7, 0}}},
      {0x0F15, 0xFF, 0x01, {{&s.nvm_key_config_bit, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.address);
    EXPECT_EQ(poke(1, c.address, c.written), 1u);
    for (const auto& f : c.fields) EXPECT_EQ(*f.first, f.second);
    EXPECT_EQ(peek(1, c.address).data, c.readBack);
    EXPECT_EQ(peek(4, c.address).data, c.readBack);
  }
  // The debugger's view does not depend on the debug access that the CPU's
  // read of 0x0F14 bit 2 includes.
  s.cfg14_b2 = 0;
  s.dbg_access = 1;
  EXPECT_EQ(peek(1, 0x0F14).data & 0x04u, 0u);
  // Addresses between them stay unserved.
  for (uint32_t a : {0x0F04u, 0x0F06u, 0x0F0Eu, 0x0F0Fu, 0x0F16u, 0x0F17u}) {
    EXPECT_EQ(peek(1, a).length, 0u) << std::hex << a;
  }
}

TEST_F(KaMapTest, RegistersWithRulesOfTheirOwn) {
  // Read-only and inverted bits.
  m().clkctrl_busy = 1;
  m().clkctrl_prescaler_idle = 1;
  m().clkctrl_source_ready = 0xA;
  EXPECT_EQ(peek(1, 0x0063).data, 0xA1u);
  m().clkctrl_prescaler_idle = 0;
  EXPECT_EQ(peek(1, 0x0063).data, 0xA3u);

  m().wdt_idle_b = 1;
  EXPECT_EQ(peek(1, 0x0101).data, 0x00u);
  EXPECT_EQ(poke(1, 0x0101, 0x81), 1u);  // bit 0 is read only here
  EXPECT_EQ(m().wdt_idle_b, 1);
  EXPECT_EQ(m().wdt_lock, 1);
  m().wdt_idle_b = 0;
  EXPECT_EQ(peek(1, 0x0101).data, 0x81u);

  m().rtc_ready = 0x3F;  // every channel idle
  m().rtc_sleep_busy = 0;
  EXPECT_EQ(peek(1, 0x0141).data, 0x00u);
  m().rtc_ready = 0x3F & ~0x02;  // control channel busy
  EXPECT_EQ(peek(1, 0x0141).data, 0x01u);
  m().rtc_ready = 0x3F & ~0x01;  // count channel busy
  EXPECT_EQ(peek(1, 0x0141).data, 0x02u);
  m().rtc_ready = 0x3F;
  m().rtc_sleep_busy = 1;
  EXPECT_EQ(peek(1, 0x0141).data, 0x02u);
  m().rtc_ready = 0x3F & ~0x30;  // period and compare channels busy
  m().rtc_sleep_busy = 0;
  EXPECT_EQ(peek(1, 0x0141).data, 0x0Cu);
  m().rtc_ready = 0x3F & ~0x04;
  EXPECT_EQ(peek(1, 0x0151).data, 0x01u);

  // Serial port receive byte: bit 2 inverted, bit 1 only with parity on.
  EXPECT_EQ(poke(1, 0x0801, 0xC7), 1u);
  EXPECT_EQ(m().uart_rx_head, 0x0F00);
  EXPECT_EQ(m().uart_rxc, 1);
  m().uart_ctrl_c = 0;
  EXPECT_EQ(peek(1, 0x0801).data, 0xC1u);
  m().uart_ctrl_c = 0x20;
  EXPECT_EQ(peek(1, 0x0801).data, 0xC3u);
  poke(1, 0x0801, 0x00);
  EXPECT_EQ(peek(1, 0x0801).data, 0x04u);

  // SPI flags and data: buffered mode chooses what bits 7-6 and 0x0824 show.
  poke(1, 0x0823, 0xF1);
  m().spi_if = 0;
  m().spi_wrcol = 0;
  m().spi_rx_data = 0x12;
  poke(1, 0x0824, 0x34);
  m().spi_ctrl_b = 0x00;
  EXPECT_EQ(peek(1, 0x0823).data, 0x31u);
  EXPECT_EQ(peek(1, 0x0824).data, 0x12u);
  m().spi_ctrl_b = 0x80;
  EXPECT_EQ(peek(1, 0x0823).data, 0xF1u);
  EXPECT_EQ(peek(1, 0x0824).data, 0x34u);

  // Two-wire client control: bit 0 is stored where no read shows it.
  poke(1, 0x081A, 0x07);
  EXPECT_EQ(peek(1, 0x081A).data, 0x06u);
  EXPECT_EQ(m().tw_client_cmd_b0, 1);

  // System configuration: 0x0F02 bit 0 is three flops, 0x0F19 an OR.
  poke(1, 0x0F02, 0x01);
  EXPECT_EQ(m().cfg_io_b0 + m().cfg_02_pulse_b1 + m().cfg_02_pulse_b2, 3);
  m().cfg_io_b0 = 0;
  m().cfg_02_pulse_b1 = 0;
  EXPECT_EQ(peek(1, 0x0F02).data, 0x01u);
  m().cfg_lock_written = 0;
  m().cfg_lock_dbg = 1;
  EXPECT_EQ(peek(1, 0x0F19).data, 0x01u);
  m().chip_revision = 0x0D;
  EXPECT_EQ(peek(1, 0x0F01).data, 0x0Du);
  EXPECT_EQ(poke(1, 0x0F01, 0x00), 0u);
  EXPECT_EQ(m().chip_revision, 0x0D);

  // Capture timer mode: all three bits are stored.
  poke(1, 0x0A41, 0x05);
  EXPECT_EQ(m().capt_mode[0], 5);
  EXPECT_EQ(peek(1, 0x0A41).data, 0x05u);
  poke(1, 0x0A51, 0x76);
  EXPECT_EQ(m().capt_mode[1], 6);
  EXPECT_EQ(m().capt_output_enable[1], 1);
}

TEST_F(KaMapTest, SharedAndMirroredRegisters) {
  struct Pair {
    uint32_t write, read;
    uint8_t value, shown;
  };
  const Pair pairs[] = {
      {0x0A04, 0x0A05, 0x0F, 0x0F}, {0x0A07, 0x0A06, 0x0A, 0x0A}, {0x0A0C, 0x0A0B, 0x73, 0x73},
      {0x0000, 0x0400, 0x3C, 0x3C}, {0x0005, 0x0424, 0x81, 0x81},
      {0x000B, 0x0449, 0xFF, 0x3F}, {0x0002, 0x0408, 0x96, 0x96}, {0x0403, 0x0401, 0x42, 0x42},
      {0x0407, 0x0405, 0x24, 0x24}, {0x062A, 0x0606, 0xFF, 0x1F},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(poke(1, p.write, p.value), 1u) << std::hex << p.write;
    EXPECT_EQ(peek(1, p.read).data, p.shown) << std::hex << p.write << " -> " << p.read;
  }
  // The three DACs keep their own registers.
  for (uint32_t a : {0x06A0u, 0x06A8u, 0x06B0u}) poke(1, a + 1, 0);
  poke(1, 0x06B1, 0x5A);
  EXPECT_EQ(peek(1, 0x06B1).data, 0x5Au);
  EXPECT_EQ(peek(1, 0x06A9).data, 0x00u);
  EXPECT_EQ(peek(1, 0x06A1).data, 0x00u);
  // Timer D's two event inputs keep their own controls.
  poke(1, 0x0A88, 0x15);
  poke(1, 0x0A89, 0xD5);
  EXPECT_EQ(peek(1, 0x0A88).data, 0x15u);
  EXPECT_EQ(peek(1, 0x0A89).data, 0xD5u);
  // Sixteen-bit registers: one byte at a time, straight into the field.
  m().cpu_sp = 0;
  poke(1, 0x003E, 0x12);
  EXPECT_EQ(m().cpu_sp, 0x1200);
  poke(1, 0x003D, 0x34);
  EXPECT_EQ(m().cpu_sp, 0x1234);
  poke(1, 0x0A2B, 0xBE);
  EXPECT_EQ(m().timer_compare[1], 0xBE00);
}

TEST_F(KaMapTest, PortRegisters) {
  // Direction: every alias loads the register (the bridge stores, it does
  // not apply the set and clear rules of a bus write).
  m().port_dir[0] = 0x10;
  poke(1, 0x0401, 0x05);
  EXPECT_EQ(m().port_dir[0], 0x05);
  poke(1, 0x0402, 0x04);
  EXPECT_EQ(m().port_dir[0], 0x04);
  poke(1, 0x0403, 0x80);
  EXPECT_EQ(m().port_dir[0], 0x80);
  for (uint32_t a = 0x0400; a <= 0x0403; ++a) EXPECT_EQ(peek(1, a).data, 0x80u);
  // Output of port 1 through its aliases.
  m().port_out[1] = 0x0F;
  poke(1, 0x0425, 0xF0);
  EXPECT_EQ(m().port_out[1], 0xF0);
  poke(1, 0x0426, 0x3C);
  EXPECT_EQ(m().port_out[1], 0x3C);
  for (uint32_t a = 0x0424; a <= 0x0427; ++a) EXPECT_EQ(peek(1, a).data, 0x3Cu);
  // Port 2 keeps 6 bits.
  poke(1, 0x0444, 0xFF);
  EXPECT_EQ(m().port_out[2], 0x3F);
  poke(1, 0x0441, 0xC0);
  EXPECT_EQ(m().port_dir[2], 0x00);
  // Pin control: invert, pull-up and sense of one pin; the others keep theirs.
  m().pin_sense[1] = 0xFFFFFF;
  m().pin_invert[1] = 0x00;
  m().pin_pullup[1] = 0xFF;
  poke(1, 0x0433, 0x82);  // pin 3: invert 1, pull-up 0, sense 2
  EXPECT_EQ(m().pin_invert[1], 0x08);
  EXPECT_EQ(m().pin_pullup[1], 0xF7);
  EXPECT_EQ(m().pin_sense[1], (0xFFFFFFu & ~(7u << 9)) | (2u << 9));
  EXPECT_EQ(peek(1, 0x0433).data, 0x82u);
  EXPECT_EQ(peek(1, 0x0432).data, 0x0Fu);
  // Port 2 pins 6 and 7: served, read 0, store nothing.
  EXPECT_EQ(poke(1, 0x0456, 0xFF), 1u);
  EXPECT_EQ(peek(1, 0x0456).length, 1u);
  EXPECT_EQ(peek(1, 0x0456).data, 0u);
  EXPECT_EQ(m().pin_invert[2], 0);
  EXPECT_EQ(m().pin_sense[2], 0u);
}

TEST_F(KaMapTest, ConverterRegisters) {
  // Unit 0's result: the low byte also feeds the window copy; the high byte
  // keeps two bits.
  poke(1, 0x0610, 0xA5);
  poke(1, 0x0611, 0xFE);
  EXPECT_EQ(m().adc_res[0], 0x02A5);
  EXPECT_EQ(m().adc_res_window, 0x02A5);
  EXPECT_EQ(peek(1, 0x0611).data, 0x02u);
  // 0x0621 and 0x0651 show the byte buffer unless the bus access belongs to
  // the debug master (bit 0 of lanes 26 and 27).
  poke(1, 0x0621, 0x9C);
  EXPECT_EQ(m().tsx_result >> 8, 0x9C);
  EXPECT_EQ(m().adc_temp[0], 0x9C);
  m().adc_temp[0] = 0x11;
  EXPECT_EQ(peek(1, 0x0621).data, 0x11u);
  m().io_bus_lanes[(30 * 26) / 32] |= 1u << ((30 * 26) % 32);
  EXPECT_EQ(peek(1, 0x0621).data, 0x9Cu);
  poke(1, 0x0651, 0x3E);
  EXPECT_EQ(m().adc_res[1] >> 8, 0x3E);
  m().adc_temp[1] = 0x22;
  EXPECT_EQ(peek(1, 0x0651).data, 0x22u);
  m().io_bus_lanes[(30 * 27) / 32] |= 1u << ((30 * 27) % 32);
  EXPECT_EQ(peek(1, 0x0651).data, 0x3Eu);
  // Unit 0's multiplexer byte lives in the sense-line mask.
  m().tsx_y_lines = 0x3FE0;
  poke(1, 0x0606, 0x0B);
  EXPECT_EQ(m().tsx_y_lines, 0x3FEB);
  EXPECT_EQ(peek(1, 0x0606).data, 0x0Bu);
}

TEST_F(KaMapTest, PendingWriteOverride) {
  auto latch = [&](uint32_t address, uint8_t data, bool valid, bool enable) {
    m().pending_data_write = (address << 18) | (uint32_t(data) << 10) | (valid ? 1u << 8 : 0) | 0x0A5;
    m().pending_write_enable = enable;
  };
  m().wdt_ctrl_reg = 0x11;
  latch(0x0100, 0xC3, true, true);
  EXPECT_EQ(peek(1, 0x0100).data, 0xC3u);
  EXPECT_EQ(peek(4, 0x0100).data, 0xC3u);
  latch(0x0FFF, 0x5E, true, true);  // also for an address without a register
  EXPECT_EQ(peek(1, 0x0FFF).length, 1u);
  EXPECT_EQ(peek(1, 0x0FFF).data, 0x5Eu);
  EXPECT_EQ(poke(1, 0x0FFF, 0x77), 1u);
  EXPECT_EQ(m().pending_data_write, (0x0FFFu << 18) | (0x77u << 10) | (1u << 8) | 0x0A5);
  m().pending_data_write |= 0xC0000000u;
  poke(1, 0x0FFF, 0x78);
  EXPECT_EQ(m().pending_data_write >> 30, 0u);
  // Invalid or disabled: the register itself.
  latch(0x0100, 0xC3, false, true);
  EXPECT_EQ(peek(1, 0x0100).data, 0x11u);
  latch(0x0100, 0xC3, true, false);
  EXPECT_EQ(peek(1, 0x0100).data, 0x11u);
  EXPECT_EQ(poke(1, 0x0100, 0x22), 1u);
  EXPECT_EQ(m().wdt_ctrl_reg, 0x22);
  EXPECT_EQ((m().pending_data_write >> 10) & 0xFF, 0xC3u);
}

}  // namespace
