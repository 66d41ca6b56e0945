// Sleep controller of the chips of the KA design (IO 0x0050): the control
// register, the state machine that takes the CPU into sleep mode 0, 1 or 2
// on the sleep instruction and out again on a wake-up event, its status
// vectors and the NVM power-down request.
//
// IO 0x0050: bit 0 sleep enable, bits 2-1 sleep mode; cleared by the
// peripheral reset (reset line 9). The state and its copies take reset
// line 10 as their asynchronous reset.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kSlotClock                       trigger slot of the controller's clock
//   kSlotResetAsync                  trigger slot of reset line 10
//   kLane                            IO slot of IO 0x50-0x51
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static bool mainClock(const Model&)                 the main clock net
//   static uint32_t wakeRequest(const Model&)           the wake-up event
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//
// and the family's state carries the slpctrl_* and sleep_* fields named
// below, the reset-line word (resets::RolesFor<B>), instr_strobes, the voltage monitor's mon_mode80 and
// bod_status, and int_cpu_request. The next-state and CPU-wait tables are
// those of families/common/qix_tables.h.
#pragma once

#include <cstdint>

#include "families/common/qix_tables.h"
#include "families/common/units/qix_lane.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace sleep {

// States of the controller's state machine.
constexpr uint8_t SLP_RESET = 0, SLP_ACTIVE = 1, SLP_MODE0 = 2, SLP_MODE1 = 3, SLP_MODE2 = 4, SLP_WAKE1 = 5,
                  SLP_WAKE2 = 6, SLP_WAKE3 = 7;

template <class B>
struct Controller {
  using M = typename B::Model;

  using Roles = resets::RolesFor<B>;
  static unsigned line(const M& m, unsigned n) { return resets::line<B>(m, n) ? 1u : 0u; }

  // Sleep-control register IO 0x50: a write needs only the strobe and the
  // select, no write qualifier.
  static void controlRegister(M& m) {
    if (line(m, Roles::kPeriph)) {
      m.slpctrl_enable = 0;
      m.slpctrl_mode = 0;
      return;
    }
    const uint32_t w = B::lane(m, B::kLane);
    if (lane::selectedWrite(w, 1u, 0u)) {
      const uint8_t d = lane::data(w);
      m.slpctrl_enable = d & 1u;
      m.slpctrl_mode = (d >> 1) & 3u;
    }
  }

  // The read answer of IO 0x0050 (0x0051 holds no register).
  static void readAnswer(M& m) {
    const unsigned o = lane::address(B::lane(m, B::kLane)) & 1u;
    const unsigned byte = o == 0 ? (m.slpctrl_enable & 1u) | (m.slpctrl_mode & 3u) << 1 : 0u;
    B::setSlotAnswer(m, B::kLane, static_cast<uint16_t>(byte << 1));
  }

  // The controller's event flag and state copy.
  static void flags(M& m) {
    if (line(m, Roles::kSystem)) {
      m.slpctrl_flag = 0;
      m.slpctrl_state_copy = 0;
      return;
    }
    if (!(m.slpctrl_event_enable & 1u))
      m.slpctrl_flag = 0;
    else if (m.slpctrl_event & 1u)
      m.slpctrl_flag = 1;
    m.slpctrl_state_copy = line(m, Roles::kPeriph) ? 0 : (m.slpctrl_state_in & 1u);
  }

  // The state, wake latch and status vectors, on a rising edge of the
  // controller's clock or of reset line 10.
  static void stateCopies(M& m) {
    if (nets::level<B>(m, B::kSlotResetAsync)) {
      m.sleep_state = SLP_RESET;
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
    m.sleep_state = line(m, Roles::kPeriph) ? SLP_RESET : (m.sleep_next_state & 7u);
    m.sleep_depth = m.sleep_depth_next & 7u;
    m.sleep_mode_onehot = m.sleep_mode_onehot_next & 7u;
    // Asleep in any mode, the NVM macro is asked to power down.
    m.pd_request = m.sleep_depth;
  }

  // The controller's clock net. The controller must see every main-clock
  // edge, asleep or awake, so its enable is always on.
  static void clockNet(M& m) { m.clock_net[B::kSlotClock] = B::mainClock(m); }

  // Sleep-request decode: the sleep instruction with the mode of IO 0x0050,
  // when sleep is enabled.
  static void requestDecode(M& m) {
    const bool request = (m.slpctrl_enable & 1u) && ((m.instr_strobes >> 1) & 1u);
    const unsigned mode = m.slpctrl_mode & 3u;
    m.sleep_request_mode0 = request && mode == 0;
    m.sleep_request_mode1 = request && mode == 1;
    m.sleep_request_mode2 = request && mode == 2;
  }

  // Table index, next state and the CPU wait.
  static void nextState(M& m) {
    // The voltage monitor lets the last wake-up step finish when its active
    // mode is not 3 or its detector is ready.
    const unsigned gate = (m.mon_mode80 & 3u) != 3 || ((m.bod_status >> 1) & 1u);
    const unsigned index = (m.sleep_state & 7u) | (gate << 3) | (B::wakeRequest(m) << 4) |
                           ((m.sleep_request_mode0 & 1u) << 5) | ((m.sleep_request_mode2 & 1u) << 6) |
                           ((m.sleep_request_mode1 & 1u) << 7);
    m.sleep_table_index = static_cast<uint8_t>(index);
    m.sleep_next_state =
        __Vtable9_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_sleepctrl__DOT__i_sleepctrl_fsm__DOT__next_state[index &
                                                                                                          0xFFu] &
        7u;
    m.slpbus_cpuwait = __Vtable9_sim_top__DOT__ISYNT__DOT__slpbus_cpuwait[index & 0xFFu] & 1u;
  }

  // Decode of the next state into the two status vectors, and the clock-stop
  // masks of the state in force.
  static void statusDecode(M& m) {
    static constexpr uint8_t kDepth[8] = {0, 0, 1, 3, 7, 0, 0, 0};
    static constexpr uint8_t kOneHot[8] = {0, 0, 1, 2, 4, 0, 0, 0};
    m.sleep_depth_next = kDepth[m.sleep_next_state & 7u];
    m.sleep_mode_onehot_next = kOneHot[m.sleep_next_state & 7u];
    m.sleep_stop_mask_a = kDepth[m.sleep_state & 7u];
    m.sleep_stop_mask_b = kOneHot[m.sleep_state & 7u];
  }
};

}  // namespace sleep
}  // namespace qix
