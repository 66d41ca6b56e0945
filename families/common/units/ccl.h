// Configurable logic of the Qix families: look-up-table cells with three
// selectable inputs, an output filter and edge detector each, and a sequencer
// that combines a pair of them. Written once over a family's field view.
//
// Register map (offsets from the unit's base):
//   0x00  bit 0 unit enable (any time), bit 6 run in standby (only while the
//         unit is disabled)
//   0x01  bits 3-0 sequencer mode: 0 off, 1 D flip-flop, 2 JK flip-flop,
//         3 D latch, 4 RS latch (only while the unit and LUT 0 are disabled)
//   0x05 + 4n  LUT n control: bit 0 enable, bit 3 output enable, bits 5-4
//         filter (0 none, 1 synchroniser, 2 filter, 3 output 0), bit 6 input 2
//         is the LUT's clock, bit 7 edge detector. While the LUT or the unit
//         is enabled only bit 0 is written; bits 2-1 are never stored.
//   0x06 + 4n  input selects 0 (bits 3-0) and 1 (bits 7-4)
//   0x07 + 4n  input select 2 (bits 3-0)
//   0x08 + 4n  truth table: bit i is the output for input index i
//   The last three only while the LUT and the unit are disabled.
// A LUT's four registers are one 32-bit word (control in bits 7-0).
//
// Input selects: 0 constant 0, 1 the sequencer output, 2 the other LUT of
// the pair as driven to its pin, 3-15 family sources (the view's input()).
//
// A view V provides:
//   static constexpr unsigned kLuts;           // LUT cells (pairs share a sequencer)
//   uint8_t& enable(), runStandby(), seqMode();
//   uint32_t& lutWord(n);
//   uint8_t& shift(n), prev(n), enableSync(n);   // the LUTs' clocked stages
//   uint8_t& seqFlop(), seqDLatch(), seqRsLatch(), seqOut();
//   uint8_t& lutOut(), lutClock(), cclOut();     // bit n for LUT n
//   uint8_t& raw(n), filtered(n);                // LUT n's table output, after its filter
//   bool input(n, k, select);                    // select 3-15 of input k of LUT n
//   bool unitClock();                            // the unit's gated clock
//   bool testMode();                             // the chip's test mode
//   uint32_t slotWord();  bool reset();  uint8_t sleepDepth();
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"

namespace kivo {
namespace units {
namespace ccl {

// ---- the sequencer as pure functions ------------------------------------------------

// The sequencer flip-flop's next state: cleared while it does not run; mode 1
// loads LUT 0's output when LUT 1's output is 1 (a D flip-flop with LUT 1 as
// enable), mode 2 is a JK flip-flop with J = LUT 0 and K = LUT 1; every other
// mode holds.
constexpr bool seqNext(bool flop, bool out0, bool out1, unsigned mode, bool run) {
  if (!run) return false;
  switch (mode & 15u) {
    case 1: return out1 ? out0 : flop;
    case 2: return out0 && out1 ? !flop : out0 ? true : out1 ? false : flop;
    default: return flop;
  }
}

// The sequencer output: the flip-flop in modes 1 and 2, the D latch in mode
// 3, the RS latch in mode 4, 0 otherwise.
constexpr bool seqOutput(unsigned mode, bool flop, bool dLatch, bool rsLatch) {
  switch (mode & 15u) {
    case 1:
    case 2: return flop;
    case 3: return dLatch;
    case 4: return rsLatch;
    default: return false;
  }
}

// The table index of a LUT: input 2 takes no part while it is the LUT's clock.
constexpr unsigned lutIndex(uint8_t inputs, bool clockSelect) {
  return ((clockSelect ? 0u : (inputs >> 2) & 1u) << 2) | (inputs & 3u);
}

// ---- register fields ------------------------------------------------------------------

constexpr bool lutEnabled(uint32_t word) { return word & 1u; }
constexpr bool lutOutputEnable(uint32_t word) { return (word >> 3) & 1u; }
constexpr unsigned lutFilter(uint32_t word) { return (word >> 4) & 3u; }
constexpr bool lutClockSelect(uint32_t word) { return (word >> 6) & 1u; }
constexpr bool lutEdge(uint32_t word) { return (word >> 7) & 1u; }
constexpr unsigned lutSelect(uint32_t word, unsigned k) { return (word >> (8 + 4 * k)) & 15u; }
constexpr uint8_t lutTruth(uint32_t word) { return static_cast<uint8_t>(word >> 24); }

// The unit may run in the current sleep depth (bit 1 standby-like, bit 2 deep).
template <class V>
inline bool powerOk(V& v) {
  const uint8_t depth = v.sleepDepth();
  return !((depth >> 2) & 1u) && ((v.runStandby() & 1u) || !((depth >> 1) & 1u));
}

// LUTs that use the unit clock (filter, edge detector, or LUT 0 of a pair
// whose sequencer is a flip-flop).
template <class V>
inline uint8_t lutClocked(V& v) {
  uint8_t r = 0;
  for (unsigned n = 0; n < V::kLuts; ++n) {
    const uint32_t w = v.lutWord(n);
    const unsigned mode = v.seqMode() & 15u;
    const bool seq = (n % 2 == 0) && (mode == 1 || mode == 2);
    if (lutEnabled(w) && (lutFilter(w) != 0 || lutEdge(w) || seq)) r |= uint8_t(1u << n);
  }
  return r;
}

// The clock request to the clock controller.
template <class V>
inline bool clockRequest(V& v) {
  return lutClocked(v) != 0 && (v.enable() & 1u) && powerOk(v);
}

// The unit clock's enable: in the standby-like sleep modes only while a LUT
// needs the clock, else while the unit is enabled. A register access and the
// reset open it too, so that firmware can enable the unit at all.
template <class V>
inline bool clockEnable(V& v) {
  const bool sleeping = (v.sleepDepth() & 6u) != 0;
  const bool run = sleeping ? clockRequest(v) : (v.enable() & 1u) != 0;
  return run || slot::selected(v.slotWord()) || v.reset();
}

// A LUT whose enable changed restarts its clocked stage until its next clock.
template <class V>
inline bool lutActive(V& v, unsigned n) {
  return !v.reset() && (lutEnabled(v.lutWord(n)) == ((v.enableSync(n) & 1u) != 0)) && powerOk(v);
}

// The sequencer runs while the unit does.
template <class V>
inline bool seqRun(V& v) {
  return (v.enable() & 1u) && powerOk(v);
}

// The pin drive enables: bit n = unit enable AND LUT enable AND output enable.
template <class V>
inline uint8_t pinEnable(V& v) {
  uint8_t r = 0;
  for (unsigned n = 0; n < V::kLuts; ++n) {
    const uint32_t w = v.lutWord(n);
    if ((v.enable() & 1u) && lutEnabled(w) && lutOutputEnable(w)) r |= uint8_t(1u << n);
  }
  return r;
}

// The outputs as driven to the pins: bit n = output n AND its output enable.
template <class V>
inline uint8_t pinOut(V& v) {
  uint8_t r = 0;
  for (unsigned n = 0; n < V::kLuts; ++n)
    if (lutOutputEnable(v.lutWord(n)) && ((v.cclOut() >> n) & 1u)) r |= uint8_t(1u << n);
  return r;
}

// ---- registers ------------------------------------------------------------------------

template <class V>
inline uint8_t readByte(V& v, unsigned offset) {
  if (offset == 0) return static_cast<uint8_t>((v.enable() & 1u) | (v.runStandby() & 1u) << 6);
  if (offset == 1) return v.seqMode() & 15u;
  if (offset >= 5 && offset < 5 + 4 * V::kLuts) {
    const unsigned n = (offset - 5) / 4, b = (offset - 5) % 4;
    return static_cast<uint8_t>(v.lutWord(n) >> (8 * b));
  }
  return 0;
}

// One rising edge of the unit clock (or the asynchronous reset): the writes
// with their rules, from the values before the edge.
template <class V>
inline void registerClock(V& v) {
  if (v.reset()) {
    v.enable() = v.runStandby() = v.seqMode() = 0;
    for (unsigned n = 0; n < V::kLuts; ++n) v.lutWord(n) = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  if (!slot::writes(w)) return;
  const unsigned offset = slot::address(w) & 0x3Fu;
  const uint8_t d = slot::data(w);
  const bool unitOn = v.enable() & 1u;
  if (offset == 0) {
    if (!unitOn) v.runStandby() = (d >> 6) & 1u;
    v.enable() = d & 1u;
  } else if (offset == 1) {
    if (!unitOn && !lutEnabled(v.lutWord(0))) v.seqMode() = d & 15u;
  } else if (offset >= 5 && offset < 5 + 4 * V::kLuts) {
    const unsigned n = (offset - 5) / 4, b = (offset - 5) % 4;
    uint32_t& word = v.lutWord(n);
    const bool locked = lutEnabled(word) || unitOn;
    if (b == 0) {
      const uint32_t ctl = locked ? ((word & 0xFEu) | (d & 1u)) : (d & 0xF9u);
      word = (word & ~0xFFu) | ctl;
    } else if (!locked) {
      const uint32_t byte = b == 2 ? (d & 15u) : d;
      word = (word & ~(0xFFu << (8 * b))) | (byte << (8 * b));
    }
  }
}

// ---- the combinational network -------------------------------------------------------

// One LUT's inputs, clock net and output after the filter and edge detector,
// from the sequencer output and the other LUT's pin drive as they stand.
template <class V>
inline void lutStage(V& v, unsigned n, uint8_t& clockBit, uint8_t& outBit) {
  uint8_t& raw = v.raw(n);
  uint8_t& filtered = v.filtered(n);
  const uint32_t w = v.lutWord(n);
  const bool en = lutEnabled(w);
  const bool unitOn = v.enable() & 1u;
  const bool clockSel = lutClockSelect(w) && unitOn;
  uint8_t in = 0;
  for (unsigned k = 0; k < 3; ++k) {
    const unsigned sel = lutSelect(w, k);
    bool b = false;
    if (sel == 1)
      b = v.seqOut() & 1u;
    else if (sel == 2)
      b = (pinOut(v) >> (n ^ 1u)) & 1u;
    else if (sel >= 3)
      b = v.input(n, k, sel);
    in |= uint8_t(b ? 1u << k : 0u);
  }
  clockBit = clockSel ? (en && unitOn && ((in >> 2) & 1u)) : v.unitClock();
  raw = en && ((lutTruth(w) >> lutIndex(in, clockSel)) & 1u);
  // In test mode every LUT takes its filter.
  switch (v.testMode() ? 2u : lutFilter(w)) {
    case 0: filtered = raw; break;
    case 1: filtered = (v.shift(n) >> 1) & 1u; break;
    case 2: filtered = (v.shift(n) >> 3) & 1u; break;
    default: filtered = 0; break;
  }
  const bool o = lutEdge(w) ? (filtered && !(v.prev(n) & 1u)) : filtered;
  outBit = o && en;
}

// The whole network for one evaluation: the LUTs, the sequencer latches and
// output, and the unit outputs. The loops through the sequencer output and
// through the other LUT's pin drive are iterated here until they settle
// (two rounds suffice for any stable configuration; an oscillating one stops
// after four).
template <class V>
inline void network(V& v) {
  const bool unitOn = v.enable() & 1u;
  const bool run = seqRun(v);
  const unsigned mode = v.seqMode() & 15u;
  const bool test = v.testMode();
  const uint8_t dStart = v.seqDLatch() & 1u, rsStart = v.seqRsLatch() & 1u;
  for (int round = 0; round < 4; ++round) {
    uint8_t outs = 0, clocks = 0;
    for (unsigned n = 0; n < V::kLuts; ++n) {
      uint8_t c = 0, o = 0;
      lutStage(v, n, c, o);
      clocks |= uint8_t(c << n), outs |= uint8_t(o << n);
    }
    const bool o0 = outs & 1u, o1 = (outs >> 1) & 1u;
    // The latches act on the outputs as now computed, from their state
    // before this evaluation. In test mode the D latch is transparent and
    // LUT 1's output stands in for the RS latch.
    uint8_t d = dStart, rs = rsStart;
    if (!run) d = 0;
    else if (o1 || test) d = o0;
    if (run && o0) rs = 1;
    else if (!run || (o1 && !test)) rs = 0;
    const uint8_t seq = seqOutput(mode, v.seqFlop() & 1u, d, test ? o1 : rs);
    uint8_t out = static_cast<uint8_t>(unitOn ? (outs & 2u) : 0u);
    if (unitOn) out |= mode != 0 ? seq : (outs & 1u);
    const bool settled = seq == (v.seqOut() & 1u) && out == v.cclOut();
    v.lutOut() = outs, v.lutClock() = clocks;
    v.seqDLatch() = d, v.seqRsLatch() = rs, v.seqOut() = seq;
    v.cclOut() = out;
    if (settled) break;
  }
}

// ---- the clocked stages ---------------------------------------------------------------

// LUT n's filter shift register and previous output, on its clock's rising
// edge while it runs; cleared while it does not.
template <class V>
inline void lutClockEdge(V& v, unsigned n) {
  if (!lutActive(v, n)) {
    v.shift(n) = v.prev(n) = 0;
    return;
  }
  const uint8_t s = v.shift(n);
  const uint8_t b1 = (s >> 1) & 1u, b2 = (s >> 2) & 1u;
  const uint8_t b3 = b1 == b2 ? b2 : (s >> 3) & 1u;
  v.prev(n) = v.filtered(n) & 1u;
  v.shift(n) = static_cast<uint8_t>((v.raw(n) & 1u) | (s & 1u) << 1 | b1 << 2 | b3 << 3);
}

// The LUT enable synchroniser: the enable as of LUT n's last clock edge.
template <class V>
inline void enableSyncEdge(V& v, unsigned n) {
  v.enableSync(n) = v.reset() ? 0 : (lutEnabled(v.lutWord(n)) ? 1 : 0);
}

// The sequencer flip-flop on LUT 0's clock edge (or its run net falling).
template <class V>
inline void seqClockEdge(V& v) {
  const uint8_t outs = v.lutOut();
  v.seqFlop() = seqNext(v.seqFlop() & 1u, outs & 1u, (outs >> 1) & 1u, v.seqMode(), seqRun(v)) ? 1 : 0;
}

}  // namespace ccl
}  // namespace units
}  // namespace kivo
