// The NVM controller (IO 0x1000-0x100F): registers, lock code, address decode
// and stepping, the programming engine with its array ports, and the NVM-side
// flags.
//
// The shared controller (families/common/units/nvm_ctrl.h) bound to PA's
// 32-word pages, 8,192-word flash, 256-byte EEPROM and slots: its register
// block, command sequencer and bus slave on the main clock (the register
// clock), the page buffer, array ports and array sequencer on the engine
// clock, the operation timer on the timer clock and the timing divider on
// the NVM-side clock (clock input 1). Its ready interrupt is request bit 28
// (vector 29), where the KA design has bit 29.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/pa/units/nvm_logic.h"

#include "families/common/identity.h"
#include "families/common/slot_edges.h"
#include "families/common/units/io_slots.h"
#include "families/common/units/nvm_ctrl.h"
#include "families/pa/boot_image.h"
#include "families/pa/schedule.h"
#include "families/pa/units/cpu_logic.h"

namespace {

using Edges = kivo::eval::SlotEdges<pa::Schedule>;

struct PaNvmBinding {
  using Model = Vsim_top;
  // 32-word pages, 8,192 words of flash, 256 bytes of EEPROM.
  static constexpr unsigned kPageShift = 5;
  static constexpr unsigned kFlashWords = pa::kFlashBytes / 2;
  static constexpr unsigned kEepromBytes = pa::kEepromBytes;
  static constexpr unsigned kSlotRegisterClock = pa::slot::main_clock;
  static constexpr unsigned kSlotInterfaceClock = pa::slot::dbg_clock;
  static constexpr unsigned kSlotSequencerReset = pa::slot::nvm_reset;
  static constexpr unsigned kSlotArrayClock = pa::slot::nvm_engine_clock;
  static constexpr unsigned kWindowSlot = 35;  // IO 0x00B0-0x00BF
  static constexpr unsigned kUnlockedLevel = qix::kUnlockedLevel;
  // A byte and a word page request at one engine-clock edge start only the
  // byte operation; the word request is taken at a later edge. (Both
  // latched at once, the word operation's state would win, the byte side
  // would never become ready again, and every later NVM write would wait.)
  static constexpr bool kOnePageOperationPerEdge = true;
  static uint16_t checkValue(unsigned index) { return pa::boot::kCheckValues[index & 7u]; }
  static uint32_t lane(const Vsim_top& m, unsigned s) { return pa::dbus::laneWord(m, s); }
  static uint64_t laneWord(const Vsim_top& m, unsigned k) {
    if (k >= 5) return 0;
    const unsigned off = 42 * k;
    return uint64_t{kivo::units::bits(m.lane_vector, off, 32)} |
           (uint64_t{kivo::units::bits(m.lane_vector, off + 32, 10)} << 32);
  }
  static bool rose(const Vsim_top& m, unsigned s) { return s < pa::slot::kCount && Edges::rose(m, s); }
};
using Nvm = qix::nvm::Controller<PaNvmBinding>;

constexpr unsigned kReadyRequestBit = 28;  // the ready interrupt's request line (vector 29)

}  // namespace

// The NVM controller's registers and command state (IO 0x1000-0x100F) at a
// rise of the system reset between main-clock edges (the main-clock edge
// runs them before the core's edge, nvm::mainClockEdge).
void Vsim_top::_sequent__TOP__196(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  if (!Edges::rose(m, pa::slot::sys_reset) || Edges::rose(m, pa::slot::main_clock)) return;
  Nvm::registerBlock(m);
  if (pa::cpu::resetLine(m, pa::cpu::kResetPeripheral)) Nvm::registers(m);
}
// IO 0x1001, 0x1003, 0x100A, 0x100B, the test registers and the lock code.
void Vsim_top::nvm_register_port(Vsim_top__Syms*) {}
// The lock-code write enable.
void Vsim_top::nvm_lock_write_enable(Vsim_top__Syms*) {}
// The lock-open flag.
void Vsim_top::nvm_unlock(Vsim_top__Syms*) {}
// The page and word parts of the address and the target flags.
void Vsim_top::nvm_address_decode(Vsim_top__Syms*) {}
// The section-violation flag.
void Vsim_top::nvm_section_check(Vsim_top__Syms*) {}
// The status flags gated by the debug-interface flag.
void Vsim_top::nvm_debug_gates(Vsim_top__Syms*) {}
// The address stepping.
void Vsim_top::nvm_address_step(Vsim_top__Syms*) {}
// The NVM-side divided output.
void Vsim_top::_sequent__TOP__266(Vsim_top__Syms*) {}
// The programming engine and the array ports: the ports' request preset, the
// word and byte ports with the flash read register (on the engine clock
// alone), then the page buffer with the array sequencer, on the engine clock
// or the sequencer's reset.
void Vsim_top::nvm_engine(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  const bool clock = Edges::rose(m, pa::slot::nvm_engine_clock);
  Nvm::portPreset(m);
  if (clock) {
    Nvm::arrayPorts(m);
    Nvm::flashReadRegister(m);
  }
  Nvm::pageBufferAndSequencer(m);
}
// The engine's wait timer.
void Vsim_top::nvm_wait_timer(Vsim_top__Syms* s) { Nvm::waitCounter(*s->top_model); }
// The ready, lock-error and configuration-request synchronisers, nvm_flag_q and nvm_set_flag.
void Vsim_top::nvm_side_syncs(Vsim_top__Syms*) {}
// IO 0x00B1 bit 0 and nvm_flag_sync.
void Vsim_top::nvm_b1_ready(Vsim_top__Syms*) {}
// IO 0x00B1 bits 4 and 5.
void Vsim_top::nvm_b1_bits(Vsim_top__Syms*) {}
// Nvm_release_sync.
void Vsim_top::nvm_release(Vsim_top__Syms*) {}
// The pulse after nvm_release_sync rises.
void Vsim_top::nvm_pulse(Vsim_top__Syms*) {}
// Nvm_div_count: the timing divider of the operation timer's clock.
void Vsim_top::nvm_div_count(Vsim_top__Syms* s) { Nvm::timingDivider(*s->top_model); }
// Nvm_flag_p: the macro power flag, on the falling register clock or the
// system reset.
void Vsim_top::nvm_flag_p(Vsim_top__Syms* s) { Nvm::macroPower(*s->top_model); }
// IO 0x100E bit 6.
void Vsim_top::nvm_test_b6(Vsim_top__Syms*) {}
// Nvm_data_word.
void Vsim_top::nvm_data_word(Vsim_top__Syms*) {}
// Bits 9 and 12 of the system status word.
void Vsim_top::nvm_status_bits(Vsim_top__Syms*) {}
// The configuration-row write permission.
void Vsim_top::nvm_config_write_check(Vsim_top__Syms*) {}
// The check value selected from xor_check_val.
void Vsim_top::nvm_check_select(Vsim_top__Syms*) {}
// The check-register compare.
void Vsim_top::nvm_check_compare(Vsim_top__Syms*) {}

namespace pa {
namespace nvm {

void mainClockEdge(Vsim_top& m) {
  Nvm::clockFlops(m);
  Nvm::registerBlock(m);
  Nvm::registers(m);
  Nvm::modeQualifiers(m);
  // The ready interrupt's request line is bit 28 of the request word.
  const uint32_t ready = (m.irq_request >> 29) & 1u;
  m.irq_request = (m.irq_request & ~(3u << kReadyRequestBit)) | (ready << kReadyRequestBit);
}

void laneDecode(Vsim_top& m) { Nvm::laneDecode(m); }

void busSide(Vsim_top& m) {
  Nvm::addressTransforms(m);
  Nvm::commandLogic(m);
  Nvm::busSlave(m);
  Nvm::responseWaits(m);
  Nvm::windowAnswer(m);
}

void fetchSide(Vsim_top& m) {
  Nvm::addressTransforms(m);
  Nvm::busSlave(m);
}

void clocks(Vsim_top& m) {
  const bool periph = cpu::resetLine(m, cpu::kResetPeripheral);
  Nvm::arrayClock(m);
  Nvm::clockRequests(m);
  // The operation timer's clock: the divider's toggle, stopped by the
  // peripheral reset and the mode latch; the divider runs on clock input 1.
  m.clock_net[slot::nvm_timer_clock] = (m.nvm_timer_toggle & 1u) && !(periph || (m.nvm_mode_latch & 1u));
  m.clock_net[slot::nvm_side_clock] = (m.clock_inputs >> 1) & 1u;
  m.clock_net[slot::nvm_side_reset] = cpu::resetLine(m, 5);
  m.clock_net[slot::nvm_reg_clock] = m.main_clock & 1u;
}

}  // namespace nvm
}  // namespace pa
