// Reset chain, start-up and run control.
//
// Reset sources (every pass): the host's request port resetRequest (bit 0
// power-on, bit 1 external, bit 2 brown-out), qualified by the fuses, and the
// watchdog's reset event. While a source is active the core reset request
// rst_core_req and the core reset cpu_rst are 1 (resettingOut copies cpu_rst)
// and the start-up state is cleared.
//   external reset: ignored while the reset-disable fuse (high fuse bit 7) is
//                   programmed, or the debug-link fuse (bit 6) with no lock
//                   bit programmed;
//   brown-out:      the request port's bit 2 as the brown-out detector sees
//                   it (the brown-out steps below).
//
// Start-up after the request ends: the 10-bit start-up counter counts 512
// falling edges of the /62 input (about 63,500 host ticks) and requests the
// core's clock; the main source, which drives the clock during the reset
// request, counts its 4 start-up edges (clock_switch.cpp), and at the next
// system clock edge rst_core_req falls. The clock switch then moves to the
// low fuse's source (break before make). One rising /62 edge and two
// system-control edges after the release the run-mode sequencer leaves state
// 0 and steps through the start-up states 1..15 (state 2 sets the start-up
// clock divider, state 12 loads the fuse's divider); cpu_rst falls as it
// enters the run state 16.
//
// Run-mode sequencer (rising clk_sysctl): 16 run; SLEEP moves it to 17
// (idle), 18 (mode 1), 19 (power-down, mode 2) or 21 (mode 3); a wake-up
// request moves a sleep state to 23, then 24, 25, 26 and back to 16.
// Idle and mode 1 wake on any enabled pending interrupt. In the deeper modes
// the clock source stops (clk_main with it) and only the wake sources wake
// the core: the watchdog and serial interrupts, the TWI address match, pin
// changes and the INT0 level (the units behind the last ones drive their
// terms; until they exist the terms stay 0), and the debug link.
// What waking costs depends on what the sleep switched off: the main source
// stays ready and the clock resumes at once; in power-down the /62 and
// alternative sources are off and count their start-up edges again; with
// the brown-out fast-wake decode (continuous detector) the deep sleep drops
// the core's clock request, so waking first counts 4 falling /62 edges and
// then the source counts its start-up edges.
#include "families/ta/blocks/blocks.h"

namespace ta {

void resetBroadcast(Vsim_top& s) {
  cpuReset(s);
  // System control: the zero write clears WDTCSR's fields and MCUCR, PRR;
  // the reset flags keep their values. The watchdog reset enable stays set
  // while the watchdog reset flag is set or the always-on fuse is programmed.
  s.wdif = 0;
  s.wdif_prev = 0;
  s.wdie = 0;
  s.wdp = 0;
  s.wde = (s.wdrf || (s.fuse_high & 0x10u)) ? 1 : 0;
  s.se = 0;
  s.sm = 0;
  s.isc0 = 0;
  s.prr = 0;
  s.gpior0 = s.gpior1 = s.gpior2 = 0;
  // EEPROM and self-programming registers.
  s.eear = 0;
  s.eedr = 0;
  s.eere = s.eepe = s.eempe = s.eerie = 0;
  s.eepm = 0;
  s.eempe_count = 0;
  s.eepe_prev = s.eere_d1 = s.eere_d2 = 0;
  s.spm_b7 = s.spm_busy = s.spm_sig = s.spm_ctpb = s.spm_lock = s.spm_pgwrt = s.spm_pgers = s.spmen = 0;
  s.spm_timeout_state = 0;
  s.page_unwritten = 0xFF;
  s.spm_data = 16;
  for (auto& b : s.periph_reg) b = 0;
}

void resetRequest(Vsim_top& s) {
  const uint8_t req = s.resetRequest;
  s.rst_por = req & 1u;
  // The reset pin serves the debug link while its fuse is programmed and no
  // lock bit is (the link's own disable latch stays 0 until it exists).
  const bool debugLink = (s.fuse_high & 0x40u) && !(s.lock_byte & 3u);
  s.ext_rst_req = ((req >> 1) & 1u) && !(s.fuse_high & 0x80u) && !debugLink;
  if (s.ext_rst_req && !s.rst_por) s.extrf = 1;
  // The external request resets by its level outside the start-up states;
  // in them it holds the sequencer in state 15, and its release (seen
  // through the main-input synchroniser) resets once more.
  const bool coreHold = s.run_state <= 14 || (s.run_state == 15 && s.ext_rst_req);
  const bool extReset = (s.ext_rst_req && !coreHold) || (s.ext_rst_sync_b && !s.ext_rst_req);
  const bool wdt = s.wdt_rst_event != 0;
  s.wdt_rst_event = 0;
  const bool set = s.rst_por || extReset || s.bod_rst_req || wdt;
  s.rst_core_set = set;

  if (set) {
    if (s.rst_por) {
      s.porf = 1;
      s.extrf = s.borf = s.wdrf = s.dbgrf = 0;
      clockPowerOn(s);
      s.por_done_sysctl = 0;
      s.wdtsrc_div = 0;
      s.osccal0 = s.osccal0_hi = s.osctcal0a = s.osctcal0b = s.osccal1 = s.osc_aux = 0;
      s.wdt_pre_cnt = 0;
      s.wdt_cnt = 0;
    }
    if (s.bod_rst_req) s.borf = 1;
    if (wdt) s.wdrf = 1;
    const bool entering = !s.cpu_rst;
    s.rst_core_req = 1;
    s.cpu_rst = 1;
    s.startup_cnt = 0;
    s.core_clk_req = 0;
    s.clock_ok = 0;
    clockSwitchReset(s);
    s.startup_wait = 0;
    s.run_state = 0;
    s.asleep = 0;
    s.wake_req = 0;
    s.startup_inhibit = 0;
    s.fuse_load = 0;
    s.pd_sleep = s.power_down = s.clk_req_drop = 0;
    s.startup_phase = kPhaseHeld;
    if (entering) resetBroadcast(s);
    return;
  }
  // The phase the edge steps of this pass act in.
  if (!s.rst_core_req) {
    s.startup_phase = kPhaseReleased;
  } else if (!s.core_clk_req) {
    s.startup_phase = kPhaseCounting;
  } else if (!(s.src_ready & 1u)) {
    s.startup_phase = kPhaseSourceReady;
  } else {
    s.startup_phase = kPhaseClockConfirm;
  }
}

void extResetSyncEdge(Vsim_top& s) {
  // Rising main input: the external request's two-stage synchroniser.
  if (s.rst_por) {
    s.ext_rst_sync_a = s.ext_rst_sync_b = 0;
    return;
  }
  s.ext_rst_sync_b = s.ext_rst_sync_a;
  s.ext_rst_sync_a = s.ext_rst_req;
}

void startupCountEdge(Vsim_top& s) {
  // Falling /62 clock. Out of reset the counter counts only while a deep
  // sleep that dropped the clock request wakes: 4 edges, then the source is
  // requested again and counts its start-up edges.
  if (s.startup_phase == kPhaseReleased) {
    if (s.startup_arm && !s.core_clk_req && !s.pd_sleep && !s.run_seen) {
      s.startup_cnt = static_cast<uint16_t>((s.startup_cnt + 1u) & 0x3FFu);
      if (s.startup_cnt & 4u) s.core_clk_req = 1;
    } else {
      s.startup_cnt = 0;
    }
    return;
  }
  // After a reset: 512 edges once the reset sources are gone, then the
  // start-up asks for the clock source.
  if (s.startup_phase != kPhaseCounting) return;
  s.startup_cnt = static_cast<uint16_t>((s.startup_cnt + 1u) & 0x3FFu);
  if (s.startup_cnt & 0x200u) {
    s.core_clk_req = 1;
    selectBootSource(s);
  }
}

void clockConfirmEdge(Vsim_top& s) {
  // Rising clk_main with the source ready: the clock is confirmed and the
  // core reset request ends.
  if (s.startup_phase != kPhaseClockConfirm) return;
  s.clock_ok = 1;
  s.rst_core_req = 0;
}

void startupWaitEdge(Vsim_top& s) {
  // The start-up wait: a rising /62 edge after the release (then two
  // system-control edges in runControlEdge).
  if (s.startup_phase == kPhaseReleased && s.cpu_rst && s.startup_wait == 0) s.startup_wait = 1;
}

// Brown-out detector. The extended fuse (stored complemented) chooses the
// mode, with a = its bits 2:1 and b = its bits 4:3:
//   a = 01          continuous: the level resets the chip while it lasts;
//   a = 10          sampled while running, b = 10 sampled in deep sleep: the
//                   level is looked at once per 32 periods of the /62 clock;
//   otherwise       off (the devices' default).
// During a core reset a sampled detector acts continuously, so a brown-out
// held through the reset keeps the chip in reset.
void brownOutDecodeEdge(Vsim_top& s) {
  // Rising clk_main: the fuse decodes and the sampling mode in use.
  const unsigned a = (s.fuse_extended >> 1) & 3u;
  const unsigned b = (s.fuse_extended >> 3) & 3u;
  s.bod_fast_wake = a == 1 && b != 1;
  s.bodact_sampled = a == 2;
  s.bodact_cont = a == 1;
  s.bod_cont_both = a == 1 && b == 1;
  s.bodpd_sampled = b == 2;
  s.bod_sampled_now = s.pd_sleep ? s.bodpd_sampled : s.bodact_sampled;
  if (!s.rst_por) s.por_done_sysctl = 1;
}

void brownOutTerms(Vsim_top& s) {
  s.bod_rst_force = (s.bodpd_sampled || s.bodact_sampled || s.bod_cont_both) && s.cpu_rst;
  s.bod_continuous = s.bodact_cont || s.bod_rst_force;
  // While a deep sleep with the fast-wake decode wakes, the detector's
  // reset is held off and its /62 clock kept.
  s.bod_keep_62 = !s.pd_sleep && s.startup_arm;
}

void brownOutSampleEdge(Vsim_top& s) {
  // Rising /62 clock. Toggle stages: stage k+1 toggles when stage k rises,
  // so the last has a period of 32 /62 periods; its falling edge strobes the
  // sampling of the detector's level.
  uint8_t d = s.wdtsrc_div;
  for (unsigned k = 0; k < 5; ++k) {
    d = static_cast<uint8_t>(d ^ (1u << k));
    if (!((d >> k) & 1u)) break;
  }
  s.wdtsrc_div = d & 0x1Fu;
  if (!s.bod_sampled_now || s.cpu_rst) {
    s.bod_sample = s.bod_tick_a = s.bod_tick_b = s.bod_strobe = 0;
  } else {
    if (s.bod_strobe) s.bod_sample = s.bod_level;
    s.bod_tick_b = s.bod_tick_a;
    s.bod_tick_a = (s.wdtsrc_div >> 4) & 1u;
    s.bod_strobe = !s.bod_tick_a && s.bod_tick_b;
  }
}

void brownOutRequest(Vsim_top& s) {
  s.bod_enable = s.bod_strobe || s.bod_continuous || s.bod_sample;
  s.bod_level = ((s.resetRequest >> 2) & 1u) && s.bod_enable;
  s.bod_rst_req = s.bod_continuous ? (s.bod_level && s.por_done_sysctl && !s.bod_keep_62) : s.bod_sample;
}

namespace {

// Request lines that wake the core from the deep sleep states: the watchdog
// (3), the USARTs' start-frame and receive-complete lines (20, 21, 24, 25).
constexpr uint32_t kDeepWakeLines = 1u << 3 | 1u << 20 | 1u << 21 | 1u << 24 | 1u << 25;

bool deepState(unsigned st) { return st >= 19 && st <= 22; }

}  // namespace

void runFlagsEdge(Vsim_top& s) {
  // Rising clk_main: the core has run since its last wake-up; the deep sleep
  // that stops the clock, power-down, and the fast-wake decode's drop of
  // the core's clock request (the start-up counter requests it again when
  // the core wakes).
  if (s.run_state == 16 || s.cpu_rst) s.run_seen = 1;
  s.pd_sleep = s.run_seen && deepState(s.run_state) && !s.rst_core_req;
  s.power_down = s.pd_sleep && s.run_state <= 20;
  s.clk_req_drop = s.pd_sleep && s.bod_fast_wake;
  if (s.clk_req_drop) s.core_clk_req = 0;
}

void wakePass(Vsim_top& s) {
  const bool deep = deepState(s.run_state);
  s.startup_arm = deep && s.bod_fast_wake;
  const bool iflag = (s.SREG & 0x80u) != 0;
  s.wake_src = (iflag && ((s.irq_lines & kDeepWakeLines) != 0 || s.twi_addr_evt || s.pc_wake != 0 ||
                          s.int0_wake)) ||
               s.dbg_wake;
  if (!deep) {
    s.deep_wake_armed = 0;
    return;
  }
  // The deep states wake only once the clock has stopped, and then without
  // a clock: the source restarts (counting its start-up edges if it was
  // switched off), and the run control's next edge raises the wake-up
  // request.
  if (s.pd_sleep && !s.src_active) s.deep_wake_armed = 1;
  if (s.deep_wake_armed && s.wake_src) {
    s.run_seen = 0;
    s.pd_sleep = s.power_down = s.clk_req_drop = 0;
  }
}

namespace {

// Wake-up request of the sleep states, at a system-control edge.
bool wakeCondition(const Vsim_top& s) {
  if (s.run_state == 17 || s.run_state == 18) return (s.SREG & 0x80u) && (s.irq_lines != 0 || s.wake_src);
  return !s.run_seen;
}

}  // namespace

void runControlEdge(Vsim_top& s) {
  if (s.rst_core_req) return;
  const uint8_t st = s.run_state;
  if (st == 0) {
    if (s.startup_wait >= 1 && s.startup_wait < 3) {
      ++s.startup_wait;
    } else if (s.startup_wait == 3) {
      s.run_state = 1;
    }
  } else if (st < 15) {
    s.run_state = static_cast<uint8_t>(st + 1u);
    if (st == 12) s.fuse_load = 1;
    if (st == 10) s.eepm = s.eepe ? s.eepm : 0;
  } else if (st == 15) {
    if (!s.ext_rst_req) {
      cpuReset(s);  // stack pointer reset value of the selected device
      s.run_state = 16;
      s.cpu_rst = 0;
    }
  } else if (st == 17 || st == 18 || st == 19 || st == 21) {
    if (s.wake_req) {
      s.run_state = 23;
      s.wake_req = 0;
    } else {
      s.wake_req = wakeCondition(s);
    }
  } else if (st >= 23 && st <= 25) {
    s.run_state = static_cast<uint8_t>(st + 1u);
  } else if (st == 26) {
    s.run_state = 16;
    s.sleep_woken = 1;
  }
  s.startup_inhibit = s.run_state >= 8 && s.run_state <= 10;
  s.asleep = s.run_state >= 17 && s.run_state <= 26;
}

}  // namespace ta
