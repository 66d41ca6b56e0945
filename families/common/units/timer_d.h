// Timer D of the Qix families: a 12-bit waveform timer with its own counting
// clock. Its register side (registers, flags, status, command register) runs
// on the unit's register and handshake clocks; its counting side (counter
// prescaler, counter, compare copies, phase, dither, delay generator, input
// stages, captures) on the counting clock. Nine toggle handshakes join the
// two: five events and two captures towards the register side, the enable
// and the command requests towards the counting side.
//
// Registers (offset from the unit's base; cfg = written only while the timer
// is off and its enable is ready, cmd = only while the command channel is idle):
//   0x00  bit 0 enable; bits 2-1 synchroniser prescaler (/1 /2 /4 /8), bits 4-3
//         counter prescaler (tick every 1, 4, 32 counting clocks; 3 never),
//         bits 6-5 clock source (cfg)
//   0x01  bits 1-0 waveform mode (cfg)
//   0x02  bit 0 compare override, bit 1 auto update, bit 3 compare mirror,
//         bits 6/7 outputs C/D from side B (cfg)
//   0x03  override values of outputs A (3-0) and B (7-4) per ramp phase (cfg)
//   0x04  commands: 0 sync at end of cycle, 1 sync, 2 restart, 3/4 capture A/B
//   0x08/0x09  event control of inputs A/B: 0 enable, 2 capture on the event,
//         4 edge (inverts the input), 7-6 filter (1) or registered path (2) (cfg)
//   0x0C  interrupt enables 0 overflow, 2 trigger A, 3 trigger B (any time)
//   0x0D  interrupt flags (write one to clear)
//   0x0E  bit 0 enable ready, bit 1 command ready, bits 6/7 output A/B active
//         (write one to clear)
//   0x10/0x11  input modes A/B (cfg)
//   0x12  fault values (3-0) and output enables (7-4): protected writes while
//         off; only the power-on reset clears them
//   0x14  delay select, trigger, prescale; 0x15 delay value; 0x18 dither
//         select; 0x19 dither value; 0x1E bit 0 run while halted, bit 2 fault
//         while halted (cmd)
//   0x22/0x23, 0x24/0x25  captures A and B (low byte, high nibble; reading the
//         high byte releases the capture)
//   0x28-0x2F  compares 0-3 (cmd), mirrored 0<->2 and 1<->3 with compare mirror
//
// The template works on any state type S whose members carry these names
// (the KA state has them; another family maps its own fields by reference):
//   register side: psc_enable, psc_sync_prescale, psc_count_prescale,
//     psc_clock_select, psc_wave_mode, psc_compare_override, psc_auto_update,
//     psc_compare_mirror, psc_out_c_select, psc_out_d_select,
//     psc_override_values_a, psc_override_values_b, psc_cmd, psc_event_enable[2],
//     psc_event_action[2], psc_event_edge[2], psc_event_config[2],
//     psc_int_enable, psc_int_flags, psc_enable_ready, psc_command_ready,
//     psc_output_a_active, psc_output_b_active, psc_input_mode_a,
//     psc_input_mode_b, psc_fault_values, psc_output_enables, psc_delay_select,
//     psc_delay_trigger, psc_delay_prescale, psc_delay_value,
//     psc_dither_select, psc_dither_value, psc_debug_run, psc_fault_on_debug,
//     psc_capture_a, psc_capture_b, psc_compare[4],
//     psc_filter_enable, psc_input_cfg2, psc_output_enable_vector
//   handshakes: psc_cpu_tgl, psc_cpu_sync1, psc_cpu_sync2, psc_cnt_tgl,
//     psc_cnt_sync1, psc_cnt_sync2
//   counting side: psc_sync_div, psc_counter, psc_presc_count, psc_running,
//     psc_phase, psc_hold, psc_cmp_copy[4], psc_copy_delay_select,
//     psc_copy_delay_trigger, psc_copy_delay_prescale, psc_copy_delay_value,
//     psc_copy_dither_select, psc_copy_dither_value, psc_copy_debug_run,
//     psc_copy_fault_on_debug, psc_match, psc_match_delayed,
//     psc_match_dithered, psc_dither_acc, psc_delay_active, psc_delay_count,
//     psc_delay_presc_count, psc_delay_tick, psc_delay_done,
//     psc_override_latched, psc_capture_a_value, psc_capture_b_value,
//     psc_event_out, psc_wave_a, psc_wave_b, psc_debug_fault, psc_count_tick
//   input stages: psc_in_raw, psc_in_sync1, psc_in_sync, psc_in_prev,
//     psc_in_rise, psc_in_fall, psc_filt_state[2], psc_filt_count[2],
//     psc_filt_out, psc_filt_rise, psc_in_level, psc_in_edge, psc_in_capture,
//     psc_in_latch (bits 0-2 latches 1-3 of input A, bits 3-5 of input B),
//     psc_in_restart, psc_in_jump, psc_fault_req_a, psc_fault_req_b,
//     psc_fault_cross, psc_in_stall, psc_in_direct, psc_delay_event
//   event inputs and outputs: timer_d_event_enabled, timer_d_input_events,
//     timer_d_capture_a, timer_d_capture_b, timer_d_input_fault_a,
//     timer_d_input_fault_b, timer_d_fault_a, timer_d_fault_b, timer_d_wave_out
#pragma once

#include <cstdint>

#include "families/common/units/reg_helpers.h"

namespace kivo {
namespace units {
namespace timer_d {

// Handshake channels (bit k of the toggle vectors).
enum Channel : unsigned {
  kOverflow, kTriggerA, kTriggerB, kOutputA, kOutputB, kCaptureA, kCaptureB, kEnable, kCommand
};
constexpr uint16_t kEventChannels = 0x1F;  // counting side to register side, one pulse each
constexpr uint16_t kChannels = 0x1FF;
constexpr uint16_t bit(unsigned c) { return static_cast<uint16_t>(1u << c); }

// Peripheral-bus slot word.
struct Access {
  uint32_t w;
  bool debug() const { return w & 1u; }
  bool isProtected() const { return (w >> 1) & 1u; }
  bool write() const { return (w & 0x180u) == 0x180u; }
  bool read() const { return (w & 0x280u) == 0x280u; }
  uint8_t d() const { return static_cast<uint8_t>(w >> 10); }
  unsigned offset() const { return (w >> 18) & 0x3Fu; }
};

// Interrupt flag bits of 0x0D.
constexpr uint8_t kFlagOverflow = 1u << 0, kFlagTriggerA = 1u << 2, kFlagTriggerB = 1u << 3;
constexpr uint8_t kFlagMask = kFlagOverflow | kFlagTriggerA | kFlagTriggerB;

// ---- register side ----------------------------------------------------------------

// Requests of a register access, decoded from the slot word before the edge.
struct Requests {
  bool enableChange = false;   // a permitted write to 0x00 that changes the enable
  bool commandEoc = false;     // a permitted write to 0x04 with bit 7 while enabled
  bool commandWrite = false;   // the command write strobe: enabled and command ready
  bool commandRequest = false; // the command channel is asked for
};
template <class S>
inline Requests requests(const S& s, Access a) {
  Requests r;
  const bool permitted = a.write() && (s.psc_enable_ready & 1u);
  const bool enabled = s.psc_enable & 1u;
  const unsigned o = a.offset();
  r.enableChange = permitted && o == 0x00 && enabled != ((a.d() & 1u) != 0);
  r.commandEoc = permitted && o == 0x04 && (a.d() & 0x80u) && enabled;
  r.commandWrite = a.write() && enabled && (s.psc_command_ready & 1u);
  const bool autoUpdate = r.commandWrite && (s.psc_auto_update & 1u) &&
                          (o == 0x2F || (o == 0x2B && (s.psc_compare_mirror & 1u)));
  r.commandRequest = r.enableChange || r.commandEoc || (r.commandWrite && o == 0x04 && (a.d() & 0x1Fu)) || autoUpdate;
  return r;
}

// Register writes on the register clock (all but the enable, the fault
// control and the command register). peripheralReset clears them.
template <class S>
inline void registerClock(S& s, Access a, bool peripheralReset) {
  if (peripheralReset) {
    s.psc_sync_prescale = s.psc_count_prescale = s.psc_clock_select = s.psc_wave_mode = 0;
    s.psc_compare_override = s.psc_auto_update = s.psc_compare_mirror = s.psc_out_c_select = s.psc_out_d_select = 0;
    s.psc_override_values_a = s.psc_override_values_b = 0;
    for (unsigned k = 0; k < 2; ++k)
      s.psc_event_enable[k] = s.psc_event_action[k] = s.psc_event_edge[k] = s.psc_event_config[k] = 0;
    s.psc_int_enable = 0;
    s.psc_input_mode_a = s.psc_input_mode_b = 0;
    s.psc_delay_select = s.psc_delay_trigger = s.psc_delay_prescale = s.psc_delay_value = 0;
    s.psc_dither_select = s.psc_dither_value = s.psc_debug_run = s.psc_fault_on_debug = 0;
    for (auto& c : s.psc_compare) c = 0;
  } else if (a.write()) {
    const uint8_t d = a.d();
    const unsigned o = a.offset();
    const bool cfg = !(s.psc_enable & 1u) && (s.psc_enable_ready & 1u);
    const bool cmd = s.psc_command_ready & 1u;
    if (cfg) {
      switch (o) {
        case 0x00:
          s.psc_sync_prescale = (d >> 1) & 3u, s.psc_count_prescale = (d >> 3) & 3u, s.psc_clock_select = (d >> 5) & 3u;
          break;
        case 0x01: s.psc_wave_mode = d & 3u; break;
        case 0x02:
          s.psc_compare_override = d & 1u, s.psc_auto_update = (d >> 1) & 1u, s.psc_compare_mirror = (d >> 3) & 1u;
          s.psc_out_c_select = (d >> 6) & 1u, s.psc_out_d_select = (d >> 7) & 1u;
          break;
        case 0x03: s.psc_override_values_a = d & 15u, s.psc_override_values_b = d >> 4; break;
        case 0x08:
        case 0x09: {
          const unsigned k = o & 1u;
          s.psc_event_enable[k] = d & 1u, s.psc_event_action[k] = (d >> 2) & 1u;
          s.psc_event_edge[k] = (d >> 4) & 1u, s.psc_event_config[k] = (d >> 6) & 3u;
          break;
        }
        case 0x10: s.psc_input_mode_a = d & 15u; break;
        case 0x11: s.psc_input_mode_b = d & 15u; break;
        default: break;
      }
    }
    if (o == 0x0C) s.psc_int_enable = d & kFlagMask;
    if (cmd) {
      switch (o) {
        case 0x14:
          s.psc_delay_select = d & 3u, s.psc_delay_trigger = (d >> 2) & 3u, s.psc_delay_prescale = (d >> 4) & 3u;
          break;
        case 0x15: s.psc_delay_value = d; break;
        case 0x18: s.psc_dither_select = d & 3u; break;
        case 0x19: s.psc_dither_value = d & 15u; break;
        case 0x1E: s.psc_debug_run = d & 1u, s.psc_fault_on_debug = (d >> 2) & 1u; break;
        default:
          if (o >= 0x28 && o <= 0x2F) {
            const unsigned k = (o - 0x28) >> 1;
            const bool hi = o & 1u;
            auto put = [hi, d](uint16_t& c) {
              c = hi ? static_cast<uint16_t>((c & 0x0FFu) | (d & 15u) << 8) : static_cast<uint16_t>((c & 0xF00u) | d);
            };
            put(s.psc_compare[k]);
            if (s.psc_compare_mirror & 1u) put(s.psc_compare[k ^ 2u]);
          }
          break;
      }
    }
  }
  for (unsigned k = 0; k < 2; ++k) {
    s.psc_filter_enable = static_cast<uint8_t>((s.psc_filter_enable & ~(1u << k)) | ((s.psc_event_config[k] & 3u) == 1) << k);
    s.psc_input_cfg2 = static_cast<uint8_t>((s.psc_input_cfg2 & ~(1u << k)) | ((s.psc_event_config[k] & 3u) == 2) << k);
  }
}

// Fault control (0x12): a protected write while the timer is off; only the
// power-on reset clears it, at once.
template <class S>
inline void faultControl(S& s, Access a, bool peripheralReset, bool powerOn) {
  if (powerOn) {
    s.psc_fault_values = s.psc_output_enables = 0;
  } else if (!peripheralReset && a.write() && a.offset() == 0x12 && a.isProtected() && !(s.psc_enable & 1u) &&
             (s.psc_enable_ready & 1u)) {
    s.psc_fault_values = a.d() & 15u;
    s.psc_output_enables = a.d() >> 4;
  }
  s.psc_output_enable_vector = s.psc_output_enables & 15u;
}

// The command register, on the main CPU clock (peripheralReset clears it;
// bit 7 is stored only by the debug master).
template <class S>
inline void commandRegister(S& s, Access a, bool peripheralReset) {
  if (peripheralReset) {
    s.psc_cmd &= 0x80u;
    return;
  }
  const Requests r = requests(s, a);
  const bool ready = s.psc_command_ready & 1u;
  const bool strobe4 = r.commandWrite && a.offset() == 0x04;
  const uint8_t d = a.d();
  const uint8_t old = s.psc_cmd;
  uint8_t c = old & 0x80u;
  // bit 1: sync; an enable change asks for it.
  if (r.enableChange && ready) c |= 2u;
  else if (strobe4) c |= d & 2u;
  else if (!ready) c |= old & 2u;
  // bits 2-4: restart, capture A, capture B.
  if (strobe4) c |= d & 0x1Cu;
  else if (!ready) c |= old & 0x1Cu;
  // bit 0: sync at the end of the cycle, also asked for by bit 7 and by an
  // automatic update.
  const bool autoUpdate = r.commandWrite && (s.psc_auto_update & 1u) &&
                          (a.offset() == 0x2F || (a.offset() == 0x2B && (s.psc_compare_mirror & 1u)));
  if (r.commandEoc && ready) c |= 1u;
  else if (strobe4) c |= d & 1u;
  else if (autoUpdate) c |= 1u;
  else if (!ready) c |= old & 1u;
  s.psc_cmd = c;
}

// The enable bit, on the main CPU clock: a permitted write to 0x00 sets it;
// else a stored disable command (bit 7) clears it once the enable is ready.
// asyncReset clears it.
template <class S>
inline void enableBit(S& s, Access a, bool asyncReset) {
  if (asyncReset) s.psc_enable = 0;
  else if (a.write() && (s.psc_enable_ready & 1u) && a.offset() == 0x00) s.psc_enable = a.d() & 1u;
  else if ((s.psc_cmd & 0x80u) && (s.psc_enable_ready & 1u)) s.psc_enable = 0;
}

// Flags, status and the register side's handshake ends, on the handshake
// clock. reset clears the toggles and synchroniser stages; peripheralReset
// the flags and status.
template <class S>
inline void syncClock(S& s, Access a, bool reset, bool peripheralReset) {
  const Requests r = requests(s, a);
  if (reset) {
    s.psc_cpu_tgl = s.psc_cpu_sync1 = s.psc_cpu_sync2 = 0;
    s.psc_enable_ready = s.psc_command_ready = 1;
    return;
  }
  const uint16_t seen = s.psc_cpu_sync2;
  const uint16_t pulse = handshake::pending(s.psc_cpu_tgl, seen) & kEventChannels;
  const uint16_t idle = handshake::idle(s.psc_cpu_tgl, seen, kChannels);
  uint16_t send = pulse;
  // Release of a read capture.
  const uint16_t capturePending = handshake::pending(s.psc_cpu_tgl, seen) & (bit(kCaptureA) | bit(kCaptureB));
  if (a.read() && !a.debug() && a.offset() == 0x23) send |= capturePending & bit(kCaptureA);
  if (a.read() && !a.debug() && a.offset() == 0x25) send |= capturePending & bit(kCaptureB);
  // Requests towards the counting side.
  const bool enableRequest = (r.enableChange || r.commandEoc) && !peripheralReset;
  if (enableRequest && (idle & bit(kEnable))) send |= bit(kEnable);
  if (r.commandRequest && (s.psc_command_ready & 1u) && (idle & bit(kCommand))) send |= bit(kCommand);
  s.psc_cpu_tgl = handshake::flip(s.psc_cpu_tgl, send) & kChannels;
  handshake::step(s.psc_cpu_sync1, s.psc_cpu_sync2, s.psc_cnt_tgl);

  // Flags: a CPU write of one clears and wins; the debug master stores.
  const uint8_t setFlags = static_cast<uint8_t>(((pulse & bit(kOverflow)) ? kFlagOverflow : 0u) |
                                                ((pulse & bit(kTriggerA)) ? kFlagTriggerA : 0u) |
                                                ((pulse & bit(kTriggerB)) ? kFlagTriggerB : 0u));
  if (peripheralReset) {
    s.psc_int_flags = 0;
    s.psc_output_a_active = s.psc_output_b_active = 0;
  } else {
    const bool wf = a.write() && a.offset() == 0x0D, ws = a.write() && a.offset() == 0x0E;
    const uint8_t d = a.d();
    s.psc_int_flags = flags::writeOneToClear(s.psc_int_flags, setFlags, wf, a.debug(), d, kFlagMask);
    auto status = [&](uint8_t& f, unsigned b, bool set) {
      f = flags::writeOneToClear(f, set ? 1 : 0, ws, a.debug(), static_cast<uint8_t>(d >> b), 1);
    };
    status(s.psc_output_a_active, 6, pulse & bit(kOutputA));
    status(s.psc_output_b_active, 7, pulse & bit(kOutputB));
  }
  // Status: ready while no request is in flight.
  const uint16_t busy = handshake::pending(s.psc_cpu_tgl, s.psc_cpu_sync2);
  s.psc_enable_ready = !enableRequest && !(busy & bit(kEnable));
  s.psc_command_ready = !(busy & bit(kCommand));
}

// The capture registers: the captured value while its capture is pending,
// else 0.
template <class S>
inline void captureRegisters(S& s) {
  const uint16_t pend = handshake::pending(s.psc_cpu_tgl, s.psc_cpu_sync2);
  s.psc_capture_a = (pend & bit(kCaptureA)) ? (s.psc_capture_a_value & 0xFFFu) : 0;
  s.psc_capture_b = (pend & bit(kCaptureB)) ? (s.psc_capture_b_value & 0xFFFu) : 0;
}

// The interrupt request pair: bit 0 overflow, bit 1 either trigger.
template <class S>
inline uint8_t irq(const S& s) {
  const uint8_t on = s.psc_int_flags & s.psc_int_enable;
  return static_cast<uint8_t>((on & 1u) | ((on & (kFlagTriggerA | kFlagTriggerB)) ? 2u : 0u));
}

// The read byte at offset o (the CPU reads the command register as 0).
template <class S>
inline uint8_t readByte(const S& s, unsigned o, bool debug) {
  switch (o & 0x3Fu) {
    case 0x00:
      return static_cast<uint8_t>((s.psc_enable & 1u) | (s.psc_sync_prescale & 3u) << 1 |
                                  (s.psc_count_prescale & 3u) << 3 | (s.psc_clock_select & 3u) << 5);
    case 0x01: return s.psc_wave_mode & 3u;
    case 0x02:
      return static_cast<uint8_t>((s.psc_compare_override & 1u) | (s.psc_auto_update & 1u) << 1 |
                                  (s.psc_compare_mirror & 1u) << 3 | (s.psc_out_c_select & 1u) << 6 |
                                  (s.psc_out_d_select & 1u) << 7);
    case 0x03: return static_cast<uint8_t>((s.psc_override_values_a & 15u) | (s.psc_override_values_b & 15u) << 4);
    case 0x04: return debug ? static_cast<uint8_t>(s.psc_cmd & 0x9Fu) : 0;
    case 0x08:
    case 0x09: {
      const unsigned k = o & 1u;
      return static_cast<uint8_t>((s.psc_event_enable[k] & 1u) | (s.psc_event_action[k] & 1u) << 2 |
                                  (s.psc_event_edge[k] & 1u) << 4 | (s.psc_event_config[k] & 3u) << 6);
    }
    case 0x0C: return s.psc_int_enable & kFlagMask;
    case 0x0D: return s.psc_int_flags & kFlagMask;
    case 0x0E:
      return static_cast<uint8_t>((s.psc_enable_ready & 1u) | (s.psc_command_ready & 1u) << 1 |
                                  (s.psc_output_a_active & 1u) << 6 | (s.psc_output_b_active & 1u) << 7);
    case 0x10: return s.psc_input_mode_a & 15u;
    case 0x11: return s.psc_input_mode_b & 15u;
    case 0x12: return static_cast<uint8_t>((s.psc_fault_values & 15u) | (s.psc_output_enables & 15u) << 4);
    case 0x14:
      return static_cast<uint8_t>((s.psc_delay_select & 3u) | (s.psc_delay_trigger & 3u) << 2 |
                                  (s.psc_delay_prescale & 3u) << 4);
    case 0x15: return s.psc_delay_value;
    case 0x18: return s.psc_dither_select & 3u;
    case 0x19: return s.psc_dither_value & 15u;
    case 0x1E: return static_cast<uint8_t>((s.psc_debug_run & 1u) | (s.psc_fault_on_debug & 1u) << 2);
    case 0x22: return static_cast<uint8_t>(s.psc_capture_a);
    case 0x23: return (s.psc_capture_a >> 8) & 15u;
    case 0x24: return static_cast<uint8_t>(s.psc_capture_b);
    case 0x25: return (s.psc_capture_b >> 8) & 15u;
    default:
      if (o >= 0x28 && o <= 0x2F) {
        const uint16_t c = s.psc_compare[((o & 0x3Fu) - 0x28) >> 1];
        return (o & 1u) ? static_cast<uint8_t>((c >> 8) & 15u) : static_cast<uint8_t>(c);
      }
      return 0;
  }
}

// ---- counting side ------------------------------------------------------------------

// The counter controls of the waveform decode for the coming counting edge.
struct Controls {
  bool up = false, down = false;   // count on a tick while not held
  bool clearNow = false;           // counter 0 at once
  bool clearOnTick = false;        // counter 0 on a tick
  bool reloadCmp1 = false;         // on a tick: compare copy 1 + 1
  bool reloadCmp3 = false;         // at once: compare copy 3
  bool cycleEnd = false;           // this tick ends the cycle
  uint8_t nextPhase = 0;
  uint8_t outA = 0, outB = 0;      // the output program's levels (override values)
};

// The counter tick of the counter prescaler.
template <class S>
inline bool countTick(const S& s) {
  switch (s.psc_count_prescale & 3u) {
    case 0: return true;
    case 1: return (s.psc_presc_count >> 2) & 1u;
    case 2: return (s.psc_presc_count >> 5) & 1u;
    default: return false;
  }
}

// The compare matches (raw), as the waveform mode and phase enable them.
// Bit 4: match 1 before the mode-3 rule (counter = copy 1 OR counter = 1 in
// mode 3); bit 5: match 3 raw.
template <class S>
inline uint8_t matches(const S& s) {
  const unsigned m = s.psc_wave_mode & 3u;
  const uint16_t c = s.psc_counter & 0xFFFu;
  const bool p0 = s.psc_phase & 1u, p1 = (s.psc_phase >> 1) & 1u, p2 = (s.psc_phase >> 2) & 1u;
  const bool e0 = c == (s.psc_cmp_copy[0] & 0xFFFu), e1 = c == (s.psc_cmp_copy[1] & 0xFFFu);
  const bool e2 = c == (s.psc_cmp_copy[2] & 0xFFFu), e3 = c == (s.psc_cmp_copy[3] & 0xFFFu);
  bool m0 = false, m1 = false, m2 = false, m3 = false;
  switch (m) {
    case 0: m0 = e0, m1 = e1, m2 = e2, m3 = e3; break;
    case 1: m0 = e0 && !p2, m1 = e1 && !p2, m2 = e2 && p2, m3 = e3 && p2; break;
    case 2: m0 = e0 && !p2 && !p0, m1 = e1 && !p2 && p0, m2 = e2 && p2 && !p1, m3 = e3 && p2 && p1; break;
    default: m0 = e0, m1 = c == 1, m2 = e2, m3 = e3; break;
  }
  const bool raw1 = m == 3 ? (c == 1) : e1;
  return static_cast<uint8_t>(m0 | m1 << 1 | m2 << 2 | m3 << 3 | raw1 << 4 | e3 << 5);
}

// Compares whose match the dither may delay: select 0: 3; 1: 1 and 3; 2: 2; 3: 0 and 2.
constexpr uint8_t ditherMask(unsigned select) {
  constexpr uint8_t kMask[4] = {0x8, 0xA, 0x4, 0x5};
  return kMask[select & 3u];
}

// The combinational nets of the counting side: tick, matches, dithered
// matches, the waveform outputs.
template <class S>
inline void countNets(S& s) {
  s.psc_count_tick = countTick(s);
  const uint8_t raw = matches(s);
  s.psc_match = raw & 15u;
  const bool carry = (s.psc_dither_acc >> 4) & 1u;
  const uint8_t sel = carry ? ditherMask(s.psc_copy_dither_select) : 0u;
  s.psc_match_dithered = static_cast<uint8_t>(((s.psc_match & ~sel) | (s.psc_match_delayed & sel)) & 15u);
  const bool ovr = s.psc_compare_override & 1u;
  s.psc_wave_a = ovr ? (s.psc_override_latched & 1u) : (s.psc_phase & 1u);
  s.psc_wave_b = ovr ? ((s.psc_override_latched >> 1) & 1u) : ((s.psc_phase >> 1) & 1u);
}

// ---- input stages ---------------------------------------------------------------------

// The input filter's tables (index: bits 1-0 state, bit 2 rise, bit 3 count
// = 3, bit 4 fall): next state, count clear; the count steps in states 2
// and 3; the output is state bit 0; the filtered rising edge at 10 and 14.
inline constexpr uint8_t kFilterNext[32] = {0, 1, 2, 3, 2, 1, 2, 1, 0, 1, 1, 0, 2, 1, 1, 1,
                                            0, 3, 0, 3, 2, 3, 0, 1, 0, 3, 0, 0, 2, 3, 0, 1};
constexpr bool filterClear(unsigned i) {
  return i == 7 || i == 10 || i == 11 || i == 14 || i == 15 || i == 18 || i == 22 || i == 23 || i == 26 ||
         i == 27 || i == 30 || i == 31;
}
constexpr bool filterInc(unsigned i) { return (i >> 1) & 1u; }
constexpr bool filterRise(unsigned i) { return i == 10 || i == 14; }
template <class S>
inline unsigned filterIndex(const S& s, unsigned k) {
  return (s.psc_filt_state[k] & 3u) | ((s.psc_in_rise >> k) & 1u) << 2 | ((s.psc_filt_count[k] & 3u) == 3) << 3 |
         ((s.psc_in_fall >> k) & 1u) << 4;
}

// Latches of input k: bits 3k (X1), 3k+1 (X2), 3k+2 (X3) of psc_in_latch.
struct LatchTerms {
  bool set[3] = {false, false, false}, clear[3] = {false, false, false};
};

// The input-mode decoder for both inputs: latch terms, restart and jump
// requests, fault requests and the path and delay-trigger nets.
template <class S>
inline void inputDecode(S& s, const bool restartPending, LatchTerms (&lt)[2]) {
  const bool p0 = s.psc_phase & 1u, p1 = (s.psc_phase >> 1) & 1u, p2 = (s.psc_phase >> 2) & 1u;
  const bool tick = s.psc_count_tick & 1u;
  const uint8_t dm = s.psc_match_dithered;
  const bool d0 = dm & 1u, d1 = (dm >> 1) & 1u, d2 = (dm >> 2) & 1u, d3 = (dm >> 3) & 1u;
  uint8_t restart = 0, jump = 0, faultA = 0, faultB = 0, cross = 0, stall = 0, direct = 3;
  for (unsigned k = 0; k < 2; ++k) {
    const unsigned mode = (k ? s.psc_input_mode_b : s.psc_input_mode_a) & 15u;
    const bool lev = (s.psc_in_level >> k) & 1u, edge = (s.psc_in_edge >> k) & 1u;
    const unsigned lat = (s.psc_in_latch >> (3 * k)) & 7u;
    const bool x1 = lat & 1u, x2 = (lat >> 1) & 1u, x3 = (lat >> 2) & 1u;
    const bool a = k == 0;
    // The fault request of the input's own output and of the other one.
    bool own = x3, other = false;
    LatchTerms& t = lt[k];
    t = LatchTerms{};
    auto req = [&](uint8_t& v, unsigned b, bool on) { v = static_cast<uint8_t>(v | (on ? 1u << b : 0u)); };
    const bool ramp = a ? !p2 : p2;  // the ramp this input acts in (modes 1-3)
    switch (mode) {
      case 1: {
        const bool c = lev && ramp;
        req(a ? jump : restart, k, c);
        own = x3 || c, other = c;
        t.set[1] = c, t.clear[1] = x2 && !lev;
        break;
      }
      case 2: {
        const bool c = lev && !x1 && ramp;
        req(a ? jump : restart, k, c);
        own = x3 || c, other = c;
        t.set[0] = c, t.clear[0] = x1 && !lev;
        break;
      }
      case 3: {
        const bool c = lev && !x1 && ramp;
        const bool dk = a ? d3 : d1;
        req(a ? jump : restart, k, (lev && ramp) || (tick && dk && lev && x1));
        own = x3 || c, other = c;
        t.set[0] = c, t.clear[0] = tick && dk && x1 && !lev;
        break;
      }
      case 4: own = x3 || lev, other = lev; break;
      case 5: {
        const bool pa = a ? p0 : p1, pb = a ? p1 : p0;
        if (a) {
          req(restart, 0, lev && !p0 && (p1 || (tick && d2 && !d0)));
          req(jump, 0, lev && (p0 || (tick && d0 && !p1)));
        } else {
          req(restart, 1, lev && (p1 || (tick && d2 && !p0)));
          req(jump, 1, lev && !p1 && (p0 || (tick && d0 && !d2)));
        }
        own = x3 || (lev && (pa || pb)), other = lev && (pa || pb);
        break;
      }
      case 6:
        req(restart, k, edge && p2);
        req(jump, k, edge && !p2);
        own = x3 || edge, other = edge;
        t.set[0] = t.set[1] = edge, t.clear[0] = t.clear[1] = !edge && !lev;
        break;
      case 7:
        req(restart, 2 + k, edge);
        own = x3 || edge, other = edge;
        t.set[0] = t.set[1] = edge, t.clear[0] = t.clear[1] = restartPending && !edge && !lev;
        break;
      case 8:
        if (a) req(jump, 0, edge && p0 && !p2);
        else req(restart, 1, edge && p1 && p2);
        own = x3 || (edge && (a ? (p0 || !p2) : (p1 || p2)));
        break;
      case 9: {
        const bool c = edge && (a ? p0 : p1);
        own = x3 || c;
        t.set[2] = c, t.clear[2] = tick && (a ? d1 : d3) && !c;
        break;
      }
      case 10:
        own = x3;
        t.set[2] = lev, t.clear[2] = !lev && !(a ? p0 : p1);
        break;
      default: break;
    }
    if (a) req(faultA, 0, own), req(faultB, 0, other);
    else req(faultB, 1, own), req(faultA, 1, other);
    if (mode >= 4 && mode <= 7) cross = static_cast<uint8_t>(cross | 1u << k);
    if (mode == 7) stall = static_cast<uint8_t>(stall | 1u << k);
    if ((mode == 8 || mode == 9) && ((s.psc_input_cfg2 >> k) & 1u)) direct = static_cast<uint8_t>(direct & ~(1u << k));
  }
  s.psc_in_restart = restart, s.psc_in_jump = jump, s.psc_fault_req_a = faultA, s.psc_fault_req_b = faultB;
  s.psc_fault_cross = cross, s.psc_in_stall = stall, s.psc_in_direct = direct;
  switch (s.psc_copy_delay_trigger & 3u) {
    case 0: s.psc_delay_event = d0; break;
    case 1: s.psc_delay_event = d1 || jump != 0; break;
    case 2: s.psc_delay_event = d2; break;
    default: s.psc_delay_event = d3 || restart != 0; break;
  }
}

// Edges, filter outputs, selection and capture requests of both inputs.
template <class S>
inline void inputNets(S& s) {
  s.psc_in_rise = s.psc_in_sync & ~s.psc_in_prev & 3u;
  s.psc_in_fall = ~s.psc_in_sync & s.psc_in_prev & 3u;
  uint8_t out = 0, rise = 0;
  for (unsigned k = 0; k < 2; ++k) {
    const unsigned i = filterIndex(s, k);
    out = static_cast<uint8_t>(out | (i & 1u) << k);
    rise = static_cast<uint8_t>(rise | filterRise(i) << k);
  }
  s.psc_filt_out = out, s.psc_filt_rise = rise;
  const uint8_t f = s.psc_filter_enable & 3u;
  s.psc_in_level = static_cast<uint8_t>(((out & f) | (s.psc_in_sync & ~f)) & 3u);
  s.psc_in_edge = static_cast<uint8_t>(((rise & f) | (s.psc_in_rise & ~f)) & 3u);
  uint8_t cap = 0;
  for (unsigned k = 0; k < 2; ++k)
    if ((s.psc_count_tick & 1u) && (s.psc_event_action[k] & 1u) && ((s.psc_in_edge >> k) & 1u)) cap |= 1u << k;
  s.psc_in_capture = cap;
}

// ---- event inputs, faults and outputs (combinational) ---------------------------------

// Input modes in which the input's level alone faults: mode 4 (both sides,
// the other one through the cross term) and mode 10 (its own side, held by
// latch 3 from the first high level). In these modes the selected input
// level faults the outputs directly, without waiting for the counting
// side's synchroniser; the other modes qualify their faults by phase or
// edge and act only through the decoder's requests.
constexpr bool levelFaultMode(unsigned mode) { return (mode & 15u) == 4 || (mode & 15u) == 10; }

// What the event inputs take from the rest of the chip.
struct EventIn {
  uint8_t events = 0;      // bit k: the event of input k (A = 0, B = 1), as routed
  bool blockA = false;     // input A is blocked
  bool force = false;      // both inputs forced active
  bool gate = false;       // the input gate is open (the counter runs)
  bool testMode = false;   // the chip's test mode: the inputs take testLevel
  bool testLevel = false;
  uint8_t clear = 0;       // bit k clears capture latch k
};

// The event inputs: the level select (edge bit 4 of 0x08/0x09 inverts),
// the block of input A, the force, the gate and the enables; the capture
// latches (set wins over clear); and the levels the counting side acts on
// (psc_in_raw), each from its capture latch on the registered path or
// directly. In test mode the direct path takes the test level while the
// latches keep following the functional events.
template <class S>
inline void eventInputs(S& s, const EventIn& in) {
  uint8_t ev = 0;
  for (unsigned k = 0; k < 2; ++k)
    ev = static_cast<uint8_t>(ev | ((((in.events >> k) & 1u) ^ (s.psc_event_edge[k] & 1u)) << k));
  if (in.blockA) ev &= 2u;
  if (in.force) ev = 3u;
  uint8_t en = 0;
  for (unsigned k = 0; k < 2; ++k)
    if (in.gate && (s.psc_event_enable[k] & 1u) && ((ev >> k) & 1u)) en = static_cast<uint8_t>(en | 1u << k);
  s.timer_d_event_enabled = en;
  s.timer_d_input_events = in.testMode ? (in.testLevel ? 3u : 0u) : en;
  if (en & 1u) s.timer_d_capture_a = 1;
  else if (in.clear & 1u) s.timer_d_capture_a = 0;
  if (en & 2u) s.timer_d_capture_b = 1;
  else if (in.clear & 2u) s.timer_d_capture_b = 0;
  const uint8_t useLatch = ~s.psc_in_direct & 3u;
  const uint8_t latched = static_cast<uint8_t>((s.timer_d_capture_a & 1u) | (s.timer_d_capture_b & 1u) << 1);
  s.psc_in_raw = static_cast<uint8_t>(((latched & useLatch) | (s.timer_d_input_events & ~useLatch)) & 3u);
}

// The fault conditions and the four output levels. A side is in fault
// while the decoder requests it, while its own input faults directly, or
// while the other input faults with the cross term set; faultForce (a
// debugger halt with fault-on-halt) faults both. A side in fault shows its
// fault values (0x12 bits 3..0); outputs C and D follow side A or, with
// 0x02 bit 6 / bit 7, side B.
template <class S>
inline void outputStage(S& s, bool faultForce) {
  const unsigned modeA = s.psc_input_mode_a & 15u, modeB = s.psc_input_mode_b & 15u;
  const bool inA = s.psc_in_raw & 1u, inB = (s.psc_in_raw >> 1) & 1u;
  const bool fa = modeA != 0 && inA && levelFaultMode(modeA);
  const bool fb = modeB != 0 && inB && levelFaultMode(modeB);
  s.timer_d_input_fault_a = fa;
  s.timer_d_input_fault_b = fb;
  const uint8_t cross = s.psc_fault_cross & 3u;
  s.timer_d_fault_a = (s.psc_fault_req_a & 3u) != 0 || fa || ((cross >> 1) && fb);
  s.timer_d_fault_b = (s.psc_fault_req_b & 3u) != 0 || fb || ((cross & 1u) && fa);
  const bool sideA = (s.timer_d_fault_a & 1u) || faultForce, sideB = (s.timer_d_fault_b & 1u) || faultForce;
  const uint8_t fv = s.psc_fault_values & 15u;
  const uint8_t wa = s.psc_wave_a & 1u, wb = s.psc_wave_b & 1u;
  auto level = [&](unsigned k, bool fromB) -> uint8_t {
    const bool fault = fromB ? sideB : sideA;
    return fault ? static_cast<uint8_t>((fv >> k) & 1u) : (fromB ? wb : wa);
  };
  const uint8_t a = level(0, false), b = level(1, true);
  const uint8_t c = level(2, s.psc_out_c_select & 1u), d = level(3, s.psc_out_d_select & 1u);
  s.timer_d_wave_out = static_cast<uint8_t>(a | b << 1 | c << 2 | d << 3);
}

// The delay generator's prescaler tick for a count and a prescale.
constexpr bool delayClockValid(unsigned prescale, unsigned count) {
  return (prescale & 3u) == 0 || ((count >> (prescale & 3u)) & 1u);
}

// ---- the counting clock ----------------------------------------------------------------

// Inputs of one counting edge from the rest of the chip.
struct CountIn {
  Controls ctl;          // the waveform decode, from the values before the edge
  bool reset = false;    // the counting side's reset
  bool debugHalt = false;  // the debugger's halt, synchronised
  bool restartPending = false;
};

// One edge of the counting clock (after the synchroniser prescaler).
template <class S>
inline void countClock(S& s, const CountIn& in) {
  if (in.reset) {
    s.psc_counter = s.psc_presc_count = s.psc_running = s.psc_phase = s.psc_hold = 0;
    for (auto& c : s.psc_cmp_copy) c = 0;
    s.psc_copy_delay_select = s.psc_copy_delay_trigger = s.psc_copy_delay_prescale = s.psc_copy_delay_value = 0;
    s.psc_copy_dither_select = s.psc_copy_dither_value = s.psc_copy_debug_run = s.psc_copy_fault_on_debug = 0;
    s.psc_match_delayed = s.psc_dither_acc = 0;
    s.psc_delay_active = s.psc_delay_count = s.psc_delay_presc_count = s.psc_delay_tick = s.psc_delay_done = 0;
    s.psc_override_latched = 0;
    s.psc_capture_a_value = s.psc_capture_b_value = 0;
    s.psc_event_out = 0;
    s.psc_debug_fault = 0;
    s.psc_cnt_tgl = s.psc_cnt_sync1 = s.psc_cnt_sync2 = 0;
    s.psc_in_sync1 = s.psc_in_sync = s.psc_in_prev = 0;
    s.psc_filt_state[0] = s.psc_filt_state[1] = s.psc_filt_count[0] = s.psc_filt_count[1] = 0;
    s.psc_in_latch = 0;
    return;
  }
  const Controls& c = in.ctl;
  const bool running = s.psc_running & 1u;
  const bool ct = countTick(s);
  const bool tick = ct && running;
  const bool frozen = in.debugHalt && !(s.psc_copy_debug_run & 1u);
  const uint16_t counter = s.psc_counter & 0xFFFu;
  const uint8_t phase = s.psc_phase & 7u;
  const uint8_t dm = s.psc_match_dithered & 15u;
  const uint16_t seen = s.psc_cnt_sync2;
  const uint16_t pendingReq = handshake::pending(s.psc_cnt_tgl, seen) & (bit(kEnable) | bit(kCommand));
  const uint16_t idle = handshake::idle(s.psc_cnt_tgl, seen, kChannels);
  uint16_t send = 0;

  // Command channel: a sync at the end of the cycle waits for it; the other
  // commands are taken at once.
  const uint8_t cmd = s.psc_cmd;
  const bool cycleEnd = tick && c.cycleEnd;
  bool accepted = false;
  if (pendingReq & bit(kCommand)) {
    accepted = !(cmd & 1u) || (cmd & 2u) || cycleEnd || !running;
    if (accepted) send |= bit(kCommand);
  }
  const bool load = !running || (accepted && (cmd & 3u));
  const bool swRestart = accepted && (cmd & 4u);
  const bool swCaptureA = accepted && (cmd & 8u), swCaptureB = accepted && (cmd & 16u);

  // Enable channel: taken at the end of a cycle, while stopped, or at once
  // when the request enables.
  bool runNext = running;
  if (pendingReq & bit(kEnable)) {
    const bool permit = s.psc_enable & 1u;
    if (cycleEnd || !running || permit) {
      send |= bit(kEnable);
      runNext = permit;
    }
  }

  // Prescaler.
  s.psc_presc_count = (!running || ct) ? 1u : static_cast<uint8_t>((s.psc_presc_count + 1u) & 63u);

  // Counter, phase and dither (frozen by the debugger).
  if (!frozen) {
    uint16_t next = counter;
    if (c.reloadCmp3) next = s.psc_cmp_copy[3];
    else if (!running || c.clearNow || swRestart) next = 0;
    else if (ct) {
      if (c.clearOnTick) next = 0;
      else if (c.reloadCmp1) next = static_cast<uint16_t>(s.psc_cmp_copy[1] + 1u);
      else if (s.psc_hold == 0 && c.up) next = static_cast<uint16_t>(counter + 1u);
      else if (s.psc_hold == 0 && c.down) next = static_cast<uint16_t>(counter - 1u);
    }
    s.psc_counter = next & 0xFFFu;
    if (!running || swRestart) s.psc_phase = 0;
    else if (tick) s.psc_phase = c.nextPhase & 7u;
    if (!running) s.psc_dither_acc = 0;
    else if (cycleEnd) s.psc_dither_acc = static_cast<uint8_t>(((s.psc_dither_acc & 15u) + (s.psc_copy_dither_value & 15u)) & 31u);
    if (((s.psc_dither_acc >> 4) & 1u) && ct) s.psc_match_delayed = s.psc_match & 15u;
  }
  // Override latch.
  if (tick || !running || frozen) s.psc_override_latched = static_cast<uint8_t>((c.outA & 1u) | (c.outB & 1u) << 1);

  // Captures.
  if ((swCaptureA || ((s.psc_in_capture & 1u))) && (idle & bit(kCaptureA))) {
    s.psc_capture_a_value = counter;
    send |= bit(kCaptureA);
  }
  if ((swCaptureB || ((s.psc_in_capture >> 1) & 1u)) && (idle & bit(kCaptureB))) {
    s.psc_capture_b_value = counter;
    send |= bit(kCaptureB);
  }
  // Events.
  if (tick && (dm & 8u)) send |= bit(kOverflow);
  if (tick && (s.psc_in_edge & 1u)) send |= bit(kTriggerA);
  if (tick && (s.psc_in_edge & 2u)) send |= bit(kTriggerB);
  if (tick && ((c.nextPhase ^ phase) & 1u)) send |= bit(kOutputA);
  if (tick && ((c.nextPhase ^ phase) & 2u)) send |= bit(kOutputB);
  send &= idle | pendingReq;
  s.psc_cnt_tgl = handshake::flip(s.psc_cnt_tgl, send) & kChannels;

  // Load of the counting copies.
  if (load) {
    for (unsigned k = 0; k < 4; ++k) s.psc_cmp_copy[k] = s.psc_compare[k] & 0xFFFu;
    s.psc_copy_delay_select = s.psc_delay_select, s.psc_copy_delay_trigger = s.psc_delay_trigger;
    s.psc_copy_delay_prescale = s.psc_delay_prescale, s.psc_copy_delay_value = s.psc_delay_value;
    s.psc_copy_dither_select = s.psc_dither_select, s.psc_copy_dither_value = s.psc_dither_value;
    s.psc_copy_debug_run = s.psc_debug_run, s.psc_copy_fault_on_debug = s.psc_fault_on_debug;
  }

  // Delay generator.
  const bool delayFire = (s.psc_delay_tick & 1u) && (s.psc_delay_done & 1u);
  const bool delayWasActive = s.psc_delay_active & 1u;
  const unsigned delaySel = s.psc_copy_delay_select & 3u;
  if (!running) s.psc_delay_active = 0;
  else if ((s.psc_delay_event & 1u) && (delaySel == 1 || delaySel == 2)) s.psc_delay_active = 1;
  else if (delayFire) s.psc_delay_active = 0;
  if (!delayWasActive || delayFire) s.psc_delay_count = 0;
  else if (s.psc_delay_tick & 1u) s.psc_delay_count = static_cast<uint8_t>(s.psc_delay_count + 1u);
  if (delayWasActive && running && !(s.psc_delay_tick & 1u))
    s.psc_delay_presc_count = static_cast<uint8_t>((s.psc_delay_presc_count + 1u) & 15u);
  else
    s.psc_delay_presc_count = 1;
  s.psc_delay_done = s.psc_delay_count == s.psc_copy_delay_value;
  s.psc_delay_tick = delayClockValid(s.psc_copy_delay_prescale, s.psc_delay_presc_count);
  s.psc_event_out = static_cast<uint8_t>(((dm >> 3) & 1u) | (dm & 1u) << 1 | ((dm >> 2) & 1u) << 2 |
                                         (delaySel == 2 ? (delayFire && delayWasActive) : (s.psc_delay_event & 1u)) << 3);

  // Input stages: synchroniser, previous sample, filters and latches.
  LatchTerms lt[2];
  inputDecode(s, in.restartPending, lt);
  const uint8_t raw = s.psc_in_raw & 3u;
  const uint8_t sync = s.psc_in_sync & 3u;
  if (ct) s.psc_in_prev = sync;
  for (unsigned k = 0; k < 2; ++k) {
    if (ct && running && ((s.psc_filter_enable >> k) & 1u)) {
      const unsigned i = filterIndex(s, k);
      s.psc_filt_state[k] = kFilterNext[i & 31u];
      if (filterClear(i)) s.psc_filt_count[k] = 0;
      else if (filterInc(i)) s.psc_filt_count[k] = (s.psc_filt_count[k] + 1u) & 3u;
    }
    unsigned lat = (s.psc_in_latch >> (3 * k)) & 7u;
    for (unsigned j = 0; j < 3; ++j) {
      const bool gated = j < 2 ? ct && running : running;
      const bool clr = j < 2 ? ct && lt[k].clear[j] : lt[k].clear[j];
      if (lt[k].set[j] && gated) lat |= 1u << j;
      else if (!running || clr) lat &= ~(1u << j);
    }
    s.psc_in_latch = static_cast<uint8_t>((s.psc_in_latch & ~(7u << (3 * k))) | lat << (3 * k));
  }
  s.psc_in_sync = s.psc_in_sync1 & 3u;
  s.psc_in_sync1 = raw;
  // Counter hold from the latches, by the new ramp.
  const bool p2 = (s.psc_phase >> 2) & 1u;
  const unsigned la = s.psc_in_latch & 7u, lb = (s.psc_in_latch >> 3) & 7u;
  s.psc_hold = static_cast<uint8_t>((p2 ? (la >> 1) & 1u : la & 1u) | (p2 ? lb & 1u : (lb >> 1) & 1u) << 1);
  s.psc_debug_fault = in.debugHalt && (s.psc_copy_fault_on_debug & 1u);
  s.psc_running = runNext;
  // The register side's toggles, through the synchroniser.
  handshake::step(s.psc_cnt_sync1, s.psc_cnt_sync2, s.psc_cpu_tgl);
}

}  // namespace timer_d
}  // namespace units
}  // namespace kivo
