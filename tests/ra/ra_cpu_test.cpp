// Firmware on the RA core, its fetch path and its data bus, run from flash
// after the boot; and debugging it through the host interface as a debugger
// does (breakpoint records, run of the core, its registers and memory).
#include <gtest/gtest.h>

#include <string>

#include <cstring>

#include "families/ra/state.h"
#include "families/ra/units/cpu_logic.h"
#include "framework/host_api.h"
#include "tests/common/cpu_steps.h"
#include "tests/common/debug_checks.h"
#include "tests/common/firmware_device.h"

namespace {

using Device = qix_test::FirmwareDevice<Vsim_top>;

// Cycles per instruction class, measured with the cycle counter: the same
// table as every core of the design.
TEST(RaCpu, EveryClassTakesItsCycleCount) {
  Device h("Kivo-RA4");
  h.load(qix_test::cycleClassProgram(0x3F00));
  qix_test::setCycleClassOperands(h, 0x3F00);
  qix_test::expectClassCycleCounts(h, 3);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_EQ(h.reg(2), 0x11) << "the general-purpose register written by out reads back over the data bus";
  EXPECT_EQ(h.read(0x3F10), h.reg(1)) << "the direct store";
  EXPECT_EQ(h.m().gpio_reg[1], 0x02) << "ioset sets bit 1 of IO 0x1d";
  EXPECT_EQ(h.m().gpio_reg[2], 0x11) << "the store through the data bus";
}

// The data space as the CPU's loads see it: the memories and rows at their
// addresses, holes reading 0, a store into a hole leaving the SRAM alone.
TEST(RaCpu, LoadsReadEachRegionOfTheDataSpace) {
  Device h("Kivo-RB4");
  h.load(R"(
        ldi r16, 0xA5
        st [0x3FFF], r16
        st [0x2000], r16
        st [0x3EFF], r16
        ld r1, [0x8001]
        ld r2, [0x1101]
        ld r3, [0x1401]
        ld r4, [0x1801]
        ld r5, [0x2000]
        ld r6, [0x3FFF]
        ld r7, [0x9001]
        ld r8, [0x1281]
        ld r9, [0x1206]
        ld r10, [0x3F00]
end:    bra end
  )");
  Vsim_top& m = h.m();
  m.signature_row[0] = 0x931E;
  m.eeprom[1] = 0x42;
  m.fuse_row[1] = 0x37;
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(m.sram[0xFF], 0xA5);
  EXPECT_EQ(h.reg(1), m.flash[0] >> 8) << "0x8001: the high byte of flash word 0";
  EXPECT_EQ(h.reg(2), 0x93);
  EXPECT_EQ(h.reg(3), 0x42);
  EXPECT_EQ(h.reg(4), m.boot_rom[355] >> 8) << "the window's byte 1: the high byte of boot word 0";
  EXPECT_EQ(h.reg(5), 0x00);
  EXPECT_EQ(h.reg(6), 0xA5);
  EXPECT_EQ(h.reg(7), m.flash[0] >> 8) << "the flash repeats above its 4 KB";
  EXPECT_EQ(h.reg(8), 0x37);
  EXPECT_EQ(h.reg(9), m.config_row[6]) << "the configuration row the boot program reads";
  EXPECT_EQ(h.reg(10), 0x00) << "the stores into the holes reached no SRAM";
}

// The SRAM a device has: 256 bytes at 0x3F00, or 128 that repeat in that
// window; the host reads the stored bytes back at every address they answer.
TEST(RaCpu, SramStoresReadBackWhereTheDeviceHasThem) {
  struct Case {
    const char* device;
    bool small;
  };
  for (const Case& c : {Case{"Kivo-RA2", false}, Case{"Kivo-RD3", true}}) {
    SCOPED_TRACE(c.device);
    Device h(c.device);
    h.load(R"(
        ldi r16, 0x3C
        st [0x3F10], r16
        ldi r16, 0xC3
        st [0x3FF0], r16
        ld r17, [0x3F90]
end:    bra end
    )");
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.read(0x3FF0), 0xC3);
    EXPECT_EQ(h.read(0x3F10), 0x3C);
    EXPECT_EQ(h.read(0x3F90), c.small ? 0x3C : 0x00) << "128 bytes repeat in the window";
    EXPECT_EQ(h.reg(17), c.small ? 0x3C : 0x00);
    EXPECT_EQ(h.read(0x3E00), -1) << "below the SRAM";
  }
}

// A PC written by the debugger reads back at once, and the next instruction
// executed is the one at the new PC, not the one fetched for the old PC.
TEST(RaCpu, PcWriteRunsTheInstructionThereNext) {
  Device h("Kivo-RA3");
  qix_test::expectPcWriteRunsTheInstructionThereNext(h);
}

// The program counter wraps within the device's flash: on a 2 KB device the
// step from the last word goes to word 0.
TEST(RaCpu, ProgramCounterWrapsAtTheEndOfTheFlash) {
  Device h("Kivo-RC4");
  h.load(R"(
        inc r20
        bra done
done:   bra done
        .org 0x7FE
last:   inc r21
  )");
  h.setReg(20, 0);
  h.setReg(21, 0);
  const uint32_t pc = 0x3FF;  // word address of `last`
  h.api().dpiSetPC(&pc, 0);
  h.m().eval();
  ASSERT_TRUE(h.runTo(h.symbol("done")));
  EXPECT_EQ(h.reg(21), 1);
  EXPECT_EQ(h.reg(20), 1) << "word 0 ran after the last word";
}

// ---- debugging through the host interface -------------------------------------

using qix_test::breakpointRecord;
using qix_test::WatchCase;

const std::string kAccesses = qix_test::debugAccessesProgram(0x3F10, 0x0400);

class RaDebug : public ::testing::Test {
 protected:
  void SetUp() override { h.load(kAccesses); }
  unsigned long at(const char* name) { return h.at(name); }
  unsigned long pc() { return h.pc(); }
  Device h{"Kivo-RA4"};
};

TEST_F(RaDebug, ProgramBreakpointStopsTheRunBeforeItsInstruction) {
  qix_test::expectProgramBreakpointStopsBefore(h.core(), h, at("io_r"), [this] { return pc(); });
}

TEST_F(RaDebug, BreakInstructionStopsTheRun) {
  ASSERT_NO_FATAL_FAILURE(qix_test::expectBreakInstructionStops(h.core(), h));
}

class RaWatch : public RaDebug, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(RaWatch, FiresOnTheWatchedAccessesOnly) { qix_test::expectWatchHits(h.core(), GetParam(), at("end")); }

const WatchCase kWatchCases[] = {
    {"sram write", SEG_DATA, 0x3F10, BP_WRITE, {{0x3F10, BP_WRITE}}},
    {"sram access", SEG_DATA, 0x3F10, BP_ACCESS, {{0x3F10, BP_WRITE}, {0x3F10, BP_READ}}},
    {"sram neighbour", SEG_DATA, 0x3F11, BP_ACCESS, {}},
    {"io write", SEG_IO, 0x0400, BP_WRITE, {{0x0400, BP_WRITE}}},
    {"io read", SEG_IO, 0x0400, BP_READ, {{0x0400, BP_READ}}},
    {"cpu register", SEG_IO, 0x003D, BP_WRITE, {{0x003D, BP_WRITE}}},
    {"eeprom read", SEG_EEPROM, 0x10, BP_READ, {{0x10, BP_READ}}},
    {"eeprom write", SEG_EEPROM, 0x12, BP_WRITE, {{0x12, BP_WRITE}}},
    // The EEPROM offset 0x10 is not IO 0x0010, which the program reads too.
    {"eeprom offset is not an io address", SEG_EEPROM, 0x10, BP_ACCESS, {{0x10, BP_READ}}},
    {"register write", SEG_REGFILE, 20, BP_WRITE, {{20, BP_WRITE}}},
};
INSTANTIATE_TEST_SUITE_P(Accesses, RaWatch, ::testing::ValuesIn(kWatchCases),
                         qix_test::watchCaseName);

}  // namespace

namespace {

// The sleep instruction with sleep enabled (IO 0x50) stops the core: the
// model state shows it asleep (bit 1) and the PC stays; without the enable
// it runs on like a nop; a reset wakes the device into the boot again.
TEST(RaSleep, SleepInstructionStopsTheCoreUntilAReset) {
  Device h("Kivo-RB2");
  h.load(R"(
        ldi r16, 0x01
        st [0x0050], r16
        inc r20
asleep: sleep
        inc r21
end:    bra end
  )");
  h.setReg(20, 0);
  h.setReg(21, 0);
  ASSERT_TRUE(h.runTo(h.symbol("asleep")));
  h.cycle(20);
  EXPECT_EQ(h.api().dpiGetModelState(0) & 2u, 2u) << "asleep";
  EXPECT_EQ(h.reg(21), 0) << "the instruction after sleep did not run";
  const uint32_t pc = h.api().dpiGetPC(0);
  h.cycle(50);
  EXPECT_EQ(h.api().dpiGetPC(0), pc);
  h.reset();
  EXPECT_EQ(h.printed(), "");
  EXPECT_EQ(h.api().dpiGetModelState(0), 0u);

  Device plain("Kivo-RB2");
  plain.load(R"(
asleep: sleep
        inc r21
end:    bra end
  )");
  plain.setReg(21, 0);
  ASSERT_TRUE(plain.runTo(plain.symbol("end")));
  EXPECT_EQ(plain.reg(21), 1) << "sleep without the enable runs on";
  EXPECT_EQ(plain.api().dpiGetModelState(0) & 2u, 0u);
}

}  // namespace

namespace {

// A request line of the interrupt controller (here raised by the test, as a
// peripheral's flag and enable would) enters its one-word vector after the
// current instruction once interrupts are enabled, and the return from the
// handler resumes the interrupted loop; IO 0x111 shows level 0 executing
// while the handler runs, and one request enters once.
TEST(RaInterrupt, RequestEntersItsOneWordVectorAndReturns) {
  Device h("Kivo-RA4");
  h.load(R"(
        .org 0
        bra start
        bra start
        bra start
        bra handler       ; vector 3: request line 2
start:  fset 7
loop:   inc r20
        bra loop
handler:
        inc r21
        in r22, 0x3f
        reti
  )");
  h.setReg(20, 0);
  h.setReg(21, 0);
  h.cycle(20);
  EXPECT_EQ(h.reg(21), 0) << "no request, no entry";
  const uint8_t before = h.reg(20);
  EXPECT_GT(before, 0);
  h.m().irq_request = 1u << 2;
  ASSERT_TRUE(h.runTo(h.symbol("handler"), 200));
  h.m().irq_request = 0;  // the peripheral's flag is cleared in the handler
  h.step();
  EXPECT_EQ(h.read(0x111, SEG_DATA), 0x01) << "level 0 executing";
  ASSERT_TRUE(h.runTo(h.symbol("loop"), 200));
  EXPECT_EQ(h.reg(21), 1);
  EXPECT_EQ(h.reg(22) & 0x80, 0x80) << "the controller's level, not the status register, blocks nesting";
  EXPECT_EQ(h.read(0x111, SEG_DATA), 0x00);
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF) << "the return address was popped";
  h.cycle(20);
  EXPECT_EQ(h.reg(21), 1) << "one entry per request";
}

}  // namespace

namespace {

// The host's view of a running device's core: the registers it writes take
// effect in the firmware, the counters count main-clock cycles from the
// values written, and the register file cannot be watched for reads.
TEST(RaHost, RegistersAndCountersReadAndWriteOnARunningDevice) {
  Device h("Kivo-RD4");
  h.load(R"(
loop:   mov r1, r0
        inc r0
        bra loop
  )");
  Core& core = h.core();
  unsigned long v = 0;
  ASSERT_GT(core.peekReg(258, &v), 0);
  EXPECT_EQ(v, 0x3FFFul) << "SP after the reset";
  ASSERT_GT(core.pokeReg(0, 0x40), 0);
  ASSERT_GT(core.pokeReg(260, 1000), 0);
  ASSERT_GT(core.pokeReg(261, 0x123456789ul), 0);
  h.cycle(10);
  ASSERT_GT(core.peekReg(260, &v), 0);
  EXPECT_EQ(v, 1010ul);
  ASSERT_GT(core.peekReg(261, &v), 0);
  EXPECT_EQ(v, 0x123456789ul + 10);
  EXPECT_GE(h.reg(1), 0x40) << "the firmware continued from the written r0";
  ASSERT_GT(core.peekReg(256, &v), 0);
  EXPECT_LT(v, 6ul) << "a byte address inside the loop";
  Breakpoint b = breakpointRecord(BP_READ, 3, 1, SEG_REGFILE);
  EXPECT_LE(core.addBreakpoint(&b), 0) << "register-file reads cannot be watched";
}

}  // namespace

namespace {

// The stack pointer stays in the SRAM the device has: on a 128-byte device
// a store of 0x05 to its low byte and 0x12 to its high byte give 0x3F85.
TEST(RaCpu, StackPointerStaysInTheDevicesSram) {
  struct Case {
    const char* device;
    uint16_t sp;
  };
  for (const Case& c : {Case{"Kivo-RA4", 0x3F05}, Case{"Kivo-RC3", 0x3F85}}) {
    SCOPED_TRACE(c.device);
    Device h(c.device);
    h.load(R"(
        ldi r16, 0x05
        ldi r17, 0x12
        out 0x3d, r16
        out 0x3e, r17
end:    bra end
    )");
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.m().cpu_sp, c.sp);
  }
}

}  // namespace
