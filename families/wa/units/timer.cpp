// The 16-bit timer/counter: two output-compare units, an input-capture unit
// with a noise canceller, four interrupt sources. Clocked by the timer clock
// (clock_tree bit 9, held still by IO 0x35 bit 0); every register is cleared
// while reset is active.
//
// IO map:
//   0x22/0x23  capture register (low, high)
//   0x24/0x25  compare B        0x26/0x27  compare A (active values)
//   0x28/0x29  counter
//   0x2A  flags: bit 0 overflow (vector 5), 1 compare A (6), 2 compare B (7),
//         5 capture (4); writing 1 clears a flag
//   0x2B  interrupt enables, same bits
//   0x2C  force strobes: bit 7 compare A, bit 6 compare B (read as 0)
//   0x2D  control B: bits 2:0 clock select, 4:3 waveform mode bits 3:2,
//         6 capture edge (1 rising), 7 noise canceller
//   0x2E  control A: bits 1:0 waveform mode bits 1:0, 5:4 output B mode,
//         7:6 output A mode
//
// 16-bit access: a CPU write of a high byte (0x23, 0x25, 0x27, 0x29) goes to
// timer_temp (masked to the counter width, except 0x23); the low-byte write
// then moves both bytes at once. A read of 0x28 or 0x22 copies the high byte
// into timer_temp, where the following high-byte read finds it. The debug
// bridge reads and writes the registers themselves.
//
// Clock select: 0 stopped, 1 every timer clock, 2-5 the IO 0x2F prescaler's
// divide-by-8, 64, 256 and 1024 taps, 6 falling and 7 rising edges of pin 0.
// The capture input is pin 8 after the pin synchroniser. Outputs A and B
// drive pins 9 and 1, or 3 and 5 with IO 0x2F bit 1 (ports.cpp).
#include "families/wa/units/units.h"

namespace wa {
namespace {

// Waveform-mode properties derived from the control registers.
struct Mode {
  unsigned wgm;
  bool buffered, dualSlope, updateAtBottom, captureIsTop, singleSlope;
  uint8_t highMask;  // bits of the high byte the counter width keeps
  uint16_t top;
};

Mode modeOf(const Vsim_top& m) {
  Mode d;
  d.wgm = ((m.timer_control_b >> 1) & 0xCu) | (m.timer_control_a & 3u);
  const unsigned hi = d.wgm >> 2, lo = d.wgm & 3u;
  d.buffered = hi == 2 || lo != 0;
  d.dualSlope = d.buffered && !(d.wgm & 4u);
  d.singleSlope = (d.wgm & 4u) != 0;
  d.updateAtBottom = d.wgm == 8 || d.wgm == 9;
  d.captureIsTop = (d.wgm & 8u) && !(d.wgm & 1u);
  d.highMask = 0xFF;
  if (d.wgm < 8 && lo != 0) d.highMask = lo == 1 ? 0x00 : lo == 2 ? 0x01 : 0x03;
  switch (d.wgm) {
    case 0: case 4: case 12: d.top = 0xFFFF; break;
    case 1: case 5: d.top = 0x00FF; break;
    case 2: case 6: d.top = 0x01FF; break;
    case 3: case 7: d.top = 0x03FF; break;
    case 8: case 10: case 14: d.top = m.timer_capture; break;
    default: d.top = m.timer_compare_a; break;
  }
  return d;
}

bool prescalerHeld(const Vsim_top& m) {
  return (m.timer_sync_control & 1u) || (ioWrite(m, 0x2F) && (m.cpu_wdata & 1u) && m.io_bit_op != 1) || status(m, 3);
}

// The count enable of this timer clock.
bool countEnable(const Vsim_top& m) {
  const unsigned cs = m.timer_control_b & 7u;
  if (cs == 0) return false;
  if (cs == 1) return true;
  if (prescalerHeld(m)) return false;
  switch (cs) {
    case 2: return (m.timer_prescaler_ticks >> 2) & 1u;
    case 3: return (m.timer_prescaler_ticks >> 5) & 1u;
    case 4: return (m.timer_prescaler_ticks >> 7) & 1u;
    case 5: return (m.timer_prescaler_ticks >> 9) & 1u;
    case 6: return (m.timer_ext_edges >> 1) & 1u;
    default: return m.timer_ext_edges & 1u;
  }
}

constexpr unsigned kCapturePin = 8;

// Next state of the input-capture noise canceller: with it on, four equal
// samples pass the pin from low (state 0) to high (state 6) or back.
uint8_t filterNext(uint8_t state, bool on, bool pin) {
  if (pin) {
    switch (state & 7u) {
      case 0: return on ? 1 : 6;
      case 1: return 3;
      case 3: return 2;
      default: return 6;
    }
  }
  switch (state & 7u) {
    case 6: return on ? 7 : 0;
    case 7: return 5;
    case 5: return 4;
    default: return 0;
  }
}

struct Events {
  bool enable, matchA, matchB, captureMatch, top, bottom, overflow, update, capture;
};

Events eventsOf(const Vsim_top& m, const Mode& d) {
  Events e;
  e.enable = countEnable(m);
  const bool matches = e.enable && !m.timer_count_written;
  const uint16_t c = m.timer_count;
  e.matchA = matches && c == m.timer_compare_a;
  e.matchB = matches && c == m.timer_compare_b;
  e.captureMatch = matches && c == m.timer_capture;
  e.top = e.enable && c == d.top;
  e.bottom = e.enable && c == 0;
  const bool overflowAtBottom = ((d.wgm >> 2) == 0 && d.buffered) || (d.wgm >> 2) == 2;
  e.overflow = overflowAtBottom ? e.bottom : e.top;
  e.update = d.updateAtBottom ? e.bottom : e.top;
  if (d.captureIsTop) {
    e.capture = e.captureMatch;
  } else {
    // The edge is the step into the other stable state (6 high, 0 low):
    // at once without the canceller, after four equal samples with it.
    const bool pin = (m.pin_sync >> kCapturePin) & 1u;
    const bool on = m.timer_control_b & 0x80u;
    const uint8_t state = m.timer_filter_state;
    const bool rising = pin && ((state == 0 && !on) || state == 2);
    const bool falling = !pin && ((state == 6 && !on) || state == 4);
    // A pin edge is captured whatever the clock select: tying it to the
    // count enable would drop every edge between two prescaler taps.
    e.capture = (m.timer_control_b & 0x40u) ? rising : falling;
  }
  return e;
}

uint16_t nextCount(const Vsim_top& m, const Mode& d, const Events& e) {
  const uint16_t c = m.timer_count;
  if (ioWrite(m, 0x28)) return static_cast<uint16_t>((m.timer_temp << 8) | m.cpu_wdata);
  const bool clear = (d.wgm == 4 && e.matchA) || ((d.wgm == 12 || d.wgm == 14) && e.captureMatch) ||
                     (d.wgm == 15 && e.matchA) || (d.top == c && c == 0 && e.enable);
  if (clear) return 0;
  if (!e.enable) return c;
  const bool down = d.dualSlope && ((m.timer_direction && e.top) || (!m.timer_direction && c > 0));
  const uint16_t n = static_cast<uint16_t>(down ? c - 1u : c + 1u);
  return static_cast<uint16_t>((n & 0xFFu) | ((n & (d.highMask << 8)) & 0xFF00u));
}

// Level of output `unit` (0 A, 1 B) after this clock.
unsigned outputNext(const Vsim_top& m, const Mode& d, const Events& e, unsigned unit) {
  const unsigned level = (m.timer_outputs >> unit) & 1u;
  const unsigned mode = (m.timer_control_a >> (unit == 0 ? 6 : 4)) & 3u;
  const bool match = unit == 0 ? e.matchA : e.matchB;
  const auto apply = [&](unsigned clearValue) -> unsigned {
    // mode 2 gives clearValue, mode 3 its inverse, modes 0 and 1 hold
    return mode == 2 ? clearValue : mode == 3 ? clearValue ^ 1u : level;
  };
  if (!d.buffered) {
    const bool force = ioWrite(m, 0x2C) && ((m.cpu_wdata >> (unit == 0 ? 7 : 6)) & 1u);
    if (!(match || force)) return level;
    return mode == 1 ? level ^ 1u : mode == 2 ? 0u : mode == 3 ? 1u : level;
  }
  const unsigned f = d.updateAtBottom ? 1u : 0u;
  const bool atOpposite = d.updateAtBottom ? e.top : e.bottom;
  const uint16_t buffer = unit == 0 ? m.timer_buffer_a : m.timer_buffer_b;
  if (e.update) {
    if (unit == 0 && mode == 1 && (d.wgm == 11 || d.wgm == 15)) return level ^ 1u;
    if (mode <= 1) return level;
    const bool atBuffer = e.enable && !m.timer_count_written && m.timer_count == buffer;
    return (d.singleSlope || atBuffer) ? apply(f ^ 1u) : apply(f);
  }
  if (d.dualSlope && match) {
    if (atOpposite) {
      if (unit == 0 && mode == 1 && d.wgm == 9) return level ^ 1u;
      return apply(f);
    }
    return apply(m.timer_direction ^ 1u);
  }
  if (d.singleSlope) {
    if (mode == 2) return match ? 0u : e.overflow ? 1u : level;
    if (mode == 3) return match ? 1u : e.overflow ? 0u : level;
  }
  return level;
}

// Flag bit of each event, the vector that acknowledges it.
constexpr uint8_t kOverflow = 0x01, kCompareA = 0x02, kCompareB = 0x04, kCapture = 0x20;

}  // namespace

void timerClock(Vsim_top& m) {
  if (status(m, 3)) {
    m.timer_capture = m.timer_compare_a = m.timer_compare_b = m.timer_count = 0;
    m.timer_buffer_a = m.timer_buffer_b = 0;
    m.timer_flags = m.timer_mask = m.timer_control_a = m.timer_control_b = 0;
    m.timer_temp = m.timer_count_written = m.timer_direction = m.timer_filter_state = 0;
    m.timer_outputs = 0;
    return;
  }
  // A stopped timer with no bus access and a settled capture input keeps
  // every register as it is: skip the work.
  const uint8_t filter = m.timer_filter_state;
  const bool pin = (m.pin_sync >> kCapturePin) & 1u;
  if (!(m.timer_control_b & 7u) && !((m.slave_write | m.slave_read) & 1u) && !m.irq_ack && m.timer_direction &&
      ((filter == 0 && !pin) || (filter == 6 && pin)))
    return;
  const Mode d = modeOf(m);
  const Events e = eventsOf(m, d);
  const uint8_t data = m.cpu_wdata, op = m.io_bit_op;
  const uint16_t count = m.timer_count, capture = m.timer_capture;

  // Outputs first: they read the registers from before the edge.
  const unsigned outputs = outputNext(m, d, e, 0) | (outputNext(m, d, e, 1) << 1);

  m.timer_count = nextCount(m, d, e);

  // Compare registers through their buffers; capture register.
  const uint8_t highMasked = static_cast<uint8_t>(data & d.highMask);
  if (ioWrite(m, 0x26)) {
    m.timer_buffer_a = static_cast<uint16_t>((m.timer_temp << 8) | data);
    if (!d.buffered) m.timer_compare_a = m.timer_buffer_a;
  } else if (d.buffered && e.update) {
    m.timer_compare_a = static_cast<uint16_t>(m.timer_buffer_a & ((d.highMask << 8) | 0xFFu));
  }
  if (ioWrite(m, 0x24)) {
    m.timer_buffer_b = static_cast<uint16_t>((m.timer_temp << 8) | data);
    if (!d.buffered) m.timer_compare_b = m.timer_buffer_b;
  } else if (d.buffered && e.update) {
    m.timer_compare_b = static_cast<uint16_t>(m.timer_buffer_b & ((d.highMask << 8) | 0xFFu));
  }
  if (ioWrite(m, 0x22)) m.timer_capture = static_cast<uint16_t>((m.timer_temp << 8) | data);
  else if (e.capture && !d.captureIsTop) m.timer_capture = count;

  // The shared high byte (the registers above took its old value).
  if (ioWrite(m, 0x23)) m.timer_temp = data;
  else if (ioWrite(m, 0x25) || ioWrite(m, 0x27) || ioWrite(m, 0x29)) m.timer_temp = highMasked;
  else if (ioRead(m, 0x28)) m.timer_temp = static_cast<uint8_t>(count >> 8);
  else if (ioRead(m, 0x22)) m.timer_temp = static_cast<uint8_t>(capture >> 8);

  if (ioWrite(m, 0x28)) m.timer_count_written = 1;
  else if (e.enable) m.timer_count_written = 0;

  // Flags: a write of 1 (write and set-bits modes) or the acknowledge of
  // the vector clears, and wins over the event.
  const uint8_t written = (ioWrite(m, 0x2A) && op != 1) ? data : 0;
  const struct { uint8_t bit; unsigned vector; bool event; } flags[] = {
      {kOverflow, 5, e.overflow}, {kCompareA, 6, e.matchA}, {kCompareB, 7, e.matchB}, {kCapture, 4, e.capture}};
  for (const auto& f : flags) {
    if ((written & f.bit) || acknowledged(m, f.vector)) m.timer_flags &= static_cast<uint8_t>(~f.bit);
    else if (f.event) m.timer_flags |= f.bit;
  }
  if (ioWrite(m, 0x2B)) m.timer_mask = applyBitOp(m.timer_mask, data, op) & 0x27u;
  if (ioWrite(m, 0x2E)) m.timer_control_a = applyBitOp(m.timer_control_a, data, op) & 0xF3u;
  if (ioWrite(m, 0x2D)) m.timer_control_b = applyBitOp(m.timer_control_b, data, op) & 0xDFu;

  if (!d.dualSlope) m.timer_direction = 1;
  else if (e.top) m.timer_direction = 0;
  else if (e.bottom) m.timer_direction = 1;

  m.timer_filter_state = filterNext(filter, (m.timer_control_b & 0x80u) != 0, pin);
  m.timer_outputs = static_cast<uint8_t>(outputs);
}

uint8_t timerPinEnables(const Vsim_top& m) {
  return static_cast<uint8_t>(((m.timer_control_a >> 6) ? 1u : 0u) | (((m.timer_control_a >> 4) & 3u) ? 2u : 0u));
}

uint16_t timerRequests(const Vsim_top& m) {
  const uint8_t on = m.timer_flags & m.timer_mask;
  return static_cast<uint16_t>(((on & kCapture) ? 1u << 3 : 0u) | ((on & kOverflow) ? 1u << 4 : 0u) |
                               ((on & kCompareA) ? 1u << 5 : 0u) | ((on & kCompareB) ? 1u << 6 : 0u));
}

uint8_t timerFlagImage(const Vsim_top& m) {
  const uint8_t f = m.timer_flags;
  return static_cast<uint8_t>(((f & kCompareA) ? 1u << 2 : 0u) | ((f & kOverflow) ? 1u << 3 : 0u) |
                              ((f & kCompareB) ? 1u << 4 : 0u) | ((f & kCapture) ? 1u << 6 : 0u));
}

uint8_t timerIoRead(const Vsim_top& m, unsigned address, bool& served) {
  served = true;
  switch (address) {
    case 0x22: return static_cast<uint8_t>(m.timer_capture);
    case 0x23: case 0x29: return m.timer_temp;
    case 0x24: return static_cast<uint8_t>(m.timer_compare_b);
    case 0x25: return static_cast<uint8_t>(m.timer_compare_b >> 8);
    case 0x26: return static_cast<uint8_t>(m.timer_compare_a);
    case 0x27: return static_cast<uint8_t>(m.timer_compare_a >> 8);
    case 0x28: return static_cast<uint8_t>(m.timer_count);
    case 0x2A: return m.timer_flags;
    case 0x2B: return m.timer_mask;
    case 0x2C: return 0;
    case 0x2D: return m.timer_control_b;
    case 0x2E: return m.timer_control_a;
    default: served = false; return 0;
  }
}

}  // namespace wa
