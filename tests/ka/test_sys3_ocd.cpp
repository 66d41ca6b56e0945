// On-chip-debug core control and the interface's system side: a break
// instruction without a debugger, resets, and the boot phase.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "families/ka/units/sys_logic.h"
#include "test_nvm_support.h"

namespace {

using ka::slot::kClkDbgSys;
using ka::slot::kResetLine10;

class CoreControl : public ka_test::KaUnitTest {
 protected:
  CoreControl() {
    m().ocd_ctrl = 16;     // reset value: break instructions enabled
    m().gdx_cs4_c_n = 1;   // the interface's reset value
  }

  // One CPU cycle: the core's combinational pass; the main-clock edge (the
  // gate flop, and the system side if the gate was open); then the clk_cpu
  // edge, which the pass sees after the main clock's.
  void cycle(bool breakRequest, bool quiet = true) {
    ka::ocd::CoreInputs core{};
    core.breakRequest = breakRequest;
    core.canStop = true;
    core.quiet = quiet;
    ka::ocd::nextState(m(), core);
    const bool gate = m().gdx_sys_gate & 1u;
    ka::ocd::sysGateClock(m());
    if (gate) rise(&Vsim_top::_sequent__TOP__309, kClkDbgSys);
    ka::ocd::ClockInputs clk{};
    clk.breakRequest = breakRequest;
    clk.canStop = true;
    ka::ocd::statusClock(m(), clk);
    states.push_back(m().ocd_status & 7u);
    halts.push_back(m().debug_halt);
  }
  unsigned haltCycles() const {
    unsigned n = 0;
    for (uint8_t h : halts) n += h;
    return n;
  }

  std::vector<unsigned> states;
  std::vector<uint8_t> halts;
};

TEST_F(CoreControl, BreakWithoutDebuggerReturnsToRun) {
  cycle(true);
  for (int i = 0; i < 8; ++i) cycle(false);
  // Through the halted state 4 and the leaving state 7 back to 0.
  std::vector<unsigned> path;
  for (unsigned s : states)
    if (path.empty() || path.back() != s) path.push_back(s);
  EXPECT_EQ(path, (std::vector<unsigned>{2, 3, 4, 7, 0}));
  EXPECT_EQ(m().ocd_status, 0) << "no flag remains set";
  EXPECT_GE(haltCycles(), 1u) << "the peripherals freeze while the core is held";
  EXPECT_EQ(halts.back(), 0);
  EXPECT_EQ(m().ocd_run_req, 0);
  EXPECT_EQ(m().ocd_halt_seen, 0);
  EXPECT_EQ(m().ocd_enable, 0);
}

TEST_F(CoreControl, BootPhaseNeverHoldsTheCore) {
  m().boot_phase_latched = 1;
  cycle(true);
  for (int i = 0; i < 8; ++i) cycle(false);
  EXPECT_EQ(states.back(), 0u) << "the run request still answers the halt";
  EXPECT_EQ(haltCycles(), 0u);
  EXPECT_EQ(m().ocd_status, 0);
}

TEST_F(CoreControl, HaltWaitsForQuietUnits) {
  cycle(true);
  cycle(false, false);
  cycle(false, false);
  EXPECT_EQ(m().ocd_status & 7u, 2u);
  cycle(false);
  EXPECT_EQ(m().ocd_status & 7u, 3u);
}

TEST_F(CoreControl, ResetsOfTheStatus) {
  m().ocd_status = 0x104;
  setLine(7, true);
  ka::ocd::statusClock(m(), {});
  EXPECT_EQ(m().ocd_status & 0x7F8u, 0x100u) << "the CPU-only reset keeps the flags";
  EXPECT_EQ(m().debug_halt, 0) << "never while the CPU domain is in reset";
  setLine(9, true);
  ka::ocd::statusClock(m(), {});
  EXPECT_EQ(m().ocd_status, 0);
}

TEST_F(CoreControl, SystemSideResetAndGate) {
  m().ocd_run_req = m().ocd_halt_seen = 1;
  m().gdx_cs4_c_sync = 3;
  setLine(10, true);
  rise(&Vsim_top::_sequent__TOP__309, kResetLine10);
  EXPECT_EQ(m().ocd_run_req, 0);
  EXPECT_EQ(m().ocd_halt_seen, 0);
  ka::ocd::sysGateClock(m());
  EXPECT_EQ(m().gdx_sys_gate, 1) << "open until the start-up flag is through";
  setLine(10, false);
  rise(&Vsim_top::_sequent__TOP__309, kClkDbgSys);
  rise(&Vsim_top::_sequent__TOP__309, kClkDbgSys);
  ka::ocd::sysGateClock(m());
  EXPECT_EQ(m().gdx_sys_gate, 0) << "closed while nothing needs the system side";
  m().crc_status = 1;
  ka::ocd::sysGateClock(m());
  EXPECT_EQ(m().gdx_sys_gate, 1) << "the memory scan keeps it running";
}

TEST_F(CoreControl, CommandStateFollowsTheIoPulses) {
  m().cfg_02_pulse_b1 = 1;
  ka::ocd::commandNext(m());
  EXPECT_EQ(m().ocd_cmd_next, 1);
  m().ocd_cmd_state = 1;
  ka::ocd::commandNext(m());
  EXPECT_EQ(m().ocd_cmd_next, 3);
  m().ocd_cmd_state = 3;
  m().cfg_02_pulse_b1 = 0;
  ka::ocd::commandNext(m());
  EXPECT_EQ(m().ocd_cmd_next, 3);
  m().cfg_02_pulse_b2 = 1;
  ka::ocd::commandNext(m());
  EXPECT_EQ(m().ocd_cmd_next, 2);
  // The state advances only while IO 0x0F02 bit 0 and the interface are active.
  m().ocd_cmd_state = 0;
  m().ocd_cmd_next = 1;
  rise(&Vsim_top::_sequent__TOP__309, kClkDbgSys);
  EXPECT_EQ(m().ocd_cmd_state, 0);
}

}  // namespace
