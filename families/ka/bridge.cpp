// The KA debug bridge: the bodies of the 29 exported operations and the KA
// debug memory map. The bodies read and write the model state directly; they
// never evaluate the model.
#include <cstdio>

#include "families/common/bridge_map.h"
#include "families/common/watch_hit.h"
#include "families/ka/memory_map.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "verilated.h"

double sc_time_stamp();

using V = Vsim_top;

namespace {

inline V& top(Vsim_top__Syms* syms) { return *syms->top_model; }

// Half periods of the clock inputs (time units of sc_time_stamp()).
constexpr double kTimeStep = 15.625;
constexpr double kFastHalfPeriod = 15.625;   // clock 1
constexpr double kExtHalfPeriod = 25.0;      // clock 4
constexpr double kSlowHalfPeriod = 15625.0;  // clocks 2 and 3

// Slots of clock_toggle_time.
enum : int { kToggleClock1 = 0, kToggleClock0 = 1, kToggleClock23 = 2, kToggleClock4 = 3 };

// The trigger slot of the main CPU clock net.
constexpr int kMainClockSlot = 1;

}  // namespace

// ---------------------------------------------------------------------------
// Clock tick, time step and state queries

void V::__Vdpiexp_sim_top__DOT__dpiTick_TOP(Syms* syms, uint32_t& changed) {
  V& m = top(syms);
  const double now = sc_time_stamp();
  changed = 0;
  if (m.reset_request & 1u) {
    // Power-on request: every input toggles on every tick.
    m.clock_inputs = static_cast<uint8_t>(~m.clock_inputs & 0x1F);
    changed = 1;
    return;
  }
  const uint8_t mask = m.clock_request_mask & 0x1F;
  auto enabled = [mask](int k) { return mask == 0 || ((mask >> k) & 1u); };
  auto toggle = [&](int k, int slot, double halfPeriod) {
    if (enabled(k) && now - m.clock_toggle_time[slot] >= halfPeriod) {
      m.clock_inputs ^= static_cast<uint8_t>(1u << k);
      m.clock_toggle_time[slot] = now;
      changed = 1;
    }
  };
  toggle(0, kToggleClock0, m.osc_half_period[(m.osc_freq_select >> 6) & 3]);
  toggle(1, kToggleClock1, kFastHalfPeriod);
  toggle(4, kToggleClock4, kExtHalfPeriod);
  // Clocks 2 and 3 share one toggle time; the elapsed time is tested once.
  if (now - m.clock_toggle_time[kToggleClock23] >= kSlowHalfPeriod) {
    for (int k = 2; k <= 3; ++k) {
      if (enabled(k)) {
        m.clock_inputs ^= static_cast<uint8_t>(1u << k);
        m.clock_toggle_time[kToggleClock23] = now;
        changed = 1;
      }
    }
  }
}

void V::__Vdpiexp_sim_top__DOT__dpiGetTimeStep_TOP(Syms*, double& result) { result = kTimeStep; }

void V::__Vdpiexp_sim_top__DOT__dpiGetMainClk_TOP(Syms* syms, uint32_t& result) {
  result = top(syms).clock_net[kMainClockSlot] & 1u;
}

void V::__Vdpiexp_sim_top__DOT__dpiGetModelState_TOP(Syms* syms, uint32_t, uint32_t& result) {
  const V& m = top(syms);
  result = ((m.model_status >> 7) & 1u) | ((m.slpbus_cpuwait & 1u) << 1);
}

void V::__Vdpiexp_sim_top__DOT__dpiInstrFinished_TOP(Syms* syms, uint32_t, uint32_t& result) {
  const V& m = top(syms);
  result = (m.instr_hold == 0 && m.instr_wait == 0) ? 1u : 0u;
}

void V::__Vdpiexp_sim_top__DOT__dpiGetPC_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = uint32_t(top(syms).debug_pc) * 2u;
}

void V::__Vdpiexp_sim_top__DOT__dpiGetInstr_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).instr_word;
}

void V::__Vdpiexp_sim_top__DOT__dpiStartReset_TOP(Syms* syms, uint32_t kind, uint32_t) {
  static constexpr uint8_t kRequest[] = {1, 4, 2};  // power-on, external, brown-out
  top(syms).reset_request = kind < 3 ? kRequest[kind] : 0;
}

void V::__Vdpiexp_sim_top__DOT__dpiStopReset_TOP(Syms* syms, uint32_t) { top(syms).reset_request = 0; }

// ---------------------------------------------------------------------------
// CPU registers and counters

void V::__Vdpiexp_sim_top__DOT__dpiPeekReg_TOP(Syms* syms, uint32_t reg, uint32_t, uint32_t& result) {
  const uint32_t n = reg & 31u;
  result = (top(syms).register_file[n >> 2] >> (8 * (n & 3))) & 0xFFu;
}

void V::__Vdpiexp_sim_top__DOT__dpiPokeReg_TOP(Syms* syms, uint32_t reg, uint32_t value, uint32_t) {
  const uint32_t n = reg & 31u;
  uint32_t& word = top(syms).register_file[n >> 2];
  const unsigned shift = 8 * (n & 3);
  word = (word & ~(0xFFu << shift)) | ((value & 0xFFu) << shift);
}

void V::__Vdpiexp_sim_top__DOT__dpiGetSP_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).cpu_sp;
}
void V::__Vdpiexp_sim_top__DOT__dpiSetSP_TOP(Syms* syms, uint32_t sp, uint32_t) {
  top(syms).cpu_sp = static_cast<uint16_t>(sp);
}
void V::__Vdpiexp_sim_top__DOT__dpiGetSreg_TOP(Syms* syms, uint32_t, uint32_t& result) {
  result = top(syms).cpu_sreg;
}
void V::__Vdpiexp_sim_top__DOT__dpiSetSreg_TOP(Syms* syms, uint32_t sreg, uint32_t) {
  top(syms).cpu_sreg = static_cast<uint8_t>(sreg);
}

void V::__Vdpiexp_sim_top__DOT__dpiSetPC_TOP(Syms* syms, uint32_t pc, uint32_t) {
  // cpu_pc takes the low 16 bits and instr_word becomes 0; the core drops
  // what it had fetched for the old PC and executes the instruction at the
  // written PC next.
  ka::cpu::loadPc(top(syms), static_cast<uint16_t>(pc));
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

void V::__Vdpiexp_sim_top__DOT__dpiSetDevSel_TOP(Syms*, uint32_t, uint32_t) {
  VL_PRINTF_MT("dpiSetDevSel: @@TODO\n");
}

// ---------------------------------------------------------------------------
// Memory map

void V::__Vdpiexp_sim_top__DOT__dpiPeekMemory_TOP(Syms* syms, uint32_t address, uint32_t& length,
                                                  uint32_t segment, uint32_t& data, uint32_t core) {
  data = 0;
  if (core != 0) {
    length = 0;
    return;
  }
  length = ka::memoryMap().peek(top(syms), address, length, static_cast<int>(segment & 0x7FFFFFFFu), data);
}

void V::__Vdpiexp_sim_top__DOT__dpiPokeMemory_TOP(Syms* syms, uint32_t address, uint32_t& length,
                                                  uint32_t segment, uint32_t data, uint32_t core) {
  if (core != 0) {
    length = 0;
    return;
  }
  length = ka::memoryMap().poke(top(syms), address, length, static_cast<int>(segment & 0x7FFFFFFFu), data);
}

// ---------------------------------------------------------------------------
// Fuse space, signature, system information, supported watch kinds

namespace {

enum class FuseRow { None, Signature, User, Fuse, Config };

FuseRow fuseRow(uint32_t address) {
  const uint32_t a = address & 0xFFFFu;
  if ((a >> 8) == 0x11) return FuseRow::Signature;
  if ((a >> 7) == (0x1300u >> 7)) return FuseRow::User;
  if ((a >> 7) == (0x1280u >> 7)) return FuseRow::Fuse;
  if ((a >> 7) == (0x1200u >> 7)) return FuseRow::Config;
  if ((a >> 6) == 0) return FuseRow::Fuse;
  return FuseRow::None;
}

}  // namespace

void V::__Vdpiexp_sim_top__DOT__dpiPeekFuses_TOP(Syms* syms, uint32_t address, uint32_t& result) {
  const V& m = top(syms);
  const uint32_t k = address & 63u;
  switch (fuseRow(address)) {
    case FuseRow::Signature: result = m.signature_row[k]; break;
    case FuseRow::User: result = m.user_row[k]; break;
    case FuseRow::Fuse: result = m.fuse_row[k]; break;
    case FuseRow::Config: result = m.config_row[k]; break;
    case FuseRow::None: result = 0; break;
  }
}

void V::__Vdpiexp_sim_top__DOT__dpiPokeFuses_TOP(Syms* syms, uint32_t address, uint32_t value) {
  V& m = top(syms);
  const uint32_t k = address & 63u;
  switch (fuseRow(address)) {
    case FuseRow::Signature: m.signature_row[k] = static_cast<uint16_t>(value); break;
    case FuseRow::User: m.user_row[k] = static_cast<uint8_t>(value); break;
    case FuseRow::Fuse: m.fuse_row[k] = static_cast<uint8_t>(value); break;
    case FuseRow::Config: m.config_row[k] = static_cast<uint8_t>(value); break;
    case FuseRow::None: break;
  }
}

void V::__Vdpiexp_sim_top__DOT__dpiGetSignature_TOP(Syms* syms, uint32_t, uint32_t& result) {
  const V& m = top(syms);
  result = (uint32_t(m.signature_row[0] & 0xFFu) << 16) | (uint32_t(m.signature_row[1] & 0xFFu) << 8) |
           (m.signature_row[2] & 0xFFu);
}

void V::__Vdpiexp_sim_top__DOT__dpiGetSib_TOP(Syms* syms, uint32_t (&text)[8]) {
  const V& m = top(syms);
  for (int k = 0; k < 8; ++k) text[k] = m.system_info_block[k];
}

void V::__Vdpiexp_sim_top__DOT__dpiGetSupportedAccessType_TOP(Syms*, uint32_t segment, uint32_t,
                                                              uint32_t& result) {
  switch (segment) {
    case 0: result = 15; break;           // program memory: every kind
    case 1: case 2: case 4: result = 14; break;  // read and write watches
    case 3: result = 10; break;           // register file: write watches only
    default: result = 0; break;
  }
}

// ---------------------------------------------------------------------------
// Watch check

void V::__Vdpiexp_sim_top__DOT__dpiCheckWatchHit_TOP(Syms* syms, uint32_t address, uint32_t length,
                                                     uint32_t& kinds, uint32_t segment, uint32_t,
                                                     uint32_t& result) {
  V& m = top(syms);
  m.watch_hit_address = 0xFFFFFFFFu;
  m.watch_hit_kind = 0;
  const uint32_t dataAddress = static_cast<uint32_t>(m.watch_monitor >> 17) & 0xFFFFu;
  const uint8_t dataKind = static_cast<uint8_t>((((m.watch_monitor >> 7) & 1u) ? 2u : 0u) |
                                                (((m.watch_monitor >> 8) & 1u) ? 4u : 0u));
  switch (segment) {
    case 1:  // data space
      m.watch_hit_address = dataAddress;
      m.watch_hit_kind = dataKind;
      break;
    case 2:  // EEPROM: a data access inside the EEPROM window, as an EEPROM offset
      if (dataAddress >= ka::kEepromDataBase && dataAddress < ka::kEepromDataBase + 0x100u) {
        m.watch_hit_address = dataAddress - ka::kEepromDataBase;
        m.watch_hit_kind = dataKind;
      }
      break;
    case 3:  // register file: writes only
      m.watch_hit_address = m.regfile_write_index & 31u;
      m.watch_hit_kind = (m.regfile_write_strobe & 1u) ? 2u : 0u;
      break;
    case 4: {  // IO space: lane 0 of the IO bus
      const uint32_t lane0 = m.io_bus_lanes[0] & 0x3FFFFFFFu;
      m.watch_hit_address = (lane0 >> 18) & 0xFFFu;
      m.watch_hit_kind = static_cast<uint8_t>((((lane0 >> 8) & 1u) ? 2u : 0u) | (((lane0 >> 9) & 1u) ? 4u : 0u));
      break;
    }
    default:
      break;
  }
  result = kivo::bridge::watchAnswer(m.watch_hit_address, m.watch_hit_kind, address, length, kinds);
}
