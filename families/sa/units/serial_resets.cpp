// The USART's two reset nets and the two flags beside them.
//
// The pass forms the USART's reset nets itself, as its last step before the
// end-of-pass copies; the units they clock run earlier in the pass, so they
// see a change of either net one pass later. With the NVM override off, net
// A is high while serial bit a is clear, bit b is set, sys_reset is high or
// the sleep controller's control byte selects deep sleep (bit 2); net B is
// high while sys_reset is high, or while the reset flag is set unless bit b
// is clear with bit c set. With the override on, net A follows the
// synchronous system reset alone and net B stays low.
//
// The two flags: the reset flag is set by a rise of the USART's reset clock
// (while net A is low) and cleared by a rise of net A; the debug flag is set
// by a rise of its clock net (trigger 12) while dbg_mux_clock is low and
// cleared by a rise of dbg_mux_clock. Each step reads the net as it stands
// at its place in the pass.
#include "families/sa/slots.h"
#include "families/sa/state.h"

namespace {

constexpr unsigned kLineSyncReset = 8;  // reset_lines: the synchronous system reset
constexpr unsigned kLineSysReset = 9;   // sys_reset
constexpr unsigned kSleepDeepBit = 2;     // IO 0x0050 bit 2 (sleep mode bit 1)

unsigned bit(unsigned v, unsigned n) { return (v >> n) & 1u; }

}  // namespace

// On a rise of trigger 12 or of the delayed dbg_mux_clock.
void Vsim_top::ser_s257(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.dbg_mux_flag = !(m.clock_net[sa::slot::kDbgMuxClock] & 1u);
}

// On a rise of the USART's reset clock or of the delayed reset net A.
void Vsim_top::ser_s369(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.serial_reset_flag = !(m.clock_net[sa::slot::kSerialResetA] & 1u);
}

// Every pass, last: the two reset nets.
void Vsim_top::ser_s370(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool override = m.nvm_override & 1u;
  const unsigned lines = m.reset_lines;
  const bool a = m.serial_bit_a & 1u, b = m.serial_bit_b & 1u, c = m.serial_bit_c & 1u;
  const bool sysReset = bit(lines, kLineSysReset);
  m.clock_net[sa::slot::kSerialResetA] =
      override ? bit(lines, kLineSyncReset)
               : (!a || b || sysReset || bit(m.slpctrl_regs[0], kSleepDeepBit));
  m.clock_net[sa::slot::kSerialResetB] = !override && ((!(!b && c) && (m.serial_reset_flag & 1u)) || sysReset);
}
