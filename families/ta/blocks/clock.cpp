// System clock: clock switch, system prescaler and the clock registers.
//
// Registers (data address; all in the extended IO range, so the IO bus
// carries the data address):
//   CLKCR   0x72  3:0 source select (held complemented in clksel_n); 5:4 the
//                 low fuse's bits 6 and 4 as programmed (read only); 7 the
//                 selected source runs (read only). Protected.
//   CLKPR   0x73  3:0 prescaler select clkps: 0 undivided, 1..7 divide by
//                 2..128, 8 by 256, 9..15 like 1..7. Protected. 3 after a
//                 power-on reset, then set by start-up (3 when the divide-by-8
//                 fuse is programmed, else 0).
//   OSCCAL0 0x74, OSCTCAL0A 0x75, OSCTCAL0B 0x76, OSCCAL1 0x77 (2 bits), and
//   0x78 (2 bits, protected): calibration values, stored and read back only;
//   cleared by the power-on reset.
//
// Clock sources offered to the switch, chosen by the low fuse's select s:
//   0, 1   external clock on port B pin 0 (not driven: never becomes ready)
//   2, 3   main clock input (clockInputs bit 0), ready after 4 edges
//   4, 5   /62 clock input (bit 2), ready after 4 edges
//   6, 7   slow clock input (bit 1), ready after 1024 edges (low fuse bit 4
//          programmed) or 32768
//   8..15  second fast input (bit 3), ready after 256, 1024 or 16384 edges
// During reset the main input drives the system clock; the fuse's source
// takes over once it has counted its start-up edges (reset.cpp). A protected
// CLKCR write of another source stops the clock until the new source has
// counted its start-up edges.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {
constexpr unsigned kRootCopy = 5;  // clock_trigger_copy slot of clk_root
}

void selectSource(Vsim_top& s, unsigned sel) {
  const bool bit4Programmed = (s.fuse_low >> 4) & 1u;
  sel &= 0xFu;
  if (sel <= 1) {
    s.clk_src_sel = 4;
    s.rdy_need = 4;
  } else if (sel <= 3) {
    s.clk_src_sel = 0;
    s.rdy_need = 4;
  } else if (sel <= 5) {
    s.clk_src_sel = 1;
    s.rdy_need = 4;
  } else if (sel <= 7) {
    s.clk_src_sel = 2;
    s.rdy_need = bit4Programmed ? 1024u : 32768u;
  } else {
    s.clk_src_sel = 3;
    const unsigned a = 2u * (sel & 1u) + (bit4Programmed ? 0u : 1u);
    s.rdy_need = a == 0 ? 256u : a == 1 ? 1024u : 16384u;
  }
}

void selectBootSource(Vsim_top& s) { selectSource(s, ~s.fuse_low & 0xFu); }

void switchSource(Vsim_top& s, unsigned sel) {
  const uint8_t before = s.clk_src_sel;
  selectSource(s, sel);
  if (s.clk_src_sel == before) return;
  // Break before make: the old source stops at once, the new one drives the
  // system clock once it has counted its start-up edges.
  s.rdy_cnt = 0;
  s.clk_src_ok = 0;
}

uint8_t clockPass(Vsim_top& s) {
  uint8_t root;
  if (s.rst_core_req) {
    root = s.clk_sys_in;
  } else if (!s.clk_src_ok) {
    root = 1;  // switching: no source drives the clock yet
  } else {
    switch (s.clk_src_sel) {
      case 0: root = s.clk_sys_in; break;
      case 1: root = s.clk_62_in; break;
      case 2: root = s.clk_slow_in; break;
      case 3: root = s.clk_fast2_in; break;
      default: root = 1; break;
    }
  }
  s.clk_root = root;
  const bool rootRise = root && !s.clock_trigger_copy[kRootCopy];
  s.clock_trigger_copy[kRootCopy] = root;
  if (rootRise) s.presc_cnt = static_cast<uint8_t>(s.presc_cnt + 1u);
  uint8_t main = s.div_shift == 0 ? root
                                  : static_cast<uint8_t>(((s.presc_cnt >> (s.div_shift - 1u)) & 1u) ^ 1u);
  // The gate is closed (main clock held high) during the power-on request.
  if ((s.resetRequest & 1u) != 0) main = 1;
  s.clk_main = main;
  return main;
}

void clockSysctlEdge(Vsim_top& s) {
  // The divider follows clkps as it stood at the previous edge.
  const unsigned ps = s.clkps;
  s.clkps_prev = static_cast<uint8_t>(ps);
  s.div_shift = static_cast<uint8_t>(ps == 0 ? 0u : (ps & 7u) == 0 ? 8u : (ps & 7u));
  if (s.run_state == 2) {
    s.clkps = 3;  // start-up clock step
  } else if (s.fuse_load) {
    s.clkps = (s.fuse_low & 0x80u) ? 3 : 0;  // divide-by-8 fuse programmed
  }
  s.fuse_load = 0;
  s.clk_ready = s.clk_src_ok;
  if (s.cpu_rst) s.clksel_n = s.fuse_low & 0xFu;
}

}  // namespace ta
