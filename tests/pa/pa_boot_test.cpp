// The PA boot: each reset kind on every device passes through the boot
// program at 0x1800, whose second reset starts the application at 0; the
// external reset as fuse 5 gives the pin; a boot that never raises its
// second reset; and firmware written through the host running afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/pa/boot_image.h"
#include "families/pa/constants.h"
#include "families/pa/device_table.h"
#include "tests/common/boot_reset_checks.h"
#include "tests/common/reset_trace.h"
#include "tests/pa/pa_harness.h"

namespace pa_test {
namespace {

// Fuse 5 bits 3-2 give the reset pin to the reset when they are 2 or 3; the
// factory value 0xC4 (1) does not.
constexpr uint32_t kPinModeFuse = 0x1285;

void pokeFuse(model_verilated& api, uint32_t address, uint32_t value) { api.dpiPokeFuses(&address, &value); }

class PaBoot : public ::testing::TestWithParam<ResetType> {};

TEST_P(PaBoot, EveryDevicePassesThroughTheBootProgramToTheApplication) {
  for (const qix::DeviceRow* row = pa::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    PaHarness h(row->name);
    EXPECT_EQ(h.printed(), "");
    // The creation's power-on reset ended at the application's start.
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.device().deviceId, (uint32_t{pa::kMakerCode} << 16) | (pa::kSignatureByte1 << 8) | row->signature2)
        << std::hex << h.device().deviceId;
    if (GetParam() == RESET_EXTERNAL) pokeFuse(h.api(), kPinModeFuse, 0xC8);
    // A CPU reset clears the registers and the stack pointer goes to the top.
    h.setReg(10, 0x5A);
    h.m().cpu_sreg = 0x81;
    h.m().cpu_sp = 0x3A00;

    qix_test::ResetTrace trace;
    trace.model = &h.api();
    ASSERT_GE(h.device().addCycleCallback(&qix_test::ResetTrace::record, &trace), 0);
    h.reset(GetParam());
    ASSERT_EQ(h.printed(), "");
    // Reset active, released into the boot program at 0x1800, raised again
    // by the boot program, released into the application at 0.
    const auto runs = trace.runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].first);
    EXPECT_EQ(trace.samples[runs[1].second].pc, pa::kBootPc);
    EXPECT_EQ(trace.samples[runs[3].second].pc, 0u);
    EXPECT_LT(trace.samples.size(), std::size_t{pa::kResetCycleLimit});
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
    EXPECT_EQ(h.m().cpu_sreg, 0);
    EXPECT_EQ(h.reg(10), 0);
    EXPECT_EQ(h.m().boot_rom_start, 0) << "the boot program ended the boot phase";
    // What the boot program left: the unlocked level and IO 0x0042's bits 1-2.
    EXPECT_EQ(h.read(0x0042, SEG_IO), 0x06);

    // Erased flash runs on without another reset.
    trace.samples.clear();
    h.device().cycle(2000);
    EXPECT_EQ(trace.runs().size(), 1u);
    EXPECT_FALSE(trace.samples.back().resetActive);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PaBoot, ::testing::Values(RESET_POWER_ON, RESET_EXTERNAL, RESET_BROWN_OUT),
                         qix_test::resetKindName);

// With the factory fuse 5 the reset pin is not the reset's, so an external
// reset request never reaches the reset controller: the reset sequence
// reports it and the application keeps running. Fuse 5 bits 3-2 = 2 or 3
// give it the pin.
TEST(PaBootExternal, ThePinResetsOnlyWhenFuse5GivesItThePin) {
  struct Case {
    uint8_t fuse5;
    bool resets;
  };
  const Case cases[] = {{0xC4, false}, {0xC0, false}, {0xC8, true}, {0xCC, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.fuse5));
    PaHarness h;
    pokeFuse(h.api(), kPinModeFuse, c.fuse5);
    h.reset(RESET_EXTERNAL);
    if (c.resets) {
      EXPECT_EQ(h.printed(), "");
      EXPECT_EQ(h.read(0x0040, SEG_IO) & 0x06, 0x04) << "the external flag";
    } else {
      EXPECT_EQ(h.printed().rfind("type 1 reset not raised after", 0), 0u) << h.printed();
    }
    EXPECT_EQ(h.api().dpiGetModelState(0) & kModelStateReset, 0u);
  }
}

// A boot program that never raises its second reset (its entry word made a
// branch to itself) is reported when the budget is spent, and with the
// program restored a reset succeeds again.
TEST(PaBootFailure, BootProgramWithoutItsSecondResetIsReported) {
  PaHarness h;
  qix_test::expectBootWithoutSecondResetReported(h, pa::boot::kWords, "second reset not raised after 100001 cycles, pc = 0x180");
}

// A software reset (IO 0x0041 bit 0 behind the IO key) takes the device
// through the boot program again, which starts the application anew; the
// reset flags record it. A write without the key does nothing.
TEST(PaBootSoftware, ProtectedWriteResetsThroughTheBootProgram) {
  PaHarness h;
  h.load(R"(
        .org 0
start:  ld    r16, [0x3800]
        inc   r16
        st    [0x3800], r16
        cmpi  r16, 1
        bfc   1, done
        ldi   r17, 1
        st    [0x0041], r17        ; no key: ignored
        ldi   r18, 20
delay:  dec   r18
        bfc   1, delay
        st    [0x3801], r17        ; still running
        ldi   r17, 0xC3
        st    [0x0034], r17
        ldi   r17, 1
        st    [0x0041], r17        ; the software reset
spin:   bra   spin
done:   ld    r20, [0x0040]
stop:   bra   stop
  )");
  qix_test::ResetTrace trace;
  trace.model = &h.api();
  ASSERT_GE(h.device().addCycleCallback(&qix_test::ResetTrace::record, &trace), 0);
  for (int i = 0; i < 3000 && h.reg(20) == 0; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), 2) << "the application ran twice";
  EXPECT_EQ(h.sram(0x3801), 1) << "the write without the key reset nothing";
  EXPECT_EQ(h.reg(20) & 0x10, 0x10) << "the software-reset flag";
  const auto runs = trace.runs();
  ASSERT_EQ(runs.size(), 5u) << "running, the reset, the boot program, its second reset, running";
  EXPECT_EQ(trace.samples[runs[2].second].pc, pa::kBootPc);
}

// The bundled example written into flash through the host's memory
// interface runs from address 0 after a reset: the count it stores at the
// start of SRAM reads back through the data space.
TEST(PaBootFirmware, ExampleProgramLoadedThroughTheHostStoresItsCount) {
  PaHarness h("Kivo-PA2");
  qix_test::expectExampleCountRunsFromTheHost(h, 0x3800);
}

}  // namespace
}  // namespace pa_test
