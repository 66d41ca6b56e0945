// The SA debug bridge: the shared bodies of the 29 exported operations
// bound to SA's state and its debug memory map (memory_map.cpp).
#include "families/sa/constants.h"
#include "families/sa/memory_map.h"
#include "families/sa/state.h"

#include "families/sa/slots.h"

namespace sa {
namespace {

// The main clock is its trigger net; the reset-active bit is bit 6 of
// model_status.
struct BridgeState {
  static uint8_t mainClock(const Vsim_top& m) { return m.clock_net[slot::kMainClock] & 1u; }
  struct StateLayout {
    static constexpr unsigned kResetActiveBit = 6;
    template <class M>
    static double oscHalfPeriod(const M& m) {
      return m.osc_half_period[(m.osc_freq_select >> 6) & 3];
    }
    static constexpr unsigned kDataAddressLsb = 17, kDataWriteBit = 7, kDataReadBit = 8;
    static constexpr unsigned kIoAddressLsb = 18, kIoWriteBit = 8, kIoReadBit = 9;
  };
};

}  // namespace
}  // namespace sa

namespace fam = sa;
#define KIVO_BRIDGE_STATE sa::BridgeState
#include "families/common/table_bridge.inc"
