// The MA boot: each reset kind on every device passes through the boot
// program at 0x1800, whose second reset starts the application at 0; the
// external reset as the fuses give the pin; a boot that never raises its
// second reset; and firmware written through the host running afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/ma/boot_image.h"
#include "families/ma/constants.h"
#include "families/ma/device_table.h"
#include "tests/common/boot_reset_checks.h"
#include "tests/common/reset_trace.h"
#include "tests/ma/ma_cpu_harness.h"

namespace ma_test {
namespace {

// Fuse 5 holds the reset pin's mode in bits 3-2: 0xF9 gives the pin to the
// reset controller, the factory value 0xF5 to the debug interface.
constexpr uint32_t kPinModeFuse = 0x1285;
constexpr uint32_t kResetPinFuse = 0xF9;

void pokeFuse(model_verilated& api, uint32_t address, uint32_t value) { api.dpiPokeFuses(&address, &value); }

class MaBoot : public ::testing::TestWithParam<ResetType> {};

TEST_P(MaBoot, EveryDevicePassesThroughTheBootProgramToTheApplication) {
  for (const qix::DeviceRow* row = ma::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    MaCpuHarness h(row->name);
    EXPECT_EQ(h.printed(), "");
    // The creation's power-on reset ended at the application's start.
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.device().deviceId, (uint32_t{ma::kMakerCode} << 16) | (ma::kSignatureByte1 << 8) | row->signature2)
        << std::hex << h.device().deviceId;
    if (GetParam() == RESET_EXTERNAL) {
      // The boot program copies the pin mode into the configuration at the
      // next power-on.
      pokeFuse(h.api(), kPinModeFuse, kResetPinFuse);
      h.reset(RESET_POWER_ON);
      ASSERT_EQ(h.printed(), "");
    }
    // The core keeps its registers across its resets; the boot program
    // leaves r2 alone.
    h.setReg(2, 0x5A);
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
    EXPECT_EQ(trace.samples[runs[1].second].pc, ma::boot::kEntryWordAddress * 2u);
    EXPECT_EQ(trace.samples[runs[1].second].pc, 0x1800u);
    EXPECT_EQ(trace.samples[runs[3].second].pc, 0u);
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
    EXPECT_EQ(h.m().cpu_sreg, 0);
    EXPECT_EQ(h.reg(2), 0x5A);
    EXPECT_EQ(h.m().boot_rom_start, 0) << "the boot program ended the boot phase";

    // Erased flash runs on without another reset.
    trace.samples.clear();
    h.device().cycle(2000);
    EXPECT_EQ(trace.runs().size(), 1u);
    EXPECT_FALSE(trace.samples.back().resetActive);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MaBoot, ::testing::Values(RESET_POWER_ON, RESET_EXTERNAL, RESET_BROWN_OUT),
                         qix_test::resetKindName);

// With the factory fuses the reset pin belongs to the debug interface, so an
// external reset request never reaches the reset controller: the reset
// sequence reports it and the application keeps running.
TEST(MaBootExternal, FactoryPinModeRefusesTheExternalReset) {
  MaCpuHarness h;
  h.reset(RESET_EXTERNAL);
  EXPECT_EQ(h.printed().rfind("type 1 reset not raised after", 0), 0u) << h.printed();
  EXPECT_EQ(h.api().dpiGetModelState(0) & kModelStateReset, 0u);
}

// A boot program that never raises its second reset (its entry word made a
// branch to itself) is reported, and with the program restored a reset
// succeeds again.
TEST(MaBootFailure, BootProgramWithoutItsSecondResetIsReported) {
  MaCpuHarness h;
  qix_test::expectBootWithoutSecondResetReported(h, ma::boot::kWords, "second reset not raised after 10001 cycles, pc = 0x180");
}

// The bundled example written into flash through the host's memory
// interface runs from address 0 after a reset: the count it stores at the
// start of SRAM reads back through the data space.
TEST(MaBootFirmware, ExampleProgramLoadedThroughTheHostStoresItsCount) {
  MaCpuHarness h("Kivo-MA3");
  qix_test::expectExampleCountRunsFromTheHost(h, 0x3800);
}

}  // namespace
}  // namespace ma_test
