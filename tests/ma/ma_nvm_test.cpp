// Firmware on MA that reads and programs the non-volatile memories through
// the NVM controller: loads from every NVM window, EEPROM and flash page
// programming (MA's 32-word pages), and the ready interrupt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/common/fw_run.h"
#include "tests/common/qix_fw_programs.h"
#include "tests/ma/ma_cpu_harness.h"

namespace ma_test {
namespace {

using kivo::test::runToStop;

uint32_t peek(MaCpuHarness& h, uint32_t segment, uint32_t address) {
  uint32_t length = 1, data = 0;
  h.api().dpiPeekMemory(&address, &length, &segment, &data, 0);
  return length == 1 ? data : 0x100u;
}

// Writes a fuse-space byte; the next power-on reset (load) copies it.
void pokeFuse(MaCpuHarness& h, uint32_t address, uint32_t value) { h.api().dpiPokeFuses(&address, &value); }

// Busy wait on the NVM status: both busy bits clear.
constexpr const char* kWaitReady = R"(
ready:  ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, ready
)";

// Consecutive loads of different NVM windows each return their own byte,
// direct and indirect, back to back; the NVM registers read through the
// controller (the address register keeps what was written), and so does
// its status window in the IO space.
TEST(MaFwNvm, EachLoadReturnsItsOwnByte) {
  MaCpuHarness h;
  Vsim_top& m = h.m();
  for (unsigned i = 0; i < 8; ++i) {
    m.eeprom_array[0xF8 + i] = static_cast<uint8_t>(0x10 + i);
    m.user_row[i] = static_cast<uint8_t>(0x30 + i);
  }
  h.load(R"(
        .org 0
start:  ld    r0, [0x14F8]
        ld    r1, [0x14F9]
        ld    r2, [0x1300]
        ld    r3, [0x1301]
        ld    r4, [0x1206]
        ld    r5, [0x1285]
        ld    r6, [0x1100]
        ld    r7, [0x1101]
        ld    r8, [0x8000]
        ld    r9, [0x8001]
        ld    r10, [0xBFFF]
        ldi   r30, 0xFA
        ldi   r31, 0x14
        ld    r11, [z+0]
        ld    r12, [z+1]
        ldi   r16, 0x05
        st    [0x1008], r16        ; the address register
        ld    r13, [0x1008]
        ld    r14, [0x1002]
        ld    r15, [0x00B1]        ; the controller's status window
stop:   bra   stop
  )");
  m.flash_array[0x1FFF] = 0x7E00;
  ASSERT_TRUE(runToStop(h));
  const uint8_t expect[] = {0x10,
                            0x11,
                            0x30,
                            0x31,
                            m.config_row[6],
                            m.fuse_row[5],
                            static_cast<uint8_t>(m.signature_row[0]),
                            static_cast<uint8_t>(m.signature_row[0] >> 8),
                            static_cast<uint8_t>(m.flash_array[0]),
                            static_cast<uint8_t>(m.flash_array[0] >> 8),
                            0x7E,
                            0x12,
                            0x13,
                            0x05,
                            0x00,
                            0x31};  // macro ready, both start flags
  for (unsigned r = 0; r < sizeof expect; ++r) EXPECT_EQ(h.reg(r), expect[r]) << "r" << r;
}

// EEPROM programming from firmware: bytes stored into the EEPROM's data
// window load the page buffer, the page command (after the NVM command key)
// programs the loaded bytes only. Without the key the command register
// takes the value but nothing starts.
TEST(MaFwNvm, EepromPageWriteNeedsTheCommandKey) {
  struct Case {
    const char* name;
    int key;
    uint8_t expect0, expect1;
  };
  const Case cases[] = {{"with key", 0x3C, 0xA1, 0x5B}, {"without key", 0x00, 0xE0, 0xE1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaCpuHarness h;
    Vsim_top& m = h.m();
    // The last page of MA's 256-byte EEPROM.
    for (unsigned i = 0; i < 4; ++i) m.eeprom_array[0xE0 + i] = static_cast<uint8_t>(0xE0 + i);
    h.load(std::string(R"(
        .org 0
start:  ldi   r16, 0xA1
        st    [0x14E0], r16
        ldi   r16, 0x5B
        st    [0x14E1], r16
        ldi   r16, )") + std::to_string(c.key) + R"(
        st    [0x0034], r16
        ldi   r16, 0x03            ; erase and write the page
        st    [0x1000], r16
)" + kWaitReady + R"(
        ld    r20, [0x14E0]
        ld    r21, [0x14E1]
        ld    r22, [0x14E2]
        ld    r23, [0x1002]
        ld    r24, [0x1000]
stop:   bra   stop
  )");
    ASSERT_TRUE(runToStop(h));
    EXPECT_EQ(h.reg(20), c.expect0);
    EXPECT_EQ(h.reg(21), c.expect1);
    EXPECT_EQ(h.reg(22), 0xE2);  // not loaded: kept
    EXPECT_EQ(h.reg(23) & 0x07, 0);
    EXPECT_EQ(h.reg(24), 0x03);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0xE0), c.expect0);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0xE1), c.expect1);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0xE2), 0xE2u);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0x00), m.eeprom_array[0]);
  }
}

// Flash page programming from firmware running at address 0. With a boot
// section of two 256-byte blocks (fuse 8 = 2), code in it may program the
// application pages: erase-and-write programs the loaded bytes of the
// 64-byte page and leaves the rest of it erased, the neighbouring pages
// untouched; a byte store fills only its own lane of the buffer word. With
// the factory boundary (0:
// the whole flash is boot section) the same program is refused with the
// write error and the flash keeps its contents.
TEST(MaFwNvm, FlashPageProgramming) {
  struct Case {
    const char* name;
    uint32_t bootEnd;
    bool programmed;
  };
  const Case cases[] = {{"boot section of 512 bytes", 2, true}, {"factory boundary", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaCpuHarness h;
    Vsim_top& m = h.m();
    pokeFuse(h, 0x1288, c.bootEnd);
    // Page 0x3FC0-0x3FFF (the last one) and its neighbours hold a pattern.
    for (unsigned w = 0x1FC0 - 32; w < 0x2000; ++w) m.flash_array[w] = 0x1234;
    h.load(std::string(R"(
        .org 0
start:  ldi   r16, 0x11
        st    [0xBFC0], r16
        ldi   r16, 0x22
        st    [0xBFC1], r16        ; the other lane of the same word
        ldi   r16, 0x33
        st    [0xBFC4], r16        ; a lone low byte
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x03            ; erase and write the page
        st    [0x1000], r16
)") + kWaitReady + R"(
        ld    r20, [0x1002]
        ld    r21, [0xBFC0]
        ld    r22, [0xBFC1]
stop:   bra   stop
  )");
    ASSERT_TRUE(runToStop(h));
    if (c.programmed) {
      EXPECT_EQ(h.reg(20) & 0x04, 0);
      EXPECT_EQ(h.reg(21), 0x11);
      EXPECT_EQ(h.reg(22), 0x22);
      const uint32_t expect[] = {0x11, 0x22, 0xFF, 0xFF, 0x33, 0xFF, 0xFF, 0xFF};
      for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(peek(h, SEG_PROGRAM, 0x3FC0 + i), expect[i]) << i;
      EXPECT_EQ(peek(h, SEG_PROGRAM, 0x3FFF), 0xFFu);
    } else {
      EXPECT_EQ(h.reg(20) & 0x04, 0x04);
      for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(peek(h, SEG_PROGRAM, 0x3FC0 + i), i & 1 ? 0x12u : 0x34u) << i;
    }
    // The page before is untouched, and so is the program itself.
    EXPECT_EQ(m.flash_array[0x1FC0 - 1], 0x1234);
    EXPECT_EQ(peek(h, SEG_PROGRAM, 0), m.flash_array[0] & 0xFFu);
  }
}

// The ready interrupt (a level request while the EEPROM is idle) runs its
// handler once per enable and returns to the program.
TEST(MaFwNvm, ReadyInterruptRunsOncePerEnable) {
  MaCpuHarness h;
  h.load(qix_test::kReadyInterruptProgram);
  ASSERT_TRUE(runToStop(h));
  EXPECT_EQ(h.reg(20), 1);
  EXPECT_EQ(h.reg(22), 0x5A);
  EXPECT_EQ(h.m().nvm_int_flag & 1u, 1u);  // the flag itself stays set
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), 1);
}

}  // namespace
}  // namespace ma_test
