// The KA model object: construction values, scope and exports, the call path
// of the debug-bridge wrappers, destruction.
#include <cstring>
#include <string>

#include "ka_fixture.h"
#include "verilated.h"

namespace {

using ka_test::KaModelTest;

// The runtime's current scope, read outside the test bodies: GCC's undefined-
// behaviour checks misread the thread-local access when it is inlined into an
// optimised test body right after a model's destructor.
[[gnu::noinline]] const VerilatedScope* currentScope() { return Verilated::dpiScope(); }

TEST_F(KaModelTest, ConstructionValuesOfASampleOfFields) {
  // Everything is 0 after construction but the listed exceptions.
  EXPECT_EQ(m().flash_array[0], 0);
  EXPECT_EQ(m().flash_array[16383], 0);
  EXPECT_EQ(m().eeprom_array[255], 0);
  EXPECT_EQ(m().signature_row[63], 0);
  EXPECT_EQ(m().sram_bank[1][1023], 0);
  EXPECT_EQ(m().boot_rom[355], 0);
  EXPECT_EQ(m().register_file[7], 0u);
  EXPECT_EQ(m().cpu_pc, 0);
  EXPECT_EQ(m().reset_request, 0);
  EXPECT_EQ(m().nvm_mode, 0);
  EXPECT_EQ(m().pending_data_write, 0u);
  EXPECT_EQ(m().system_info_block[0], 0u);
  for (int slot : {0, 1, 141, 287}) {
    EXPECT_EQ(m().clock_net[slot], 0) << slot;
    EXPECT_EQ(m().clock_trigger_copy[slot], 1) << slot;
  }
  EXPECT_EQ(m().clock_net_delayed[0], 0);
  EXPECT_EQ(m().main_clock, 0);

  // table_change_flags: every even index, and ten odd ones.
  struct Case {
    int index;
    uint8_t value;
  };
  const Case cases[] = {{0, 1}, {1, 0}, {2, 1}, {35, 0}, {37, 1}, {67, 1}, {69, 1}, {99, 1},
                        {101, 1}, {165, 1}, {195, 1}, {197, 1}, {227, 1}, {229, 1}, {231, 0}, {255, 0}};
  for (const Case& c : cases) EXPECT_EQ(m().table_change_flags[c.index], c.value) << c.index;
  int ones = 0;
  for (uint8_t f : m().table_change_flags) ones += f;
  EXPECT_EQ(ones, 138);
}

TEST_F(KaModelTest, SymbolTableAndScope) {
  Vsim_top__Syms* syms = m().symbol_table;
  ASSERT_NE(syms, nullptr);
  EXPECT_EQ(syms->top_model, &m());
  EXPECT_FALSE(syms->eval_initialised);
  EXPECT_STREQ(syms->model_name, "TOP");
  EXPECT_STREQ(m().name(), "TOP");
  EXPECT_STREQ(syms->sim_top_scope.name(), "TOP.sim_top");
  EXPECT_EQ(syms->sim_top_scope.symsp(), syms);
}

void* bodyOf(Vsim_top& model, const char* name) {
  return VerilatedScope::exportFind(&model.symbol_table->sim_top_scope, Verilated::exportFuncNum(name));
}

TEST_F(KaModelTest, EachExportNameFindsItsBody) {
  using S = Vsim_top;
  const struct {
    const char* name;
    void* body;
  } exports[] = {
      {"dpiCheckWatchHit", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiCheckWatchHit_TOP)},
      {"dpiGetCycleCounter", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetCycleCounter_TOP)},
      {"dpiGetInstr", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetInstr_TOP)},
      {"dpiGetLifetimeCounter", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetLifetimeCounter_TOP)},
      {"dpiGetMainClk", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetMainClk_TOP)},
      {"dpiGetModelState", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetModelState_TOP)},
      {"dpiGetPC", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetPC_TOP)},
      {"dpiGetSP", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetSP_TOP)},
      {"dpiGetSib", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetSib_TOP)},
      {"dpiGetSignature", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetSignature_TOP)},
      {"dpiGetSreg", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetSreg_TOP)},
      {"dpiGetSupportedAccessType",
       reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetSupportedAccessType_TOP)},
      {"dpiGetTimeStep", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiGetTimeStep_TOP)},
      {"dpiInstrFinished", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiInstrFinished_TOP)},
      {"dpiPeekFuses", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiPeekFuses_TOP)},
      {"dpiPeekMemory", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiPeekMemory_TOP)},
      {"dpiPeekReg", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiPeekReg_TOP)},
      {"dpiPokeFuses", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiPokeFuses_TOP)},
      {"dpiPokeMemory", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiPokeMemory_TOP)},
      {"dpiPokeReg", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiPokeReg_TOP)},
      {"dpiSetCycleCounter", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiSetCycleCounter_TOP)},
      {"dpiSetDevSel", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiSetDevSel_TOP)},
      {"dpiSetLifetimeCounter", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiSetLifetimeCounter_TOP)},
      {"dpiSetPC", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiSetPC_TOP)},
      {"dpiSetSP", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiSetSP_TOP)},
      {"dpiSetSreg", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiSetSreg_TOP)},
      {"dpiStartReset", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiStartReset_TOP)},
      {"dpiStopReset", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiStopReset_TOP)},
      {"dpiTick", reinterpret_cast<void*>(&S::__Vdpiexp_sim_top__DOT__dpiTick_TOP)},
  };
  EXPECT_EQ(sizeof(exports) / sizeof(exports[0]), 29u);
  for (const auto& e : exports) EXPECT_EQ(bodyOf(m(), e.name), e.body) << e.name;

  // A second model gets the same numbers and its own table.
  Vsim_top other("TOP");
  for (const auto& e : exports) EXPECT_EQ(bodyOf(other, e.name), e.body) << e.name;
}

TEST_F(KaModelTest, EachCallActsOnTheModelItIsMadeOn) {
  Vsim_top second("TOP");
  model_verilated& a = api();
  model_verilated& b = second;
  // Interleave writes and reads on both models: each keeps its own value,
  // whichever model was made current last.
  const uint32_t sp1 = 0x1234, sp2 = 0x5678;
  a.dpiSetSP(&sp1, 0);
  b.dpiSetSP(&sp2, 0);
  EXPECT_EQ(a.dpiGetSP(0), 0x1234u);
  EXPECT_EQ(b.dpiGetSP(0), 0x5678u);
  EXPECT_EQ(m().cpu_sp, 0x1234);
  EXPECT_EQ(second.cpu_sp, 0x5678);
  EXPECT_EQ(currentScope(), &second.symbol_table->sim_top_scope);
}

TEST_F(KaModelTest, DestructionClearsTheCurrentScopeOnlyWhenItIsTheModels) {
  {
    Vsim_top temporary("TOP");
    temporary.dpiGetMainClk();  // makes its scope current
    EXPECT_EQ(currentScope(), &temporary.symbol_table->sim_top_scope);
  }
  EXPECT_EQ(currentScope(), nullptr);

  api().dpiGetMainClk();
  { Vsim_top untouched("TOP"); }
  EXPECT_EQ(currentScope(), &m().symbol_table->sim_top_scope);
}

TEST_F(KaModelTest, DestroyedRightAfterConstructionWithoutEval) {
  Vsim_top* model = new Vsim_top("TOP");
  delete model;  // no eval, no crash; the sanitizer build checks the frees
  SUCCEED();
}

TEST_F(KaModelTest, FinalChangesNothing) {
  m().cpu_sp = 0x0102;
  m().final();
  EXPECT_EQ(m().cpu_sp, 0x0102);
}

}  // namespace
