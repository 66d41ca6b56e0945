// The clock-gating and clock-generation logic: the gated clocks, the reset
// nets, main_clock and the oscillator request nets.
//
// The main clock is clock input 0 while the design requests it (request mask
// 0: every input). The reset network (reset_logic.h): each source (power-on,
// brown-out, the external pin where fuse 5 gives it to the reset, the
// software reset) sets synchroniser 1, whose output is the system reset;
// the system reset, or the end of the boot phase (IO 0x0042 bit 0 cleared
// while the core runs the boot ROM: the boot's second reset), sets
// synchroniser 2, the CPU domain's reset; power-on or brown-out sets
// synchroniser 3. A synchroniser's output falls at the second main-clock
// edge after its input fell.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/pa/slots.h"
#include "families/pa/units/cpu_logic.h"
#include "families/pa/units/nvm_logic.h"
#include "families/pa/units/reset_logic.h"
#include "families/pa/units/sleep_logic.h"

namespace pa {
namespace rst {

namespace {

inline unsigned bit(unsigned v, unsigned n) { return (v >> n) & 1u; }
inline void setNet(Vsim_top& m, unsigned slot, unsigned v) { m.clock_net[slot] = static_cast<uint8_t>(v & 1u); }

// Fuse 5 bits 3-2 give the reset pin to the reset when they are 2 or 3.
inline unsigned externalPinEnabled(const Vsim_top& m) { return bit(m.fuse_row[5], 3); }

// The reset sources of this pass: bit 0 power-on, 1 brown-out, 2 external,
// 4 software.
unsigned sources(const Vsim_top& m) {
  const unsigned req = m.reset_request;
  return bit(req, 0) | (bit(req, 1) << 1) | ((bit(req, 2) & externalPinEnabled(m)) << 2) |
         ((m.rstctrl_swreset_pulse & 1u) << 4);
}

// The end of the boot phase: the boot-ROM start cleared while the core runs
// the boot ROM.
inline unsigned bootEnd(const Vsim_top& m) { return !(m.boot_rom_start & 1u) && (m.boot_phase_latched & 1u); }

}  // namespace

void sourceNets(Vsim_top& m) {
  const unsigned src = sources(m);
  const unsigned lines = m.reset_lines;
  setNet(m, slot::rst_input0, src != 0);
  setNet(m, slot::rst_input1, bit(lines, cpu::kResetSystem) | bootEnd(m));
  setNet(m, slot::rst_input2, (src & 3u) != 0);
  setNet(m, slot::sys_reset, bit(lines, cpu::kResetSystem));
  setNet(m, slot::second_reset, bootEnd(m));
  setNet(m, slot::clkctrl_reset, bit(lines, cpu::kResetSystem));
  setNet(m, slot::cfg_reset, bit(lines, 12));
  setNet(m, slot::osc_reg_reset, bit(lines, 12));
  setNet(m, slot::periph_reset_net, bit(lines, cpu::kResetPeripheral));
  // The reset controller's registers take their writes on the main clock.
  setNet(m, slot::rstctrl_clock, m.main_clock);
}

void resetWord(Vsim_top& m) {
  const unsigned system = m.rstsync_line[0][1] & 1u;
  const unsigned core = m.rstsync_line[1][1] & 1u;
  const unsigned porBod = m.rstsync_line[2][1] & 1u;
  // The domains of the NVM controller's timing and the others that follow
  // the system reset (bits 0-5) take it as it is.
  const unsigned lines = (system ? 0x3Fu : 0u) | (core << cpu::kResetCore) |
                         (m.reset_lines & (1u << cpu::kResetPeripheral)) | (system << cpu::kResetSystem) |
                         (porBod << 12) | (bit(m.reset_request, 0) << 13);
  m.reset_lines = static_cast<uint16_t>(lines);
  // Only a power-on reset clears the NVM controller's mode latch.
  m.rst_mode_n = static_cast<uint8_t>(!bit(lines, 13));

  // The flags of IO 0x0040: a source sets its flag (a power-on clears the
  // others); the register's write masks set and clear them, setting first.
  const unsigned src = sources(m);
  uint8_t set = static_cast<uint8_t>((src | m.rstctrl_flag_set) & 0x3Fu);
  uint8_t clear = static_cast<uint8_t>(m.rstctrl_flag_clear & 0x3Fu);
  if (src & 1u) clear = 0x3E;
  m.reset_flags = static_cast<uint8_t>((set | (m.reset_flags & ~clear)) & 0x3Fu);

  m.model_status = static_cast<uint16_t>((bit(lines, cpu::kResetCore) << 5) |
                                         (bit(lines, cpu::kResetPeripheral) << 7) |
                                         (bit(lines, cpu::kResetSystem) << 8));
}

}  // namespace rst
}  // namespace pa

// Gated peripheral clocks, ripple stage clocks and the reset-state bits.
void Vsim_top::_combo__TOP__4(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  pa::rst::resetWord(m);
  pa::rst::sourceNets(m);
  pa::rst::writeStrobes(m);
  pa::nvm::laneDecode(m);
  // The interrupt controller's registers take their writes on the main clock.
  m.clock_net[pa::slot::irq_clock] = m.main_clock & 1u;
  pa::sleep::clockNet(m);
}
// The CPU-domain clock nets and the oscillator reset and clear nets; the
// reset word from the synchronisers the pass has just clocked.
void Vsim_top::_combo__TOP__122(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  pa::rst::resetWord(m);
  m.clock_net[pa::slot::cpu_clock] = m.main_clock & 1u;
  m.clock_net[pa::slot::rom_clock] = m.main_clock & 1u;
  pa::nvm::clocks(m);
}
// Main_clock and the derived clock enables.
void Vsim_top::_combo__TOP__311(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  const uint8_t mask = m.clock_request_mask & 0x1Fu;
  m.main_clock = m.clock_inputs & (mask != 0 ? mask : 0x1Fu) & 1u;
  m.clock_net[pa::slot::main_clock] = m.main_clock;
}
// ADC, RTC, clock-control and CPU nets.
void Vsim_top::_combo__TOP__343(Vsim_top__Syms*) {}
// The serial units' combinational side, the oscillator request nets and further CPU and system nets.
void Vsim_top::_combo__TOP__572(Vsim_top__Syms*) {}
