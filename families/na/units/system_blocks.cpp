// The called blocks of the CPU side, the memories and system control: clock
// and reset distribution, the clock-control block, the data-bus and
// request decoders, the brown-out block and the programming interface.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Blocks
// whose units are not built yet are empty functions, so a pass runs them
// without changing the state.
#include "families/common/qix_tables.h"
#include "families/na/memory_map.h"
#include "families/na/units/sys.h"

// The system-control registers on the CPU clock or the peripheral-register
// reset: reset line 9 follows line 10 one CPU clock later.
void Vsim_top::_sequent__TOP__107(Vsim_top__Syms* vlSymsp) { na::rstctrl::mainClockRegisters(*vlSymsp->top_model); }
void Vsim_top::_sequent__TOP__131(Vsim_top__Syms*) {}
// Clock and reset distribution: the request of the peripheral-register
// reset (R117) and the IO 0x40 write strobe.
void Vsim_top::_combo__TOP__182(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  na::rstctrl::flagStrobes(m);
}
void Vsim_top::_sequent__TOP__279(Vsim_top__Syms*) {}
// Clock, sleep and programming-interface control: every clock input is
// requested; an enable is taken over while its clock's net is low.
void Vsim_top::_combo__TOP__293(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t nets[5] = {m.clk_in[0], m.clk_in[1], m.clk_in[2], m.clk_in3_src, m.clk_in[4]};
  for (unsigned k = 0; k < 5; ++k)
    if (!(nets[k] & 1u)) m.input_clock_enable[k] = 1;
}
// Clock control: the CPU clock, reset line 12 as its net (T20) and the
// inverse of line 10 (T12).
void Vsim_top::_combo__TOP__344(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  na::clk::mainClockNet(m);
  na::rstctrl::line12Net(m);
  m.clock_net[na::sys::kSlotLine10Inv] = !na::sys::line(m, na::sys::kResetRegisters);
}
void Vsim_top::_combo__TOP__410(Vsim_top__Syms*) {}
// System configuration: the reset pin's owner from the pin mode of IO 0xF05,
// and the configuration load of a peripheral-register reset, which takes the
// SRAM's size from configuration-row byte 0.
void Vsim_top::_sequent__TOP__413(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned pinMode = (m.syscfg_regs[0x05] >> 2) & 3u;
  m.gdx_en_fuse = __Vtable6_sim_top__DOT__ISYNT__DOT__gdx_en_fuse[pinMode];
  m.extrst_en_fuse = __Vtable6_sim_top__DOT__ISYNT__DOT__extrst_en_fuse[pinMode];
  if (!na::sys::line(m, na::sys::kResetRegisters)) return;
  const na::SramSize s = na::sramSize(m.config_row[0]);
  m.sram_addr_mask = static_cast<uint16_t>(s.indexMask);
  m.sram_base = static_cast<uint16_t>(s.start);
}
// Register read-back and request decode: the reset sources, the reset flags
// and reset_lines (T67, T122).
void Vsim_top::_combo__TOP__424(Vsim_top__Syms* vlSymsp) { na::rstctrl::resetWord(*vlSymsp->top_model); }
// The domain reset requests (R75-R90) and the IO 0x42 write strobe.
void Vsim_top::_combo__TOP__456(Vsim_top__Syms* vlSymsp) { na::rstctrl::domainRequests(*vlSymsp->top_model); }
// Reset line 10 as its net (T13).
void Vsim_top::_combo__TOP__500(Vsim_top__Syms* vlSymsp) { na::rstctrl::asyncReset(*vlSymsp->top_model); }
// The data bus with the core's combinational pieces: the access the core
// makes, the peripheral bus, the answers, the next PC and the fetch.
void Vsim_top::_combo__TOP__524(Vsim_top__Syms* vlSymsp) { na::cpu::busAndCore(*vlSymsp->top_model); }
