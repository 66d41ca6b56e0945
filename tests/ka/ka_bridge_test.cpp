// The KA debug-bridge operations other than the memory map: clock tick and
// state queries, registers and counters, fuse space, signature, system
// information, supported access types and the watch check.
#include <array>
#include <cstring>
#include <string>

#include "ka_fixture.h"
#include "framework/model_device.h"

namespace {

using ka_test::KaModelTest;

// ---------------------------------------------------------------------------
// Clock tick

class KaTickTest : public KaModelTest {
 protected:
  void SetUp() override {
    initial();  // half periods and toggle times
    Model_device::m_timeStamp = 10.0;
  }
  // Advances time by one step and ticks; returns changed.
  uint32_t tick() {
    Model_device::m_timeStamp += api().dpiGetTimeStep();
    uint32_t changed = 0xFFFF;
    api().dpiTick(&changed);
    return changed;
  }
  // Counts the toggles of each clock input over n ticks.
  std::array<int, 5> toggles(int n) {
    std::array<int, 5> count{};
    for (int i = 0; i < n; ++i) {
      const uint8_t before = m().clock_inputs;
      tick();
      for (int k = 0; k < 5; ++k) count[k] += ((before ^ m().clock_inputs) >> k) & 1;
    }
    return count;
  }
};

TEST_F(KaTickTest, TimeStep) { EXPECT_DOUBLE_EQ(api().dpiGetTimeStep(), 15.625); }

TEST_F(KaTickTest, ClockRatesByFrequencySelect) {
  struct Case {
    uint8_t select;
    std::array<int, 5> toggles;  // over 3000 ticks
  };
  // Clock 1 every tick, clock 4 every second, clocks 2 and 3 every 1000th,
  // clock 0 every third tick at 41.67 and every second at the others.
  const Case cases[] = {
      {0x00, {1000, 3000, 3, 3, 1500}},
      {0x40, {1500, 3000, 3, 3, 1500}},
      {0x80, {1500, 3000, 3, 3, 1500}},
      {0xC0, {1500, 3000, 3, 3, 1500}},
  };
  for (const Case& c : cases) {
    initial();
    Model_device::m_timeStamp = 10.0;
    m().clock_inputs = 0;
    m().osc_freq_select = c.select;
    EXPECT_EQ(toggles(3000), c.toggles) << int(c.select);
  }
}

TEST_F(KaTickTest, RequestMaskChoosesTheClocks) {
  m().clock_request_mask = 0x01;
  EXPECT_EQ(toggles(3000), (std::array<int, 5>{1000, 0, 0, 0, 0}));
  // Only clock 3: it toggles and moves the shared time; clock 2 stays.
  initial();
  Model_device::m_timeStamp = 10.0;
  m().clock_request_mask = 0x08;
  EXPECT_EQ(toggles(3000), (std::array<int, 5>{0, 0, 0, 3, 0}));
  EXPECT_DOUBLE_EQ(m().clock_toggle_time[2], 10.0 + 3000 * 15.625);
  // A disabled clock keeps its toggle time and toggles at once when enabled.
  m().clock_request_mask = 0x02;
  EXPECT_EQ(tick(), 1u);
  m().clock_request_mask = 0x10;
  EXPECT_EQ(tick(), 1u);
}

TEST_F(KaTickTest, NothingDueReportsNoChange) {
  m().clock_request_mask = 0x04;  // only the slow clock 2
  EXPECT_EQ(tick(), 0u);
  EXPECT_EQ(m().clock_inputs, 0);
}

TEST_F(KaTickTest, PowerOnRequestTogglesEveryInputEveryTick) {
  const uint32_t kinds[] = {0, 1, 2};
  api().dpiStartReset(&kinds[0], 0);
  EXPECT_EQ(m().reset_request, 1);
  m().clock_request_mask = 0x01;
  for (int i = 0; i < 3; ++i) {
    const uint8_t before = m().clock_inputs;
    EXPECT_EQ(tick(), 1u);
    EXPECT_EQ(m().clock_inputs, static_cast<uint8_t>(~before & 0x1F));
  }
  EXPECT_DOUBLE_EQ(m().clock_toggle_time[1], 10.0);  // no time is compared or stored
  // External and brown-out requests leave the clocks on their rule.
  api().dpiStartReset(&kinds[1], 0);
  EXPECT_EQ(m().reset_request, 4);
  EXPECT_EQ(toggles(3), (std::array<int, 5>{1, 0, 0, 0, 0}));
  api().dpiStartReset(&kinds[2], 0);
  EXPECT_EQ(m().reset_request, 2);
}

// ---------------------------------------------------------------------------
// State queries, registers and counters

TEST_F(KaModelTest, ResetRequests) {
  const struct {
    uint32_t kind;
    uint8_t request;
  } cases[] = {{0, 1}, {1, 4}, {2, 2}, {3, 0}, {0xFFFFFFFF, 0}};
  for (const auto& c : cases) {
    m().reset_request = 0x3F;
    api().dpiStartReset(&c.kind, 0);
    EXPECT_EQ(m().reset_request, c.request) << c.kind;
  }
  m().reset_request = 1;
  api().dpiStopReset(0);
  EXPECT_EQ(m().reset_request, 0);
}

TEST_F(KaModelTest, StateQueries) {
  const struct {
    uint16_t status;
    uint8_t cpuwait;
    uint32_t state;
  } cases[] = {{0x0000, 0, 0}, {0x0080, 0, 1}, {0x0080, 1, 3}, {0x3F7F, 1, 2}};
  for (const auto& c : cases) {
    m().model_status = c.status;
    m().slpbus_cpuwait = c.cpuwait;
    EXPECT_EQ(api().dpiGetModelState(0), c.state);
  }
  const struct {
    uint8_t hold, wait;
    uint32_t finished;
  } steps[] = {{0, 0, 1}, {0, 3, 0}, {1, 0, 0}, {1, 15, 0}};
  for (const auto& s : steps) {
    m().instr_hold = s.hold;
    m().instr_wait = s.wait;
    EXPECT_EQ(api().dpiInstrFinished(0), s.finished);
  }
  m().main_clock = 1;
  EXPECT_EQ(api().dpiGetMainClk(), 1u);
  m().debug_pc = 0xFFFF;
  EXPECT_EQ(api().dpiGetPC(0), 0x1FFFEu);
  m().instr_word = 0x9598;
  EXPECT_EQ(api().dpiGetInstr(0), 0x9598u);
}

TEST_F(KaModelTest, GeneralRegistersByIndexModulo32) {
  const uint32_t n37 = 37, v = 0x1AB;
  api().dpiPokeReg(&n37, &v, 0);
  EXPECT_EQ((m().register_file[1] >> 8) & 0xFF, 0xABu);  // register 5
  const uint32_t n5 = 5, n32 = 32, n0 = 0;
  EXPECT_EQ(api().dpiPeekReg(&n5, 0), 0xABu);
  const uint32_t v2 = 0x42;
  api().dpiPokeReg(&n0, &v2, 0);
  EXPECT_EQ(api().dpiPeekReg(&n32, 0), 0x42u);
  EXPECT_EQ(m().register_file[1], 0xAB00u);  // the neighbours keep theirs
  const uint32_t n31 = 0xFFFFFFFF, v3 = 0x99;
  api().dpiPokeReg(&n31, &v3, 0);
  EXPECT_EQ(m().register_file[7] >> 24, 0x99u);
}

TEST_F(KaModelTest, StackPointerStatusAndPc) {
  const uint32_t sp = 0x12345;
  api().dpiSetSP(&sp, 0);
  EXPECT_EQ(api().dpiGetSP(0), 0x2345u);
  EXPECT_EQ(peek(1, 0x003D).data, 0x45u);
  EXPECT_EQ(peek(1, 0x003E).data, 0x23u);
  const uint32_t sreg = 0x1FF;
  api().dpiSetSreg(&sreg, 0);
  EXPECT_EQ(api().dpiGetSreg(0), 0xFFu);

  m().instr_word = 0x1234;
  m().debug_pc = 0x0100;
  const uint32_t pc = 0x12C00;
  api().dpiSetPC(&pc, 0);
  EXPECT_EQ(m().cpu_pc, 0x2C00);
  EXPECT_EQ(api().dpiGetInstr(0), 0u);
  EXPECT_EQ(api().dpiGetPC(0), 0x5800u);  // the written PC, as a byte address
}

TEST_F(KaModelTest, Counters) {
  const uint32_t words[2] = {1, 2};
  api().dpiSetCycleCounter(words, 0);
  EXPECT_EQ(m().cycle_counter, 2 * (uint64_t(1) << 32) + 1);
  uint32_t out[2] = {0, 0};
  api().dpiGetCycleCounter(out, 0);
  EXPECT_EQ(out[0], 1u);
  EXPECT_EQ(out[1], 2u);
  const uint32_t life[2] = {0xFFFFFFFF, 0x80000000};
  api().dpiSetLifetimeCounter(life);
  EXPECT_EQ(m().lifetime_counter, 0x80000000FFFFFFFFull);
  api().dpiGetLifetimeCounter(out);
  EXPECT_EQ(out[0], 0xFFFFFFFFu);
  EXPECT_EQ(out[1], 0x80000000u);
}

TEST_F(KaModelTest, SetDevSelPrintsAndChangesNothing) {
  const uint32_t a = 1, b = 2;
  testing::internal::CaptureStdout();
  api().dpiSetDevSel(&a, &b);
  api().dpiSetDevSel(&a, &b);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "dpiSetDevSel: @@TODO\ndpiSetDevSel: @@TODO\n");
}

// ---------------------------------------------------------------------------
// Fuse space, signature, system information

TEST_F(KaModelTest, FuseSpaceCells) {
  initial();
  for (int k = 0; k < 64; ++k) {
    m().signature_row[k] = static_cast<uint16_t>(0xA100 + k);
    m().user_row[k] = static_cast<uint8_t>(0x40 + k);
    m().fuse_row[k] = static_cast<uint8_t>(0x80 + k);
    m().config_row[k] = static_cast<uint8_t>(0xC0 + k);
  }
  const struct {
    uint32_t address, value;
  } reads[] = {
      {0x1100, 0xA100}, {0x113F, 0xA13F}, {0x1140, 0xA100}, {0x11FF, 0xA13F}, {0x1300, 0x40},
      {0x137F, 0x7F},   {0x1380, 0},      {0x1280, 0x80},   {0x128A, 0x8A},   {0x12C0, 0x80},
      {0x1200, 0xC0},   {0x1240, 0xC0},   {0x0000, 0x80},   {0x000A, 0x8A},   {0x003F, 0xBF},
      {0x0040, 0},      {0x1000, 0},      {0x10000, 0x80},  {0x11105, 0xA105},
  };
  for (const auto& r : reads) EXPECT_EQ(peekFuse(r.address), r.value) << std::hex << r.address;

  pokeFuse(0x1101, 0x1E5);  // a signature cell takes 16 bits
  EXPECT_EQ(m().signature_row[1], 0x01E5);
  pokeFuse(0x1105 + 0x10000, 0x77);
  EXPECT_EQ(m().signature_row[5], 0x0077);
  pokeFuse(0x128A, 0x1C5);  // a byte cell takes 8 bits
  EXPECT_EQ(m().fuse_row[10], 0xC5);
  pokeFuse(0x1340, 0x12);
  EXPECT_EQ(m().user_row[0], 0x12);
  pokeFuse(0x1207, 0x3C);
  EXPECT_EQ(m().config_row[7], 0x3C);
  pokeFuse(0x0040, 0x55);  // no cell: nothing changes
  pokeFuse(0x1400, 0x55);
  EXPECT_EQ(m().eeprom_array[0], 0xFF);
}

TEST_F(KaModelTest, SignatureAndItsTwoViews) {
  initial();
  pokeFuse(0x1100, 0x5C);
  pokeFuse(0x1101, 0x94);
  pokeFuse(0x1102, 0x25);
  const uint32_t zero = 0;
  EXPECT_EQ(api().dpiGetSignature(&zero), 0x5C9425u);
  // The memory map shows cells as byte pairs, the fuse space one cell each.
  EXPECT_EQ(peek(1, 0x1100).data, 0x5Cu);
  EXPECT_EQ(peek(1, 0x1101).data, 0x00u);  // high byte of cell 0
  EXPECT_EQ(peek(1, 0x1102).data, 0x94u);
  EXPECT_EQ(peekFuse(0x1102), 0x25u);
  pokeFuse(0x1101, 0x1E5);
  EXPECT_EQ(api().dpiGetSignature(&zero), 0x5CE525u);
}

TEST_F(KaModelTest, SystemInformationIsOnlyCopied) {
  const char text[32] = "kivoQIX P:0D:0-3M2 (10.59B17.0)";
  std::memcpy(m().system_info_block, text, sizeof(text));
  m().clock_net[218] = 0;
  uint32_t words[8] = {};
  api().dpiGetSib(words);
  EXPECT_EQ(std::memcmp(words, text, 32), 0);
  EXPECT_EQ(m().clock_net[218], 0);
  char copy[32];
  std::memcpy(copy, words, 32);
  EXPECT_EQ(std::string(copy), "kivoQIX P:0D:0-3M2 (10.59B17.0)");
}

TEST_F(KaModelTest, SupportedAccessTypes) {
  const uint32_t expected[] = {15, 14, 14, 10, 14, 0, 0, 0};
  for (uint32_t segment = 0; segment < 8; ++segment)
    EXPECT_EQ(api().dpiGetSupportedAccessType(&segment, 0), expected[segment]) << segment;
  const uint32_t big = 0xFFFFFFFF;
  EXPECT_EQ(api().dpiGetSupportedAccessType(&big, 0), 0u);
}

// ---------------------------------------------------------------------------
// Watch check

class KaWatchTest : public KaModelTest {
 protected:
  // The processor's data-bus access word.
  void dataAccess(uint32_t address, bool write, bool read) {
    m().watch_monitor = (uint64_t(address & 0xFFFF) << 17) | (write ? 1u << 7 : 0) | (read ? 1u << 8 : 0);
  }
  uint32_t check(uint32_t segment, uint32_t address, uint32_t size, uint32_t& kinds) {
    return api().dpiCheckWatchHit(&address, &size, &kinds, &segment, 0);
  }
};

TEST_F(KaWatchTest, Cases) {
  struct Case {
    const char* name;
    uint32_t access;  // data address of the bus access
    bool write, read;
    uint32_t segment, address, size, kinds;
    uint32_t hit, kindsAfter;
  };
  const uint32_t none = 0xFFFFFFFF;
  const Case cases[] = {
      {"data write in range", 0x3810, true, false, 1, 0x3800, 0x800, 6, 0x3810, 2},
      {"reads only asked", 0x3810, true, false, 1, 0x3800, 0x800, 4, none, 4},
      {"both kinds, upper bits kept", 0x3810, true, true, 1, 0x3800, 0x800, 0x0E, 0x3810, 0x0E},
      {"read", 0x0100, false, true, 1, 0x0100, 1, 6, 0x0100, 4},
      {"below the range", 0x37FF, true, false, 1, 0x3800, 0x800, 6, none, 6},
      {"at the end", 0x4000, true, false, 1, 0x3800, 0x800, 6, none, 6},
      {"size 0", 0x3800, true, false, 1, 0x3800, 0, 6, none, 6},
      {"wrapping range", 0x0005, true, false, 1, 0xFFFFFFF0, 0x20, 6, none, 6},
      {"no access on the bus", 0x3810, false, false, 1, 0x3800, 0x800, 6, none, 6},
      {"EEPROM access at offset 0x10", 0x1410, true, false, 2, 0x10, 1, 6, 0x10, 2},
      {"EEPROM range, data address 0x10", 0x0010, true, false, 2, 0x10, 1, 6, none, 6},
      {"EEPROM last byte", 0x14FF, false, true, 2, 0x00, 0x100, 6, 0xFF, 4},
      {"EEPROM window end", 0x1500, false, true, 2, 0x00, 0x1000, 6, none, 6},
      {"program memory", 0x0010, true, true, 0, 0x00, 0x100, 6, none, 6},
      {"fuses", 0x0010, true, true, 5, 0x00, 0x100, 6, none, 6},
      {"lock byte", 0x0010, true, true, 6, 0x00, 0x100, 6, none, 6},
  };
  for (const Case& c : cases) {
    dataAccess(c.access, c.write, c.read);
    uint32_t kinds = c.kinds;
    EXPECT_EQ(check(c.segment, c.address, c.size, kinds), c.hit) << c.name;
    EXPECT_EQ(kinds, c.kindsAfter) << c.name;
  }
}

TEST_F(KaWatchTest, RegisterFileAndIoCandidates) {
  m().regfile_write_strobe = 1;
  m().regfile_write_index = 7;
  uint32_t kinds = 6;
  EXPECT_EQ(check(3, 0, 32, kinds), 7u);
  EXPECT_EQ(kinds, 2u);
  kinds = 4;  // register reads are never seen
  EXPECT_EQ(check(3, 0, 32, kinds), 0xFFFFFFFFu);
  m().regfile_write_strobe = 0;
  kinds = 6;
  EXPECT_EQ(check(3, 0, 32, kinds), 0xFFFFFFFFu);

  // IO: lane 0 of the IO bus, bit 8 a write, bit 9 a read.
  m().io_bus_lanes[0] = (0x0400u << 18) | (1u << 9);
  kinds = 6;
  EXPECT_EQ(check(4, 0x0400, 0x20, kinds), 0x0400u);
  EXPECT_EQ(kinds, 4u);
  kinds = 2;
  EXPECT_EQ(check(4, 0x0400, 0x20, kinds), 0xFFFFFFFFu);
  EXPECT_EQ(m().watch_hit_address, 0x0400u);
  EXPECT_EQ(m().watch_hit_kind, 4);
}

}  // namespace
