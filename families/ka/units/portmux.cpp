// Port multiplexer (IO 0x0200-0x0203, slot 35 of the peripheral bus; the
// window's 0x0204-0x020F hold nothing). Four 8-bit registers, reset 0 by the
// peripheral reset, all bits stored and read back; a 1 moves a peripheral's
// pins to their alternate position:
//   0x0200 bits 0-2 event outputs, bits 4-5 configurable-logic outputs, bit 7
//          the IO 0x0F02 routed bit
//   0x0201 bit 0 serial unit, bit 2 SPI, bit 4 two-wire unit
//   0x0202 bits 0-5 the 16-bit timer's outputs
//   0x0203 bits 0-1 capture timers 0 and 1
// Each consumer reads the bits itself. The registers run on portmux_clk, the
// main clock gated by the unit's request (an access on its slot or the
// peripheral reset).
#include "families/common/units/io_slots.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/ports_logic.h"

namespace ka {
namespace portmux {

namespace {
constexpr unsigned kSlotPortmux = 35;
namespace ks = kivo::units::slot;
inline uint8_t* registerOf(Vsim_top& m, unsigned k) {
  switch (k) {
    case 0: return &m.portmux_a;
    case 1: return &m.portmux_b;
    case 2: return &m.portmux_c;
    case 3: return &m.portmux_d;
    default: return nullptr;
  }
}
}  // namespace

void clockRequest(Vsim_top& m) {
  m.portmux_clk_req = ks::selected(ioSlotWord(m, kSlotPortmux)) || per::resetLine(m, 9);
  const bool clk = kivo::units::clockGate(m.portmux_clk_gate, m.main_clock & 1u, m.portmux_clk_req & 1u);
  m.clock_net[per::slot::kPortmuxClock] = clk ? 1 : 0;
}

void readAnswer(Vsim_top& m) {
  const uint32_t w = ioSlotWord(m, kSlotPortmux);
  const uint8_t* r = registerOf(m, ks::address(w) & 0xFu);
  setIoSlotResponse(m, kSlotPortmux, static_cast<uint16_t>((r != nullptr ? *r : 0u) << 1));
}

void registers(Vsim_top& m) {
  if (per::resetLine(m, 9)) {
    m.portmux_a = m.portmux_b = m.portmux_c = m.portmux_d = 0;
    return;
  }
  const uint32_t w = ioSlotWord(m, kSlotPortmux);
  uint8_t* r = registerOf(m, ks::address(w) & 0xFu);
  if (ks::writes(w) && r != nullptr) *r = ks::data(w);
}

}  // namespace portmux
}  // namespace ka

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

// Port multiplexer registers, on portmux_clk.
void Vsim_top::_sequent__TOP__99(Vsim_top__Syms* vlSymsp) { ka::portmux::registers(*vlSymsp->top_model); }
