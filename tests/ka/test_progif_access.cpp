// The programming interface: access handshake and enables, clock switch,
// start-up chain and clock enable, the flops of its clock domain and the
// debug selection terms.
#include <gtest/gtest.h>

#include <cstdint>

#include "test_nvm_support.h"

namespace {

using ka::slot::kClkDbg;
using ka::slot::kClkDbgSys;

uint32_t command(unsigned code, unsigned bits) { return (code << 19) | bits; }

class ProgAccess : public ka_test::KaUnitTest {
 protected:
  void dbgEdge() { rise(&Vsim_top::dbg_access_update, kClkDbg); }
  void sysEdge() { rise(&Vsim_top::dbg_sysside_access, kClkDbgSys); }
  void outputs() { Vsim_top::dbg_access_outputs(syms()); }
};

TEST_F(ProgAccess, AccessFollowsStateBit2AfterTwoSystemEdges) {
  m().dbg_state_next = 0x04;
  dbgEdge();
  EXPECT_EQ(m().dbg_state, 0x04);
  sysEdge();
  EXPECT_EQ(m().prog_access, 0);
  sysEdge();
  EXPECT_EQ(m().prog_access, 1);
  setLine(10, true);
  rise(&Vsim_top::dbg_sysside_access, ka::slot::kResetLine10);
  EXPECT_EQ(m().prog_access, 0) << "reset line 10 clears it";
  sysEdge();
  EXPECT_EQ(m().prog_access, 0) << "and keeps it cleared";
}

TEST_F(ProgAccess, AcknowledgeHandshake) {
  m().dbg_cpu_flag_next = 1;
  rise(&Vsim_top::dbg_cpu_flag_commit, ka::slot::kMainClock);
  m().dbg_command = command(13, 1u << 10);
  dbgEdge();
  EXPECT_EQ(m().dbg_ack, 0) << "flag not yet through the synchronizer";
  dbgEdge();
  dbgEdge();
  EXPECT_EQ(m().dbg_ack, 1);
  m().dbg_command = command(3, 0);
  dbgEdge();
  EXPECT_EQ(m().dbg_ack, 1) << "held while the flag stays set";
  sysEdge();
  sysEdge();
  EXPECT_EQ(m().dbg_ack_sync, 3) << "back on the system side after two edges";
  EXPECT_EQ(m().cfg_lock_dbg, 1) << "IO 0x0F19 bit 0";
  m().dbg_cpu_flag_next = 0;
  rise(&Vsim_top::dbg_cpu_flag_commit, ka::slot::kMainClock);
  dbgEdge();
  dbgEdge();
  EXPECT_EQ(m().dbg_ack, 1);
  dbgEdge();
  EXPECT_EQ(m().dbg_ack, 0) << "first edge after the synchronized flag clears";
  // The interface's reset clears the handshake.
  m().dbg_ack = 1;
  m().dbg_cpu_flag_sync = 3;
  setLine(6, true);
  fall(&Vsim_top::dbg_access_update, {ka::slot::kRstDbgN});
  EXPECT_EQ(m().dbg_ack, 0);
  EXPECT_EQ(m().dbg_cpu_flag_sync, 0);
}

TEST_F(ProgAccess, DataViewAndBusMaster) {
  m().cfg_once = 0x3C;
  outputs();
  EXPECT_EQ(m().dbg_data_view, 0xFF) << "flag not synchronized";
  m().dbg_cpu_flag_sync = 2;
  outputs();
  EXPECT_EQ(m().dbg_data_view, 0xC3);
  m().dbg_bus_req_b = 1;
  outputs();
  EXPECT_EQ(m().bus_master_select, 1);
  m().cpu_extended_access = 1;
  outputs();
  EXPECT_EQ(m().bus_master_select, 0);
}

TEST_F(ProgAccess, ExtendedAccessIsFixedDuringReset) {
  m().boot_rom_start = 1;
  rise(&Vsim_top::cpu_extended_access_update, ka::slot::kClkCpu);
  EXPECT_EQ(m().cpu_extended_access, 0) << "outside reset it holds";
  setLine(7, true);
  rise(&Vsim_top::cpu_extended_access_update, ka::slot::kClkCpu);
  EXPECT_EQ(m().cpu_extended_access, 1);
  setLine(7, false);
  m().boot_rom_start = 0;
  rise(&Vsim_top::cpu_extended_access_update, ka::slot::kClkCpu);
  EXPECT_EQ(m().cpu_extended_access, 1);
  outputs();
  EXPECT_EQ(m().dbg_boot_override, 1);
}

TEST_F(ProgAccess, ResetStartAddressIsTheBootRomForEveryFlashSize) {
  for (uint16_t mask : {uint16_t{32767}, uint16_t{16383}, uint16_t{8191}}) {
    m().size_mask_flash_bytes = mask;
    m().boot_rom_start = 1;
    outputs();
    EXPECT_EQ(m().reset_start_address, 0x0C00) << mask;
    m().boot_rom_start = 0;
    outputs();
    EXPECT_EQ(m().reset_start_address, 0) << mask;
  }
}

TEST_F(ProgAccess, ModeEnables) {
  struct Case {
    bool enA, enB, modeA, modeB, p, q;
    bool outA, outB;
  };
  const Case cases[] = {
      {false, true, true, false, true, false, true, false},
      {false, true, false, false, false, false, false, true},
      {true, false, false, true, false, false, true, false},
      {false, true, false, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    m().dbg_enable_a = c.enA;
    m().dbg_enable_b = c.enB;
    m().nvm_mode_a = c.modeA;
    m().nvm_mode_b = c.modeB;
    m().dbg_flag_p = c.p;
    m().dbg_flag_q = c.q;
    outputs();
    EXPECT_EQ(m().mode_enable_a, c.outA);
    EXPECT_EQ(m().mode_enable_b, c.outB);
  }
}

// ---- clock switch ----------------------------------------------------------

class ProgClockSwitch : public ka_test::KaUnitTest {
 protected:
  // A falling edge of source k, then the CPU side's commit of the stages.
  void sourceFalls(unsigned k) {
    fall(&Vsim_top::ifclk_sync_update, {ka::slot::kIfclkSource0 + k});
    m().ifclk_sync = m().ifclk_sync_next;
    m().ifclk_sync_out = 0;
    for (unsigned s = 0; s < 5; ++s) m().ifclk_sync_out |= ((m().ifclk_sync >> (2 * s + 1)) & 1u) << s;
  }
  void sourceRuns(unsigned k) { rise(&Vsim_top::ifclk_gate_update, ka::slot::kIfclkSourceRun0 + k); }
};

TEST_F(ProgClockSwitch, GrantNeedsTwoFallingEdgesOfItsSource) {
  m().ifclk_sync_in = 1u << 2;
  sourceFalls(1);
  EXPECT_EQ(m().ifclk_sync, 0) << "another source's edge does not move source 2";
  sourceFalls(2);
  EXPECT_EQ(m().ifclk_sync_out, 0);
  sourceRuns(2);
  EXPECT_EQ(m().ifclk_gate[2], 0);
  sourceFalls(2);
  EXPECT_EQ(m().ifclk_sync_out, 1u << 2);
  sourceRuns(1);
  EXPECT_EQ(m().ifclk_gate[2], 0) << "a latch changes only at its own source's edge";
  sourceRuns(2);
  EXPECT_EQ(m().ifclk_gate[2], 1);
}

TEST_F(ProgClockSwitch, ResetLine12ClearsEveryStage) {
  m().ifclk_sync = 0x3FF;
  m().ifclk_gate[3] = 1;
  setLine(12, true);
  rise(&Vsim_top::ifclk_sync_update, ka::slot::kResetLine12);
  EXPECT_EQ(m().ifclk_sync_next, 0);
  EXPECT_EQ(m().ifclk_gate[3], 1) << "the latches keep their values";
}

// ---- start-up chain and clock enable ----------------------------------------

class ProgClockEnable : public ka_test::KaUnitTest {
 protected:
  void startupEdge() { rise(&Vsim_top::prog_startup_chain, ka::slot::kStartupClock); }
  void enableEdge() { rise(&Vsim_top::prog_clock_enable_update, ka::slot::kIfEnableClock); }
};

TEST_F(ProgClockEnable, StartupChain) {
  const uint8_t window[] = {1, 1, 0, 0, 0};
  const uint8_t done[] = {0, 0, 0, 1, 1};
  for (int e = 0; e < 5; ++e) {
    startupEdge();
    EXPECT_EQ(m().startup_window, window[e]) << "edge " << e + 1;
    EXPECT_EQ(m().startup_done, done[e]) << "edge " << e + 1;
  }
  setLine(13, true);
  rise(&Vsim_top::prog_startup_chain, ka::slot::kResetLine13);
  EXPECT_EQ(m().startup_done, 0);
  EXPECT_EQ(m().startup_window, 0);
}

TEST_F(ProgClockEnable, RunStartsOnARequestAndStopWins) {
  m().prog_req_in = 1;
  enableEdge();
  enableEdge();
  EXPECT_EQ(m().prog_clock_run, 0) << "request still in the synchronizer";
  enableEdge();
  EXPECT_EQ(m().prog_clock_run, 1);
  EXPECT_EQ(m().prog_clock_enable, 0) << "the enable follows one edge later";
  enableEdge();
  EXPECT_EQ(m().prog_clock_enable, 1);
  m().prog_clock_stop = 1;
  enableEdge();
  EXPECT_EQ(m().prog_clock_run, 0) << "stop wins over the request";
  // The interface reset clears the run flag but not the enable.
  m().prog_clock_stop = 0;
  m().prog_clock_run = 1;
  m().prog_clock_enable = 1;
  setLine(6, true);
  fall(&Vsim_top::prog_clock_enable_update, {ka::slot::kRstDbgN});
  EXPECT_EQ(m().prog_clock_run, 0);
  EXPECT_EQ(m().prog_clock_enable, 1);
  enableEdge();
  EXPECT_EQ(m().prog_clock_enable, 0);
}

TEST_F(ProgClockEnable, DomainFlops) {
  // Command 6 with bit 9 loads its argument unless the mode latch is set.
  m().rst_mode_n = 1;
  m().dbg_command = command(6, (1u << 9) | (2u << 11));
  rise(&Vsim_top::dbg_cmd6_arg_update, kClkDbg);
  EXPECT_EQ(m().dbg_cmd6_arg, 2);
  m().nvm_mode_latch = 1;
  m().dbg_command = command(6, (1u << 9) | (1u << 11));
  rise(&Vsim_top::dbg_cmd6_arg_update, kClkDbg);
  EXPECT_EQ(m().dbg_cmd6_arg, 2);

  // With mode_enable_b set the run request drops whatever else holds.
  m().dbg_run_req = 1;
  m().mode_enable_a = 1;
  m().mode_enable_b = 1;
  m().dbg_in_b = 1;
  rise(&Vsim_top::dbg_clock_flops, kClkDbg);
  EXPECT_EQ(m().dbg_run_req, 0);
  m().mode_enable_b = 0;
  rise(&Vsim_top::dbg_clock_flops, kClkDbg);
  EXPECT_EQ(m().dbg_run_req, 1);

  // Falling-edge detector of the flag: one period per fall.
  m().dbg_flag_r = 1;
  rise(&Vsim_top::dbg_clock_flops, kClkDbg);
  m().dbg_flag_r = 0;  // the interface block lowers it at this edge
  rise(&Vsim_top::dbg_edge_outputs, kClkDbg);
  EXPECT_EQ(m().dbg_flag_r_fall, 1);
  rise(&Vsim_top::dbg_clock_flops, kClkDbg);
  rise(&Vsim_top::dbg_edge_outputs, kClkDbg);
  EXPECT_EQ(m().dbg_flag_r_fall, 0);
}

TEST_F(ProgClockEnable, SystemSideToggleIdle) {
  m().dbgsys_tgl_b_next = 1;
  rise(&Vsim_top::dbg_sysside_update, kClkDbgSys);
  EXPECT_EQ(m().dbgsys_idle, 0);
  m().dbgsys_ack_b = 1;
  rise(&Vsim_top::dbg_sysside_update, kClkDbgSys);
  EXPECT_EQ(m().dbgsys_idle, 1);
}

TEST_F(ProgClockEnable, DebugSelectionTerms) {
  m().cfg_io_b0 = 1;
  m().dbg_state_vec = 1u << 3;
  m().dbg_block_n = 1;
  m().dbg_sel_code = 1;
  m().cpu_state = 4;
  rise(&Vsim_top::dbg_select_terms, ka::slot::kMainClock);
  EXPECT_EQ(m().dbg_code_a, 2) << "phase 4 clears bit 0 of code a";
  m().dbg_sel_code = 2;
  rise(&Vsim_top::dbg_select_terms, ka::slot::kMainClock);
  EXPECT_EQ(m().dbg_code_a, 0);
  EXPECT_EQ(m().dbg_code_b, 3) << "phase 4 keeps bit 0 of code b";
}

}  // namespace
