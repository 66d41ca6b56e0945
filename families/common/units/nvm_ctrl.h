// NVM controller of the chips of the KA design (IO 0x1000-0x100F): the
// register block with its key check and mode register, the command
// sequencer, the bus slave of the data-space windows of flash, rows and
// EEPROM, the array ports, the page buffer and the array sequencer that
// programs and erases a page (or the whole memory), and the clock requests.
//
// Written once over a family binding Fam:
//
//   using Model                      the family's Vsim_top
//   kPageShift                       log2 of the page's words (the page buffer's size)
//   kFlashWords                      words of the flash array
//   kEepromBytes                     bytes of the EEPROM (the byte rows a full erase walks)
//   kSlotRegisterClock               trigger slot of the register clock
//   kSlotInterfaceClock              trigger slot of the programming interface's clock
//   kSlotSequencerReset              trigger slot the sequencer's reset is placed on
//   kSlotArrayClock                  trigger slot the array clock is placed on
//   kWindowSlot                      IO slot of the window at IO 0x00B0-0x00BF
//   kUnlockedLevel                   the lock level that unlocks the debugger's commands
//   static uint16_t checkValue(unsigned index)          the key check's expected word
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static uint64_t laneWord(const Model&, unsigned k)  data-bus port request word k
//   static bool rose(const Model&, unsigned slot)       a slot's rising edge in this pass
//   kOnePageOperationPerEdge         (optional, default false) a byte and a
//                                    word page request at one array-clock edge
//                                    start only the byte operation; the word
//                                    request is taken at an edge after it
//
// and the family's state carries the nvm_*, port*, pb_*, page_buffer and
// memory-array fields named below.
#pragma once

#include <cstdint>
#include <type_traits>

#include "families/common/units/io_slots.h"
#include "families/common/units/qix_lane.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace nvm {

template <class Fam>
struct Controller {
  using M = typename Fam::Model;

  // Geometry of the page buffer and the arrays.
  static constexpr unsigned kPageShift = Fam::kPageShift;
  static constexpr unsigned kPageWords = 1u << kPageShift;
  static constexpr unsigned kPageMask = kPageWords - 1;
  static constexpr unsigned kFlashWords = Fam::kFlashWords;
  static constexpr unsigned kEepromBytes = Fam::kEepromBytes;
  // Byte rows of a page's size that a full erase of the byte memories walks.
  static constexpr unsigned kByteRowMask = kEepromBytes / kPageWords - 1;
  static_assert(sizeof(M::page_buffer) / sizeof(M::page_buffer[0]) == kPageWords, "one page in the page buffer");
  static_assert(sizeof(M::flash_array) / sizeof(M::flash_array[0]) == kFlashWords, "the flash array's words");
  static_assert(sizeof(M::eeprom_array) == kEepromBytes, "the EEPROM's bytes");

  using Roles = resets::RolesFor<Fam>;
  static unsigned line(const M& m, unsigned n) { return resets::line<Fam>(m, n) ? 1u : 0u; }

  // Whether a word page request waits while a byte page operation starts at
  // the same edge. Both latched at one edge leave the word operation's state
  // in charge: the byte walk never runs and the byte side never becomes
  // ready again, so every later request waits until an NVM reset. Whole-array
  // operations start together by design (state 6 walks both).
  template <class T, class = void>
  struct OnePerEdge : std::false_type {};
  template <class T>
  struct OnePerEdge<T, std::void_t<decltype(T::kOnePageOperationPerEdge)>>
      : std::integral_constant<bool, T::kOnePageOperationPerEdge> {};
  static constexpr bool kOnePageOperationPerEdge = OnePerEdge<Fam>::value;

  // Fields of a data-bus lane word.
  static unsigned laneSource(uint64_t w) { return w & 1u; }
  static bool laneAccess(uint64_t w) { return ((w >> 7) & 3u) != 0 || ((w >> 9) & 1u); }
  static uint16_t laneAddress(uint64_t w) { return static_cast<uint16_t>((w >> 26) & 0xFFFF); }
  static uint8_t laneByte(uint64_t w) {
    return static_cast<uint8_t>((laneAddress(w) & 1u) ? (w >> 18) & 0xFF : (w >> 10) & 0xFF);
  }

  // The check value the key check expects, by the key index it forms.
  static void keyCheck(M& m) {
    m.nvm_key_index = static_cast<uint8_t>(((m.sysstat_b4 & 1u) << 2) | ((m.nvm_key_config_bit & 1u) << 1) |
                                           (m.sysstat_b0 & 1u));
    m.nvm_key_expected =
        Fam::checkValue(m.nvm_key_index);
    m.nvm_key_match = m.nvm_check_word == m.nvm_key_expected;
  }


  // NVM controller register writes, mode register, key check and synchronisers,
  // on the register clock (clk_nvm), reset line 10 and reset line 12.
  static void registerBlock(M& m) {
    const bool clk = Fam::rose(m, Fam::kSlotRegisterClock);
    const unsigned l9 = line(m, Roles::kPeriph), l10 = line(m, Roles::kSystem), l12 = line(m, Roles::kPorBod);

    keyCheck(m);
    const uint64_t w = Fam::laneWord(m, 3);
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

  // NVM mode decode and interrupt line.
  static void modeQualifiers(M& m) {
    const unsigned mode = m.nvm_mode & 15u;
    m.nvm_mode_error = (mode ^ (~m.nvm_mode_shadow & 15u)) != 0;
    m.nvm_mode_a = ((mode >> 3) & 1u) & ((mode >> 1) & 1u);
    m.nvm_mode_b = ((mode >> 2) & 1u) | (mode & 1u);
    const uint32_t irq = (m.nvm_int_enable & m.nvm_int_flag & 1u);
    m.irq_request = (m.irq_request & ~(1u << 29)) | (irq << 29);
    m.nvm_lock1_active = m.nvm_lock1 & m.nvm_lock_qual_a & m.nvm_lock_qual_b & 1u;
  }

  // The wait timer of the page-buffer logic counts down on its own clock.
  static void waitCounter(M& m) {
    if (m.nvm_wait_counter != 0) m.nvm_wait_counter = m.nvm_wait_hold ? 0 : m.nvm_wait_counter - 1;
  }

  // The mode latch of the programming interface: set by the interface's
  // command while the lock level reads unlocked, cleared only by its reset.
  static void modeLatch(M& m) {
    if (!(m.rst_mode_n & 1u))
      m.nvm_mode_latch = 0;
    else if (Fam::rose(m, Fam::kSlotInterfaceClock) && ((m.dbg_command >> 3) & 1u) && (m.nvm_mode & 15u) == 10)
      m.nvm_mode_latch = 1;
  }

  // Preset of the write sequencer's next state at the array ports.
  static void portPreset(M& m) {
    m.nvm_seq_state_next = m.nvm_seq_state & 7u;
    m.nvm_seq_flag_a_next = m.nvm_seq_flag_a & 1u;
    m.nvm_seq_flag_b_next = m.nvm_seq_flag_b & 1u;
    m.nvm_seq_scratch_a = 0;
    m.nvm_seq_scratch_b = 0;
  }

  // Flash/signature word port and EEPROM/row byte port.
  static void arrayPorts(M& m) {
    constexpr uint32_t kFlashMask = sizeof(m.flash_array) / sizeof(m.flash_array[0]) - 1;
    constexpr uint32_t kSignatureMask = sizeof(m.signature_row) / sizeof(m.signature_row[0]) - 1;
    constexpr uint32_t kEepromMask = sizeof(m.eeprom_array) - 1;
    constexpr uint32_t kRowMask = sizeof(m.config_row) - 1;

    // A programming step can only clear bits: a write operation stores the old
    // contents AND the new data, so a write without erase never turns a 0 back
    // into 1 and an unloaded (all-ones) word leaves the cell as it was. An erase
    // step stores its all-ones data as it is.
    const bool programAnd = m.nvm_seq_write_op & 1u;

    // Word port: a write goes to exactly one array and reads back the word.
    const uint32_t fa = m.nvm_flash_address & kFlashMask;
    const uint32_t sa = m.nvm_signature_address & kSignatureMask;
    if (m.nvm_flash_write & 1u) {
      uint16_t& cell = (m.nvm_signature_write & 1u) ? m.signature_row[sa] : m.flash_array[fa];
      cell = programAnd ? static_cast<uint16_t>(cell & m.nvm_write_word) : m.nvm_write_word;
      m.nvm_read_word = cell;
    } else if (m.nvm_flash_read & 1u) {
      m.nvm_read_word = (m.nvm_signature_read & 1u) ? m.signature_row[sa] : m.flash_array[fa];
    }

    // Byte port: the sequencer's request has priority over the bus's.
    const bool seq = m.nvm_byte_write & 1u;
    if (!seq && !(m.nvm_byte_read & 1u)) return;
    const unsigned row = (seq ? m.nvm_byte_write_row : m.nvm_byte_read_row) & 7u;
    // Only the sequencer writes; a bus read never stores a stale write enable.
    const bool write = seq && (m.nvm_byte_write_enable & 1u);
    auto access = [&](uint8_t* array, uint32_t index) {
      if (write)
        array[index] = programAnd ? static_cast<uint8_t>(array[index] & m.nvm_byte_write_data) : m.nvm_byte_write_data;
      m.nvm_read_byte = array[index];
    };
    if (row == 0) access(m.eeprom_array, m.nvm_eeprom_address & kEepromMask);
    if (row & 1u) access(m.config_row, m.nvm_config_address & kRowMask);
    if (row & 2u) access(m.fuse_row, m.nvm_fuse_address & kRowMask);
    if (row & 4u) access(m.user_row, m.nvm_user_address & kRowMask);
  }

  // Flash read data register.
  static void flashReadRegister(M& m) {
    const uint32_t word = (m.nvm_flash_data_clear & 1u) ? 0u : m.nvm_read_word;
    m.nvm_flash_data = (m.nvm_flash_data & 3u) | (word << 2);
  }

  // NVM controller lane decode, page-buffer overrides and address qualifiers,
  // recomputed in every pass.
  static void laneDecode(M& m) {
    const unsigned l9 = line(m, Roles::kPeriph);
    const unsigned latch = m.nvm_mode_latch & 1u;

    // Lane decode.
    const uint64_t w3 = Fam::laneWord(m, 3), w4 = Fam::laneWord(m, 4);
    const bool access3 = laneAccess(w3), access4 = laneAccess(w4);
    m.lane_write_byte = laneByte(w3);
    m.lane_signature_access = access3 && (laneAddress(w3) >> 8) == 0x11;
    m.lane_write_pending = (access3 && !laneSource(w3)) || (access4 && !laneSource(w4));
    m.nvm_reg_b_out = (m.nvm_reg_b & 1u) & !l9 & !latch;

    // Page-buffer overrides.
    const bool override = m.nvm_override & 1u;
    m.nvm_seq_reset = !latch && (override ? (m.nvm_ext_f >> 1) & 1u : l9);
    m.page_buffer_fill_zero = !latch && !l9 && (override ? (m.nvm_ext_e >> 5) & 1u : m.nvm_fill_source & 1u);
    m.clock_net[Fam::kSlotSequencerReset] = m.nvm_seq_reset;

    // Address qualifiers.
    const uint32_t a = m.nvm_addr;
    const uint32_t page = (a >> 8) & 127u;
    const uint32_t appEnd = m.section_app_end, bootEnd = m.section_boot_end;
    const bool bit15 = (a >> 15) & 1u;
    m.nvm_addr_eeprom = (a & 0xFC00u) == 0x1400u && (a & 0x3FFu & ~uint32_t{m.eeprom_addr_mask}) == 0;
    m.nvm_addr_flash = bit15 && (a & 0x7FFFu & ~uint32_t{m.flash_addr_mask}) == 0;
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

  // ---- command sequencer, bus slave and array sequencer ------------------------------


  // Fields of a 42-bit port request word.
  struct Request {
    explicit Request(uint64_t w)
        : tag(w & 1u),
          lanes(static_cast<unsigned>((w >> 7) & 3u)),
          read((w >> 9) & 1u),
          lane0(static_cast<uint8_t>((w >> 10) & 0xFFu)),
          lane1(static_cast<uint8_t>((w >> 18) & 0xFFu)),
          address(static_cast<uint16_t>((w >> 26) & 0xFFFFu)),
          attr4((w >> 4) & 1u) {}
    bool tag;
    unsigned lanes;  // bit 0 even lane, bit 1 odd lane
    bool read;
    uint8_t lane0, lane1;
    uint16_t address;
    bool attr4;
    bool write() const { return lanes != 0; }
    bool access() const { return lanes != 0 || read; }
    unsigned index() const { return address & 31u; }
    uint8_t byte() const { return (address & 1u) ? lane1 : lane0; }
    // Write data of the 16-bit page-buffer path: an unwritten lane reads 0xFF.
    uint16_t word() const {
      return static_cast<uint16_t>(((lanes & 2u) ? uint16_t{lane1} << 8 : 0xFF00u) | ((lanes & 1u) ? lane0 : 0xFFu));
    }
  };

  static bool bit(unsigned v, unsigned n) { return (v >> n) & 1u; }
  static bool testMode(const M& m) { return m.nvm_mode_latch & 1u; }
  static bool stalled(const M& m) { return line(m, Roles::kPeriph) || testMode(m); }
  static bool directTest(const M& m) { return m.nvm_override & 1u; }
  static bool fetchRead(const M& m) { return (m.fetch_request >> 9) & 1u; }
  static uint16_t fetchByteAddress(const M& m) { return static_cast<uint16_t>((m.fetch_request >> 26) & 0x7FFFu); }
  // 2-stage synchroniser helpers: bit 1 is the output.
  static uint8_t shift2(uint8_t s, bool in) { return static_cast<uint8_t>(((s << 1) & 2u) | (in ? 1u : 0u)); }

  // Page-buffer slot marker of the 8-bit memories: 0xFF = not loaded.
  static bool slotLoaded(const M& m, unsigned i) { return (m.page_buffer[i & kPageMask] >> 8) != 0xFFu; }

  static constexpr unsigned kWindowSlot = Fam::kWindowSlot;  // peripheral-bus slot of IO 0x00B0-0x00BF
  static constexpr uint16_t kPageDelay = 2000;
  static constexpr uint16_t kFullDelay = 4000;

  // Classification of nvm_addr that the command sequencer registers with it.
  static void classifyAddress(M& m) {
    const uint16_t a = m.nvm_addr;
    const bool low = !bit(a, 6);
    m.nvm_addr_config = (a & 0xFF80u) == 0x1200u && low;
    m.nvm_addr_fuse = (a & 0xFF80u) == 0x1280u && low;
    m.nvm_addr_userrow = (a & 0xFF80u) == 0x1300u && low;
  }

  // Clock-request source flops, on clk_nvm_tick; reset line 5 clears them.
  static void clockRequestFlops(M& m) {
    if (line(m, Roles::kNvmTimer)) {
      m.nvm_clk_req = 0;
      m.nvm_clk_req_src = 0;
      return;
    }
    const bool forced = bit(m.nvm_ext_e, 7);
    const bool macroOff = bit(m.nvm_ext_e, 1);
    const bool s2 = bit(m.nvm_clk_req_src, 1);
    if (s2 && !macroOff)
      m.nvm_clk_req = 1;
    else if (macroOff || (!s2 && !(m.nvm_timer_toggle & 1u)))
      m.nvm_clk_req = 0;
    m.nvm_clk_req_src = shift2(m.nvm_clk_req_src, forced || (m.nvm_cmd_latch & 1u));
  }



  static uint16_t flashRowAddress(uint16_t b, uint8_t pageSel, uint16_t keep) {
    switch ((pageSel >> 3) & 7u) {
      case 0: return static_cast<uint16_t>(((b << 3) & 0x7F80u) | (b & (keep | 0x000Fu)));
      case 1: return static_cast<uint16_t>(((b << 2) & 0x7F80u) | (b & (keep | 0x001Fu)));
      case 3: return static_cast<uint16_t>(((b << 1) & 0x7F80u) | (b & (keep | 0x003Fu)));
      default: return keep ? b : static_cast<uint16_t>(b & 0x7FFFu);
    }
  }

  static uint16_t eepromRowAddress(uint16_t a, uint8_t pageSel) {
    switch ((pageSel >> 3) & 7u) {
      case 0: return static_cast<uint16_t>((a & ~0xF8u) | ((a << 3) & 0xC0u));
      case 1: return static_cast<uint16_t>((a & ~0xF0u) | ((a << 2) & 0xC0u));
      case 3: return static_cast<uint16_t>((a & ~0xE0u) | ((a << 1) & 0xC0u));
      default: return a;
    }
  }

  static void addressTransforms(M& m) {
    const Request A(m.nvm_port_request), B(m.flash_port_request);
    m.flash_row_addr = flashRowAddress(B.address, m.flash_page_sel, 0x8000u);
    m.nvm_fetch_addr = flashRowAddress(fetchByteAddress(m), m.flash_page_sel, 0);
    m.eeprom_row_addr = eepromRowAddress(A.address, m.eeprom_page_sel);
    m.flash_out_of_range = (B.address & 0x7FFFu & ~uint32_t{m.size_mask_flash}) != 0;
    m.eeprom_out_of_range = (A.address & 0x03FFu & ~uint32_t{m.size_mask_eeprom}) != 0;
    m.nvm_sigrow_access = (A.address & 0xFF00u) == 0x1100u && A.access();
    const uint32_t b = B.address & 0x7FFFu;
    const bool b15 = bit(B.address, 15);
    m.bus_addr_in_boot = (b15 && b < uint32_t{m.section_boot_end} * 256u) || m.section_boot_end == 0;
    m.bus_addr_in_app_code = (b15 && b < uint32_t{m.section_app_end} * 256u) || m.section_app_end == 0;
    m.cfgrow_low_locked = (A.address & 63u) < 4u && !(!(m.sysstat_b4 & 1u) && (m.nvm_key_config_bit & 1u));
  }

  static void commandLogic(M& m) {
    const Request A(m.nvm_port_request);
    const bool blp = m.boot_phase_latched & 1u;
    const bool dbg = m.dbg_access & 1u;
    const bool fromDbg = m.nvm_cmd_from_debugger & 1u;
    const unsigned cmd = m.nvm_cmd & 31u;

    // Register read multiplexer.
    uint8_t r = 0;
    switch (A.index()) {
      case 0: r = cmd; break;
      case 1: r = static_cast<uint8_t>(((m.nvm_lock1 & 1u) << 1) | (m.nvm_lock0 & 1u)); break;
      case 2:
        r = static_cast<uint8_t>(((m.nvm_seq_idle_a & 1u) << 7) | ((m.nvm_seq_idle_b & 1u) << 6) |
                                 ((m.nvm_write_error & 1u) << 2) | ((m.nvm_eeprom_busy & 1u) << 1) |
                                 (m.nvm_flash_busy & 1u));
        break;
      case 3: r = m.nvm_int_enable & 1u; break;
      case 4: r = m.nvm_int_flag & 1u; break;
      case 6: r = static_cast<uint8_t>(m.nvm_data); break;
      case 7: r = static_cast<uint8_t>(m.nvm_data >> 8); break;
      case 8: r = static_cast<uint8_t>(m.nvm_addr); break;
      case 9: r = static_cast<uint8_t>(m.nvm_addr >> 8); break;
      case 10: r = m.nvm_mode & 15u; break;
      case 11: r = m.nvm_reg_b_out & 1u; break;
      case 12: r = m.nvm_ext_c; break;
      case 14: r = m.nvm_ext_e; break;
      case 15: r = static_cast<uint8_t>((m.nvm_ext_f & 15u) | ((m.nvm_override & 1u) << 4)); break;
      default: break;
    }
    m.nvm_reg_rdata = r;

    // Combinational address qualifiers of the current nvm_addr.
    const uint16_t a = m.nvm_addr;
    m.nvm_addr_sigrow_dbg = dbg && (a & 0xFF00u) == 0x1100u && !bit(a, 7);
    m.nvm_addr_cfgrow_dbg = dbg && (m.nvm_addr_config & 1u) && fromDbg;
    m.nvm_addr_fuses_dbg = dbg && (m.nvm_addr_fuse & 1u);
    m.nvm_page_violation = m.nvm_addr_protected & 1u;
    const bool unusable = m.nvm_protect_b & 1u;
    const bool permit = (!unusable && fromDbg) || !(m.nvm_violation_latched & 1u);
    const bool targetF = ((m.nvm_addr_sigrow_dbg & 1u) || (m.nvm_addr_flash & 1u)) && permit;
    const bool targetB = ((m.nvm_addr_cfgrow_dbg & 1u) || (m.nvm_addr_eeprom & 1u) || (m.nvm_addr_fuses_dbg & 1u) ||
                          (m.nvm_addr_userrow & 1u)) &&
                         permit;
    const uint8_t targetRows = static_cast<uint8_t>(((m.nvm_addr_userrow & 1u) << 2) |
                                                    ((m.nvm_addr_fuses_dbg & 1u) << 1) | (m.nvm_addr_cfgrow_dbg & 1u));
    const uint8_t rawRows = m.nvm_ext_c_qualified & 7u;
    const uint8_t raw = m.nvm_ext_c;
    const bool rawAllowed = (!fromDbg && blp) || dbg;
    const bool rowAllowed = blp || fromDbg;
    const bool checkMatch = m.nvm_key_match & 1u;

    // Defaults of every pass.
    uint8_t fbs = 0, fbc = 0, ebs = 0, ebc = 0;
    uint8_t errLatch = 0, errClear = 0, errSet = 0, cmdDone = 0, pbRelease = 0;
    uint8_t clearWait = 0, clearDone = 0, loadData = 0, rowRead = 0;
    uint8_t feSet = 0, feClr = 0, fmSet = 0, fmClr = 0, dhSet = 0, dhClr = 0;
    uint8_t busySet = 0, busyClr = 0, pdEnter = 0, pdLeave = 0;
    uint8_t flashReq = 0, byteReq = 0, reqWrite = 0, reqRows = 0, reqSig = 0, busBusy = 0;
    uint8_t waitClear = 1, waitStep = 0, target = 5, next = 1;
    const unsigned count = m.nvm_wait_count & 15u;
    auto countTo = [&](unsigned n) {
      waitClear = 0;
      waitStep = 1;
      target = static_cast<uint8_t>(n);
      return count == n;
    };
    auto bothClear = [&](uint8_t v) { fbc = ebc = v; };
    auto pageTarget = [&](bool write, bool clearFlashBusy) {
      reqWrite = write;
      busBusy = 1;
      reqSig = m.nvm_addr_sigrow_dbg & 1u;
      flashReq = targetF;
      byteReq = targetB;
      reqRows = targetRows;
      if (clearFlashBusy) fbc = targetB;
      return targetF || targetB;
    };
    const bool seqDone = m.nvm_seq_done & 1u;

    switch (m.nvm_state & 31u) {
      case 0:
        pdLeave = 1;
        if (countTo(8)) {
          bothClear(1);
          next = 1;
        } else {
          next = 0;
        }
        break;
      case 1:
        fbc = ebc = seqDone;
        if (m.nvm_cmd_pending & 1u) {
          fbs = ebs = 1;
          next = 27;
          switch (cmd) {
            case 0x01: case 0x02: case 0x03: case 0x05: case 0x06: busySet = 1; break;
            case 0x04: next = 9; break;
            case 0x07:
              if (rowAllowed) {
                errClear = fmSet = busySet = dhSet = 1;
              } else {
                cmdDone = 1;
                bothClear(1);
                next = 1;
              }
              break;
            case 0x10:
              if (rawAllowed) {
                busySet = 1;
              } else {
                cmdDone = 1;
                bothClear(1);
                next = 1;
              }
              break;
            case 0x11:
              if (blp && !fromDbg) {
                rowRead = 1;
                next = 25;
              } else {
                cmdDone = 1;
                bothClear(1);
                next = 1;
              }
              break;
            default:
              fbs = ebs = 0;
              cmdDone = 1;
              next = 1;
              break;
          }
        } else if (m.pd_request & 1u) {
          fbs = ebs = 1;
          pdEnter = 1;
          next = 20;
        }
        break;
      case 27:
        if (cmd == 0x05 || cmd == 0x06) feSet = 1;
        if (countTo(2)) {
          waitClear = 1;
          next = 28;
        } else {
          next = 27;
        }
        break;
      case 28:
        next = 28;
        if (!bit(m.nvm_macro_ready_sync, 1)) break;
        switch (cmd) {
          case 0x01: errLatch = busySet = 1; next = 2; break;
          case 0x02: errLatch = busySet = 1; next = 5; break;
          case 0x03: errLatch = busySet = 1; next = 6; break;
          case 0x05: errClear = busySet = feSet = 1; next = 11; break;
          case 0x06: errClear = busySet = feSet = 1; next = 18; break;
          case 0x07:
            errClear = 1;
            if (rowAllowed) {
              fmSet = busySet = dhSet = 1;
              next = 9;
            } else {
              next = 1;
            }
            break;
          case 0x10:
            if (rawAllowed) {
              errLatch = busySet = 1;
              feSet = !bit(raw, 7) && (bit(raw, 1) || bit(raw, 0));
              next = 19;
            } else {
              next = 1;
            }
            break;
          default: next = 1; break;
        }
        break;
      case 2:
        next = pageTarget(true, true) ? 4 : 9;
        if (next == 9) errSet = 1;
        break;
      case 5:
        if (pageTarget(false, true)) {
          pbRelease = 1;
          next = 4;
        } else {
          errSet = 1;
          next = 9;
        }
        break;
      case 6:
        next = pageTarget(false, true) ? 7 : 9;
        if (next == 9) errSet = 1;
        break;
      case 7:
        busBusy = 1;
        next = seqDone ? ((m.nvm_fuse_mode & 1u) ? 17 : 8) : 7;
        break;
      case 8:
        next = pageTarget(true, false) ? 4 : 9;
        if (next == 9) errSet = 1;
        break;
      case 4:
        busBusy = fmClr = 1;
        if (seqDone) {
          busyClr = 1;
          next = 9;
        } else {
          next = 4;
        }
        break;
      case 9:
        clearWait = 1;
        if (countTo(5)) {
          clearDone = 1;
          bothClear(!(m.nvm_fuse_mode & 1u));
          if (m.nvm_fuse_mode & 1u) {
            next = 15;
          } else {
            busyClr = 1;
            next = 23;
          }
        } else {
          next = 9;
        }
        break;
      case 15: {
        loadData = dhClr = 1;
        const bool unlocked = (m.nvm_mode & 15u) == Fam::kUnlockedLevel && !(m.nvm_mode_error & 1u) && fromDbg;
        const bool fuses = (m.nvm_addr_fuse & 1u) && (unlocked || (checkMatch && blp));
        const bool cfg = fromDbg && (m.nvm_addr_config & 1u) && dbg;
        reqRows = static_cast<uint8_t>(((m.nvm_addr_userrow & 1u) << 2) | (fuses << 1) | cfg);
        if (reqRows == 0) {
          errSet = busyClr = 1;
          bothClear(1);
          next = 23;
        } else {
          next = 14;
        }
        break;
      }
      case 14: next = 16; break;
      case 16:
      case 17: {
        busBusy = 1;
        const bool x = fromDbg && (m.nvm_addr_config & 1u);
        const bool y = ((checkMatch && blp) || fromDbg) && (m.nvm_addr_fuse & 1u);
        byteReq = x || (m.nvm_addr_userrow & 1u) || y;
        reqRows = static_cast<uint8_t>(((m.nvm_addr_userrow & 1u) << 2) | (y << 1) | x);
        reqWrite = (m.nvm_state & 31u) == 17;
        next = reqWrite ? 4 : 7;
        break;
      }
      case 11:
        flashReq = busBusy = 1;
        byteReq = !(m.cfg_eeprom_keep & 1u);
        next = 3;
        break;
      case 18:
        byteReq = busBusy = 1;
        next = 3;
        break;
      case 19:
        busBusy = 1;
        reqWrite = bit(raw, 6);
        reqRows = rawRows;
        reqSig = bit(raw, 2);
        flashReq = bit(raw, 2) || bit(raw, 0);
        byteReq = rawRows != 0 || bit(raw, 1);
        if (flashReq || byteReq) {
          next = 3;
        } else {
          // An operation that selects no array would wait in state 3 for a done
          // that never comes; it ends at once with the error flag instead.
          errSet = busyClr = feClr = 1;
          bothClear(1);
          next = 23;
        }
        break;
      case 3:
        busBusy = 1;
        if (seqDone) {
          bothClear(1);
          busyClr = feClr = 1;
          next = 23;
        } else {
          next = 3;
        }
        break;
      case 23:
        fmClr = 1;
        if (bit(m.nvm_clk_req_sync, 1)) {
          next = 23;
        } else {
          cmdDone = 1;
          next = 1;
        }
        break;
      case 20: next = countTo(2) ? 21 : 20; break;
      case 21:
        if (m.pd_request & 1u) {
          next = 21;
        } else {
          pdLeave = 1;
          next = 22;
        }
        break;
      case 22:
        if (countTo((m.pd_long_wake & 1u) ? 8 : 4)) {
          bothClear(1);
          next = 1;
        } else {
          next = 22;
        }
        break;
      case 25:
        waitClear = 0;
        waitStep = 0;
        target = 3;
        next = 26;
        break;
      case 26:
        if (countTo(3)) {
          waitClear = 1;
          bothClear(1);
          cmdDone = 1;
          next = 1;
        } else {
          next = 25;
        }
        break;
      default: break;
    }

    m.nvm_state_next = next;
    m.nvm_flash_busy_set = fbs;
    m.nvm_flash_busy_clr = fbc;
    m.nvm_eeprom_busy_set = ebs;
    m.nvm_eeprom_busy_clr = ebc;
    m.nvm_err_latch = errLatch;
    m.nvm_err_clear = errClear;
    m.nvm_err_set = errSet;
    m.nvm_cmd_done = cmdDone;
    m.nvm_pb_release = pbRelease;
    m.nvm_pb_clear_wait = clearWait;
    m.nvm_pb_clear_done = clearDone;
    m.nvm_pb_load_data = loadData;
    m.nvm_row_read = rowRead;
    m.nvm_full_erase_set = feSet;
    m.nvm_full_erase_clr = feClr;
    m.nvm_fuse_mode_set = fmSet;
    m.nvm_fuse_mode_clr = fmClr;
    m.nvm_data_hold_set = dhSet;
    m.nvm_data_hold_clr = dhClr;
    m.nvm_cmd_set = busySet;  // the sequencer-busy latch of the register block
    m.nvm_cmd_clear = busyClr;
    m.nvm_aux_set = pdEnter;  // the macro power-down latch of the register block
    m.nvm_aux_clear = pdLeave;
    m.nvm_flash_request = flashReq;
    m.nvm_byte_request = byteReq;
    m.nvm_req_write = reqWrite;
    m.nvm_req_rows = reqRows & 7u;
    m.nvm_req_sigrow = reqSig;
    m.nvm_bus_busy = busBusy;
    m.nvm_wait_clear = waitClear;
    m.nvm_wait_step = waitStep;
    m.nvm_wait_target = target;
    m.nvm_wait_done = count == target;

    // Requests as the array sequencer receives them.
    const bool go = !stalled(m);
    if (directTest(m)) {
      m.nvm_seq_flash_req = go && bit(m.nvm_strobe, 5);
      m.nvm_seq_byte_req = go && bit(m.nvm_strobe, 1);
      m.nvm_seq_write = go && bit(m.nvm_ext_c, 6);
      m.nvm_full_erase_eff = go && bit(m.nvm_ext_e, 5);
    } else {
      m.nvm_seq_flash_req = go && flashReq;
      m.nvm_seq_byte_req = go && byteReq;
      m.nvm_seq_write = go && reqWrite;
      m.nvm_full_erase_eff = go && (m.nvm_full_erase & 1u);
    }
    m.nvm_fill_source = m.nvm_full_erase & 1u;
    m.nvm_cmd_qual = fromDbg;
  }

  static void busSlave(M& m) {
    const Request A(m.nvm_port_request), B(m.flash_port_request);
    const bool dbg = m.dbg_access & 1u;
    const bool flashBusy = m.nvm_flash_busy & 1u, eepromBusy = m.nvm_eeprom_busy & 1u;
    const bool busBusy = m.nvm_bus_busy & 1u;
    const bool fetchRd = fetchRead(m);

    // Defaults.
    uint8_t next = 0, pbSig = 0, pbW16 = 0, pbW8 = 0, rows = 0, rd8 = 0, idle = 0, regWrite = 0;
    bool rd16 = !flashBusy && fetchRd;
    bool fetchWait = flashBusy || (m.nvm_fetch_hold & 1u);
    uint16_t index16 = static_cast<uint16_t>(((flashBusy && busBusy) ? (m.nvm_addr >> 1) : (m.nvm_fetch_addr >> 1)) & 0x3FFFu);
    uint8_t index8 = static_cast<uint8_t>((busBusy && eepromBusy) ? m.nvm_addr : A.address);
    uint16_t wdata = B.word();
    uint8_t lanes = static_cast<uint8_t>(B.lanes ? B.lanes : 3u);
    uint8_t w3 = 0, r3 = 0, w4 = 0, r4 = 0;
    uint8_t p3set = 0, h3s = 0, h4s = 0, h3c = 0, h4c = 0, fhs = 0, fhc = 0;
    uint8_t lByte = 0, lWord = 0, lReg = 0, lZero = 0;
    const bool c3 = !(A.tag && fetchRd);
    const bool c4 = !(B.tag && (A.read || fetchRd));
    m.nvm_port3_conflict = !c3;
    m.nvm_port4_conflict = !c4;
    const uint16_t aa = A.address;
    const bool reg = (aa & 0xFF80u) == 0x1000u;
    const bool eeprom = aa >= 0x1400u && aa <= 0x17FFu;
    const bool p3word = m.nvm_p3_word & 1u;

    switch (m.nvm_slave_state & 15u) {
      case 0: {
        idle = 1;
        w3 = A.access();
        r3 = c3;
        w4 = B.access();
        r4 = c4;
        const bool busy = flashBusy || (m.nvm_fuse_mode & 1u);
        if (busy) {
          if ((m.nvm_fuse_mode & 1u) && (m.nvm_data_hold & 1u)) {
            pbW8 = m.nvm_pb_load_data & 1u;
            index8 = m.nvm_addr & kPageMask;
            wdata = m.nvm_data & 0xFFu;
            lanes = 1;
            rows = static_cast<uint8_t>(((dbg && (m.nvm_addr_userrow & 1u)) << 2) | ((m.nvm_addr_fuse & 1u) << 1) |
                                        (m.nvm_addr_config & 1u));
          } else if (c3 && A.read && !(m.nvm_data_hold & 1u) && reg) {
            rd16 = false;
            next = 3;
          } else if (c3 && reg && A.write() && !(m.nvm_data_hold & 1u)) {
            rd16 = false;
            regWrite = r3 = h4s = 1;
            next = 9;
          } else if (m.nvm_row_read & 1u) {
            next = 10;
          }
          break;
        }
        if (B.read && c4) {
          const bool refused = ((m.nvm_lock1 & 1u) && (m.bus_addr_in_boot & 1u) && (m.nvm_left_boot & 1u) && !B.tag) ||
                               (m.flash_out_of_range & 1u);
          rd16 = !refused;
          index16 = (m.flash_row_addr >> 1) & 0x3FFFu;
          next = refused ? 4 : 1;
        } else if (B.write() && c4 && !eepromBusy) {
          fhs = h3s = 1;
          rd16 = false;
          pbW16 = !(m.flash_out_of_range & 1u);
          index16 = (m.flash_row_addr >> 1) & 0x3FFFu;
          next = 6;
        } else if (c3 && A.read && (m.nvm_sigrow_access & 1u)) {
          rd16 = true;
          pbSig = p3set = 1;
          r4 = 0;
          index16 = (aa >> 1) & kPageMask;
          next = 1;
        } else if (c3 && !eepromBusy && (m.nvm_sigrow_access & 1u) && A.write()) {
          fhs = 1;
          rd16 = false;
          index16 = (aa >> 1) & kPageMask;
          pbW16 = 1;
          pbSig = A.tag && dbg;
          wdata = A.word();
          lanes = static_cast<uint8_t>(A.lanes);
          p3set = h4s = 1;
          r4 = 0;
          next = 7;
        } else if (c3 && A.read) {
          rd16 = false;
          if (eeprom) {
            if (!eepromBusy) {
              if (!(m.eeprom_out_of_range & 1u)) {
                rd8 = 1;
                index8 = static_cast<uint8_t>(m.eeprom_row_addr);
                next = 2;
              } else {
                next = 4;
              }
            }
          } else if (aa >= 0x1200u && aa <= 0x137Fu) {
            if (!eepromBusy) {
              rd8 = 1;
              index8 = aa & kPageMask;
              rows = static_cast<uint8_t>(1u << ((aa - 0x1200u) >> 7));
              next = 2;
            }
          } else if (aa >= 0x1080u && aa <= 0x10FFu) {
            if (!eepromBusy) {
              index8 = aa & 0x0Fu;
              next = 2;
            }
          } else {
            next = reg ? 3 : 4;
          }
        } else if (A.write() && c3 && reg) {
          // Register writes are served while the EEPROM is busy, like register
          // reads; only memory accesses and page-buffer writes wait for it.
          rd16 = false;
          regWrite = r3 = h4s = 1;
          next = 9;
        } else if (A.write() && c3) {
          if (!eepromBusy) {
            rd16 = false;
            wdata = static_cast<uint16_t>(0xFF00u | A.byte());
            lanes = 1;
            h4s = 1;
            next = 8;
            if (eeprom) {
              pbW8 = !(m.eeprom_out_of_range & 1u);
              index8 = m.eeprom_row_addr & 0x7Fu;
            } else if (aa >= 0x1200u && aa <= 0x127Fu) {
              index8 = aa & kPageMask;
              pbW8 = A.tag && !(m.cfgrow_low_locked & 1u) && dbg;
              rows = pbW8;
            } else if (aa >= 0x1280u && aa <= 0x12FFu) {
              index8 = aa & kPageMask;
              pbW8 = dbg;
              rows = static_cast<uint8_t>((A.tag && dbg) << 1);
            } else if (aa >= 0x1300u && aa <= 0x137Fu) {
              index8 = aa & kPageMask;
              pbW8 = 1;
              rows = 4;
            } else if (aa >= 0x1080u && aa <= 0x10FFu) {
              index8 = aa & 0x0Fu;
            } else {
              r3 = 1;
              h4s = 0;
              next = 9;
            }
          }
        }
        // A CPU data access to these ports stalls the CPU's own fetch.
        if (B.access()) fetchWait = !B.tag;
        if (A.access()) fetchWait = !A.tag;
        break;
      }
      case 1:
        lWord = 1;
        r3 = m.nvm_port3_pending & 1u;
        r4 = m.nvm_port4_pending & 1u;
        w4 = B.access() && p3word;
        w3 = A.access() && !p3word;
        next = 5;
        break;
      case 2:
        lByte = r3 = 1;
        index8 = aa & 0x0Fu;
        r4 = p3word;
        w4 = B.access();
        next = 5;
        break;
      case 3:
        lReg = r3 = 1;
        w4 = B.access();
        next = 5;
        break;
      case 4:
        lZero = r3 = 1;
        w4 = B.access() && (m.nvm_hold4 & 1u);
        w3 = A.access() && (m.nvm_hold3 & 1u);
        next = 5;
        break;
      case 5:
        w3 = A.access();
        w4 = B.access();
        break;
      case 6:
        r4 = fhc = h4c = h3c = 1;
        w3 = A.access() && (m.nvm_hold3 & 1u);
        break;
      case 7:
        r3 = fhc = h4c = h3c = 1;
        w4 = B.access() && (m.nvm_hold4 & 1u);
        break;
      case 8:
        r3 = h4c = h3c = 1;
        r4 = p3word;
        w4 = B.access() && (m.nvm_hold4 & 1u);
        break;
      case 9:
        h4c = h3c = 1;
        w3 = A.access() && (m.nvm_hold3 & 1u);
        w4 = B.access() && (m.nvm_hold4 & 1u);
        next = (m.nvm_row_read & 1u) ? 10 : 0;
        break;
      case 10:
        rd8 = 1;
        rows = 1;
        index8 = static_cast<uint8_t>((m.nvm_wait_count & 3u) | 8u);
        w3 = A.access();
        w4 = B.access();
        next = 11;
        break;
      case 11:
        index8 = m.nvm_wait_count & 3u;
        w3 = A.access();
        w4 = B.access();
        next = (m.nvm_wait_done & 1u) ? 0 : 10;
        break;
      default: break;
    }

    m.nvm_slave_next = next;
    m.nvm_idle = idle;
    m.nvm_reg_write = regWrite;
    m.nvm_selected = regWrite;  // the register block writes on this strobe
    m.nvm_port3_wait = w3;
    m.nvm_port3_release = r3;
    m.nvm_port4_wait = w4;
    m.nvm_port4_release = r4;
    m.nvm_p3_word_set = p3set;
    m.nvm_hold3_set = h3s;
    m.nvm_hold4_set = h4s;
    m.nvm_hold3_clr = h3c;
    m.nvm_hold4_clr = h4c;
    m.nvm_fetch_hold_set = fhs;
    m.nvm_fetch_hold_clr = fhc;
    m.nvm_load_byte = lByte;
    m.nvm_load_word = lWord;
    m.nvm_load_reg = lReg;
    m.nvm_load_zero = lZero;
    m.pb_flash_write = pbW16;
    m.pb_byte_write = pbW8;
    m.pb_rows = rows & 7u;
    m.pb_sigrow = pbSig;
    m.rd16_req = rd16;
    m.rd8_req = rd8;
    m.nvm_fetch_wait = fetchWait;

    // Array-port controls.
    const bool g = !stalled(m);
    if (directTest(m)) {
      m.nvm_flash_read = g && bit(m.nvm_strobe, 6);
      m.nvm_byte_read = g && bit(m.nvm_strobe, 2);
      m.rd16_sigrow = g && bit(m.nvm_ext_c, 2);
      m.port16_wdata = m.nvm_data;
      m.port16_lanes = 3;
      m.port16_index = static_cast<uint16_t>((m.nvm_addr & 0x7FFFu) >> 1);
      m.port8_rows = m.nvm_ext_c_qualified & 7u;
      m.port8_index = static_cast<uint8_t>(m.nvm_addr);
    } else {
      m.nvm_flash_read = g && rd16;
      m.nvm_byte_read = g && rd8;
      m.rd16_sigrow = g && ((m.nvm_req_sigrow & 1u) || pbSig);
      m.port8_rows = g ? static_cast<uint8_t>((m.nvm_req_rows | rows) & 7u) : 0;
      m.port16_index = g ? index16 : 0;
      m.port16_wdata = g ? wdata : 0;
      m.port16_lanes = lanes;
      m.port8_index = index8;
    }
    m.nvm_signature_read = m.rd16_sigrow;
    m.nvm_byte_read_row = m.port8_rows;

    // Array indices: the sequencer's counters while it steps, else the ports'.
    const bool wordActive = m.nvm_seq_word_active & 1u, byteActive = m.nvm_seq_byte_active & 1u;
    const unsigned wi = m.nvm_seq_word_index & kPageMask, bi = m.nvm_seq_byte_index & kPageMask;
    m.nvm_flash_address =
        static_cast<uint16_t>((wordActive ? (unsigned{m.nvm_seq_word_row} << kPageShift) | wi : m.port16_index) & (kFlashWords - 1));
    m.nvm_signature_address = static_cast<uint8_t>(wordActive ? wi : (m.port16_index & kPageMask));
    const uint8_t rowIndex = static_cast<uint8_t>(byteActive ? bi : (m.port8_index & kPageMask));
    m.nvm_config_address = m.nvm_fuse_address = m.nvm_user_address = rowIndex;
    m.nvm_eeprom_address =
        static_cast<uint8_t>(byteActive ? ((unsigned{m.nvm_seq_byte_row} & kByteRowMask) << kPageShift) | bi : m.port8_index);

    // Nets of the register block and the array-clock domain.
    m.rst_nvm_aux = !((m.nvm_seq_flag_a & 1u) && (m.nvm_seq_flag_b & 1u));
    m.nvm_status_src_a = m.nvm_seq_flag_a & 1u;
    m.nvm_status_src_b = m.nvm_seq_flag_b & 1u;
    m.nvm_wait_hold = m.nvm_seq_reset & 1u;
    m.nvm_flash_data_clear = m.nvm_boot_read_block & 1u;
  }

  static void responseWaits(M& m) {
    const bool w3 = (m.nvm_port3_pending & 1u) || (m.nvm_port3_wait & 1u);
    const bool w4 = (m.nvm_port4_pending & 1u) || (m.nvm_port4_wait & 1u);
    m.nvm_port_response = (m.nvm_port_response & ~2u) | (w3 ? 2u : 0u);
    m.flash_port_response = (m.flash_port_response & ~2u) | (w4 ? 2u : 0u);
    m.nvm_fetch_response = (m.nvm_flash_data & 0x3FFFCu) | ((m.nvm_fetch_wait & 1u) ? 2u : 0u);
  }

  static void windowAnswer(M& m) {
    const uint32_t w = Fam::lane(m, kWindowSlot);
    uint32_t byte = 0;
    if ((w & kivo::units::slot::kSelect) && ((w >> 9) & 1u)) {
      switch (lane::address(w) & 0xFu) {
        case 0: byte = ((m.nvm_opt_b54 & 3u) << 4) | (m.nvm_opt_b0 & 1u); break;
        case 1:
          byte = (uint32_t{bit(m.nvm_start_sync_b, 1)} << 5) | (uint32_t{bit(m.nvm_start_sync_a, 1)} << 4) |
                 bit(m.nvm_macro_ready_sync, 1);
          break;
        default: break;
      }
    }
    // Nine bits at 9 x slot of the packed answers; never a wait.
    const unsigned off = 9 * kWindowSlot;
    const uint64_t mask = uint64_t{0x1FF} << (off & 31);
    const uint64_t value = uint64_t{byte << 1} << (off & 31);
    const unsigned wi = off >> 5;
    uint64_t pair = m.io_slot_response[wi] | (wi + 1 < 12 ? uint64_t{m.io_slot_response[wi + 1]} << 32 : 0);
    pair = (pair & ~mask) | value;
    m.io_slot_response[wi] = static_cast<uint32_t>(pair);
    if (wi + 1 < 12) m.io_slot_response[wi + 1] = static_cast<uint32_t>(pair >> 32);
  }

  static void clockRequests(M& m) {
    const bool b11 = (m.nvm_clk_req & 1u) || (m.nvm_cmd_latch & 1u) || bit(m.nvm_ext_e, 7);
    // Powered down (state 21) the controller's clock would stop and it could
    // never see the power-down request fall: keep the clock once it drops.
    const bool b8 = b11 || (m.nvm_state & 31u) != 21u || !(m.pd_request & 1u);
    m.nvm_clock_request = static_cast<uint8_t>((b11 ? 2u : 0u) | (b8 ? 1u : 0u));
  }

  static void arrayClock(M& m) {
    m.clock_net[Fam::kSlotArrayClock] =
        nets::level<Fam>(m, Fam::kSlotRegisterClock) && (m.nvm_array_enable & 1u) && !line(m, Roles::kPeriph);
  }


  // NVM controller registers, command sequencer state and bus-slave registers,
  // on the rising register clock. Reset line 9 loads the reset values.
  static void registers(M& m) {
    const Request A(m.nvm_port_request), B(m.flash_port_request);

    if (line(m, Roles::kPeriph)) {
      m.nvm_state = 0;
      m.nvm_cmd_pending = m.nvm_cmd_from_debugger = 0;
      m.nvm_wait_count = 0;
      m.nvm_violation = m.nvm_violation_latched = 0;
      m.nvm_fuse_mode = m.nvm_full_erase = m.nvm_data_hold = 0;
      m.nvm_pb_from_boot = m.nvm_pb_from_app = m.nvm_left_boot = 0;
      m.nvm_check_word = 0;
      m.nvm_check_on_a = m.nvm_check_on_b = 0;
      m.nvm_check_armed = 0;
      m.nvm_cmd = 0;
      m.nvm_flash_busy = m.nvm_eeprom_busy = 1;
      m.nvm_write_error = 0;
      m.nvm_int_flag = 0;
      m.nvm_data = 0;
      m.nvm_addr = 0;
      m.nvm_slave_state = 0;
      m.nvm_port3_pending = m.nvm_port4_pending = 0;
      m.nvm_port3_lane = m.nvm_port4_lane = 0;
      m.nvm_hold3 = m.nvm_hold4 = m.nvm_p3_word = m.nvm_fetch_hold = 0;
      m.nvm_sigrow_access_q = 0;
      m.nvm_pb_region = 0;
      m.nvm_boot_read_block = 0;
      m.nvm_opt_b0 = 0;
      m.nvm_opt_b54 = 2;
      m.nvm_port_response &= 2u;
      m.flash_port_response &= 2u;
      if (line(m, Roles::kSystem)) m.nvm_pb_clearing = 0;
      m.nvm_array_enable = !bit(m.nvm_ext_e, 1) && (m.nvm_macro_on & 1u);
      classifyAddress(m);
      m.nvm_protect_a = 0;
      m.nvm_protect_b = 1;  // an empty page buffer
      m.nvm_lock_qual_a = m.nvm_lock_qual_b = 0;
      return;
    }

    const bool blp = m.boot_phase_latched & 1u;
    const bool dbg = m.dbg_access & 1u;
    const bool fob = m.exec_above_boot & 1u;  // executing outside the boot section
    const bool fiad = m.exec_above_app & 1u;  // executing in the application-data section
    const bool regWrite = m.nvm_reg_write & 1u;
    const unsigned i = A.index();
    const uint8_t d = A.byte();
    const bool fw = m.pb_flash_write & 1u, bw = m.pb_byte_write & 1u;

    // Values from before the edge.
    const bool wasPending = m.nvm_cmd_pending & 1u;
    const bool eepromBusy = m.nvm_eeprom_busy & 1u;
    const bool dataHold = m.nvm_data_hold & 1u;
    const bool fuseMode = m.nvm_fuse_mode & 1u;

    // Command register and the pending command.
    bool accept = false;
    if (regWrite && i == 0 && !((m.nvm_flash_busy & 1u) || (m.nvm_eeprom_busy & 1u) || wasPending)) {
      const bool privileged = (!A.tag && blp) || dbg;
      m.nvm_cmd = static_cast<uint8_t>(d & (0x0Fu | (privileged ? 0x10u : 0u)));
      accept = A.tag || A.attr4;
    }
    if (m.nvm_cmd_done & 1u) {
      m.nvm_cmd_pending = m.nvm_cmd_from_debugger = 0;
    } else if (accept) {
      m.nvm_cmd_pending = 1;
      m.nvm_cmd_from_debugger = A.tag;
    }

    // Busy bits: clear wins.
    if (m.nvm_flash_busy_clr & 1u)
      m.nvm_flash_busy = 0;
    else if (m.nvm_flash_busy_set & 1u)
      m.nvm_flash_busy = 1;
    if (m.nvm_eeprom_busy_clr & 1u)
      m.nvm_eeprom_busy = 0;
    else if (m.nvm_eeprom_busy_set & 1u)
      m.nvm_eeprom_busy = 1;

    // Write protection of the page-buffer writes.
    const uint16_t na = A.address;
    const bool nw = A.write(), fwr = B.write();
    const bool protectedCase =
        (fw && (m.bus_addr_in_app_code & 1u) && (m.nvm_lock0 & 1u)) || (!fob && (m.nvm_pb_from_app & 1u)) ||
        (fob && (m.nvm_pb_from_boot & 1u)) || fiad || (fw && fob && (m.bus_addr_in_app_code & 1u)) ||
        (fw && (m.bus_addr_in_boot & 1u) && fwr) || ((na & 0xFF80u) == 0x1200u && nw) ||
        ((na & 0xFF00u) == 0x1100u && nw && !dbg) || ((na & 0xFF80u) == 0x1280u && nw && !dbg);
    const bool cpuWrite = (bw && !A.tag) || (!B.tag && fw && fwr) || (fw && !A.tag && (na & 0xFF00u) == 0x1100u && nw);
    const bool violation = protectedCase && cpuWrite && !(m.nvm_cmd_from_debugger & 1u);
    if ((m.nvm_pb_clearing & 1u) || (m.nvm_pb_release & 1u)) {
      m.nvm_violation = m.nvm_violation_latched = 0;
    } else if (m.nvm_err_set & 1u) {
      m.nvm_write_error = 1;
    } else if (m.nvm_err_clear & 1u) {
      m.nvm_write_error = 0;
    } else if (violation) {
      m.nvm_violation = m.nvm_write_error = m.nvm_violation_latched = 1;
    } else if (m.nvm_err_latch & 1u) {
      m.nvm_write_error = m.nvm_violation_latched = m.nvm_page_violation & 1u;
    }

    // Page-buffer origin and the left-boot flag.
    if (fw && !fob) {
      m.nvm_pb_from_boot = 1;
    } else if (fw && fob && !fiad) {
      m.nvm_pb_from_app = 1;
      m.nvm_left_boot = 1;
    } else if (m.nvm_pb_clearing & 1u) {
      m.nvm_pb_from_boot = m.nvm_pb_from_app = 0;
    }
    if (fob) m.nvm_left_boot = 1;

    // Ready flag (IO 0x1004): a debugger write stores the bit, a CPU write of 1
    // clears it; it reads 1 whenever the EEPROM side is idle.
    if (regWrite && i == 4 && A.tag)
      m.nvm_int_flag = d & 1u;
    else if (regWrite && i == 4 && (d & 1u))
      m.nvm_int_flag = 0;
    else if (!eepromBusy)
      m.nvm_int_flag = 1;

    // Wait counter and state.
    if (m.nvm_wait_clear & 1u)
      m.nvm_wait_count = 0;
    else if (m.nvm_wait_step & 1u)
      m.nvm_wait_count = (m.nvm_wait_count + 1u) & 15u;
    m.nvm_state = m.nvm_state_next & 31u;

    // Set/clear flags of the sequencer.
    auto setClear = [](uint8_t& f, uint8_t set, uint8_t clr) {
      if (set & 1u)
        f = 1;
      else if (clr & 1u)
        f = 0;
    };
    setClear(m.nvm_fuse_mode, m.nvm_fuse_mode_set, m.nvm_fuse_mode_clr);
    setClear(m.nvm_full_erase, m.nvm_full_erase_set, m.nvm_full_erase_clr);
    setClear(m.nvm_data_hold, m.nvm_data_hold_set, m.nvm_data_hold_clr);
    if (line(m, Roles::kSystem))
      m.nvm_pb_clearing = 0;
    else if (m.nvm_pb_clear_done & 1u)
      m.nvm_pb_clearing = 0;
    else if (m.nvm_pb_clear_wait & 1u)
      m.nvm_pb_clearing = 1;

    // Check accumulator over the flagged instruction words.
    const bool keyMatch = m.nvm_key_match & 1u;
    if (m.nvm_check_on_b & 1u)
      m.nvm_check_word ^= m.instr_word2;
    else if (m.nvm_check_on_a & 1u)
      m.nvm_check_word ^= m.instr_word;
    else if (!blp || (m.sysstat_b7 & 1u))
      m.nvm_check_word = 0;
    const bool hold = m.instr_hold & 1u;
    m.nvm_check_on_a = (m.fetch_flagged & 1u) && (m.instr_load & 1u) && !hold;
    m.nvm_check_on_b = (m.fetch_flagged & 1u) && (m.word2_load & 1u) && !hold;
    if (keyMatch && blp)
      m.nvm_check_armed = 1;
    else if (!blp || (m.sysstat_b7 & 1u))
      m.nvm_check_armed = 0;

    // Macro clock enable.
    m.nvm_array_enable = !bit(m.nvm_ext_e, 1) && (m.nvm_macro_on & 1u);

    // Option register of the window at IO 0x00B0 (peripheral-bus slot 38).
    const uint32_t slotWord = Fam::lane(m, kWindowSlot);
    if (lane::selectedWrite(slotWord, 0xF, 0) && ((!(slotWord & 1u) && blp) || dbg)) {
      const uint8_t v = lane::data(slotWord);
      m.nvm_opt_b0 = v & 1u;
      m.nvm_opt_b54 = (v >> 4) & 3u;
    }

    // ---- bus slave ----
    const unsigned oldSlave = m.nvm_slave_state & 15u;
    m.nvm_slave_state = m.nvm_slave_next & 15u;
    auto pending = [](uint8_t& p, uint8_t rel, uint8_t wait, uint8_t conflict) {
      if (rel & 1u)
        p = 0;
      else if ((wait & 1u) && !(conflict & 1u))
        p = 1;
    };
    pending(m.nvm_port3_pending, m.nvm_port3_release, m.nvm_port3_wait, m.nvm_port3_conflict);
    pending(m.nvm_port4_pending, m.nvm_port4_release, m.nvm_port4_wait, m.nvm_port4_conflict);
    if (oldSlave == 0) {
      if (B.read) m.nvm_port4_lane = B.address & 1u;
      if (A.read) m.nvm_port3_lane = A.address & 1u;
    }
    if (m.nvm_port4_release & 1u)
      m.nvm_p3_word = 0;
    else if (m.nvm_p3_word_set & 1u)
      m.nvm_p3_word = 1;
    if (m.nvm_hold3_set & 1u) {
      m.nvm_hold3 = 1;
      m.nvm_hold4 = 0;
    } else if (m.nvm_hold4_set & 1u) {
      m.nvm_hold4 = 1;
      m.nvm_hold3 = 0;
    } else {
      // Both answered-write states clear both holds.
      if (m.nvm_hold4_clr & 1u) m.nvm_hold4 = 0;
      if (m.nvm_hold3_clr & 1u) m.nvm_hold3 = 0;
    }
    if (m.nvm_fetch_hold_set & 1u)
      m.nvm_fetch_hold = 1;
    else if (m.nvm_fetch_hold_clr & 1u)
      m.nvm_fetch_hold = 0;
    m.nvm_sigrow_access_q = m.nvm_sigrow_access & 1u;

    // nvm_addr: page-buffer writes load it before the register writes can.
    const bool inEeprom = A.address >= 0x1400u && A.address <= 0x17FFu;
    if (!eepromBusy && B.write()) {
      m.nvm_addr = m.flash_row_addr;
    } else if (!eepromBusy && A.write() && (A.address & 0xFF80u) != 0x1000u) {
      m.nvm_addr = inEeprom ? m.eeprom_row_addr : A.address;
    } else if (regWrite && (i == 8 || i == 9) && !(wasPending || fuseMode)) {
      m.nvm_addr = i == 8 ? static_cast<uint16_t>((m.nvm_addr & 0xFF00u) | d)
                          : static_cast<uint16_t>((m.nvm_addr & 0x00FFu) | (uint16_t{d} << 8));
    }
    classifyAddress(m);

    // nvm_data: read results load it before the register writes can.
    if (!dataHold) {
      const bool direct = directTest(m);
      if ((m.nvm_load_byte & 1u) || (direct && bit(m.nvm_strobe, 3))) {
        m.nvm_data = static_cast<uint16_t>(m.nvm_read_byte | (uint16_t{m.nvm_read_byte} << 8));
      } else if ((m.nvm_load_word & 1u) || (direct && bit(m.nvm_strobe, 7))) {
        m.nvm_data = m.nvm_read_word;
      } else if (m.nvm_load_reg & 1u) {
        m.nvm_data = static_cast<uint16_t>((m.nvm_data & 0xFF00u) | m.nvm_reg_rdata);
      } else if (m.nvm_load_zero & 1u) {
        m.nvm_data = 0;
      } else if (regWrite && (i == 6 || i == 7)) {
        m.nvm_data = i == 6 ? static_cast<uint16_t>((m.nvm_data & 0xFF00u) | d)
                            : static_cast<uint16_t>((m.nvm_data & 0x00FFu) | (uint16_t{d} << 8));
      }
    }

    // Answers of the two ports, from the data register as it now stands.
    const uint16_t hi = m.nvm_data >> 8, lo = m.nvm_data & 0xFFu;
    const uint16_t flashData = (m.nvm_port4_lane & 1u) ? static_cast<uint16_t>(hi | (hi << 8)) : m.nvm_data;
    const bool sig = m.nvm_sigrow_access_q & 1u;
    const uint16_t portData = ((m.nvm_port3_lane & 1u) && sig) ? static_cast<uint16_t>(hi | (hi << 8))
                              : sig                             ? m.nvm_data
                                                                : static_cast<uint16_t>(lo | (lo << 8));
    m.flash_port_response = (m.flash_port_response & 2u) | (uint32_t{flashData} << 2);
    m.nvm_port_response = (m.nvm_port_response & 2u) | (uint32_t{portData} << 2);

    // Region tracker of the page buffer.
    if ((m.nvm_pb_release & 1u) || (m.nvm_pb_clearing & 1u)) {
      m.nvm_pb_region = 0;
    } else if ((m.nvm_pb_region & 15u) != 15u) {
      const unsigned r = m.nvm_pb_region & 15u;
      unsigned n = r;
      auto region = [&](bool hit, unsigned k) {
        if (hit) n = (r == 0 || r == k) ? k : 15u;
      };
      const bool appCode = m.bus_addr_in_app_code & 1u;
      if (fw && appCode && B.write()) n = r <= 1 ? 1u : 15u;
      region(fw && !appCode && B.write(), 2);
      region(fw && (A.address & 0xFF00u) == 0x1100u && A.write(), 3);
      region(bw && inEeprom, 4);
      region(bw && (A.address & 0xFF80u) == 0x1200u, 5);
      region(bw && (A.address & 0xFF80u) == 0x1280u, 6);
      region(bw && (A.address & 0xFF80u) == 0x1300u, 7);
      region(fw && (m.bus_addr_in_boot & 1u) && B.write(), 8);
      m.nvm_pb_region = static_cast<uint8_t>(n);
    }

    // Nets of the qualifiers that the register block's decode forms.
    const unsigned region = m.nvm_pb_region & 15u;
    m.nvm_protect_a = m.nvm_violation & 1u;
    m.nvm_protect_b = region == 0 || region == 15;
    m.nvm_cmd_qual = m.nvm_cmd_from_debugger & 1u;

    // Boot-section read blocking of the fetch.
    const uint32_t f = m.nvm_fetch_addr & 0x7FFFu;
    const bool fetchInBoot = f < uint32_t{m.section_boot_end} * 256u || m.section_boot_end == 0;
    m.nvm_lock_qual_a = m.nvm_left_boot & 1u;
    m.nvm_lock_qual_b = fetchInBoot;
    m.nvm_boot_read_block = (m.nvm_lock1 & 1u) && (m.nvm_left_boot & 1u) && fetchInBoot;
  }


  // Timing clock (clk_nvm_tick): the clock-request flops, then the divider.
  // While the request runs the toggle inverts every 16 edges, giving the slow
  // timer clock of the array sequencer's delay; it returns to 0 before stopping.
  static void timingDivider(M& m) {
    const uint8_t src = m.nvm_clk_req_src;  // the divider sees the flops before this edge
    clockRequestFlops(m);
    if (line(m, Roles::kNvmTimer)) {
      m.nvm_clk_hold_count = 0;
      m.nvm_timer_toggle = 0;
      return;
    }
    const bool run = bit(src, 1) || (m.nvm_timer_toggle & 1u);
    if (!run) {
      m.nvm_clk_hold_count = 0;
    } else if ((m.nvm_clk_hold_count & 15u) == 15u) {
      m.nvm_clk_hold_count = 0;
      m.nvm_timer_toggle ^= 1u;
    } else {
      m.nvm_clk_hold_count = (m.nvm_clk_hold_count + 1u) & 15u;
    }
  }

  // Synchronisers of the register clock: the done handshake of the array
  // sequencer, the ready flags of IO 0x00B1, the macro-ready flag and the
  // synchronised clock request.
  static void clockFlops(M& m) {
    if (line(m, Roles::kSystem) && !testMode(m)) {
      m.nvm_done_stage = 0;
      m.nvm_done_prev = 0;
      m.nvm_seq_done = 0;
    } else {
      const uint8_t old = m.nvm_done_stage & 3u;
      const bool s2 = bit(m.nvm_release_sync, 1);
      m.nvm_done_stage = static_cast<uint8_t>(((old & 1u) << 1) | (s2 ? 0u : 1u));
      m.nvm_done_prev = (old >> 1) & 1u;
      m.nvm_seq_done = (m.nvm_done_prev & 1u) && !bit(m.nvm_done_stage, 1);
    }
    if (line(m, Roles::kPeriph)) {
      m.nvm_start_sync_a = m.nvm_start_sync_b = 0;
    } else {
      m.nvm_start_sync_a = shift2(m.nvm_start_sync_a, true);
      m.nvm_start_sync_b = shift2(m.nvm_start_sync_b, true);
    }
    if (line(m, Roles::kPeriph) && !testMode(m)) {
      m.nvm_macro_ready_sync = 0;
      m.nvm_clk_req_sync = 0;
    } else {
      m.nvm_macro_ready_sync = shift2(m.nvm_macro_ready_sync, true);
      m.nvm_clk_req_sync = shift2(m.nvm_clk_req_sync, m.nvm_clk_req & 1u);
    }
  }

  // Macro power flag on the falling register clock: off while the system reset
  // or a power-down entry is present, on again once the power-down latch is 0.
  static void macroPower(M& m) {
    if (line(m, Roles::kSystem) || (m.nvm_aux_set & 1u))
      m.nvm_macro_on = 0;
    else if (!(m.nvm_aux_latch & 1u))
      m.nvm_macro_on = 1;
  }

  // Page buffer and array sequencer, on the rising array clock; the sequencer
  // reset holds it in state 0 with both ready flags low.
  static void pageBufferAndSequencer(M& m) {
    if (m.nvm_seq_reset & 1u) {
      m.nvm_seq_state = 0;
      m.nvm_seq_flag_a = m.nvm_seq_flag_b = 0;
      m.nvm_wait_counter = 0;
      m.nvm_seq_byte_active = m.nvm_seq_word_active = 0;
      m.nvm_byte_write = m.nvm_flash_write = 0;
      m.nvm_byte_write_enable = 0;
      return;
    }
    const bool go = !stalled(m);
    const bool direct = directTest(m);
    const bool clear = direct ? bit(m.nvm_ext_f, 0) : (m.nvm_pb_clearing & 1u);
    const bool w16 = direct ? bit(m.nvm_strobe, 4) : (m.pb_flash_write & 1u);
    const bool w8 = direct ? bit(m.nvm_strobe, 0) : (m.pb_byte_write & 1u);
    const bool full = m.nvm_full_erase_eff & 1u;
    uint16_t* const pb = m.page_buffer;
    auto fillBuffer = [&](uint16_t v) {
      for (unsigned k = 0; k < kPageWords; ++k) pb[k] = v;
    };
    const bool write = m.nvm_seq_write_op & 1u;
    const bool readyA = m.nvm_seq_flag_a & 1u, readyB = m.nvm_seq_flag_b & 1u;

    switch (m.nvm_seq_state & 7u) {
      case 0:
        m.nvm_seq_flag_a = m.nvm_seq_flag_b = 1;
        m.nvm_seq_state = 1;
        break;
      case 1: {
        if (clear && go) fillBuffer(full ? 0x0000u : 0xFFFFu);
        if (w16 && go) {
          if (full) {
            fillBuffer(0x0000u);
          } else {
            // A byte write replaces only its own lane; the other lane keeps
            // what was loaded before.
            const uint16_t mask =
                static_cast<uint16_t>(((m.port16_lanes & 1u) ? 0x00FFu : 0u) | ((m.port16_lanes & 2u) ? 0xFF00u : 0u));
            uint16_t& word = pb[m.port16_index & kPageMask];
            word = static_cast<uint16_t>((word & ~mask) | (m.port16_wdata & mask));
          }
        }
        if (w8 && go) {
          if (full)
            fillBuffer(0x0000u);
          else
            pb[m.port8_index & kPageMask] = m.port16_wdata & 0xFFu;  // marker 0x00: loaded
        }
        const bool seqWrite = m.nvm_seq_write & 1u;
        bool bytePageStarted = false;
        if ((m.nvm_seq_byte_req & 1u) && readyA && (full || readyB)) {
          bytePageStarted = !full;
          m.nvm_seq_byte_active = 1;
          m.nvm_byte_write_row = m.port8_rows & 7u;
          m.nvm_seq_full = full;
          m.nvm_seq_write_op = seqWrite;
          m.nvm_seq_byte_index = 0;
          m.nvm_byte_write_enable = slotLoaded(m, 0) || full;
          m.nvm_seq_byte_row = (m.port8_index >> kPageShift) & kByteRowMask;
          m.nvm_seq_flag_a = 0;
          if (!full) {
            m.nvm_wait_counter = kPageDelay;
            m.nvm_seq_state = seqWrite ? 2 : 3;
            m.nvm_byte_write_data = seqWrite ? static_cast<uint8_t>(pb[0]) : 0xFFu;
          } else {
            m.nvm_seq_byte_row = 0;
            m.nvm_wait_counter = kFullDelay;
            m.nvm_seq_state = 6;
            m.nvm_byte_write_data = seqWrite ? 0x00u : 0xFFu;
          }
        }
        if ((m.nvm_seq_flash_req & 1u) && readyA && !(kOnePageOperationPerEdge && bytePageStarted)) {
          m.nvm_seq_word_active = 1;
          m.nvm_seq_word_index = 0;
          m.nvm_seq_full = full;
          m.nvm_signature_write = m.rd16_sigrow & 1u;
          m.nvm_seq_write_op = seqWrite;
          m.nvm_seq_word_row = static_cast<uint8_t>((m.port16_index >> kPageShift) & 0xFFu);
          m.nvm_seq_flag_b = 0;
          if (!full) {
            m.nvm_wait_counter = kPageDelay;
            m.nvm_seq_state = seqWrite ? 4 : 5;
            m.nvm_write_word = seqWrite ? pb[0] : 0xFFFFu;
          } else {
            m.nvm_seq_word_row = 0;
            m.nvm_wait_counter = kFullDelay;
            m.nvm_seq_state = 6;
            m.nvm_write_word = seqWrite ? 0x0000u : 0xFFFFu;
          }
        }
        break;
      }
      case 2:
      case 3:
        if (m.nvm_seq_byte_active & 1u) {
          const unsigned k = (m.nvm_seq_byte_index + 1u) & kPageMask;
          m.nvm_seq_byte_index = static_cast<uint8_t>(k);
          if (k == 0) m.nvm_seq_byte_active = 0;
          m.nvm_byte_write_enable = slotLoaded(m, k) && (m.nvm_seq_byte_active & 1u);
          m.nvm_byte_write_data = write ? static_cast<uint8_t>(pb[k]) : 0xFFu;
        } else if (m.nvm_wait_counter == 0) {
          m.nvm_seq_flag_a = m.nvm_seq_flag_b = 1;
          m.nvm_seq_state = 1;
        }
        break;
      case 4:
      case 5:
        if (m.nvm_seq_word_active & 1u) {
          const unsigned k = (m.nvm_seq_word_index + 1u) & kPageMask;
          m.nvm_seq_word_index = static_cast<uint8_t>(k);
          if (k == 0) m.nvm_seq_word_active = 0;
          m.nvm_write_word = write ? pb[k] : 0xFFFFu;
        } else if (m.nvm_wait_counter == 0) {
          m.nvm_seq_flag_b = 1;
          m.nvm_seq_state = 1;
        }
        break;
      case 6:
        if (m.nvm_seq_byte_active & 1u) {
          const unsigned pos = ((unsigned{m.nvm_seq_byte_row} & kByteRowMask) << kPageShift | (m.nvm_seq_byte_index & kPageMask)) + 1u;
          if (pos >= kEepromBytes) {
            m.nvm_seq_byte_active = 0;
            m.nvm_byte_write_enable = 0;
          } else {
            m.nvm_seq_byte_row = static_cast<uint8_t>(pos >> kPageShift);
            m.nvm_seq_byte_index = static_cast<uint8_t>(pos & kPageMask);
          }
        }
        if (m.nvm_seq_word_active & 1u) {
          const unsigned pos = ((unsigned{m.nvm_seq_word_row} << kPageShift) | (m.nvm_seq_word_index & kPageMask)) + 1u;
          if (pos >= kFlashWords) {
            m.nvm_seq_word_active = 0;
          } else {
            m.nvm_seq_word_row = static_cast<uint8_t>(pos >> kPageShift);
            m.nvm_seq_word_index = static_cast<uint8_t>(pos & kPageMask);
          }
        }
        if (!(m.nvm_seq_byte_active & 1u) && !(m.nvm_seq_word_active & 1u) && m.nvm_wait_counter == 0) {
          m.nvm_seq_flag_a = m.nvm_seq_flag_b = 1;
          m.nvm_seq_state = 1;
        }
        break;
      default:
        m.nvm_seq_state = 1;  // never entered
        break;
    }
    m.nvm_flash_write = m.nvm_seq_word_active & 1u;
    m.nvm_byte_write = m.nvm_seq_byte_active & 1u;
  }
};

}  // namespace nvm
}  // namespace qix
