// Firmware on the SA core, its fetch path and its data bus, run from flash
// after a CPU reset (tests/sa/sa_cpu_harness.h).
#include <gtest/gtest.h>

#include "tests/sa/sa_cpu_harness.h"

namespace sa_test {
namespace {

// Cycles per instruction class, measured with the cycle counter.
TEST(SaCpu, EveryClassTakesItsCycleCount) {
  SaCpuHarness h;
  h.load(qix_test::cycleClassProgram(0x3C00));
  qix_test::setCycleClassOperands(h, 0x3C00);
  // A store to an IO register through the data bus takes as long as any
  // direct store.
  qix_test::expectClassCycleCounts(h, 2);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_EQ(h.reg(2), 0x11) << "the general-purpose register written by out reads back over the data bus";
  EXPECT_EQ(h.sram(0x3C10), h.reg(1)) << "the direct store";
  EXPECT_EQ(h.m().gpio_reg[1], 0x02) << "ioset sets bit 1 of IO 0x1d";
  EXPECT_EQ(h.m().gpio_reg[2], 0x11) << "the store through the data bus";
}

// A CPU reset clears the registers, sets the stack pointer to the top of the
// SRAM and starts at word 0; the cycle counter restarts with it.
TEST(SaCpu, ResetClearsRegistersAndStartsAtWordZero) {
  SaCpuHarness h;
  h.load(R"(
        ldi r16, 0x42
        push r16
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(16), 0x42);
  EXPECT_EQ(h.m().cpu_sp, 0x3FFE);
  h.reset();
  EXPECT_EQ(h.reg(16), 0x00);
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_LE(h.m().cycle_counter, 2u);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(16), 0x42);
}

// The data space as the CPU's loads see it: the memories and rows at their
// addresses, holes reading 0. Only the configured SRAM, from its start to
// 0x3FFF, takes stores: a stray pointer below it (the 1 KB window's lower
// half on a 512-byte device) or in a hole leaves the SRAM alone.
TEST(SaCpu, LoadsReadEachRegionAndStrayStoresMissTheSram) {
  struct Case {
    const char* device;
    uint8_t at3C00;  // what a load of 0x3C00 reads after the stores
  };
  const Case cases[] = {{"Kivo-SA1", 0xA5}, {"Kivo-SB1", 0x00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    SaCpuHarness h(c.device);
    h.load(R"(
        ldi r16, 0xA5
        st [0x3BFF], r16
        st [0x3C00], r16
        st [0x3E01], r16
        st [0x2000], r16
        ld r1, [0x8001]
        ld r2, [0x1101]
        ld r3, [0x1401]
        ld r4, [0x1801]
        ld r5, [0x2000]
        ld r6, [0x3C00]
        ld r7, [0xC000]
        ld r8, [0x1281]
        ld r9, [0x1206]
        ld r10, [0x3E01]
end:    bra end
    )");
    Vsim_top& m = h.m();
    m.signature_row[0] = 0x931E;
    m.eeprom_array[1] = 0x42;
    m.fuse_row[1] = 0x37;
    m.config_row[6] = 0x5C;
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(m.sram_base, c.at3C00 ? 0x3C00 : 0x3E00) << "the configuration load's SRAM";
    unsigned written = 0;
    for (uint8_t b : m.sram) written += b == 0xA5;
    EXPECT_EQ(written, c.at3C00 ? 2u : 1u) << "only stores inside the configured SRAM reach a cell";
    EXPECT_EQ(h.reg(1), m.flash_array[0] >> 8) << "0x8001: the high byte of flash word 0";
    EXPECT_EQ(h.reg(2), 0x93);
    EXPECT_EQ(h.reg(3), 0x42);
    EXPECT_EQ(h.reg(4), m.boot_rom[355] >> 8) << "the window's byte 1: the high byte of boot word 0";
    EXPECT_EQ(h.reg(5), 0x00);
    EXPECT_EQ(h.reg(6), c.at3C00);
    EXPECT_EQ(h.reg(7), 0x00) << "beyond the 16 KB flash window";
    EXPECT_EQ(h.reg(8), 0x37);
    EXPECT_EQ(h.reg(9), 0x5C);
    EXPECT_EQ(h.reg(10), 0xA5);
  }
}

// The stack folds into the device's own SRAM: on a 512-byte device (its
// size from the configuration load) a push below its start wraps to the
// top of the data space.
TEST(SaCpu, StackFoldsIntoTheConfiguredSram) {
  SaCpuHarness h("Kivo-SB1");
  h.load(R"(
        ldi r16, 0x00
        ldi r17, 0x3E
        out 0x3d, r16
        out 0x3e, r17
        ldi r18, 0x6B
        push r18
        push r18
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().sram[0], 0x6B) << "the first push stores at 0x3E00";
  EXPECT_EQ(h.m().cpu_sp, 0x3FFE) << "the stack pointer wraps within 0x3E00-0x3FFF";
  EXPECT_EQ(h.m().sram[0x1FF], 0x6B) << "the second push stores at 0x3FFF";
}

// On a device with half the flash (8 KB from the configuration load), the
// flash window repeats the configured size.
TEST(SaCpu, SmallerFlashRepeatsInTheWindow) {
  SaCpuHarness h("Kivo-SB1");
  EXPECT_EQ(h.m().flash_word_mask, 0x0FFF);
  h.load(R"(
        ld r1, [0xA000]
        ld r2, [0xA001]
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(1), h.m().flash_array[0] & 0xFFu);
  EXPECT_EQ(h.reg(2), h.m().flash_array[0] >> 8);
}

// A CPU store to a peripheral is latched at the edge that takes it and
// reaches the addressed slot, alone, in the next cycle; an unmapped address
// selects no slot.
TEST(SaCpu, IoStoreReachesItsSlotInTheNextCycle) {
  SaCpuHarness h;
  h.load(R"(
        ldi r16, 0x5A
st:     st [0x0800], r16
        st [0x00C0], r16
        nop
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("st")));
  h.cycle();  // the second word
  h.cycle();  // the store is latched at this edge
  using kivo::units::slot::kSelect;
  using kivo::units::slot::kWrite;
  const uint32_t slot = sa::dbus::slotWord(h.m(), 28);
  EXPECT_EQ(slot & (kSelect | kWrite), kSelect | kWrite);
  EXPECT_EQ((slot >> 18) & 0xFFFu, 0x800u);
  EXPECT_EQ((slot >> 10) & 0xFFu, 0x5Au);
  EXPECT_EQ(sa::dbus::slotWord(h.m(), 4) & kSelect, 0u);
  h.cycle();
  h.cycle();  // the store to the hole is latched
  for (unsigned k = 0; k < sa::kSlotCount; ++k) EXPECT_EQ(sa::dbus::slotWord(h.m(), k) & kSelect, 0u) << k;
  EXPECT_EQ(sa::dbus::slotWord(h.m(), 0) >> 18, 0x0C0u) << "every slot word carries the address";
}

// Slots of the peripheral bus by IO address: the decode's boundaries and
// the slots out of address order.
TEST(SaCpu, IoAddressesSelectTheirSlots) {
  struct Case {
    unsigned address, slot;
  };
  const Case cases[] = {{0x000, 0}, {0x00B, 2},  {0x00C, 63}, {0x03F, 4},  {0x06E, 8},  {0x0B4, 32},
                        {0x0C0, 63}, {0x101, 17}, {0x102, 63}, {0x47F, 16}, {0x480, 63}, {0x81F, 18},
                        {0x827, 22}, {0xA4F, 24}, {0xA80, 63}, {0xF7F, 31}, {0xF80, 63}};
  for (const Case& c : cases) EXPECT_EQ(sa::dbus::ioSlotOf(c.address), c.slot) << std::hex << c.address;
}

// A PC written by the debugger reads back at once, and the next instruction
// executed is the one at the new PC, not the one fetched for the old PC.
TEST(SaCpu, PcWriteRunsTheInstructionThereNext) {
  SaCpuHarness h;
  qix_test::expectPcWriteRunsTheInstructionThereNext(h);
}

}  // namespace
}  // namespace sa_test
