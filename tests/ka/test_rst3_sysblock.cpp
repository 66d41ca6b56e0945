// The timer-D statements of the system and timer blocks: register access
// nets, the next-phase decode, the output program and the register load.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/ka/units/wdt_logic.h"
#include "tests/ka/test_nvm_support.h"

namespace {

using namespace ka_test;
namespace ts = ka::tmrd_seq;

constexpr unsigned kTmrdSlave = 39;

class Rst3SysBlock : public KaUnitTest {};

TEST_F(Rst3SysBlock, TimerDRegisterAccess) {
  struct Case {
    const char* name;
    uint8_t enable, ready;
    unsigned offset;
    uint8_t data;
    uint8_t access, change, command, start;
  };
  const Case cases[] = {
      {"enable", 0, 1, 0x00, 0x01, 1, 1, 0, 1},
      {"same enable", 1, 1, 0x00, 0x01, 1, 0, 0, 0},
      {"not ready", 0, 0, 0x00, 0x01, 0, 0, 0, 0},
      {"command", 1, 1, 0x04, 0x80, 1, 0, 1, 1},
      {"command, disabled", 0, 1, 0x04, 0x80, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().psc_enable = c.enable;
    m().psc_enable_ready = c.ready;
    ioWrite(kTmrdSlave, 0xA80 + c.offset, c.data, 0);
    Vsim_top::_combo__TOP__431(syms());
    EXPECT_EQ(m().tmrd_access, c.access);
    EXPECT_EQ(m().tmrd_enable_change, c.change);
    EXPECT_EQ(m().tmrd_command_write, c.command);
    EXPECT_EQ(m().tmrd_sync_start, c.start);
  }
}

TEST_F(Rst3SysBlock, TimerDNextPhase) {
  struct Case {
    const char* name;
    unsigned mode, phase, matches;  // matches: bits 0-3, bit 4 raw 1, bit 5 raw 3
    bool running;
    unsigned stopA, stopB;
    bool disabled, gate;
    uint8_t step, next;
  };
  const Case cases[] = {
      {"mode 0, stopped", 0, 3, 0, false, 0, 0, false, true, 1u << 5, 0},
      {"mode 0, forced phase 4", 0, 1, 0, true, 0, 1, false, true, 1u << 3, 4},
      {"mode 0, match 3", 0, 1, 8, true, 0, 0, false, true, 1u << 4, 0},
      {"mode 0, matches 2 and 0", 0, 0, 5, true, 0, 0, false, true, 1u << 0, 3},
      {"mode 0, match 1", 0, 3, 2, true, 0, 0, false, true, 1u << 0, 6},
      {"mode 1, match 2 on side B", 1, 4, 4, true, 0, 0, false, true, 1u << 0, 6},
      {"mode 2, match 2 on side B", 2, 4, 4, true, 0, 0, false, true, 1u << 4, 6},
      {"mode 1, match 0 on side A", 1, 0, 1, true, 0, 0, false, true, 1u << 0, 1},
      {"mode 1, match 1 on side A", 1, 0, 2, true, 0, 0, false, true, 1u << 4, 4},
      {"mode 1, nothing", 1, 2, 0, true, 0, 0, false, true, 1u << 0, 2},
      {"mode 3, gate closed and enabled", 3, 5, 0x3F, true, 0, 0, false, false, 1u << 2, 5},
      {"mode 3, side A", 3, 0, 0x11, true, 0, 0, true, true, 1u << 1, 5},
      {"mode 3, side B", 3, 7, 0x21, true, 0, 0, true, true, 1u << 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ts::PhaseIn in{};
    in.mode = c.mode;
    in.phase = c.phase;
    for (unsigned k = 0; k < 4; ++k) in.match[k] = (c.matches >> k) & 1u;
    in.match1Raw = (c.matches >> 4) & 1u;
    in.match3Raw = (c.matches >> 5) & 1u;
    in.running = c.running;
    in.stopA = c.stopA;
    in.stopB = c.stopB;
    in.disabled = c.disabled;
    in.inputGate = c.gate;
    const ts::PhaseOut out = ts::nextPhase(in);
    EXPECT_EQ(out.step, c.step);
    EXPECT_EQ(out.nextPhase, c.next);
  }
}

// A stopped timer loads its registers at once: the transfer values are the
// inverted registers; a running one without a load request passes all ones.
TEST_F(Rst3SysBlock, TimerDLoad) {
  m().psc_compare[0] = 0x123;
  m().psc_compare[2] = 0xABC;
  m().psc_delay_value = 0x5A;
  Vsim_top::_combo__TOP__451(syms());
  EXPECT_EQ(m().tmrd_load_now, 1);
  EXPECT_EQ(m().tmrd_cmp_xfer[0], static_cast<uint16_t>(~0x123 & 0xFFF));
  EXPECT_EQ(m().tmrd_cmp_xfer[1], static_cast<uint16_t>(~0xABC & 0xFFF)) << "IO 0x0AAC second";
  EXPECT_EQ(m().tmrd_ctl_xfer[2], static_cast<uint8_t>(~0x5A));
  // Mode 0 output program at phase 0: bits 1 and 7 of IO 0x0A83.
  m().psc_override_values_a = 0x2;
  m().psc_override_values_b = 0x8;
  Vsim_top::_combo__TOP__451(syms());
  EXPECT_EQ(m().tmrd_prog_phase, 0);
  EXPECT_EQ(m().tmrd_out_a, 1);
  EXPECT_EQ(m().tmrd_out_b, 1);
}

}  // namespace


namespace {

uint8_t answer(const Vsim_top& m, unsigned slot) {
  const unsigned first = slot * 9;
  uint64_t v = m.io_slot_response[first >> 5];
  if ((first >> 5) + 1 < 12) v |= uint64_t{m.io_slot_response[(first >> 5) + 1]} << 32;
  return static_cast<uint8_t>((v >> (first & 31)) >> 1);
}

// The read bytes of the registers of the reset, sleep, watchdog and
// interrupt controllers.
TEST_F(Rst3SysBlock, ReadAnswers) {
  // IO 0x0050 written with 0xFF keeps bits 0-2 only.
  ioWrite(6, 0x050, 0xFF, 0);
  Vsim_top::slpctrl_register(syms());
  m().reset_flags = 0x09;
  m().boot_rom_start = 1;
  m().rstctrl_ctrl_b2 = 1;
  m().wdt_ctrl_reg = 0x2B;
  m().wdt_idle_b = 0;
  m().wdt_lock = 1;
  m().int_control_a = 0x41;
  m().int_status = 0x02;
  m().int_rr_start = 9;
  m().int_lvl1_vector = 20;
  struct Case {
    unsigned slot, address;
    uint8_t byte;
  };
  const Case cases[] = {{5, 0x040, 0x09}, {5, 0x042, 0x05}, {5, 0x043, 0x00}, {6, 0x050, 0x07},
                        {6, 0x051, 0x00}, {17, 0x100, 0x2B}, {17, 0x101, 0x81}, {15, 0x110, 0x41},
                        {15, 0x111, 0x02}, {15, 0x112, 9},   {15, 0x113, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.address);
    ioWrite(c.slot, c.address, 0, 0);
    Vsim_top::_combo__TOP__431(syms());
    EXPECT_EQ(answer(m(), c.slot), c.byte);
  }
}

}  // namespace
