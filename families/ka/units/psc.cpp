// Timer D (waveform timer): the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

namespace {

namespace slot = ka::per::slot;
constexpr unsigned kTmrdSlave = 39;  // IO 0x0A80-0x0ABF

// Event flag c: cleared by its clear bit; outside the NVM mode set, in it
// only while the event is enabled.
void eventFlag(Vsim_top& m, unsigned c) {
  c &= 1u;
  const uint8_t clear = (m.tmrd_event_clear >> c) & 1u;
  const uint8_t allow = (m.nvm_mode_latch & 1u) ? ((m.tmrd_event_enable >> c) & 1u) : 1u;
  const uint8_t v = (clear ^ 1u) & allow;
  m.tmrd_event_flag = static_cast<uint8_t>((m.tmrd_event_flag & ~(1u << c)) | (v << c));
}

void divBit(Vsim_top& m, unsigned k) {
  k %= 3u;
  const bool r = ka::per::resetLine(m, 4) && !(m.nvm_mode_latch & 1u);
  m.tmrd_div_count_next = m.tmrd_div_count & 7u;
  const uint8_t bit = uint8_t(1u << k);
  if (r) {
    m.tmrd_div_count_next &= uint8_t(~bit);
  } else if (k != 0 || (m.tmrd_div_enable & 2u)) {
    m.tmrd_div_count_next ^= bit;
  }
  m.tmrd_div_count = m.tmrd_div_count_next;
}

}  // namespace

// Timer D event flag bit 0 from its event input and clear.
void Vsim_top::tmrd_event_flag0(Vsim_top__Syms* vlSymsp) { eventFlag(*vlSymsp->top_model, 0); }

// Timer D event flag bit 1 from its event input and clear.
void Vsim_top::tmrd_event_flag1(Vsim_top__Syms* vlSymsp) { eventFlag(*vlSymsp->top_model, 1); }

// Timer D synchroniser.
void Vsim_top::_sequent__TOP__15(Vsim_top__Syms* vlSymsp) {}

// Timer D synchroniser-clock registers with reset.
void Vsim_top::_sequent__TOP__43(Vsim_top__Syms* vlSymsp) {}

// Timer D synchroniser-clock registers.
void Vsim_top::_sequent__TOP__44(Vsim_top__Syms* vlSymsp) {}

// Timer D not-started flag.
void Vsim_top::tmrd_not_started_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10)) {
    m.tmrd_not_started = 1;
    return;
  }
  const uint32_t lane = ka::per::ioLane(m, kTmrdSlave);
  const uint32_t sel = ka::per::lane::kSelect | ka::per::lane::kStrobe;
  if ((lane & sel) == sel && (ka::per::laneAddress(lane) & 0x3Fu) == 0 && (ka::per::laneData(lane) & 1u) &&
      (m.psc_enable_ready & 1u))
    m.tmrd_not_started = 0;
}

// Timer D capture sources.
void Vsim_top::tmrd_capture_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::net(m, slot::kTmrdInputReset)) {
    m.tmrd_cap_a = m.tmrd_cap_b = 0;
  } else if (m.tmrd_capture_enable & 1u) {
    m.tmrd_cap_a = m.tmrd_capture_src & 1u;
    m.tmrd_cap_b = (m.tmrd_capture_src >> 1) & 1u;
  }
}

// Timer D registers with power-on reset.
void Vsim_top::_sequent__TOP__92(Vsim_top__Syms* vlSymsp) {}

// Timer D registers.
void Vsim_top::_sequent__TOP__93(Vsim_top__Syms* vlSymsp) {}

// Timer D counter registers.
void Vsim_top::_sequent__TOP__163(Vsim_top__Syms* vlSymsp) {}

// Timer D handshake busy bits and command synchronised flag.
void Vsim_top::tmrd_busy_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.tmrd_busy = (m.tmrd_req_tgl ^ m.tmrd_ack_tgl) & 0x1Fu;
  m.tmrd_synced = ((m.tmrd_cmd_tgl ^ m.tmrd_cmd_ack) & 1u) ^ 1u;
}

// Timer D interrupt requests.
void Vsim_top::tmrd_irq_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t on = m.psc_int_flags & m.psc_int_enable;
  m.tmrd_irq = static_cast<uint8_t>((on & 1u) | ((((on >> 2) | (on >> 3)) & 1u) << 1));
  ka::per::setIrqBit(m, 14, m.tmrd_irq & 1u);
  ka::per::setIrqBit(m, 15, (m.tmrd_irq >> 1) & 1u);
}

// Timer D output-off bits.
void Vsim_top::tmrd_out_off_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t on = (m.tmrd_out_ctrl & 1u) ? static_cast<uint8_t>((m.psc_cmd >> 2) & 7u) : 0u;
  m.tmrd_out_off = static_cast<uint8_t>(~on & 7u);
}

// Timer D flag masked by reset line 9.
void Vsim_top::tmrd_flag_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.tmrd_flag = (m.tmrd_flag_in & 1u) & (ka::per::resetLine(m, 9) ^ 1u);
}

// Timer D (IO 0x0AA2, 0x0AA4).
void Vsim_top::_multiclk__TOP__170(Vsim_top__Syms* vlSymsp) {}

// Timer D registers of several clocks.
void Vsim_top::_multiclk__TOP__189(Vsim_top__Syms* vlSymsp) {}

// Timer D input synchronisers.
void Vsim_top::_multiclk__TOP__241(Vsim_top__Syms* vlSymsp) {}

// Timer D registers of several clocks.
void Vsim_top::_multiclk__TOP__273(Vsim_top__Syms* vlSymsp) {}

// Timer D registers of the main clock and its own clocks.
void Vsim_top::_multiclk__TOP__285(Vsim_top__Syms* vlSymsp) {}

// Timer D enable bit IO 0x0A80 bit 0 and its status.
void Vsim_top::tmrd_enable_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t ctrlE = (m.psc_cmd >> 7) & 1u;
  if (ka::per::resetLine(m, 10)) {
    m.psc_enable = 0;
  } else {
    const uint32_t lane = ka::per::ioLane(m, kTmrdSlave);
    if ((m.tmrd_control_a_write & 1u) && (ka::per::laneAddress(lane) & 0x3Fu) == 0)
      m.psc_enable = ka::per::laneData(lane) & 1u;
    else if ((m.psc_enable_ready & 1u) && ctrlE)
      m.psc_enable = 0;
  }
  if (ka::per::rose(m, slot::kMainClock))
    m.psc_cmd = static_cast<uint8_t>((m.psc_cmd & 0x7Fu) | ((m.tmrd_ctrl_e_next & 1u) << 7));
}

// Timer D status IO 0x0A8E bit 0.
void Vsim_top::tmrd_status_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.psc_enable_ready = (m.tmrd_status0_src & 1u) & ((m.tmrd_flag & 1u) ^ 1u);
}

// Timer D halt synchroniser, prescaler enable and divider.
void Vsim_top::tmrd_prescaler_domain(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 4)) {
    m.tmrd_halt_sync = m.tmrd_div_enable = 0;
    return;
  }
  const uint32_t sleep = ka::per::sleep_state(m);
  const uint8_t run = ((m.tmrd_en | m.psc_enable | (m.psc_enable_ready ^ 1u)) & 1u) & ((sleep & 6u) ? 0u : 1u);
  m.tmrd_halt_sync = static_cast<uint8_t>(((m.tmrd_halt_sync & 1u) << 1) | (m.cpu_halted & 1u));
  m.tmrd_div_enable = static_cast<uint8_t>(((m.tmrd_div_enable & 1u) << 1) | run);
}

// The enable flop on its selected clock, cleared while its reset is high.
void Vsim_top::tmrd_en_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_tmrd_en & 1u)
    m.tmrd_en = 0;
  else if ((m.tmrd_run & 1u) && !(m.tmrd_not_both & 1u))
    m.tmrd_en = 0;
  else if (m.tmrd_run & 1u)
    m.tmrd_en = (m.tmrd_flag_c & 1u) ^ 1u;
}

// Ripple divider of the prescaler domain: bit 0 toggles on the domain clock's
// falling edge while stage 2 of the enable synchroniser is 1, bit k on the
// falling edge of bit k-1; each edge presets the next-value copy, changes its
// bit and commits it. Reset line 4 clears the counter outside the NVM mode.
void Vsim_top::tmrd_div_bit0(Vsim_top__Syms* vlSymsp) { divBit(*vlSymsp->top_model, 0); }
void Vsim_top::tmrd_div_bit1(Vsim_top__Syms* vlSymsp) { divBit(*vlSymsp->top_model, 1); }
void Vsim_top::tmrd_div_bit2(Vsim_top__Syms* vlSymsp) { divBit(*vlSymsp->top_model, 2); }

namespace ka {
namespace psc {

// The divider's bit clocks: bit 0 on NOT clock_tree bit 5, bit k on NOT
// bit k-1, so each bit counts on the falling edge of the one below. The
// enable flop's clock is the undivided domain clock or divider bit 0, 1 or
// 2, as the synchroniser prescaler (IO 0x0A80 bits 2-1) selects; its reset
// is the domain's reset line 4.
void prescalerClocks(Vsim_top& m) {
  const uint8_t source = (m.clock_tree >> 5) & 1u;
  const uint8_t div = m.tmrd_div_count & 7u;
  m.clock_net[slot::kTmrdDivClock0] = source ^ 1u;
  m.clock_net[slot::kTmrdDivClock0 + 1] = (div & 1u) ^ 1u;
  m.clock_net[slot::kTmrdDivClock0 + 2] = ((div >> 1) & 1u) ^ 1u;
  m.clock_net[slot::kTmrdDivReset] = ka::per::resetLine(m, 4) & ((m.nvm_mode_latch & 1u) ^ 1u);
  const unsigned sel = m.psc_sync_prescale & 3u;
  m.clock_net[slot::kTmrdEnClock] = sel == 0 ? source : static_cast<uint8_t>((div >> (sel - 1)) & 1u);
  // The enable flop belongs to the domain that reset line 4 clears.
  m.rst_tmrd_en = ka::per::resetLine(m, 4);
  m.clock_net[slot::kTmrdEnReset] = m.rst_tmrd_en;
}

}  // namespace psc
}  // namespace ka
