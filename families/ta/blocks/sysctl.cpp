// System control: reset flags, watchdog, sleep control and power reduction.
//
// Registers (data address):
//   MCUSR  0x54  0 power-on, 1 external, 2 brown-out, 3 watchdog, 4 debug-link
//                reset flag; a CPU write clears the flags written 0.
//   WDTCSR 0x41  7 wdif, 6 wdie, 5 wdp bit 3, 3 wde, 2:0 wdp bits 2:0.
//   MCUCR  0x55  5 sleep enable se, 4:3 sleep mode sm, 1:0 INT0 sense.
//   PRR    0x70  one clock stop bit per peripheral unit.
// The CPU write rules of these registers are in iobus.cpp.
//
// Watchdog: while wde or wdie is set (and the core is out of reset) its
// 7-bit prescaler counts the falling edges of the watchdog clock (the /62
// input) and its 12-bit counter the falling edges of prescaler bit 6. The
// timeout is counter bit wdp + 2 for wdp 0..7, bit 10 or 11 (by wdp bit 0)
// for wdp 8..15. A timeout sets wdif when the interrupt is enabled; with the
// reset enabled and no interrupt (or a second timeout in the combined mode,
// which first clears wdie) it raises the watchdog reset event. A timeout,
// WDR and a disabled watchdog clear both counters. With the reset enabled,
// the fall of wdif (the interrupt taken or the flag cleared by a write)
// clears wdie at the next CPU clock edge, so the combined
// interrupt-and-reset mode resets at the next timeout unless firmware sets
// wdie again.
#include "families/ta/blocks/blocks.h"

namespace ta {

void watchdogRestart(Vsim_top& s) {
  s.wdt_pre_cnt = 0;
  s.wdt_cnt = 0;
}

void watchdogCpuEdge(Vsim_top& s) {
  if (s.wde && s.wdif_prev && !s.wdif) s.wdie = 0;
  s.wdif_prev = s.wdif;
}

void watchdogFall62(Vsim_top& s) {
  if (s.cpu_rst || s.rst_por || !(s.wde || s.wdie)) {
    watchdogRestart(s);
    return;
  }
  s.wdt_pre_cnt = static_cast<uint8_t>((s.wdt_pre_cnt + 1u) & 0x7Fu);
  if (s.wdt_pre_cnt == 0) s.wdt_cnt = static_cast<uint16_t>((s.wdt_cnt + 1u) & 0xFFFu);
  const unsigned bit = s.wdp < 8 ? s.wdp + 2u : (s.wdp & 1u) ? 11u : 10u;
  if (!((s.wdt_cnt >> bit) & 1u)) return;
  watchdogRestart(s);
  if (s.wdie) {
    if (s.wdif && s.wde) {
      s.wdie = 0;  // combined mode: the second timeout resets
      s.wdt_rst_event = 1;
    } else {
      s.wdif = 1;
    }
  } else if (s.wde) {
    s.wdt_rst_event = 1;
  }
}

}  // namespace ta
