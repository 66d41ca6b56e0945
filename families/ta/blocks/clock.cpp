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
// Clock source: during reset the main input drives the system clock; the
// low fuse's source takes over when the core reset request has ended. A
// CLKCR select reaches the clock switch (clock_switch.cpp) two CPU clock
// edges after the write (clksel_req, clksel_req_d).
//
// System prescaler: eight toggle stages on clk_root, stage k toggling when
// stage k-1 rises, so stage k has a period of 2^k clk_root periods. At each
// rising clk_root the output register takes the stage that clk_div_sel taps
// (the tap that CLKPR selected one system-control edge earlier); the main
// clock is its complement while clkps_prev is not 0, else clk_root itself.
// The stages are held at 0 while the divider is not in use.
//
// Main clock gate: a prescaler change (a protected CLKPR write, the start-up
// clock step or the fuse-load strobe) closes the gate at the next rising edge
// of the ungated clock, so clk_main stays high for one period and no unit sees
// the switch-over; the power-on request keeps it closed.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {

// One-hot prescaler tap for a CLKPR value (bit 3 is stored but does not
// change the tap): 0 selects the last stage, 1 the first, 2..7 the stages
// presc_d2..presc_d7.
uint8_t tapFor(unsigned clkps) {
  const unsigned c = clkps & 7u;
  return static_cast<uint8_t>(c == 0 ? 0x40u : c == 1 ? 0u : 1u << (c - 2u));
}

// Index into presc_d of the stage that clk_div_sel selects.
unsigned tapStage(uint8_t divSel) {
  for (unsigned b = 7; b-- > 0;)
    if ((divSel >> b) & 1u) return b + 1u;
  return 0;
}

}  // namespace

void clockPowerOn(Vsim_top& s) {
  s.clkps = 3;
  s.clk_div_sel = tapFor(3);
  s.clk_change_pending = 0;
  s.presc_en = 0;
  s.clk_gate_en = 0;
}

void gateEnableEdge(Vsim_top& s) {
  // Rising edge of the ungated clock as the previous pass left it: the gate
  // opens or closes for the next period, so a change requested at one
  // system-control edge holds clk_main at 1 through the next period.
  s.clk_gate_en = !s.clk_change_pending;
}

void mainGate(Vsim_top& s) {
  if (s.resetRequest & 1u) s.clk_gate_en = 0;  // the power-on request keeps it closed
  s.clk_main = static_cast<uint8_t>(s.clk_main_ungated | !s.clk_gate_en);
}

void prescalerEdge(Vsim_top& s) {
  // Rising clk_root: the output register takes the tapped stage, then the
  // stages count (each toggles when the one before it rises), then the
  // enable and the stages' reset follow clkps_prev.
  if (s.rst_rootdiv) {
    s.presc_out = 0;
    s.presc_d = 0;
  } else {
    s.presc_out = (s.presc_d >> tapStage(s.clk_div_sel)) & 1u;
    uint8_t d = s.presc_d;
    for (unsigned k = 0; k < 8; ++k) {
      d = static_cast<uint8_t>(d ^ (1u << k));
      if (!((d >> k) & 1u)) break;
    }
    s.presc_d = d;
  }
  s.presc_en = s.clkps_prev != 0 && !(s.resetRequest & 1u);
  s.rst_rootdiv = !s.presc_en;
  if (s.rst_rootdiv) {
    s.presc_out = 0;
    s.presc_d = 0;
  }
}

void prescalerOutput(Vsim_top& s) {
  s.clk_main_ungated = s.clkps_prev != 0 ? static_cast<uint8_t>(!s.presc_out) : s.clk_root;
}

void clockSysctlEdge(Vsim_top& s) {
  // The divider follows clkps as it stood before this edge.
  const bool clockStep = s.run_state == 2 && !s.clk_change_pending;
  s.clk_div_sel = tapFor(s.clkps);
  s.clkps_prev = s.clkps;
  if (clockStep) {
    s.clkps = 3;  // start-up clock step
  } else if (s.fuse_load) {
    s.clkps = (s.fuse_low & 0x80u) ? 3 : 0;  // divide-by-8 fuse programmed
  }
  // A protected CLKPR write in this edge sets it as well (iobus.cpp).
  s.clk_change_pending = clockStep || s.fuse_load;
  s.fuse_load = 0;
}

void clkcrEdge(Vsim_top& s) {
  if (s.rst_core_req) {
    s.clksel_n = 13;  // select 2: the main clock input
    s.clksel_req = 0;
    s.clksel_req_d = 0;
    s.clk_switch_req = 1;
    clockSwitchRequest(s);
    return;
  }
  // The request pipeline: the select as it stood before this edge, then one
  // edge later the select the clock switch follows.
  const uint8_t before = s.clksel_req_d;
  s.clksel_req_d = s.clksel_req;
  s.clksel_req = ~s.clksel_n & 0xFu;
  s.clk_switch_req = static_cast<uint8_t>((s.clksel_req_d & 6u) | (~s.clksel_req_d & 1u));
  if (s.cpu_rst) {
    s.clksel_n = s.fuse_low & 0xFu;
  } else if (s.clksel_req_d != before) {
    selectSource(s, s.clksel_req_d);
  }
  clockSwitchRequest(s);
}

}  // namespace ta
