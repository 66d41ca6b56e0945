// NVM controller (IO 0x1000-0x100F): the programming engine, the memory ports and
// the register interface with its write-permission checks: the shared
// controller (families/common/units/nvm_ctrl.h) bound to MA's 32-word
// pages, 8,192-word flash and slots.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). A step
// left empty has no process of its own here yet; the controller's other
// pieces are declared in nvmctrl_logic.h for the blocks that run them.
#include "families/ma/units/nvmctrl_logic.h"

#include "families/common/identity.h"
#include "families/common/units/nvm_ctrl.h"
#include "families/ma/boot_image.h"
#include "families/ma/constants.h"
#include "families/ma/state.h"
#include "families/ma/units/sys_edges.h"
#include "families/ma/units/sys_slots.h"

namespace {

struct MaNvmBinding {
  using Model = Vsim_top;
  // 32-word pages, 8,192 words of flash, 256 bytes of EEPROM.
  static constexpr unsigned kPageShift = 5;
  static constexpr unsigned kFlashWords = ma::kFlashBytes / 2;
  static constexpr unsigned kEepromBytes = ma::kEepromBytes;
  static constexpr unsigned kSlotRegisterClock = ma::sys::kSlotMainClock;
  static constexpr unsigned kSlotInterfaceClock = ma::sys::kSlotInterfaceClock;
  static constexpr unsigned kSlotSequencerReset = ma::sys::kSlotNvmSequencerReset;
  static constexpr unsigned kSlotArrayClock = ma::sys::kSlotNvmArrayClock;
  static constexpr unsigned kWindowSlot = ma::sys::kPortNvmWindow;
  static constexpr unsigned kUnlockedLevel = qix::kUnlockedLevel;
  static uint16_t checkValue(unsigned index) { return ma::boot::kCheckValues[index & 7u]; }
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static uint64_t laneWord(const Vsim_top& m, unsigned k) {
    if (k >= 5) return 0;
    const unsigned off = 42 * k;
    return uint64_t{kivo::units::bits(m.lane_vector, off, 32)} |
           (uint64_t{kivo::units::bits(m.lane_vector, off + 32, 10)} << 32);
  }
  static bool rose(const Vsim_top& m, unsigned s) { return ma::sys::roseAt(m, s); }
};
using Nvm = qix::nvm::Controller<MaNvmBinding>;

}  // namespace

void Vsim_top::nvm_s044(Vsim_top__Syms*) {}
// The timing divider, on the timing clock or its reset (reset line 5).
void Vsim_top::nvm_s070(Vsim_top__Syms* vlSymsp) { Nvm::timingDivider(*vlSymsp->top_model); }
void Vsim_top::nvm_s073(Vsim_top__Syms*) {}
void Vsim_top::nvm_s078(Vsim_top__Syms*) {}
// The macro power flag on the falling register clock (reset 10).
void Vsim_top::nvm_s079(Vsim_top__Syms* vlSymsp) { Nvm::macroPower(*vlSymsp->top_model); }
void Vsim_top::nvm_s080(Vsim_top__Syms*) {}
void Vsim_top::nvm_s176(Vsim_top__Syms*) {}
// The array ports' request preset, on the array clock or the sequencer's reset.
void Vsim_top::nvm_s223(Vsim_top__Syms* vlSymsp) { Nvm::portPreset(*vlSymsp->top_model); }
// The flash/signature word port and the EEPROM/row byte port, on the array clock.
void Vsim_top::nvm_s224(Vsim_top__Syms* vlSymsp) { Nvm::arrayPorts(*vlSymsp->top_model); }
void Vsim_top::nvm_s236(Vsim_top__Syms*) {}
void Vsim_top::nvm_s237(Vsim_top__Syms*) {}
// The flash read data register.
void Vsim_top::nvm_s277(Vsim_top__Syms* vlSymsp) { Nvm::flashReadRegister(*vlSymsp->top_model); }
void Vsim_top::nvm_s291(Vsim_top__Syms*) {}
// The operation timer, on the timer clock.
void Vsim_top::nvm_s314(Vsim_top__Syms* vlSymsp) { Nvm::waitCounter(*vlSymsp->top_model); }
// The page buffer and the array sequencer, on the array clock or the sequencer's reset.
void Vsim_top::nvm_s315(Vsim_top__Syms* vlSymsp) { Nvm::pageBufferAndSequencer(*vlSymsp->top_model); }
void Vsim_top::nvm_s338(Vsim_top__Syms*) {}
// The mode register's qualifiers (main clock, reset 10).
void Vsim_top::nvm_s339(Vsim_top__Syms* vlSymsp) { Nvm::modeQualifiers(*vlSymsp->top_model); }
// The mode latch, on the interface clock or its reset.
void Vsim_top::nvm_s340(Vsim_top__Syms* vlSymsp) { Nvm::modeLatch(*vlSymsp->top_model); }
void Vsim_top::nvm_s349(Vsim_top__Syms*) {}
// The register block and the sequencer's registers at a rise of reset 10
// between main-clock edges (the main-clock edge runs them in the core's
// block, nvm::mainClockEdge).
void Vsim_top::nvm_s350(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ma::sys::roseAt(m, ma::sys::kSlotMainClock)) return;
  Nvm::registerBlock(m);
  if ((m.reset_lines >> 9) & 1u) Nvm::registers(m);
}
void Vsim_top::nvm_s360(Vsim_top__Syms*) {}
void Vsim_top::nvm_s361(Vsim_top__Syms*) {}
void Vsim_top::nvm_s378(Vsim_top__Syms*) {}
void Vsim_top::nvm_s383(Vsim_top__Syms*) {}
void Vsim_top::nvm_s403(Vsim_top__Syms*) {}

namespace ma {
namespace nvm {

void mainClockEdge(Vsim_top& m) {
  Nvm::clockFlops(m);
  Nvm::registerBlock(m);
  Nvm::registers(m);
}
void laneDecode(Vsim_top& m) { Nvm::laneDecode(m); }
void addressTransforms(Vsim_top& m) { Nvm::addressTransforms(m); }
void commandLogic(Vsim_top& m) { Nvm::commandLogic(m); }
void busSlave(Vsim_top& m) { Nvm::busSlave(m); }
void responseWaits(Vsim_top& m) { Nvm::responseWaits(m); }
void windowAnswer(Vsim_top& m) { Nvm::windowAnswer(m); }
void clockRequests(Vsim_top& m) { Nvm::clockRequests(m); }
void arrayClock(Vsim_top& m) { Nvm::arrayClock(m); }
void timerClock(Vsim_top& m) {
  // The divider's toggle, stopped by the peripheral reset and the mode latch.
  m.clock_net[sys::kSlotNvmTimerClock] =
      (m.nvm_timer_toggle & 1u) && !(((m.reset_lines >> 9) & 1u) || (m.nvm_mode_latch & 1u));
  m.clock_net[sys::kSlotNvmTimingReset] = (m.reset_lines >> 5) & 1u;
}

}  // namespace nvm
}  // namespace ma
