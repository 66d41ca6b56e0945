// Places and edges of the peripheral glue units in the KA schedule: each unit
// lies between the two called blocks of its row and listens to its nets'
// trigger slots.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "families/ka/schedule.h"

namespace {

using ka::Schedule;

int stepIndex(const std::string& name) {
  for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
    if (name == Schedule::kSteps[i].name) return static_cast<int>(i);
  return -1;
}

TEST(PerSchedule, UnitsRunInTheirRowsOnTheirEdges) {
  struct Case {
    const char* unit;
    const char* after;
    const char* before;
    std::initializer_list<int> rising;
    std::initializer_list<int> falling;
  };
  const Case cases[] = {
      {"ccl_sequencer", "_sequent__TOP__15", "_sequent__TOP__39", {75}, {74}},
      {"twi_pin_select", "_sequent__TOP__15", "_sequent__TOP__39", {1, 26, 51}, {}},
      {"ac0_front", "_sequent__TOP__44", "_sequent__TOP__50", {0, 44, 47, 93}, {}},
      {"ac_state_prev_update", "_multiclk__TOP__170", "ac_state_update", {47, 48, 49, 50}, {}},
      {"ac_state_update", "ac_state_prev_update", "_sequent__TOP__179", {0, 44, 45, 46, 47, 49, 50}, {}},
      {"ac_outputs", "_multiclk__TOP__273", "_sequent__TOP__278", {0, 1, 26, 44, 45, 46, 47, 48, 49, 50, 93, 94, 95}, {}},
      {"ser0_state5", "_multiclk__TOP__280", "_multiclk__TOP__285", {1, 57, 97}, {}},
      {"twi_irq_update", "_multiclk__TOP__280", "_multiclk__TOP__285", {51}, {142}},
      {"twi_byte_event_update", "_multiclk__TOP__280", "_multiclk__TOP__285", {}, {142}},
      {"rtc_sync_update", "_sequent__TOP__418", "_multiclk__TOP__425", {147, 168}, {}},
      {"rtc_periodic_update", "_sequent__TOP__418", "rtc_strobes_update", {168, 223}, {}},
      {"rtc_reg_samples_update", "rtc_strobes_update", "_multiclk__TOP__425", {1, 168, 221}, {}},
      {"port2_pin_ctrl_update", "_sequent__TOP__418", "_combo__TOP__431", {0, 1, 175}, {}},
      {"rtc_presc_update", "_multiclk__TOP__434", "_sequent__TOP__449", {222, 223}, {}},
      {"rtc_irq_lines_update", "_multiclk__TOP__434", "_sequent__TOP__449", {0, 1, 88, 168, 221, 223}, {}},
      {"twi_slave_registers", "_combo__TOP__467", "_combo__TOP__499", {}, {142}},
      {"twi_shift_update", "_combo__TOP__467", "_combo__TOP__499", {}, {10}},
      {"twi_start_detect", "_combo__TOP__499", "_combo__TOP__553", {}, {238}},
      {"twi_stop_detect", "_combo__TOP__499", "_combo__TOP__553", {238}, {}},
      {"twi_slave_logic", "_combo__TOP__499", "_combo__TOP__553", {1, 26, 51, 238}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    const int i = stepIndex(c.unit), a = stepIndex(c.after), b = stepIndex(c.before);
    ASSERT_GE(i, 0);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(a, i);
    EXPECT_LT(i, b);
    const auto& g = Schedule::kSteps[i].guard;
    EXPECT_EQ(g.rising.count(), c.rising.size());
    EXPECT_EQ(g.falling.count(), c.falling.size());
    for (int s : c.rising) EXPECT_TRUE(g.rising.test(s)) << "rising " << s;
    for (int s : c.falling) EXPECT_TRUE(g.falling.test(s)) << "falling " << s;
  }
}

}  // namespace
