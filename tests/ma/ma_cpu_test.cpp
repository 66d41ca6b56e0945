// Firmware on the MA core, its fetch path and its data bus, run from flash
// after the boot (tests/ma/ma_cpu_harness.h).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/cpu_steps.h"
#include "tests/ma/ma_cpu_harness.h"

namespace ma_test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MaCpu, CountExampleStoresEveryCountInSram) {
  MaCpuHarness h;
  h.load(readFile(std::string(KIVO_SOURCE_DIR) + "/examples/count.s"));
  for (int i = 0; i < 300; ++i) h.cycle();
  EXPECT_GT(h.reg(16), 10);
  // The store follows the increment: the SRAM holds this round's count or the last one's.
  EXPECT_LE(static_cast<uint8_t>(h.reg(16) - h.sram(0x3800)), 1);
  EXPECT_EQ(h.pair(26), 0x3800);
}

// Cycles per instruction class, measured with the cycle counter: the same
// table as every core of the design.
TEST(MaCpu, EveryClassTakesItsCycleCount) {
  MaCpuHarness h;
  h.load(qix_test::cycleClassProgram(0x3800));
  qix_test::setCycleClassOperands(h, 0x3800);
  qix_test::expectClassCycleCounts(h, 3);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_EQ(h.reg(2), 0x11) << "the general-purpose register written by out reads back over the data bus";
  EXPECT_EQ(h.sram(0x3810), h.reg(1)) << "the direct store";
  EXPECT_EQ(h.m().gpio_reg[1], 0x02) << "ioset sets bit 1 of IO 0x1d";
  EXPECT_EQ(h.m().gpio_reg[2], 0x11) << "the store through the data bus";
}

// A store to the stack pointer through the data bus holds the core a cycle
// and takes effect at the edge that releases it: the push right after it
// uses the new stack.
TEST(MaCpu, StackPointerStoreReachesTheNextInstruction) {
  MaCpuHarness h;
  h.load(R"(
        ldi r16, 0x80
        ldi r17, 0x3A
        st [0x003d], r16
        st [0x003e], r17
        ldi r18, 0x5C
        push r18
        in r19, 0x3d
        in r20, 0x3e
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.sram(0x3A80), 0x5C);
  EXPECT_EQ(h.reg(19), 0x7F);
  EXPECT_EQ(h.reg(20), 0x3A);
  EXPECT_EQ(h.m().cpu_sp, 0x3A7F);
}

// The data space as the CPU's loads see it: the memories and rows at their
// addresses, holes reading 0, a store into a hole leaving the SRAM alone.
TEST(MaCpu, LoadsReadEachRegionOfTheDataSpace) {
  MaCpuHarness h;
  h.load(R"(
        ldi r16, 0xA5
        st [0x3BFF], r16
        st [0x3C00], r16
        st [0x2000], r16
        ld r1, [0x8001]
        ld r2, [0x1101]
        ld r3, [0x1401]
        ld r4, [0x1801]
        ld r5, [0x2000]
        ld r6, [0x3BFF]
        ld r7, [0xC000]
        ld r8, [0x1281]
end:    bra end
  )");
  Vsim_top& m = h.m();
  m.signature_row[0] = 0x931E;
  m.eeprom_array[1] = 0x42;
  m.fuse_row[1] = 0x37;
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.sram(0x3BFF), 0xA5);
  EXPECT_EQ(m.sram_bank[1][0], 0xA5) << "0x3C00 is the second bank's first byte";
  EXPECT_EQ(m.sram_bank[0][0], 0x00) << "the store into the hole reaches no SRAM";
  EXPECT_EQ(h.reg(1), m.flash_array[0] >> 8) << "0x8001: the high byte of flash word 0";
  EXPECT_EQ(h.reg(2), 0x93);
  EXPECT_EQ(h.reg(3), 0x42);
  EXPECT_EQ(h.reg(4), m.boot_rom[355] >> 8) << "the window's byte 1: the high byte of boot word 0";
  EXPECT_EQ(h.reg(5), 0x00);
  EXPECT_EQ(h.reg(6), 0xA5);
  EXPECT_EQ(h.reg(7), 0x00) << "beyond the 16 KB flash";
  EXPECT_EQ(h.reg(8), 0x37);
}

// A CPU store to a peripheral is latched at the edge that takes it and
// reaches the addressed slot, alone, in the next cycle; the debugger reads
// the latched byte at that address meanwhile.
TEST(MaCpu, IoStoreReachesItsSlotInTheNextCycle) {
  MaCpuHarness h;
  h.load(R"(
        ldi r16, 0x5A
st:     st [0x0800], r16
        nop
        nop
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("st")));
  h.cycle();  // the second word
  h.cycle();  // the store is latched at this edge
  using kivo::units::slot::kSelect;
  using kivo::units::slot::kWrite;
  const uint32_t slot = ma::dbus::slotWord(h.m(), 34);
  EXPECT_EQ(slot & (kSelect | kWrite), kSelect | kWrite);
  EXPECT_EQ((slot >> 18) & 0xFFFu, 0x800u);
  EXPECT_EQ((slot >> 10) & 0xFFu, 0x5Au);
  EXPECT_EQ(ma::dbus::slotWord(h.m(), 4) & kSelect, 0u);
  uint32_t address = 0x0800, length = 1, segment = 4, data = 0;
  h.api().dpiPeekMemory(&address, &length, &segment, &data, 0);
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(data, 0x5Au);
  h.cycle();
  EXPECT_EQ(ma::dbus::slotWord(h.m(), 34) & kSelect, 0u);
}

// A unit that answers a read with its wait bit holds the CPU, with the read
// still latched at its slot, until it answers without it; the load then
// takes the byte of that answer. (Slot 19, IO 0x0A00-0x0A3F, has no unit
// that answers yet, so the fixture stands in for one.)
TEST(MaCpu, IoReadIsHeldWhileItsUnitAsksToWait) {
  MaCpuHarness h;
  h.load(R"(
        ldi r16, 0
        ldi r17, 0
rd:     ld r16, [0x0A05]
        ldi r17, 0x77
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("rd")));
  constexpr unsigned kSlot = 19;
  ma::dbus::setSlotAnswer(h.m(), kSlot, (0x5A << 1) | 1);
  for (int i = 0; i < 4; ++i) h.cycle();
  const uint16_t pc = h.m().cpu_pc;
  for (int i = 0; i < 20; ++i) h.cycle();
  using kivo::units::slot::kRead;
  using kivo::units::slot::kSelect;
  EXPECT_EQ(h.m().cpu_pc, pc) << "held in the load";
  EXPECT_LE(h.executingAt(), h.symbol("rd") + 2);
  EXPECT_EQ(ma::dbus::slotWord(h.m(), kSlot) & (kSelect | kRead), kSelect | kRead) << "the read stays latched";
  EXPECT_EQ((ma::dbus::slotWord(h.m(), kSlot) >> 18) & 0xFFFu, 0xA05u);
  EXPECT_EQ(h.reg(17), 0x00);
  ma::dbus::setSlotAnswer(h.m(), kSlot, 0x5A << 1);
  ASSERT_TRUE(h.runTo(h.symbol("end"), 20));
  EXPECT_EQ(h.reg(16), 0x5A);
  EXPECT_EQ(h.reg(17), 0x77);
}

// A PC written by the debugger reads back at once, and the next instruction
// executed is the one at the new PC, not the one fetched for the old PC.
TEST(MaCpu, PcWriteRunsTheInstructionThereNext) {
  MaCpuHarness h;
  qix_test::expectPcWriteRunsTheInstructionThereNext(h);
}

}  // namespace
}  // namespace ma_test
