// NVM controller: command register, the handshake between the CPU side and
// the controller's asynchronous side, the command decode with its operation
// and timing sequencers, and the non-volatile read path.
//
// IO map:
//   0x32  bit 7 busy (read only); bit 1 is only set by the programming interface, which
//         this model ties off, and reads 0
//   0x33  command code (written while not busy; reads bits 5:0)
//
// A command starts with a store of a word to the non-volatile space (slaves
// 2-7), low byte first: the high-byte store starts it in the next clock of
// the CPU side (clock_tree bit 5). Only 0x18 and 0x1D can start, and only
// while config_bits bit 3 (fuse bit 3 programmed) is set and the second
// protection class is unlocked; they keep the controller busy for one timed
// phase of 128 + 4096 + 128 controller clocks (the main oscillator) plus the
// handshake. No command writes the flash or the sections: they change only
// through the debug bridge. While busy, reads of the non-volatile space give
// 0 and every fetched instruction word is 0 (a no operation).
//
// Reads: slave 2 nvm_section_a, 3 fuse_section, 4 signature_section,
// 5 nvm_section_b, 6 the lock register (lock word bits 1:0, bits 7:2 set),
// 7 flash; the low byte of a word at even addresses, the high byte at odd.
// A data read takes one extra cycle: the read port serves it while the
// instruction would complete (the fetch waits), then the block flag holds
// the bus for one clock while the fetch goes on.
#include "families/wa/units/units.h"

namespace wa {
namespace {

// The operation sequencer's timing done and the completion flags.
void commandDecode(Vsim_top& m) {
  const bool go = m.nvm_go;
  const bool e = m.nvm_enable_flag;
  const uint8_t area = m.nvm_area_latched;
  const bool t0 = go && ((area >> 5) & 1u);
  const bool t1 = go && ((area >> 1) & 1u);
  const bool t3 = go && ((area >> 4) & 1u);
  // t2, t4 and t5 need the tied-off programming enables: always 0.
  bool c1 = false, c2 = false, c3 = false;
  uint8_t request = 0;
  const uint8_t code = m.nvm_cmd_latched;
  if (code & 0xC0u) {
    c1 = go;
  } else {
    switch (code) {
      case 0x10: c1 = e; c2 = !t0; break;
      case 0x11: c1 = e; c2 = !t0; c3 = true; break;
      case 0x14: c1 = e; c2 = !(t0 || t1); c3 = true; break;
      case 0x18:
        if (e && go) request = 4;  // R3
        c2 = t1 ? e : !t0;
        c3 = !e;
        break;
      case 0x1D:
        if (e && go) request = 8;  // R4
        c2 = (t1 || t3) ? e : !t0;
        c3 = t3 ? false : !e;
        break;
      case 0x20: c1 = e; c2 = !t0; break;
      case 0x21: case 0x25: c1 = e; c2 = !t0; c3 = true; break;
      case 0x2D: c1 = e; c2 = !t3; break;
      case 0x38: case 0x39: case 0x3B: case 0x3C: c1 = e; break;
      default: c1 = go; break;
    }
  }
  m.op_request = request;
  m.nvm_timing_done = m.nvm_timing_state == 5 ? 1 : 0;
  const uint8_t s = m.op_state;
  m.op_done = ((s == 9 || s == 11 || s == 13) && m.nvm_timing_done) ? 1 : 0;
  m.op_pulse = (s == 4 || s == 6 || s == 8 || s == 10 || s == 12) ? 1 : 0;
  m.nvm_complete = (c1 || c2 || c3 || m.op_done) ? 1 : 0;
}

uint8_t readByte(const Vsim_top& m) {
  if (m.nvm_busy) return 0;
  const unsigned a = m.nvm_addr;
  const unsigned sel = m.nvm_slave_sel;
  if (sel & 0x10u) return static_cast<uint8_t>((m.lock_section[0] & 3u) | 0xFCu);
  uint16_t word = 0;
  if (sel & 0x01u) word = m.nvm_section_a[(a >> 1) & 7u];
  else if (sel & 0x02u) word = m.fuse_section[(a >> 1) & 7u];
  else if (sel & 0x04u) word = m.signature_section[(a >> 1) & 7u];
  else if (sel & 0x08u) word = m.nvm_section_b[(a >> 1) & 7u];
  else if (sel & 0x20u) word = m.flash_words[(a >> 1) & 511u];
  return static_cast<uint8_t>((a & 1u) ? word >> 8 : word);
}

}  // namespace

void nvmNets(Vsim_top& m) {
  m.nvm_busy = (m.nvm_hl_busy || m.nvm_asy_busy) ? 1 : 0;
  m.nvm_enable_flag = ((m.config_bits & 8u) && (m.nvm_busy || (m.ccp_state & 2u))) ? 1 : 0;
  m.nvm_cmd_valid = ((m.nvm_command == 0x18 || m.nvm_command == 0x1D) && m.nvm_enable_flag) ? 1 : 0;
  m.nvm_slave_sel = (m.bus_select >> 2) & 0x3Fu;
  m.nvm_addr = m.data_addr & 0x3FFu;
  const bool writeStrobe = (m.slave_write >> 2) & 0x3Fu;
  m.nvm_store_accept = (m.nvm_cmd_valid && !m.nvm_hl_busy && writeStrobe) ? 1 : 0;
  m.nvm_go = m.nvm_asy_state == 1 ? 1 : 0;
  m.nvm_target = static_cast<uint8_t>(m.nvm_go ? (((m.nvm_area_latched >> 5) & 1u) | (((m.nvm_area_latched >> 1) & 1u) << 1) |
                                                  (((m.nvm_area_latched >> 4) & 1u) << 3))
                                               : 0);
  commandDecode(m);
  m.nvm_read_byte = readByte(m);
  m.fetch_word = m.nvm_busy ? 0 : m.flash_words[m.fetch_pc & 511u];
}

// After the decoder's final outputs: the fetch waits while the read port
// serves a data read in a cycle that completes an instruction.
void nvmFetchWait(Vsim_top& m) {
  const bool dataRead = ((m.slave_read >> 2) & 0x3Fu) && !m.nvm_block;
  m.fetch_wait = (dataRead && m.instr_done) ? 1 : 0;
}

void nvmCpuSide(Vsim_top& m) {
  if (status(m, 3)) {
    m.nvm_word = 0;
    m.nvm_area = 0;
    m.nvm_data_ready = 0;
    m.nvm_hl_state = 0;
    m.nvm_hl_busy = 0;
    m.nvm_hl_request = 0;
    m.nvm_ack_sync = 0;
    m.nvm_block = 0;
    return;
  }
  if (ioWrite(m, 0x33) && !m.nvm_busy) m.nvm_command = applyBitOp(m.nvm_command, m.cpu_wdata, m.io_bit_op);

  const bool ready = m.nvm_data_ready;
  if (m.nvm_store_accept) {
    if (m.nvm_addr & 1u) {
      m.nvm_word = static_cast<uint16_t>((m.nvm_word & 0x00FFu) | (m.cpu_wdata << 8));
      m.nvm_area = m.nvm_slave_sel;
      m.nvm_data_ready = 1;
    } else {
      m.nvm_word = static_cast<uint16_t>((m.nvm_word & 0xFF00u) | m.cpu_wdata);
    }
  }
  if (m.nvm_hl_busy) m.nvm_data_ready = 0;

  // Handshake state machine of the CPU side.
  const bool ack = (m.nvm_ack_sync >> 1) & 1u;
  const bool starting = m.nvm_hl_state == 0 && m.nvm_cmd_valid && ready;
  uint8_t next = 0;
  switch (m.nvm_hl_state) {
    case 0: next = starting ? 1 : 0; break;
    case 1: next = ack ? 2 : 1; break;
    default: next = ack ? 2 : 0; break;
  }
  m.nvm_hl_busy = (m.nvm_hl_state == 1 || m.nvm_hl_state == 2 || starting) ? 1 : 0;
  m.nvm_hl_request = (m.nvm_hl_state == 1 || starting) ? 1 : 0;
  m.nvm_hl_state = next;
  m.nvm_ack_sync = static_cast<uint8_t>(((m.nvm_ack_sync << 1) | m.nvm_asy_ack) & 3u);

  // Block flag of the non-volatile reads.
  if (!m.nvm_busy) {
    const bool dataRead = ((m.slave_read >> 2) & 0x3Fu) != 0;
    m.nvm_block = (dataRead && m.instr_done && !m.nvm_block) ? 1 : 0;
  }
}

void nvmAsyncSide(Vsim_top& m) {
  if (status(m, 3)) {
    m.nvm_asy_state = 0;
    m.nvm_asy_ack = 0;
    m.nvm_asy_busy = 0;
    m.nvm_req_sync = 0;
    m.nvm_cmd_latched = 0;
    m.nvm_area_latched = 0;
    m.nvm_word_latched = 0;
    m.op_state = 0;
    m.nvm_timing_state = 0;
    m.nvm_delay = 0;
    return;
  }
  const bool req = (m.nvm_req_sync >> 1) & 1u;
  const bool complete = m.nvm_complete;
  const uint8_t state = m.nvm_asy_state;
  uint8_t next = 0;
  switch (state) {
    case 0: next = req ? 1 : 0; break;
    case 1: next = complete ? 2 : 1; break;
    default: next = req ? 2 : 0; break;
  }
  if (state == 0 && req) {
    m.nvm_cmd_latched = m.nvm_command;
    m.nvm_area_latched = m.nvm_area;
    m.nvm_word_latched = m.nvm_word & 3u;
  }
  m.nvm_asy_ack = state == 2 ? 1 : 0;
  m.nvm_asy_busy = state == 1 ? 1 : 0;
  m.nvm_asy_state = next;
  m.nvm_req_sync = static_cast<uint8_t>(((m.nvm_req_sync << 1) | m.nvm_hl_request) & 3u);

  // Operation sequencer.
  const uint8_t r = m.op_request;
  uint8_t op = 0;
  switch (m.op_state) {
    case 0: op = r ? 1 : 0; break;
    case 1: op = 2; break;
    case 2: op = 3; break;
    case 3: op = (r & 1u) ? 4 : (r & 2u) ? 6 : (r & 4u) ? 10 : (r & 8u) ? 12 : 0; break;
    case 4: op = 5; break;
    case 5: op = m.nvm_timing_done ? 6 : 5; break;
    case 6: op = 7; break;
    case 7: op = m.nvm_timing_done ? 8 : 7; break;
    case 8: op = 9; break;
    case 9: op = m.nvm_timing_done ? 14 : 9; break;
    case 10: op = 11; break;
    case 11: op = m.nvm_timing_done ? 14 : 11; break;
    case 12: op = 13; break;
    case 13: op = m.nvm_timing_done ? 14 : 13; break;
    default: op = 0; break;
  }
  // Timing sequencer: 128, 4096 and 128 counts.
  uint8_t t = 0;
  bool count = false;
  switch (m.nvm_timing_state) {
    case 0: t = m.op_pulse ? 1 : 0; break;
    case 1:
      if (m.nvm_delay >= 128) t = 2;
      else { t = 1; count = true; }
      break;
    case 2: t = 3; break;
    case 3:
      if (m.nvm_delay > 4095) t = 4;
      else { t = 3; count = true; }
      break;
    case 4:
      if (m.nvm_delay >= 128) t = 5;
      else { t = 4; count = true; }
      break;
    default: t = 0; break;
  }
  m.nvm_delay = count ? static_cast<uint16_t>((m.nvm_delay + 1u) & 0x1FFFu) : 0;
  m.nvm_timing_state = t;
  m.op_state = op;
}

}  // namespace wa
