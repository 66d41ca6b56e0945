// Supply monitors: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the monitors are families/common/units/supply_monitor.h, bound here to KA.
#include <cstdint>

#include "families/common/units/supply_monitor.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/settle_tails.h"
#include "families/ka/units/slot_edges.h"

namespace {

struct KaSupplyBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneMonitor = 12;  // IO 0x80-0x8F, offset in address bits 0-3
  static constexpr unsigned kLaneTrim = 13;     // IO 0x90-0x93, offset in address bits 0-1
  static constexpr unsigned kLaneVref = 14;     // IO 0xA0-0xA3, offset in address bits 0-1
  static constexpr unsigned kSlotStatusSet = ka::slot::kMonStatusSet;
  static constexpr unsigned kSlotResetAsync = ka::slot::kResetLine10;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setSlotAnswer(m, s, answer); }
};
using Monitor = qix::supply::Monitor<KaSupplyBinding>;

}  // namespace

// Supply-monitor status IO 0x84 bit 7.
void Vsim_top::mon_status_update(Vsim_top__Syms* vlSymsp) { Monitor::statusUpdate(*vlSymsp->top_model); }

// Supply-monitor registers IO 0x81, 0x82, 0x91, 0x92 and the mode-zero flag.
// (The configuration block's next values that these edges preload are that
// block's own register stage and change nothing here.)
void Vsim_top::mon_ctrl_update(Vsim_top__Syms* vlSymsp) { Monitor::controlUpdate(*vlSymsp->top_model); }

// Supply-monitor mode IO 0x80 bits 2-3.
void Vsim_top::mon_mode_commit(Vsim_top__Syms* vlSymsp) { Monitor::modeCommit(*vlSymsp->top_model); }

namespace ka {
namespace tails {
void monitorNets(Vsim_top& m) { Monitor::controlNets(m); }
}  // namespace tails

namespace supply {

void detectorRegisters(Vsim_top& m) { Monitor::detectorRegisters(m); }
void monitorRegisters(Vsim_top& m) { Monitor::monitorRegisters(m); }
void startFlagSet(Vsim_top& m) { Monitor::startFlagSet(m); }
void readBack(Vsim_top& m) { Monitor::readBack(m); }

}  // namespace supply
}  // namespace ka
