// The KA lookup tables, checked against the rules that define them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "families/ka/tables.h"

namespace {

template <class T, std::size_t N>
constexpr std::size_t size(const T (&)[N]) {
  return N;
}

template <class T, std::size_t N, class Rule>
void expectRule(const T (&table)[N], Rule rule, const char* what) {
  for (uint32_t k = 0; k < N; ++k) EXPECT_EQ(table[k], rule(k)) << what << " at index " << k;
}

template <class T, std::size_t N>
void expectEqualTables(const T (&a)[N], const T (&b)[N], const char* what) {
  for (std::size_t k = 0; k < N; ++k) EXPECT_EQ(a[k], b[k]) << what << " at index " << k;
}

TEST(Tables, SizesMatchTheirIndexWidths) {
  const std::size_t sizes[] = {
      size(__Vtable1_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__0__KET____DOT__i_sbus__DOT__master_next),
      size(__Vtable6_sim_top__DOT__ISYNT__DOT__gdx_en_fuse),
      size(__Vtable7_sim_top__DOT__ISYNT__DOT__i_nvmctrl_chip__DOT__xor_check_val),
      size(__Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_start_value),
      size(__Vtable9_sim_top__DOT__ISYNT__DOT__slpbus_cpuwait),
      size(__Vtable10_sim_top__DOT__ISYNT__DOT__i_timcapt0__DOT__i_tim16capture_sync_filter__DOT__next_state),
      size(__Vtable12_sim_top__DOT__ISYNT__DOT__i_spi__DOT__spimaster_sck),
      size(__Vtable13_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__wcomp),
      size(__Vtable16_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__tsx_pad_driver_pre),
      size(__Vtable17_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__accu_cnt_rl_val),
      size(__Vtable18_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_afe__DOT__csd_phz_ca),
      size(__Vtable19_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_adc__DOT__state_nxt),
      size(__Vtable24_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__cclseq_dout),
      size(__Vtable25_sim_top__DOT__ISYNT__DOT__i_psc__DOT__dly_clk_valid),
      size(__Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__filter_state_nxt),
  };
  const std::size_t expected[] = {128, 4, 8, 256, 256, 128, 512, 32, 4, 8, 128, 16, 256, 64, 32};
  ASSERT_EQ(sizeof sizes, sizeof expected);
  for (std::size_t k = 0; k < sizeof sizes / sizeof sizes[0]; ++k) EXPECT_EQ(sizes[k], expected[k]) << k;
}

TEST(Tables, EdgeValuesOfTheAccumulatorStateAndPhaseTables) {
  const auto& accu = __Vtable17_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__accu_cnt_rl_val;
  const auto& next = __Vtable19_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_adc__DOT__state_nxt;
  const auto& phase = __Vtable18_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_afe__DOT__csd_phz_ca;
  EXPECT_EQ(accu[7], 63);
  EXPECT_EQ(accu[6], 63);
  EXPECT_EQ(accu[5], 31);
  EXPECT_EQ(next[10], 11);
  EXPECT_EQ(next[11], 11);
  for (int k = 12; k < 16; ++k) EXPECT_EQ(next[k], 0) << k;
  EXPECT_EQ(phase[4], 4);
  EXPECT_EQ(phase[33], 2);
  EXPECT_EQ(phase[70], 7);
  EXPECT_EQ(phase[96], 9);
  EXPECT_EQ(phase[127], 31);
}

TEST(Tables, TablesOfEqualBlocksAreEqual) {
  expectEqualTables(__Vtable1_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__0__KET____DOT__i_sbus__DOT__master_next,
                    __Vtable5_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__4__KET____DOT__i_sbus__DOT__master_next,
                    "master_next 0 and 4");
  expectEqualTables(__Vtable3_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__2__KET____DOT__i_sbus__DOT__master_next,
                    __Vtable2_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__1__KET____DOT__i_sbus__DOT__master_next,
                    "master_next 1 and 2");
  expectEqualTables(__Vtable10_sim_top__DOT__ISYNT__DOT__i_timcapt0__DOT__i_tim16capture_sync_filter__DOT__next_state,
                    __Vtable11_sim_top__DOT__ISYNT__DOT__i_timcapt1__DOT__i_tim16capture_sync_filter__DOT__next_state,
                    "capture filters");
  expectEqualTables(__Vtable13_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__wcomp, __Vtable20_sim_top__DOT__ISYNT__DOT__i_adc__DOT__wcomp,
                    "window compares");
  expectEqualTables(__Vtable22_sim_top__DOT__ISYNT__DOT__i_adc__DOT__u_adc__DOT__i_adc_core_fsm_main__DOT__i_adc_core_fsm__DOT__state_nxt,
                    __Vtable19_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_adc__DOT__state_nxt,
                    "converter state machines");
  expectEqualTables(
      __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__filter_state_nxt,
      __Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT__i_in_filter__DOT__filter_state_nxt,
      "timer-input filters");
}

TEST(Tables, RuleDefinedTables) {
  // Division 2 x (F + 1) of each prescaler selector: 2, 4, 8, 16, 32, 64 x 3, 6, 10, 12, 24, 48, 64 x 3.
  const unsigned division[16] = {2, 4, 8, 16, 32, 64, 64, 64, 6, 10, 12, 24, 48, 64, 64, 64};
  auto f = [&](uint32_t d) { return static_cast<uint8_t>(division[d & 15] / 2 - 1); };
  expectRule(__Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_start_value,
             [&](uint32_t k) { return f(k % 16); }, "counter_start_value");
  expectRule(__Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_reload_value,
             [&](uint32_t k) { return f(k / 16); }, "counter_reload_value");
  expectRule(__Vtable6_sim_top__DOT__ISYNT__DOT__gdx_en_fuse, [](uint32_t k) { return uint8_t(k & 1); }, "gdx_en_fuse");
  expectRule(__Vtable6_sim_top__DOT__ISYNT__DOT__extrst_en_fuse, [](uint32_t k) { return uint8_t((k >> 1) & 1); },
             "extrst_en_fuse");
  expectRule(__Vtable9_sim_top__DOT__ISYNT__DOT__slpbus_cpuwait, [](uint32_t k) { return uint8_t(k % 8 > 1); },
             "slpbus_cpuwait");
  expectRule(__Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactsmm_pre,
             [](uint32_t k) { return uint8_t(!((k & 8) && !(k & 2))); }, "pgactsmm_pre");
  expectRule(__Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactsim_pre,
             [](uint32_t k) { return uint8_t((k & 12) == 12); }, "pgactsim_pre");
  expectRule(__Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactspol_pre,
             [](uint32_t k) { return uint8_t((k & 9) == 9); }, "pgactspol_pre");
  expectRule(__Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__ctsen_pre, [](uint32_t k) { return uint8_t(k >= 24); },
             "ctsen_pre");
  expectRule(__Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__inc_filter_cnt,
             [](uint32_t k) { return uint8_t((k >> 1) & 1); }, "inc_filter_cnt");
  expectRule(__Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT____Vcellout__i_in_filter__filter_output,
             [](uint32_t k) { return uint8_t(k & 1); }, "filter_output");
}

TEST(Tables, SequencerOutputTableSetsOnlyWhereItsChangeFlagAllows) {
  const auto& out = __Vtable24_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__cclseq_dout;
  const uint32_t ones[] = {37, 99, 101, 165, 227};
  int count = 0;
  for (uint32_t k = 0; k < 256; ++k) count += out[k];
  EXPECT_EQ(count, 5);
  for (uint32_t k : ones) {
    EXPECT_EQ(out[k], 1) << k;
    // Odd indexes (enable 1) apply only where the change flags say so; these
    // five are among the odd exceptions of table_change_flags.
    EXPECT_EQ(k & 1, 1u) << k;
  }
}

TEST(Tables, LookupMasksAnIndexWiderThanTheTable) {
  const auto& t = __Vtable17_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__accu_cnt_rl_val;
  EXPECT_EQ(ka::lookup(t, 3), 7);
  EXPECT_EQ(ka::lookup(t, 8 + 3), 7);
  EXPECT_EQ(ka::lookup(t, 0xFFFFFFF8u + 5), 31);
  const auto& keys = __Vtable7_sim_top__DOT__ISYNT__DOT__i_nvmctrl_chip__DOT__xor_check_val;
  EXPECT_EQ(ka::lookup(keys, 9), keys[1]);
}

}  // namespace
