// Main clock controller, prescaler and clock nets: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// A register with an asynchronous reset reads that reset as the net whose
// rising edge runs its rule (the trigger slot), so the edge and the level it
// tests are one signal; the synchronous clear (reset line 9) and resets that
// only qualify a rule are read from reset_lines.
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/clk_support.h"

namespace {

using namespace ka::clk;

constexpr uint8_t kSources = 0x0F;  // the four clock sources, bit k for source k

// Per-source synchroniser of the gate request, on the falling edge of source k
// or the rising edge of reset line 11.
template <unsigned K>
void gateSync(Vsim_top& m) {
  static_assert(K < 4, "four clock sources");
  uint8_t(&stage)[2] = m.clkctrl_gate_sync[K];
  if (net(m, kSlotLine11)) {
    stage[0] = 0;
    stage[1] = 0;
  } else {
    stage[1] = stage[0];
    stage[0] = (m.clkctrl_gate_request >> K) & 1u;
  }
  m.clkctrl_gate_enable = static_cast<uint8_t>((m.clkctrl_gate_enable & ~(1u << K)) | (stage[1] << K));
}

// Gate enable of source k re-sampled on the source's rising edge.
template <unsigned K>
void gateRise(Vsim_top& m) {
  static_assert(K < 4, "four clock sources");
  m.clkctrl_gate_enable_rise[K] = (m.clkctrl_gate_enable >> K) & 1u;
}

}  // namespace

// Clock-controller registers IO 0x60/0x64, request, current source and main-domain gate synchroniser.
void Vsim_top::clkctrl_main_edge(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine11)) {
    m.clkctrl_request_prev = 1;
    m.clkctrl_current = 1;
    m.clkctrl_gate_main_sync[0] = 0;
    m.clkctrl_gate_main_sync[1] = 0;
    m.clkctrl_source_select = 0;
    m.clkctrl_clock_out = 0;
    m.clkctrl_reg64 = 0;
  } else {
    // Every right-hand side is a value from before this edge.
    const uint8_t ready = m.clkctrl_request_ready & kSources;
    const bool busy = m.clkctrl_busy & 1u;
    m.clkctrl_request_prev = m.clkctrl_request & kSources;
    if (ready != 0) m.clkctrl_current = ready;
    m.clkctrl_gate_main_sync[1] = m.clkctrl_gate_main_sync[0];
    m.clkctrl_gate_main_sync[0] = m.clkctrl_gate_enable & kSources;
    if (resetLine(m, kLineClear)) {
      m.clkctrl_reg64 = 0;
      m.clkctrl_source_select = 0;
      m.clkctrl_clock_out = 0;
    } else {
      const LaneAccess io = lane(m, kLaneClkctrl);
      if (io.bootRomWrite(kOffset8, 4)) m.clkctrl_reg64 = io.dataBit(0);
      // While a switch is under way the source select is not written.
      if (!busy && io.protectedWrite(kOffset8, 0, m.clkctrl_lock & 1u)) {
        m.clkctrl_source_select = io.data() & 3u;
        m.clkctrl_clock_out = io.dataBit(7);
      }
    }
  }
  m.clkctrl_request = static_cast<uint8_t>(1u << (m.clkctrl_source_select & 3u));
  m.clkctrl_busy = (m.clkctrl_request != m.clkctrl_current) || (m.clkctrl_current != m.clkctrl_gate_main_sync[1]);
}

// Gate synchroniser of clock source 0 on its falling edge.
void Vsim_top::clkctrl_gate_sync0(Vsim_top__Syms* vlSymsp) { gateSync<0>(*vlSymsp->top_model); }

// Gate synchroniser of clock source 1 on its falling edge.
void Vsim_top::clkctrl_gate_sync1(Vsim_top__Syms* vlSymsp) { gateSync<1>(*vlSymsp->top_model); }

// Gate synchroniser of clock source 2 on its falling edge.
void Vsim_top::clkctrl_gate_sync2(Vsim_top__Syms* vlSymsp) { gateSync<2>(*vlSymsp->top_model); }

// Gate synchroniser of clock source 3 on its falling edge.
void Vsim_top::clkctrl_gate_sync3(Vsim_top__Syms* vlSymsp) { gateSync<3>(*vlSymsp->top_model); }

// Sources in use and the clock-control lock IO 0x62.
void Vsim_top::clkctrl_in_use_lock(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.clkctrl_in_use = (m.clkctrl_gate_main_sync[1] | m.clkctrl_request_prev) & kSources;
  if (net(m, kSlotLine11) || resetLine(m, kLineClear)) {
    m.clkctrl_lock = 0;
  } else if (m.clkctrl_lock_write & 1u) {
    m.clkctrl_lock = lane(m, kLaneClkctrl).dataBit(0);
  }
}

// Requested source masked by the ready sources.
void Vsim_top::clkctrl_request_ready_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.clkctrl_request_ready = m.clkctrl_source_ready & m.clkctrl_request & kSources;
}

// Prescaler change toggle and idle flag.
void Vsim_top::clkctrl_prescaler_handshake(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.clkctrl_prescaler_sync = m.clkctrl_prescaler_next & 1u;
  m.clkctrl_prescaler_idle = (m.clkctrl_prescaler_next & 1u) == (m.presc_ack_main & 1u);
}

// Main-clock output pin use.
void Vsim_top::clkctrl_pin_use_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.clkctrl_pin_use = ((m.clkctrl_in_use >> 3) & 1u) || (m.rtc_clock_sel & 3u) == 3 ||
                      (m.psc_clock_select & 3u) == 2 || ((m.clkctrl_osc_config >> 4) & 1u);
}

// Gate allow and gate request of the clock sources.
void Vsim_top::clkctrl_gate_request_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // Source k may be gated on only while every other source's gate is off
  // (break before make). The allow vector is a function of the gate enables,
  // which change only on the edges that run this unit, so it is recomputed
  // on each run, main-clock edges included.
  const uint8_t e = m.clkctrl_gate_enable & kSources;
  uint8_t allowed = 0;
  for (unsigned k = 0; k < 4; ++k)
    if ((e & ~(1u << k) & kSources) == 0) allowed |= static_cast<uint8_t>(1u << k);
  m.clkctrl_gate_allowed = allowed;
  m.clkctrl_gate_request = allowed & m.clkctrl_current & kSources;
}

// Gate enable of source 0 on its rising edge.
void Vsim_top::clkctrl_gate_rise0(Vsim_top__Syms* vlSymsp) { gateRise<0>(*vlSymsp->top_model); }

// Gate enable of source 1 on its rising edge.
void Vsim_top::clkctrl_gate_rise1(Vsim_top__Syms* vlSymsp) { gateRise<1>(*vlSymsp->top_model); }

// Gate enable of source 2 on its rising edge.
void Vsim_top::clkctrl_gate_rise2(Vsim_top__Syms* vlSymsp) { gateRise<2>(*vlSymsp->top_model); }

// Gate enable of source 3 on its rising edge.
void Vsim_top::clkctrl_gate_rise3(Vsim_top__Syms* vlSymsp) { gateRise<3>(*vlSymsp->top_model); }

// Prescaler register IO 0x61.
void Vsim_top::presc_register(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine11) || resetLine(m, kLineClear)) {
    m.mclk_prescale_enable = 1;
    m.mclk_prescale_div = 3;
  } else if (m.clkctrl_prescaler_write & 1u) {
    // The strobe is only given while the previous setting has arrived.
    const uint8_t data = lane(m, kLaneClkctrl).data();
    m.mclk_prescale_enable = data & 1u;
    m.mclk_prescale_div = (data >> 1) & 0x0Fu;
  }
}

// Sample of the prescaler selector for the source domain.
void Vsim_top::presc_div_sample_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t pending = (m.presc_pending & 1u) ? 0x0F : 0x00;
  m.presc_div_sample = static_cast<uint8_t>(~(m.mclk_prescale_div & pending) & 0x0Fu);
}

// Prescaler handshake and next counter values.
void Vsim_top::presc_source_step1(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.presc_pending_next = m.presc_pending & 1u;
  m.presc_count_next = m.presc_count & 0x1Fu;
  if (net(m, kSlotLine11)) {
    m.presc_pending_next = 0;
    m.presc_sync2 = 0;
    m.presc_count_next = 0;
    m.presc_ack = 0;
    m.presc_out = 0;
    m.presc_sync1 = 0;
    m.presc_div = 0;
    m.presc_running = 0;
    return;
  }
  const bool reqSeen = m.presc_req_seen & 1u;
  const bool load = m.presc_load & 1u;
  const bool zero = (m.presc_count & 0x1Fu) == 0;
  if (reqSeen) m.presc_ack ^= 1u;
  bool takePending = false;
  if (load) {
    m.presc_out = 0;
    if (m.presc_pending & 1u) {
      m.presc_pending_next = 0;  // the pending change is taken now
      takePending = true;
    }
  } else if (zero) {
    m.presc_out ^= 1u;
  }
  if (!takePending && reqSeen) m.presc_pending_next = 1;
  m.presc_sync2 = m.presc_sync1 & 1u;
  m.presc_sync1 = m.clkctrl_prescaler_sync & 1u;
  if (load) {
    m.presc_count_next = m.presc_start & 0x1Fu;
    m.presc_div = m.presc_new_div & 0x0Fu;
    m.presc_running = m.presc_new_enable & 1u;
  } else if (zero) {
    m.presc_count_next = m.presc_reload & 0x1Fu;
  } else if (m.presc_running & 1u) {
    m.presc_count_next = static_cast<uint8_t>((m.presc_count - 1u) & 0x1Fu);
  }
}

// Main-clock bypass and tick enable.
void Vsim_top::presc_tick_registers(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.main_clock_bypass = m.presc_bypass & 1u;
  m.prescaler_tick_enable = (m.presc_tick & 1u) && !(m.presc_bypass & 1u);
}

// Prescaler counter, load point and tick.
void Vsim_top::presc_source_step2(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool line11 = net(m, kSlotLine11);
  m.presc_tick = (((m.presc_count & 0x1Fu) == 0) || (m.presc_bypass & 1u)) && !line11;
  m.presc_count = m.presc_count_next & 0x1Fu;
  m.presc_zero = m.presc_count == 0;
  const bool nextLoad = (m.presc_zero && (m.presc_out & 1u)) || !(m.presc_running & 1u);
  if (line11) {
    m.presc_bypass = 0;
    m.presc_new_div = 3;
    m.presc_new_enable = 1;
    m.presc_load = nextLoad;
  } else {
    // presc_load and presc_pending are still the previous edge's values here.
    if (m.presc_load & 1u) m.presc_bypass = !(m.presc_new_enable & 1u);
    const bool pending = m.presc_pending & 1u;
    m.presc_load = nextLoad;
    if (pending) {
      m.presc_new_enable = m.mclk_prescale_enable & 1u;
      m.presc_new_div = static_cast<uint8_t>(~m.presc_div_sample & 0x0Fu);
    }
  }
  m.presc_pending = m.presc_pending_next & 1u;
  m.presc_req_seen = ((m.presc_ack ^ m.presc_sync2) & 1u) && !(m.presc_pending & 1u);
  const uint32_t index = ((m.presc_div & 0x0Fu) << 4) | (m.presc_new_div & 0x0Fu);
  m.presc_start = ka::lookup(
      __Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_start_value,
      index);
  m.presc_reload = ka::lookup(
      __Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_reload_value,
      index);
}

// Main-clock divider toggle.
void Vsim_top::main_clock_divider_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.main_clock_divider = net(m, kSlotLine11) ? 0 : !(m.main_clock_divider & 1u);
}

// ---- statements of the shared blocks -------------------------------------------

namespace ka {
namespace clkctrl {

using namespace ka::clk;

void registers(Vsim_top& m) {
  if (net(m, kSlotLine10)) {
    m.clkctrl_ready_sync = 0;
    m.clkctrl_source_ready = 0;
    m.presc_ack_sync = 0;
    m.presc_ack_main = 0;
    m.clkctrl_prescaler_next = 0;
    m.osc0_standby = 0;
    m.osc_freq_select = 0xA0;  // 20 MHz, calibration 0x20
    m.osc0_temp_calib = 0;
    m.osc0_calib_lock = 0;
    m.osc_a_standby = 0;
    m.osc1_standby = 0;
    return;
  }
  // Ready flags of the switch sources (osc_main, osc_ulp, osc_xtal, clk_ext),
  // each through two main-clock registers.
  const uint8_t ready = static_cast<uint8_t>((m.osc0_startup_done & 1u) | (m.ulp_ready & 1u) << 1 |
                                             (m.osc2_ready_sync[1] & 1u) << 2 | (m.oscsync_in4[1] & 1u) << 3);
  m.clkctrl_source_ready = m.clkctrl_ready_sync & kSources;
  m.clkctrl_ready_sync = ready;
  // The prescaler's acknowledge toggle, back in this domain; an accepted
  // write of IO 0x61 flips the request toggle.
  m.presc_ack_main = m.presc_ack_sync & 1u;
  m.presc_ack_sync = m.presc_ack & 1u;
  if (m.clkctrl_prescaler_write & 1u) m.clkctrl_prescaler_next ^= 1u;
  if (resetLine(m, kLineClear)) return;
  const bool lock = m.clkctrl_lock & 1u;
  const LaneAccess o0 = lane(m, kLaneOsc0);
  // IO 0x71/0x72: protected while osc_main drives the main clock under the
  // lock, refused while the calibration lock is set; the boot code may write.
  const bool locked0 = lock && (m.clkctrl_in_use & 1u);
  auto calibWrite = [&](unsigned n) {
    return !(m.osc0_calib_lock & 1u) && (o0.protectedWrite(kOffset4, n, locked0) || o0.bootRomWrite(kOffset4, n));
  };
  if (o0.strobe() && o0.select() && o0.isProtected() && o0.offset(kOffset4) == 0) m.osc0_standby = o0.dataBit(1);
  if (calibWrite(1)) m.osc_freq_select = o0.data();
  if (calibWrite(2)) m.osc0_temp_calib = o0.data() & 0x0Fu;
  const LaneAccess oa = lane(m, kLaneOscA);
  if (oa.bootRomWrite(kOffset4, 0)) m.osc_a_standby = oa.dataBit(1);
  const LaneAccess o1 = lane(m, kLaneOsc1);
  if (o1.strobe() && o1.select() && o1.isProtected() && o1.offset(kOffset4) == 0) m.osc1_standby = o1.dataBit(1);
}

void lockWrite(Vsim_top& m) {
  m.clkctrl_lock_write = lane(m, kLaneClkctrl).protectedWrite(kOffset8, 2, m.clkctrl_lock & 1u);
}

void prescalerWriteAndRead(Vsim_top& m) {
  const LaneAccess io = lane(m, kLaneClkctrl);
  // IO 0x61 accepts a write only while the previous setting has arrived.
  m.clkctrl_prescaler_write =
      (m.clkctrl_prescaler_idle & 1u) && io.protectedWrite(kOffset8, 1, m.clkctrl_lock & 1u);
  uint8_t byte = 0;
  switch (io.offset(kOffset8)) {
    case 0: byte = static_cast<uint8_t>((m.clkctrl_source_select & 3u) | (m.clkctrl_clock_out & 1u) << 7); break;
    case 1: byte = static_cast<uint8_t>((m.mclk_prescale_enable & 1u) | (m.mclk_prescale_div & 0x0Fu) << 1); break;
    case 2: byte = m.clkctrl_lock & 1u; break;
    case 3:
      byte = static_cast<uint8_t>((m.clkctrl_busy & 1u) | (!(m.clkctrl_prescaler_idle & 1u)) << 1 |
                                  (m.clkctrl_source_ready & kSources) << 4);
      break;
    case 4: byte = m.clkctrl_reg64 & 1u; break;
    default: break;
  }
  m.clkctrl_read_word = static_cast<uint16_t>((m.clkctrl_read_word & 1u) | byte << 1);
  setSlotAnswer(m, kLaneClkctrl, static_cast<uint16_t>(byte << 1));
  // Run nets of the oscillator cells: high while the oscillator is asked to
  // run (its clear-type cell is then held clear and its start-up armed).
  m.clock_net[65] = m.osc_run_request & 1u;
  m.clock_net[62] = (m.osc_run_request >> 1) & 1u;
  m.clock_net[68] = (m.osc_run_request >> 2) & 1u;
  m.clock_net[73] = m.osc2_enable & 1u;
}

void requests(Vsim_top& m) {
  // Switch sources in use: selected, committed to, or still gated on.
  const uint8_t use = (m.clkctrl_in_use | m.clkctrl_request | m.clkctrl_current) & kSources;
  const bool ulpEnabled = !(m.osc1_ctrl_b0 & 1u);
  uint8_t req = 0;
  if ((use & 1u) || (m.osc0_ctrl_b0 & 1u) || (m.osc0_standby & 1u)) req |= 1u;
  // The fast divider runs the programming interface's source clock while
  // the interface domain is in reset (so that its reset synchroniser can
  // release it) or while the interface wants its clock.
  m.clkdiv_b_hold = !resetLine(m, kLineInterface);
  m.clkdiv_b_run = interfaceWantsClock(m);
  const bool dividerTerm = !(m.clkdiv_b_hold & 1u) || (m.clkdiv_b_run & 1u);
  // The fast oscillator: its standby bit, or a unit that runs on it: the
  // interface's fast divider (held until its enable has fallen, so the
  // divider stops cleanly), the NVM controller's timing clock, and timer D
  // counting on it.
  const bool dividerOn = dividerTerm || (m.clkdiv_b_enable_sync[0] & 1u) || (m.clkdiv_b_enable_sync[1] & 1u);
  const bool nvmTiming = (m.nvm_clock_request >> 1) & 1u;
  if ((m.osc_a_standby & 1u) || dividerOn || nvmTiming || timerDWantsFast(m)) req |= 2u;
  if (ulpEnabled) req |= 4u;
  if ((use & 4u) || (m.osc2_enable & 1u) || (m.rtc_clock_sel & 3u) == 2) req |= 8u;
  m.osc_run_request = req;
  // clk_ext is switched on by its synchroniser when it is selected.
  m.osc_in4_control = static_cast<uint8_t>((m.osc_in4_control & 0x0Fu) | ((use >> 3) & 1u) << 4);
  // Each request is held until its synchronised copy has followed it.
  const uint8_t synced = static_cast<uint8_t>((m.oscsync_in0[1] & 1u) | (m.oscsync_in1[1] & 1u) << 1 |
                                              (m.oscsync_in2[1] & 1u) << 2 | (m.oscsync_in3[1] & 1u) << 3);
  uint8_t mask = (req | synced) & 0x0Fu;
  if (!ulpEnabled) mask &= static_cast<uint8_t>(~4u);
  // While the slow domain is in reset or the host asks for a reset, every
  // request is withdrawn: a mask of 0 runs every clock, so the reset chain
  // always has its clocks.
  if (resetLine(m, kLine11) || (m.reset_request & 7u)) mask = 0;
  m.clock_request_mask = mask;
}

void oscReadBack(Vsim_top& m) {
  const LaneAccess o0 = lane(m, kLaneOsc0), oa = lane(m, kLaneOscA), o1 = lane(m, kLaneOsc1),
                   o2 = lane(m, kLaneOsc2);
  static constexpr uint8_t kNone = 0;
  uint8_t b0 = kNone, ba = kNone, b1 = kNone, b2 = kNone;
  switch (o0.offset(kOffset4)) {
    case 0: b0 = static_cast<uint8_t>((m.osc0_standby & 1u) << 1); break;
    case 1: b0 = m.osc_freq_select; break;
    case 2: b0 = static_cast<uint8_t>((m.osc0_temp_calib & 0x0Fu) | (m.osc0_calib_lock & 1u) << 7); break;
    default: b0 = static_cast<uint8_t>((m.osc0_ctrl_b0 & 1u) | (m.osc0_ctrl_b12 & 3u) << 1); break;
  }
  switch (oa.offset(kOffset4)) {
    case 0: ba = static_cast<uint8_t>((m.osc_a_standby & 1u) << 1); break;
    case 1: ba = static_cast<uint8_t>((m.osc_calib_a & 0x0Fu) | (m.osc_calib_a_b7 & 1u) << 7); break;
    case 2: ba = static_cast<uint8_t>((m.osc_ctrl_a_b0 & 1u) | (m.osc_ctrl_a_b1 & 1u) << 1); break;
    default: break;
  }
  switch (o1.offset(kOffset4)) {
    case 0: b1 = static_cast<uint8_t>((m.osc1_standby & 1u) << 1); break;
    case 1: b1 = m.osc1_calib & 0x3Fu; break;
    case 2: b1 = static_cast<uint8_t>((m.osc1_ctrl_b0 & 1u) | (m.osc1_ctrl_b1 & 1u) << 1); break;
    default: break;
  }
  switch (o2.offset(kOffset4)) {
    case 0:
      b2 = static_cast<uint8_t>((m.osc2_enable & 1u) | (m.osc2_ctrl_b1 & 1u) << 1 | (m.osc2_select & 1u) << 2 |
                                (m.osc2_startup & 3u) << 4);
      break;
    case 1:
      b2 = static_cast<uint8_t>((m.osc2_ctrl2_b0 & 1u) | (m.osc2_ctrl2_b1 & 1u) << 1 | (m.osc2_ctrl2_b2 & 1u) << 2 |
                                (m.osc2_ctrl2_b7 & 1u) << 7);
      break;
    default: break;
  }
  setSlotAnswer(m, kLaneOsc0, static_cast<uint16_t>(b0 << 1));
  setSlotAnswer(m, kLaneOscA, static_cast<uint16_t>(ba << 1));
  setSlotAnswer(m, kLaneOsc1, static_cast<uint16_t>(b1 << 1));
  setSlotAnswer(m, kLaneOsc2, static_cast<uint16_t>(b2 << 1));
}

}  // namespace clkctrl
}  // namespace ka
