// Capture timers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/common/units/capture_timer.h"
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/slot_edges.h"

namespace {

namespace capt = kivo::units::capture;
constexpr unsigned kSlot0 = 24;  // IO 0x0A40-0x0A4F; timer 1 in slot 25

// One capture timer's fields in the KA state.
struct KaCaptView {
  Vsim_top& m;
  unsigned t;  // 0 or 1
  uint8_t& enable() { return m.capt_enable[t]; }
  uint8_t& clockSelect() { return m.capt_clock_select[t]; }
  uint8_t& syncUpdate() { return m.capt_sync_update[t]; }
  uint8_t& runStandby() { return m.capt_run_standby[t]; }
  uint8_t& mode() { return m.capt_mode[t]; }
  uint8_t& outputEnable() { return m.capt_output_enable[t]; }
  uint8_t& outputInit() { return m.capt_output_init[t]; }
  uint8_t& async() { return m.capt_async[t]; }
  uint8_t& eventEnable() { return m.capt_event_enable[t]; }
  uint8_t& eventEdge() { return m.capt_event_edge[t]; }
  uint8_t& filter() { return m.capt_filter[t]; }
  uint8_t& intEnable() { return m.capt_int_enable[t]; }
  uint8_t& flag() { return m.capt_flag[t]; }
  uint8_t& running() { return m.capt_running[t]; }
  uint8_t& debugRun() { return m.capt_debug_run[t]; }
  uint8_t& temp() { return m.capt_temp[t]; }
  uint16_t& count() { return m.capt_count[t]; }
  uint16_t& compare() { return m.capt_compare[t]; }
  uint8_t& inState() { return m.capt_in_state[t]; }
  uint8_t& riseSeen() { return m.capt_rise_seen[t]; }
  uint8_t& fallSeen() { return m.capt_fall_seen[t]; }
  uint8_t& div2() { return m.capt_div2[t]; }
  uint8_t& counting() { return m.capt_counting[t]; }
  uint8_t& armed() { return m.capt_armed[t]; }
  uint8_t& pwDone() { return m.capt_pw_done[t]; }
  uint8_t& periodDone() { return m.capt_period_done[t]; }
  uint8_t& pwmOut() { return m.capt_pwm_out[t]; }
  uint32_t slotWord() const { return ka::io::lane(m, kSlot0 + t); }
  bool peripheralReset() const { return ka::per::resetLine(m, 9); }
  // The event input after its two sampling flops (the count-enable synchroniser).
  bool sampledInput() const { return (m.capt_count_enable[t] >> 1) & 1u; }
  bool halted() const { return m.debug_halt & 1u; }
  // The 16-bit timer at IO 0x0A00: its count enable and its low half's
  // restart strobe.
  bool timerCountEnable() const { return m.timer_count_strobe & 1u; }
  bool timerRestart() const { return m.timer_restart_lo & 1u; }
  uint8_t filterNext(unsigned index) const {
    return t ? __Vtable11_sim_top__DOT__ISYNT__DOT__i_timcapt1__DOT__i_tim16capture_sync_filter__DOT__next_state[index & 127u]
             : __Vtable10_sim_top__DOT__ISYNT__DOT__i_timcapt0__DOT__i_tim16capture_sync_filter__DOT__next_state[index & 127u];
  }
};

// The input FSM's latched edges as the edge pair, and the output net.
void outputs(Vsim_top& m, unsigned t) {
  t &= 1u;
  KaCaptView v{m, t};
  m.capt_edge_in[t] = static_cast<uint8_t>((m.capt_rise_seen[t] & 1u) | (m.capt_fall_seen[t] & 1u) << 1);
  m.capt_output[t] = capt::output(v);
}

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
  const uint8_t tick = eventCount ? (m.capt_event_count_in[t] & 1u) : ((m.async_user_events >> (t ? 11 : 0)) & 1u);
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

// Capture timer 0: counter, compare/capture, flag, input filter (count clock).
void Vsim_top::_sequent__TOP__106(Vsim_top__Syms* vlSymsp) {
  KaCaptView v{*vlSymsp->top_model, 0};
  capt::countClock(v);
}

// Count-enable synchroniser of capture timer 0.
void Vsim_top::capt0_count_enable(Vsim_top__Syms* vlSymsp) { countEnable(*vlSymsp->top_model, 0); }

// Capture timer 1: counter, compare/capture, flag, input filter (count clock).
void Vsim_top::_sequent__TOP__108(Vsim_top__Syms* vlSymsp) {
  KaCaptView v{*vlSymsp->top_model, 1};
  capt::countClock(v);
}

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

// Capture timer 0: register writes and the 16-bit access latch (register clock).
void Vsim_top::_sequent__TOP__198(Vsim_top__Syms* vlSymsp) {
  KaCaptView v{*vlSymsp->top_model, 0};
  capt::registerClock(v);
}

// Capture timer 1: register writes and the 16-bit access latch (register clock).
void Vsim_top::_sequent__TOP__200(Vsim_top__Syms* vlSymsp) {
  KaCaptView v{*vlSymsp->top_model, 1};
  capt::registerClock(v);
}

// Capture timer 0: edge pair and output net after its clocks' edges.
void Vsim_top::_multiclk__TOP__259(Vsim_top__Syms* vlSymsp) { outputs(*vlSymsp->top_model, 0); }

// Capture timer 1: edge pair and output net after its clocks' edges.
void Vsim_top::_multiclk__TOP__262(Vsim_top__Syms* vlSymsp) { outputs(*vlSymsp->top_model, 1); }

namespace ka {
namespace capture {

// The two clocks of each timer: main_clock through a clock-gate latch that
// follows its enable while main_clock is low. The register clock runs for an
// access on the timer's slot and for the peripheral reset; the count clock
// also while the timer is enabled or its input filter, edge latches or
// running status have to settle.
void clockNets(Vsim_top& m) {
  const bool clk = m.main_clock & 1u;
  const bool reset = ka::per::resetLine(m, 9);
  for (unsigned t = 0; t < 2; ++t) {
    const uint32_t w = ka::io::lane(m, kSlot0 + t);
    const bool access = (w & ka::io::kSelect) != 0;
    // (The latches read their requests only while the clock is low.)
    const bool count = !clk && (access || reset || (m.capt_enable[t] & 1u) || (m.capt_running[t] & 1u) ||
                                (m.capt_in_state[t] & 7u) || (m.capt_count_enable[t] & 3u) ||
                                (m.capt_rise_seen[t] & 1u) || (m.capt_fall_seen[t] & 1u) || (m.capt_pwm_out[t] & 1u));
    m.clock_net[ka::per::slot::kCaptClock0 + t] = kivo::units::clockGate(m.capt_reg_gate[t], clk, access || reset);
    m.clock_net[ka::per::slot::kCaptCount0 + t] = kivo::units::clockGate(m.capt_count_gate[t], clk, count);
  }
}

// The read answers of both timers' slots (no wait), and the asynchronous
// event path that mode 6 takes with the asynchronous bit set.
void readBack(Vsim_top& m) {
  for (unsigned t = 0; t < 2; ++t) {
    KaCaptView v{m, t};
    const uint32_t w = ka::io::lane(m, kSlot0 + t);
    const kivo::units::slot::Access a = capt::access(w);
    const uint8_t byte = capt::readByte(v, a.offset, a.debug);
    ka::setSlotAnswer(m, kSlot0 + t, static_cast<uint16_t>(byte << 1));
    m.capt_event_count_in[t] = m.timcapt_event_edge[t] & 1u;
  }
}

// The asynchronous single-shot path of both timers: release flops 13 and 14
// (timer 0) and 15 and 16 (timer 1) take event user 0 (11) and its
// complement as clocks, so flop A rises at the event's rising edge and flop
// B at its falling edge; their common reset holds them at 0 unless the timer
// is armed for a shot. Runs after the event routing; the resets reach their
// trigger slots at the end of the pass.
void asyncPath(Vsim_top& m) {
  constexpr unsigned kFirstFlop = 13;
  const bool asyncReset = ka::per::resetLine(m, 10);
  for (unsigned t = 0; t < 2; ++t) {
    KaCaptView v{m, t};
    const unsigned a = kFirstFlop + 2 * t;
    const uint8_t ev = (m.async_user_events >> (t ? 11 : 0)) & 1u;
    m.clock_net[ka::slot::kReleaseClock[a]] = ev;
    m.clock_net[ka::slot::kReleaseClock[a + 1]] = ev ^ 1u;
    const bool hold = asyncReset || !capt::asyncArmed(v);
    m.rst_release = (m.rst_release & ~(3u << a)) | (hold ? 3u << a : 0u);
  }
}

}  // namespace capture
}  // namespace ka
