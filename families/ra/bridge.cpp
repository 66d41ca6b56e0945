// The RA debug bridge: the shared bodies of the 29 exported operations
// (families/common/qix_bridge_bodies.inc) bound to RA's state, main clock,
// row size, EEPROM window and debug memory map (memory_map.cpp).
#include <cstdio>

#include "families/common/bridge_map.h"
#include "families/ra/units/cpu_logic.h"
#include "families/common/watch_hit.h"
#include "families/ra/constants.h"
#include "families/ra/memory_map.h"
#include "families/ra/nets.h"
#include "families/ra/state.h"
#include "verilated.h"

double sc_time_stamp();

using V = Vsim_top;

namespace {

// What the shared bridge bodies need of the RA model.
struct BridgeBinding {
  static uint8_t mainClock(const V& m) { return static_cast<uint8_t>(m.clock_net[ra::slot(ra::Net::clk_main)] & 1u); }
  static constexpr uint32_t kRowBytes = 32;
  static constexpr uint32_t kEepromDataBase = ra::kEepromDataBase;
  static constexpr uint32_t kEepromBytes = ra::kEepromBytes;  // the window at 0x1400-0x147F
  static const auto& memoryMap() { return ra::memoryMap(); }
  static void loadPc(V& m, uint16_t pc) { ra::cpu::loadPc(m, pc); }
};

}  // namespace

#include "families/common/qix_bridge_bodies.inc"
