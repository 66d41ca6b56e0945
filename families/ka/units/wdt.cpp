// Watchdog: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/common/units/watchdog.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/irqctrl_logic.h"
#include "families/ka/units/rstctrl_inputs.h"
#include "families/ka/units/rstctrl_logic.h"
#include "families/ka/units/sleep_logic.h"
#include "families/ka/units/slot_edges.h"
#include "families/ka/units/sys_logic.h"
#include "families/ka/units/settle_tails.h"
#include "families/ka/units/wdt_logic.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> (n & 15u)) & 1u; }
// Nets of the system blocks read as trigger slots.
constexpr unsigned kTmrdSlave = 39;  // IO 0x0A80-0x0ABF
constexpr unsigned kSlotTmrdClock = 6;
constexpr unsigned kSlotTmrdReset = 13;
constexpr unsigned kSlotLine11 = 24;
constexpr unsigned kSlotWatchdogReset = 165;
constexpr unsigned kSlotRtcDomainReset = 168;
constexpr unsigned kSlotRtcPrescReset = 222;
inline unsigned rstreqExternal(const Vsim_top& m) { return m.clock_net[ka::slot::kRstreqExternal] & 1u; }
}  // namespace

// The watchdog is families/common/units/watchdog.h, bound here to KA.
namespace {

struct KaWdtBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ka::wdt::kSlave;
  static constexpr unsigned kSlotClock = ka::slot::kWdtClock;
  static constexpr unsigned kSlotCountClear = ka::slot::kWdtCountClear;
  static constexpr unsigned kSlotExternalReset = ka::slot::kRstreqExternal;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static bool rose(const Vsim_top& m, unsigned s) { return ka::edges::rose(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setSlotAnswer(m, s, answer); }
};
using Watchdog = qix::wdt::Watchdog<KaWdtBinding>;

}  // namespace

// Watchdog control sample, transfer and domain register.
void Vsim_top::wdt_transfer_update(Vsim_top__Syms* vlSymsp) { Watchdog::transferUpdate(*vlSymsp->top_model); }

// Watchdog halt and timeout synchronisers.
void Vsim_top::wdt_sync_update(Vsim_top__Syms* vlSymsp) { Watchdog::syncUpdate(*vlSymsp->top_model); }

// Watchdog bit of the reset source.
void Vsim_top::wdt_reset_source_update(Vsim_top__Syms* vlSymsp) {
  Watchdog::resetSourceUpdate(*vlSymsp->top_model);
}

// Watchdog request toggles and idle flags.
void Vsim_top::wdt_request_toggles(Vsim_top__Syms* vlSymsp) { Watchdog::requestToggles(*vlSymsp->top_model); }

// The watchdog's 14-bit ripple counter.
void Vsim_top::wdt_counter_update(Vsim_top__Syms* vlSymsp) { Watchdog::counterUpdate(*vlSymsp->top_model); }

namespace ka {
namespace tails {
void watchdogIdle(Vsim_top& m) { Watchdog::requestIdle(m); }
}  // namespace tails

namespace wdt {
namespace {
}  // namespace

int compareValue(unsigned code) { return qix::wdt::compareValue(code); }
void registers(Vsim_top& m) { Watchdog::registers(m); }
void mainHandshake(Vsim_top& m) { Watchdog::mainHandshake(m); }
void domain(Vsim_top& m) { Watchdog::domain(m); }
void compares(Vsim_top& m) { Watchdog::compares(m); }
void windowDecode(Vsim_top& m) { Watchdog::windowDecode(m); }

void readAnswers(Vsim_top& m) {
  ka::rstctrl::readAnswer(m);  // IO 0x0040-0x0042
  sleep::readAnswer(m);
  Watchdog::readAnswer(m);
  irqctrl::readAnswer(m);
}

}  // namespace wdt

namespace tmrd_seq {

PhaseOut nextPhase(const PhaseIn& in) {
  PhaseOut out{0, static_cast<uint8_t>(in.phase & 7u), false, false};
  auto step = [&out](unsigned k) { out.step = static_cast<uint8_t>(1u << k); };
  auto hold = [&out, &in] {
    out.takeHold = in.captureFlag;
    out.cycleEnd = true;
  };
  const bool sideB = (in.phase >> 2) & 1u;
  switch (in.mode & 3u) {
    case 0:
      if (!in.running || in.stopA) {
        step(5), out.nextPhase = 0, hold();
      } else if (in.stopB) {
        step(3), out.nextPhase = 4;
      } else if (in.match[3]) {
        step(4), out.nextPhase = 0, hold();
      } else {
        step(0);
        if (in.match[2]) out.nextPhase |= 2;
        if (in.match[0]) out.nextPhase |= 1;
        if (in.match[1]) out.nextPhase = static_cast<uint8_t>((out.nextPhase & 6u) | 4u);
      }
      break;
    case 1:
    case 2: {
      const unsigned softStep = (in.mode & 3u) == 1 ? 0 : 4;
      if (!in.running || in.stopA) {
        step(5), out.nextPhase = 0, hold();
      } else if (in.stopB) {
        step(5), out.nextPhase = 4;
      } else if (in.match[3] && sideB) {
        step(4), out.nextPhase = 0, hold();
      } else if (in.match[2] && sideB) {
        step(softStep), out.nextPhase = 6;
      } else if (in.match[1] && !sideB) {
        step(4), out.nextPhase = 4;
      } else if (in.match[0] && !sideB) {
        step(softStep), out.nextPhase = 1;
      } else {
        step(0);
      }
      break;
    }
    default:
      if (!in.running) {
        step(2), out.nextPhase = 0;
      } else if (!in.disabled && !in.inputGate) {
        step(2);
      } else if (!sideB) {
        step(1);
        if (in.match[2]) out.nextPhase = static_cast<uint8_t>(in.phase & 5u);
        if (in.match[0]) out.nextPhase |= 1;
        if (in.match1Raw) out.nextPhase |= 4;
      } else {
        step(0);
        if (in.match[2]) out.nextPhase |= 2;
        if (in.match[0]) out.nextPhase &= 6;
        if (in.match3Raw) out.nextPhase &= 3, hold();
      }
      break;
  }
  out.nextPhase &= 7u;
  return out;
}

kivo::units::timer_d::Controls counterControls(unsigned mode, unsigned step, unsigned nextPhase, bool cycleEnd) {
  kivo::units::timer_d::Controls c;
  (void)mode;  // the step flags already carry the mode's choice
  c.up = step & 1u;
  c.down = (step >> 1) & 1u;
  c.reloadCmp3 = (step >> 2) & 1u;
  c.reloadCmp1 = (step >> 3) & 1u;
  c.clearOnTick = (step >> 4) & 1u;
  c.clearNow = (step >> 5) & 1u;
  c.cycleEnd = cycleEnd;
  c.nextPhase = static_cast<uint8_t>(nextPhase & 7u);
  return c;
}

}  // namespace tmrd_seq
}  // namespace ka

// Timer D's counting clock: the source that IO 0x0A80 bits 6-5 select in the
// clock tree (bit 5), through its gate latch, which follows while the source
// is low. It runs right after
// the system block, apart from it so that the evaluations in which only the
// oscillators move run it alone.
void Vsim_top::tmrd_clock_gate(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool test = ka::sysin::test_mode(m) & 1u;
  const unsigned source0 = (m.clock_tree >> 5) & 1u;
  if (!source0) m.tmrd_gate_latch = test || (m.timer_d_gate_enable & 1u) || line(m, 4);
  m.clock_net[kSlotTmrdClock] = static_cast<uint8_t>((m.tmrd_gate_latch & 1u) & source0);
}

// System block: reset and clock nets, the clock controller's strobes and
// read-back, the watchdog compares, the sleep status, timer D's clock and the
// programming interface's link nets.
void Vsim_top::_combo__TOP__431(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool test = ka::sysin::test_mode(m) & 1u;
  m.reset_line0 = static_cast<uint8_t>(line(m, 0));
  m.reset_line0_nt = static_cast<uint8_t>(line(m, 0) && !test);
  m.reset_line4 = static_cast<uint8_t>(line(m, 4));
  m.reset_line11 = static_cast<uint8_t>(line(m, 11));
  m.clock_net[kSlotLine11] = m.reset_line11;
  m.clock_net[kSlotWatchdogReset] = m.reset_line0;
  m.clock_net[kSlotRtcDomainReset] = static_cast<uint8_t>(line(m, 1));

  // Timer D's clock follows, from tmrd_clock_gate (nothing below reads it).

  // Timer D's register access: the slave word of IO 0x0A80-0x0ABF.
  {
    const uint32_t lane = ka::io::lane(m, kTmrdSlave);
    const bool sv = (lane & (ka::io::kSelect | ka::io::kStrobe)) == (ka::io::kSelect | ka::io::kStrobe);
    const unsigned o = ka::io::address(lane) & 0x3Fu;
    const uint8_t d = ka::io::data(lane);
    const bool enabled = m.psc_enable & 1u;
    const bool syncA = m.timer_d_sync_a & 1u;
    m.tmrd_access = sv && (m.psc_enable_ready & 1u);
    m.tmrd_enable_change = o == 0x00 && m.tmrd_access && enabled != (d & 1u);
    m.tmrd_command_write = o == 0x04 && (d & 0x80u) && enabled && m.tmrd_access;
    m.tmrd_sync_req = m.tmrd_enable_change || m.tmrd_command_write;
    m.tmrd_sync_start = (syncA && o == 0x04 && (d & 0x1Fu)) || m.tmrd_sync_req ||
                        (syncA && (m.psc_auto_update & 1u) && ((o == 0x2B && (m.psc_compare_mirror & 1u)) || o == 0x2F));
    if (!(m.main_clock & 1u))
      m.tmrd_clock_latch = enabled || (m.timer_d_sync_b & 1u) || (m.timer_d_sync_c & 1u) ||
                           !(enabled || (m.psc_enable_ready & 1u)) || sv || line(m, 9) || m.tmrd_sync_start ||
                           !(m.tmrd_sync_start || (m.psc_command_ready & 1u)) || test;
  }

  ka::clkctrl::prescalerWriteAndRead(m);
  ka::wdt::compares(m);
  ka::wdt::readAnswers(m);
  ka::sleep::statusDecode(m);

  // The programming interface's link nets.
  const uint32_t in = ka::sysin::dbgif_link_in(m);  // bits 0-8: dbgif_in_a .. dbgif_in_i
  const auto b = [in](unsigned n) { return (in >> n) & 1u; };
  const unsigned mode = ka::sysin::dbgif_mode(m) & 3u, pair = ka::sysin::dbgif_pair(m) & 3u;
  const unsigned count = ka::sysin::dbgif_count(m) & 15u;
  m.dbgif_slot = static_cast<uint8_t>((b(0) || b(1)) ? 16u : mode == 3 ? 8u : mode == 2 ? 4u : mode == 1 ? 2u : 1u);
  m.dbgif_parity_ok = !b(2) && b(3) && ((pair ^ (pair >> 1)) & 1u) == 0;
  if (b(4) && b(1)) {
    m.dbgif_taken = count == 1;
    m.dbgif_take = m.dbgif_taken && b(4);
  } else if (count == 0 && !b(5)) {
    m.dbgif_taken = (b(6) && b(7)) || b(1) || (!b(6) && b(8));
    m.dbgif_take = m.dbgif_taken && b(4);
  } else {
    m.dbgif_taken = 0;
    m.dbgif_take = 0;
  }
  m.dbgif_valid = m.dbgif_parity_ok && ((ka::sysin::dbgif_word(m) >> 23) & 1u);
  m.cpu_req_b = static_cast<uint8_t>(((b(0) || b(1)) ? 2u : 0u) |
                                     (!(((ka::sysin::dbgif_state(m) >> 4) & 1u) || b(0)) ? 1u : 0u));
  m.pa3_sys_request = b(0) || b(1) || (ka::sysin::pa3_req_in(m) & 1u);

  // Clock nets of the interface and the CPU side.
  const unsigned phase = m.cpu_state & 7u;
  const uint32_t dword = ka::sysin::dbgif_word(m);
  m.dbgif_clock = static_cast<uint8_t>(test ? line(m, 8) : ka::sysin::dbgif_clock_in(m) & 1u);
  m.cpu_aux_clock = static_cast<uint8_t>(test ? ka::sysin::cpu_aux_clock_in(m) & 1u
                                              : (((dword >> 22) & 1u) && phase == 4));

  // CPU request groups.
  const bool reqEnable = ka::sysin::cpu_req_enable(m) & 1u;
  uint32_t req = m.cpu_req_lines & 0x1FFFFu & ~((1u << 2) | (1u << 15));
  req |= ((m.cpu_req_b & 1u) && reqEnable ? 1u : 0u) << 2;
  req |= (reqEnable && ((m.cpu_req_b >> 1) & 1u) ? 1u : 0u) << 15;
  m.cpu_req_lines = req;
  m.cpu_req_groups = static_cast<uint8_t>(((req & 0x3u) != 0) | ((req & 0x1Cu) != 0) << 1 |
                                          ((req & 0x7E0u) != 0) << 2 | ((req & 0x1800u) != 0) << 3 |
                                          ((req & 0x1E000u) != 0) << 4);
  m.cpu_group0 = (m.cpu_req_groups & 1u) && !test;
  m.cpu_group1 = ((m.cpu_req_groups >> 1) & 1u) && !test;
  m.cpu_group2 = ((m.cpu_req_groups >> 2) & 1u) && !test;
  m.cpu_group3 = ((m.cpu_req_groups >> 3) & 1u) && !test;

  // CPU-side state decode.
  const unsigned s3 = ka::sysin::cpu_state3(m) & 7u;
  const bool a = ka::sysin::cpu_state_in_a(m) & 1u, bb = ka::sysin::cpu_state_in_b(m) & 1u;
  const bool c = ka::sysin::cpu_state_in_c(m) & 1u;
  const uint32_t decode = ka::sysin::cpu_decode(m);
  m.cpu_req_a = (((decode >> 17) & 1u) || ((decode >> 15) & 1u) || ((decode >> 11) & 1u) ||
                 (ka::sysin::cpu_skip_in(m) & 1u)) &&
                !(phase == 4 || (ka::sysin::cpu_hold_in(m) & 1u));
  unsigned e1 = 0, e2 = 0, code = 0, mask = 0, dsel = 0, flag = 0;
  switch (s3) {
    case 0:
      if (m.cpu_req_a) {
        e1 = 1, code = 1, mask = a ? 1 : 0;
      } else if (c) {
        e2 = 1, code = 6, dsel = bb ? (a ? 0 : 2) : 0, flag = a;
      }
      break;
    case 1: e1 = 1, mask = a ? 2 : 0; break;
    case 2: e1 = 1, mask = a ? 4 : 0; break;
    case 5: dsel = bb ? 1 : 0; break;
    case 6: e2 = 1, code = 5, dsel = bb ? (a ? 2 : 1) : 0, flag = a; break;
    case 7: e2 = 1, code = 6, dsel = bb ? 3 : 0, flag = a; break;
    default: break;
  }
  m.cpu_dec_e1 = static_cast<uint8_t>(e1);
  m.cpu_dec_e2 = static_cast<uint8_t>(e2);
  m.cpu_dec_code = static_cast<uint8_t>(code);
  m.cpu_dec_mask = static_cast<uint8_t>(mask);
  m.cpu_dec_sel = static_cast<uint8_t>(dsel);
  m.cpu_dec_flag = static_cast<uint8_t>(flag);
  m.cpu_dec_wait = e1 || (ka::sysin::cpu_state_in_e(m) & 1u);
  m.cpu_dec_byte = static_cast<uint8_t>(((mask >> 1) & 1u) ? ka::sysin::cpu_alt_byte(m) & 0xFFu
                                                             : ka::sysin::cpu_load_word(m) & 0xFFu);
  m.cpu_ctl_bit2 = static_cast<uint8_t>(ka::sysin::cpu_ctl_in(m) & 1u);
  // Address step: -1 while waiting or on control bit 21, the instruction's
  // step field on bit 23, else 1.
  const uint32_t ctl = ka::sysin::cpu_ctl_word(m);
  m.cpu_step = static_cast<uint16_t>((((ctl >> 21) & 1u) || m.cpu_dec_wait) ? 0xFFFFu
                                     : ((ctl >> 23) & 1u)                  ? ka::sysin::cpu_rel_step(m) & 0x3Fu
                                                                           : 1u);
  m.cpu_next_addr = static_cast<uint16_t>(ka::sysin::cpu_pc_base(m) + m.cpu_step);

  // Miscellaneous nets.
  const uint32_t misc = ka::sysin::misc_in(m);
  const auto mi = [misc](unsigned n) { return (misc >> n) & 1u; };
  m.misc_and_a = static_cast<uint8_t>(mi(0) & mi(1));
  m.misc_xor_a = static_cast<uint8_t>((mi(2) ^ mi(3)) & ((ka::sysin::misc_word_a(m) >> 1) & 1u));
  m.misc_word_b = (m.misc_word_b & 0x1FFFFFF9u) | (uint32_t{m.misc_xor_a} << 2) | (mi(4) << 1);
  m.misc_and_b = static_cast<uint8_t>(((ka::sysin::misc_word_c(m) >> 2) & 1u) & mi(5));
  m.nvm_gate_a = !((ka::sysin::cpu_skip_in(m) & 1u) || ((m.int_status >> 7) & 1u)) && (ka::sysin::nvm_in_a(m) & 1u);
}

// Timer D sequencing, watchdog decode and the programming interface's
// instruction decode.
void Vsim_top::_combo__TOP__451(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool test = ka::sysin::test_mode(m) & 1u;
  // A control write reaching the real-time counter's counting domain, or its
  // domain reset, restarts the counter's prescaler.
  m.clock_net[kSlotRtcPrescReset] =
      static_cast<uint8_t>(((ka::sysin::rtc_ctrl_pulse(m) & 1u) || line(m, 1)) && !test);
  // Timer D's counting-side reset: its clock domain's reset line.
  const bool tmrdReset = line(m, 4);
  m.clock_net[kSlotTmrdReset] = static_cast<uint8_t>(test ? (m.reset_request >> 2) & 1u : tmrdReset);
  m.aux_trigger_b = !((ka::sysin::aux_b_in1(m) & ka::sysin::aux_b_in2(m) & 1u) || test);
  m.aux_trigger_a = static_cast<uint8_t>((test ? ka::sysin::aux_trigger_a_test(m) : ka::sysin::aux_trigger_a_in(m)) & 1u);
  m.tmrd_disabled = !((m.psc_enable & 1u) && (m.psc_enable_ready & 1u));
  // Clear of timer D's two input latches.
  if (test) {
    m.tmrd_input_clear = ((m.reset_request >> 2) & 1u) ? 3u : 0u;
  } else {
    // The input gate is open while the counter runs; the latches clear
    // while it is closed or the counting side is in reset.
    const bool open = m.psc_running & 1u;
    m.tmrd_input_clear = (!open || tmrdReset) ? 3u : 0u;
  }
  // Timer D's next-phase decode, output program and register load.
  {
    namespace ts = ka::tmrd_seq;
    ts::PhaseIn in{};
    in.mode = m.psc_wave_mode & 3u;
    in.phase = m.psc_phase & 7u;
    // The dithered matches, and matches 1 and 3 before the dither.
    for (unsigned k = 0; k < 4; ++k) in.match[k] = (m.psc_match_dithered >> k) & 1u;
    in.match1Raw = (m.psc_match_raw >> 4) & 1u;
    in.match3Raw = (m.psc_match_raw >> 5) & 1u;
    in.running = m.psc_running & 1u;
    in.stopA = m.psc_in_restart & 15u;
    in.stopB = m.psc_in_jump & 3u;
    in.captureFlag = true;
    in.disabled = m.tmrd_disabled & 1u;
    in.inputGate = m.psc_running & 1u;
    const ts::PhaseOut out = ts::nextPhase(in);
    m.tmrd_step = out.step;
    m.tmrd_next_phase = out.nextPhase;
    m.tmrd_take_hold = out.takeHold;
    m.psc_cycle_end = out.cycleEnd;

    // The output program follows the coming phase while the gate is open.
    const unsigned q = in.inputGate ? out.nextPhase : 0u;
    m.tmrd_prog_phase = static_cast<uint8_t>(q);
    const unsigned prog = (m.psc_override_values_a & 15u) | (m.psc_override_values_b & 15u) << 4;
    const unsigned q0 = q & 1u, q1 = (q >> 1) & 1u, q2 = (q >> 2) & 1u;
    const unsigned defaultA = m.psc_fault_values & 1u, defaultB = (m.psc_fault_values >> 1) & 1u;
    unsigned a, b;
    if (in.mode == 0) {
      a = (prog >> (q0 ? 0 : 1)) & 1u;
      b = (prog >> (q1 ? 6 : 7)) & 1u;
    } else if (!q2 && !q1) {
      a = (prog >> (q0 ? 1 : 0)) & 1u;
      b = (prog >> (q0 ? 5 : 4)) & 1u;
    } else if (!q2 || q0) {
      a = defaultA, b = defaultB;
    } else {
      a = (prog >> (q1 ? 3 : 2)) & 1u;
      b = (prog >> (q1 ? 7 : 6)) & 1u;
    }
    m.tmrd_out_a = static_cast<uint8_t>(a);
    m.tmrd_out_b = static_cast<uint8_t>(b);

    // A command waiting on the counting side asks for the load.
    namespace td = kivo::units::timer_d;
    const bool loadReq = (kivo::units::handshake::pending(m.psc_cnt_tgl, m.psc_cnt_sync2) & td::bit(td::kCommand)) != 0;
    const bool cmd0 = m.psc_cmd & 1u, cmd1 = (m.psc_cmd >> 1) & 1u;
    bool now = false, flag = false;
    if (!in.running || (loadReq && cmd1)) {
      now = flag = true;
    } else if (loadReq && cmd0) {
      // A sync at the end of the cycle loads where the decode takes its
      // hold value.
      now = out.takeHold;
      flag = !in.inputGate || out.takeHold;
    } else {
      flag = loadReq;
    }
    m.tmrd_load_now = now;
    m.tmrd_load_flag = flag;
    const uint16_t mask12 = now ? 0x0FFFu : 0u;
    static constexpr unsigned kCompareOrder[4] = {0, 2, 1, 3};  // IO 0x0AA8, 0x0AAC, 0x0AAA, 0x0AAE
    for (unsigned k = 0; k < 4; ++k)
      m.tmrd_cmp_xfer[k] = static_cast<uint16_t>(~(m.psc_compare[kCompareOrder[k]] & mask12) & 0x0FFFu);
    const uint8_t mask8 = now ? 0xFFu : 0u;
    const uint8_t ctl[6] = {static_cast<uint8_t>(m.psc_dither_select & 3u), static_cast<uint8_t>(m.psc_dither_value & 15u),
                            m.psc_delay_value, static_cast<uint8_t>(m.psc_delay_select & 3u),
                            static_cast<uint8_t>(m.psc_delay_trigger & 3u), static_cast<uint8_t>(m.psc_delay_prescale & 3u)};
    static constexpr uint8_t kWidth[6] = {0x03, 0x0F, 0xFF, 0x03, 0x03, 0x03};
    for (unsigned k = 0; k < 6; ++k) m.tmrd_ctl_xfer[k] = static_cast<uint8_t>(~(ctl[k] & mask8) & kWidth[k]);
  }
  ka::wdt::windowDecode(m);
  const ka::progif::LinkNets link{((ka::sysin::dbgif_link_in(m) >> 4) & 1u) != 0, (m.dbgif_take & 1u) != 0,
                                  (m.dbgif_valid & 1u) != 0, ka::sysin::dbgif_word(m)};
  ka::progif::decodeInstruction(m, link);
}
