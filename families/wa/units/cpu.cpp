// The CPU's clocked state: register file, PC, stack pointer, status register,
// instruction register, the interrupt-entry sequencer, configuration-change
// protection and the IO 0x16 register. Clocked by the rising edge of the CPU
// clock (clock_tree bit 10); SRAM is written on its falling edge.
//
// IO map:
//   0x16  bit 0 port A, bit 1 port B: delay a direction change to output by one IO clock
//   0x3C  configuration-change protection: 0 locked, 1 and 2 the unlocked classes
//         (keys kCcpKeyClass1 and kCcpKeyClass2); the window closes at the next IO
//         write, a sleep instruction or after four instruction fetches
//   0x3D  stack pointer (7 bits; 0x3E its high byte, always 0)
//   0x3F  status register
//
// The CPU reset (model_status bit 3) clears everything but the counters and
// pc_word. A stall (io_wait, fetch_wait, or the core held while it sleeps)
// keeps PC, status, registers and sequencer.
#include "families/wa/units/units.h"
#include "families/wa/constants.h"

namespace wa {

void cpuClock(Vsim_top& m) {
  m.pc_word = m.fetch_pc;
  if (status(m, 3)) {
    m.cycle_counter = 0;
  } else {
    ++m.cycle_counter;
    ++m.lifetime_counter;
  }
  watchdogControl(m);
  if (m.cpu_reset) {
    m.fetch_pc = 0;
    m.instruction_register = 0;
    m.stack_pointer = 0x5F;
    m.status_register = 0;
    for (uint8_t& r : m.register_file) r = 0;
    m.sequencer_flag = 0;
    m.instruction_cycle = 0;
    m.ccp_state = 0;
    m.ccp_counter = 0;
    m.io16_register = 0;
    m.z_copy = 0;
    m.watch_data_kind = 0;
    m.watch_reg_kind = 0;
    return;
  }

  const uint32_t ctrl = m.decode_ctrl;
  const uint8_t d = m.cpu_wdata;
  const bool anyIoWrite = m.slave_write & 1u;

  // Configuration-change protection. The counter restarts with every window,
  // so a window closed early does not keep a later unlock from opening.
  if (m.ccp_state == 0 && m.ccp_counter == 0 && ioWrite(m, 0x3C)) {
    m.ccp_state = d == kCcpKeyClass1 ? 1 : d == kCcpKeyClass2 ? 2 : 0;
    m.ccp_counter = 0;
  } else if (anyIoWrite || ((m.seq_flags >> 6) & 1u) || (m.ccp_counter == 3 && m.fetch_allow)) {
    m.ccp_state = 0;
    m.ccp_counter = 0;
  } else if (m.ccp_state != 0 && m.fetch_allow) {
    m.ccp_counter = (m.ccp_counter + 1u) & 3u;
  }
  if (ioWrite(m, 0x16)) m.io16_register = applyBitOp(m.io16_register, d, m.io_bit_op) & 3u;

  // Watch monitor: this clock's data access and register write.
  m.watch_data_kind = 0;
  m.watch_reg_kind = 0;
  if (m.bus_select && (m.cpu_io_write || m.cpu_io_read)) {
    m.watch_data_address = m.data_addr;
    m.watch_data_kind = m.cpu_io_write ? 2 : 4;
  }

  const bool stall = m.io_wait || m.fetch_wait || m.core_hold;
  const bool hold = m.io_wait || m.core_hold || m.io_hold;

  // Register file (also through a stall of the fetch): the ALU result, or
  // the read data of a load; a word result also writes the pointer's high byte.
  if (m.rd_write && !hold) {
    const unsigned w = m.write_index & 15u;
    const uint8_t value = (ctrl & 0x20u) ? m.register_read_data : static_cast<uint8_t>(m.alu_result);
    m.register_file[w] = value;
    m.watch_reg_index = static_cast<uint8_t>(16u + w);
    m.watch_reg_kind = 2;
    if (ctrl & 0x2000u) m.register_file[(m.rr_index | 1u) & 15u] = static_cast<uint8_t>(m.alu_result >> 8);
  }

  if (!stall) {
    // Sequencer and cycle count.
    if (m.irq_take) m.sequencer_flag = 1;
    else if (m.irq_entry_end) m.sequencer_flag = 0;
    m.instruction_cycle = (m.instr_done || m.irq_take || m.irq_entry_end) ? 0 : (m.instruction_cycle + 1u) & 3u;

    // Status register.
    if (m.sreg_write) {
      m.status_register = d;
    } else if (ctrl & 0x400u) {
      const uint8_t flags = static_cast<uint8_t>(m.flag_c | (m.alu_zero << 1) | (m.flag_n << 2) | (m.flag_v << 3) |
                                                 (m.flag_s << 4) | (m.flag_h << 5));
      m.status_register = static_cast<uint8_t>((m.status_register & 0xC0u) | flags);
    } else if (ctrl & 0x10u) {
      m.status_register = static_cast<uint8_t>((m.status_register & ~0x40u) | (m.reg_bit << 6));
    } else if (ctrl & 0x80000u) {
      m.status_register &= static_cast<uint8_t>(~(1u << (m.bit_index & 7u)));
    } else if (ctrl & 0x100000u) {
      m.status_register |= static_cast<uint8_t>(1u << (m.bit_index & 7u));
    }

    // PC; during interrupt entry the instruction register holds the vector.
    uint16_t pc = m.fetch_pc;
    if (m.instr_done) pc = static_cast<uint16_t>(pc + 1u);
    else if (m.jump_to_z) pc = m.z_copy;
    else if (m.irq_vector_jump) pc = m.instruction_register & 0xFu;
    else if ((ctrl & 0x8000000u) && !m.irq_take) pc = m.adder_sum;
    else if (ctrl & 0x20000u) pc = static_cast<uint16_t>((pc & 0xFF00u) | m.register_read_data);
    else if (ctrl & 0x40000u) pc = static_cast<uint16_t>((pc & 0x00FFu) | (m.register_read_data << 8));
    m.fetch_pc = pc & 0x1FFu;

    // Instruction register: a completing skip flushes the next word.
    if (m.flush_request) m.instruction_register = 0;
    else if (m.irq_take) m.instruction_register = m.irq_vector;
    else if (m.instr_done) m.instruction_register = m.fetch_word;
  }

  // Stack pointer (also written by IO 0x3D/0x3E during a stall).
  if (ioWrite(m, 0x3D)) m.stack_pointer = static_cast<uint16_t>((m.stack_pointer & 0xFF00u) | d);
  else if (ioWrite(m, 0x3E)) m.stack_pointer = static_cast<uint16_t>((m.stack_pointer & 0x00FFu) | (d << 8));
  else if (m.stack_access && !stall) m.stack_pointer = m.adder_sum;
  m.stack_pointer &= 0x7Fu;

  m.z_copy = static_cast<uint16_t>(m.register_file[14] | (m.register_file[15] << 8));
}

void sramWrite(Vsim_top& m) {
  if ((m.slave_write >> 1) & 1u) m.sram_bytes[(m.data_addr - 0x40u) & 31u] = m.cpu_wdata;
}

}  // namespace wa
