// Real-time counter: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// Values cross between the register block, the counter domain and the
// periodic-interrupt domain as inverted, strobe-masked samples: bit k =
// NOT (value bit k AND strobe), which the receiving block inverts again, so
// nothing crosses while the strobe (the XOR of a toggle pair) is 0.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

namespace {

using ka::per::net;
using ka::per::resetLine;
namespace slot = ka::per::slot;

constexpr unsigned kRtcSlave = 20;  // IO 0x0140-0x015F

template <class T>
T maskedSample(T value, uint8_t strobe, T width) {
  return static_cast<T>(~(strobe & 1u ? value : T{0}) & width);
}

// Interrupt requests 5 and 6: the register block's terms, and each pending
// register-block toggle whose interrupt is enabled.
void rtcIrqLines(Vsim_top& m) {
  const uint8_t a = (m.rtc_tgl_a ^ m.rtc_tgl_a_far) & m.rtc_irq_enable & 1u;
  const uint8_t b = (m.rtc_tgl_b ^ m.rtc_tgl_b_far) & (m.rtc_irq_enable >> 1) & 1u;
  const uint8_t c = (m.rtc_tgl_c ^ m.rtc_tgl_c_far) & (m.rtc_irq_enable >> 2) & 1u;
  ka::per::setIrqBit(m, 5, (m.rtc_irq & 1u) | a | b);
  ka::per::setIrqBit(m, 6, ((m.rtc_irq >> 1) & 1u) | c);
}

void twoStage(uint8_t& sync, uint8_t in) { sync = static_cast<uint8_t>(((sync & 1u) << 1) | (in & 1u)); }

}  // namespace

// Real-time counter registers with reset.
void Vsim_top::_sequent__TOP__102(Vsim_top__Syms* vlSymsp) {}

// Real-time counter (IO 0x0145, 0x0152).
void Vsim_top::_sequent__TOP__103(Vsim_top__Syms* vlSymsp) {}

// Interrupt terms of the register block (compare/overflow and periodic
// flags AND their enables), and the interrupt requests 5 and 6.
void Vsim_top::rtc_irq_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t f = m.rtc_flags, e = m.rtc_int_ctrl;
  const uint8_t bit0 = ((f & e & 1u) | ((f >> 1) & (e >> 1) & 1u)) & 1u;
  const uint8_t bit1 = m.rtc_pit_flags & m.rtc_pit_int_ctrl & 1u;
  m.rtc_irq = static_cast<uint8_t>(bit0 | (bit1 << 1));
  rtcIrqLines(m);
}

// Real-time counter registers with reset.
void Vsim_top::_sequent__TOP__418(Vsim_top__Syms* vlSymsp) {}

// Register-block toggles take their next values; busy while a toggle differs
// from its acknowledge.
void Vsim_top::rtc_busy_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.rtc_tgl_a = m.rtc_tgl_a_next & 1u;
  m.rtc_tgl_b = m.rtc_tgl_b_next & 1u;
  m.rtc_tgl_c = m.rtc_tgl_c_next & 1u;
  m.rtc_busy_a = (m.rtc_tgl_a ^ m.rtc_ack_a) & 1u;
  m.rtc_busy_b = (m.rtc_tgl_b ^ m.rtc_ack_b) & 1u;
  m.rtc_busy_c = (m.rtc_tgl_c ^ m.rtc_ack_c) & 1u;
}

// Two-stage synchronizers of the counter's two status nets, cleared by reset
// line 1.
void Vsim_top::rtc_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (resetLine(m, 1)) {
    m.rtc_sync_a = m.rtc_sync_b = 0;
    return;
  }
  twoStage(m.rtc_sync_a, m.rtc_sync_in);
  twoStage(m.rtc_sync_b, m.rtc_sync_in >> 1);
}

// Real-time counter periodic debug bit IO 0x0155: written from lane 20,
// cleared while reset line 9 is high (a write then is lost).
void Vsim_top::rtc_periodic_dbg_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (resetLine(m, 9)) {
    m.rtc_periodic_dbg = 0;
    return;
  }
  const uint32_t lane = ka::per::ioLane(m, kRtcSlave);
  if ((m.rtc_periodic_dbg_write & 1u) && (lane & ka::per::lane::kStrobe))
    m.rtc_periodic_dbg = ka::per::laneData(lane) & 1u;
}

// Sample of the counter for the register block.
void Vsim_top::rtc_count_sample_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.rtc_count_sample = maskedSample<uint16_t>(m.rtc_count, m.rtc_count_strobe, 0xFFFF);
}

// Samples of the register block's values for the counter domain.
void Vsim_top::rtc_reg_samples_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.rtc_countreg_sample = maskedSample<uint16_t>(m.rtc_count_reg, m.rtc_countreg_strobe, 0xFFFF);
  m.rtc_compare_sample = maskedSample<uint16_t>(m.rtc_compare_reg, m.rtc_compare_strobe, 0xFFFF);
  m.rtc_period_sample = maskedSample<uint16_t>(m.rtc_period_reg, m.rtc_period_strobe, 0xFFFF);
  m.rtc_calib_sample = maskedSample<uint8_t>(m.rtc_calib_reg, m.rtc_calib_strobe, 0xFF);
  const uint8_t presc = maskedSample<uint8_t>((m.rtc_ctrl_reg >> 3) & 0xFu, m.rtc_ctrl_strobe, 0xF);
  const uint8_t enable = maskedSample<uint8_t>(m.rtc_ctrl_reg & 1u, m.rtc_ctrl_strobe, 1);
  const uint8_t aux = maskedSample<uint8_t>(m.rtc_ctrl_aux & 1u, m.rtc_ctrl_strobe, 1);
  m.rtc_ctrl_sample = static_cast<uint8_t>(presc | (enable << 4) | (aux << 5));
}

// Sample of the periodic-interrupt control for its domain.
void Vsim_top::rtc_periodic_ctrl_sample_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t strobe = m.rtc_periodic_ctrl_strobe;
  const uint8_t period = maskedSample<uint8_t>((m.rtc_periodic_ctrl_reg >> 3) & 0xFu, strobe, 0xF);
  const uint8_t enable = maskedSample<uint8_t>(m.rtc_periodic_ctrl_reg & 1u, strobe, 1);
  m.rtc_periodic_ctrl_sample = static_cast<uint8_t>(period | (enable << 4));
}

// Transfer strobes of the calibration and control values in the counter domain.
void Vsim_top::rtc_strobes_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.rtc_calib_strobe = (m.rtc_calib_tgl[0] ^ m.rtc_calib_tgl[1]) & 1u;
  m.rtc_ctrl_strobe = (m.rtc_ctrl_tgl[0] ^ m.rtc_ctrl_tgl[1]) & 1u;
}

// Periodic-interrupt domain: the run flag (from the control strobes as they
// were before this edge), the prescaler enable, then the periodic-control
// strobe.
void Vsim_top::rtc_periodic_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (resetLine(m, 1)) {
    m.rtc_periodic_run = 0;
  } else if ((m.rtc_periodic_ctrl_strobe | m.rtc_ctrl_strobe) & 1u) {
    const uint8_t enabled = (m.rtc_ctrl_sample >> 4) & (m.rtc_periodic_ctrl_sample >> 4) & 1u;
    m.rtc_periodic_run = enabled ^ 1u;
  }
  const uint8_t a = m.rtc_periodic_in_a & 1u, b = m.rtc_periodic_in_b & 1u;
  m.rtc_presc_enable = (m.rtc_periodic_sel & 1u) ? (b | a) : (b & (a ^ 1u));
  m.rtc_periodic_ctrl_strobe = (m.rtc_periodic_ctrl_tgl[0] ^ m.rtc_periodic_ctrl_tgl[1]) & 1u;
}

// The 15-bit prescaler of the periodic domain, cleared while its reset is high.
void Vsim_top::rtc_presc_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, slot::kRtcPrescReset)) {
    m.rtc_presc_count = 0;
  } else if (m.rtc_periodic_run & m.rtc_presc_enable & 1u) {
    m.rtc_presc_count = (m.rtc_presc_count + 1u) & 0x7FFFu;
  }
}

// Prescaler gate of the counter domain.
void Vsim_top::rtc_presc_gate_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.rtc_presc_gate = (m.rtc_presc_gate_in & 1u) & (net(m, slot::kRtcPrescReset) ^ 1u);
}

// Run state: neither the periodic flag nor the auxiliary control is set.
void Vsim_top::rtc_run_state_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.rtc_run_state = ((m.rtc_periodic_flag | (m.rtc_ctrl_sample >> 5)) & 1u) ^ 1u;
}

// Interrupt requests 5 and 6 on the counter's clocks and resets.
void Vsim_top::rtc_irq_lines_update(Vsim_top__Syms* vlSymsp) { rtcIrqLines(*vlSymsp->top_model); }
