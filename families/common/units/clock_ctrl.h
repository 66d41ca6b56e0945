// Main clock controller of the chips of the KA design (IO 0x0060-0x0064)
// with the main-clock prescaler and the oscillators' register side (IO
// 0x0070-0x007F).
//
// Registers: 0x60 bits 1-0 source select (the internal oscillator, the
// ultra-low-power oscillator, the crystal oscillator, the external clock),
// bit 7 clock output; 0x61 bit 0 prescaler enable, bits 4-1 prescaler code;
// 0x62 bit 0 lock; 0x63 bit 0 switch busy, bit 1 prescaler busy, bits 7-4
// source ready; 0x64 bit 0 (boot code only). IO 0x60-0x62 are protected and
// refused while locked; IO 0x61 also while the previous setting is still
// crossing. Reset line 11 and the peripheral clear (line 9) restore them.
//
// The switch changes source without glitches: a source's gate is enabled
// only once every other gate is off, each gate synchronised on its own
// source clock. The prescaler runs in the source domain: a toggle handshake
// carries a new setting across, and its counter divides by 2 to 64 (its
// start and reload values are lookup tables) or is bypassed.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLaneClkctrl, kLaneOsc0, kLaneOscA, kLaneOsc1, kLaneOsc2
//                                    IO slots of IO 0x60-0x67, 0x70-0x73,
//                                    0x74-0x77, 0x78-0x7B, 0x7C-0x7F
//   kSlotLine10, kSlotLine11         trigger slots of reset lines 10 and 11
//   kSlotOscRun[4]                   trigger slots of the oscillator cells' run nets
//                                    (a family without such nets leaves it out)
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//
// Optional hooks where a family's controller differs (each defaults to KA's
// behaviour):
//
//   static uint8_t oscSelectWrite(const Model&, lane::Access io, uint8_t value)
//                                    IO 0x71 after write `io` reached it (the
//                                    calibration lock is clear): the value
//                                    held; KA writes all eight bits when the
//                                    write is protected-and-unlocked, the
//                                    debugger's or the boot ROM's
//   static uint8_t readBack(const Model&, unsigned slot, unsigned offset, uint8_t byte)
//                                    the byte IO slot `slot` answers for
//                                    register `offset`, from KA's byte
//   static bool timerWantsFast(const Model&)
//                                    the timer that may count the fast
//                                    oscillator asks for it
//   static void requests(Model&, uint8_t& run, uint8_t& mask)
//                                    the oscillator run requests and the clock
//                                    request mask, from KA's, before they are
//                                    stored
//
// and the family's state carries the clkctrl_*, presc_*, osc* and clock
// fields named below; the fields other units keep (the programming
// interface's clock wants, timer D's clock select, the real-time counter's
// clock select, the NVM controller's clock request) by the same names.
#pragma once

#include <cstdint>
#include <type_traits>

#include "families/common/qix_tables.h"
#include "families/common/units/qix_lane.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace clkctrl {

template <class B>
struct Controller {
  using M = typename B::Model;
  static constexpr uint8_t kSources = 0x0F;  // the four clock sources, bit k for source k

  // Reset lines, as bits of the reset-line word (resets::RolesFor<B>).
  using Roles = resets::RolesFor<B>;
  static constexpr unsigned kLineClear = Roles::kPeriph;  // synchronous register clear, blocks IO writes
  static constexpr unsigned kLine10 = Roles::kSystem;
  static constexpr unsigned kLine11 = Roles::kSlow;
  static constexpr unsigned kLineInterface = Roles::kInterface;  // the programming interface's domain

  static bool resetLine(const M& m, unsigned bit) { return resets::line<B>(m, bit); }
  // The level of a net, as its producer last left it.
  static bool net(const M& m, unsigned slot) { return nets::level<B>(m, slot); }

  // ---- the family's hooks, else KA's behaviour ------------------------------------
  template <class T, class = void>
  struct HasOscRunNets : std::false_type {};
  template <class T>
  struct HasOscRunNets<T, std::void_t<decltype(T::kSlotOscRun)>> : std::true_type {};
  static constexpr bool kOscRunNets = HasOscRunNets<B>::value;
  template <class T = B>
  static auto oscSelectOf(const M& m, const lane::Access& io, uint8_t v, int)
      -> decltype(T::oscSelectWrite(m, io, v)) {
    return T::oscSelectWrite(m, io, v);
  }
  static uint8_t oscSelectOf(const M& m, const lane::Access& io, uint8_t v, long) {
    const bool locked = (m.clkctrl_lock & 1u) && (m.clkctrl_in_use & 1u);
    return (io.protectedWrite(lane::kOffset4, 1, locked) || io.bootRomWrite(lane::kOffset4, 1)) ? io.data() : v;
  }
  template <class T = B>
  static auto readBackOf(const M& m, unsigned slot, unsigned offset, uint8_t byte, int)
      -> decltype(T::readBack(m, slot, offset, byte)) {
    return T::readBack(m, slot, offset, byte);
  }
  static uint8_t readBackOf(const M&, unsigned, unsigned, uint8_t byte, long) { return byte; }
  template <class T = B>
  static auto requestsOf(M& m, uint8_t& run, uint8_t& mask, int) -> decltype(T::requests(m, run, mask)) {
    return T::requests(m, run, mask);
  }
  static void requestsOf(M&, uint8_t&, uint8_t&, long) {}
  // The byte IO slot `slot` answers for register `offset`.
  static uint8_t answer(const M& m, unsigned slot, unsigned offset, uint8_t byte) {
    return static_cast<uint8_t>(readBackOf(m, slot, offset, byte, 0));
  }

  // The programming interface wants its source clock: a pin-activity flag or
  // its synchronised copy, the interface's clock enable, or the end of its
  // start-up chain.
  static bool interfaceWantsClock(const M& m) {
    return ((m.prog_req_in | m.prog_rel_in | m.prog_clock_run | m.startup_done) & 1u) ||
           ((m.prog_req_sync | m.prog_rel_sync) & 3u);
  }

  // Timer D asks for its counting clock while it is enabled or a handshake is
  // in flight, outside sleep modes 1 and 2; clock select 1 counts the fast
  // oscillator. A family whose timer differs answers through its binding's
  // timerWantsFast(m).
  template <class T = B>
  static auto timerWantsFastOf(const M& m, int) -> decltype(T::timerWantsFast(m)) {
    return T::timerWantsFast(m);
  }
  static bool timerWantsFastOf(const M& m, long) {
    const bool wants = (m.psc_enable & 1u) || !(m.psc_enable_ready & 1u) || !(m.psc_command_ready & 1u);
    return (m.psc_clock_select & 3u) == 1 && !(m.sleep_depth & 6u) && wants;
  }
  static bool timerDWantsFast(const M& m) { return timerWantsFastOf(m, 0); }

  // Per-source synchroniser of the gate request, on the falling edge of source k
  // or the rising edge of reset line 11.
  template <unsigned K>
  static void gateSync(M& m) {
    static_assert(K < 4, "four clock sources");
    uint8_t(&stage)[2] = m.clkctrl_gate_sync[K];
    if (net(m, B::kSlotLine11)) {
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
  static void gateRise(M& m) {
    static_assert(K < 4, "four clock sources");
    m.clkctrl_gate_enable_rise[K] = (m.clkctrl_gate_enable >> K) & 1u;
  }

  // Clock-controller registers IO 0x60/0x64, request, current source and main-domain gate synchroniser.
  static void mainEdge(M& m) {
    if (net(m, B::kSlotLine11)) {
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
        const lane::Access io = lane::Access{B::lane(m, B::kLaneClkctrl)};
        if (io.bootRomWrite(lane::kOffset8, 4)) m.clkctrl_reg64 = io.dataBit(0);
        // While a switch is under way the source select is not written.
        if (!busy && io.protectedWrite(lane::kOffset8, 0, m.clkctrl_lock & 1u)) {
          m.clkctrl_source_select = io.data() & 3u;
          m.clkctrl_clock_out = io.dataBit(7);
        }
      }
    }
    m.clkctrl_request = static_cast<uint8_t>(1u << (m.clkctrl_source_select & 3u));
    m.clkctrl_busy = (m.clkctrl_request != m.clkctrl_current) || (m.clkctrl_current != m.clkctrl_gate_main_sync[1]);
  }

  // Sources in use and the clock-control lock IO 0x62.
  static void inUseLock(M& m) {
    m.clkctrl_in_use = (m.clkctrl_gate_main_sync[1] | m.clkctrl_request_prev) & kSources;
    if (net(m, B::kSlotLine11) || resetLine(m, kLineClear)) {
      m.clkctrl_lock = 0;
    } else if (m.clkctrl_lock_write & 1u) {
      m.clkctrl_lock = lane::Access{B::lane(m, B::kLaneClkctrl)}.dataBit(0);
    }
  }

  // Requested source masked by the ready sources.
  static void requestReady(M& m) {
    m.clkctrl_request_ready = m.clkctrl_source_ready & m.clkctrl_request & kSources;
  }

  // Prescaler change toggle, then its idle flag.
  static void prescalerHandshake(M& m) {
    m.clkctrl_prescaler_sync = m.clkctrl_prescaler_next & 1u;
    prescalerIdle(m);
  }

  // The prescaler handshake is idle while its toggle equals the acknowledge
  // (1 from the start, before the first edge).
  static void prescalerIdle(M& m) {
    m.clkctrl_prescaler_idle = (m.clkctrl_prescaler_sync & 1u) == (m.presc_ack_main & 1u);
  }

  // Main-clock output pin use.
  static void pinUse(M& m) {
    m.clkctrl_pin_use = ((m.clkctrl_in_use >> 3) & 1u) || (m.rtc_clock_sel & 3u) == 3 ||
                        (m.psc_clock_select & 3u) == 2 || ((m.clkctrl_osc_config >> 4) & 1u);
  }

  // Gate allow and gate request of the clock sources.
  static void gateRequest(M& m) {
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

  // Prescaler register IO 0x61.
  static void prescalerRegister(M& m) {
    if (net(m, B::kSlotLine11) || resetLine(m, kLineClear)) {
      m.mclk_prescale_enable = 1;
      m.mclk_prescale_div = 3;
    } else if (m.clkctrl_prescaler_write & 1u) {
      // The strobe is only given while the previous setting has arrived.
      const uint8_t data = lane::Access{B::lane(m, B::kLaneClkctrl)}.data();
      m.mclk_prescale_enable = data & 1u;
      m.mclk_prescale_div = (data >> 1) & 0x0Fu;
    }
  }

  // Sample of the prescaler selector for the source domain.
  static void prescalerDivSample(M& m) {
    const uint8_t pending = (m.presc_pending & 1u) ? 0x0F : 0x00;
    m.presc_div_sample = static_cast<uint8_t>(~(m.mclk_prescale_div & pending) & 0x0Fu);
  }

  // Prescaler handshake and next counter values.
  static void prescalerStep1(M& m) {
    m.presc_pending_next = m.presc_pending & 1u;
    m.presc_count_next = m.presc_count & 0x1Fu;
    if (net(m, B::kSlotLine11)) {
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
  static void prescalerTick(M& m) {
    m.main_clock_bypass = m.presc_bypass & 1u;
    m.prescaler_tick_enable = (m.presc_tick & 1u) && !(m.presc_bypass & 1u);
  }

  // Prescaler counter, load point and tick.
  static void prescalerStep2(M& m) {
    const bool line11 = net(m, B::kSlotLine11);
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
    m.presc_start = qix::lookup(
        __Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_start_value,
        index);
    m.presc_reload = qix::lookup(
        __Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_reload_value,
        index);
  }

  // Main-clock divider toggle.
  static void mainClockDivider(M& m) {
    m.main_clock_divider = net(m, B::kSlotLine11) ? 0 : !(m.main_clock_divider & 1u);
  }

  // Source-ready synchroniser, prescaler write toggle and acknowledge,
  // oscillator registers IO 0x70-0x72, 0x74, 0x78 (rising main clock or reset
  // line 10).
  static void registers(M& m) {
    if (net(m, B::kSlotLine10)) {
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
    const lane::Access o0 = lane::Access{B::lane(m, B::kLaneOsc0)};
    // IO 0x71/0x72: protected while osc_main drives the main clock under the
    // lock, refused while the calibration lock is set; the boot code may write.
    const bool locked0 = lock && (m.clkctrl_in_use & 1u);
    auto calibWrite = [&](unsigned n) {
      return !(m.osc0_calib_lock & 1u) && (o0.protectedWrite(lane::kOffset4, n, locked0) || o0.bootRomWrite(lane::kOffset4, n));
    };
    if (o0.strobe() && o0.select() && o0.isProtected() && o0.offset(lane::kOffset4) == 0) m.osc0_standby = o0.dataBit(1);
    if (!(m.osc0_calib_lock & 1u) && o0.strobe() && o0.select() && o0.offset(lane::kOffset4) == 1)
      m.osc_freq_select = static_cast<uint8_t>(oscSelectOf(m, o0, m.osc_freq_select, 0));
    if (calibWrite(2)) m.osc0_temp_calib = o0.data() & 0x0Fu;
    const lane::Access oa = lane::Access{B::lane(m, B::kLaneOscA)};
    if (oa.bootRomWrite(lane::kOffset4, 0)) m.osc_a_standby = oa.dataBit(1);
    const lane::Access o1 = lane::Access{B::lane(m, B::kLaneOsc1)};
    if (o1.strobe() && o1.select() && o1.isProtected() && o1.offset(lane::kOffset4) == 0) m.osc1_standby = o1.dataBit(1);
  }

  // The write strobe of IO 0x62.
  static void lockWrite(M& m) {
    m.clkctrl_lock_write = lane::Access{B::lane(m, B::kLaneClkctrl)}.protectedWrite(lane::kOffset8, 2, m.clkctrl_lock & 1u);
  }

  // The write strobe of IO 0x61, the read-back of IO 0x60-0x67 and the
  // oscillators' run nets.
  static void prescalerWriteAndRead(M& m) {
    const lane::Access io = lane::Access{B::lane(m, B::kLaneClkctrl)};
    // IO 0x61 accepts a write only while the previous setting has arrived.
    m.clkctrl_prescaler_write =
        (m.clkctrl_prescaler_idle & 1u) && io.protectedWrite(lane::kOffset8, 1, m.clkctrl_lock & 1u);
    uint8_t byte = 0;
    switch (io.offset(lane::kOffset8)) {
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
    byte = answer(m, B::kLaneClkctrl, io.offset(lane::kOffset8), byte);
    m.clkctrl_read_word = static_cast<uint16_t>((m.clkctrl_read_word & 1u) | byte << 1);
    B::setSlotAnswer(m, B::kLaneClkctrl, static_cast<uint16_t>(byte << 1));
    // Run nets of the oscillator cells: high while the oscillator is asked to
    // run (its clear-type cell is then held clear and its start-up armed).
    if constexpr (kOscRunNets) {
      m.clock_net[B::kSlotOscRun[0]] = m.osc_run_request & 1u;
      m.clock_net[B::kSlotOscRun[1]] = (m.osc_run_request >> 1) & 1u;
      m.clock_net[B::kSlotOscRun[2]] = (m.osc_run_request >> 2) & 1u;
      m.clock_net[B::kSlotOscRun[3]] = m.osc2_enable & 1u;
    }
  }

  // Oscillator run requests and clock_request_mask.
  static void requests(M& m) {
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
    requestsOf(m, req, mask, 0);
    m.osc_run_request = req;
    m.clock_request_mask = mask;
  }

  // Read-back of IO 0x70-0x7F.
  static void oscReadBack(M& m) {
    const lane::Access o0 = lane::Access{B::lane(m, B::kLaneOsc0)}, oa = lane::Access{B::lane(m, B::kLaneOscA)}, o1 = lane::Access{B::lane(m, B::kLaneOsc1)},
                     o2 = lane::Access{B::lane(m, B::kLaneOsc2)};
    static constexpr uint8_t kNone = 0;
    uint8_t b0 = kNone, ba = kNone, b1 = kNone, b2 = kNone;
    switch (o0.offset(lane::kOffset4)) {
      case 0: b0 = static_cast<uint8_t>((m.osc0_standby & 1u) << 1); break;
      case 1: b0 = m.osc_freq_select; break;
      case 2: b0 = static_cast<uint8_t>((m.osc0_temp_calib & 0x0Fu) | (m.osc0_calib_lock & 1u) << 7); break;
      default: b0 = static_cast<uint8_t>((m.osc0_ctrl_b0 & 1u) | (m.osc0_ctrl_b12 & 3u) << 1); break;
    }
    switch (oa.offset(lane::kOffset4)) {
      case 0: ba = static_cast<uint8_t>((m.osc_a_standby & 1u) << 1); break;
      case 1: ba = static_cast<uint8_t>((m.osc_calib_a & 0x0Fu) | (m.osc_calib_a_b7 & 1u) << 7); break;
      case 2: ba = static_cast<uint8_t>((m.osc_ctrl_a_b0 & 1u) | (m.osc_ctrl_a_b1 & 1u) << 1); break;
      default: break;
    }
    switch (o1.offset(lane::kOffset4)) {
      case 0: b1 = static_cast<uint8_t>((m.osc1_standby & 1u) << 1); break;
      case 1: b1 = m.osc1_calib & 0x3Fu; break;
      case 2: b1 = static_cast<uint8_t>((m.osc1_ctrl_b0 & 1u) | (m.osc1_ctrl_b1 & 1u) << 1); break;
      default: break;
    }
    switch (o2.offset(lane::kOffset4)) {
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
    b0 = answer(m, B::kLaneOsc0, o0.offset(lane::kOffset4), b0);
    ba = answer(m, B::kLaneOscA, oa.offset(lane::kOffset4), ba);
    b1 = answer(m, B::kLaneOsc1, o1.offset(lane::kOffset4), b1);
    b2 = answer(m, B::kLaneOsc2, o2.offset(lane::kOffset4), b2);
    B::setSlotAnswer(m, B::kLaneOsc0, static_cast<uint16_t>(b0 << 1));
    B::setSlotAnswer(m, B::kLaneOscA, static_cast<uint16_t>(ba << 1));
    B::setSlotAnswer(m, B::kLaneOsc1, static_cast<uint16_t>(b1 << 1));
    B::setSlotAnswer(m, B::kLaneOsc2, static_cast<uint16_t>(b2 << 1));
  }
};

}  // namespace clkctrl
}  // namespace qix
