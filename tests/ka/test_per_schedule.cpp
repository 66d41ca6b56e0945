// Places and edges of the peripheral glue units in the KA schedule: each unit
// lies between the two called blocks of its row and listens to its nets'
// trigger slots.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "families/ka/schedule.h"
#include "families/ka/units/slot_edges.h"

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
      {"twi_irq_update", "_multiclk__TOP__280", "_multiclk__TOP__285", {15, 51}, {142}},
      {"twi_byte_event_update", "_multiclk__TOP__280", "_multiclk__TOP__285", {179}, {142}},
      {"rtc_sync_update", "_sequent__TOP__418", "_multiclk__TOP__425", {147, 168}, {}},
      {"rtc_periodic_update", "_sequent__TOP__418", "rtc_strobes_update", {168, 223}, {}},
      {"rtc_reg_samples_update", "rtc_strobes_update", "_multiclk__TOP__425", {1, 168, 221}, {}},
      {"port2_pin_ctrl_update", "_sequent__TOP__418", "_combo__TOP__431", {0, 1, 175}, {}},
      {"rtc_presc_update", "_multiclk__TOP__434", "_sequent__TOP__449", {222, 223}, {}},
      {"rtc_irq_lines_update", "_multiclk__TOP__434", "_sequent__TOP__449", {0, 1, 88, 168, 221, 223}, {}},
      {"twi_slave_registers", "_multiclk__TOP__241", "_sequent__TOP__252", {11, 14, 15, 16, 17}, {142}},
      {"twi_shift_update", "twi_slave_registers", "_sequent__TOP__252", {11}, {10}},
      {"twi_start_detect", "_combo__TOP__499", "_combo__TOP__553", {239}, {238}},
      {"twi_stop_detect", "_combo__TOP__499", "_combo__TOP__553", {238, 240}, {}},
      // Timer D's prescaler domain: the divider's bit clocks and reset, the
      // enable flop's clock and reset.
      {"tmrd_div_bit0", "tmrd_prescaler_domain", "_sequent__TOP__300", {169, 172}, {}},
      {"tmrd_div_bit1", "tmrd_div_bit0", "_sequent__TOP__300", {170, 172}, {}},
      {"tmrd_div_bit2", "tmrd_div_bit1", "_sequent__TOP__300", {171, 172}, {}},
      {"tmrd_en_update", "_multiclk__TOP__288", "_sequent__TOP__300", {160, 161}, {}},
      // Pins on the clocks of _combo__TOP__467 (port 0) and _combo__TOP__499;
      // a pin's third stage runs before its synchronizer.
      {"pin_sync3_update<0>", "_combo__TOP__467", "pin_sync_update<0>", {0, 228}, {}},
      {"pin_sync_update<0>", "_combo__TOP__467", "_combo__TOP__499", {228, 229}, {}},
      {"pin_async_update<0>", "_combo__TOP__467", "_combo__TOP__499", {231, 232}, {}},
      {"pin_sync_update<7>", "_combo__TOP__467", "_combo__TOP__499", {229, 237}, {}},
      {"pin_async_update<2>", "_combo__TOP__499", "_combo__TOP__553", {244, 245}, {}},
      {"pin_sync3_update<21>", "_combo__TOP__499", "pin_sync_update<21>", {0, 262}, {}},
      {"pin_sync_update<21>", "_combo__TOP__499", "_combo__TOP__553", {229, 262}, {}},
      // Release flops after the block that forms their clock.
      {"release_update<0>", "_combo__TOP__499", "_combo__TOP__553", {250, 263}, {}},
      {"release_update<6>", "_combo__TOP__553", "_combo__TOP__577", {268, 271}, {}},
      {"release_update<13>", "_combo__TOP__577", "_combo__TOP__585", {282, 283}, {}},
      {"release_update<16>", "_combo__TOP__577", "_combo__TOP__585", {285, 287}, {}},
      // Cleared when rst_mode_n falls.
      {"dbg_cmd6_arg_update", "_sequent__TOP__362", "_sequent__TOP__390", {215}, {219}},
      {"nvm_mode_latch_update", "_combo__TOP__467", "_combo__TOP__499", {215}, {219}},
      {"timcapt_event_edge_update", "_combo__TOP__585", "_combo__TOP__588", {89, 90, 282, 283, 284, 285, 286, 287}, {}},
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

// Every pin, capture chain and release flop has its step, each on its own
// clock; the capture timers' flops A and B have clocks of their own and one
// reset per timer.
TEST(PerSchedule, EveryPinChainAndReleaseFlopIsScheduled) {
  auto guard = [](const std::string& name) -> const kivo::eval::Guard<Schedule::kSlots>* {
    const int i = stepIndex(name);
    return i < 0 ? nullptr : &Schedule::kSteps[i].guard;
  };
  const unsigned capturePins[5] = {2, 6, 10, 14, 18};
  for (unsigned p = 0; p < 22; ++p) {
    SCOPED_TRACE(p);
    const auto* sync = guard("pin_sync_update<" + std::to_string(p) + ">");
    ASSERT_NE(sync, nullptr);
    EXPECT_TRUE(sync->rising.test(ka::slot::kPinClock[p]));
    EXPECT_TRUE(sync->rising.test(ka::slot::kPinSyncReset));
    bool capture = false;
    for (unsigned a = 0; a < 5; ++a) capture |= capturePins[a] == p;
    EXPECT_EQ(guard("pin_sync3_update<" + std::to_string(p) + ">") != nullptr, !capture);
    for (unsigned q = 0; q < p; ++q) EXPECT_NE(ka::slot::kPinClock[p], ka::slot::kPinClock[q]) << q;
  }
  for (unsigned a = 0; a < 5; ++a) {
    const auto* chain = guard("pin_async_update<" + std::to_string(a) + ">");
    ASSERT_NE(chain, nullptr) << a;
    EXPECT_TRUE(chain->rising.test(ka::slot::kPinClock[capturePins[a]])) << a;
    EXPECT_TRUE(chain->rising.test(ka::slot::kPinAsyncReset[a])) << a;
  }
  for (unsigned f = 0; f < 17; ++f) {
    const auto* flop = guard("release_update<" + std::to_string(f) + ">");
    ASSERT_NE(flop, nullptr) << f;
    EXPECT_EQ(flop->edgeCount(), 2u) << f;
  }
  for (unsigned t : {13u, 15u}) {
    EXPECT_NE(ka::slot::kReleaseClock[t], ka::slot::kReleaseClock[t + 1]) << "timer flops A and B";
    EXPECT_EQ(ka::slot::kReleaseReset[t], ka::slot::kReleaseReset[t + 1]) << "one reset per timer";
  }
}

}  // namespace
