// The MA clock tree (see clock_tree.h).
//
// Clock-bus bits: 0 the main clock (the clock controller's output), 3 the
// fast internal oscillator, 8 the 32 kHz low-power oscillator; an
// oscillator reaches the tree only while it is requested (request mask 0:
// every clock). The low-speed bits of the ripple divider, the debug
// interface's clock and the real-time counter's clock join with the units
// that form them; until then they stay 0.
#include "families/ma/units/clock_tree.h"

namespace ma {
namespace clocktree {

namespace {
inline uint8_t bit(unsigned v, unsigned n) { return static_cast<uint8_t>((v >> n) & 1u); }
}  // namespace

void evaluate(Vsim_top& m) {
  m.model_status = m.reset_lines & 0x3FFFu;
  const uint8_t in = m.clock_inputs & 0x1Fu;
  const uint8_t mask = m.clock_request_mask & 0x1Fu;
  const uint8_t gated = in & (mask != 0 ? mask : 0x1Fu);
  const uint8_t main = m.main_clock & 1u;
  m.domain_clocks = static_cast<uint16_t>((m.domain_clocks & ~0x109u) | main | (bit(gated, 1) << 3) |
                                          (bit(gated, 2) << 8));
  for (unsigned k = 0; k < 5; ++k) m.clock_net[kSlotClockInput[k]] = bit(in, k);
  m.clock_net[kSlotMainClock] = main;
  m.clock_net[kSlotMainClockCopy] = main;
}

}  // namespace clocktree
}  // namespace ma
