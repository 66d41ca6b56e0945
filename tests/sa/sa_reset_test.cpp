// The SA boot on the running model: each reset kind on every device passes
// through the boot program at 0x1800, whose second reset starts the
// application at 0; a boot that never raises its second reset; and
// firmware written through the host running afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/sa/boot_image.h"
#include "families/sa/constants.h"
#include "families/sa/device_table.h"
#include "tests/common/boot_reset_checks.h"
#include "tests/sa/sa_cpu_harness.h"

namespace sa_test {
namespace {

// Fuse 5 holds the reset pin's mode in bits 3-2: 0xF9 gives the pin to the
// reset controller.
constexpr uint32_t kPinModeFuse = 0x1285;
constexpr uint32_t kResetPinFuse = 0xF9;

void pokeFuse(model_verilated& api, uint32_t address, uint32_t value) { api.dpiPokeFuses(&address, &value); }

class SaBoot : public ::testing::TestWithParam<ResetType> {};

TEST_P(SaBoot, EveryDevicePassesThroughTheBootProgramToTheApplication) {
  for (const qix::DeviceRow* row = sa::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    SaCpuHarness h(row->name);
    EXPECT_EQ(h.printed(), "");
    // The creation's power-on reset ended at the application's start.
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.device().deviceId, (uint32_t{sa::kMakerCode} << 16) | (row->signature1 << 8) | row->signature2)
        << std::hex << h.device().deviceId;
    if (GetParam() == RESET_EXTERNAL) {
      // The boot program copies the pin mode into the configuration at the
      // next power-on.
      pokeFuse(h.api(), kPinModeFuse, kResetPinFuse);
      h.reset(RESET_POWER_ON);
      ASSERT_EQ(h.printed(), "");
    }
    // A CPU reset clears the registers, the stack pointer and the status.
    h.setReg(2, 0x5A);
    h.m().cpu_sreg = 0x81;
    h.m().cpu_sp = 0x3D00;
    qix_test::ResetTrace trace;
    qix_test::expectResetThroughBoot(h, trace, GetParam());
    EXPECT_EQ(h.reg(2), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaBoot, ::testing::Values(RESET_POWER_ON, RESET_EXTERNAL, RESET_BROWN_OUT),
                         qix_test::resetKindName);

// With the factory fuses (0xF5) the reset pin belongs to the debug
// interface, so an external reset request never reaches the reset
// controller: the reset sequence reports it and the application runs on.
TEST(SaBootExternal, FactoryPinModeRefusesTheExternalReset) {
  SaCpuHarness h;
  EXPECT_EQ(h.m().cfg_pin_mode, 1) << "fuse 5 bits 3-2 as the boot program copied them";
  h.reset(RESET_EXTERNAL);
  EXPECT_EQ(h.printed().rfind("type 1 reset not raised after", 0), 0u) << h.printed();
  EXPECT_EQ(h.api().dpiGetModelState(0) & kModelStateReset, 0u);
}

// The reset flags of IO 0x0040 gather the causes until written: the boot's
// own second reset adds none; a brown-out is recorded because the boot
// program's last write of IO 0x0042 (0x07) asks for it with bit 2.
// The debugger reads them, and IO 0x0042 and the prescaler as the boot
// program left them, from the units' own fields.
TEST(SaBootFlags, ResetFlagsRecordTheCauses) {
  SaCpuHarness h;
  auto io = [&h](uint32_t address) {
    uint32_t length = 1, segment = 4, data = 0xEE;
    h.api().dpiPeekMemory(&address, &length, &segment, &data, 0);
    return length == 1 ? static_cast<int>(data) : -1;
  };
  EXPECT_EQ(io(0x0040), 0x01) << "power-on";
  EXPECT_EQ(io(0x0042), 0x06) << "the boot program's 0x07: bit 0 ended the boot phase";
  EXPECT_EQ(io(0x0061), (h.m().mclk_prescale_div << 1) | h.m().mclk_prescale_enable);
  h.reset(RESET_BROWN_OUT);
  ASSERT_EQ(h.printed(), "");
  EXPECT_EQ(io(0x0040), 0x03);
  uint32_t address = 0x0040, length = 1, segment = 4, data = 0;
  h.api().dpiPokeMemory(&address, &length, &segment, &data, 0);
  EXPECT_EQ(io(0x0040), 0x03) << "read only for the debugger";
}

// Firmware resets the device through IO 0x0041 only inside the protection
// window that the key 0xC3 at IO 0x0034 opens: the reset runs the boot
// program again and records the software reset in IO 0x0040 bit 4.
TEST(SaBootSoftware, SoftwareResetNeedsTheProtectionWindow) {
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key);
    SaCpuHarness h;
    h.load(std::string(key ? "        ldi r16, 0xC3\n        out 0x34, r16\n" : "") + R"(
        ldi r17, 1
        st [0x0041], r17
        inc r20
end:    bra end
    )");
    ASSERT_EQ(h.printed(), "");
    h.setReg(20, 0);
    h.m().reset_flags = 0;
    for (int i = 0; i < 20; ++i) h.cycle();
    EXPECT_EQ((h.m().reset_flags >> 4) & 1u, key ? 1u : 0u);
    EXPECT_EQ(h.reg(20), key ? 0 : 1) << "without the key the program runs on; the reset clears r20";
    if (key) {
      for (int i = 0; i < 400 && h.api().dpiGetPC(0) != 0x1800u; ++i) h.cycle();
      EXPECT_EQ(h.api().dpiGetPC(0), 0x1800u) << "the boot program runs again";
    }
  }
}

// The CPU reads the reset controller's registers, and writes the main
// clock's prescaler (IO 0x0061) only inside the protection window.
TEST(SaBootRegisters, CpuReadsTheResetRegistersAndSwitchesThePrescalerOff) {
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key);
    SaCpuHarness h;
    h.load(std::string(R"(
        ld r16, [0x0040]
        ld r17, [0x0042]
        ldi r21, 0x00
)") + (key ? "        ldi r20, 0xC3\n        out 0x34, r20\n" : "") + R"(
        st [0x0061], r21
        nop
        nop
        ld r18, [0x0061]
end:    bra end
    )");
    const uint8_t before = static_cast<uint8_t>(h.m().mclk_prescale_div << 1 | h.m().mclk_prescale_enable);
    ASSERT_NE(before, 0);
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.reg(16), 0x01) << "power-on";
    EXPECT_EQ(h.reg(17), 0x06);
    EXPECT_EQ(h.reg(18), key ? 0x00 : before);
  }
}

// A boot program that never raises its second reset (its entry word made a
// branch to itself) is reported, and with the program restored a reset
// succeeds again.
TEST(SaBootFailure, BootProgramWithoutItsSecondResetIsReported) {
  SaCpuHarness h;
  qix_test::expectBootWithoutSecondResetReported(h, sa::boot::kWords, "second reset not raised after 10001 cycles, pc = 0x180");
}

// A program written into flash through the host's memory interface runs
// from address 0 after a reset; its result reads back through the data
// space at the start of the device's SRAM (0x3C00 on SA, 0x3E00 on SB).
TEST(SaBootFirmware, ProgramLoadedThroughTheHostStoresItsResult) {
  struct Case {
    const char* device;
    uint8_t sramPage;
  };
  for (const Case& c : {Case{"Kivo-SA3", 0x3C}, Case{"Kivo-SB1", 0x3E}}) {
    SCOPED_TRACE(c.device);
    SaCpuHarness h(c.device);
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(
        "        ldi r16, 0\n"
        "        ldi r26, 0x00\n"  // X = the start of SRAM
        "        ldi r27, " + std::to_string(c.sramPage) + "\n" + R"(
loop:   inc r16
        st [x], r16
        bra loop
    )");
    ASSERT_TRUE(p.ok());
    for (std::size_t i = 0; i < p.words.size(); ++i) {
      const unsigned char bytes[2] = {static_cast<unsigned char>(p.words[i]), static_cast<unsigned char>(p.words[i] >> 8)};
      ASSERT_EQ(h.device().getCore(0)->writeMemory(p.origin + 2 * i, 2, bytes, SEG_PROGRAM), 2);
    }
    h.reset();
    ASSERT_EQ(h.printed(), "");
    h.device().cycle(300);
    unsigned char count = 0;
    ASSERT_EQ(h.device().getCore(0)->readMemory(c.sramPage * 0x100u, 1, &count, SEG_DATA), 1);
    EXPECT_GT(count, 20);
    EXPECT_LE(static_cast<uint8_t>(h.reg(16) - count), 1) << "the store follows the increment";
    EXPECT_LT(h.api().dpiGetPC(0), 2u * p.words.size());
  }
}

}  // namespace
}  // namespace sa_test
