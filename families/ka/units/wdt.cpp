// Watchdog: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/slot_edges.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
inline unsigned rstreqExternal(const Vsim_top& m) { return m.clock_net[ka::slot::kRstreqExternal] & 1u; }
}  // namespace

// Watchdog control sample, transfer and domain register: the control value
// crosses into the watchdog clock domain as an inverted masked sample while
// the register block's toggles differ.
void Vsim_top::wdt_transfer_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t sample = m.wdt_ctrl_sample;
  const bool transfer = m.wdt_transfer & 1u;
  // Control register of the watchdog domain, from the sample taken before
  // this edge.
  if (line(m, 0)) {
    m.wdt_ctrl = 0;
    m.wdt_transfer = (m.wdt_toggle_a ^ m.wdt_toggle_b) & 1u;
  } else if (ka::edges::rose(m, ka::slot::kWdtClock)) {
    if (transfer) m.wdt_ctrl = static_cast<uint8_t>(~sample);
    m.wdt_transfer = (m.wdt_toggle_a ^ m.wdt_toggle_b) & 1u;
  }
  // Sample on both clocks: bit k = NOT (register bit k AND transfer).
  m.wdt_ctrl_sample = static_cast<uint8_t>(~(m.wdt_ctrl_reg & (transfer ? 0xFFu : 0u)));
}

// Watchdog halt and timeout synchronisers.
void Vsim_top::wdt_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, 0) && !(m.nvm_mode_latch & 1u)) {
    m.wdt_halt_sync1 = 0;
    m.wdt_halt_sync2 = 0;
  } else if (ka::edges::rose(m, ka::slot::kWdtClock)) {
    m.wdt_halt_sync2 = m.wdt_halt_sync1;
    m.wdt_halt_sync1 = m.cpu_halted & 1u;
  }
  m.wdt_timeout_sync = (m.wdt_timeout & 1u) && !rstreqExternal(m);
}

// Watchdog bit of the reset source: only a watchdog with a period selected
// can request a reset.
void Vsim_top::wdt_reset_source_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned bit = ((m.wdt_ctrl_reg & 15u) != 0) && (m.wdt_timeout_sync & 1u);
  m.reset_source_vector = static_cast<uint8_t>((m.reset_source_vector & ~(1u << 3) & 0x3Fu) | (bit << 3));
}

// Watchdog request toggles and idle flags.
void Vsim_top::wdt_request_toggles(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.wdt_req_a = m.wdt_req_a_next & 1u;
  m.wdt_req_b = m.wdt_req_b_next & 1u;
  m.wdt_idle_a = m.wdt_req_a == (m.wdt_ack_a & 1u);
  m.wdt_idle_b = m.wdt_req_b == (m.wdt_ack_b & 1u);
}

// The 14-bit ripple counter: bit 0 counts on the watchdog clock, bit k when
// bit k-1 falls (the rising edge of its stage clock, one pass later); the
// clear holds every bit at 0.
void Vsim_top::wdt_counter_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clear = m.clock_net[ka::slot::kWdtCountClear] & 1u;
  const bool clearEdge = ka::edges::rose(m, ka::slot::kWdtCountClear);
  const uint16_t count = m.wdt_count & 0x3FFFu;
  uint16_t next = count;
  if (ka::edges::rose(m, ka::slot::kWdtClock) || clearEdge) {
    if (clear)
      next &= static_cast<uint16_t>(~1u);
    else if ((m.wdt_ctrl & 15u) != 0 && !(m.wdt_halt_sync2 & 1u))
      next = static_cast<uint16_t>((next & ~1u) | (~count & 1u));
  }
  for (unsigned k = 1; k <= 13; ++k) {
    if (!ka::edges::rose(m, ka::slot::kWdtCountClock1 + k - 1) && !clearEdge) continue;
    const unsigned bit = ((~count >> k) & 1u) && !clear;
    next = static_cast<uint16_t>((next & ~(1u << k)) | (bit << k));
  }
  m.wdt_count_next = next;
  m.wdt_count = next;
}

// Period selection.
void Vsim_top::_combo__TOP__431(Vsim_top__Syms* vlSymsp) {}

// Period selection.
void Vsim_top::_combo__TOP__451(Vsim_top__Syms* vlSymsp) {}
