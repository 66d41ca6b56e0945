// The MA debug bridge on a model constructed on its own: the memory map's
// regions and IO registers, the fuse port, registers, the clock tick, the
// watch check, the system information and two models side by side.
#include <cstring>
#include <string>
#include <vector>

#include "families/common/units/io_slots.h"
#include "families/ma/boot_image.h"
#include "families/ma/constants.h"
#include "families/ma/memory_map.h"
#include "framework/model_device.h"
#include "ma_fixture.h"
#include "tests/common/ma_io_registers.h"
#include "tests/common/model_fixture.h"

namespace {

using ma_test::Access;
using ma_test::MaModelTest;

// A model after its first evaluation (erased memories, boot ROM window) with
// a few recognisable bytes at the region edges.
class MaMapTest : public MaModelTest {
 protected:
  void SetUp() override {
    m().eval();
    m().flash_array[0] = 0x1234;
    m().flash_array[0x1FFF] = 0xBEEF;
    m().sram_bank[0][0x3FE] = 0x11;
    m().sram_bank[0][0x3FF] = 0x22;
    m().sram_bank[1][0] = 0x33;
    m().eeprom_array[0xFE] = 0x44;
    m().eeprom_array[0xFF] = 0x55;
    m().signature_row[0] = 0x001E;
    m().fuse_row[3] = 0x5A;
    m().config_row[0] = 0xC3;
    m().user_row[0x1F] = 0x77;
  }
};

TEST_F(MaMapTest, RegionsServeUpToTheirEndAndNothingOutside) {
  struct Case {
    uint32_t segment, address, length;
    Access expected;
  };
  const uint32_t boot0 = ma::boot::kImage[0];
  const Case cases[] = {
      {0, 0x0001, 1, {1, 0x12}},                   // high byte of program word 0
      {0, 0x3FFE, 4, {2, 0xBEEF}},                 // cut at the end of program memory
      {0, 0x4000, 1, {0, 0}},
      {1, 0x8001, 3, {3, 0xFFFF12}},               // the flash window, word 0's high byte first
      {1, 0xBFFE, 4, {2, 0xBEEF}},
      {1, 0xC000, 1, {0, 0}},
      {1, 0x3BFE, 4, {2, 0x2211}},                 // bank 0 never runs into bank 1
      {1, 0x3C00, 1, {1, 0x33}},
      {1, 0x1800, 2, {2, boot0}},                  // boot ROM window, word 0
      {1, 0x1FFE, 4, {2, 0}},
      {1, 0x1100, 2, {2, 0x001E}},                 // signature cell 0
      {1, 0x113F, 2, {1, 0xFF}},
      {1, 0x1283, 1, {1, 0x5A}},
      {1, 0x131F, 4, {1, 0x77}},
      {1, 0x14FE, 4, {2, 0x5544}},
      {2, 0xFE, 4, {2, 0x5544}},
      {2, 0x100, 1, {0, 0}},
      {5, 0x80, 1, {1, 0xC3}},                     // configuration row through segment 5
      {5, 0x03, 1, {1, 0x5A}},
      {5, 0x20, 1, {0, 0}},
      // Holes between the regions.
      {1, 0x1140, 1, {0, 0}}, {1, 0x1200, 1, {0, 0}}, {1, 0x12A0, 1, {0, 0}}, {1, 0x1320, 1, {0, 0}},
      {1, 0x1500, 1, {0, 0}}, {1, 0x2000, 1, {0, 0}}, {1, 0x4000, 1, {0, 0}}, {1, 0x7FFF, 1, {0, 0}},
      {4, 0x1100, 1, {0, 0}},                      // the signature row is data space only
      {3, 0x0000, 1, {0, 0}}, {6, 0x0000, 1, {0, 0}}, {7, 0x0000, 1, {0, 0}},
      {0, 0xFFFFFFFF, 1, {0, 0}}, {1, 0xFFFFFFFF, 1, {0, 0}}, {2, 0xFFFFFFFF, 1, {0, 0}},
      // Lengths: nothing for 0, at most four bytes carried and counted.
      {1, 0x3800, 0, {0, 0}},
      {0, 0x0000, 6, {4, 0xFFFF1234}},
      {1, 0x0400, 0, {0, 0}},                      // an IO register with length 0
      {1, 0x0400, 3, {1, 0}},                      // an IO access serves one register
      {4, 0x0F01, 1, {1, 0}},                      // the revision byte reads 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(peek(c.segment, c.address, c.length), c.expected)
        << "segment " << c.segment << " address 0x" << std::hex << c.address << " length " << c.length;
  }
}

TEST_F(MaMapTest, PokesStoreByteLanesAndRefuseWhatPeeksRefuse) {
  EXPECT_EQ(poke(0, 0x0001, 0xAB), 1u);
  EXPECT_EQ(m().flash_array[0], 0xAB34);  // only the high byte of the word
  // Six bytes asked: four stored, the bytes after them untouched.
  m().eeprom_array[4] = 0x66;
  EXPECT_EQ(poke(2, 0x00, 0x04030201, 6), 4u);
  EXPECT_EQ(peek(2, 0, 4), (Access{4, 0x04030201}));
  EXPECT_EQ(m().eeprom_array[4], 0x66);
  EXPECT_EQ(poke(1, 0x3BFE, 0xDDCCBBAA, 4), 2u);
  EXPECT_EQ(m().sram_bank[1][0], 0x33);
  // The boot ROM window takes a byte; the image it was built from keeps its own.
  const uint16_t image = m().boot_rom[355];
  EXPECT_EQ(poke(1, 0x1800, 0x5A), 1u);
  EXPECT_EQ(peek(1, 0x1800).data, 0x5Au);
  EXPECT_EQ(m().boot_rom[355], image);
  for (uint32_t segment : {3u, 6u, 7u}) EXPECT_EQ(poke(segment, 0, 1), 0u) << segment;
  EXPECT_EQ(poke(1, 0x1200, 1), 0u);
  EXPECT_EQ(poke(1, 0x3800, 1, 0), 0u);  // length 0: nothing written
  EXPECT_EQ(m().sram_bank[0][0], 0);
}

TEST_F(MaMapTest, OnlyCoreZeroIsServed) {
  // Another core is refused outright: nothing served, the data word 0.
  EXPECT_EQ(peek(1, 0x3C00, 1, 1), (Access{0, 0}));
  EXPECT_EQ(poke(1, 0x3C00, 0x99, 1, 1), 0u);
  EXPECT_EQ(m().sram_bank[1][0], 0x33);
}

TEST_F(MaMapTest, IoSpaceServesExactlyTheListedRegisters) {
  qix_test::expectIoServes(m(), ma::kIoEnd, qix_test::kMaIoReadable, qix_test::kMaIoReadOnly);
}

TEST_F(MaMapTest, RegistersWithRulesOfTheirOwn) {
  // Each sequence starts from a newly evaluated model.
  qix_test::runIoSequences<Vsim_top>({
      // Port direction: plain, OR, AND-NOT, XOR; the mirror shows the register.
      {{'W', 0x0400, 0x5A}, {'R', 0x0000, 0x5A}, {'W', 0x0401, 0x0F}, {'R', 0x0400, 0x5F},
       {'W', 0x0402, 0x03}, {'R', 0x0400, 0x5C}, {'W', 0x0403, 0xFF}, {'R', 0x0000, 0xA3}},
      // Port output through its set, clear and toggle addresses; the mirror writes plainly.
      {{'W', 0x0425, 0x81}, {'R', 0x0005, 0x81}, {'W', 0x0427, 0x03}, {'R', 0x0424, 0x82},
       {'W', 0x0005, 0x10}, {'R', 0x0426, 0x10}},
      // The 6-pin port drops bits 6-7; its mirror shows the same bits.
      {{'W', 0x0440, 0xFF}, {'R', 0x0008, 0x3F}, {'W', 0x0445, 0xC0}, {'R', 0x0444, 0x00}},
      // Flags store the byte as it is: writing ones clears nothing.
      {{'W', 0x0409, 0xFF}, {'R', 0x0409, 0xFF}, {'W', 0x0409, 0x01}, {'R', 0x0003, 0x01}},
      // A pin register reaches only its pin's bits of the three places.
      {{'W', 0x0412, 0x8F}, {'R', 0x0412, 0x8F}, {'R', 0x0411, 0x00}, {'R', 0x0413, 0x00},
       {'W', 0x0413, 0x7F}, {'R', 0x0413, 0x0F}, {'R', 0x0412, 0x8F}},
      // Pins 6 and 7 of the 6-pin port: served, nothing stored.
      {{'W', 0x0456, 0xFF}, {'R', 0x0456, 0x00}, {'R', 0x0457, 0x00}},
      // Masks of a few system registers.
      {{'W', 0x0042, 0xFF}, {'R', 0x0042, 0x07}, {'W', 0x0110, 0xFF}, {'R', 0x0110, 0x61},
       {'W', 0x0140, 0xFF}, {'R', 0x0140, 0xF9}, {'W', 0x0150, 0xFF}, {'R', 0x0150, 0x79},
       {'W', 0x0A82, 0xFF}, {'R', 0x0A82, 0xCB}, {'W', 0x0F05, 0xFF}, {'R', 0x0F05, 0xCD}},
      // 0x0606 shows and stores bits 0-4 of the byte 0x062A holds whole.
      {{'W', 0x062A, 0xA0}, {'W', 0x0606, 0xFF}, {'R', 0x062A, 0xBF}, {'R', 0x0606, 0x1F}},
      // 0x0621 stores into its own register and into 0x060D.
      {{'W', 0x0621, 0x55}, {'R', 0x060D, 0x55}, {'R', 0x0621, 0x55}, {'W', 0x060D, 0x12},
       {'R', 0x0621, 0x12}},
      {{'W', 0x0651, 0x66}, {'R', 0x064D, 0x66}},
      // The receive head's high bits: bit 2 reads inverted, bit 1 only with parity on.
      {{'R', 0x0801, 0x04}, {'W', 0x0801, 0x04}, {'R', 0x0801, 0x00}, {'W', 0x0801, 0x02},
       {'R', 0x0801, 0x04}, {'W', 0x0807, 0x20}, {'R', 0x0801, 0x06}},
      // 0x081A bit 0 is stored where this address does not read it back.
      {{'W', 0x081A, 0x01}, {'R', 0x081A, 0x00}, {'W', 0x081A, 0x07}, {'R', 0x081A, 0x06}},
      // Register pairs sharing one field.
      {{'W', 0x0A04, 0x03}, {'R', 0x0A05, 0x03}, {'W', 0x0A0B, 0xFF}, {'R', 0x0A0C, 0x73},
       {'W', 0x0A88, 0xFF}, {'R', 0x0A89, 0xD5}},
      // 12-bit registers of the timer at 0x0A80.
      {{'W', 0x0AA3, 0xFF}, {'R', 0x0AA3, 0x0F}, {'W', 0x0AA2, 0xFF}, {'R', 0x0AA2, 0xFF}},
      // Three flops behind 0x0F02 bit 0.
      {{'W', 0x0F02, 0x01}, {'R', 0x0F02, 0x01}, {'W', 0x0F02, 0x00}, {'R', 0x0F02, 0x00}},
      // Stack pointer bytes.
      {{'W', 0x003D, 0x34}, {'W', 0x003E, 0x12}, {'R', 0x003E, 0x12}},
  });
}

TEST_F(MaMapTest, FieldsBehindTheSpecialRegisters) {
  // The stack pointer bytes are the field the SP operations reach.
  ioWrite(0x003D, 0x34);
  ioWrite(0x003E, 0x12);
  EXPECT_EQ(api().dpiGetSP(0), 0x1234u);
  // The watchdog's bit 0 shows the inverse of a status a write cannot reach.
  m().wdt_idle_b = 1;
  ioWrite(0x0101, 0x81);
  EXPECT_EQ(m().wdt_lock, 1);
  EXPECT_EQ(m().wdt_idle_b, 1);
  EXPECT_EQ(io(0x0101).data, 0x80u);
  // The oscillator select byte picks the clock period.
  ioWrite(0x0071, 0xC0);
  EXPECT_EQ(m().osc_freq_select, 0xC0);
  // The converter result also sets the value its window comparison tests.
  ioWrite(0x0610, 0x34);
  ioWrite(0x0611, 0x02);
  EXPECT_EQ(io(0x0610).data, 0x34u);
  EXPECT_EQ(io(0x0611).data, 0x02u);
  EXPECT_EQ(m().adc0_compare_value, 0x0234);
  // 0x0621 shows its own byte while its slot word's bit 12 is set.
  ioWrite(0x0621, 0x55);
  ioWrite(0x060D, 0x12);
  kivo::units::setSlotWord<ma::kSlotCount>(m().io_bus_lanes, ma::kSlotAdc0, 1u << 12);
  EXPECT_EQ(io(0x0621).data, 0x55u);
  // SPI: a debug write reaches the second pair, which reads back only while selected.
  m().spi_if = 0;
  m().spi_wrcol = 1;
  ioWrite(0x0823, 0xC0);
  EXPECT_EQ(io(0x0823).data, 0x40u);
  m().spi_alt_select = 1;
  EXPECT_EQ(io(0x0823).data, 0xC0u);
  ioWrite(0x0824, 0x5A);
  m().spi_rx_data = 0x11;
  EXPECT_EQ(io(0x0824).data, 0x5Au);
  m().spi_alt_select = 0;
  EXPECT_EQ(io(0x0824).data, 0x11u);
  // Capture-timer mode: a write of bit 0 clears the field's other bits.
  m().capt_mode[0] = 6;
  ioWrite(0x0A41, 0x01);
  EXPECT_EQ(m().capt_mode[0], 1);
  // The lock code alone, not its complement copy.
  m().nvm_mode_shadow = 0x0A;
  ioWrite(0x100A, 0x35);
  EXPECT_EQ(m().nvm_mode, 5);
  EXPECT_EQ(m().nvm_mode_shadow, 0x0A);
  // 0x0F02 stores into all three flops.
  ioWrite(0x0F02, 0x01);
  EXPECT_EQ(m().cfg_io_b0 + m().cfg_02_pulse_b1 + m().cfg_02_pulse_b2, 3);
}

TEST_F(MaMapTest, ALatchedCpuWriteStandsInForItsRegister) {
  m().port_dir[0] = 0x0F;
  m().pending_data_write = (0x401u << 18) | (0x77u << 10) | (1u << 8);
  m().pending_write_enable = 1;
  EXPECT_EQ(peek(1, 0x0401, 4), (Access{1, 0x77}));
  // A poke replaces the latched byte, serves one byte whatever the length
  // asked, and leaves the register alone.
  EXPECT_EQ(poke(1, 0x0401, 0x99, 3), 1u);
  EXPECT_EQ((m().pending_data_write >> 10) & 0xFFu, 0x99u);
  EXPECT_EQ((m().pending_data_write >> 18) & 0xFFFu, 0x401u);
  EXPECT_EQ(m().port_dir[0], 0x0F);
  EXPECT_EQ(io(0x0402), (Access{1, 0x0F}));
  // Not pending: the register itself.
  m().pending_write_enable = 0;
  EXPECT_EQ(io(0x0401), (Access{1, 0x0F}));
}

// ---------------------------------------------------------------------------
// Fuse port, registers and counters, system information

TEST_F(MaModelTest, FusePortWindowsWrapEveryThirtyTwoCells) {
  m().eval();
  struct Case {
    uint32_t written, read;
    uint32_t value, expected;
  };
  const Case cases[] = {
      {0x1101, 0x1101, 0x1234, 0x1234},  // signature cells are 16 bits
      {0x1120, 0x1100, 0x00AB, 0x00AB},  // 0x1120 is cell 0 again
      {0x000A, 0x128A, 0x1C5, 0xC5},     // the lock byte, from both windows; 8 bits kept
      {0x0025, 0x1285, 0x42, 0x42},      // 0x0025 is fuse byte 5
      {0x12A0, 0x0000, 0x17, 0x17},      // 0x12A0 is fuse byte 0
      {0x1300, 0x131F + 1, 0x66, 0x66},  // user row (0x1320 wraps to byte 0)
      {0x1205, 0x1225, 0x99, 0x99},      // configuration row
  };
  for (const Case& c : cases) {
    pokeFuse(c.written, c.value);
    EXPECT_EQ(peekFuse(c.read), c.expected) << std::hex << c.written;
  }
  const uint32_t unused = 0;
  EXPECT_EQ(api().dpiGetSignature(&unused) & 0xFF00u, 0x3400u);
  // Outside every window: 0, and writes change nothing.
  const std::vector<uint8_t> before(m().fuse_row, m().fuse_row + 32);
  pokeFuse(0x0040, 0x11);
  pokeFuse(0x1400, 0x11);
  EXPECT_EQ(peekFuse(0x0040), 0u);
  EXPECT_EQ(std::vector<uint8_t>(m().fuse_row, m().fuse_row + 32), before);
}

TEST_F(MaModelTest, ConstructedModelReadsZeroUntilItsFirstEvaluation) {
  // Construction values: trigger copies 1, nets 0, the sequencer's change flags.
  for (std::size_t k = 0; k < sizeof(m().clock_net); ++k) {
    ASSERT_EQ(m().clock_net[k], 0) << k;
    ASSERT_EQ(m().clock_trigger_copy[k], 1) << k;
  }
  const uint8_t flags[][2] = {{36, 1}, {37, 1}, {38, 1}, {39, 0}, {229, 1}, {231, 0}, {255, 0}};
  for (const auto& f : flags) EXPECT_EQ(m().table_change_flags[f[0]], f[1]) << int(f[0]);
  EXPECT_EQ(api().dpiGetPC(0), 0u);
  EXPECT_EQ(api().dpiGetModelState(0), 0u);
  EXPECT_EQ(api().dpiInstrFinished(0), 1u);
  EXPECT_EQ(peek(0, 0, 2), (Access{2, 0}));
  m().eval();
  EXPECT_EQ(peek(0, 0, 2), (Access{2, 0xFFFF}));
  EXPECT_EQ(peek(2, 0, 1), (Access{1, 0xFF}));
  EXPECT_EQ(peekFuse(0x1283), 0xFFu);
  uint32_t text[8];
  api().dpiGetSib(text);
  char bytes[32];
  std::memcpy(bytes, text, sizeof(bytes));
  EXPECT_EQ(std::string(bytes, 32), std::string("kivoQIX P:0D:0-3M2 (00.59B15.0)", 32));
  EXPECT_EQ(text[7] >> 24, 0u);
}

TEST_F(MaModelTest, PcWriteReadsBackAtOnceAndDropsTheFetchedInstruction) {
  qix_test::expectPcWriteTakesEffectAtOnce(m());
}

TEST_F(MaModelTest, RegisterNumbersWrapAndPokesTouchOneRegister) { qix_test::expectRegisterAccess(m()); }

TEST_F(MaModelTest, MainClockIsBitZeroOfTheDomainClocks) {
  m().domain_clocks = 0x3FE;
  EXPECT_EQ(api().dpiGetMainClk(), 0u);
  m().domain_clocks = 0x001;
  EXPECT_EQ(api().dpiGetMainClk(), 1u);
}

// Oscillator select 3: clock 0 every second tick; clock 1 every tick (both
// oscillators kept running by their run-in-standby bits: a clock that no
// unit requests does not tick).
TEST_F(MaModelTest, TickTogglesEveryClockDuringPowerOnAndByPeriodOtherwise) {
  m().osc0_standby = 1;
  m().osc_a_standby = 1;
  qix_test::expectTickRates(m(), m().osc_freq_select, uint8_t(0xC0));
}

TEST_F(MaModelTest, WatchCheckMapsTheEepromWindowToOffsets) {
  struct Case {
    uint32_t dataAddress;
    uint32_t segment, address;
    uint32_t result;
  };
  const Case cases[] = {
      {0x1410, 2, 0x10, 0x10},         // an EEPROM access, as its offset
      {0x0010, 2, 0x10, 0xFFFFFFFF},   // IO 0x0010 is no EEPROM offset
      {0x0010, 1, 0x10, 0x10},         // but a data-space hit
      {0x1500, 2, 0x00, 0xFFFFFFFF},   // past the window
      {0x1410, 0, 0x1410, 0xFFFFFFFF}, // program memory: never
  };
  for (const Case& c : cases) {
    m().watch_monitor = (uint64_t(c.dataAddress) << 17) | (1u << 7);  // a write
    uint32_t address = c.address, length = 1, kinds = 6, segment = c.segment;
    EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), c.result)
        << std::hex << c.dataAddress << " segment " << c.segment;
    EXPECT_EQ(kinds, c.result == 0xFFFFFFFF ? 6u : 2u);
  }
  // IO: slot 0's word of the peripheral bus.
  kivo::units::setSlotWord<ma::kSlotCount>(m().io_bus_lanes, 0, (0x402u << 18) | (1u << 8));
  uint32_t address = 0x400, length = 4, kinds = 6, segment = 4;
  EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0x402u);
  EXPECT_EQ(kinds, 2u);
  kinds = 4;
  EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0xFFFFFFFFu);
}

// ---------------------------------------------------------------------------
// Two models in one process

TEST(MaTwoModels, EachModelsCallsActOnItsOwnStateAndDestructionReleasesItsScope) {
  qix_test::expectTwoModelsApart<Vsim_top>(0x3800, [](const Vsim_top& older, const Vsim_top& newer) {
    EXPECT_EQ(older.sram_bank[0][0], 0xA5);
    EXPECT_EQ(newer.sram_bank[0][0], 0x00);
  });
}

}  // namespace
