// Ports A (pins 0-7) and B (pins 8-11), pin-change and external interrupts,
// the analog comparator's register and the pin multiplexers. Clocked by the
// IO clock (clock_tree bit 8; the pin-change flags by bit 7); every register
// is cleared while reset is active.
//
// IO map:
//   0x00  pins of port A as the CPU reads them (second synchroniser stage);
//         a write toggles the port A output bits whose data bit is 1
//   0x01  port A direction (1 output)   0x02  port A output   0x03  port A pull-ups
//   0x04-0x07  the same for port B (bits 3:0)
//   0x0F  pin-change mask of port A     0x10  pin-change mask of port B
//   0x11  pin-change flags (bit 0 port A, vector 2; bit 1 port B, vector 3)
//   0x12  pin-change interrupt enables
//   0x13  external-interrupt enable (pin 9, vector 1)
//   0x14  external-interrupt flag; writing 1 clears it
//   0x15  external-interrupt sense: 0 low level, 1 any edge, 2 falling, 3 rising edge
//   0x1E  two stored bits; bit 1 takes pin 11 over (driven 0)
//   0x1F  comparator: bits 1:0 mode, 3 interrupt enable, 4 flag, 5 output (vector 8)
//   0x2F  timer prescaler: bit 0 prescaler reset (stays set only with bit 7,
//         the synchronisation mode), bit 1 moves the timer outputs from pins
//         9 and 1 to pins 3 and 5
//
// The timer prescaler counts IO clocks while the timer's clock select is not
// 0; a prescaler reset restarts it at 1. Its ticks (bit k set when count bit
// k fell) give the timer's divide-by-8, 64, 256 and 1024 taps. The edges of
// pin 0, the timer's external clock, are taken here after the synchroniser.
//
// The host drives an input pin by poking the pin-input register (IO 0x00 and
// 0x04 of the debug bridge): only output pins are sampled into it, so an
// input pin keeps the poked level. With sense 0 the external interrupt is
// requested while pin 9 is low and enabled (the flag stays 0).
#include "families/wa/units/units.h"

namespace wa {
namespace {

// Output register write: mode 0 store, 1 clear, 2 set; through the input
// address (mode + 4) 4 and 6 toggle, 5 changes nothing.
uint8_t outputWrite(uint8_t old, uint8_t data, unsigned mode) {
  switch (mode) {
    case 0: return data;
    case 1: return static_cast<uint8_t>(old & ~data);
    case 2: return static_cast<uint8_t>(old | data);
    case 4: case 6: return static_cast<uint8_t>(old ^ data);
    default: return old;
  }
}

}  // namespace

void portsClock(Vsim_top& m) {
  if (status(m, 3)) {
    m.port_a_dir = m.port_a_out = m.port_a_pullup = 0;
    m.port_b_dir = m.port_b_out = m.port_b_pullup = 0;
    m.pin_sync = m.pin_sync_prev = m.dir_copy = 0;
    m.pcmask_a = m.pcmask_b = m.pc_control = 0;
    m.exint_enable = m.exint_sense = m.exint_stages = m.exint_edges = 0;
    m.exint_flag = 0;
    m.acomp_control = m.acomp_sync = 0;
    m.io1e_register = 0;
    m.timer_prescaler_count = m.timer_prescaler_ticks = 0;
    m.timer_sync_control = m.timer_ext_edges = 0;
    return;
  }
  const uint8_t d = m.cpu_wdata, op = m.io_bit_op;
  const uint16_t oldDir = static_cast<uint16_t>(m.port_a_dir | (m.port_b_dir << 8));
  if (ioWrite(m, 0x01)) m.port_a_dir = applyBitOp(m.port_a_dir, d, op);
  if (ioWrite(m, 0x03)) m.port_a_pullup = applyBitOp(m.port_a_pullup, d, op);
  if (ioWrite(m, 0x05)) m.port_b_dir = applyBitOp(m.port_b_dir, d, op) & 0xFu;
  if (ioWrite(m, 0x07)) m.port_b_pullup = applyBitOp(m.port_b_pullup, d, op) & 0xFu;
  if (ioWrite(m, 0x02)) m.port_a_out = outputWrite(m.port_a_out, d, op);
  if (ioWrite(m, 0x00)) m.port_a_out = outputWrite(m.port_a_out, d, op + 4u);
  if (ioWrite(m, 0x06)) m.port_b_out = outputWrite(m.port_b_out, d, op) & 0xFu;
  if (ioWrite(m, 0x04)) m.port_b_out = outputWrite(m.port_b_out, d, op + 4u) & 0xFu;
  if (ioWrite(m, 0x0F)) m.pcmask_a = applyBitOp(m.pcmask_a, d, op);
  if (ioWrite(m, 0x10)) m.pcmask_b = applyBitOp(m.pcmask_b, d, op) & 0xFu;
  if (ioWrite(m, 0x12)) m.pc_control = applyBitOp(m.pc_control, d, op) & 3u;
  if (ioWrite(m, 0x13)) m.exint_enable = applyBitOp(m.exint_enable, d & 1u, op) & 1u;
  if (ioWrite(m, 0x1E)) m.io1e_register = applyBitOp(m.io1e_register, d, op) & 3u;

  // Direction copies: with IO 0x16 set, a change to output waits one clock.
  const uint16_t newDir = static_cast<uint16_t>(m.port_a_dir | (m.port_b_dir << 8));
  uint16_t copy = newDir;
  if (m.io16_register & 1u) copy = static_cast<uint16_t>((copy & 0xF00u) | (newDir & oldDir & 0xFFu));
  if (m.io16_register & 2u) copy = static_cast<uint16_t>((copy & 0x0FFu) | (newDir & oldDir & 0xF00u));
  m.dir_copy = copy;

  // Pin synchroniser and the edges of pin 9.
  m.pin_sync_prev = m.pin_sync;
  m.pin_sync = m.pin_input & 0xFFFu;
  const unsigned was9 = (m.pin_sync_prev >> 9) & 1u, now9 = (m.pin_sync >> 9) & 1u;
  m.exint_edges = static_cast<uint8_t>((now9 && !was9 ? 1u : 0u) | (!now9 && was9 ? 2u : 0u));
  const unsigned was0 = m.pin_sync_prev & 1u, now0 = m.pin_sync & 1u;
  m.timer_ext_edges = static_cast<uint8_t>((now0 && !was0 ? 1u : 0u) | (!now0 && was0 ? 2u : 0u));

  // Timer prescaler and its control register.
  const bool resetWrite = ioWrite(m, 0x2F) && (d & 1u) && op != 1;
  if ((m.timer_sync_control & 1u) || resetWrite) {
    m.timer_prescaler_count = 1;
    m.timer_prescaler_ticks = 0;
  } else if (m.timer_control_b & 7u) {
    const uint16_t next = static_cast<uint16_t>((m.timer_prescaler_count + 1u) & 0x3FFu);
    m.timer_prescaler_ticks = static_cast<uint16_t>(m.timer_prescaler_count & ~next);
    m.timer_prescaler_count = next;
  } else {
    m.timer_prescaler_ticks = 0;
  }
  if (ioWrite(m, 0x2F)) {
    const uint8_t v = applyBitOp(m.timer_sync_control, d, op);
    const uint8_t sync = (v & 0x80u) | (m.timer_sync_control & 0x80u);
    m.timer_sync_control = static_cast<uint8_t>((v & 0x82u) | ((v & 1u) && sync ? 1u : 0u));
  }

  // External-interrupt flag: the event through two stages while a sense is
  // set; a write of 1 to IO 0x14 clears it for that one clock only.
  const uint8_t oldSense = m.exint_sense;
  if (ioWrite(m, 0x15)) m.exint_sense = applyBitOp(m.exint_sense, d, op) & 3u;
  const bool clear = oldSense == 0 || (m.irq_ack && (m.instruction_register & 0xFu) == 1) ||
                     (ioWrite(m, 0x14) && (d & 1u) && op != 1);
  if (clear) {
    m.exint_stages = 0;
    m.exint_flag = 0;
  } else {
    m.exint_stages = static_cast<uint8_t>(((m.exint_stages << 1) | m.exint_event) & 3u);
    if (m.exint_sense != 0 && (m.exint_stages & 2u)) m.exint_flag = 1;
  }

  // Comparator: its input through two stages is the output bit 5.
  const uint8_t before = (m.acomp_sync >> 1) & 1u;
  m.acomp_sync = static_cast<uint8_t>(((m.acomp_sync << 1) | (m.acomp_input & 1u)) & 3u);
  const uint8_t after = (m.acomp_sync >> 1) & 1u;
  uint8_t ctrl = m.acomp_control;
  if (ioWrite(m, 0x1F)) ctrl = static_cast<uint8_t>((ctrl & 0x30u) | (applyBitOp(ctrl, d, op) & 0xCFu));
  const unsigned mode = ctrl & 3u;
  const bool event = before != after && (mode == 0 || (mode == 2 && !after) || (mode == 3 && after));
  if ((ioWrite(m, 0x1F) && (d & 0x10u) && op != 1) || (m.irq_ack && (m.instruction_register & 0xFu) == 8))
    ctrl &= static_cast<uint8_t>(~0x10u);
  else if (event)
    ctrl |= 0x10u;
  m.acomp_control = static_cast<uint8_t>((ctrl & ~0x20u) | (after << 5));
}

void pinChangeFlags(Vsim_top& m) {
  if (status(m, 3)) {
    m.pc_flags = 0;
    m.pc_event_sync[0] = m.pc_event_sync[1] = 0;
    return;
  }
  for (unsigned g = 0; g < 2; ++g) {
    const uint16_t groupMask = g == 0 ? 0x0FFu : 0xF00u;
    const unsigned event = (m.pin_change & groupMask) ? 1u : 0u;
    m.pc_event_sync[g] = static_cast<uint8_t>(((m.pc_event_sync[g] << 1) | event) & 3u);
    const bool cleared = (ioWrite(m, 0x11) && ((m.cpu_wdata >> g) & 1u) && m.io_bit_op != 1) ||
                         (m.irq_ack && (m.instruction_register & 0xFu) == 2 + g);
    if (cleared) m.pc_flags &= static_cast<uint8_t>(~(1u << g));
    else if (m.pc_event_sync[g] & 2u) m.pc_flags |= static_cast<uint8_t>(1u << g);
  }
}

void portNets(Vsim_top& m) {
  // Pin-change events and the external-interrupt event.
  const uint16_t mask = static_cast<uint16_t>(m.pcmask_a | (m.pcmask_b << 8));
  m.pin_change = static_cast<uint16_t>((m.pin_sync ^ m.pin_sync_prev) & mask & 0xFFFu);
  const unsigned pin9 = (m.pin_sync >> 9) & 1u;
  switch (m.exint_sense & 3u) {
    case 0: m.exint_event = pin9 ? 0 : 1; break;
    case 1: m.exint_event = m.exint_edges ? 1 : 0; break;
    case 2: m.exint_event = (m.exint_edges & 2u) ? 1 : 0; break;
    default: m.exint_event = (m.exint_edges & 1u) ? 1 : 0; break;
  }

  // Pin multiplexers: the reset pin, the clock output, the peripherals'
  // take-overs (timer outputs, IO 0x1E), else the port registers.
  uint16_t level = static_cast<uint16_t>(m.port_a_out | ((m.port_b_out & 0xFu) << 8));
  uint16_t sample = m.dir_copy;
  const uint8_t timerPins = timerPinEnables(m);
  const bool moved = m.timer_sync_control & 2u;
  const auto drive = [&level](unsigned pin, unsigned value) {
    level = static_cast<uint16_t>((level & ~(1u << pin)) | ((value & 1u) << pin));
  };
  if (m.sync_internal_clock) drive(9, m.serial_clock_out);
  else if ((timerPins & 1u) && !moved) drive(9, m.timer_outputs);
  if ((timerPins & 1u) && moved) drive(3, m.timer_outputs);
  if (timerPins & 2u) drive(moved ? 5 : 1, m.timer_outputs >> 1);
  // The serial unit drives pin 10 while it transmits (and samples it back);
  // its receiver keeps pin 11 as the outside drives it.
  if ((m.serial_control_d & 0x08u) || m.tx_active) {
    drive(10, m.serial_tx_line);
    sample |= 0x400u;
  }
  if (m.serial_control_d & 0x10u) sample &= static_cast<uint16_t>(~0x800u);
  if (m.config_bits & 4u) {
    level = static_cast<uint16_t>((level & ~0x200u) | ((m.clock_tree & 1u) << 9));
    sample |= 0x200u;
  }
  if (!(m.config_bits & 1u)) {
    level &= static_cast<uint16_t>(~0x004u);
    sample &= static_cast<uint16_t>(~0x004u);
  }
  if (m.io1e_register & 2u) {
    level &= static_cast<uint16_t>(~0x800u);
    sample |= 0x800u;
  }
  m.pin_level = level & 0xFFFu;
  m.pin_sample_enable = sample & 0xFFFu;
  m.pin_input = static_cast<uint16_t>((m.pin_input & ~m.pin_sample_enable) | (m.pin_level & m.pin_sample_enable));

  // The peripheral flags the ADC's auto trigger selects from.
  m.interrupt_flag_image = static_cast<uint8_t>(((m.acomp_control >> 4) & 1u) | ((m.pc_flags & 1u) << 5) |
                                                timerFlagImage(m));
}

uint16_t portRequests(const Vsim_top& m) {
  uint16_t r = 0;
  const bool pin9Low = !((m.pin_sync >> 9) & 1u);
  if (m.exint_enable && ((m.exint_sense == 0 && pin9Low) || m.exint_flag)) r |= 1u;
  for (unsigned g = 0; g < 2; ++g) {
    const uint16_t groupMask = g == 0 ? 0x0FFu : 0xF00u;
    if (((m.pc_control >> g) & 1u) &&
        (((m.pc_flags >> g) & 1u) || m.pc_event_sync[g] || (m.pin_change & groupMask)))
      r |= static_cast<uint16_t>(2u << g);
  }
  if ((m.acomp_control & 0x18u) == 0x18u) r |= 1u << 7;
  return r;
}

uint8_t portIoRead(const Vsim_top& m, unsigned address, bool& served) {
  served = true;
  switch (address) {
    case 0x00: return static_cast<uint8_t>(m.pin_sync);
    case 0x01: return m.port_a_dir;
    case 0x02: return m.port_a_out;
    case 0x03: return m.port_a_pullup;
    case 0x04: return static_cast<uint8_t>((m.pin_sync >> 8) & 0xFu);
    case 0x05: return m.port_b_dir;
    case 0x06: return m.port_b_out;
    case 0x07: return m.port_b_pullup;
    case 0x0F: return m.pcmask_a;
    case 0x10: return m.pcmask_b;
    case 0x11: return m.pc_flags;
    case 0x12: return m.pc_control;
    case 0x13: return m.exint_enable;
    case 0x14: return m.exint_flag;
    case 0x15: return m.exint_sense;
    case 0x1E: return m.io1e_register;
    case 0x1F: return m.acomp_control;
    case 0x2F: return m.timer_sync_control;
    default: served = false; return 0;
  }
}

}  // namespace wa
