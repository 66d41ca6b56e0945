// The PA debug bridge on a model constructed on its own: the memory map's
// regions and IO registers, the fuse port, registers, the clock tick, the
// watch check, the system information and two models side by side.
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "families/common/units/io_slots.h"
#include "families/pa/boot_image.h"
#include "families/pa/constants.h"
#include "families/pa/memory_map.h"
#include "families/pa/state.h"
#include "tests/common/ma_io_registers.h"
#include "tests/common/model_fixture.h"

namespace {

using qix_test::Access;
using PaModelTest = qix_test::ModelFixture<Vsim_top>;

// A model after its first evaluation (erased memories, boot ROM window) with
// a few recognisable bytes at the region edges.
class PaMapTest : public PaModelTest {
 protected:
  void SetUp() override {
    m().eval();
    m().flash_array[0] = 0x1234;
    m().flash_array[0x1FFF] = 0xBEEF;
    m().sram_words[0] = 0x2211;
    m().sram_words[0x3FF] = 0x4433;
    m().eeprom_array[0xFE] = 0x44;
    m().eeprom_array[0xFF] = 0x55;
    m().signature_row[0] = 0x001E;
    m().fuse_row[3] = 0x5A;
    m().config_row[0] = 0xC3;
    m().config_row[0x1F] = 0x3C;
    m().user_row[0x1F] = 0x77;
  }
};

TEST_F(PaMapTest, RegionsServeUpToTheirEndAndNothingOutside) {
  struct Case {
    uint32_t segment, address, length;
    Access expected;
  };
  const uint32_t boot0 = pa::boot::kImage[0];
  const Case cases[] = {
      {0, 0x0001, 1, {1, 0x12}},                   // high byte of program word 0
      {0, 0x3FFE, 4, {2, 0xBEEF}},                 // cut at the end of program memory
      {0, 0x4000, 1, {0, 0}},
      {1, 0x8001, 3, {3, 0xFFFF12}},               // the flash window
      {1, 0xBFFE, 4, {2, 0xBEEF}},
      {1, 0xC000, 1, {0, 0}},
      {1, 0x3800, 4, {4, 0xFFFF2211}},             // SRAM cells, low byte first
      {1, 0x3FFE, 4, {2, 0x4433}},
      {1, 0x1800, 2, {2, boot0}},                  // boot ROM window, word 0
      {1, 0x1FFE, 4, {2, 0}},
      {1, 0x1100, 2, {2, 0x001E}},                 // signature cell 0
      {1, 0x1200, 1, {1, 0xC3}},                   // the configuration row has a data window
      {1, 0x121F, 4, {1, 0x3C}},
      {1, 0x1283, 1, {1, 0x5A}},
      {1, 0x131F, 4, {1, 0x77}},
      {1, 0x14FE, 4, {2, 0x5544}},                 // EEPROM 0x1400-0x14FF
      {2, 0xFE, 4, {2, 0x5544}},
      {2, 0x100, 1, {0, 0}},
      {5, 0x80, 1, {1, 0xC3}},
      {5, 0x03, 1, {1, 0x5A}},
      {5, 0x20, 1, {0, 0}},
      // Holes between the regions.
      {1, 0x1140, 1, {0, 0}}, {1, 0x1220, 1, {0, 0}}, {1, 0x12A0, 1, {0, 0}}, {1, 0x1320, 1, {0, 0}},
      {1, 0x1500, 1, {0, 0}}, {1, 0x2000, 1, {0, 0}}, {1, 0x37FF, 1, {0, 0}}, {1, 0x4000, 1, {0, 0}},
      {1, 0x7FFF, 1, {0, 0}},
      {4, 0x1100, 1, {0, 0}},                      // the rows are data space only
      {3, 0x0000, 1, {0, 0}}, {6, 0x0000, 1, {0, 0}}, {7, 0x0000, 1, {0, 0}},
      {1, 0xFFFFFFFF, 1, {0, 0}}, {0xFFFFFFFF, 0x3800, 1, {0, 0}},
      // Lengths: nothing for 0, at most four bytes carried and counted.
      {1, 0x3800, 0, {0, 0}},
      {0, 0x0000, 6, {4, 0xFFFF1234}},
      {1, 0x0400, 3, {1, 0}},                      // an IO access serves one register
  };
  m().sram_words[1] = 0xFFFF;
  for (const Case& c : cases) {
    EXPECT_EQ(peek(c.segment, c.address, c.length), c.expected)
        << "segment " << c.segment << " address 0x" << std::hex << c.address << " length " << c.length;
  }
}

TEST_F(PaMapTest, PokesStoreByteLanesAndAtMostFourBytes) {
  EXPECT_EQ(poke(1, 0x3801, 0xAB), 1u);
  EXPECT_EQ(m().sram_words[0], 0xAB11);  // only the cell's high byte
  m().eeprom_array[4] = 0x66;
  EXPECT_EQ(poke(2, 0x00, 0x04030201, 6), 4u);
  EXPECT_EQ(peek(2, 0, 4), (Access{4, 0x04030201}));
  EXPECT_EQ(m().eeprom_array[4], 0x66);
  EXPECT_EQ(poke(1, 0x1204, 0x5A), 1u);
  EXPECT_EQ(m().config_row[4], 0x5A);
  for (uint32_t segment : {3u, 6u, 7u}) EXPECT_EQ(poke(segment, 0, 1), 0u) << segment;
  EXPECT_EQ(poke(1, 0x3800, 1, 0), 0u);
  EXPECT_EQ(m().sram_words[0], 0xAB11);
  // Another core is refused outright.
  EXPECT_EQ(peek(1, 0x3800, 1, 1), (Access{0, 0}));
  EXPECT_EQ(poke(1, 0x3800, 0x99, 1, 1), 0u);
}

// The IO addresses the map serves: MA's registers; 0x00C0-0x00CF serve
// nothing.
const auto& kReadable = qix_test::kMaIoReadable;

TEST_F(PaMapTest, IoSpaceServesExactlyTheListedRegisters) {
  qix_test::expectIoServes(m(), pa::kIoEnd, kReadable, qix_test::kMaIoReadOnly);
  for (const auto& r : kReadable) EXPECT_TRUE(r.second < pa::kUnmappedIoBegin || r.first >= pa::kUnmappedIoEnd);
}

TEST_F(PaMapTest, RegistersWithRulesOfTheirOwn) {
  // Each sequence starts from a newly evaluated model.
  qix_test::runIoSequences<Vsim_top>({
      // The revision byte the settle pass sets; a write is refused (below).
      {{'R', 0x0F01, pa::kChipRevision}},
      // Port direction: plain, OR, AND-NOT, XOR; the mirror shows the register.
      {{'W', 0x0400, 0x5A}, {'R', 0x0000, 0x5A}, {'W', 0x0401, 0x0F}, {'R', 0x0400, 0x5F},
       {'W', 0x0402, 0x03}, {'R', 0x0400, 0x5C}, {'W', 0x0403, 0xFF}, {'R', 0x0000, 0xA3}},
      // The 6-pin port drops bits 6-7; pins 6 and 7 are served and store nothing.
      {{'W', 0x0440, 0xFF}, {'R', 0x0008, 0x3F}, {'W', 0x0456, 0xFF}, {'R', 0x0456, 0x00}},
      // Masks of a few system registers.
      {{'W', 0x0042, 0xFF}, {'R', 0x0042, 0x07}, {'W', 0x0110, 0xFF}, {'R', 0x0110, 0x61},
       {'W', 0x0146, 0xA5}, {'R', 0x0146, 0xA5}, {'W', 0x0A0A, 0xFF}, {'R', 0x0A0A, 0x1F},
       {'W', 0x0F0D, 0xFF}, {'R', 0x0F0D, 0x03}, {'W', 0x100A, 0xFF}, {'R', 0x100A, 0x0F}},
      // The receive head's high bits: bit 2 reads inverted, bit 1 only with parity on.
      {{'R', 0x0801, 0x04}, {'W', 0x0801, 0x02}, {'R', 0x0801, 0x04}, {'W', 0x0807, 0x20}, {'R', 0x0801, 0x06}},
      // 0x0621 stores into its own register and into 0x060D.
      {{'W', 0x0621, 0x55}, {'R', 0x060D, 0x55}, {'W', 0x060D, 0x12}, {'R', 0x0621, 0x12}},
      // Register pairs sharing one field; the second capture timer.
      {{'W', 0x0A0B, 0xFF}, {'R', 0x0A0C, 0x73}, {'W', 0x0A88, 0xFF}, {'R', 0x0A89, 0xD5},
       {'W', 0x0A5A, 0x34}, {'W', 0x0A5B, 0x12}, {'R', 0x0A5B, 0x12}},
  });
  EXPECT_EQ(ioWrite(0x0F01, 0x55), 0u);
  // 0x0621 shows its own byte while the converter's IO-bus slot word has
  // bit 13 set.
  ioWrite(0x0621, 0x55);
  ioWrite(0x060D, 0x12);
  EXPECT_EQ(io(0x0621).data, 0x12u);
  kivo::units::setBits(m().io_bus_lanes, pa::kSlotAdc0 * pa::kSlotBits + 13, 1, 1);
  EXPECT_EQ(io(0x0621).data, 0x55u);
  ioWrite(0x0A5A, 0x34);
  ioWrite(0x0A5B, 0x12);
  EXPECT_EQ(m().capt_count[1], 0x1234) << "the second capture timer's count";
}

TEST_F(PaMapTest, ALatchedCpuWriteTakesDebugWritesButReadsShowTheRegister) {
  m().port_dir[0] = 0x0F;
  // PA's latched word: address in bits 19-30, data in 11-18, valid in bit 9.
  m().pending_data_write = (0x401u << 19) | (0x77u << 11) | (1u << 9);
  m().pending_write_enable = 1;
  EXPECT_EQ(peek(1, 0x0401, 4), (Access{1, 0x0F}));
  EXPECT_EQ(poke(1, 0x0401, 0x99, 3), 1u);
  EXPECT_EQ((m().pending_data_write >> 11) & 0xFFu, 0x99u);
  EXPECT_EQ((m().pending_data_write >> 19) & 0xFFFu, 0x401u);
  EXPECT_EQ(m().port_dir[0], 0x0F);
  // Not pending: the write reaches the register.
  m().pending_write_enable = 0;
  EXPECT_EQ(poke(1, 0x0401, 0x30), 1u);
  EXPECT_EQ(m().port_dir[0], 0x3F);
}

// ---------------------------------------------------------------------------
// Fuse port, registers and counters, system information

TEST_F(PaModelTest, FusePortWindowsWrapEveryThirtyTwoCells) {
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
      {0x12A2, 0x0002, 0x17, 0x17},      // 0x12A2 is fuse byte 2
      {0x1300, 0x1320, 0x66, 0x66},      // user row
      {0x1205, 0x1225, 0x99, 0x99},      // configuration row
      {0x1380, 0x1300, 0x01, 0x66},      // 0x1380 is no window: ignored
  };
  for (const Case& c : cases) {
    pokeFuse(c.written, c.value);
    EXPECT_EQ(peekFuse(c.read), c.expected) << std::hex << c.written;
  }
  const uint32_t unused = 0;
  EXPECT_EQ(api().dpiGetSignature(&unused), 0xAB34FFu);
  EXPECT_EQ(peekFuse(0x1380), 0u);
}

TEST_F(PaModelTest, FirstEvaluationFillsTheMemoriesAndLeavesTheTextEmpty) {
  for (std::size_t k = 0; k < sizeof(m().clock_net); ++k) {
    ASSERT_EQ(m().clock_net[k], 0) << k;
    ASSERT_EQ(m().clock_trigger_copy[k], 1) << k;
  }
  EXPECT_EQ(peek(0, 0, 2), (Access{2, 0}));
  m().eval();
  EXPECT_EQ(peek(0, 0, 2), (Access{2, 0xFFFF}));
  EXPECT_EQ(peek(2, 0, 1), (Access{1, 0xFF}));
  EXPECT_EQ(peekFuse(0x1283), 0xFFu);
  EXPECT_EQ(m().boot_rom[0], pa::boot::kImage[pa::boot::kWords - 1]);
  uint32_t text[8];
  api().dpiGetSib(text);
  for (uint32_t w : text) EXPECT_EQ(w, 0u);
  // A second evaluation keeps what the host wrote in between.
  pokeFuse(0x1285, 0xC4);
  m().eval();
  EXPECT_EQ(peekFuse(0x1285), 0xC4u);
}

TEST_F(PaModelTest, BridgeOperationsOnTheModelsState) { qix_test::expectStateOperations(m(), m().main_clock, 5); }

TEST_F(PaModelTest, TickTogglesEveryClockDuringPowerOnAndByPeriodOtherwise) {
  qix_test::expectTickRates(m(), m().clock_control, uint16_t(0x0008));
}

// Toggles of each clock input over 3000 ticks from time 10.0: with the
// clock-control word's bit 3 clear, clock 0 every third tick (41.67); clock
// 4 every second; clocks 2 and 3 every 1000th; a request mask of 0x01 runs
// clock 0 alone.
TEST_F(PaModelTest, TickPatternOverThreeThousandTicks) {
  for (uint8_t mask : {uint8_t(0x00), uint8_t(0x01)}) {
    model_.reset(new Vsim_top("TOP"));
    m().eval();
    Model_device::m_timeStamp = 10.0;
    m().clock_control = 0;
    m().clock_request_mask = mask;
    int toggles[5] = {};
    uint32_t changed = 0;
    for (int i = 0; i < 3000; ++i) {
      Model_device::m_timeStamp += api().dpiGetTimeStep();
      const uint8_t before = m().clock_inputs;
      api().dpiTick(&changed);
      for (int k = 0; k < 5; ++k) toggles[k] += ((before ^ m().clock_inputs) >> k) & 1;
    }
    const int expected[2][5] = {{1000, 3000, 3, 3, 1500}, {1000, 0, 0, 0, 0}};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(toggles[k], expected[mask][k]) << "mask " << int(mask) << " clock " << k;
  }
}

TEST_F(PaModelTest, WatchCheckMapsTheEepromWindowToOffsets) {
  struct Case {
    uint32_t dataAddress;
    uint32_t segment, address;
    uint32_t result;
  };
  const Case cases[] = {
      {0x1410, 2, 0x10, 0x10},         // an EEPROM access, as its offset
      {0x14FF, 2, 0xFF, 0xFF},
      {0x0010, 2, 0x10, 0xFFFFFFFF},   // IO 0x0010 is no EEPROM offset
      {0x0010, 1, 0x10, 0x10},         // but a data-space hit
      {0x1500, 2, 0x00, 0xFFFFFFFF},   // past the window
  };
  for (const Case& c : cases) {
    m().watch_monitor = (uint64_t(c.dataAddress) << 17) | (1u << 7);  // a write
    uint32_t address = c.address, length = 1, kinds = 6, segment = c.segment;
    EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), c.result)
        << std::hex << c.dataAddress << " segment " << c.segment;
  }
  // IO: slot 0's access word of the IO bus, a read.
  m().io_bus_lanes[0] = (0x402u << 19) | (1u << 10);
  uint32_t address = 0x400, length = 4, kinds = 6, segment = 4;
  EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0x402u);
  EXPECT_EQ(kinds, 4u);
}

TEST(PaTwoModels, EachModelsCallsActOnItsOwnStateAndDestructionReleasesItsScope) {
  qix_test::expectTwoModelsApart<Vsim_top>(0x3800);
}

}  // namespace
