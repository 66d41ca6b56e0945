// Non-volatile memory controller and array ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/slot_edges.h"

namespace {

inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }

// Fields of a data-bus lane word.
inline unsigned laneSource(uint64_t w) { return w & 1u; }
inline bool laneAccess(uint64_t w) { return ((w >> 7) & 3u) != 0 || ((w >> 9) & 1u); }
inline uint16_t laneAddress(uint64_t w) { return static_cast<uint16_t>((w >> 26) & 0xFFFF); }
inline uint8_t laneByte(uint64_t w) {
  return static_cast<uint8_t>((laneAddress(w) & 1u) ? (w >> 18) & 0xFF : (w >> 10) & 0xFF);
}

// The check value the key check expects, by the key index it forms.
inline void keyCheck(Vsim_top& m) {
  m.nvm_key_index = static_cast<uint8_t>(((m.sysstat_b4 & 1u) << 2) | ((m.nvm_key_config_bit & 1u) << 1) |
                                         (m.sysstat_b0 & 1u));
  m.nvm_key_expected =
      ka::lookup(::__Vtable7_sim_top__DOT__ISYNT__DOT__i_nvmctrl_chip__DOT__xor_check_val, m.nvm_key_index);
  m.nvm_key_match = m.nvm_check_word == m.nvm_key_expected;
}

}  // namespace

// NVM divide-by-16 counter and toggle.
void Vsim_top::nvm_div_update(Vsim_top__Syms* vlSymsp) {}

// NVM release, start and sequence-flag synchronisers.
void Vsim_top::nvm_clk_flops(Vsim_top__Syms* vlSymsp) {}

// NVM auxiliary clear flag on the falling NVM clock.
void Vsim_top::nvm_aux_clear_update(Vsim_top__Syms* vlSymsp) {}

// NVM controller register writes, mode register, key check and synchronisers,
// on the register clock (clk_nvm), reset line 10 and reset line 12.
void Vsim_top::nvm_register_block(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clk = ka::edges::rose(m, ka::slot::kClkNvm);
  const unsigned l9 = line(m, 9), l10 = line(m, 10), l12 = line(m, 12);

  keyCheck(m);
  const uint64_t w = ka::io::laneWord(m, 3);
  const unsigned src = laneSource(w);
  const unsigned offset = laneAddress(w) & 31u;
  const uint8_t d = laneByte(w);
  const bool sel = m.nvm_selected & 1u;
  const bool cpuExt = m.cpu_extended_access & 1u;
  const bool prog = m.prog_access & 1u;
  const bool extQual = sel && ((!src && cpuExt) || (src && prog));
  // Values from before the edge.
  const uint8_t modeErrorNow = ((m.nvm_mode ^ ~m.nvm_mode_shadow) & 15u) != 0;
  const uint8_t keyUnlocked = m.nvm_key_unlocked;

  if (l10) {
    m.nvm_lock0 = 0;
    m.nvm_lock1 = 0;
    m.nvm_int_enable = 0;
    m.nvm_mode = 5;
    m.nvm_mode_shadow = 10;
    m.nvm_reg_b = 0;
    m.nvm_ext_c = 0;
    m.nvm_strobe = 0;
    m.nvm_ext_e &= 0x40;  // bit 6 is a flop of its own, cleared by line 12
    m.nvm_ext_f = 0;
    m.nvm_override = 0;
    m.nvm_cmd_latch = 0;
    m.nvm_aux_latch = 1;
    m.nvm_status_a_meta = m.nvm_status_a = 0;
    m.nvm_status_b_meta = m.nvm_status_b = 0;
    m.nvm_mode_error_meta = m.nvm_mode_error_sync = 0;
  } else if (clk) {
    // Main register block.
    if (sel) {
      switch (offset) {
        case 1:
          if ((w >> 1) & 1u) {
            m.nvm_lock0 |= d & 1u;
            if ((w >> 3) & 1u) m.nvm_lock1 |= (d >> 1) & 1u;
          }
          break;
        case 3:
          m.nvm_int_enable = d & 1u;
          break;
        case 10:
          if (cpuExt && !src && (keyUnlocked || m.nvm_key_match)) {
            m.nvm_mode = d & 15u;
            m.nvm_mode_shadow = ~d & 15u;
          }
          break;
        case 11:
          if ((cpuExt && !src) || prog) m.nvm_reg_b = d & 1u;
          break;
        default:
          break;
      }
    }
    // Extended register block.
    if (m.nvm_cmd_set)
      m.nvm_cmd_latch = 1;
    else if (m.nvm_cmd_clear)
      m.nvm_cmd_latch = 0;
    if (sel && prog && src && offset == 15) m.nvm_override = (d >> 4) & 1u;
    if (extQual) {
      switch (offset) {
        case 12: m.nvm_ext_c = d; break;
        case 13: m.nvm_strobe = d; break;
        case 14: m.nvm_ext_e = static_cast<uint8_t>((d & ~0x40u) | (m.nvm_ext_e & 0x40u)); break;
        case 15: m.nvm_ext_f = d & 15u; break;
        default: break;
      }
    } else if (m.nvm_strobe & 0xFEu) {
      m.nvm_strobe = 0;  // bits 1-7 last one edge without an extended write
    }
    // Auxiliary latch: set wins over clear.
    if (l9 || m.nvm_aux_set)
      m.nvm_aux_latch = 1;
    else if (m.nvm_aux_clear)
      m.nvm_aux_latch = 0;
    // Status synchronizers, two flops each.
    m.nvm_status_a = m.nvm_status_a_meta;
    m.nvm_status_a_meta = m.nvm_status_src_a & 1u;
    m.nvm_status_b = m.nvm_status_b_meta;
    m.nvm_status_b_meta = m.nvm_status_src_b & 1u;
    m.nvm_mode_error_sync = m.nvm_mode_error_meta;
    m.nvm_mode_error_meta = modeErrorNow;
  }

  // IO 0x100E bit 6.
  if (l12)
    m.nvm_ext_e &= static_cast<uint8_t>(~0x40u);
  else if (clk && extQual && offset == 14)
    m.nvm_ext_e = static_cast<uint8_t>((m.nvm_ext_e & ~0x40u) | (d & 0x40u));

  // Reset-release synchronizer.
  if (m.rst_nvm_aux & 1u)
    m.nvm_release_sync = 0;
  else if (clk)
    m.nvm_release_sync = static_cast<uint8_t>(((m.nvm_release_sync << 1) & 2u) | 1u);

  // Key latch: no reset of its own; reset line 9 empties it at the next edge.
  if (clk) {
    if (l9)
      m.nvm_key_unlocked = 0;
    else if (cpuExt && m.nvm_key_match)
      m.nvm_key_unlocked = 1;
    else if (!cpuExt || (m.sysstat_b7 & 1u))
      m.nvm_key_unlocked = 0;
  }
}

// Memory-map and non-volatile memory access decode.
void Vsim_top::_sequent__TOP__313(Vsim_top__Syms* vlSymsp) {}

// NVM mode decode and interrupt line.
void Vsim_top::nvm_mode_qualifiers(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned mode = m.nvm_mode & 15u;
  m.nvm_mode_error = (mode ^ (~m.nvm_mode_shadow & 15u)) != 0;
  m.nvm_mode_a = ((mode >> 3) & 1u) & ((mode >> 1) & 1u);
  m.nvm_mode_b = ((mode >> 2) & 1u) | (mode & 1u);
  const uint32_t irq = (m.nvm_int_enable & m.nvm_int_flag & 1u);
  m.irq_request = (m.irq_request & ~(1u << 29)) | (irq << 29);
  m.nvm_lock1_active = m.nvm_lock1 & m.nvm_lock_qual_a & m.nvm_lock_qual_b & 1u;
}

// The wait timer of the page-buffer logic counts down on its own clock.
void Vsim_top::nvm_wait_counter_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.nvm_wait_counter != 0) m.nvm_wait_counter = m.nvm_wait_hold ? 0 : m.nvm_wait_counter - 1;
}

// The mode latch of the programming interface: set by the interface's
// command while the lock level reads unlocked, cleared only by its reset.
void Vsim_top::nvm_mode_latch_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (!(m.rst_mode_n & 1u))
    m.nvm_mode_latch = 0;
  else if (ka::edges::rose(m, ka::slot::kClkDbg) && ((m.dbg_command >> 3) & 1u) && (m.nvm_mode & 15u) == 10)
    m.nvm_mode_latch = 1;
}

// NVM controller timer registers.
void Vsim_top::_sequent__TOP__362(Vsim_top__Syms* vlSymsp) {}

// Preset of the write sequencer's next state at the array ports.
void Vsim_top::nvm_port_preset(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.nvm_seq_state_next = m.nvm_seq_state & 7u;
  m.nvm_seq_flag_a_next = m.nvm_seq_flag_a & 1u;
  m.nvm_seq_flag_b_next = m.nvm_seq_flag_b & 1u;
  m.nvm_seq_scratch_a = 0;
  m.nvm_seq_scratch_b = 0;
}

// Flash/signature word port and EEPROM/row byte port.
void Vsim_top::nvm_array_ports(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  constexpr uint32_t kFlashMask = sizeof(m.flash_array) / sizeof(m.flash_array[0]) - 1;
  constexpr uint32_t kSignatureMask = sizeof(m.signature_row) / sizeof(m.signature_row[0]) - 1;
  constexpr uint32_t kEepromMask = sizeof(m.eeprom_array) - 1;
  constexpr uint32_t kRowMask = sizeof(m.config_row) - 1;

  // Word port: a write goes to exactly one array and reads back the word.
  const uint32_t fa = m.nvm_flash_address & kFlashMask;
  const uint32_t sa = m.nvm_signature_address & kSignatureMask;
  if (m.nvm_flash_write & 1u) {
    if (m.nvm_signature_write & 1u) {
      m.signature_row[sa] = m.nvm_write_word;
      m.nvm_read_word = m.signature_row[sa];
    } else {
      m.flash_array[fa] = m.nvm_write_word;
      m.nvm_read_word = m.flash_array[fa];
    }
  } else if (m.nvm_flash_read & 1u) {
    m.nvm_read_word = (m.nvm_signature_read & 1u) ? m.signature_row[sa] : m.flash_array[fa];
  }

  // Byte port: the sequencer's request has priority over the bus's.
  const bool seq = m.nvm_byte_write & 1u;
  if (!seq && !(m.nvm_byte_read & 1u)) return;
  const unsigned row = (seq ? m.nvm_byte_write_row : m.nvm_byte_read_row) & 7u;
  const bool write = m.nvm_byte_write_enable & 1u;
  auto access = [&](uint8_t* array, uint32_t index) {
    if (write) array[index] = m.nvm_byte_write_data;
    m.nvm_read_byte = array[index];
  };
  if (row == 0) access(m.eeprom_array, m.nvm_eeprom_address & kEepromMask);
  if (row & 1u) access(m.config_row, m.nvm_config_address & kRowMask);
  if (row & 2u) access(m.fuse_row, m.nvm_fuse_address & kRowMask);
  if (row & 4u) access(m.user_row, m.nvm_user_address & kRowMask);
}

// Flash read data register.
void Vsim_top::nvm_flash_read_register(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint32_t word = (m.nvm_flash_data_clear & 1u) ? 0u : m.nvm_read_word;
  m.nvm_flash_data = (m.nvm_flash_data & 3u) | (word << 2);
}

// Non-volatile memory page buffer and write sequencer.
void Vsim_top::_sequent__TOP__449(Vsim_top__Syms* vlSymsp) {}

// NVM controller lane decode, page-buffer overrides and address qualifiers,
// recomputed in every pass.
void Vsim_top::nvm_lane_decode(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned l9 = line(m, 9);
  const unsigned latch = m.nvm_mode_latch & 1u;

  // Lane decode.
  const uint64_t w3 = ka::io::laneWord(m, 3), w4 = ka::io::laneWord(m, 4);
  const bool access3 = laneAccess(w3), access4 = laneAccess(w4);
  m.lane_write_byte = laneByte(w3);
  m.lane_signature_access = access3 && (laneAddress(w3) >> 8) == 0x11;
  m.lane_write_pending = (access3 && !laneSource(w3)) || (access4 && !laneSource(w4));
  m.nvm_reg_b_out = (m.nvm_reg_b & 1u) & !l9 & !latch;

  // Page-buffer overrides.
  const bool override = m.nvm_override & 1u;
  m.nvm_seq_reset = !latch && (override ? (m.nvm_ext_f >> 1) & 1u : l9);
  m.page_buffer_fill_zero = !latch && !l9 && (override ? (m.nvm_ext_e >> 5) & 1u : m.nvm_fill_source & 1u);
  m.clock_net[ka::slot::kNvmSeqReset] = m.nvm_seq_reset;

  // Address qualifiers.
  const uint32_t a = m.nvm_addr;
  const uint32_t page = (a >> 8) & 127u;
  const uint32_t appEnd = m.section_app_end, bootEnd = m.section_boot_end;
  const bool bit15 = (a >> 15) & 1u;
  m.nvm_addr_eeprom = (a & 0xFC00u) == 0x1400u && (a & 0x3FFu & ~uint32_t{m.size_mask_eeprom}) == 0;
  m.nvm_addr_flash = bit15 && (a & 0x7FFFu & ~uint32_t{m.size_mask_flash}) == 0;
  m.nvm_addr_app = bit15 && (page < appEnd || appEnd == 0);
  const bool bootArea = bit15 && (page < bootEnd || bootEnd == 0);
  const bool appFromBoot = m.nvm_addr_app && (m.exec_above_boot & 1u) && !(m.exec_above_app & 1u);
  m.nvm_addr_protected =
      (m.nvm_protect_a & 1u) || (m.nvm_protect_b & 1u) || ((bootArea || appFromBoot) && !(m.nvm_cmd_qual & 1u));
  const bool prog = m.prog_access & 1u;
  m.prog_signature_low = prog && (a & 0xFF00u) == 0x1100u && !((a >> 7) & 1u);
  const unsigned keep = 6u | ((!(m.sysstat_b4 & 1u) && (m.nvm_key_config_bit & 1u)) ? 1u : 0u);
  m.nvm_ext_c_qualified = ((m.nvm_ext_c >> 3) & 7u) & keep;

  // Program-counter section of the executing code.
  const bool cpuExt = m.cpu_extended_access & 1u;
  if (cpuExt) {
    m.pc_above_boot = 0;
    m.pc_above_app = 0;
  } else {
    const uint32_t p = (m.cpu_pc >> 7) & 127u;
    const uint32_t b = bootEnd ? bootEnd : 256u, ae = appEnd ? appEnd : 256u;
    m.pc_above_boot = p >= b;
    m.pc_above_app = m.pc_above_boot && p >= ae;
  }
  m.nvm_fuse_flag_cpu = (m.config_fuse_flag & 1u) && !cpuExt;

  // Status and qualifiers gated by the programming interface.
  m.nvm_seq_idle_a = prog && (m.nvm_status_a & 1u);  // IO 0x1002 bit 7
  m.nvm_seq_idle_b = prog && (m.nvm_status_b & 1u);  // IO 0x1002 bit 6
  m.prog_gate_a = prog && (m.nvm_addr_fuse & 1u);
  m.prog_gate_b = prog && (m.nvm_addr_config & 1u) && (m.nvm_cmd_qual & 1u);

  // Protection and access-enable status.
  const unsigned c = m.ccp_state & 7u;
  const bool boot = m.exec_above_boot & 1u, app = m.exec_above_app & 1u;
  m.protection_status = static_cast<uint8_t>(((c & 1u) || cpuExt) | ((boot && !app) << 1) |
                                             (!(boot || cpuExt) << 2) | ((((c >> 1) & 1u) || cpuExt) << 3) |
                                             ((((c >> 2) & 1u) || cpuExt || prog) << 4) | (cpuExt << 5));
}
