// Analog comparators: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// Comparators k = 0, 1, 2 at IO 0x0680 + 8k (slots 28-30); registers per
// families/common/units/analog_comparator.h. Clocks: the register clock (slot
// 93 + k) runs for an access on the slot and the peripheral reset; the ready
// and sample clocks while the comparator is enabled, settling, accessed or
// in reset. Interrupt: bit 16 + k (vector 17 + k).
#include "families/common/units/analog_comparator.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace cmp = kivo::units::comparator;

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

  // The window mode's flag condition: the selected window condition on the
  // synchronised pair, once ready; the flag takes its rising edge.
  m.ac_sel_out[k] = (m.ac_window[k] & m.ac_win_out_ready[k] & ready) & 1u;
  uint8_t pulse = 0;
  if (pair) {
    m.ac_edge_pulse[k] = (ctrl & 1u) & m.ac_sel_out[k] & ((m.ac_sel_prev[k] & 1u) ^ 1u);
    return;
  }
  // The edge decode opens with the ready chain's second stage, the stage
  // that also gates ac_state: a comparator whose output is already high when
  // it becomes ready reports that rise (the third stage alone would open one
  // edge after ac_state_prev has caught up and lose it).
  if (((m.ac_ready3[k] | m.ac_ready[k]) & 1u) && (ctrl & 1u)) {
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

// One comparator's registers in the KA state.
struct KaAcView {
  Vsim_top& m;
  unsigned k;
  uint8_t& control() { return m.ac_control_a[k]; }
  uint8_t& config() { return m.ac_config[k]; }
  uint8_t& muxPos() { return m.ac_mux_pos[k]; }
  uint8_t& muxNeg() { return m.ac_mux_neg[k]; }
  uint8_t& invert() { return m.ac_invert[k]; }
  uint8_t& intEnable() { return m.ac_int_enable[k]; }
  uint8_t& status() { return m.ac_status[k]; }
  // The window configuration is writable while IO 0x0F13 bit 2 is set.
  bool configWritable() { return m.cfg13_b2 & 1u; }
  bool peripheralReset() { return resetLine(m, 9); }
  unsigned sleepDepth() { return ka::per::sleep_depth(m); }
};

struct Access {
  bool write, debug;
  unsigned off;
  uint8_t d;
};
Access access(const Vsim_top& m, unsigned k) {
  const uint32_t w = ka::per::ioLane(m, kFirstSlave + k);
  return {(w & (ka::per::lane::kSelect | ka::per::lane::kStrobe)) == (ka::per::lane::kSelect | ka::per::lane::kStrobe),
          (w & 1u) != 0, ka::per::laneAddress(w) & 7u, ka::per::laneData(w)};
}

void registerBlock(Vsim_top& m, unsigned k) {
  k %= kInstances;
  KaAcView v{m, k};
  const Access a = access(m, k);
  cmp::registerWrite(v, a.write, a.off, a.d);
}

void flagBlock(Vsim_top& m, unsigned k) {
  k %= kInstances;
  KaAcView v{m, k};
  const Access a = access(m, k);
  cmp::flagEdge(v, a.write, a.debug, a.off, a.d, m.ac_edge_pulse[k] & 1u);
}

}  // namespace

namespace ka {
namespace ac {

// The register clock of comparator k runs for an access on its slot and the
// peripheral reset; its ready and sample clocks while it is enabled, has
// state to settle, is accessed or in reset. The shared clear net is the
// peripheral reset.
void clockNets(Vsim_top& m) {
  const bool clk = m.main_clock & 1u;
  const bool reset = resetLine(m, 9) || resetLine(m, 10);
  for (unsigned k = 0; k < kInstances; ++k) {
    if (!clk) {
      const bool access = (ka::per::ioLane(m, kFirstSlave + k) & ka::per::lane::kSelect) != 0;
      m.ac_reg_gate[k] = access || reset;
      m.ac_sample_gate[k] = access || reset || (m.ac_control_a[k] & 1u) || (m.ac_ready1[k] & 1u) ||
                            (m.ac_ready[k] & 1u) || (m.ac_ready3[k] & 1u) || (m.ac_out_sync1[k] & 1u) ||
                            (m.ac_out_b[k] & 1u) || (m.ac_state[k] & 1u) || (m.ac_state_prev[k] & 1u) ||
                            (m.ac_edge_pulse[k] & 1u) || (m.ac_sel_out[k] & 1u) || (m.ac_sel_prev[k] & 1u);
    }
    const uint8_t sample = clk && (m.ac_sample_gate[k] & 1u);
    m.clock_net[ka::per::slot::kAcReady0 + k] = sample;
    m.clock_net[ka::per::slot::kAcSample[k]] = sample;
    m.clock_net[ka::per::slot::kAcReg0 + k] = clk && (m.ac_reg_gate[k] & 1u);
  }
  m.clock_net[ka::per::slot::kAcClear] = resetLine(m, 9);
}

// Register selects of offset 0 (its write is part of the front end).
void selects(Vsim_top& m) {
  for (unsigned k = 0; k < kInstances; ++k) {
    const uint32_t w = ka::per::ioLane(m, kFirstSlave + k);
    m.ac_control_a_select[k] = (w & ka::per::lane::kSelect) && (ka::per::laneAddress(w) & 7u) == 0;
  }
}

// The power condition (the ready chain's enable), the comparator output
// (enable AND (invert XOR the undriven analog result)) and the control word.
void powerNets(Vsim_top& m) {
  for (unsigned k = 0; k < kInstances; ++k) {
    KaAcView v{m, k};
    m.ac_power_ok[k] = cmp::powerOk(v);
    m.ac_ready_enable[k] = m.ac_power_ok[k];
    m.ac_out_a[k] = (m.ac_control_a[k] & 1u) & ((m.ac_invert[k] ^ m.ac_analog_in[k]) & 1u);
    m.ac_ctrl_word[k] = cmp::ctrlWord(v);
  }
}

// The read answers of the three slots (no wait).
void readBack(Vsim_top& m) {
  for (unsigned k = 0; k < kInstances; ++k) {
    KaAcView v{m, k};
    const uint32_t w = ka::per::ioLane(m, kFirstSlave + k);
    ka::setSlotAnswer(m, kFirstSlave + k, static_cast<uint16_t>(cmp::readByte(v, ka::per::laneAddress(w) & 7u) << 1));
  }
}

}  // namespace ac
}  // namespace ka

// Comparator 0 control register, output synchroniser and ready chain.
void Vsim_top::ac0_front(Vsim_top__Syms* vlSymsp) { acFront(*vlSymsp->top_model, 0); }

// Comparator 0 interrupt flag (0x0687 bit 0, sample clock).
void Vsim_top::_sequent__TOP__50(Vsim_top__Syms* vlSymsp) { flagBlock(*vlSymsp->top_model, 0); }

// Comparator 1 control register, output synchroniser and ready chain.
void Vsim_top::ac1_front(Vsim_top__Syms* vlSymsp) { acFront(*vlSymsp->top_model, 1); }

// Comparator 1 interrupt flag (0x068F bit 0, sample clock).
void Vsim_top::_sequent__TOP__53(Vsim_top__Syms* vlSymsp) { flagBlock(*vlSymsp->top_model, 1); }

// Comparator 2 control register, output synchroniser and ready chain.
void Vsim_top::ac2_front(Vsim_top__Syms* vlSymsp) { acFront(*vlSymsp->top_model, 2); }

// Comparator 2 interrupt flag (0x0697 bit 0, sample clock).
void Vsim_top::_sequent__TOP__56(Vsim_top__Syms* vlSymsp) { flagBlock(*vlSymsp->top_model, 2); }

// Comparator 0 registers at offsets 1, 2 and 6 (register clock).
void Vsim_top::_sequent__TOP__110(Vsim_top__Syms* vlSymsp) { registerBlock(*vlSymsp->top_model, 0); }

// Comparator 1 registers at offsets 1, 2 and 6 (register clock).
void Vsim_top::_sequent__TOP__111(Vsim_top__Syms* vlSymsp) { registerBlock(*vlSymsp->top_model, 1); }

// Comparator 2 registers at offsets 1, 2 and 6 (register clock).
void Vsim_top::_sequent__TOP__112(Vsim_top__Syms* vlSymsp) { registerBlock(*vlSymsp->top_model, 2); }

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
