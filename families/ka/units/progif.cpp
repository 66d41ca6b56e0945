// Programming and debug interface: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the interface is families/common/units/prog_interface.h, bound here to KA.
#include <cstdint>

#include "families/common/units/prog_interface.h"
#include "families/ka/state.h"
#include "families/ka/units/settle_tails.h"
#include "families/ka/units/slot_edges.h"
#include "families/ka/units/sys_logic.h"

namespace {

struct KaInterfaceBinding {
  using Model = Vsim_top;
  static constexpr unsigned kClkDbg = ka::slot::kClkDbg;
  static constexpr unsigned kClkDbgSys = ka::slot::kClkDbgSys;
  static constexpr unsigned kIfEnableClock = ka::slot::kIfEnableClock;
  static constexpr unsigned kIfclkSource0 = ka::slot::kIfclkSource0;
  static constexpr unsigned kIfclkSourceRun0 = ka::slot::kIfclkSourceRun0;
  static constexpr unsigned kResetLine10 = ka::slot::kResetLine10;
  static constexpr unsigned kResetLine12 = ka::slot::kResetLine12;
  static constexpr unsigned kRstDbgN = ka::slot::kRstDbgN;
  static constexpr unsigned kRstDbgsysN = ka::slot::kRstDbgsysN;
  static constexpr unsigned kStartupClock = ka::slot::kStartupClock;
  static constexpr unsigned kSysAckReset = ka::slot::kSysAckReset;
  static bool rose(const Vsim_top& m, unsigned s) { return ka::edges::rose(m, s); }
  static bool fell(const Vsim_top& m, unsigned s) { return ka::edges::fell(m, s); }
};
using Interface = qix::progif::Interface<KaInterfaceBinding>;

}  // namespace

// Synchronizer stages of the interface clock switch: each source's grant is
void Vsim_top::ifclk_sync_update(Vsim_top__Syms* vlSymsp) { Interface::ifclkSyncUpdate(*vlSymsp->top_model); }

// Enable latch of each source, clocked by the running source itself.
void Vsim_top::ifclk_gate_update(Vsim_top__Syms* vlSymsp) { Interface::ifclkGateUpdate(*vlSymsp->top_model); }

// Start-up chain: after reset line 13 a 1 shifts through four flops, one per
void Vsim_top::prog_startup_chain(Vsim_top__Syms* vlSymsp) { Interface::progStartupChain(*vlSymsp->top_model); }

// Programming-interface clock enable and its synchronisers: a synchronized
void Vsim_top::prog_clock_enable_update(Vsim_top__Syms* vlSymsp) { Interface::progClockEnableUpdate(*vlSymsp->top_model); }

// Rising-edge flops of the interface clock, sampled before the interface's
void Vsim_top::dbg_clock_flops(Vsim_top__Syms* vlSymsp) { Interface::dbgClockFlops(*vlSymsp->top_model); }

// The argument of interface command 6, sharing clock and reset with the NVM
void Vsim_top::dbg_cmd6_arg_update(Vsim_top__Syms* vlSymsp) { Interface::dbgCmd6ArgUpdate(*vlSymsp->top_model); }

// Terms formed after the interface's rising- and falling-edge blocks: the
void Vsim_top::dbg_edge_outputs(Vsim_top__Syms* vlSymsp) { Interface::dbgEdgeOutputs(*vlSymsp->top_model); }

// Main-clock synchroniser of the interface run request.
void Vsim_top::dbg_run_sync_update(Vsim_top__Syms* vlSymsp) { Interface::dbgRunSyncUpdate(*vlSymsp->top_model); }

// System side of the interface: the event synchronizer and the values that
void Vsim_top::dbg_sysside_update(Vsim_top__Syms* vlSymsp) { Interface::dbgSyssideUpdate(*vlSymsp->top_model); }

// The debug register block's flag, committed on the main clock.
void Vsim_top::dbg_cpu_flag_commit(Vsim_top__Syms* vlSymsp) { Interface::dbgCpuFlagCommit(*vlSymsp->top_model); }

// Interface side of the handshake: the state register, the flag
void Vsim_top::dbg_access_update(Vsim_top__Syms* vlSymsp) { Interface::dbgAccessUpdate(*vlSymsp->top_model); }

// System side of the handshake: the access enable and the acknowledge,
void Vsim_top::dbg_sysside_access(Vsim_top__Syms* vlSymsp) { Interface::dbgSyssideAccess(*vlSymsp->top_model); }

// The CPU's extended access: fixed from the boot-ROM start flag during each
void Vsim_top::cpu_extended_access_update(Vsim_top__Syms* vlSymsp) { Interface::cpuExtendedAccessUpdate(*vlSymsp->top_model); }

// Terms the rest of the chip reads of the access state.
void Vsim_top::dbg_access_outputs(Vsim_top__Syms* vlSymsp) { Interface::dbgAccessOutputs(*vlSymsp->top_model); }

// Interface side of the system handshake; the handshake's reset clears it.
void Vsim_top::_sequent__TOP__390(Vsim_top__Syms* vlSymsp) { Interface::sysAckReset(*vlSymsp->top_model); }

// Main registers of the interface: reset values at the domain reset; at an
void Vsim_top::_sequent__TOP__391(Vsim_top__Syms* vlSymsp) { Interface::mainRegisters(*vlSymsp->top_model); }

// Falling-edge status registers of the receiver.
void Vsim_top::_sequent__TOP__393(Vsim_top__Syms* vlSymsp) { Interface::fallStatusReset(*vlSymsp->top_model); }

// Clock-select handshake: the synchroniser stages that ifclk_sync_update
void Vsim_top::_sequent__TOP__407(Vsim_top__Syms* vlSymsp) { Interface::clockSelectHandshake(*vlSymsp->top_model); }

// The access mode of the interface, chosen by the matched keys.
void Vsim_top::_sequent__TOP__417(Vsim_top__Syms* vlSymsp) { Interface::accessMode(*vlSymsp->top_model); }

// The clock-select request of the interface and the requests passed to the
void Vsim_top::_multiclk__TOP__434(Vsim_top__Syms* vlSymsp) { Interface::clockSelectRequest(*vlSymsp->top_model); }

namespace ka {
namespace tails {
void debugEdgeNets(Vsim_top& m) { Interface::dbgEdgeNets(m); }
}  // namespace tails

namespace progif {

void testModeUpdate(Vsim_top& m) { Interface::testModeUpdate(m); }
void decodeInstruction(Vsim_top& m, const LinkNets& link) { Interface::decodeInstruction(m, link); }

}  // namespace progif
}  // namespace ka

// The test-mode register, on the interface clock and the reset.
void Vsim_top::prog_test_mode_update(Vsim_top__Syms* vlSymsp) { Interface::testModeUpdate(*vlSymsp->top_model); }
