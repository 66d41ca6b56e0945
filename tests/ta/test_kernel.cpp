// The generated model's kernel: construction values, the first evaluation,
// the symbol table, the exports registered with the model's scope, and the
// evaluation loops' limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "families/ta/model/exports.h"
#include "families/ta/model/kernel.h"
#include "families/ta/model/state.h"

namespace {

TEST(TaKernel, FirstEvaluationRunsTheInitialBlocksOnce) {
  Vsim_top m("TOP");
  EXPECT_EQ(m.symbolTable->topModel, &m);
  EXPECT_FALSE(m.symbolTable->did_init);
  EXPECT_EQ(m.flash_array[0], 0);
  m.eval();
  EXPECT_TRUE(m.symbolTable->did_init);
  EXPECT_EQ(m.clockRequest, 0xF);
  EXPECT_EQ(m.flash_array[4095], 0xFFFF);
  EXPECT_EQ(m.eeprom_array[1023], 0xFF);
  EXPECT_EQ(m.sram_array[0], 0);
  m.flash_array[0] = 0x1234;
  m.eval();
  EXPECT_EQ(m.flash_array[0], 0x1234);
  EXPECT_EQ(m.resettingOut, 0);
}

TEST(TaKernel, ExportsActOnTheCurrentScopesModel) {
  Vsim_top a("TOP");
  Vsim_top b("TOP");
  a.eval();
  b.eval();
  a.makeCurrent();
  const svBitVecVal sel = 6, fuseIndex = 1, fuse = 0x5A, reg = 5, value = 0xAB, addr = 0x1234, word = 0x4321;
  pokeDeviceSel(&sel);
  _pokeFuse(&fuseIndex, &fuse);
  pokeRegister(&reg, &value);
  pokeFlash(&addr, &word);
  EXPECT_EQ(a.devsel, 2);
  EXPECT_EQ(a.fuse_high, 0xA5);
  EXPECT_EQ(a.register_file[2], 0xAB00);
  EXPECT_EQ(a.flash_array[0x234], 0x4321);
  EXPECT_EQ(b.devsel, 0);
  const svBitVecVal idx17 = 0x17, idx3 = 3;
  EXPECT_EQ(_peekFuse(&idx17), 0xFFu);
  EXPECT_EQ(_peekFuse(&idx3), 0xFFu);
  // write_IO and read_IO: CLKCR keeps bits 7 and 3:0 as written.
  const svBitVecVal clkcr = 0x85;
  write_IO_72(&clkcr);
  EXPECT_EQ(read_IO_72(), 0x85u);
  const svBitVecVal counter[2] = {5, 1};
  pokeCycleCount(counter);
  svBitVecVal out[2] = {0, 0};
  peekCycleCount(out);
  EXPECT_EQ(out[0], 5u);
  EXPECT_EQ(out[1], 1u);
  b.makeCurrent();
  EXPECT_EQ(read_IO_72() & 0x80u, 0u);
}

}  // namespace

namespace {

// A pass that still reports a change on its 101st run stops the process
// with the runtime's fatal error naming the loop.
TEST(TaKernelDeathTest, LoopsThatNeverSettleEndTheProcess) {
  const struct {
    bool initial;
    const char* message;
  } cases[] = {{false, "Vsim_top:107: Verilated model didn't converge"},
               {true, "Vsim_top:121: Verilated model didn't DC converge"}};
  for (const auto& c : cases) {
    EXPECT_DEATH(
        {
          std::fflush(stdout);
          dup2(2, 1);  // the runtime's fatal error reports on standard output
          auto changing = [] { return uint64_t{1}; };
          if (c.initial) {
            ta::settleLoop(changing);
          } else {
            ta::evalLoop(changing);
          }
        },
        c.message);
  }
  // One hundred changing passes are still allowed.
  int passes = 0;
  ta::evalLoop([&passes] { return uint64_t{++passes < 100}; });
  EXPECT_EQ(passes, 100);
}

}  // namespace
