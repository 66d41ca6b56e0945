// Real-time counter at IO 0x0140-0x0155 (slot 20): the KA binding of the
// shared unit (families/common/units/rtc.h, which documents the registers
// and the handshakes).
// Clocks: the bus side's registers on main_clock; its handshake flops and
// directly written registers on the register clocks (slots 87 and 88,
// main_clock through one gate latch); the counting side on rtc_count_clock
// (slot 221) and the prescaler side on rtc_prescaler_clock (slot 223), both
// clock tree bit 6 (the source that IO 0x0147 picks) through gate latches
// whose enables are the clock requests through two flip-flops on that
// source. Resets: reset line 9 (registers), reset line 10 (handshake
// flops), reset line 1 (both far sides, slot 168), the prescaler reset
// (slot 222: a control write arriving, or reset line 1). Interrupts: vector
// 6 (overflow, compare) and vector 7 (periodic).
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/common/units/rtc.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/settle_tails.h"

namespace {

namespace rtcu = kivo::units::rtc;
using ka::per::net;
using ka::per::resetLine;
namespace slot = ka::per::slot;

constexpr unsigned kRtcSlave = 20;  // IO 0x0140-0x015F
constexpr unsigned kRegClock = 87;  // the handshake flops' register clock

struct KaRtcView {
  Vsim_top& m;
  uint8_t& ctrl() { return m.rtc_ctrl_reg; }
  uint8_t& corrBit() { return m.rtc_ctrl_aux; }
  uint8_t& intCtrl() { return m.rtc_int_ctrl; }
  uint8_t& flags() { return m.rtc_flags; }
  uint8_t& temp() { return m.rtc_temp; }
  uint8_t& debugCtrl() { return m.rtc_debug_ctrl; }
  uint8_t& calib() { return m.rtc_calib_reg; }
  uint8_t& clockSel() { return m.rtc_clock_sel; }
  uint8_t& pitCtrl() { return m.rtc_periodic_ctrl_reg; }
  uint8_t& pitIntCtrl() { return m.rtc_pit_int_ctrl; }
  uint8_t& pitFlags() { return m.rtc_pit_flags; }
  uint8_t& pitDebug() { return m.rtc_periodic_dbg; }
  uint8_t& sleepBusy() { return m.rtc_sleep_busy; }
  uint16_t& countReg() { return m.rtc_count_reg; }
  uint16_t& periodReg() { return m.rtc_period_reg; }
  uint16_t& compareReg() { return m.rtc_compare_reg; }
  uint8_t& req() { return m.rtc_req; }
  uint8_t& reqNext() { return m.rtc_req_next; }
  uint8_t& ackS1() { return m.rtc_ack_s1; }
  uint8_t& ackSync() { return m.rtc_ack_sync; }
  uint8_t& ready() { return m.rtc_ready; }
  uint8_t& evtS1() { return m.rtc_evt_s1; }
  uint8_t& evtS2() { return m.rtc_evt_s2; }
  uint8_t& evtAck() { return m.rtc_evt_ack; }
  uint16_t& count() { return m.rtc_count; }
  uint16_t& period() { return m.rtc_period; }
  uint16_t& compare() { return m.rtc_compare; }
  uint8_t& prescaleSel() { return m.rtc_prescale_sel; }
  uint8_t& run() { return m.rtc_run; }
  uint8_t& freezeS1() { return m.rtc_freeze_s1; }
  uint8_t& freeze() { return m.rtc_freeze; }
  uint8_t& tapPrev() { return m.rtc_prescale_tap_prev; }
  uint8_t& reqS1() { return m.rtc_req_s1; }
  uint8_t& reqS2() { return m.rtc_req_s2; }
  uint8_t& ack() { return m.rtc_ack; }
  uint8_t& evt() { return m.rtc_evt; }
  uint8_t& evtAckS1() { return m.rtc_evt_ack_s1; }
  uint8_t& evtAckS2() { return m.rtc_evt_ack_s2; }
  uint16_t& prescaler() { return m.rtc_prescaler_count; }
  uint8_t& prescalerRun() { return m.rtc_prescaler_run; }
  uint8_t& pitEnable() { return m.rtc_pit_enable; }
  uint8_t& pitPeriod() { return m.rtc_pit_period; }
  uint8_t& pitFreezeS1() { return m.rtc_pit_freeze_s1; }
  uint8_t& pitFreeze() { return m.rtc_pit_freeze; }
  uint8_t& pitOutPrev() { return m.rtc_pit_out_prev; }
  uint8_t& halfToggle() { return m.rtc_half_toggle; }
  uint8_t& calibValue() { return m.rtc_calib_value; }
  uint8_t& corrActive() { return m.rtc_corr_active; }
  uint8_t& corrEnable() { return m.rtc_corr_enable; }
  uint8_t& corrCoarse() { return m.rtc_corr_coarse; }
  uint16_t& corrFine() { return m.rtc_corr_fine; }
  uint8_t& pulse() { return m.rtc_pulse; }
  uint8_t& evtIdle() { return m.rtc_evt_idle; }
  uint8_t& tap() { return m.rtc_prescale_tap; }
  uint8_t& countEnable() { return m.rtc_count_enable; }
  uint8_t& ovfMatch() { return m.rtc_ovf_match; }
  uint8_t& cmpMatch() { return m.rtc_cmp_match; }
  uint8_t& events() { return m.rtc_events; }
  uint8_t& corrRestart() { return m.rtc_corr_restart; }
  uint8_t& step() { return m.rtc_prescaler_step; }
  uint8_t& corrPulse() { return m.rtc_corr_pulse; }
  uint8_t& corrSign() { return m.rtc_corr_sign; }
  uint8_t& pitRun() { return m.rtc_pit_run; }
  uint8_t& pitOut() { return m.rtc_pit_out; }
  uint8_t& pitEvents() { return m.rtc_pit_events; }
  uint32_t slotWord() const { return ka::io::lane(m, kRtcSlave); }
  bool peripheralReset() const { return resetLine(m, 9); }
  bool halted() const { return m.debug_halt & 1u; }
  uint8_t sleepModeOnehot() const { return m.sleep_mode_onehot & 7u; }
};

// Vectors 6 (overflow or compare flag with its enable) and 7 (periodic flag
// with its enable). An enabled event already asks from the moment the
// counting side raises it, while it crosses to the bus side (its toggle
// differs from the bus side's acknowledge): a wake from sleep does not wait
// for the flag, which then takes the request over.
void irqLines(Vsim_top& m) {
  const uint8_t inFlight = (m.rtc_evt ^ m.rtc_evt_ack) & 7u;  // bit 0 overflow, 1 compare, 2 periodic
  const uint8_t bit0 = ((m.rtc_flags | inFlight) & m.rtc_int_ctrl & 3u) != 0;
  const uint8_t bit1 = (m.rtc_pit_flags | (inFlight >> 2)) & m.rtc_pit_int_ctrl & 1u;
  m.rtc_irq = static_cast<uint8_t>(bit0 | (bit1 << 1));
  ka::per::setIrqBit(m, 5, bit0);
  ka::per::setIrqBit(m, 6, bit1);
}

void twoStage(uint8_t& sync, uint8_t in) { sync = static_cast<uint8_t>(((sync & 1u) << 1) | (in & 1u)); }

// Both far sides' nets, after either side's edge.
void farNets(Vsim_top& m) {
  KaRtcView v{m};
  rtcu::nets(v);
  m.rtc_ctrl_pulse = (m.rtc_pulse >> rtcu::kCtrl) & 1u;
}

}  // namespace

// The handshake flops of the bus side: the next request toggles and the
// acknowledges' synchroniser (cleared by reset line 10).
void Vsim_top::_sequent__TOP__102(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaRtcView v{m};
  rtcu::requestClock(v, resetLine(m, 10));
}

// The directly written registers: IO 0x0142, 0x0145, 0x0147 and 0x0152.
void Vsim_top::_sequent__TOP__103(Vsim_top__Syms* vlSymsp) {
  KaRtcView v{*vlSymsp->top_model};
  rtcu::directRegisters(v);
}

// Vectors 6 and 7.
void Vsim_top::rtc_irq_update(Vsim_top__Syms* vlSymsp) { irqLines(*vlSymsp->top_model); }

// The request toggles take their next values; the channels' idle flags.
void Vsim_top::_sequent__TOP__418(Vsim_top__Syms* vlSymsp) {
  KaRtcView v{*vlSymsp->top_model};
  rtcu::requestCommit(v);
}

// The register side's busy flags are the inverted idle flags of the write
// channels, formed with the request toggles in _sequent__TOP__418 on the
// register clock, which runs for every access and while any channel is in
// flight; nothing is left for the main-clock edge.
void Vsim_top::rtc_busy_update(Vsim_top__Syms*) {}

// The clock requests of the counting and prescaler sides through two
// flip-flops on the ungated source clock, cleared by reset line 1.
void Vsim_top::rtc_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (resetLine(m, 1)) {
    m.rtc_sync_a = m.rtc_sync_b = 0;
    return;
  }
  twoStage(m.rtc_sync_a, m.rtc_sync_in);
  twoStage(m.rtc_sync_b, m.rtc_sync_in >> 1);
}

// Periodic debug bit IO 0x0155: written by its strobe with lane 20's data,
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

// The values cross the domains in _sequent__TOP__396 and _sequent__TOP__398,
// which take the bus side's registers on their channels' pulses: a CPU write
// of a channel in flight is dropped, so a register cannot change between
// the start of its transfer and the far side's edge that takes it, and a
// sampled copy would carry the same value. The count goes back in the bus
// side's main-clock update.
void Vsim_top::rtc_count_sample_update(Vsim_top__Syms*) {}
void Vsim_top::rtc_reg_samples_update(Vsim_top__Syms*) {}
void Vsim_top::rtc_periodic_ctrl_sample_update(Vsim_top__Syms*) {}
// The channel pulses (acknowledge XOR second request stage) are nets of both
// far sides, recomputed after each of their edges (_multiclk__TOP__425/426).
void Vsim_top::rtc_strobes_update(Vsim_top__Syms*) {}
// The prescaler's run flag, step and count are flops and nets of the
// prescaler side (_sequent__TOP__398, _multiclk__TOP__426).
void Vsim_top::rtc_periodic_update(Vsim_top__Syms*) {}
// The correction engine's restart net (rtc_corr_restart) is formed with the
// far sides' nets after their edges and read by _sequent__TOP__398.
void Vsim_top::rtc_run_state_update(Vsim_top__Syms*) {}

// The counting side on rtc_count_clock, or reset line 1.
void Vsim_top::_sequent__TOP__396(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaRtcView v{m};
  const bool freezeRequest = !(m.rtc_debug_ctrl & 1u) && (m.debug_halt & 1u);
  rtcu::countClock(v, net(m, slot::kRtcDomainReset), freezeRequest);
}

// The prescaler side on rtc_prescaler_clock, or reset line 1.
void Vsim_top::_sequent__TOP__398(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaRtcView v{m};
  rtcu::prescalerClock(v, net(m, slot::kRtcDomainReset), net(m, slot::kRtcPrescReset), m.debug_halt & 1u);
}

// Count enable, matches, pulses and the correction nets after the edges.
void Vsim_top::_multiclk__TOP__425(Vsim_top__Syms* vlSymsp) { farNets(*vlSymsp->top_model); }

// The periodic timer's output and events after the prescaler side's edges.
void Vsim_top::_multiclk__TOP__426(Vsim_top__Syms* vlSymsp) { farNets(*vlSymsp->top_model); }

// The prescaler's asynchronous reset (its count is a flop of _sequent__TOP__398).
void Vsim_top::rtc_presc_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, slot::kRtcPrescReset)) m.rtc_prescaler_count = 0;
}

// The previous tap's asynchronous reset (the tap is taken in _sequent__TOP__396).
void Vsim_top::rtc_presc_gate_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, slot::kRtcPrescReset)) m.rtc_prescale_tap_prev = 0;
}

// Vectors 6 and 7 on the counter's clocks and resets.
void Vsim_top::rtc_irq_lines_update(Vsim_top__Syms* vlSymsp) { irqLines(*vlSymsp->top_model); }

namespace ka {
namespace tails {
void rtcReady(Vsim_top& m) {
  KaRtcView v{m};
  rtcu::readyNets(v);
}
void rtcFarNets(Vsim_top& m) { farNets(m); }
}  // namespace tails

namespace rtc {

// The bus side's main-clock registers, flags and count refresh.
void busRegisters(Vsim_top& m) {
  KaRtcView v{m};
  rtcu::busClock(v);
  irqLines(m);
}

// The register clocks (slots 87, 88): main_clock through the gate latch of
// the bus side's request; and the write strobe of IO 0x0155.
void registerClocks(Vsim_top& m) {
  KaRtcView v{m};
  const rtcu::Access a = rtcu::access(v.slotWord());
  m.rtc_periodic_dbg_write = a.write && a.offset == 0x15;
  const bool clk = m.main_clock & 1u;
  // (The latch reads the request only while the clock is low.)
  const uint8_t gated = kivo::units::clockGate(m.rtc_reg_gate, clk, !clk && rtcu::busClockRequest(v)) ? 1 : 0;
  m.clock_net[kRegClock] = gated;
  m.clock_net[ka::per::slot::kRtcRegClock] = gated;
}

// The counting and prescaler clocks (slots 221, 223): clock tree bit 6
// through gate latches that follow the synchronised requests while it is low.
void sourceClocks(Vsim_top& m) {
  KaRtcView v{m};
  const uint8_t request = rtcu::sourceClockRequest(v) ? 3 : 0;
  m.rtc_sync_in = request;
  const bool src = (m.clock_tree >> 6) & 1u;
  m.clock_net[ka::per::slot::kRtcClock] = kivo::units::clockGate(m.rtc_count_gate, src, (m.rtc_sync_a >> 1) & 1u);
  m.clock_net[ka::per::slot::kRtcPeriodicClock] =
      kivo::units::clockGate(m.rtc_prescaler_gate, src, (m.rtc_sync_b >> 1) & 1u);
}

// The read answer of slot 20 (no wait).
void readBack(Vsim_top& m) {
  KaRtcView v{m};
  const rtcu::Access a = rtcu::access(v.slotWord());
  ka::setSlotAnswer(m, kRtcSlave, static_cast<uint16_t>(rtcu::readByte(v, a.offset, a.debug) << 1));
}

}  // namespace rtc
}  // namespace ka
