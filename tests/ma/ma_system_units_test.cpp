// MA's system units on the shared controllers: each of MA's steps reaches its
// cells and registers through MA's trigger slots and peripheral-bus ports.
// The steps are called on their own, with the nets and port words they read
// set by the test, as the schedule would call them on their edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "families/common/units/io_slots.h"
#include "families/common/units/qix_lane.h"
#include "families/ma/constants.h"
#include "families/ma/state.h"
#include "families/ma/units/rstctrl_logic.h"
#include "families/ma/units/sys_slots.h"
#include "families/ma/units/sysctrl_logic.h"
#include "families/ma/units/wdt_irq_logic.h"

namespace {

using StepFn = void (*)(Vsim_top__Syms*);

class MaSystemUnits : public ::testing::Test {
 protected:
  MaSystemUnits() { fresh(); }

  // A newly constructed model, its initial block run.
  void fresh() {
    model_.reset(new Vsim_top("TOP"));
    model_->eval();
  }

  Vsim_top& m() { return *model_; }
  void run(StepFn step) { step(m().symbol_table); }
  unsigned line(unsigned n) { return (m().reset_lines >> n) & 1u; }

  // A register write on port `port`: select, strobe, address, data and the
  // write qualifiers `extra` (the protection window, the boot-ROM attribute).
  void write(unsigned port, unsigned address, uint8_t data, uint32_t extra = 0) {
    namespace slot = kivo::units::slot;
    const uint32_t word = (uint32_t(address & 0xFFFu) << 18) | (uint32_t(data) << 10) | slot::kWrite |
                          slot::kSelect | extra;
    kivo::units::setSlotWord<ma::kSlotCount>(m().io_bus_lanes, port, word);
  }
  void idle(unsigned port) { kivo::units::setSlotWord<ma::kSlotCount>(m().io_bus_lanes, port, 0); }

  // The reset network's combinational pieces in MA's pass order.
  void settle() {
    ma::rstctrl::passStart(m());
    ma::rstctrl::flagStrobes(m());
    ma::rstctrl::line12Net(m());
    ma::rstctrl::powerOnSource(m());
    ma::rstctrl::resetWord(m());
    ma::rstctrl::domainRequests(m());
    ma::rstctrl::asyncReset(m());
  }
  // One edge of every synchroniser clock: the cells' steps in pass order.
  void clockEdge() {
    for (StepFn s : {&Vsim_top::rstsync_s027, &Vsim_top::rstsync_s029, &Vsim_top::rstsync_s030,
                     &Vsim_top::rstsync_s035, &Vsim_top::rstsync_s036, &Vsim_top::rstsync_s037,
                     &Vsim_top::rstsync_s038, &Vsim_top::rstsync_s039, &Vsim_top::rstsync_s040,
                     &Vsim_top::rstsync_s041, &Vsim_top::rstsync_s042, &Vsim_top::rstsync_s043,
                     &Vsim_top::rstsync_s072})
      run(s);
    ma::rstctrl::mainClockRegisters(m());
    settle();
  }

 private:
  std::unique_ptr<Vsim_top> model_;
};

// The nine domain synchronisers: each is set by its own request slot and
// releases on the second edge after the request falls; the others stay put.
TEST_F(MaSystemUnits, DomainSynchronisersFollowTheirOwnRequestSlots) {
  struct Case {
    StepFn step;
    unsigned request;  // trigger slot of the domain's request
    unsigned bit;      // its reset_lines bit
  };
  const Case cases[] = {
      {&Vsim_top::rstsync_s035, 75, 0}, {&Vsim_top::rstsync_s036, 77, 1}, {&Vsim_top::rstsync_s037, 79, 2},
      {&Vsim_top::rstsync_s038, 81, 3}, {&Vsim_top::rstsync_s039, 83, 4}, {&Vsim_top::rstsync_s040, 85, 5},
      {&Vsim_top::rstsync_s041, 87, 6}, {&Vsim_top::rstsync_s042, 89, 7}, {&Vsim_top::rstsync_s043, 90, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bit);
    for (const Case& other : cases) run(other.step);  // every request low: all released
    run(cases[0].step);
    m().clock_net[c.request] = 1;
    run(c.step);
    ma::rstctrl::resetWord(m());
    EXPECT_EQ(m().reset_lines & 0x1FFu, 1u << c.bit) << "set at once, alone";
    m().clock_net[c.request] = 0;
    run(c.step);
    ma::rstctrl::resetWord(m());
    EXPECT_EQ(line(c.bit), 1u) << "held for the first edge";
    run(c.step);
    ma::rstctrl::resetWord(m());
    EXPECT_EQ(line(c.bit), 0u) << "released on the second";
  }
}

// A power-on request raises every line through MA's slots and the network
// releases them once it ends; line 9 lags line 10 by one main clock.
TEST_F(MaSystemUnits, PowerOnRaisesAndReleasesTheResetLinesOnMaSlots) {
  m().reset_request = 1;
  settle();
  EXPECT_EQ(line(13), 1u);
  EXPECT_EQ(line(12), 1u);
  EXPECT_EQ(m().clock_net[ma::sys::kSlotReset13], 1);
  EXPECT_EQ(m().clock_net[ma::sys::kSlotSlowRequest], 1);
  for (int k = 0; k < 4; ++k) clockEdge();
  EXPECT_EQ(m().clock_net[ma::sys::kSlotReset12], 1) << "formed before the lines, seen a pass later";
  EXPECT_EQ(line(11), 1u);
  EXPECT_EQ(line(10), 1u);
  EXPECT_EQ(m().clock_net[ma::sys::kSlotReset10], 1);
  for (unsigned r : ma::sys::kSlotDomainRequest) EXPECT_EQ(m().clock_net[r], 1) << "request slot " << r;
  for (int k = 0; k < 4; ++k) clockEdge();
  EXPECT_EQ(m().reset_lines & 0x1FFu, 0x1FFu);
  EXPECT_EQ(m().reset_flags & 1u, 1u) << "power-on flag";

  m().reset_request = 0;
  settle();
  int edges = 0;
  while (line(10) && edges < 20) {
    clockEdge();
    ++edges;
  }
  ASSERT_EQ(line(10), 0u) << "the system reset ends";
  EXPECT_EQ(line(9), 1u) << "line 9 one main clock behind";
  clockEdge();
  EXPECT_EQ(line(9), 0u);
  for (int k = 0; k < 4; ++k) clockEdge();
  EXPECT_EQ(m().reset_lines, 0u);
  EXPECT_EQ(m().boot_rom_start, 0) << "nothing ran the boot-ROM start's step";
}

// Register writes through MA's ports reach the shared units' registers on
// the steps that MA's schedule gives them.
TEST_F(MaSystemUnits, RegisterWritesReachTheirUnitsThroughMaPorts) {
  using qix::lane::kBootRom;
  using qix::lane::kProtected;
  struct Case {
    const char* what;
    unsigned port, address;
    uint8_t data;
    uint32_t qualifiers;
    StepFn step;
    uint8_t (*read)(const Vsim_top&);
    uint8_t expected;
  };
  const Case cases[] = {
      {"IO 0x50 sleep enable and mode", ma::sys::kPortSleep, 0x50, 0x05, 0, &Vsim_top::sys_s240,
       [](const Vsim_top& v) { return uint8_t(v.slpctrl_enable | v.slpctrl_mode << 1); }, 0x05},
      {"IO 0x81 detection level, from boot code", ma::sys::kPortMonitor, 0x81, 0x07, kBootRom, &Vsim_top::sys_s081,
       [](const Vsim_top& v) { return v.mon_ctrl81; }, 0x07},
      {"IO 0x91 trim, from boot code", ma::sys::kPortTrim, 0x91, 0x12, kBootRom, &Vsim_top::sys_s081,
       [](const Vsim_top& v) { return v.mon_ctrl91; }, 0x12},
      {"IO 0x73 from boot code", ma::sys::kPortOsc0, 0x73, 0x07, kBootRom, &Vsim_top::clk_s177,
       [](const Vsim_top& v) { return uint8_t(v.osc0_ctrl_b0 | v.osc0_ctrl_b12 << 1); }, 0x07},
      {"IO 0x73 from application code is refused", ma::sys::kPortOsc0, 0x73, 0x07, 0, &Vsim_top::clk_s177,
       [](const Vsim_top& v) { return uint8_t(v.osc0_ctrl_b0 | v.osc0_ctrl_b12 << 1); }, 0x00},
      {"IO 0x7C protected, enable with start-up 3", ma::sys::kPortOsc2, 0x7C, 0x31, kProtected,
       &Vsim_top::clk_s177, [](const Vsim_top& v) { return uint8_t(v.osc2_enable | v.osc2_startup << 4); }, 0x31},
      {"IO 0x79 protected calibration", ma::sys::kPortOsc1, 0x79, 0x2A, kProtected, &Vsim_top::clk_s083,
       [](const Vsim_top& v) { return v.osc1_calib; }, 0x2A},
      {"IO 0x100 protected watchdog control", ma::sys::kPortWatchdog, 0x100, 0x5B, kProtected,
       [](Vsim_top__Syms* s) { ma::wdt::registers(*s->top_model); }, [](const Vsim_top& v) { return v.wdt_ctrl_reg; },
       0x5B},
      {"IO 0x100 without the protection window is refused", ma::sys::kPortWatchdog, 0x100, 0x5B, 0,
       [](Vsim_top__Syms* s) { ma::wdt::registers(*s->top_model); }, [](const Vsim_top& v) { return v.wdt_ctrl_reg; },
       0x00},
      {"IO 0x0F05 in the boot phase", ma::sys::kPortSyscfg, 0xF05, 0x05, 1u << 6,
       [](Vsim_top__Syms* s) { ma::syscfg::registers(*s->top_model); },
       [](const Vsim_top& v) { return uint8_t(v.cfg_eeprom_keep | v.cfg_pin_mode << 2); }, 0x05},
      {"IO 0x0F05 after the boot phase is refused", ma::sys::kPortSyscfg, 0xF05, 0x05, 0,
       [](Vsim_top__Syms* s) { ma::syscfg::registers(*s->top_model); },
       [](const Vsim_top& v) { return uint8_t(v.cfg_eeprom_keep | v.cfg_pin_mode << 2); }, 0x00},
      {"IO 0x60 protected source select", ma::sys::kPortClkctrl, 0x60, 0x82, kProtected, &Vsim_top::clk_s010,
       [](const Vsim_top& v) { return uint8_t(v.clkctrl_source_select | v.clkctrl_clock_out << 7); }, 0x82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    Vsim_top& v = m();
    // A rising main clock, for the units that test it themselves.
    v.clock_net[ma::sys::kSlotMainClock] = 1;
    v.clock_trigger_copy[ma::sys::kSlotMainClock] = 0;
    write(c.port, c.address, c.data, c.qualifiers);
    run(c.step);
    idle(c.port);
    EXPECT_EQ(c.read(v), c.expected);
  }
}

// IO 0x40: a plain write clears the flags it names; a debugger write loads
// them. IO 0x41 needs the protection window.
TEST_F(MaSystemUnits, ResetControllerRegistersOnMaPorts) {
  struct Case {
    uint32_t qualifiers;
    uint8_t set, clear;
  };
  const Case cases[] = {{0, 0x00, 0x03}, {kivo::units::slot::kDebugMaster, 0x03, 0x3C}};
  for (const Case& c : cases) {
    m().reset_lines = 0;
    m().clock_net[ma::sys::kSlotReset10] = 0;
    write(ma::sys::kPortRstctrl, 0x40, 0x03, c.qualifiers);
    ma::rstctrl::flagStrobes(m());
    run(&Vsim_top::sys_s098);
    EXPECT_EQ(m().rstctrl_flag_set, c.set);
    EXPECT_EQ(m().rstctrl_flag_clear, c.clear);
  }
  for (uint32_t q : {0u, uint32_t(qix::lane::kProtected)}) {
    write(ma::sys::kPortRstctrl, 0x41, 0x01, q);
    run(&Vsim_top::sys_s082);
    EXPECT_EQ(m().rstctrl_swreset_pulse, q ? 1 : 0);
  }
}

// Reset 13 gives the supply monitor its factory values.
TEST_F(MaSystemUnits, PowerOnResetLoadsTheMonitorsFactoryValues) {
  m().mon_ctrl91 = m().mon_ctrl82 = m().mon_ctrl92 = m().mon_ctrl81 = 0x55;
  m().reset_lines = 1u << 13;
  run(&Vsim_top::sys_s081);
  EXPECT_EQ(m().mon_ctrl91, 0x3E);
  EXPECT_EQ(m().mon_ctrl82, 4);
  EXPECT_EQ(m().mon_ctrl92, 0x10);
  EXPECT_EQ(m().mon_ctrl81, 0);
}

}  // namespace
