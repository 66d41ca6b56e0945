// Sleep controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/io_lanes.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
constexpr unsigned kSleepSlave = 6;  // IO 0x50-0x51
}  // namespace

// Sleep-control register IO 0x50: a write needs only the strobe and the
// select, no write qualifier.
void Vsim_top::slpctrl_register(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, 9)) {
    m.slpctrl_enable = 0;
    m.slpctrl_mode = 0;
    return;
  }
  const uint32_t lane = ka::io::lane(m, kSleepSlave);
  if (ka::io::selectedWrite(lane, 1u, 0u)) {
    const uint8_t d = ka::io::data(lane);
    m.slpctrl_enable = d & 1u;
    m.slpctrl_mode = (d >> 1) & 3u;
  }
}

// Sleep-controller flag and state copy.
void Vsim_top::slpctrl_flags(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, 10)) {
    m.slpctrl_flag = 0;
    m.slpctrl_state_copy = 0;
    return;
  }
  if (!(m.slpctrl_event_enable & 1u))
    m.slpctrl_flag = 0;
  else if (m.slpctrl_event & 1u)
    m.slpctrl_flag = 1;
  m.slpctrl_state_copy = line(m, 9) ? 0 : (m.slpctrl_state_in & 1u);
}

// Sleep-state copies of the sleep controller.
void Vsim_top::sleep_state_copies(Vsim_top__Syms* vlSymsp) {}
