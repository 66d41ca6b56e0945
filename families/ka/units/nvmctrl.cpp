// Non-volatile memory controller and array ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the controller is families/common/units/nvm_ctrl.h, bound here to KA.
#include <cstdint>

#include "families/common/units/nvm_ctrl.h"
#include "families/ka/constants.h"
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/nvm_logic.h"
#include "families/ka/units/slot_edges.h"

namespace {

struct KaNvmBinding {
  using Model = Vsim_top;
  // 64-word pages, 16,384 words of flash, 256 bytes of EEPROM.
  static constexpr unsigned kPageShift = 6;
  static constexpr unsigned kFlashWords = 16384;
  static constexpr unsigned kEepromBytes = 256;
  static constexpr unsigned kSlotRegisterClock = ka::slot::kClkNvm;
  static constexpr unsigned kSlotInterfaceClock = ka::slot::kClkDbg;
  static constexpr unsigned kSlotSequencerReset = ka::slot::kNvmSeqReset;
  static constexpr unsigned kSlotArrayClock = ka::slot::kNvmArrayClock;
  static constexpr unsigned kWindowSlot = 38;  // IO 0x00B0-0x00BF
  static constexpr unsigned kUnlockedLevel = ka::kUnlockedLevel;
  static uint16_t checkValue(unsigned index) {
    return ka::lookup(::__Vtable7_sim_top__DOT__ISYNT__DOT__i_nvmctrl_chip__DOT__xor_check_val, index);
  }
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static uint64_t laneWord(const Vsim_top& m, unsigned k) { return ka::io::laneWord(m, k); }
  static bool rose(const Vsim_top& m, unsigned s) { return ka::edges::rose(m, s); }
};
using Nvm = qix::nvm::Controller<KaNvmBinding>;

}  // namespace

// NVM controller register writes, mode register, key check and synchronisers,
// on the register clock (clk_nvm), reset line 10 and reset line 12.
void Vsim_top::nvm_register_block(Vsim_top__Syms* vlSymsp) { Nvm::registerBlock(*vlSymsp->top_model); }

// NVM mode decode and interrupt line.
void Vsim_top::nvm_mode_qualifiers(Vsim_top__Syms* vlSymsp) { Nvm::modeQualifiers(*vlSymsp->top_model); }

// The wait timer of the page-buffer logic counts down on its own clock.
void Vsim_top::nvm_wait_counter_update(Vsim_top__Syms* vlSymsp) { Nvm::waitCounter(*vlSymsp->top_model); }

// The mode latch of the programming interface: set by the interface's
// command while the lock level reads unlocked, cleared only by its reset.
void Vsim_top::nvm_mode_latch_update(Vsim_top__Syms* vlSymsp) { Nvm::modeLatch(*vlSymsp->top_model); }

// Preset of the write sequencer's next state at the array ports.
void Vsim_top::nvm_port_preset(Vsim_top__Syms* vlSymsp) { Nvm::portPreset(*vlSymsp->top_model); }

// Flash/signature word port and EEPROM/row byte port.
void Vsim_top::nvm_array_ports(Vsim_top__Syms* vlSymsp) { Nvm::arrayPorts(*vlSymsp->top_model); }

// Flash read data register.
void Vsim_top::nvm_flash_read_register(Vsim_top__Syms* vlSymsp) { Nvm::flashReadRegister(*vlSymsp->top_model); }

// NVM controller lane decode, page-buffer overrides and address qualifiers,
// recomputed in every pass.
void Vsim_top::nvm_lane_decode(Vsim_top__Syms* vlSymsp) { Nvm::laneDecode(*vlSymsp->top_model); }

// NVM controller registers, command sequencer state and bus-slave registers,
// on the rising register clock. Reset line 9 loads the reset values.
void Vsim_top::_sequent__TOP__313(Vsim_top__Syms* vlSymsp) { Nvm::registers(*vlSymsp->top_model); }

// The clock-request flops of this block are stepped with the divider on the
// timing clock (nvm_div_update): the pass calls this block on the timer clock,
// which runs only once those flops have requested it, so stepping them here
// would never start it. The block has nothing else to do.
void Vsim_top::_sequent__TOP__362(Vsim_top__Syms* vlSymsp) { (void)vlSymsp; }

// Timing clock (clk_nvm_tick): the clock-request flops, then the divider.
// While the request runs the toggle inverts every 16 edges, giving the slow
// timer clock of the array sequencer's delay; it returns to 0 before stopping.
void Vsim_top::nvm_div_update(Vsim_top__Syms* vlSymsp) { Nvm::timingDivider(*vlSymsp->top_model); }

// Synchronisers of the register clock: the done handshake of the array
// sequencer, the ready flags of IO 0x00B1, the macro-ready flag and the
// synchronised clock request.
void Vsim_top::nvm_clk_flops(Vsim_top__Syms* vlSymsp) { Nvm::clockFlops(*vlSymsp->top_model); }

// Macro power flag on the falling register clock: off while the system reset
// or a power-down entry is present, on again once the power-down latch is 0.
void Vsim_top::nvm_aux_clear_update(Vsim_top__Syms* vlSymsp) { Nvm::macroPower(*vlSymsp->top_model); }

// Page buffer and array sequencer, on the rising array clock; the sequencer
// reset holds it in state 0 with both ready flags low.
void Vsim_top::_sequent__TOP__449(Vsim_top__Syms* vlSymsp) { Nvm::pageBufferAndSequencer(*vlSymsp->top_model); }

namespace ka {
namespace nvm {

uint16_t flashRowAddress(uint16_t b, uint8_t pageSel, uint16_t keep) { return Nvm::flashRowAddress(b, pageSel, keep); }
uint16_t eepromRowAddress(uint16_t a, uint8_t pageSel) { return Nvm::eepromRowAddress(a, pageSel); }
void addressTransforms(Vsim_top& m) { Nvm::addressTransforms(m); }
void commandLogic(Vsim_top& m) { Nvm::commandLogic(m); }
void busSlave(Vsim_top& m) { Nvm::busSlave(m); }
void responseWaits(Vsim_top& m) { Nvm::responseWaits(m); }
void windowAnswer(Vsim_top& m) { Nvm::windowAnswer(m); }
void clockRequests(Vsim_top& m) { Nvm::clockRequests(m); }
void arrayClock(Vsim_top& m) { Nvm::arrayClock(m); }

}  // namespace nvm
}  // namespace ka
