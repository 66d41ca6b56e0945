// The shared system units over bindings that differ from KA's where families
// differ: reset lines numbered otherwise in a word of another name, register
// accesses from a family's own write port, nets tested through their delayed
// copies, an SRAM of one bank whose size the model chooses at run time, and a clock
// controller with its own IO 0x71 rule, read-back and requests and no
// oscillator run nets.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/common/units/clock_ctrl.h"
#include "families/common/units/io_slots.h"
#include "families/common/units/sleep_ctrl.h"
#include "families/common/units/sram_ports.h"
#include "families/common/units/sys_config.h"
#include "tests/common/renumbered_roles.h"

namespace {

// ---- the sleep controller's register through a write port -----------------------

struct SleepChip {
#include "families/common/fields/qix_sleep.inc"
  uint32_t status_word = 0;
  // The family's register port: one access per cycle.
  uint16_t port_address = 0;
  uint8_t port_data = 0;
  uint8_t port_write = 0, port_read = 0;
  uint16_t answer = 0;
  uint8_t int_cpu_request = 0;
  uint8_t clock_net[8] = {};
  uint8_t clock_net_delayed[8] = {};  // the nets this family tests a pass late
};

struct SleepBinding {
  using Model = SleepChip;
  using ResetRoles = qix_test::HighRoles;
  static constexpr unsigned kLane = 0;
  static constexpr unsigned kSlotClock = 1;
  static constexpr unsigned kSlotResetAsync = 2;
  static uint32_t lane(const SleepChip& c, unsigned) {
    return kivo::units::slot::pack(c.port_address, c.port_data, c.port_write, c.port_read);
  }
  static void setSlotAnswer(SleepChip& c, unsigned, uint16_t a) { c.answer = a; }
  static bool level(const SleepChip& c, unsigned slot) { return c.clock_net_delayed[slot] & 1u; }
};
using Sleep = qix::sleep::Controller<SleepBinding>;

TEST(SharedUnitsOnAnotherBinding, SleepRegisterThroughTheFamilysPortAndItsResetRoles) {
  SleepChip c{};
  c.port_address = 0x50;
  c.port_data = 0x05;  // enable, mode 2
  c.port_write = 1;
  Sleep::controlRegister(c);
  EXPECT_EQ(c.slpctrl_enable, 1);
  EXPECT_EQ(c.slpctrl_mode, 2);

  c.port_write = 0;
  c.port_read = 1;
  Sleep::readAnswer(c);
  EXPECT_EQ(c.answer, 0x05u << 1);

  // A read, or a write to the register's empty neighbour, leaves it.
  Sleep::controlRegister(c);
  c.port_read = 0;
  c.port_write = 1;
  c.port_address = 0x51;
  c.port_data = 0;
  Sleep::controlRegister(c);
  EXPECT_EQ(c.slpctrl_enable, 1);

  // KA's peripheral-clear bit is no reset line here; the role's bit is.
  c.port_write = 0;
  c.status_word = 1u << 9;
  Sleep::controlRegister(c);
  EXPECT_EQ(c.slpctrl_enable, 1);
  c.status_word = 1u << qix_test::HighRoles::kPeriph;
  Sleep::controlRegister(c);
  EXPECT_EQ(c.slpctrl_enable, 0);
  EXPECT_EQ(c.slpctrl_mode, 0);
}

TEST(SharedUnitsOnAnotherBinding, AsynchronousResetIsTestedThroughTheBindingsLevel) {
  // (net, its delayed copy) -> the state is reset: only the copy counts.
  const struct {
    uint8_t net, delayed;
    bool reset;
  } cases[] = {{1, 0, false}, {0, 1, true}, {1, 1, true}, {0, 0, false}};
  for (const auto& k : cases) {
    SleepChip c{};
    c.sleep_state = qix::sleep::SLP_MODE0;
    c.sleep_next_state = qix::sleep::SLP_MODE1;
    c.clock_net[SleepBinding::kSlotResetAsync] = k.net;
    c.clock_net_delayed[SleepBinding::kSlotResetAsync] = k.delayed;
    Sleep::stateCopies(c);
    EXPECT_EQ(c.sleep_state, k.reset ? qix::sleep::SLP_RESET : qix::sleep::SLP_MODE1)
        << "net " << int(k.net) << " delayed " << int(k.delayed);
  }
}

// ---- one SRAM bank, sized at run time -----------------------------------------

struct SramChip {
  uint8_t sram_bank[1][512] = {};
  uint8_t sram_read_latch[1] = {};
  uint8_t sram_enable = 0, sram_write_enable = 0;
  uint16_t sram_address = 0;
  uint64_t sram_request = 0;
  uint16_t sram_read_data = 0;
  uint8_t sram_gate = 0, sram_byte_sel = 0, sram_read_valid = 0, sram_wait = 0, sram_wait_q = 0;
  uint16_t sram_port_response = 0;
  uint8_t dbus_port_rgrant[1] = {1};
  uint32_t reset_lines = 0;
  uint8_t main_clock = 0;
  uint8_t clock_net[4] = {};
  uint16_t size_mask = 0x1FF;  // chosen by the device's configuration
};

struct SramBinding {
  using Model = SramChip;
  static constexpr unsigned kSramBanks = 1;
  static constexpr unsigned kSramBankBytes = 512;
  static constexpr unsigned kResetPeripheral = 9;
  static constexpr unsigned kSlotBank0 = 2;
  static uint16_t sramMask(const SramChip& c) { return c.size_mask; }
  static bool mainClock(const SramChip& c) { return c.main_clock & 1u; }
};
using Sram = qix::sram::Ports<SramBinding>;

// One access through the port as the main clock runs it: the enables, the
// registers and the bank's edge; returns the byte a read answers.
uint8_t access(SramChip& c, uint16_t address, bool write, uint8_t data = 0) {
  c.sram_request = (uint64_t{address} << 17) | (uint64_t{data} << 9) | (write ? 1u << 7 : 1u << 8);
  Sram::enables(c);
  Sram::registers(c);
  c.main_clock = 1;
  Sram::bankClocks(c);
  if (c.clock_net[SramBinding::kSlotBank0]) Sram::port(c, 0);
  EXPECT_EQ(c.clock_net[3], 0) << "a one-bank SRAM drives no second bank clock";
  c.main_clock = 0;
  Sram::bankClocks(c);
  Sram::responseByte(c);
  return static_cast<uint8_t>(c.sram_port_response >> 2);
}

TEST(SharedUnitsOnAnotherBinding, OneBankSramUsesTheMaskOfTheModel) {
  SramChip c{};
  // 512 bytes at 0x3E00: the top and the bottom of the window are two cells.
  access(c, 0x3E00, true, 0x11);
  access(c, 0x3FFF, true, 0x22);
  EXPECT_EQ(c.sram_bank[0][0x000], 0x11);
  EXPECT_EQ(c.sram_bank[0][0x1FF], 0x22);
  EXPECT_EQ(access(c, 0x3FFF, false), 0x22);
  EXPECT_EQ(access(c, 0x3E00, false), 0x11);

  // The smaller device (256 bytes from 0x3F00): its top byte is cell 0xFF,
  // and the upper half of the array is never reached.
  c = SramChip{};
  c.size_mask = 0xFF;
  access(c, 0x3FFF, true, 0x33);
  EXPECT_EQ(c.sram_bank[0][0xFF], 0x33);
  EXPECT_EQ(c.sram_bank[0][0x1FF], 0);
  EXPECT_EQ(access(c, 0x3FFF, false), 0x33);
  EXPECT_EQ(access(c, 0x3F00, false), 0);
}

// ---- a clock controller with hooks of its own ---------------------------------------

struct ClockChip {
#include "families/common/fields/qix_clkctrl.inc"
  uint32_t reset_lines = 0;
  uint8_t reset_request = 0;
  uint8_t nvm_clock_request = 0, prog_clock_run = 0, prog_rel_in = 0, prog_rel_sync = 0, prog_req_in = 0,
          prog_req_sync = 0, rtc_clock_sel = 0, startup_done = 0;
  uint8_t timer_fast = 0;  // the family's timer counts the fast oscillator
  uint32_t lanes[5] = {};  // IO 0x60, 0x70, 0x74, 0x78, 0x7C
  uint16_t answers[5] = {};
  uint8_t clock_net[8] = {};
  uint8_t clock_request_mask = 0;
  uint8_t forced_mask = 0;
};

// IO 0x71 in two fields: bits 5-0 by a protected or boot-ROM write while
// unlocked (or the debugger's), bits 7-6 only by the boot ROM.
struct ClockBinding {
  using Model = ClockChip;
  static constexpr unsigned kLaneClkctrl = 0, kLaneOsc0 = 1, kLaneOscA = 2, kLaneOsc1 = 3, kLaneOsc2 = 4;
  static constexpr unsigned kSlotLine10 = 1, kSlotLine11 = 2;
  static uint32_t lane(const ClockChip& c, unsigned slot) { return c.lanes[slot]; }
  static void setSlotAnswer(ClockChip& c, unsigned slot, uint16_t a) { c.answers[slot] = a; }
  static uint8_t oscSelectWrite(const ClockChip& c, qix::lane::Access io, uint8_t v) {
    const bool unlocked = !(c.clkctrl_lock & 1u);
    const bool low = io.overrides() || ((io.isProtected() || io.bootRom()) && unlocked);
    const bool high = io.bootRom() && (unlocked || io.overrides());
    if (low) v = static_cast<uint8_t>((v & 0xC0u) | (io.data() & 0x3Fu));
    if (high) v = static_cast<uint8_t>((v & 0x3Fu) | (io.data() & 0xC0u));
    return v;
  }
  // IO 0x63 reads its ready bits only.
  static uint8_t readBack(const ClockChip&, unsigned slot, unsigned offset, uint8_t byte) {
    return slot == kLaneClkctrl && offset == 3 ? static_cast<uint8_t>(byte & 0xF0u) : byte;
  }
  static bool timerWantsFast(const ClockChip& c) { return c.timer_fast & 1u; }
  static void requests(ClockChip& c, uint8_t& run, uint8_t& mask) {
    if (c.forced_mask) mask = c.forced_mask;
    run |= 0x10u;
  }
};
using Clocks = qix::clkctrl::Controller<ClockBinding>;

constexpr uint32_t kProtected = 1u << 1;
constexpr uint32_t kBootRom = qix::lane::kBootRom;

TEST(SharedUnitsOnAnotherBinding, ClockControllerTakesTheFamilysRegisterRules) {
  // (qualifiers, locked) -> IO 0x71 after writing 0xFF over 0xA0.
  const struct {
    uint32_t qualifiers;
    bool locked;
    uint8_t expect;
  } cases[] = {
      {kProtected, false, 0xBF},             // bits 5-0 only
      {kBootRom, false, 0xFF},               // every bit
      {kProtected, true, 0xA0},              // refused while locked
      {kBootRom, true, 0xA0},                // ... also the boot ROM
      {kivo::units::slot::kDebugMaster, true, 0xBF},  // the debugger: bits 5-0 even locked
      {0, false, 0xA0},                      // an unqualified write
  };
  for (const auto& k : cases) {
    ClockChip c{};
    c.osc_freq_select = 0xA0;
    c.clkctrl_lock = k.locked;
    c.lanes[ClockBinding::kLaneOsc0] = kivo::units::slot::pack(0x71, 0xFF, true, false, k.qualifiers);
    Clocks::registers(c);
    EXPECT_EQ(c.osc_freq_select, k.expect) << "qualifiers " << k.qualifiers << " locked " << k.locked;
  }

  // With the calibration lock set nothing reaches the hook.
  ClockChip c{};
  c.osc_freq_select = 0xA0;
  c.osc0_calib_lock = 1;
  c.lanes[ClockBinding::kLaneOsc0] = kivo::units::slot::pack(0x71, 0xFF, true, false, kBootRom);
  Clocks::registers(c);
  EXPECT_EQ(c.osc_freq_select, 0xA0);
}

TEST(SharedUnitsOnAnotherBinding, ClockControllerReadBackAndRequestsWithoutRunNets) {
  ClockChip c{};
  c.clkctrl_busy = 1;
  c.clkctrl_source_ready = 0x3;
  c.lanes[ClockBinding::kLaneClkctrl] = kivo::units::slot::pack(0x63, 0, false, true);
  c.osc_run_request = 0x0F;
  c.osc2_enable = 1;
  Clocks::prescalerWriteAndRead(c);
  EXPECT_EQ(c.answers[ClockBinding::kLaneClkctrl], 0x30u << 1) << "busy bits dropped by the family's read-back";
  for (uint8_t n : c.clock_net) EXPECT_EQ(n, 0) << "no oscillator run net is written";

  // The programming interface idle out of reset, no standby bits, no NVM
  // timing: only the family's timer could ask for the fast oscillator.
  Clocks::requests(c);
  EXPECT_EQ(c.osc_run_request & 0x02u, 0u) << "nothing asks for the fast oscillator";
  c.timer_fast = 1;
  c.forced_mask = 0x12;
  Clocks::requests(c);
  EXPECT_EQ(c.osc_run_request & 0x02u, 0x02u) << "the family's timer asks for it";
  EXPECT_EQ(c.clock_request_mask, 0x12);
  EXPECT_EQ(c.osc_run_request & 0x10u, 0x10u);
}

// ---- the memory geometry from the family's own decode ----------------------------

struct ConfigChip {
#include "families/common/fields/qix_syscfg.inc"
};

// Flash 4, 8 or 16 KB by two selects, SRAM 256 B, 512 B or 1 KB at the top.
struct ConfigBinding {
  using Model = ConfigChip;
  static qix::syscfg::Geometry geometry(const ConfigChip& c) {
    const unsigned k = c.flash_page_size_sel & 3u, k2 = c.flash_size_sel & 3u;
    qix::syscfg::Geometry g{};
    g.flashMask = (k == 3 && k2 == 3) ? 0x3FFF : ((k == 2 && k2 == 3) || (k == 3 && k2 == 2)) ? 0x1FFF : 0x0FFF;
    g.flashPageSel = 0x1F;
    g.eepromPageSel = 0x1F;
    g.eepromMask = 0x7F;
    const unsigned s = c.sram_size_sel & 3u;
    g.sramMask = s < 2 ? 0xFF : s == 2 ? 0x1FF : 0x3FF;
    g.sramStart = static_cast<uint16_t>(0x4000u - (g.sramMask + 1u));
    return g;
  }
};
using Config = qix::syscfg::Config<ConfigBinding>;

TEST(SharedUnitsOnAnotherBinding, GeometryFieldsFollowTheFamilysDecode) {
  // (flash select, page select, SRAM select) -> derived fields.
  const struct {
    uint8_t flash, page, sram;
    uint16_t wordMask, sramStart, sramMask;
    uint8_t is8k;
  } cases[] = {
      {3, 3, 3, 0x1FFF, 0x3C00, 0x3FF, 0},
      {3, 2, 2, 0x0FFF, 0x3E00, 0x1FF, 1},
      {1, 1, 0, 0x07FF, 0x3F00, 0x0FF, 0},
  };
  for (const auto& k : cases) {
    ConfigChip c{};
    c.flash_size_sel = k.flash;
    c.flash_page_size_sel = k.page;
    c.sram_size_sel = k.sram;
    Config::applyGeometry(c);
    EXPECT_EQ(c.flash_word_mask, k.wordMask) << int(k.flash) << "/" << int(k.page);
    EXPECT_EQ(c.flash_size_bytes, (k.wordMask + 1u) * 2u);
    EXPECT_EQ(c.flash_is_8k, k.is8k);
    EXPECT_EQ(c.sram_start, k.sramStart);
    EXPECT_EQ(c.sram_size_mask, k.sramMask);
  }
}

}  // namespace
