// The serial unit: asynchronous (modes 0 and 2), synchronous with a bit
// clock on pin 9 (mode 1) or clocked master with a byte-wide shifter
// (mode 3). Transmits on pin 10, receives from pin 11. Clocked by the serial
// clock (clock_tree bit 12, held still by IO 0x35 bit 2); every register
// takes its reset value while reset is active.
//
// IO map:
//   0x08  write: transmit data; read: the received character at the head
//         of the two-entry receive queue (the read pops it)
//   0x09  baud divider bits 7:0 (a write restarts the baud counter)
//   0x0A  baud divider bits 11:8
//   0x0B  bit 7 start interrupt enable (vector 12), 6 start flag (writing 1
//         clears it), 5 a stored bit the clock-edge filter reads
//   0x0C  bits 7:6 mode, 5:4 parity (bit 5 on, bit 4 odd), 3 two stop bits,
//         2:1 character size bits 1:0 (mode 3: bit 2 the bit order, 0 most
//         significant first, bit 1 the clock phase), 0 clock polarity
//   0x0D  bit 7 receive-complete interrupt enable (vector 13), 6 transmit-
//         complete enable (vector 15), 5 data-empty enable (vector 14),
//         4 receiver enable, 3 transmitter enable, 2 character size bit 2,
//         1 ninth received bit (read only), 0 ninth transmit bit
//   0x0E  bit 7 receive complete, 6 transmit complete (writing 1 clears it),
//         5 data register empty, 4 frame error, 3 data overrun, 2 parity
//         error (bits 7, 5-2 read only), 1 double speed, 0 multi-processor
//
// Character sizes 0-3 are five to eight data bits, 4 and above nine. A bit
// lasts 16 baud ticks (8 in double speed); the baud tick comes every
// divider + 1 serial clocks. The receiver votes each bit from three samples
// around the middle of the bit.
//
// Writes take io_bit_op as every other unit does: a bit-set or bit-clear
// instruction changes the one bit; flags clear by writing 1 (write and
// set-bits modes).
#include "families/wa/units/units.h"

namespace wa {
namespace {

constexpr uint8_t kTxEnable = 0x08, kRxEnable = 0x10;

unsigned mode(const Vsim_top& m) { return m.serial_control_c >> 6; }
bool parityOn(const Vsim_top& m) { return m.serial_control_c & 0x20u; }
unsigned polarity(const Vsim_top& m) { return m.serial_control_c & 1u; }
bool doubleSpeed(const Vsim_top& m) { return m.serial_control_e & 2u; }

// What the unit computes every pass from its registers.
struct Nets {
  bool txActive, active, baudTick, syncInternal, syncExternal;
  bool shiftEdge, sampleEdge, bitTick, sampleTick;
  bool dataEmpty, staging;
  // frame sequencer
  uint8_t frameNext;
  bool txLoad, txDone, parityLoad;
  // receiver
  uint8_t sampleNext, bitNext;
  bool bitValue, dataBit, lastBit, shiftBit, bitIn, accept;
  uint8_t stopValue;
};

bool clockPinEdgesAllowed(const Vsim_top& m) {
  if (!(m.serial_idle_history & 7u)) return true;
  const bool rx = m.serial_control_d & kRxEnable;
  return (m.serial_control_b & 0x20u) && rx &&
         (m.serial_rx_busy || m.serial_rx_busy_prev || (m.serial_rx_complete && (m.serial_control_d & 0x80u)));
}

Nets netsOf(const Vsim_top& m) {
  Nets n{};
  const unsigned md = mode(m);
  const bool txEnable = m.serial_control_d & kTxEnable, rxEnable = m.serial_control_d & kRxEnable;
  n.txActive = m.tx_frame_state != 0;
  n.active = n.txActive || rxEnable || txEnable;
  n.baudTick = n.active && !m.serial_baud_restart && m.serial_baud_counter == 0;
  const bool pin9Output = (m.port_b_dir >> 1) & 1u;
  n.syncInternal = ((md & 1u) && pin9Output) || md == 3;
  n.syncExternal = md == 1 && !pin9Output;
  if (n.syncInternal) {
    const bool low = m.serial_clock_level == 0;
    n.shiftEdge = n.baudTick && (low != (polarity(m) != 0));
    n.sampleEdge = n.baudTick && (low == (polarity(m) != 0));
  } else if (n.syncExternal && clockPinEdgesAllowed(m)) {
    const bool falling = (m.serial_clock_history & 3u) == 2, rising = (m.serial_clock_history & 3u) == 1;
    n.shiftEdge = polarity(m) ? rising : falling;
    n.sampleEdge = polarity(m) ? falling : rising;
  }
  if (!(md & 1u)) {
    n.sampleTick = n.baudTick;
    n.bitTick = n.baudTick && ((doubleSpeed(m) ? (m.serial_sample_counter & 7u) : m.serial_sample_counter) == 0);
  } else {
    n.bitTick = n.shiftEdge;
    n.sampleTick = md == 3 ? n.sampleEdge : n.shiftEdge;
  }
  const unsigned busy = n.txActive + m.serial_tx_pending + m.tx_data_ready;
  n.dataEmpty = busy < 2;
  n.staging = m.serial_tx_pending && (txEnable || m.serial_tx_enable_at_write);

  // Frame sequencer: 0 idle, 2 start, 3-11 data, 12 parity, 13-14 stop.
  const unsigned size = m.char_size;
  const bool ready = m.tx_data_ready;
  const auto next = [&](uint8_t step, bool load = false, bool done = false, bool parity = false) {
    n.frameNext = step;
    n.txLoad = load && n.bitTick;
    n.txDone = done && n.bitTick;
    n.parityLoad = parity && n.bitTick;
  };
  const auto tail = [&] { parityOn(m) ? next(12, false, false, true) : next(13); };
  const auto endOfFrame = [&] { ready ? next(2, true) : next(0, false, true); };
  switch (m.tx_frame_state) {
    case 0: ready ? next(2, true) : next(0); break;
    case 2: case 3: case 4: case 5: case 6: next(m.tx_frame_state + 1); break;
    case 7: size >= 1 ? next(8) : tail(); break;
    case 8: size >= 2 ? next(9) : tail(); break;
    case 9:
      if (md == 3) endOfFrame();
      else if (size >= 3) next(10);
      else tail();
      break;
    case 10: size >= 4 ? next(11) : tail(); break;
    case 11: tail(); break;
    case 12: next(13); break;
    case 13: (m.serial_control_c & 0x08u) ? next(14) : endOfFrame(); break;
    case 14: endOfFrame(); break;
    default: next(0); break;
  }

  // Receiver: the bit it takes, the sample sequencer and the bit counter.
  const bool pin11 = (m.pin_input >> 11) & 1u;
  if (!(md & 1u)) n.bitIn = m.rx_line_high;
  else if (md == 1) n.bitIn = n.syncExternal ? m.serial_rx_sample_prev : (m.serial_rx_history & 1u);
  else n.bitIn = pin11;

  const unsigned state = m.rx_sample_state, count = m.rx_bit_count;
  const bool st = n.sampleTick;
  n.sampleNext = 0;
  if (!(md & 1u)) {
    switch (state) {
      case 0: n.sampleNext = (count != 0 || m.rx_start_seen) ? 1 : 0; break;
      case 1: n.sampleNext = 2; break;
      case 2: n.sampleNext = doubleSpeed(m) ? 7 : 3; break;
      case 9:
        if (count == 0 && m.rx_line_high) {
          n.sampleNext = 0;
        } else if (count == 11) {
          n.sampleNext = 0;
          n.bitValue = n.lastBit = st;
        } else {
          n.sampleNext = 10;
          n.bitValue = n.dataBit = st;
        }
        break;
      case 10: n.sampleNext = doubleSpeed(m) ? 15 : 11; break;
      case 15: n.sampleNext = 0; break;
      default: n.sampleNext = static_cast<uint8_t>(state + 1); break;
    }
  } else if (state == 0) {
    if (md == 1 && m.rx_start_seen && count == 0) {
      n.sampleNext = 1;
      n.bitValue = n.dataBit = st;
    } else if (md == 3 && (m.serial_control_d & kRxEnable) && n.txActive) {
      n.bitValue = n.dataBit = st;
      n.lastBit = st && count == 7;
    }
  } else if (state == 1) {
    n.sampleNext = count == 11 ? 0 : 1;
    n.bitValue = st;
    if (count == 11) n.lastBit = st;
    else n.dataBit = st;
  }

  const uint8_t tailCount = parityOn(m) ? 10 : 11;
  n.stopValue = m.serial_rx_stop_hold;
  switch (count) {
    case 0: n.bitNext = 1; break;
    case 1: case 2: case 3: case 4: n.bitNext = static_cast<uint8_t>(count + 1); break;
    case 5: n.bitNext = size >= 1 ? 6 : tailCount; break;
    case 6: n.bitNext = size >= 2 ? 7 : tailCount; break;
    case 7: n.bitNext = md == 3 ? 0 : size >= 3 ? 8 : tailCount; break;
    case 8: n.bitNext = size >= 4 ? 9 : tailCount; break;
    case 9: n.bitNext = tailCount; break;
    case 10: n.bitNext = 11; break;
    default:
      n.bitNext = 0;
      n.stopValue = n.bitIn;
      break;
  }
  n.shiftBit = n.bitValue && count >= 1 && count <= 9;
  n.accept = true;
  if ((m.serial_control_e & 1u) && md != 3) n.accept = (size & 4u) ? ((m.serial_rx_shift >> 8) & 1u) : n.bitIn;
  return n;
}

// The received character at the read index, masked to the character size.
uint16_t headOf(const Vsim_top& m) {
  const uint16_t entry = m.serial_rx_queue[m.serial_rx_read_index & 1u];
  const unsigned size = m.char_size;
  const uint16_t data = size >= 4 ? 0x1FFu : static_cast<uint16_t>((1u << (5 + size)) - 1u);
  return static_cast<uint16_t>((entry & data) | (entry & 0xE00u));
}

uint16_t reverse8(uint16_t v) {
  uint16_t r = 0;
  for (unsigned i = 0; i < 8; ++i) r = static_cast<uint16_t>(r | (((v >> i) & 1u) << (7 - i)));
  return r;
}

void receiverReset(Vsim_top& m) {
  m.serial_rx_read_index = m.serial_rx_write_index = 0;
  m.serial_rx_queue[0] = m.serial_rx_queue[1] = 0x500;
  m.serial_rx_complete = m.serial_rx_waiting = m.serial_rx_overrun = 0;
  m.serial_rx_full = 0;
  m.rx_sample_state = m.rx_bit_count = 0;
  m.serial_rx_stop_hold = 0;
}

}  // namespace

void serialClock(Vsim_top& m) {
  if (status(m, 3)) {
    m.serial_baud = 0;
    m.serial_control_b = 0;
    m.serial_control_c = 0x06;
    m.serial_control_d = 0;
    m.serial_control_e = 0;
    m.serial_tx_complete = 0;
    m.char_size = 3;
    m.serial_baud_counter = 0;
    m.serial_baud_restart = 0;
    m.serial_sample_counter = m.serial_clock_level = m.serial_clock_out = 0;
    m.serial_tx_pending = m.serial_tx_enable_at_write = m.tx_data_ready = m.tx_frame_state = 0;
    m.serial_tx_buffer = 0;
    m.serial_tx_shift |= 1u;
    m.serial_tx_parity = 0;
    m.serial_rx_sample = m.serial_rx_sample_prev = m.serial_rx_history = 0;
    m.rx_line_high = m.rx_start_seen = 0;
    m.serial_rx_parity = 0;
    m.serial_rx_busy = m.serial_rx_busy_prev = m.serial_rx_enable_prev = 0;
    m.serial_clock_history = m.serial_clock_pin_sample = m.serial_idle_history = 0;
    receiverReset(m);
    m.serial_rx_data = headOf(m);
    return;
  }
  const bool pin11 = (m.pin_input >> 11) & 1u;
  // An idle unit (asynchronous mode, both directions off, nothing staged,
  // no bus access) only moves its input samplers: skip the rest.
  if (!(m.serial_control_d & (kTxEnable | kRxEnable)) && !(m.serial_control_c & 0x40u) && !m.tx_frame_state &&
      !m.serial_tx_pending && !m.tx_data_ready && !m.serial_rx_enable_prev && !m.serial_baud_restart &&
      !m.rx_sample_state && !m.rx_bit_count && !m.serial_idle_history && !((m.clock_enable >> 9) & 1u) &&
      !((m.slave_write | m.slave_read) & 1u) && !m.irq_ack) {
    m.serial_rx_sample_prev = m.serial_rx_sample;
    m.serial_rx_sample = pin11;
    m.serial_clock_history = static_cast<uint8_t>(((m.serial_clock_history << 1) | m.serial_clock_pin_sample) & 3u);
    m.serial_clock_pin_sample = (m.pin_input >> 9) & 1u;
    const unsigned h = m.serial_rx_history;
    m.rx_line_high = ((h & 1u) + ((h >> 1) & 1u) + (pin11 ? 1u : 0u)) >= 2 ? 1 : 0;
    m.rx_start_seen = 0;
    m.serial_rx_parity = (m.serial_control_c >> 4) & 1u;
    m.serial_rx_busy_prev = m.serial_rx_busy;
    m.serial_rx_busy = 0;
    return;
  }
  Nets n = netsOf(m);
  const uint8_t data = m.cpu_wdata, op = m.io_bit_op;
  const unsigned md = mode(m);
  const bool txEnable = m.serial_control_d & kTxEnable, rxEnable = m.serial_control_d & kRxEnable;
  const bool readData = ioRead(m, 0x08);
  // The frame sequencer moves, and its strobes act, at a bit tick while a
  // frame runs or the transmitter is enabled.
  const bool stepTaken = n.bitTick && (n.txActive || txEnable);
  n.txLoad = n.txLoad && stepTaken;
  n.txDone = n.txDone && stepTaken;
  n.parityLoad = n.parityLoad && stepTaken;
  // A pending character is staged once the stage is free (or being loaded
  // into the shift register in this clock), so a staged one is never lost.
  n.staging = n.staging && (!m.tx_data_ready || n.txLoad);

  // ---- baud generator and the synchronous clock
  if (m.serial_baud_restart) {
    m.serial_baud_counter = m.serial_baud;
    m.serial_sample_counter = 0;
  } else if (n.active && !n.syncExternal) {
    m.serial_baud_counter = n.baudTick ? m.serial_baud : static_cast<uint16_t>((m.serial_baud_counter - 1u) & 0xFFFu);
    if (!n.txLoad && !n.txActive) m.serial_sample_counter = 0;
    else if (n.baudTick) m.serial_sample_counter = static_cast<uint8_t>((m.serial_sample_counter - 1u) & 0xFu);
  }
  m.serial_baud_restart = ioWrite(m, 0x09) ? 1 : 0;
  if (n.baudTick) {
    m.serial_clock_level ^= 1u;
    if (md != 3) m.serial_clock_out = m.serial_clock_level;
    else if (n.txDone && (m.serial_control_c & 2u)) m.serial_clock_out = static_cast<uint8_t>(polarity(m));
    else if (n.txActive) m.serial_clock_out ^= 1u;
    else m.serial_clock_out = static_cast<uint8_t>(polarity(m));
  }

  // ---- transmitter
  const uint16_t oldBuffer = m.serial_tx_buffer, oldStage = m.serial_tx_stage, oldShift = m.serial_tx_shift;
  bool pendingSet = false;
  if (ioWrite(m, 0x08) && n.dataEmpty) {
    m.serial_tx_buffer = static_cast<uint16_t>((m.serial_tx_buffer & 0x100u) | data);
    m.serial_tx_pending = 1;
    m.serial_tx_enable_at_write = txEnable;
    pendingSet = true;
  }
  if (n.staging) {
    m.serial_tx_stage = oldBuffer;
    m.tx_data_ready = 1;
    if (!pendingSet) m.serial_tx_pending = 0;
  } else if (n.txLoad) {
    m.tx_data_ready = 0;
  }
  if (stepTaken) m.tx_frame_state = n.frameNext;

  const unsigned size = m.char_size;
  if (n.txLoad) {
    if (md == 3) {
      const uint16_t byte = (m.serial_control_c & 4u) ? (oldStage & 0xFFu) : reverse8(oldStage);
      m.serial_tx_shift = static_cast<uint16_t>(byte | 0x300u);
    } else {
      m.serial_tx_shift = static_cast<uint16_t>((oldStage << 1) & 0x3FEu);
    }
    m.serial_tx_parity = (m.serial_control_c >> 4) & 1u;
  } else if (n.bitTick) {
    if (n.txActive) {
      const unsigned last = size <= 3 ? 4 + size : 8;
      uint16_t next = static_cast<uint16_t>(oldShift >> 1);
      next |= static_cast<uint16_t>((0x3FFu << (last + 1)) & 0x3FFu);
      if (n.parityLoad) next = static_cast<uint16_t>((next & ~1u) | m.serial_tx_parity);
      m.serial_tx_shift = next;
    }
    m.serial_tx_parity ^= (oldShift >> 1) & 1u;
  }
  if (n.txDone) m.serial_tx_complete = 1;
  else if ((ioWrite(m, 0x0E) && (data & 0x40u) && op != 1) || acknowledged(m, 15)) m.serial_tx_complete = 0;

  // ---- receiver
  const bool flush = !rxEnable && m.serial_rx_enable_prev;
  m.serial_rx_enable_prev = rxEnable;
  const uint8_t samplePrev = m.serial_rx_sample;
  m.serial_rx_sample_prev = samplePrev;
  m.serial_rx_sample = pin11;
  m.serial_clock_history = static_cast<uint8_t>(((m.serial_clock_history << 1) | m.serial_clock_pin_sample) & 3u);
  m.serial_clock_pin_sample = (m.pin_input >> 9) & 1u;
  const unsigned idleBit = (m.clock_enable >> 9) & 1u;
  const bool idleRose = idleBit && !(m.serial_idle_history & 1u);
  m.serial_idle_history = static_cast<uint8_t>(((m.serial_idle_history << 1) | idleBit) & 7u);
  if (!(md & 1u)) {
    if (idleRose && !m.serial_rx_busy) m.serial_rx_history = samplePrev ? 3 : 0;
    else if (n.sampleTick) m.serial_rx_history = static_cast<uint8_t>(((m.serial_rx_history << 1) | samplePrev) & 3u);
  } else {
    m.serial_rx_history = static_cast<uint8_t>(((m.serial_rx_history << 1) | pin11) & 3u);
  }
  const unsigned h = m.serial_rx_history;
  m.rx_line_high = ((h & 1u) + ((h >> 1) & 1u) + (pin11 ? 1u : 0u)) >= 2 ? 1 : 0;

  const uint8_t oldSampleState = m.rx_sample_state, oldBitCount = m.rx_bit_count;
  const bool startSeenBefore = m.rx_start_seen;
  if (flush) {
    m.rx_sample_state = m.rx_bit_count = 0;
  } else {
    if (n.sampleTick) m.rx_sample_state = n.sampleNext;
    if (n.bitValue) m.rx_bit_count = n.bitNext;
  }
  if (n.dataBit) {
    const unsigned p = size <= 3 ? 4 + size : 8;
    const unsigned in = parityOn(m) ? (m.serial_rx_shift >> 9) & 1u : (n.bitIn ? 1u : 0u);
    uint16_t next = static_cast<uint16_t>((m.serial_rx_shift >> 1) & ((1u << p) - 1u));
    if (in) next |= static_cast<uint16_t>((0x1FFu >> p) << p);
    next |= static_cast<uint16_t>((n.bitIn ? 1u : 0u) << 9);
    m.serial_rx_shift = next;
  }
  if (!rxEnable || (n.bitValue && oldBitCount == 0)) m.serial_rx_parity = (m.serial_control_c >> 4) & 1u;
  else if (n.shiftBit) m.serial_rx_parity ^= n.bitIn ? 1u : 0u;
  m.serial_rx_stop_hold = flush ? 0 : n.stopValue;

  // The receive queue (all from the values before the edge).
  const bool complete = m.serial_rx_complete, full = m.serial_rx_full;
  const bool push = m.serial_rx_waiting && (!full || readData);
  const bool read = readData && complete;
  const bool oneHeld = m.serial_rx_write_index != m.serial_rx_read_index;
  if (flush) {
    receiverReset(m);
  } else {
    if (read) m.serial_rx_read_index ^= 1u;
    if (push) {
      uint16_t entry;
      if (md == 3) {
        entry = static_cast<uint16_t>(((m.serial_control_c & 4u) ? (m.serial_rx_shift & 0xFFu)
                                                                   : reverse8(m.serial_rx_shift)) | 0x400u);
      } else {
        entry = static_cast<uint16_t>((m.serial_rx_shift & 0x1FFu) |
                                      ((m.serial_rx_parity != ((m.serial_rx_shift >> 9) & 1u)) ? 0x200u : 0u) |
                                      (n.stopValue ? 0x400u : 0u) | (m.serial_rx_overrun ? 0x800u : 0u));
      }
      m.serial_rx_queue[m.serial_rx_write_index & 1u] = entry;
      m.serial_rx_write_index ^= 1u;
      m.serial_rx_complete = 1;
      m.serial_rx_overrun = 0;
    } else if (readData && oneHeld) {
      m.serial_rx_complete = 0;
    }
    if (!readData && m.serial_rx_waiting && full && n.dataBit) m.serial_rx_overrun = 1;
    if (n.lastBit && n.accept) m.serial_rx_waiting = 1;
    else if (push || n.dataBit) m.serial_rx_waiting = 0;
    m.serial_rx_full = (m.serial_rx_write_index == m.serial_rx_read_index) && m.serial_rx_complete;
  }

  // Start flag.
  if (oldSampleState == 0 && oldBitCount == 0 && n.sampleTick && startSeenBefore && !flush)
    m.serial_control_b |= 0x40u;
  else if (flush || (ioWrite(m, 0x0B) && (data & 0x40u) && op != 1) || acknowledged(m, 12) ||
           (readData && oneHeld && !m.serial_rx_busy))
    m.serial_control_b &= static_cast<uint8_t>(~0x40u);
  m.rx_start_seen = rxEnable && !pin11 && ((md & 1u) || (m.serial_rx_history & 1u));
  m.serial_rx_busy_prev = m.serial_rx_busy;
  if (!(md & 1u)) m.serial_rx_busy = rxEnable && (n.sampleNext != 0 || oldSampleState != 0);
  else m.serial_rx_busy = rxEnable && n.syncExternal && ((n.sampleNext != 0 && n.sampleTick) || oldSampleState != 0);

  // ---- register writes
  if (ioWrite(m, 0x09)) m.serial_baud = static_cast<uint16_t>((m.serial_baud & 0xF00u) | applyBitOp(m.serial_baud & 0xFFu, data, op));
  if (ioWrite(m, 0x0A))
    m.serial_baud = static_cast<uint16_t>((m.serial_baud & 0xFFu) | ((applyBitOp(m.serial_baud >> 8, data, op) & 0xFu) << 8));
  if (ioWrite(m, 0x0B))
    m.serial_control_b = static_cast<uint8_t>((m.serial_control_b & 0x40u) | (applyBitOp(m.serial_control_b, data, op) & 0xA0u));
  if (ioWrite(m, 0x0C)) m.serial_control_c = applyBitOp(m.serial_control_c, data, op);
  if (ioWrite(m, 0x0D)) {
    const uint8_t v = applyBitOp(static_cast<uint8_t>(m.serial_control_d | ((m.serial_tx_buffer >> 8) & 1u)), data, op);
    m.serial_control_d = v & 0xFCu;
    m.serial_tx_buffer = static_cast<uint16_t>((m.serial_tx_buffer & 0xFFu) | ((v & 1u) << 8));
  }
  if (ioWrite(m, 0x0E)) m.serial_control_e = applyBitOp(m.serial_control_e, data, op) & 3u;
  m.char_size = mode(m) == 3 ? 3 : static_cast<uint8_t>(((m.serial_control_d >> 2) & 1u) * 4u + ((m.serial_control_c >> 1) & 3u));
  m.serial_rx_data = headOf(m);
}

void serialNets(Vsim_top& m) {
  // The transmit line: shift-register bit 0; with an external synchronous
  // clock it changes only while the clock pin is at its active level.
  const bool pin9Output = (m.port_b_dir >> 1) & 1u;
  const bool syncExternal = mode(m) == 1 && !pin9Output;
  const unsigned pin9 = (m.pin_input >> 9) & 1u;
  if (!(syncExternal && pin9 == polarity(m))) m.serial_tx_line = m.serial_tx_shift & 1u;
  m.tx_active = m.tx_frame_state != 0 ? 1 : 0;
  m.serial_data_empty = (m.tx_active + m.serial_tx_pending + m.tx_data_ready) < 2 ? 1 : 0;
  m.sync_internal_clock = (((mode(m) & 1u) && pin9Output) || mode(m) == 3) ? 1 : 0;
}

uint16_t serialRequests(const Vsim_top& m) {
  uint16_t r = 0;
  if ((m.serial_control_b & 0xC0u) == 0xC0u) r |= 1u << 11;
  if (m.serial_rx_complete && (m.serial_control_d & 0x80u)) r |= 1u << 12;
  if (m.serial_data_empty && (m.serial_control_d & 0x20u)) r |= 1u << 13;
  if (m.serial_tx_complete && (m.serial_control_d & 0x40u)) r |= 1u << 14;
  return r;
}

uint8_t serialStatus(const Vsim_top& m) {
  const uint16_t head = m.serial_rx_data;
  return static_cast<uint8_t>((m.serial_rx_complete << 7) | (m.serial_tx_complete << 6) | (m.serial_data_empty << 5) |
                              (((head >> 10) & 1u) ^ 1u) << 4 | ((head >> 11) & 1u) << 3 |
                              ((parityOn(m) && (head & 0x200u)) ? 4u : 0u) | (m.serial_control_e & 3u));
}

uint8_t serialIoRead(const Vsim_top& m, unsigned address, bool& served) {
  served = true;
  switch (address) {
    case 0x08: return static_cast<uint8_t>(m.serial_rx_data);
    case 0x09: return static_cast<uint8_t>(m.serial_baud);
    case 0x0A: return static_cast<uint8_t>((m.serial_baud >> 8) & 0xFu);
    case 0x0B: return m.serial_control_b & 0xE0u;
    case 0x0C: return m.serial_control_c;
    case 0x0D:
      return static_cast<uint8_t>(m.serial_control_d | (((m.serial_rx_data >> 8) & 1u) << 1) |
                                  ((m.serial_tx_buffer >> 8) & 1u));
    case 0x0E: return serialStatus(m);
    default: served = false; return 0;
  }
}

}  // namespace wa
