// The shared system units over bindings that differ from KA's where families
// differ: reset lines numbered otherwise in a word of another name, register
// accesses from a family's own write port, nets tested through their delayed
// copies, a reset controller without a net for its slow-domain request, and
// an SRAM of one bank whose size the model chooses at run time.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/common/units/reset_ctrl.h"
#include "families/common/units/sleep_ctrl.h"
#include "families/common/units/sram_ports.h"

namespace {

// Lines renumbered: the domain lines keep 0-8, the others sit higher, in a
// 32-bit word named status_word. KA's bits 9-13 mean nothing here.
struct HighRoles : qix::resets::Roles {
  static constexpr unsigned kPeriph = 16;
  static constexpr unsigned kSystem = 17;
  static constexpr unsigned kSlow = 18;
  static constexpr unsigned kPorBod = 19;
  static constexpr unsigned kPor = 20;
  static constexpr uint32_t kWordMask = 0x1F01FF;
  template <class M>
  static uint32_t word(const M& m) {
    return m.status_word;
  }
  template <class M>
  static void setWord(M& m, uint32_t v) {
    m.status_word = v;
  }
};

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
  using ResetRoles = HighRoles;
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
  c.status_word = 1u << HighRoles::kPeriph;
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

// ---- the reset controller on renumbered lines, without a slow-request net -------

struct ResetChip {
#include "families/common/fields/qix_rstctrl.inc"
  uint32_t status_word = 0;
  uint8_t reset_request = 0;
  uint8_t bod_reset_disable = 0;
  uint8_t boot_phase_latched = 0;
  uint8_t main_clock = 0;
  uint32_t lane_word = 0;
  uint8_t clock_net[32] = {};
};

struct ResetBinding {
  using Model = ResetChip;
  using ResetRoles = HighRoles;
  static constexpr unsigned kLane = 0;
  static constexpr unsigned kSlotLine10 = 3;
  static constexpr unsigned kSlotLine11Main = 5;
  static constexpr unsigned kSlotLine12 = 7;
  static constexpr unsigned kSlotLine13 = 9;
  static constexpr unsigned kSlotExternal = 11;
  static constexpr unsigned kSlotRegisterClock = 13;
  static constexpr unsigned kSlotRequestLine[9] = {15, 16, 17, 18, 19, 20, 21, 22, 23};
  // No kSlotRequestSlow: the slow domain's synchroniser reads the request.
  static uint32_t lane(const ResetChip& c, unsigned) { return c.lane_word; }
  static bool mainClock(const ResetChip& c) { return c.main_clock & 1u; }
};
using Resets = qix::rstctrl::Controller<ResetBinding>;

void settle(ResetChip& c) {
  Resets::passStart(c);
  Resets::powerOnSource(c);
  Resets::resetWord(c);
  Resets::flagStrobes(c);
  Resets::domainRequests(c);
  Resets::asyncReset(c);
  Resets::line12Net(c);
}
void clockEdge(ResetChip& c) {
  Resets::clkctrlSync(c);
  Resets::requestEcho(c);
  Resets::periphSync(c);
  Resets::lineSync<0>(c);
  Resets::lineSync<1>(c);
  Resets::lineSync<2>(c);
  Resets::lineSync<3>(c);
  Resets::lineSync<4>(c);
  Resets::lineSync<5>(c);
  Resets::lineSync<6>(c);
  Resets::line7Sync(c);
  Resets::line8Sync(c);
  Resets::mainClockRegisters(c);
  settle(c);
}

TEST(SharedUnitsOnAnotherBinding, ResetLinesLandOnTheirRolesWithoutASlowRequestNet) {
  ResetChip c{};
  const auto line = [&](unsigned n) { return (c.status_word >> n) & 1u; };
  c.reset_request = 1;  // power-on
  settle(c);
  EXPECT_EQ(line(HighRoles::kPor), 1u);
  EXPECT_EQ(line(HighRoles::kPorBod), 1u);
  EXPECT_EQ(c.slow_reset_req, 1);
  for (int k = 0; k < 4; ++k) clockEdge(c);
  // The slow line followed its request with no net to carry it, then the
  // system line, the peripheral clear and the CPU domain.
  EXPECT_EQ(line(HighRoles::kSlow), 1u);
  EXPECT_EQ(line(HighRoles::kSystem), 1u);
  EXPECT_EQ(line(HighRoles::kPeriph), 1u);
  EXPECT_EQ(line(HighRoles::kCore), 1u);
  EXPECT_EQ(c.rstsync_request_echo[1], 1);
  EXPECT_EQ(c.status_word & 0x3E00u, 0u) << "KA's positions of lines 9-13 stay clear";
  EXPECT_EQ(c.reset_flags & 1u, 1u);

  c.reset_request = 0;
  for (int k = 0; k < 12; ++k) clockEdge(c);
  EXPECT_EQ(c.status_word & ~0x1FFu, 0u) << "every line above the domains released";
  EXPECT_EQ(c.slow_reset_req, 0);
  EXPECT_EQ(c.rstsync_clkctrl[1], 0);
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

}  // namespace
