// The USART's two reset nets and the two flags beside them.
//
// The pass forms the USART's reset nets itself, as its last step before the
// end-of-pass copies: the units they clock run earlier in the pass, so they
// see a change of either net one pass later. Reset net A is the USART's
// reset while the NVM override is off (serial bit a clear, bit b set, the
// reset line sys_reset or the deep-sleep bit of the sleep controller's
// control byte), and follows the synchronous system reset alone while the
// override is on. Reset net B is off under the override; else it follows
// sys_reset or the reset flag, unless serial bits b and c say the unit runs.
//
// The two flags: the reset flag is set by a rise of the USART's reset clock
// (while net A is low) and cleared by a rise of net A; the debug flag is set
// by a rise of its clock net (trigger 12) while dbg_mux_clock is low and
// cleared by a rise of dbg_mux_clock. Each step reads the net as it stands
// at its place in the pass.
#include "families/sa/slots.h"
#include "families/sa/state.h"

namespace {

constexpr unsigned kStatusSyncReset = 8;  // system_status_word: synchronous system reset
constexpr unsigned kStatusSysReset = 9;   // sys_reset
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
  const unsigned status = m.system_status_word;
  const bool a = m.serial_bit_a & 1u, b = m.serial_bit_b & 1u, c = m.serial_bit_c & 1u;
  const bool sysReset = bit(status, kStatusSysReset);
  m.clock_net[sa::slot::kSerialResetA] =
      override ? bit(status, kStatusSyncReset)
               : (!a || b || sysReset || bit(m.slpctrl_regs[0], kSleepDeepBit));
  m.clock_net[sa::slot::kSerialResetB] = !override && ((!(!b && c) && (m.serial_reset_flag & 1u)) || sysReset);
}
