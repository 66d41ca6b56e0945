// Analog-to-digital converters: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace slot = ka::per::slot;

// Clear-type synchroniser: both stages 0 while the reset net is high, else
// stage 2 takes stage 1 and stage 1 takes 1.
void clearSync(uint8_t& sync, uint8_t reset) {
  sync = reset ? 0 : static_cast<uint8_t>(((sync & 1u) << 1) | 1u);
}

// Request chain of unit a and its one-edge start pulse.
void reqChain(Vsim_top& m, unsigned a) {
  a &= 1u;
  uint8_t& c = m.adc_req_chain[a];
  if (ka::per::net(m, slot::kAdcChainReset)) {
    c = 0;
  } else {
    const uint8_t s1 = ((m.adc_req_sync[a] >> 1) & 1u) ^ 1u;
    c = static_cast<uint8_t>(s1 | ((c & 1u) << 1) | (((c >> 1) & 1u) << 2));
  }
  m.adc_req_pulse[a] = ((c >> 1) & 1u) & (((c >> 2) & 1u) ^ 1u);
}

// Start flag of unit a: cleared by the flag reset or a stop condition (deep
// sleep, abort, or standby without run-in-standby), set by a request pulse.
void startFlag(Vsim_top& m, unsigned a) {
  a &= 1u;
  const uint32_t depth = ka::per::sleep_depth(m);
  const bool stop = (depth & 4u) || (m.adc_abort[a] & 1u) || ((depth & 2u) && !(m.adc_ctrl_a[a] & 0x80u));
  if (ka::per::net(m, slot::kAdcFlagReset) || stop)
    m.adc_start_flag[a] = 0;
  else if (m.adc_req_pulse[a] & 1u)
    m.adc_start_flag[a] = 1;
}

}  // namespace

// First analog converter registers.
void Vsim_top::_sequent__TOP__59(Vsim_top__Syms* vlSymsp) {}

// Run synchroniser of the first converter.
void Vsim_top::adc0_run_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_run_sync[0], ka::per::net(m, slot::kAdcRunReset0));
}

// Request synchroniser of the first converter.
void Vsim_top::adc0_req_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_req_sync[0], ka::per::net(m, slot::kAdcReqReset0));
}

// Request chain and start pulse of the first converter.
void Vsim_top::adc0_req_chain(Vsim_top__Syms* vlSymsp) { reqChain(*vlSymsp->top_model, 0); }

// Start flag of the first converter.
void Vsim_top::adc0_start_flag(Vsim_top__Syms* vlSymsp) { startFlag(*vlSymsp->top_model, 0); }

// Restart request of the first converter.
void Vsim_top::adc0_restart(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10) || !(m.adc_enable_bit[0] & 1u)) {
    m.adc_restart[0] = 1;
    return;
  }
  const bool run = m.adc_run_bit[0] & 1u;
  const bool start = (((m.adc_ctrl_a[0] >> 1) & 1u) || !run) && (m.adc_trigger_bits & 3u);
  const bool diff = ((m.adc_applied_flags ^ m.adc_register_flags) & 7u) ||
                    (m.adc_applied_value != m.adc_register_value && (m.tsx_ctrl & 1u)) ||
                    (((m.adc_ctrl_c[0] >> 4) & 3u) != (m.adc_applied_mux[0] & 3u));
  if (start && ((diff && ((m.adc_ctrl_d[0] >> 5) & 7u)) || (m.adc_forced_restart & 1u)))
    m.adc_restart[0] = 1;
  else if (run && ((m.adc_status_a[0] & 1u) || !(m.adc_status_b[0] & 1u)))
    m.adc_restart[0] = 0;
}

// Conversion state of the first converter and its decode.
void Vsim_top::adc0_state_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10) || !(m.adc_enable_bit[0] & 1u))
    m.adc_state = 0;
  else if (m.adc_state_advance & 1u)
    m.adc_state = m.adc_state_next & 0xFu;
  m.adc_state_dec_a[0] = (m.adc_state & 0xBu) == 0 ? 1 : 0;
}

// Second analog converter registers.
void Vsim_top::_sequent__TOP__63(Vsim_top__Syms* vlSymsp) {}

// Second analog converter core registers.
void Vsim_top::_sequent__TOP__65(Vsim_top__Syms* vlSymsp) {}

// Run synchroniser of the second converter.
void Vsim_top::adc1_run_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_run_sync[1], ka::per::net(m, slot::kAdcRunReset0 + 1));
}

// Request synchroniser of the second converter.
void Vsim_top::adc1_req_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_req_sync[1], ka::per::net(m, slot::kAdcReqReset0 + 1));
}

// Request chain and start pulse of the second converter.
void Vsim_top::adc1_req_chain(Vsim_top__Syms* vlSymsp) { reqChain(*vlSymsp->top_model, 1); }

// Start flag of the second converter.
void Vsim_top::adc1_start_flag(Vsim_top__Syms* vlSymsp) { startFlag(*vlSymsp->top_model, 1); }

// Restart request of the second converter.
void Vsim_top::adc1_restart(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10) || !(m.adc_enable_bit[1] & 1u)) {
    m.adc_restart[1] = 1;
    return;
  }
  if ((m.adc_start_bit & 1u) && ((m.adc_ctrl_c[1] >> 4) & 3u) != (m.adc_applied_mux[1] & 3u) &&
      ((m.adc_ctrl_d[1] >> 5) & 7u))
    m.adc_restart[1] = 1;
  else if ((m.adc_status_a[1] & 1u) && !(m.adc_status_b[1] & 1u))
    m.adc_restart[1] = 0;
}

// State decodes of the second converter.
void Vsim_top::adc1_state_decode(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t st = m.adc1_state & 0xFu;
  m.adc_state_dec_a[1] = (st & 0xBu) == 0 ? 1 : 0;
  m.adc_state_dec_b = (st == 1 || st == 5 || st == 8) ? 1 : 0;
}

// Analog converter state machine.
void Vsim_top::_sequent__TOP__98(Vsim_top__Syms* vlSymsp) {}

// First analog converter registers.
void Vsim_top::_sequent__TOP__180(Vsim_top__Syms* vlSymsp) {}

// Second analog converter registers.
void Vsim_top::_sequent__TOP__182(Vsim_top__Syms* vlSymsp) {}

// First converter and touch registers of several clocks.
void Vsim_top::_multiclk__TOP__191(Vsim_top__Syms* vlSymsp) {}

// Second converter registers of several clocks.
void Vsim_top::_multiclk__TOP__193(Vsim_top__Syms* vlSymsp) {}

// First converter registers of several clocks.
void Vsim_top::_multiclk__TOP__253(Vsim_top__Syms* vlSymsp) {}

// Second converter registers of several clocks.
void Vsim_top::_multiclk__TOP__254(Vsim_top__Syms* vlSymsp) {}

// Analog converter and touch accumulators.
void Vsim_top::_combo__TOP__272(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::clkctrl::lockWrite(m);
}
