// The KA boot: the power-on reset, the boot program at 0x1800 with its write
// of 0x07 to IO 0x0042, the second reset it raises, and the application
// starting at address 0, on every device of the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/ka/boot_image.h"
#include "families/ka/constants.h"
#include "families/ka/device_table.h"
#include "families/ka/state.h"
#include "framework/model_device.h"
#include "framework/model_verilated.h"
#include "tools/asm/asm.h"

namespace {

// What one main-clock cycle of a reset shows the host.
struct Sample {
  bool resetActive;
  uint32_t pc;
  uint8_t resetControl;  // IO 0x0042 bits 2-0
};

struct Trace {
  Vsim_top* model = nullptr;
  std::vector<Sample> samples;
};

void record(Model*, void* user) {
  Trace& t = *static_cast<Trace*>(user);
  Vsim_top& m = *t.model;
  const uint8_t control = static_cast<uint8_t>((m.boot_rom_start & 1u) | ((m.rstctrl_ctrl_b1 & 1u) << 1) |
                                               ((m.rstctrl_ctrl_b2 & 1u) << 2));
  t.samples.push_back({(m.dpiGetModelState(0) & kModelStateReset) != 0, m.dpiGetPC(0), control});
}

std::unique_ptr<Model_device> create(const char* name, std::string* printed) {
  testing::internal::CaptureStdout();
  std::unique_ptr<Model_device> device(new Model_device(name));
  *printed = testing::internal::GetCapturedStdout();
  return device;
}

// Splits a trace into its runs of equal reset activity.
std::vector<std::pair<bool, std::size_t>> resetRuns(const std::vector<Sample>& s) {
  std::vector<std::pair<bool, std::size_t>> runs;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (runs.empty() || runs.back().first != s[i].resetActive) runs.push_back({s[i].resetActive, i});
  return runs;
}

// Fuse 5 holds the reset pin's mode in bits 3-2; 0xF9 gives the pin to the
// reset controller (the factory value 0xF5 gives it to the debug interface).
constexpr uint32_t kPinModeFuse = 0x1285;
constexpr uint32_t kResetPinFuse = 0xF9;

class KaBoot : public ::testing::TestWithParam<ResetType> {};

TEST_P(KaBoot, EveryDevicePassesThroughTheBootProgramToTheApplication) {
  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    std::string printed;
    std::unique_ptr<Model_device> device = create(row->name, &printed);
    auto* model = dynamic_cast<Vsim_top*>(device->model);
    ASSERT_NE(model, nullptr) << printed;
    // The constructor's power-on reset ended at the application's start.
    EXPECT_EQ(model->dpiGetPC(0), 0u);
    EXPECT_EQ(device->deviceId >> 16, static_cast<uint32_t>(ka::kMakerCode)) << std::hex << device->deviceId;
    if (GetParam() == RESET_EXTERNAL) {
      // The reset pin needs pin mode 2 in fuse 5 (bits 3-2), which the boot
      // program copies into IO 0x0F05 at the next power-on.
      uint32_t fuse = kPinModeFuse, value = kResetPinFuse;
      model->dpiPokeFuses(&fuse, &value);
      testing::internal::CaptureStdout();
      const bool on = device->dev_reset(RESET_POWER_ON);
      printed = testing::internal::GetCapturedStdout();
      ASSERT_TRUE(on) << printed;
    }

    Trace trace;
    trace.model = model;
    ASSERT_GE(device->addCycleCallback(&record, &trace), 0);
    testing::internal::CaptureStdout();
    const bool ok = device->dev_reset(GetParam());
    printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok) << printed;

    // Reset active, released into the boot program at 0x1800, raised again
    // by the boot program, released into the application at 0.
    const auto runs = resetRuns(trace.samples);
    ASSERT_GE(runs.size(), 4u);
    EXPECT_TRUE(runs[0].first);
    EXPECT_FALSE(runs[1].first);
    EXPECT_EQ(trace.samples[runs[1].second].pc, ka::boot::kEntryWordAddress * 2u);
    EXPECT_TRUE(runs[2].first);
    EXPECT_FALSE(runs[3].first);
    // The boot program's write of 0x07 to IO 0x0042 raises the second reset:
    // bits 1 and 2 take the written ones, and the one written to bit 0
    // clears the boot-ROM start, so the next start is the application's.
    // The boot program runs with the boot-ROM start still set.
    for (std::size_t i = runs[1].second; i < runs[2].second; ++i)
      ASSERT_EQ(trace.samples[i].resetControl & 1u, 1u) << i;
    bool wrote = false;
    for (std::size_t i = runs[2].second; i < runs[3].second; ++i)
      if (trace.samples[i].resetControl == 6) wrote = true;
    EXPECT_TRUE(wrote);
    EXPECT_EQ(model->dpiGetPC(0), 0u);

    // No further reset while erased flash runs for thousands of cycles.
    trace.samples.clear();
    for (int i = 0; i < 40; ++i) device->cycle(100);
    bool again = false;
    for (const Sample& s : trace.samples) again = again || s.resetActive;
    EXPECT_FALSE(again);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KaBoot, ::testing::Values(RESET_POWER_ON, RESET_EXTERNAL, RESET_BROWN_OUT),
                         [](const ::testing::TestParamInfo<ResetType>& i) {
                           return i.param == RESET_POWER_ON   ? std::string("power_on")
                                  : i.param == RESET_EXTERNAL ? std::string("external")
                                                              : std::string("brown_out");
                         });

// With the factory fuses the reset pin belongs to the debug interface (pin
// mode 1 in fuse 5), so an external reset request never reaches the reset
// controller: the reset sequence reports it and the application keeps running.
TEST(KaBootExternal, FactoryPinModeRefusesTheExternalResetWithItsMessage) {
  std::string printed;
  std::unique_ptr<Model_device> device = create("Kivo-KA2", &printed);
  model_verilated* m = device->model;
  ASSERT_NE(m, nullptr) << printed;
  testing::internal::CaptureStdout();
  const bool ok = device->dev_reset(RESET_EXTERNAL);
  printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  EXPECT_NE(printed.find("type 1 reset not raised after"), std::string::npos) << printed;
  EXPECT_EQ(m->dpiGetModelState(0) & kModelStateReset, 0u);
}

// Reads one byte of a segment through the host's memory interface.
uint32_t peek(model_verilated* m, uint32_t segment, uint32_t address) {
  uint32_t length = 1, data = 0;
  m->dpiPeekMemory(&address, &length, &segment, &data, 0);
  return length == 1 ? data : 0x100u;
}

// The boot program finds the factory marker and copies the configuration
// row and the fuses into the system configuration registers: each register
// holds the byte the boot program loaded from its own address, on every
// device.
TEST(KaBootConfiguration, RegistersHoldTheRowAndFuseBytes) {
  // The registers store only some bits of their byte.
  struct Copy {
    uint32_t io, source, mask;
  };
  const Copy copies[] = {{0x0F10, 0x1200, 0x3F}, {0x0F11, 0x1201, 0x0F}, {0x0F12, 0x1202, 0xFD},
                         {0x0F13, 0x1203, 0xFF}, {0x0F05, 0x1285, 0xCD}, {0x0F07, 0x1287, 0x7F},
                         {0x0F08, 0x1288, 0x7F}};
  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    std::string printed;
    std::unique_ptr<Model_device> device = create(row->name, &printed);
    model_verilated* m = device->model;
    ASSERT_NE(m, nullptr) << printed;
    for (const Copy& c : copies) {
      const uint32_t value = m->dpiPeekFuses(&c.source) & 0xFFu;
      EXPECT_EQ(peek(m, SEG_IO, c.io), value & c.mask)
          << std::hex << "IO 0x" << c.io << " from 0x" << c.source;
    }
    // The calibration path ran: it marks 0x0F15 with the configuration marker.
    auto* model = dynamic_cast<Vsim_top*>(m);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->nvm_key_config_bit & 1u, 1u);
  }
}

// A program written into flash through the host's memory interface runs
// from address 0 once a power-on reset has passed through the boot program.
TEST(KaBootFirmware, ProgramLoadedThroughTheHostRunsAfterAReset) {
  std::string printed;
  std::unique_ptr<Model_device> device = create("Kivo-KB2", &printed);
  model_verilated* m = device->model;
  ASSERT_NE(m, nullptr) << printed;
  const kivo::asmlib::Program p = kivo::asmlib::assembleString(R"(
        .org 0
start:  ldi   r16, 0
        ldi   r26, 0x00        ; X = 0x3800, the start of SRAM
        ldi   r27, 0x38
loop:   inc   r16
        st    [x], r16
        bra   loop
  )");
  ASSERT_TRUE(p.ok());
  for (std::size_t i = 0; i < p.words.size(); ++i)
    for (uint32_t b = 0; b < 2; ++b) {
      uint32_t address = static_cast<uint32_t>(p.origin + 2 * i + b), length = 1,
               segment = SEG_PROGRAM, data = (p.words[i] >> (8 * b)) & 0xFFu;
      m->dpiPokeMemory(&address, &length, &segment, &data, 0);
      ASSERT_EQ(length, 1u);
    }
  testing::internal::CaptureStdout();
  const bool ok = device->dev_reset(RESET_POWER_ON);
  printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(ok) << printed;
  device->cycle(200);
  uint32_t address = 0x3800, length = 1, segment = SEG_DATA, data = 0;
  m->dpiPeekMemory(&address, &length, &segment, &data, 0);
  ASSERT_EQ(length, 1u);
  // 200 cycles of a four-cycle loop after the first instructions: the count
  // is well past a few rounds, and the PC stays inside the program.
  EXPECT_GT(data, 20u);
  EXPECT_LT(m->dpiGetPC(0), 2u * p.words.size());
}

}  // namespace

namespace {

// A boot program that never raises its second reset (its entry word made a
// branch to itself) stops the reset sequence with the framework's message,
// and the device stays usable: with the boot program restored a reset
// succeeds again.
TEST(KaBootFailure, BootProgramWithoutItsSecondResetIsReported) {
  std::string printed;
  std::unique_ptr<Model_device> device = create("Kivo-KA1", &printed);
  auto* model = dynamic_cast<Vsim_top*>(device->model);
  ASSERT_NE(model, nullptr) << printed;
  constexpr std::size_t kEntry = ka::boot::kWords - 1;  // boot_rom holds the image reversed
  const uint16_t entryWord = model->boot_rom[kEntry];
  const kivo::asmlib::Program loop = kivo::asmlib::assembleString("here: bra here\n");
  ASSERT_TRUE(loop.ok());
  model->boot_rom[kEntry] = loop.words[0];
  model->rom_window_ready = 0;  // the fetch path rebuilds its window from boot_rom
  testing::internal::CaptureStdout();
  bool ok = device->dev_reset(RESET_POWER_ON);
  printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  // The PC is sampled in either cycle of the two-cycle branch.
  EXPECT_EQ(printed.rfind("second reset not raised after 10001 cycles, pc = 0x180", 0), 0u) << printed;

  model->boot_rom[kEntry] = entryWord;
  model->rom_window_ready = 0;
  testing::internal::CaptureStdout();
  ok = device->dev_reset(RESET_POWER_ON);
  printed = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(ok) << printed;
  EXPECT_EQ(model->dpiGetPC(0), 0u);
}

}  // namespace
