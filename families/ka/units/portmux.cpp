// Port multiplexer: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Event output select of the port multiplexer.
void Vsim_top::pmux_event_select(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.pmux_event_sel = m.portmux_a & m.pmux_event_enable & 7u;
}

// Pin read-back of the serial unit (bit 9 of its pin vectors at the default
// position, bit 3 at the alternative one) and the SPI pin positions.
void Vsim_top::pmux_select(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned bit = (m.portmux_b & 1u) ? 3 : 9;
  m.pmux_sel_a = (m.pin_out_word >> bit) & 1u;
  m.pmux_sel_b = (m.pin_dir_word >> bit) & 1u;
  const uint8_t spi = m.spi_ctrl_a & 1u;
  const uint8_t alt = (m.portmux_b >> 2) & 1u;
  const uint8_t h = (m.spi_ctrl_a >> 5) & 1u;
  m.pmux_spi_alt = spi & alt;
  m.pmux_spi_def = spi & (alt ^ 1u);
  m.pmux_spi_pins = static_cast<uint8_t>((m.pmux_spi_alt & (h ^ 1u)) | ((m.pmux_spi_alt & h) << 1) |
                                         ((m.pmux_spi_def & (h ^ 1u)) << 2) | ((m.pmux_spi_def & h) << 3));
}

// Port multiplexer.
void Vsim_top::_sequent__TOP__99(Vsim_top__Syms* vlSymsp) {}
