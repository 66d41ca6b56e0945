// The RA boot: each reset kind on every device passes through the boot
// program, whose second reset starts the application at 0; what the boot
// leaves in the registers; the external reset as the fuses give the pin; a
// boot that never raises its second reset; and firmware written through the
// host running afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "families/ra/boot_image.h"
#include "families/ra/constants.h"
#include "families/ra/device_table.h"
#include "families/ra/state.h"
#include "tests/common/boot_reset_checks.h"
#include "tests/common/firmware_device.h"
#include "tests/common/reset_trace.h"

namespace {

using Device = qix_test::FirmwareDevice<Vsim_top>;

// Fuse 5 holds the reset pin's mode in bits 3-2: 0xF9 gives the pin to the
// reset controller, the factory value 0xF5 to the debug interface.
constexpr uint32_t kPinModeFuse = 0x1285;
constexpr uint32_t kResetPinFuse = 0xF9;

void pokeFuse(model_verilated& api, uint32_t address, uint32_t value) { api.dpiPokeFuses(&address, &value); }

uint32_t peekIo(model_verilated& api, uint32_t address) {
  uint32_t length = 1, segment = 1, data = 0;
  api.dpiPeekMemory(&address, &length, &segment, &data, 0);
  return length == 1 ? data : 0x100;
}

class RaBoot : public ::testing::TestWithParam<ResetType> {};

TEST_P(RaBoot, EveryDevicePassesThroughTheBootProgramToTheApplication) {
  for (const qix::DeviceRow* row = ra::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    Device h(row->name);
    EXPECT_EQ(h.printed(), "");
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.device().deviceId, (uint32_t{ra::kMakerCode} << 16) | (row->signature1 << 8) | row->signature2)
        << std::hex << h.device().deviceId;
    // What the boot program leaves: the power-on flag, the boot flag cleared
    // with the external reset and brown-out recording allowed, oscillator 0
    // at its reset setting, the revision.
    const uint32_t expected[][2] = {{0x040, 0x01}, {0x042, 0x06}, {0x071, 0xA0}, {0xF01, 0x01}};
    for (const auto& e : expected) EXPECT_EQ(peekIo(h.api(), e[0]), e[1]) << std::hex << e[0];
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
    h.m().cpu_sp = 0x3F20;

    qix_test::ResetTrace trace;
    trace.model = &h.api();
    ASSERT_GE(h.device().addCycleCallback(&qix_test::ResetTrace::record, &trace), 0);
    h.reset(GetParam());
    ASSERT_EQ(h.printed(), "");
    // Reset active, released into the boot program, raised again by the
    // boot program, released into the application at 0. A power-on reset
    // restores the largest flash, so the boot starts at 0x800; any other
    // reset keeps the sizes: 0x800 on a 4 KB device, 0 on a 2 KB one.
    const uint32_t bootPc = GetParam() == RESET_POWER_ON || row->flashSize == 4096 ? 0x800u : 0u;
    const auto runs = trace.runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].first);
    EXPECT_EQ(trace.samples[runs[1].second].pc, bootPc);
    EXPECT_EQ(trace.samples[runs[3].second].pc, 0u);
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
    EXPECT_EQ(h.m().cpu_sreg, 0);
    EXPECT_EQ(h.reg(2), 0x5A);
    EXPECT_EQ(h.m().boot_rom_start, 0) << "the boot program ended the boot phase";
    const uint32_t flag = GetParam() == RESET_POWER_ON ? 0x01 : GetParam() == RESET_EXTERNAL ? 0x05 : 0x03;
    EXPECT_EQ(peekIo(h.api(), 0x040), flag);

    // Erased flash runs on without another reset.
    trace.samples.clear();
    h.cycle(2000);
    EXPECT_EQ(trace.runs().size(), 1u);
    EXPECT_FALSE(trace.samples.back().resetActive);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RaBoot, ::testing::Values(RESET_POWER_ON, RESET_EXTERNAL, RESET_BROWN_OUT),
                         qix_test::resetKindName);

// With the factory fuses the reset pin belongs to the debug interface, so an
// external reset request never reaches the reset controller: the reset
// sequence reports it and the application keeps running.
TEST(RaBootExternal, FactoryPinModeRefusesTheExternalReset) {
  Device h("Kivo-RB3");
  h.reset(RESET_EXTERNAL);
  EXPECT_EQ(h.printed(), "type 1 reset not raised after 10001 cycles\n");
  EXPECT_EQ(h.api().dpiGetModelState(0) & kModelStateReset, 0u);
  EXPECT_EQ(peekIo(h.api(), 0x040), 0x01u) << "not even a flag";
}

// A boot program that never raises its second reset (its entry word made a
// branch to itself) is reported, and with the program restored a reset
// succeeds again.
TEST(RaBootFailure, BootProgramWithoutItsSecondResetIsReported) {
  Device h("Kivo-RA4");
  qix_test::expectBootWithoutSecondResetReported(h, ra::boot::kWords, "second reset not raised after 10001 cycles, pc = 0x0800");
}

TEST(RaBootSib, IdentificationText) {
  Device h("Kivo-RC4");
  uint32_t text[8] = {};
  h.api().dpiGetSib(text);
  char chars[33] = {};
  std::memcpy(chars, text, 32);
  EXPECT_STREQ(chars, "kivoQIX P:0D:0-3M2 (01.59B14.0)");
}

}  // namespace
