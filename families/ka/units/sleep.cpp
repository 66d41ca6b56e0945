// Sleep controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/sleep_logic.h"
#include "families/ka/units/slot_edges.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> (n & 15u)) & 1u; }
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

// The sleep controller's state, wake latch and status vectors, on a rising
// edge of its clock (slot 98) or of reset_async (reset line 10, slot 0).
void Vsim_top::sleep_state_copies(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.clock_net[ka::slot::kResetLine10] & 1u) {
    m.sleep_state = ka::sleep::SLP_RESET;
    m.sleep_wake_latch = 0;
    m.sleep_depth = 0;
    m.sleep_mode_onehot = 0;
    m.pd_request = 0;
    return;
  }
  // A request waiting for the CPU while asleep is latched as a wake event.
  if (!(m.sleep_depth & 1u))
    m.sleep_wake_latch = 0;
  else if (m.int_cpu_request & 3u)
    m.sleep_wake_latch = 1;
  m.sleep_state = line(m, 9) ? ka::sleep::SLP_RESET : (m.sleep_next_state & 7u);
  m.sleep_depth = m.sleep_depth_next & 7u;
  m.sleep_mode_onehot = m.sleep_mode_onehot_next & 7u;
  // Asleep in any mode, the NVM macro is asked to power down.
  m.pd_request = m.sleep_depth;
}

namespace ka {
namespace sleep {
namespace {

// The clock controller's synchronised wake-up request; until the clock
// controller forms it, the wake-up event is the controller's own latch.
template <class M>
inline auto wakeRequest(const M& m, int) -> decltype(uint32_t(m.sleep_wake_sync)) {
  return m.sleep_wake_sync & 1u;
}
template <class M>
inline uint32_t wakeRequest(const M& m, long) {
  return m.sleep_wake_latch & 1u;
}

}  // namespace

void clockNet(Vsim_top& m) { m.clock_net[slot::kSlpctrlClock] = m.main_clock & 1u; }

void requestDecode(Vsim_top& m) {
  const bool request = (m.slpctrl_enable & 1u) && ((m.instr_strobes >> 1) & 1u);
  const unsigned mode = m.slpctrl_mode & 3u;
  m.sleep_request_mode0 = request && mode == 0;
  m.sleep_request_mode1 = request && mode == 1;
  m.sleep_request_mode2 = request && mode == 2;
}

void nextState(Vsim_top& m) {
  // The voltage monitor lets the last wake-up step finish when its active
  // mode is not 3 or its detector is ready.
  const unsigned gate = (m.mon_mode80 & 3u) != 3 || ((m.bod_status >> 1) & 1u);
  const unsigned index = (m.sleep_state & 7u) | (gate << 3) | (wakeRequest(m, 0) << 4) |
                         ((m.sleep_request_mode0 & 1u) << 5) | ((m.sleep_request_mode2 & 1u) << 6) |
                         ((m.sleep_request_mode1 & 1u) << 7);
  m.sleep_table_index = static_cast<uint8_t>(index);
  m.sleep_next_state =
      __Vtable9_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_sleepctrl__DOT__i_sleepctrl_fsm__DOT__next_state[index & 0xFFu] & 7u;
  m.slpbus_cpuwait = __Vtable9_sim_top__DOT__ISYNT__DOT__slpbus_cpuwait[index & 0xFFu] & 1u;
}

void statusDecode(Vsim_top& m) {
  static constexpr uint8_t kDepth[8] = {0, 0, 1, 3, 7, 0, 0, 0};
  static constexpr uint8_t kOneHot[8] = {0, 0, 1, 2, 4, 0, 0, 0};
  m.sleep_depth_next = kDepth[m.sleep_next_state & 7u];
  m.sleep_mode_onehot_next = kOneHot[m.sleep_next_state & 7u];
  // Clock-stop masks of the state in force.
  m.sleep_stop_mask_a = kDepth[m.sleep_state & 7u];
  m.sleep_stop_mask_b = kOneHot[m.sleep_state & 7u];
}

}  // namespace sleep
}  // namespace ka
