// Firmware on a booted KA device that is reset by a software reset (IO
// 0x0041): the chip goes through the boot program and its second reset back
// to the application, with the reset flags and SRAM as a program finds them
// after any system reset. The request comes from the program, from a
// debugger while the core is halted, and during a reset already under way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/host_api.h"
#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

// SRAM cells the program uses (SRAM survives every reset but a chip erase).
constexpr uint16_t kFirstFlags = 0x3804;   // IO 0x0040 at the first start
constexpr uint16_t kStarts = 0x3805;       // how often the program started
constexpr uint16_t kSecondFlags = 0x3806;  // IO 0x0040 at every later start
constexpr uint16_t kKept = 0x3807;         // written before the reset, checked after it
constexpr uint16_t kDone = 0x3808;         // 0x5A once the program has run to its end

constexpr uint8_t kFlagPowerOn = 0x01, kFlagBrownOut = 0x02, kFlagSoftware = 0x10;

// At its first start the program records the flags, clears them, opens the
// IO-register protection window and writes REQUEST to IO 0x0041 (1 requests
// a software reset, 0 does nothing and leaves the program waiting at `hang`).
// At every later start it records the flags again and runs to its end.
std::string program(int request) {
  return ".equ REQUEST, " + std::to_string(request) + R"(
        .org    0
start:  ld      r16, [0x0040]
        ld      r17, [0x3805]
        inc     r17
        cmpi    r17, 1
        bfc     1, second       ; not the first start
        st      [0x3804], r16
        st      [0x3805], r17
        ldi     r16, 0xA7
        st      [0x3807], r16
        ldi     r16, 0x3F
        st      [0x0040], r16   ; clear every flag
        ldi     r16, 0xC3
        out     0x34, r16       ; IO-register protection window
        ldi     r16, REQUEST
request: st     [0x0041], r16
hang:   bra     hang
second: st      [0x3806], r16
        st      [0x3805], r17
        ldi     r16, 0x5A
        st      [0x3808], r16
done:   bra     done
)";
}

bool inReset(KaCpuHarness& h) { return h.m().dpiGetModelState(0) & kModelStateReset; }

// What every test checks once the program has started again after the reset.
void expectSecondStart(KaCpuHarness& h, uint8_t flags) {
  EXPECT_FALSE(inReset(h)) << "still in reset, pc " << h.m().cpu_pc;
  EXPECT_EQ(h.sram(kDone), 0x5A) << "the program did not run to its end";
  EXPECT_EQ(h.sram(kStarts), 2);
  EXPECT_EQ(h.sram(kSecondFlags), flags) << "reset flags after the reset";
  EXPECT_EQ(h.sram(kKept), 0xA7) << "SRAM kept across the reset";
}

TEST(KaFirmwareSoftwareReset, ProgramsRequestRestartsTheChipThroughTheBootProgram) {
  KaCpuHarness h;
  h.load(program(1));
  ASSERT_TRUE(runUntil(h, 200, [&] { return h.sram(kStarts) == 1; }));
  EXPECT_EQ(h.sram(kFirstFlags), kFlagPowerOn) << "power-on flag at the first start";
  bool resetSeen = false, bootSeen = false;
  runUntil(h, 20000, [&] {
    resetSeen = resetSeen || inReset(h);
    bootSeen = bootSeen || (h.m().boot_phase_latched & 1u);
    return h.sram(kDone) == 0x5A;
  });
  EXPECT_TRUE(resetSeen);
  EXPECT_TRUE(bootSeen) << "the boot program ran again";
  expectSecondStart(h, kFlagSoftware);
}

// A debugger's view: the program stops at a breakpoint on its request, the
// request is stepped, and the program is run on to its end.
class KaDebuggedSoftwareReset : public ::testing::Test {
 protected:
  Core& core() { return *h.device().getCore(0); }
  unsigned long at(const char* name) {
    const long v = h.symbol(name);
    EXPECT_GE(v, 0) << name;
    return static_cast<unsigned long>(v);
  }
  int breakAt(const char* name) {
    Breakpoint b;
    std::memset(&b, 0, sizeof b);
    b.type = BP_PROGRAM;
    b.address = b.address2 = at(name);
    b.size = 1;
    b.segment = SEG_PROGRAM;
    return core().addBreakpoint(&b);
  }
  // Runs to the breakpoint `id`; false when the run stops elsewhere or
  // lasts more than 20,000 cycles (a cycle callback stops it, as a debugger's
  // user would).
  bool runToBreakpoint(int id) {
    struct Budget {
      Core* core;
      long left;
    } budget{&core(), 20000};
    const int watch = h.device().addCycleCallback(
        [](Model*, void* user) {
          Budget* b = static_cast<Budget*>(user);
          if (--b->left == 0) b->core->stop();
        },
        &budget);
    Breakpoint* halt = core().run(0xFFFFFFFFul);
    h.device().removeCycleCallback(watch);
    return halt != nullptr && halt->id == id;
  }

  KaCpuHarness h;
};

TEST_F(KaDebuggedSoftwareReset, RequestSteppedFromABreakpointEnds) {
  h.load(program(1));
  const int request = breakAt("request");
  const int done = breakAt("done");
  ASSERT_TRUE(runToBreakpoint(request));
  core().step(1);
  ASSERT_TRUE(runToBreakpoint(done)) << "pc " << h.m().cpu_pc;
  expectSecondStart(h, kFlagSoftware);
}

TEST_F(KaDebuggedSoftwareReset, RequestWrittenByTheDebuggerWhileHaltedEnds) {
  h.load(program(0));
  const int hang = breakAt("hang");
  const int done = breakAt("done");
  ASSERT_TRUE(runToBreakpoint(hang));
  const unsigned char one = 1;
  ASSERT_EQ(core().writeMemory(0x0041, 1, &one, SEG_DATA), 1);
  core().removeBreakpoint(hang);
  ASSERT_TRUE(runToBreakpoint(done)) << "pc " << h.m().cpu_pc;
  expectSecondStart(h, kFlagSoftware);
}

// A request that arrives while the chip is already in reset: the debugger's
// write of IO 0x0041 is dropped by the reset, and the reset still ends.
TEST(KaFirmwareSoftwareReset, RequestDuringTheResetIsDroppedAndTheResetEnds) {
  KaCpuHarness h;
  h.load(program(1));
  ASSERT_TRUE(runUntil(h, 2000, [&] { return inReset(h); }));
  for (int i = 0; i < 3; ++i) h.cycle();
  ASSERT_TRUE(inReset(h));
  uint32_t address = 0x0041, length = 1, segment = SEG_DATA, data = 1;
  h.m().dpiPokeMemory(&address, &length, &segment, &data, 0);
  runUntil(h, 20000, [&] { return h.sram(kDone) == 0x5A; });
  expectSecondStart(h, kFlagSoftware);
  EXPECT_EQ(h.m().rstctrl_swreset_pulse, 0);
}

// The host resets the device while the software reset is under way: its
// reset completes, and the program starts with that reset's flags (power-on
// clears the software flag, a brown-out adds its own).
struct HostReset {
  const char* name;
  ResetType kind;
  uint8_t flags;
};

class KaSoftwareResetThenHostReset : public ::testing::TestWithParam<HostReset> {};

TEST_P(KaSoftwareResetThenHostReset, HostResetCompletes) {
  const HostReset& c = GetParam();
  KaCpuHarness h;
  h.load(program(1));
  ASSERT_TRUE(runUntil(h, 2000, [&] { return inReset(h); }));
  h.cycle();
  testing::internal::CaptureStdout();
  h.device().reset(c.kind);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the reset reported a failure";
  runUntil(h, 2000, [&] { return h.sram(kDone) == 0x5A; });
  expectSecondStart(h, c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KaSoftwareResetThenHostReset,
    ::testing::Values(HostReset{"PowerOn", RESET_POWER_ON, kFlagPowerOn},
                      HostReset{"BrownOut", RESET_BROWN_OUT, kFlagBrownOut | kFlagSoftware}),
    [](const ::testing::TestParamInfo<HostReset>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ka_test
