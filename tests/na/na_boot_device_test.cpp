// The NA boot on the model: each reset kind on every device passes through
// the boot program at 0x1800, whose second reset starts the application at
// 0; the external reset as the fuses give the pin; a boot that never raises
// its second reset; the values the application finds in the clock
// controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/na/boot_image.h"
#include "families/na/constants.h"
#include "families/na/device_table.h"
#include "families/na/state.h"
#include "tests/common/firmware_device.h"
#include "tests/common/reset_trace.h"

namespace {

using Harness = qix_test::FirmwareDevice<Vsim_top>;

// Fuse 5 holds the reset pin's mode in bits 3-2: 0xF9 gives the pin to the
// reset controller, the factory value 0xF5 to the debug interface.
constexpr uint32_t kPinModeFuse = 0x1285;
constexpr uint32_t kResetPinFuse = 0xF9;

void pokeFuse(model_verilated& api, uint32_t address, uint32_t value) { api.dpiPokeFuses(&address, &value); }

// Resets the device and checks the host's view of it: reset active, released
// into the boot program at 0x1800, raised again by the boot program,
// released into the application at 0.
void expectBootSequence(Harness& h, ResetType kind) {
  qix_test::ResetTrace trace;
  trace.model = &h.api();
  const int id = h.device().addCycleCallback(&qix_test::ResetTrace::record, &trace);
  ASSERT_GE(id, 0);
  h.reset(kind);
  h.device().removeCycleCallback(id);
  ASSERT_EQ(h.printed(), "");
  const auto runs = trace.runs();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[0].first);
  EXPECT_EQ(trace.samples[runs[1].second].pc, na::boot::kEntryWordAddress * 2u);
  EXPECT_EQ(trace.samples[runs[1].second].pc, 0x1800u);
  EXPECT_TRUE(runs[2].first);
  EXPECT_EQ(trace.samples[runs[3].second].pc, 0u);
  EXPECT_EQ(h.api().dpiGetPC(0), 0u);
}

class NaBoot : public ::testing::TestWithParam<ResetType> {};

TEST_P(NaBoot, EveryDevicePassesThroughTheBootProgramToTheApplication) {
  for (const qix::DeviceRow* row = na::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    Harness h(row->name);
    EXPECT_EQ(h.printed(), "");
    // The creation's power-on reset ended at the application's start.
    EXPECT_EQ(h.api().dpiGetPC(0), 0u);
    EXPECT_EQ(h.device().deviceId, (uint32_t{na::kMakerCode} << 16) | (uint32_t{row->signature1} << 8) | row->signature2)
        << std::hex << h.device().deviceId;
    // Registers the application would have left behind; a CPU reset clears
    // the register file.
    h.setReg(2, 0x5A);
    h.m().cpu_sreg = 0x81;
    h.m().cpu_sp = 0x3E10;
    expectBootSequence(h, GetParam());
    EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
    EXPECT_EQ(h.m().cpu_sreg, 0);
    EXPECT_EQ(h.reg(2), 0);
    EXPECT_EQ(h.m().boot_rom_start, 0) << "the boot program ended the boot phase";
    // Erased flash runs on without another reset.
    qix_test::ResetTrace trace;
    trace.model = &h.api();
    h.device().addCycleCallback(&qix_test::ResetTrace::record, &trace);
    h.cycle(500);
    EXPECT_EQ(trace.runs().size(), 1u);
    EXPECT_FALSE(trace.samples.back().resetActive);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NaBoot, ::testing::Values(RESET_POWER_ON, RESET_BROWN_OUT),
                         [](const ::testing::TestParamInfo<ResetType>& i) {
                           return i.param == RESET_POWER_ON ? std::string("power_on") : std::string("brown_out");
                         });

// With the factory fuses the reset pin belongs to the debug interface: an
// external reset request never reaches the reset controller, the reset
// sequence reports it and the application keeps running. Fuse 5 = 0xF9
// gives the pin to the reset controller once a power-on has let the boot
// program copy it.
TEST(NaBootExternal, RefusedWithTheFactoryPinModeAcceptedAfterFuse5AndAPowerOn) {
  Harness h("Kivo-NA2");
  h.reset(RESET_EXTERNAL);
  EXPECT_EQ(h.printed().rfind("type 1 reset not raised after", 0), 0u) << h.printed();
  EXPECT_EQ(h.api().dpiGetModelState(0) & kModelStateReset, 0u);

  pokeFuse(h.api(), kPinModeFuse, kResetPinFuse);
  h.reset(RESET_EXTERNAL);
  EXPECT_EQ(h.printed().rfind("type 1 reset not raised after", 0), 0u) << "the fuse counts from the next boot";
  h.reset(RESET_POWER_ON);
  ASSERT_EQ(h.printed(), "");
  expectBootSequence(h, RESET_EXTERNAL);
}

// A boot program that never raises its second reset (its entry word made a
// branch to itself) is reported at the limit, and with the program restored
// a reset succeeds again.
TEST(NaBootFailure, BootProgramWithoutItsSecondResetIsReported) {
  Harness h("Kivo-NA1");
  auto& window = h.m().rom_window[0];  // program word 0 (the entry) in bits 15:0
  const uint32_t entry = window;
  const kivo::asmlib::Program loop = kivo::asmlib::assembleString("here: bra here\n");
  ASSERT_TRUE(loop.ok());
  window = (entry & 0xFFFF0000u) | loop.words[0];
  h.reset();
  EXPECT_EQ(h.printed().rfind("second reset not raised after 10001 cycles, pc = 0x1800", 0), 0u) << h.printed();

  window = entry;
  h.reset();
  EXPECT_EQ(h.printed(), "");
  EXPECT_EQ(h.api().dpiGetPC(0), 0u);
}

// What the application finds in the clock controller and the reset flags,
// with the factory marker in the configuration row and without it. With it
// the boot program copies the oscillator's calibration (the signature row's
// erased byte: frequency select 3) and leaves the prescaler dividing by 6
// (IO 0x61 = 0x11); without it it skips the calibration and the fuse copies,
// so IO 0x71 keeps its reset value 0xA0 and IO 0x61 the boot program's 0x07
// (divide by 16). Either way the boot phase is over and the power-on flag
// set.
TEST(NaBootApplication, ClockControllerAsTheBootLeavesIt) {
  struct Case {
    const char* what;
    bool marker;
    int io61, io71;
  };
  const Case cases[] = {{"factory marker", true, 0x11, 0xFF}, {"no marker", false, 0x07, 0xA0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h("Kivo-NC3");
    if (!c.marker) {
      h.m().config_row[6] = 0xFF;
      h.reset();
      ASSERT_EQ(h.printed(), "");
    }
    EXPECT_EQ(h.read(0x0061, SEG_IO), c.io61);
    EXPECT_EQ(h.read(0x0071, SEG_IO), c.io71);
    EXPECT_EQ(h.read(0x0042, SEG_IO), 0x06);
    EXPECT_EQ(h.read(0x0040, SEG_IO) & 0x01, 0x01) << "power-on flag";
    // Every main-clock period of the host is one CPU clock edge.
    const uint64_t before = h.m().cycle_counter;
    h.cycle(100);
    EXPECT_EQ(h.m().cycle_counter - before, 100u);
  }
}

}  // namespace
