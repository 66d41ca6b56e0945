// 16-bit timer at IO 0x0A00-0x0A3D (slot 19): the KA binding of the shared
// unit (families/common/units/timer16.h, which documents the registers).
// Clocks: the timer clock (slot 38) is main_clock through a clock-gate
// latch that follows the timer's clock request while main_clock is low; the
// prescaler counts main-clock cycles. Reset: reset line 9 (the peripheral
// reset) on the timer clock, which it keeps running. Interrupts: vectors
// 8-12 (irq_request bits 7-11: overflow, high underflow, compare 0-2).
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/common/units/timer16.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace t16 = kivo::units::timer16;
constexpr unsigned kSlot = 19;         // IO 0x0A00-0x0A3F
constexpr unsigned kIrqFirstBit = 7;   // vector 8

// The timer's fields in the KA state.
struct KaTimer16View {
  Vsim_top& m;
  uint8_t& runCtrl() { return m.timer_run_ctrl; }
  uint8_t& modeCtrl() { return m.timer_mode_ctrl; }
  uint8_t& outputValue() { return m.timer_output_value; }
  uint8_t& splitCtrl() { return m.timer_split_ctrl; }
  uint8_t& cmdState() { return m.timer_cmd_state; }
  uint8_t& bufferValid() { return m.timer_buffer_valid; }
  uint8_t& eventCtrl() { return m.timer_event_ctrl; }
  uint8_t& intCtrl() { return m.timer_int_ctrl; }
  uint8_t& flagOvf() { return m.timer_flag_ovf; }
  uint8_t& flagHunf() { return m.timer_flag_hunf; }
  uint8_t& flagCmp() { return m.timer_flag_cmp; }
  uint8_t& debugCtrl() { return m.timer_debug_ctrl; }
  uint8_t& temp() { return m.timer_temp; }
  uint16_t& count() { return m.timer_count; }
  uint16_t& period() { return m.timer_period; }
  uint16_t& compare(unsigned n) { return m.timer_compare[n % 3u]; }
  uint16_t& periodBuffer() { return m.timer_period_buffer; }
  uint16_t& compareBuffer(unsigned n) { return m.timer_compare_buffer[n % 3u]; }
  uint16_t& prescaler() { return m.timer_prescaler; }
  uint16_t& taps() { return m.tmra_presc_count; }
  uint8_t& tick() { return m.tmra_tick; }
  uint8_t& eventPrev() { return m.timer_event_prev; }
  uint8_t& bottomHistory() { return m.timer_bottom_history; }
  uint8_t& restartLo() { return m.timer_restart_lo; }
  uint8_t& restartHi() { return m.timer_restart_hi; }
  uint8_t& eventPulses() { return m.timer_event_pulses; }
  uint8_t& events() { return m.timer_events; }
  uint8_t& intLines() { return m.timer_int_lines; }
  uint32_t slotWord() const { return ka::io::lane(m, kSlot); }
  bool peripheralReset() const { return ka::per::resetLine(m, 9); }
  bool halted() const { return m.debug_halt & 1u; }
  uint8_t sleepModeOnehot() const { return m.sleep_mode_onehot & 7u; }
  // Event input A: synchronous event user 0, as the event routing last
  // formed it.
  bool eventA() const { return m.timer_event_in & 1u; }
};

}  // namespace

// The prescaler tap selected by IO 0x0A00 bits 3-1, registered on the timer
// clock: select 0 ticks on every edge, 1-7 once in 2, 4, 8, 16, 64, 256 and
// 1024 main-clock cycles.
void Vsim_top::timer16_tick(Vsim_top__Syms* vlSymsp) {
  KaTimer16View v{*vlSymsp->top_model};
  v.tick() = t16::selectedTap(v);
}

// The timer's registers, counter, flags and outputs on the timer clock.
void Vsim_top::_sequent__TOP__39(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaTimer16View v{m};
  t16::timerClock(v);
  for (unsigned k = 0; k < 5; ++k) ka::per::setIrqBit(m, kIrqFirstBit + k, (m.timer_int_lines >> k) & 1u);
}

// The waveform outputs' pin enables, on the timer clock or the port
// multiplexer's clock (IO 0x0202 bits 5-0 pick the alternate pins).
void Vsim_top::_multiclk__TOP__194(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaTimer16View v{m};
  const t16::PinEnables p = t16::pinEnables(v, m.portmux_c & 0x3Fu);
  m.timer_pin_enable_lo = p.lo;
  m.timer_pin_enable_lo_alt = p.loAlt;
  m.timer_pin_enable_hi = p.hi;
  m.timer_pin_enable_hi_alt = p.hiAlt;
}

namespace ka {
namespace timer16 {

// The timer clock: main_clock through the gate latch of the clock request.
void clockNet(Vsim_top& m) {
  KaTimer16View v{m};
  const bool clk = m.main_clock & 1u;
  // (The latch reads the request only while the clock is low.)
  m.clock_net[ka::per::slot::kTimerAClock] =
      kivo::units::clockGate(m.timer_clock_gate, clk, !clk && t16::clockRequest(v)) ? 1 : 0;
}

// The prescaler and its tap word, on every main-clock edge.
void prescaler(Vsim_top& m) {
  KaTimer16View v{m};
  t16::prescalerClock(v);
}

// The read answer of slot 19 (no wait).
void readBack(Vsim_top& m) {
  KaTimer16View v{m};
  const t16::Access a = t16::access(v.slotWord());
  ka::setSlotAnswer(m, kSlot, static_cast<uint16_t>(t16::readByte(v, a.offset, a.debug) << 1));
}

// The count enable for the capture timers.
void countStrobe(Vsim_top& m) {
  KaTimer16View v{m};
  m.timer_count_strobe = t16::countStrobe(v) ? 1 : 0;
}

}  // namespace timer16
}  // namespace ka
