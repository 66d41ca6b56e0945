// Timer D (waveform timer): the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/common/units/timer_d.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/wdt_logic.h"

namespace {

namespace slot = ka::per::slot;
namespace td = kivo::units::timer_d;
constexpr unsigned kTmrdSlave = 39;  // IO 0x0A80-0x0ABF

inline td::Access access(const Vsim_top& m) { return td::Access{ka::io::lane(m, kTmrdSlave)}; }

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

// Timer D's counting side on its counting clock, divided by the
// synchroniser prescaler (IO 0x0A80 bits 2-1): counter, phase, compare
// copies, dither, delay, captures, input stages and the counting ends of the
// handshakes. The waveform decode (_combo__TOP__451) gives the counter
// controls from the values before the edge.
void Vsim_top::_sequent__TOP__15(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  td::CountIn in;
  in.reset = ka::per::net(m, slot::kTmrdReset);
  if (!in.reset) {
    // Only every 2^n-th edge of the selected clock is a counting edge.
    const uint8_t div = m.psc_sync_div & 7u;
    m.psc_sync_div = static_cast<uint8_t>((div + 1u) & 7u);
    if ((div & ((1u << (m.psc_sync_prescale & 3u)) - 1u)) != 0) return;
  } else {
    m.psc_sync_div = 0;
  }
  in.ctl = ka::tmrd_seq::counterControls(m.psc_wave_mode, m.tmrd_step, m.tmrd_next_phase, m.psc_cycle_end & 1u);
  in.ctl.outA = m.tmrd_out_a & 1u;
  in.ctl.outB = m.tmrd_out_b & 1u;
  in.debugHalt = (m.tmrd_halt_sync >> 1) & 1u;
  in.restartPending = (m.psc_cmd & 4u) && (kivo::units::handshake::pending(m.psc_cnt_tgl, m.psc_cnt_sync2) & td::bit(td::kCommand));
  td::countClock(m, in);
}

// Timer D's register side. The register clock and the handshake clock are
// one gated net in this chip, so the register writes (which read the status
// from before the edge) are made here, before the handshake clock's flags,
// status and toggles; reset line 10 clears the toggles.
void Vsim_top::_sequent__TOP__43(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::rose(m, slot::kTmrdSyncClock)) {
    td::registerClock(m, access(m), ka::per::resetLine(m, 9));
    td::faultControl(m, access(m), ka::per::resetLine(m, 9), ka::per::resetLine(m, 13));
  }
  td::syncClock(m, access(m), ka::per::resetLine(m, 10), ka::per::resetLine(m, 9));
  // The enable-ready status reaches IO 0x0A8E through the glue register.
  m.tmrd_status0_src = m.psc_enable_ready & 1u;
}

// Timer D's flags are updated with the handshake toggles (_sequent__TOP__43).
void Vsim_top::_sequent__TOP__44(Vsim_top__Syms* vlSymsp) {}

// Timer D not-started flag.
void Vsim_top::tmrd_not_started_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10)) {
    m.psc_never_enabled = 1;
    return;
  }
  const uint32_t lane = ka::per::ioLane(m, kTmrdSlave);
  const uint32_t sel = ka::per::lane::kSelect | ka::per::lane::kStrobe;
  if ((lane & sel) == sel && (ka::per::laneAddress(lane) & 0x3Fu) == 0 && (ka::per::laneData(lane) & 1u) &&
      (m.psc_enable_ready & 1u))
    m.psc_never_enabled = 0;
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

// Timer D fault control (IO 0x0A92): the power-on reset clears it at once
// (its writes are made with the other registers, _sequent__TOP__43).
void Vsim_top::_sequent__TOP__92(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 13)) td::faultControl(m, td::Access{0}, false, true);
}

// Timer D register writes are made on the shared register and handshake
// clock edge (_sequent__TOP__43).
void Vsim_top::_sequent__TOP__93(Vsim_top__Syms*) {}

// Timer D's counting-side combinational nets after a counting edge: the
// counter tick, the compare matches and the waveform outputs.
void Vsim_top::_sequent__TOP__163(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  td::countNets(m);
  m.psc_match_raw = td::matches(m);
}

// Timer D handshake busy bits: the request toggles (enable, command) and
// the event and capture toggles that the other side has not answered.
void Vsim_top::tmrd_busy_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.tmrd_req_tgl = static_cast<uint8_t>((m.psc_cpu_tgl >> 4) & 0x1Fu);
  m.tmrd_ack_tgl = static_cast<uint8_t>((m.psc_cnt_tgl >> 4) & 0x1Fu);
  m.tmrd_busy = (m.tmrd_req_tgl ^ m.tmrd_ack_tgl) & 0x1Fu;
}

// Timer D interrupt requests.
void Vsim_top::tmrd_irq_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t on = m.psc_int_flags & m.psc_int_enable;
  m.psc_irq = static_cast<uint8_t>((on & 1u) | ((((on >> 2) | (on >> 3)) & 1u) << 1));
  ka::per::setIrqBit(m, 14, m.psc_irq & 1u);
  ka::per::setIrqBit(m, 15, (m.psc_irq >> 1) & 1u);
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

// Timer D capture registers (IO 0x0AA2, 0x0AA4): the captured value while
// its capture is pending, else 0.
void Vsim_top::_multiclk__TOP__170(Vsim_top__Syms* vlSymsp) { td::captureRegisters(*vlSymsp->top_model); }

// Timer D counter tick, compare matches, dither selection and waveform
// outputs A/B.
void Vsim_top::_multiclk__TOP__189(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  td::countNets(m);
  m.psc_match_raw = td::matches(m);
}

// Timer D input filters: edges and the filter tables' outputs.
void Vsim_top::_multiclk__TOP__241(Vsim_top__Syms* vlSymsp) { td::inputNets(*vlSymsp->top_model); }

// Timer D filtered or raw input selection and capture requests.
void Vsim_top::_multiclk__TOP__273(Vsim_top__Syms* vlSymsp) { td::inputNets(*vlSymsp->top_model); }

// Timer D input-mode decoder.
void Vsim_top::_multiclk__TOP__285(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  td::LatchTerms lt[2];
  const bool restartPending =
      (m.psc_cmd & 4u) && (kivo::units::handshake::pending(m.psc_cnt_tgl, m.psc_cnt_sync2) & td::bit(td::kCommand));
  td::inputDecode(m, restartPending, lt);
}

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

// The register and handshake clocks: main_clock through the register
// side's clock-gate latch (formed by _combo__TOP__431 while main_clock is
// low). The latch's handshake terms: an event or capture on its way to the
// register side, a request on its way to the counting side.
void clockNets(Vsim_top& m) {
  const uint16_t diff = m.psc_cpu_tgl ^ m.psc_cnt_tgl;
  m.timer_d_sync_a = (m.psc_enable & 1u) && (m.psc_command_ready & 1u);
  m.timer_d_sync_b = (diff & 0x7Fu) != 0 || ((m.psc_cpu_sync1 ^ m.psc_cnt_tgl) & 0x7Fu) != 0;
  m.timer_d_sync_c = (diff & 0x180u) != 0;
  // The counting clock's gate: enabled or a handshake in flight, outside
  // sleep modes 1 and 2.
  m.timer_d_gate_enable = !(m.sleep_depth & 6u) &&
                          ((m.psc_enable & 1u) || !(m.psc_enable_ready & 1u) || !(m.psc_command_ready & 1u) ||
                           (m.timer_d_sync_b & 1u) || (m.psc_running & 1u));
  const uint8_t clk = (m.main_clock & 1u) && (m.tmrd_clock_latch & 1u);
  m.clock_net[ka::per::slot::kTmrdRegClock] = clk;
  m.clock_net[ka::per::slot::kTmrdSyncClock] = clk;
}

// The read answer of the register slot (no wait) and the interrupt pair.
void readBack(Vsim_top& m) {
  const td::Access a = access(m);
  const uint8_t byte = td::readByte(m, a.offset(), a.debug());
  ka::setSlotAnswer(m, kTmrdSlave, static_cast<uint16_t>(byte << 1));
}

// The command register and the glue inputs of the enable bit, on the main
// CPU clock (_sequent__TOP__7), from the values before the edge.
void commandRegister(Vsim_top& m) {
  const td::Access a = access(m);
  m.tmrd_control_a_write = a.write() && (m.psc_enable_ready & 1u);
  m.tmrd_ctrl_e_next = (m.psc_cmd >> 7) & 1u;
  td::commandRegister(m, a, ka::per::resetLine(m, 9));
}

// Timer D's event inputs, fault conditions and output levels. The event
// inputs come from asynchronous event users 6 and 7; the input gate is open
// while the counter runs. Nothing in this chip blocks input A or forces the
// inputs, and the chip has no test source for them (a test-mode input reads
// 0); the decode's fault requests are the held fault states, and a debugger
// halt with fault-on-halt forces both sides to their fault values.
void outputStage(Vsim_top& m) {
  td::EventIn in;
  in.events = static_cast<uint8_t>((m.async_user_events >> 6) & 3u);
  in.gate = m.psc_running & 1u;
  in.testMode = m.test_mode & 1u;
  in.clear = m.tmrd_input_clear & 3u;
  td::eventInputs(m, in);
  td::outputStage(m, m.psc_debug_fault & 1u);
}

}  // namespace psc
}  // namespace ka
