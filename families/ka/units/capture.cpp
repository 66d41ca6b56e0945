// Capture timers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

namespace {

namespace slot = ka::per::slot;

// Count-enable synchroniser of timer t: the enable terms reach stage 2 after
// two count-clock edges; cleared by reset line 10.
void countEnable(Vsim_top& m, unsigned t) {
  t &= 1u;
  if (ka::per::resetLine(m, 10)) {
    m.capt_count_enable[t] = 0;
    return;
  }
  const bool eventCount = (m.capt_mode[t] & 7u) == 6 && (m.capt_async[t] & 1u);
  const uint8_t tick = eventCount ? (m.capt_event_count_in[t] & 1u) : ((m.periph_tick >> (t ? 11 : 0)) & 1u);
  const uint8_t stage1 = (m.capt_enable[t] & m.capt_event_enable[t] & 1u) & tick;
  m.capt_count_enable[t] = static_cast<uint8_t>(((m.capt_count_enable[t] & 1u) << 1) | stage1);
}

// Edge inputs (swapped when the event edge bit is set) and interrupt of timer t.
void edges(Vsim_top& m, unsigned t) {
  t &= 1u;
  const uint8_t in = m.capt_edge_in[t] & 3u;
  m.capt_edge_pair[t] = (m.capt_event_edge[t] & 1u) ? static_cast<uint8_t>(((in & 1u) << 1) | (in >> 1)) : in;
  m.capt_irq[t] = m.capt_int_enable[t] & m.capt_flag[t] & 1u;
  ka::per::setIrqBit(m, 12 + t, m.capt_irq[t]);
}

void pins(Vsim_top& m, unsigned t) {
  t &= 1u;
  const uint8_t out = m.capt_output_enable[t] & 1u;
  const uint8_t sel = (m.portmux_d >> t) & 1u;
  m.capt_pin_alt[t] = out & sel;
  m.capt_pin_def[t] = out & (sel ^ 1u);
}

}  // namespace

// Capture-timer gate inputs masked by the pin reset.
void Vsim_top::capt_gate_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t keep = ka::per::net(m, slot::kPinReset) ^ 1u;
  m.capt_gate_a = m.capt_gate_in & keep & 1u;
  m.capt_gate_b = (m.capt_gate_in >> 1) & keep & 1u;
}

// Capture timer 0.
void Vsim_top::_sequent__TOP__106(Vsim_top__Syms* vlSymsp) {}

// Count-enable synchroniser of capture timer 0.
void Vsim_top::capt0_count_enable(Vsim_top__Syms* vlSymsp) { countEnable(*vlSymsp->top_model, 0); }

// Capture timer 1.
void Vsim_top::_sequent__TOP__108(Vsim_top__Syms* vlSymsp) {}

// Count-enable synchroniser of capture timer 1.
void Vsim_top::capt1_count_enable(Vsim_top__Syms* vlSymsp) { countEnable(*vlSymsp->top_model, 1); }

// Edge inputs and interrupt of capture timer 0.
void Vsim_top::capt0_edges(Vsim_top__Syms* vlSymsp) { edges(*vlSymsp->top_model, 0); }

// Edge inputs and interrupt of capture timer 1.
void Vsim_top::capt1_edges(Vsim_top__Syms* vlSymsp) { edges(*vlSymsp->top_model, 1); }

// Pin selects of capture timer 0.
void Vsim_top::capt0_pins(Vsim_top__Syms* vlSymsp) { pins(*vlSymsp->top_model, 0); }

// Pin selects of capture timer 1.
void Vsim_top::capt1_pins(Vsim_top__Syms* vlSymsp) { pins(*vlSymsp->top_model, 1); }

// Capture timer 0 (IO 0x0A45, 0x0A48).
void Vsim_top::_sequent__TOP__198(Vsim_top__Syms* vlSymsp) {}

// Capture timer 1 (IO 0x0A55, 0x0A58).
void Vsim_top::_sequent__TOP__200(Vsim_top__Syms* vlSymsp) {}

// Capture timer 0 input filter.
void Vsim_top::_multiclk__TOP__259(Vsim_top__Syms* vlSymsp) {}

// Capture timer 1 input filter.
void Vsim_top::_multiclk__TOP__262(Vsim_top__Syms* vlSymsp) {}
