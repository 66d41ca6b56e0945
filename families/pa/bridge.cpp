// The PA debug bridge: the shared bodies of the 29 exported operations
// (families/common/qix_bridge_bodies.inc) bound to PA's state, main clock,
// row size, EEPROM window and debug memory map (memory_map.cpp).
#include <cstdio>

#include "families/common/bridge_map.h"
#include "families/common/watch_hit.h"
#include "families/pa/memory_map.h"
#include "families/pa/state.h"
#include "families/pa/units/cpu_logic.h"
#include "verilated.h"

double sc_time_stamp();

using V = Vsim_top;

namespace {

// What the shared bridge bodies need of the PA model.
struct BridgeBinding {
  static uint8_t mainClock(const V& m) { return static_cast<uint8_t>(m.main_clock & 1u); }
  static constexpr uint32_t kRowBytes = 32;
  static constexpr uint32_t kEepromDataBase = pa::kEepromDataBase;
  static const auto& memoryMap() { return pa::memoryMap(); }
  static void loadPc(V& m, uint16_t pc) { pa::cpu::loadPc(m, pc); }
  // PA's status word shows a reset in bit 5; the clock-control word picks
  // one of the first two half periods; the CPU's data access is the shared
  // core's word, the IO bus's slot words lie one bit higher than KA's.
  struct StateLayout {
    static constexpr unsigned kResetActiveBit = 5;
    static double oscHalfPeriod(const V& m) { return m.osc_half_period[(m.clock_control >> 3) & 1u]; }
    static constexpr unsigned kDataAddressLsb = 17, kDataWriteBit = 7, kDataReadBit = 8;
    static constexpr unsigned kIoAddressLsb = 19, kIoWriteBit = 9, kIoReadBit = 10;
  };
};

}  // namespace

#include "families/common/qix_bridge_bodies.inc"
