// The WA debug bridge: the bodies of the 28 exported operations and the WA
// debug memory map. The bodies read and write the model state directly; they
// never evaluate the model and are not CPU bus accesses (an IO peek or poke
// has none of the side effects of a CPU read or write).
//
// Memory map (core 0 only):
//   segment 0  flash bytes 0-1023
//   segment 1  IO 0x00-0x3F, SRAM 0x40-0x5F, flash 0x4000-0x43FF
//   segment 4  IO 0x00-0x3F
//   IO 0x18, 0x20, 0x21, 0x30 and 0x38 are not served (count 0).
// Fuse index 0 is the fuse word's low byte, index 7 the lock word's.
#include "families/common/bridge_map.h"
#include "families/common/watch_hit.h"
#include "families/wa/constants.h"
#include "families/wa/state.h"
#include "families/wa/units/units.h"

double sc_time_stamp();

using V = Vsim_top;
using Syms = Vsim_top__Syms;

namespace {

using kivo::bridge::IoRegister;
using kivo::bridge::MemoryMap;
using kivo::bridge::Region;
using kivo::bridge::segmentBit;

inline V& top(Syms* syms) { return *syms->top_model; }

constexpr double kTimeStep = 62.5;
constexpr double kMainHalfPeriod = 62.5;
constexpr double kSlowHalfPeriod = 2000.0;

// ---- byte regions

uint8_t flashRead(const V& m, uint32_t b) {
  const uint16_t w = m.flash_words[(b >> 1) & 511u];
  return static_cast<uint8_t>((b & 1u) ? w >> 8 : w);
}
void flashWrite(V& m, uint32_t b, uint8_t v) {
  uint16_t& w = m.flash_words[(b >> 1) & 511u];
  w = (b & 1u) ? static_cast<uint16_t>((w & 0x00FFu) | (v << 8)) : static_cast<uint16_t>((w & 0xFF00u) | v);
}
uint8_t sramRead(const V& m, uint32_t b) { return m.sram_bytes[b & 31u]; }
void sramWrite(V& m, uint32_t b, uint8_t v) { m.sram_bytes[b & 31u] = v; }

// ---- IO rows

template <uint8_t V::*Field, uint8_t Mask>
uint8_t fieldRead(const V& m) {
  return m.*Field & Mask;
}
template <uint8_t V::*Field, uint8_t Mask>
void fieldWrite(V& m, uint8_t v) {
  m.*Field = static_cast<uint8_t>((m.*Field & ~Mask) | (v & Mask));
}

// A byte of a 16-bit register: the low byte at Shift 0, the high at 8. The
// debugger sees and sets the register itself, not the CPU's shared high byte.
template <uint16_t V::*Field, unsigned Shift>
uint8_t wordRead(const V& m) {
  return static_cast<uint8_t>(m.*Field >> Shift);
}
template <uint16_t V::*Field, unsigned Shift>
void wordWrite(V& m, uint8_t v) {
  m.*Field = static_cast<uint16_t>((m.*Field & ~(0xFFu << Shift)) | (v << Shift));
}
// A compare register byte: the active value and its buffer alike, so that a
// buffered mode's next update keeps what the debugger wrote.
template <uint16_t V::*Active, uint16_t V::*Buffer, unsigned Shift>
void compareWrite(V& m, uint8_t v) {
  wordWrite<Active, Shift>(m, v);
  wordWrite<Buffer, Shift>(m, v);
}

#define FIELD(A, F, MASK) {A, &fieldRead<&V::F, MASK>, &fieldWrite<&V::F, MASK>}
#define WORD(A, F, SHIFT) {A, &wordRead<&V::F, SHIFT>, &wordWrite<&V::F, SHIFT>}

const IoRegister<V> kIo[] = {
    {0x00, [](const V& m) { return static_cast<uint8_t>(m.pin_input); },
     [](V& m, uint8_t v) { m.pin_input = static_cast<uint16_t>((m.pin_input & 0xF00u) | v); }},
    FIELD(0x01, port_a_dir, 0xFF), FIELD(0x02, port_a_out, 0xFF), FIELD(0x03, port_a_pullup, 0xFF),
    {0x04, [](const V& m) { return static_cast<uint8_t>((m.pin_input >> 8) & 0xFu); },
     [](V& m, uint8_t v) { m.pin_input = static_cast<uint16_t>((m.pin_input & 0xFFu) | ((v & 0xFu) << 8)); }},
    FIELD(0x05, port_b_dir, 0x0F), FIELD(0x06, port_b_out, 0x0F), FIELD(0x07, port_b_pullup, 0x0F),
    // The serial unit: IO 0x08 shows the received character and sets the
    // transmit buffer, without popping or sending anything.
    {0x08, [](const V& m) { return static_cast<uint8_t>(m.serial_rx_data); },
     [](V& m, uint8_t v) { m.serial_tx_buffer = static_cast<uint16_t>((m.serial_tx_buffer & 0x100u) | v); }},
    {0x09, [](const V& m) { return static_cast<uint8_t>(m.serial_baud); },
     [](V& m, uint8_t v) { m.serial_baud = static_cast<uint16_t>((m.serial_baud & 0xF00u) | v); }},
    {0x0A, [](const V& m) { return static_cast<uint8_t>((m.serial_baud >> 8) & 0xFu); },
     [](V& m, uint8_t v) { m.serial_baud = static_cast<uint16_t>((m.serial_baud & 0xFFu) | ((v & 0xFu) << 8)); }},
    FIELD(0x0B, serial_control_b, 0xE0),
    {0x0C, &fieldRead<&V::serial_control_c, 0xFF>,
     [](V& m, uint8_t v) {
       m.serial_control_c = v;
       m.char_size = (v >> 6) == 3 ? 3 : static_cast<uint8_t>(((m.serial_control_d >> 2) & 1u) * 4u + ((v >> 1) & 3u));
     }},
    {0x0D,
     [](const V& m) {
       bool served = false;
       return wa::serialIoRead(m, 0x0D, served);
     },
     [](V& m, uint8_t v) {
       m.serial_control_d = v & 0xFCu;
       m.serial_tx_buffer = static_cast<uint16_t>((m.serial_tx_buffer & 0xFFu) | ((v & 1u) << 8));
       if ((m.serial_control_c >> 6) != 3)
         m.char_size = static_cast<uint8_t>(((v >> 2) & 1u) * 4u + ((m.serial_control_c >> 1) & 3u));
     }},
    {0x0E,
     [](const V& m) {
       bool served = false;
       return wa::serialIoRead(m, 0x0E, served);
     },
     [](V& m, uint8_t v) {
       m.serial_rx_complete = (v >> 7) & 1u;
       m.serial_tx_complete = (v >> 6) & 1u;
       m.serial_control_e = v & 3u;
     }},
    FIELD(0x0F, pcmask_a, 0xFF), FIELD(0x10, pcmask_b, 0x0F), FIELD(0x11, pc_flags, 0x03),
    FIELD(0x12, pc_control, 0x03), FIELD(0x13, exint_enable, 0x01),
    {0x14, [](const V& m) { return static_cast<uint8_t>(m.exint_flag & 1u); },
     [](V& m, uint8_t v) { m.exint_clear = v & 1u; }},
    FIELD(0x15, exint_sense, 0x03),
    FIELD(0x16, io16_register, 0x03),
    FIELD(0x17, adc_input_disable, 0xFF),
    WORD(0x19, adc_result, 0), WORD(0x1A, adc_result, 8),
    FIELD(0x1B, adc_mux, 0xC7), FIELD(0x1C, adc_control_b, 0x87), {0x1D,
     [](const V& m) {
       bool served = false;
       return wa::adcIoRead(m, 0x1D, served);  // the start bit as the CPU reads it
     },
     &fieldWrite<&V::adc_control_a, 0xBF>},
    FIELD(0x1E, io1e_register, 0x03),
    FIELD(0x1F, acomp_control, 0xFF),
    WORD(0x22, timer_capture, 0), WORD(0x23, timer_capture, 8),
    {0x24, &wordRead<&V::timer_compare_b, 0>, &compareWrite<&V::timer_compare_b, &V::timer_buffer_b, 0>},
    {0x25, &wordRead<&V::timer_compare_b, 8>, &compareWrite<&V::timer_compare_b, &V::timer_buffer_b, 8>},
    {0x26, &wordRead<&V::timer_compare_a, 0>, &compareWrite<&V::timer_compare_a, &V::timer_buffer_a, 0>},
    {0x27, &wordRead<&V::timer_compare_a, 8>, &compareWrite<&V::timer_compare_a, &V::timer_buffer_a, 8>},
    WORD(0x28, timer_count, 0), WORD(0x29, timer_count, 8),
    FIELD(0x2A, timer_flags, 0x27), FIELD(0x2B, timer_mask, 0x27),
    FIELD(0x2C, timer_force_byte, 0xC0),
    FIELD(0x2D, timer_control_b, 0xDF), FIELD(0x2E, timer_control_a, 0xF3),
    FIELD(0x2F, timer_sync_control, 0x83),
    {0x31,
     [](const V& m) {
       return static_cast<uint8_t>((m.watchdog_irq_flag << 7) | (m.watchdog_irq_enable << 6) |
                                   (m.watchdog_prescaler & 0xFu) | (m.watchdog_on << 3));
     },
     [](V& m, uint8_t v) {
       m.watchdog_irq_flag = (v >> 7) & 1u;
       m.watchdog_irq_enable = (v >> 6) & 1u;
       m.watchdog_prescaler = v & 0xFu;
       m.watchdog_on = (v >> 3) & 1u;
     }},
    {0x32, [](const V& m) { return static_cast<uint8_t>(m.nvm_busy << 7); },
     [](V& m, uint8_t v) { m.nvm_hl_busy = (v >> 7) & 1u; }},
    FIELD(0x33, nvm_command, 0x3F),
    {0x34, [](const V& m) { return static_cast<uint8_t>((m.vlm_control & 0x47u) | (m.vlm_status << 7)); },
     [](V& m, uint8_t v) {
       m.vlm_control = v & 0x47u;
       m.vlm_status = (v >> 7) & 1u;
     }},
    FIELD(0x35, power_reduction, 0x07), FIELD(0x36, clock_prescaler, 0x0F), FIELD(0x37, clock_select, 0x03),
    FIELD(0x39, calibration, 0xFF),
    {0x3A, [](const V& m) { return static_cast<uint8_t>(m.sleep_enable | (m.sleep_mode << 1)); },
     [](V& m, uint8_t v) {
       m.sleep_enable = v & 1u;
       m.sleep_mode = (v >> 1) & 7u;
     }},
    {0x3B, [](const V& m) { return static_cast<uint8_t>(m.reset_flags & 0x0Bu); },
     [](V& m, uint8_t v) { m.reset_flag_clear = v & 0x0Fu; }},
    FIELD(0x3C, ccp_state, 0x03),
    {0x3D, [](const V& m) { return static_cast<uint8_t>(m.stack_pointer); },
     [](V& m, uint8_t v) { m.stack_pointer = static_cast<uint16_t>((m.stack_pointer & 0xFF00u) | v) & 0x7Fu; }},
    {0x3E, [](const V& m) { return static_cast<uint8_t>(m.stack_pointer >> 8); },
     [](V& m, uint8_t v) { m.stack_pointer = static_cast<uint16_t>((m.stack_pointer & 0x00FFu) | (v << 8)) & 0x7Fu; }},
    FIELD(0x3F, status_register, 0xFF),
};
#undef FIELD
#undef WORD

constexpr uint32_t kData = segmentBit(1);
const Region<V> kRegions[] = {
    {segmentBit(0), 0x0000, 0x0400, Region<V>::Bytes, &flashRead, &flashWrite},
    {kData | segmentBit(4), 0x0000, 0x0040, Region<V>::Io, nullptr, nullptr},
    {kData, 0x0040, 0x0060, Region<V>::Bytes, &sramRead, &sramWrite},
    {kData, 0x4000, 0x4400, Region<V>::Bytes, &flashRead, &flashWrite},
};

using Map = MemoryMap<V, 0x40>;
const Map& memoryMap() {
  static const Map map(kRegions, sizeof(kRegions) / sizeof(kRegions[0]), kIo, sizeof(kIo) / sizeof(kIo[0]), {});
  return map;
}

}  // namespace

// ---------------------------------------------------------------------------
// Clock tick, time step and state queries

void V::__Vdpiexp_sim_top__DOT__dpiTick_TOP(Syms* syms, uint32_t& changed) {
  V& m = top(syms);
  const double now = sc_time_stamp();
  changed = 0;
  if (now - m.main_clock_anchor >= kMainHalfPeriod) {
    m.clock_inputs ^= 1u;
    m.main_clock_anchor = now;
    changed = 1;
  }
  if (now - m.slow_clock_anchor >= kSlowHalfPeriod) {
    m.clock_inputs ^= 4u;
    m.slow_clock_anchor = now;
    changed = 1;
  }
}

void V::__Vdpiexp_sim_top__DOT__dpiGetTimeStep_TOP(Syms*, double& result) { result = kTimeStep; }

void V::__Vdpiexp_sim_top__DOT__dpiGetMainClk_TOP(Syms* syms, uint32_t& result) {
  result = (top(syms).clock_tree >> 10) & 1u;
}

void V::__Vdpiexp_sim_top__DOT__dpiGetModelState_TOP(Syms* syms, uint32_t, uint32_t& result) {
  const V& m = top(syms);
  result = ((m.model_status >> 3) & 1u) | ((m.sleeping & 1u) << 1);
}

void V::__Vdpiexp_sim_top__DOT__dpiInstrFinished_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).instruction_cycle == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// CPU registers and counters (the core argument is ignored)

void V::__Vdpiexp_sim_top__DOT__dpiGetPC_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = 2u * (top(syms).pc_word & 0x1FFu);
}
void V::__Vdpiexp_sim_top__DOT__dpiSetPC_TOP(Syms* syms, uint32_t pc, uint32_t) {
  V& m = top(syms);
  // The PC has 9 bits: a larger word address wraps as the CPU's own would.
  m.fetch_pc = pc & 0x1FFu;
  m.instruction_register = 0;
}
void V::__Vdpiexp_sim_top__DOT__dpiGetInstr_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).instruction_register;
}
void V::__Vdpiexp_sim_top__DOT__dpiGetSP_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).stack_pointer;
}
void V::__Vdpiexp_sim_top__DOT__dpiSetSP_TOP(Syms* syms, uint32_t sp, uint32_t) {
  // The stack pointer has 7 bits.
  top(syms).stack_pointer = static_cast<uint16_t>(sp & 0x7Fu);
}
void V::__Vdpiexp_sim_top__DOT__dpiGetSreg_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).status_register;
}
void V::__Vdpiexp_sim_top__DOT__dpiSetSreg_TOP(Syms* syms, uint32_t sreg, uint32_t) {
  top(syms).status_register = static_cast<uint8_t>(sreg);
}
void V::__Vdpiexp_sim_top__DOT__dpiPeekReg_TOP(Syms* syms, uint32_t reg, uint32_t, uint32_t& result) {
  result = top(syms).register_file[reg & 0xFu];
}
void V::__Vdpiexp_sim_top__DOT__dpiPokeReg_TOP(Syms* syms, uint32_t reg, uint32_t value, uint32_t) {
  top(syms).register_file[reg & 0xFu] = static_cast<uint8_t>(value);
}
void V::__Vdpiexp_sim_top__DOT__dpiGetCycleCounter_TOP(Syms* syms, uint64_t& value, uint32_t) {
  value = top(syms).cycle_counter;
}
void V::__Vdpiexp_sim_top__DOT__dpiSetCycleCounter_TOP(Syms* syms, uint64_t value, uint32_t) {
  top(syms).cycle_counter = value;
}
void V::__Vdpiexp_sim_top__DOT__dpiGetLifetimeCounter_TOP(Syms* syms, uint64_t& value) {
  value = top(syms).lifetime_counter;
}
void V::__Vdpiexp_sim_top__DOT__dpiSetLifetimeCounter_TOP(Syms* syms, uint64_t value) {
  top(syms).lifetime_counter = value;
}

// ---------------------------------------------------------------------------
// Reset request, signature and device selector

void V::__Vdpiexp_sim_top__DOT__dpiStartReset_TOP(Syms* syms, uint32_t kind, uint32_t) {
  top(syms).reset_request = kind <= 4 ? static_cast<uint8_t>(1u << kind) : 0;
}
void V::__Vdpiexp_sim_top__DOT__dpiStopReset_TOP(Syms* syms, uint32_t) { top(syms).reset_request = 0; }

void V::__Vdpiexp_sim_top__DOT__dpiSetDevSel_TOP(Syms* syms, uint32_t selector, uint32_t) {
  V& m = top(syms);
  if (selector > 1) return;
  m.device_selector = static_cast<uint8_t>(selector);
  m.signature_section[1] = wa::kSignatureWord[selector];
}

void V::__Vdpiexp_sim_top__DOT__dpiGetSignature_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = (wa::kMakerCode << 16) | top(syms).signature_section[1];
}

void V::__Vdpiexp_sim_top__DOT__dpiPeekFuses_TOP(Syms* syms, uint32_t index, uint32_t& result) {
  const V& m = top(syms);
  result = index == 0 ? (m.fuse_section[0] & 0xFFu) : index == 7 ? (m.lock_section[0] & 0xFFu) : 0u;
}
void V::__Vdpiexp_sim_top__DOT__dpiPokeFuses_TOP(Syms* syms, uint32_t index, uint32_t value) {
  V& m = top(syms);
  uint16_t* word = index == 0 ? &m.fuse_section[0] : index == 7 ? &m.lock_section[0] : nullptr;
  if (word) *word = static_cast<uint16_t>((*word & 0xFF00u) | (value & 0xFFu));
}

// ---------------------------------------------------------------------------
// Memory

void V::__Vdpiexp_sim_top__DOT__dpiPeekMemory_TOP(Syms* syms, uint32_t address, uint32_t& length,
                                                  uint32_t segment, uint32_t& data, uint32_t core) {
  data = 0;
  if (core != 0 || segment > 31) {
    length = 0;
    return;
  }
  length = memoryMap().peek(top(syms), address, length, static_cast<int>(segment), data);
}

void V::__Vdpiexp_sim_top__DOT__dpiPokeMemory_TOP(Syms* syms, uint32_t address, uint32_t& length,
                                                  uint32_t segment, uint32_t data, uint32_t core) {
  if (core != 0 || segment > 31) {
    length = 0;
    return;
  }
  length = memoryMap().poke(top(syms), address, length, static_cast<int>(segment), data);
}

// ---------------------------------------------------------------------------
// Watches: the CPU's data access and register write of the last clock.

void V::__Vdpiexp_sim_top__DOT__dpiGetSupportedAccessType_TOP(Syms*, uint32_t segment, uint32_t,
                                                              uint32_t& result) {
  switch (segment) {
    case 0: result = 15; break;
    case 1: case 2: case 4: result = 14; break;
    case 3: result = 10; break;
    default: result = 0; break;
  }
}

void V::__Vdpiexp_sim_top__DOT__dpiCheckWatchHit_TOP(Syms* syms, uint32_t address, uint32_t length,
                                                     uint32_t& kinds, uint32_t segment, uint32_t,
                                                     uint32_t& result) {
  const V& m = top(syms);
  uint32_t hitAddress = 0xFFFFFFFFu, hitKind = 0;
  switch (segment) {
    case 1:
      hitAddress = m.watch_data_address;
      hitKind = m.watch_data_kind;
      break;
    case 4:
      if (m.watch_data_address < 0x40u) {
        hitAddress = m.watch_data_address;
        hitKind = m.watch_data_kind;
      }
      break;
    case 3:
      hitAddress = m.watch_reg_index;
      hitKind = m.watch_reg_kind;
      break;
    default: break;
  }
  result = hitKind ? kivo::bridge::watchAnswer(hitAddress, hitKind, address, length, kinds) : 0xFFFFFFFFu;
}
