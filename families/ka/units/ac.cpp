// Analog comparators: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

namespace {

using ka::per::resetLine;
using ka::per::rose;
namespace slot = ka::per::slot;

constexpr unsigned kInstances = 3;
constexpr unsigned kFirstSlave = 28;  // IO slaves 28, 29, 30

// Control register, output synchroniser and ready chain of instance k, each on
// its own clock. Every rule reads the registers as they were before this
// step, so the ready chain and the synchroniser run before the register write.
void acFront(Vsim_top& m, unsigned k) {
  k %= kInstances;
  const uint8_t line9 = resetLine(m, 9), line10 = resetLine(m, 10);
  if (rose(m, slot::kAcReady0 + k)) {
    if (line9 || !(m.ac_control_a[k] & 1u) || !(m.ac_ready_enable[k] & 1u)) {
      m.ac_ready1[k] = m.ac_ready[k] = m.ac_ready3[k] = 0;
    } else {
      m.ac_ready3[k] = m.ac_ready[k];
      m.ac_ready[k] = m.ac_ready1[k];
      m.ac_ready1[k] = 1;
    }
  }
  if (rose(m, slot::kAcSample[k]) || rose(m, slot::kResetLine10)) {
    if (line10) {
      m.ac_out_b[k] = m.ac_out_sync1[k] = 0;
    } else {
      m.ac_out_b[k] = m.ac_out_sync1[k];
      m.ac_out_sync1[k] = m.ac_out_raw[k] & 1u;
    }
  }
  if (rose(m, slot::kAcReg0 + k)) {
    if (line9) {
      m.ac_control_a[k] = 0;
    } else {
      const uint32_t lane = ka::per::ioLane(m, kFirstSlave + k);
      if ((lane & ka::per::lane::kStrobe) && (m.ac_control_a_select[k] & 1u))
        m.ac_control_a[k] = ka::per::laneData(lane);
    }
    m.ac_out_raw[k] = (m.ac_control_a[k] & 1u) & ((m.ac_invert[k] ^ m.ac_analog_in[k]) & 1u);
  }
}

struct WindowTerms {
  uint8_t high, low, one, notOne;
};

// Enable and window decode, window comparison, status, output, edge pulse and
// interrupt line of instance k.
void acOutputs(Vsim_top& m, unsigned k) {
  k %= kInstances;
  const uint8_t ctrl = m.ac_control_a[k];
  const uint8_t enabled = (ctrl & 1u) & (m.ac_global_enable & 1u);
  const uint8_t mode = m.ac_config[k] & 3u;
  const bool pair = enabled && (mode == 1 || mode == 2);
  const unsigned partner = mode == 1 ? (k + 1) % kInstances : (k + 2) % kInstances;
  const uint8_t q = m.ac_out_a[k] & 1u, p = m.ac_out_a[partner] & 1u;
  const uint8_t r = m.ac_out_b[k] & 1u, s = m.ac_out_b[partner] & 1u;
  const uint8_t ready = m.ac_ready[k] & 1u;
  WindowTerms a{0, 0, 0, 0}, b{0, 0, 0, 0};
  if (pair) {
    a = {static_cast<uint8_t>(p & q), static_cast<uint8_t>(!(p | q)), static_cast<uint8_t>(p ^ q),
         static_cast<uint8_t>(!(p ^ q))};
    b = {static_cast<uint8_t>(s & r & ready), static_cast<uint8_t>((!(s | r)) & ready),
         static_cast<uint8_t>((s ^ r) & ready), static_cast<uint8_t>((!(s ^ r)) & ready)};
  }
  const uint8_t irqMode = (ctrl >> 4) & 3u;
  uint8_t x;
  m.ac_enabled[k] = enabled;
  m.ac_window[k] = pair ? 1 : 0;
  if (pair) {
    const uint8_t rowA[4] = {a.high, a.one, a.low, a.notOne};
    const uint8_t rowB[4] = {b.high, b.one, b.low, b.notOne};
    m.ac_win_out[k] = rowA[irqMode];
    m.ac_win_out_ready[k] = rowB[irqMode];
    m.ac_window_state[k] = b.high ? 0 : b.one ? 1 : b.low ? 2 : 3;
    m.ac_output[k] = m.ac_win_out[k];
    x = m.ac_win_out_ready[k];
  } else {
    m.ac_win_out[k] = m.ac_win_out_ready[k] = 0;
    m.ac_window_state[k] = 0;
    m.ac_output[k] = q;
    x = ready & r;
  }
  m.ac_status[k] = static_cast<uint8_t>((m.ac_status[k] & 0x0Fu) | (x << 4) |
                                        (enabled ? (m.ac_window_state[k] & 3u) << 6 : 0u));
  ka::per::setIrqBit(m, 16 + k, (m.ac_status[k] & 1u) && (m.ac_int_enable[k] & 1u));

  uint8_t pulse = 0;
  if ((m.ac_ready3[k] & 1u) && (ctrl & 1u)) {
    const uint8_t now = m.ac_state[k] & 1u, before = m.ac_state_prev[k] & 1u;
    switch (irqMode) {
      case 0: pulse = now ^ before; break;
      case 2: pulse = before & !now; break;
      case 3: pulse = now & !before; break;
      default: pulse = 0; break;
    }
  }
  m.ac_edge_pulse[k] = pulse;
}

}  // namespace

// Comparator 0 control register, output synchroniser and ready chain.
void Vsim_top::ac0_front(Vsim_top__Syms* vlSymsp) { acFront(*vlSymsp->top_model, 0); }

// Comparator sample registers (IO 0x0687).
void Vsim_top::_sequent__TOP__50(Vsim_top__Syms* vlSymsp) {}

// Comparator 1 control register, output synchroniser and ready chain.
void Vsim_top::ac1_front(Vsim_top__Syms* vlSymsp) { acFront(*vlSymsp->top_model, 1); }

// Comparator sample registers (IO 0x068F).
void Vsim_top::_sequent__TOP__53(Vsim_top__Syms* vlSymsp) {}

// Comparator 2 control register, output synchroniser and ready chain.
void Vsim_top::ac2_front(Vsim_top__Syms* vlSymsp) { acFront(*vlSymsp->top_model, 2); }

// Comparator sample registers (IO 0x0697).
void Vsim_top::_sequent__TOP__56(Vsim_top__Syms* vlSymsp) {}

// Comparator 0 registers.
void Vsim_top::_sequent__TOP__110(Vsim_top__Syms* vlSymsp) {}

// Comparator 1 registers.
void Vsim_top::_sequent__TOP__111(Vsim_top__Syms* vlSymsp) {}

// Comparator 2 registers.
void Vsim_top::_sequent__TOP__112(Vsim_top__Syms* vlSymsp) {}

// Sampled compare state of the comparators: ready AND synchronised output,
// taken on each instance's ready and sample clocks and on reset line 10.
void Vsim_top::ac_state_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  for (unsigned k = 0; k < kInstances; ++k) m.ac_state[k] = m.ac_ready[k] & m.ac_out_b[k] & 1u;
}

// Previous compare state and mode-selected output, sampled on each instance's
// sample clock and held at 0 while the shared clear net is high.
void Vsim_top::ac_state_prev_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clearEdge = rose(m, slot::kAcClear);
  const uint8_t keep = ka::per::net(m, slot::kAcClear) ^ 1u;
  for (unsigned k = 0; k < kInstances; ++k) {
    if (!clearEdge && !rose(m, slot::kAcSample[k])) continue;
    m.ac_state_prev[k] = m.ac_state[k] & keep;
    m.ac_sel_prev[k] = m.ac_sel_out[k] & keep;
  }
}

// Enable and window decode, status bits 4-7, output signal, edge pulse and
// interrupt lines of the three comparators.
void Vsim_top::ac_outputs(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  for (unsigned k = 0; k < kInstances; ++k) acOutputs(m, k);
}
