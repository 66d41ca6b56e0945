// The clock, oscillator and supply-monitor statements of the blocks that
// several units share. Each function carries this unit's statements of one
// block; the block's body calls it at its place among the other units'
// statements.
#pragma once

#include "families/ka/state.h"
#include "families/ka/units/io_lanes.h"

namespace ka {

namespace clkdist {
// _combo__TOP__4 (first statements): model_status, the gated source clocks,
// the switch-source nets, the raw clock-input copies, the stage clocks of the
// three ripple dividers, the data-bus clock enable and clk_irq.
void sources(Vsim_top& m);
// _combo__TOP__159: the oscillator-domain reset nets read as trigger slots.
void domainResets(Vsim_top& m);
// _combo__TOP__237: the divider reset nets and the crystal start-up flag.
void dividerResets(Vsim_top& m);
// _combo__TOP__286: the switch output (main_clock_source and its run copy),
// the clock tree bits 1-12 (clk_cpu, dbus_clk, clk_nvm_reg) and the
// interface-switch sources.
void tree(Vsim_top& m);
// _combo__TOP__353: the prescaler's tick clock and the interface clock switch.
void tickClock(Vsim_top& m);
// _combo__TOP__401: main_clock.
void mainClock(Vsim_top& m);
// _combo__TOP__499: the CPU clock enable.
void cpuClockEnable(Vsim_top& m);
}  // namespace clkdist

namespace clkctrl {
// _sequent__TOP__2: source-ready synchroniser, prescaler write toggle and
// acknowledge, oscillator registers IO 0x70-0x72, 0x74, 0x78.
void registers(Vsim_top& m);
// _combo__TOP__272: the write strobe of IO 0x62.
void lockWrite(Vsim_top& m);
// _combo__TOP__431: the write strobe of IO 0x61, the read-back of IO
// 0x60-0x67 and the oscillators' run nets.
void prescalerWriteAndRead(Vsim_top& m);
// _combo__TOP__467: oscillator run requests and clock_request_mask.
void requests(Vsim_top& m);
// _combo__TOP__237: read-back of IO 0x70-0x7F.
void oscReadBack(Vsim_top& m);
}  // namespace clkctrl

namespace supply {
// _sequent__TOP__2: detector registers IO 0x80, 0x84 and the status synchronisers.
void detectorRegisters(Vsim_top& m);
// _sequent__TOP__7: monitor registers IO 0x88-0x8A, IO 0x90, the reference
// registers IO 0xA0-0xA3 and the monitor's interrupt line (vector 2).
void monitorRegisters(Vsim_top& m);
// _combo__TOP__237: read-back of IO 0x80-0x8F, 0x90-0x93, 0xA0-0xA3.
void readBack(Vsim_top& m);
// _combo__TOP__159: the set net of IO 0x84 bit 7 (power-on, or a brown-out
// reset while the detector is active).
void startFlagSet(Vsim_top& m);
}  // namespace supply

// The 9-bit answer (bit 0 wait, bits 1-8 read byte) of IO slot `slot` in
// io_slot_response; slots outside the bus are ignored. Inline: the callers
// pass constant slots, so the word and shift fold away.
inline void setSlotAnswer(Vsim_top& m, unsigned slot, uint16_t answer) {
  constexpr unsigned kWords = sizeof(m.io_slot_response) / sizeof(m.io_slot_response[0]);
  if (slot >= io::kLaneCount) return;
  const unsigned first = slot * 9u;
  const unsigned w = first >> 5, s = first & 31u;
  if (w >= kWords) return;
  uint64_t v = m.io_slot_response[w];
  if (w + 1 < kWords) v |= static_cast<uint64_t>(m.io_slot_response[w + 1]) << 32;
  v = (v & ~(uint64_t{0x1FF} << s)) | (static_cast<uint64_t>(answer & 0x1FFu) << s);
  m.io_slot_response[w] = static_cast<uint32_t>(v);
  if (w + 1 < kWords) m.io_slot_response[w + 1] = static_cast<uint32_t>(v >> 32);
}

}  // namespace ka
