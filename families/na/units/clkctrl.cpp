// Main clock controller: the CPU clock from clock input 0 through the
// prescaler of IO 0x0061, and the registers the clock-controller reset
// restores.
//
// The prescaler (IO 0x61 bit 0 enable, bits 4-1 the code) divides gated
// input 0 by 2, 4, 8, 16, 32 or 64 (codes 0-5) or by 6, 10, 12, 24 or 48
// (codes 8-12); with the prescaler off the CPU clock is the input itself.
// While the clock-controller reset (reset_lines bit 11) holds, the CPU clock
// stays low and IO 0x61 reads 0x07 (divide by 16); the peripheral-register
// reset (bit 10) sets the oscillator's frequency select, IO 0x71, to 0xA0.
// The source switch of IO 0x60 is not built: the CPU clock always runs on
// clock input 0. IO 0x60-0x64 are plain registers so far: their protection
// and the prescaler's handshake across the clock domains are not built, so
// a new prescaler setting takes effect at the next source edge.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). A step
// left empty has no logic of its own yet.
#include "families/na/units/sys.h"

namespace {

using namespace na::sys;

// Source cycles per half period of the divided clock, by prescaler code.
constexpr uint8_t kHalfPeriods[16] = {1, 2, 4, 8, 16, 32, 1, 1, 3, 5, 6, 12, 24, 1, 1, 1};

constexpr unsigned kPrescaler = 0x01;  // IO 0x61, offset in clkctrl_regs

}  // namespace

// The prescaler counts the falling edges of gated input 0.
void Vsim_top::mclk_s004(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, kResetClkctrl)) {
    m.clkctrl_regs[0x00] = 0;
    m.clkctrl_regs[kPrescaler] = 0x07;
    m.clkctrl_regs[0x02] = 0;
    m.clkctrl_regs[0x04] = 0;
    m.mclk_div_count = 0;
    m.mclk_divided = 0;
  } else if (fell(m, kSlotGatedIn0Fall)) {
    const uint8_t half = kHalfPeriods[(m.clkctrl_regs[kPrescaler] >> 1) & 0x0Fu];
    if (++m.mclk_div_count >= half) {
      m.mclk_div_count = 0;
      m.mclk_divided ^= 1u;
    }
  }
  if (rose(m, kSlotLine10)) m.osc_freq_select = 0xA0;
}
void Vsim_top::mclk_s011(Vsim_top__Syms*) {}
void Vsim_top::mclk_s072(Vsim_top__Syms*) {}
void Vsim_top::mclk_s101(Vsim_top__Syms*) {}
void Vsim_top::mclk_s110(Vsim_top__Syms*) {}
void Vsim_top::mclk_s136(Vsim_top__Syms*) {}
void Vsim_top::mclk_s144(Vsim_top__Syms*) {}
void Vsim_top::mclk_s152(Vsim_top__Syms*) {}
void Vsim_top::mclk_s167(Vsim_top__Syms*) {}
void Vsim_top::maux_s183(Vsim_top__Syms*) {}
void Vsim_top::maux_s195(Vsim_top__Syms*) {}

namespace na {
namespace clk {

void mainClockNet(Vsim_top& m) {
  const bool enabled = m.clkctrl_regs[kPrescaler] & 1u;
  const bool run = !line(m, kResetClkctrl);
  m.main_clock_net = run && (enabled ? (m.mclk_divided & 1u) : (m.gated_in[0] & 1u));
  m.clock_net[kSlotMainClockNet] = m.main_clock_net;
}

}  // namespace clk
}  // namespace na
