// The values a KA device starts from: the constants and nets the first
// evaluation settles, as a bare model shows them, as every device of the
// table keeps them through its configuration and resets, and as firmware
// reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "families/ka/boot_image.h"
#include "families/ka/device_table.h"
#include "families/ka/state.h"
#include "framework/model_device.h"
#include "tests/ka/ka_cpu_harness.h"

namespace {

constexpr char kSystemInformation[] = "kivoQIX P:0D:0-3M2 (10.59B17.0)";

// Per-pin constant fields packed per port, pin 0 in the low bits.
uint32_t packedPinConstants(const Vsim_top& m, int port) {
  static constexpr int kWidths[3][8] = {{4, 3, 2, 3, 2, 2, 2, 2}, {1, 1, 2, 3, 2, 2, 3, 3}, {2, 2, 2, 2, 4, 3}};
  static constexpr int kFirst[3] = {0, 8, 16};
  static constexpr int kCount[3] = {8, 8, 6};
  uint32_t packed = 0;
  for (int k = 0, offset = 0; k < kCount[port]; offset += kWidths[port][k], ++k)
    packed |= uint32_t(m.pin_const_field[kFirst[port] + k]) << offset;
  return packed;
}

// Bit 0 (the status bit) of slot k's read answer.
unsigned slotStatusBit(const Vsim_top& m, unsigned slot) {
  const unsigned bit = 9 * slot;
  return (m.io_slot_response[bit / 32] >> (bit % 32)) & 1u;
}

std::string sibOf(Vsim_top& m) {
  uint32_t words[8];
  m.dpiGetSib(words);
  return std::string(reinterpret_cast<const char*>(words), 31);
}

// The settle-only constants every model keeps for its life.
void expectSettleOnlyConstants(Vsim_top& m) {
  EXPECT_EQ(sibOf(m), kSystemInformation);
  EXPECT_EQ(m.chip_revision, 0x10);
  EXPECT_EQ(m.region_masks[0], 0x003F7FFFu);
  EXPECT_EQ(m.region_masks[1], 0x07FF0FFFu);
  EXPECT_EQ(m.region_masks[2], 0x00007FFFu);
  EXPECT_EQ(m.region_enables, 0x1F);
  EXPECT_EQ(packedPinConstants(m, 0), 0xFFFFBu);
  EXPECT_EQ(packedPinConstants(m, 1), 0x4AB7u);
  EXPECT_EQ(packedPinConstants(m, 2), 0x1355u);
  for (unsigned slot : {17u, 18u, 19u, 22u, 24u, 25u, 26u, 27u, 34u, 35u})
    EXPECT_EQ(slotStatusBit(m, slot), 0u) << "slot " << slot;
}

// A bare model after its first evaluation: the settle-only constants and a
// few nets per unit, each the function of the construction state that its
// block computes.
TEST(KaSettledValues, FirstEvaluationSettlesConstantsAndNets) {
  std::unique_ptr<Vsim_top> model(new Vsim_top("TOP"));
  Vsim_top& m = *model;
  m.eval();
  expectSettleOnlyConstants(m);

  struct Case {
    const char* what;
    unsigned value;
    unsigned expected;
  };
  const Case cases[] = {
      // The reset controller's status word copies its reset lines.
      {"model_status - reset_lines", static_cast<unsigned>(m.model_status ^ m.reset_lines), 0},
      // The main clock and the clocks gated from it are low before the first tick.
      {"main_clock", m.main_clock, 0},
      {"clock tree, main clock bit", m.clock_tree & 1u, 0},
      // Boot-ROM window: word 0 of the image at 0x1800, nothing above it.
      {"rom_window word 0", m.rom_window[0], uint32_t(ka::boot::kImage[0]) | uint32_t(ka::boot::kImage[1]) << 16},
      {"rom_window word 178", m.rom_window[178], 0},
      // No unit requests the IO bus.
      {"io_bus_lanes[0]", m.io_bus_lanes[0], 0},
      // Nets that are 1 in the idle state: both interrupt levels free of a
      // handler in progress (level 0 only, without a level-1 vector), timer D
      // not holding both, the NVM mode pair not the unlocking pair.
      {"interrupt levels free", m.int_allow, 1},
      {"timer D not holding both", m.tmrd_not_both, 1},
      {"NVM mode mismatch", m.nvm_mode_error, 1},
      // Absent configurable-logic units and the undriven comparator bits.
      {"sequencer 1", m.ccl_reg[1], 0},
      {"sequencer 3", m.ccl_reg[3], 0},
      {"LUT 7", m.ccl_lut_word[7], 0},
      {"comparator 0 status bits 3..1", m.ac_status[0] & 0x0Eu, 0},
      {"IO 0x0811 bits 3..1", m.tw_dual_ctrl & 0x0Eu, 0},
      // The tails of clocked blocks, before any edge: every handshake idle
      // (request toggle equal to its acknowledge), the real-time counter's
      // channels ready, no event in flight and its prescaler tap (selection
      // 0) at 1; the two-wire host releases the data line and its client's
      // slave machine, idle, would match and not acknowledge and restart
      // its bit count at 7; the monitor's mode is 0; timer D's outputs are
      // all off; the serial unit is not in receive state 5.
      {"watchdog handshake A idle", m.wdt_idle_a, 1},
      {"watchdog handshake B idle", m.wdt_idle_b, 1},
      {"prescaler handshake idle", m.clkctrl_prescaler_idle, 1},
      {"real-time counter channels ready", m.rtc_ready, 0x3F},
      {"real-time counter events idle", m.rtc_evt_idle, 7},
      {"real-time counter prescaler tap", m.rtc_prescale_tap, 1},
      {"two-wire host data line released", m.tw_sda_out, 1},
      {"two-wire client address match", m.twi_addr_match, 1},
      {"two-wire client no acknowledge", m.twi_no_ack, 1},
      {"two-wire client next state: idle", m.twi_slave_state_next, 1},
      {"two-wire client next bit count", m.twi_bit_count_next, 7},
      {"monitor mode zero", m.mon_mode80_zero, 1},
      {"timer D outputs off", m.tmrd_out_off, 7},
      {"serial receive state 5", m.ser0_state5_a, 0},
      // The CRC scan's range: the whole flash from 0x8000, its end wrapping
      // to 0 for the 32 KB of the construction geometry.
      {"CRC range start", m.crc_range_start, 0x8000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
}

// Every device converges in its first evaluation, configures and passes its
// power-on reset, and keeps the settle-only constants through it and through
// the host's resets; a debugger's write to one of them stays, since nothing
// settles it again.
TEST(KaSettledValues, EveryDeviceKeepsThemThroughConfigurationAndResets) {
  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    testing::internal::CaptureStdout();
    std::unique_ptr<Model_device> device(new Model_device(row->name));
    std::string printed = testing::internal::GetCapturedStdout();
    auto* model = dynamic_cast<Vsim_top*>(device->model);
    ASSERT_NE(model, nullptr) << printed;
    ASSERT_NE(device->getCore(0), nullptr) << printed;
    EXPECT_EQ(model->dpiGetPC(0), 0u) << "the power-on reset ended in the application";
    expectSettleOnlyConstants(*model);

    Core* core = device->getCore(0);
    unsigned char b = 0xA7;
    ASSERT_EQ(core->writeMemory(0x01C2, 1, &b, SEG_IO), 1);
    // (The external reset needs the reset pin given to the reset controller
    // by a fuse; the two kinds here need nothing.)
    for (ResetType kind : {RESET_BROWN_OUT, RESET_POWER_ON}) {
      testing::internal::CaptureStdout();
      const bool ok = device->dev_reset(kind);
      printed = testing::internal::GetCapturedStdout();
      ASSERT_TRUE(ok) << "reset kind " << kind << ": " << printed;
      expectSettleOnlyConstants(*model);
      b = 0;
      ASSERT_EQ(core->readMemory(0x0F01, 1, &b, SEG_IO), 1);
      EXPECT_EQ(b, 0x10) << "reset kind " << kind;
      b = 0;
      ASSERT_EQ(core->readMemory(0x01C2, 1, &b, SEG_IO), 1);
      EXPECT_EQ(b, 0xA7) << "the debugger's write stays, reset kind " << kind;
    }
  }
}

// Firmware sees the same: the revision register, the absent sequencers'
// registers that its writes never reach, the comparators' undriven status
// bits, and the configurable logic's control register, of which a write
// changes only the enable and run-in-standby bits.
TEST(KaSettledValues, FirmwareReadsTheSettledRegisters) {
  ka_test::KaCpuHarness h;
  h.load(R"(
        .org 0
        ldi r26, 0x00
        ldi r27, 0x38
        ld  r17, [0x0F01]
        st  [x+], r17
        ldi r16, 0xFF
        st  [0x01C2], r16
        st  [0x01C3], r16
        st  [0x01C4], r16
        ld  r17, [0x01C2]
        st  [x+], r17
        ld  r17, [0x01C3]
        st  [x+], r17
        ld  r17, [0x01C4]
        st  [x+], r17
        ld  r17, [0x0687]
        st  [x+], r17
        ld  r17, [0x068F]
        st  [x+], r17
        ld  r17, [0x0697]
        st  [x+], r17
        st  [0x01C0], r16
        ld  r17, [0x01C0]
        st  [x+], r17
        ldi r16, 0
        st  [0x01C0], r16
done:   bra done
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 2000));
  struct Case {
    const char* what;
    uint16_t cell;
    uint8_t mask, expected;
  };
  const Case cases[] = {
      {"IO 0x0F01", 0x3800, 0xFF, 0x10},        {"IO 0x01C2", 0x3801, 0xFF, 0x00},
      {"IO 0x01C3", 0x3802, 0xFF, 0x00},        {"IO 0x01C4", 0x3803, 0xFF, 0x00},
      {"IO 0x0687 bits 3..1", 0x3804, 0x0E, 0}, {"IO 0x068F bits 3..1", 0x3805, 0x0E, 0},
      {"IO 0x0697 bits 3..1", 0x3806, 0x0E, 0}, {"IO 0x01C0 after 0xFF", 0x3807, 0xFF, 0x41},
  };
  for (const Case& c : cases) EXPECT_EQ(h.sram(c.cell) & c.mask, c.expected) << c.what;
}

}  // namespace
