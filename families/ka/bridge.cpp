// The KA debug bridge: the shared bodies of the 29 exported operations
// (families/common/qix_bridge_bodies.inc) bound to KA's state, clock slot,
// EEPROM window and debug memory map (memory_map.cpp).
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

// What the shared bridge bodies need of the KA model.
struct BridgeBinding {
  static uint8_t mainClock(const V& m) { return m.clock_net[1]; }  // trigger slot 1
  static constexpr uint32_t kRowBytes = 64;
  static constexpr uint32_t kEepromDataBase = ka::kEepromDataBase;
  static const auto& memoryMap() { return ka::memoryMap(); }
  static void loadPc(V& m, uint16_t pc) { ka::cpu::loadPc(m, pc); }
};

}  // namespace

#include "families/common/qix_bridge_bodies.inc"
