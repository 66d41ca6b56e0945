// Serial unit at IO 0x0800: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/slot_edges.h"
#include "families/ka/units/per_support.h"

namespace {
namespace slot = ka::per::slot;
constexpr uint32_t kStateWordMask = 0xFFFFFu;  // 20 bits
}  // namespace

// Serial unit (IO 0x0802-0x080E).
void Vsim_top::_sequent__TOP__68(Vsim_top__Syms* vlSymsp) {}

// Run synchroniser of the serial unit.
void Vsim_top::ser0_run_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_run_sync = ka::per::net(m, slot::kSer0Reset) ? 0 : static_cast<uint8_t>(((m.ser0_run_sync & 1u) << 1) | 1u);
}

// Pin-state inputs of the serial unit masked by the pin reset.
void Vsim_top::ser0_pins(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t keep = ka::per::net(m, slot::kPinReset) ^ 1u;
  m.ser0_pin_a = m.ser0_pin_in & keep & 1u;
  m.ser0_pin_b = (m.ser0_pin_in >> 1) & keep & 1u;
}

// Next-value copy of the serial unit's state word.
void Vsim_top::ser0_state_preset(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_state_word_next = m.ser0_state_word & kStateWordMask;
}

// Hold counter in bits 15-19 of the serial unit's state word.
void Vsim_top::ser0_hold_count(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  uint32_t count = (m.ser0_state_word_next >> 15) & 31u;
  if (ka::per::resetLine(m, 9) || !(m.ser0_enabled & 1u) || (m.ser0_hold_clear & 3u))
    count = 0;
  else if ((m.ser0_hold_count_in & 3u) == 3u && count < 31)
    ++count;
  m.ser0_state_word_next = (m.ser0_state_word_next & 0x7FFFu) | (count << 15);
}

// The serial unit's state word takes its copy.
void Vsim_top::ser0_state_commit(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_state_word = m.ser0_state_word_next & kStateWordMask;
}

// Serial unit pin modes.
void Vsim_top::ser0_mode(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t mode = (m.uart_ctrl_c >> 6) & 3u;
  const uint8_t p = m.pmux_sel_a & 1u;
  m.ser0_mode_a = (mode == 3 || ((mode & 1u) && p)) ? 1 : 0;
  m.ser0_mode_b = (mode != 3 && (mode & 1u) && !p) ? 1 : 0;
}

// Copy of the serial unit's 17-bit register.
void Vsim_top::ser0_aux_copy(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_aux_word = m.ser0_aux_reg & 0x1FFFFu;
}

// Serial unit register-clock registers.
void Vsim_top::_sequent__TOP__114(Vsim_top__Syms* vlSymsp) {}

// Serial unit (IO 0x0808, 0x0809).
void Vsim_top::_sequent__TOP__183(Vsim_top__Syms* vlSymsp) {}

// Serial unit registers of both clocks.
void Vsim_top::_multiclk__TOP__202(Vsim_top__Syms* vlSymsp) {}

// Serial unit register-clock registers.
void Vsim_top::_sequent__TOP__255(Vsim_top__Syms* vlSymsp) {}

// Serial unit (IO 0x0800).
void Vsim_top::_multiclk__TOP__280(Vsim_top__Syms* vlSymsp) {}

// State decodes of the serial unit: state 5 with condition A, the second
// also with condition B clear and a non-zero auxiliary word (main and unit
// clock only; the first also on the second clock net).
void Vsim_top::ser0_state5(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool state5 = ((m.ser0_state_word >> 10) & 31u) == 5;
  const uint8_t a = m.ser0_cond_a & 1u;
  m.ser0_state5_a = ((m.uart_ctrl_b >> 2) & 1u) & a & (state5 ? 1u : 0u);
  if (ka::per::rose(m, slot::kMainClock) || ka::per::rose(m, slot::kSer0Clock))
    m.ser0_state5_b = ((m.ser0_cond_b & 1u) ^ 1u) & a & (state5 ? 1u : 0u) &
                      (((m.ser0_aux_word >> 7) & 0x3FFu) != 0 ? 1u : 0u);
}

// Serial units' combinational outputs and clock-tree nets.
void Vsim_top::_combo__TOP__286(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // The clock tree comes first, from clock_tree_nets: the statements below
  // see this pass's clocks.
  // The watchdog counter's clear and the watchdog domain clock.
  m.clock_net[ka::slot::kWdtCountClear] = m.wdt_count_clear & 1u;
  m.clock_net[164] = m.clock_net[ka::slot::kWdtClock] & 1u;
  // The NVM controller's timer clock, stopped by the peripheral reset and
  // the mode latch; the debug interface's system clock, the main clock gated.
  m.clock_net[ka::slot::kClkNvmTimer] = (m.nvm_timer_toggle & 1u) &&
                                        !(((m.reset_lines >> 9) & 1u) || (m.nvm_mode_latch & 1u));
  m.clock_net[ka::slot::kClkDbgSys] = (m.main_clock & 1u) && (m.gdx_sys_gate & 1u);
}
