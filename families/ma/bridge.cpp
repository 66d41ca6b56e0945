// The MA debug bridge: the shared bodies of the 29 exported operations
// (families/common/qix_bridge_bodies.inc) bound to MA's state, main clock,
// row size, EEPROM window and debug memory map (memory_map.cpp).
#include <cstdio>

#include "families/common/bridge_map.h"
#include "families/common/watch_hit.h"
#include "families/ma/memory_map.h"
#include "families/ma/state.h"
#include "families/ma/units/cpu_logic.h"
#include "verilated.h"

double sc_time_stamp();

using V = Vsim_top;

namespace {

// What the shared bridge bodies need of the MA model.
struct BridgeBinding {
  static uint8_t mainClock(const V& m) { return static_cast<uint8_t>(m.domain_clocks & 1u); }
  static constexpr uint32_t kRowBytes = 32;
  static constexpr uint32_t kEepromDataBase = ma::kEepromDataBase;
  static const auto& memoryMap() { return ma::memoryMap(); }
  // The core drops what it fetched for the old PC, so the next instruction
  // is the one at `pc`; the debugger's copy follows at once.
  static void loadPc(V& m, uint16_t pc) { ma::cpu::loadPc(m, pc); }
};

}  // namespace

#include "families/common/qix_bridge_bodies.inc"
