// Firmware that reads and programs the non-volatile memories through the
// NVM controller: loads from the data-space windows of flash, EEPROM and the
// rows, EEPROM and flash page programming, and the ready interrupt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/ka/ka_cpu_harness.h"

namespace {

using ka_test::KaCpuHarness;

// Runs until the program stays at the label `stop` (a loop on itself) for
// a few cycles; passing through the address on a jump does not count.
bool runToStop(KaCpuHarness& h, int limit = 200000) {
  const long stop = h.symbol("stop");
  if (stop < 0) return false;
  int at = 0;
  for (int i = 0; i < limit && at < 16; ++i) {
    const uint32_t pc = 2u * h.m().cpu_pc;  // one word past the executing one
    at = pc >= static_cast<uint32_t>(stop) && pc <= static_cast<uint32_t>(stop) + 2u ? at + 1 : 0;
    h.cycle();
  }
  return at >= 16;
}

// Consecutive loads of different NVM-mapped addresses each return their own
// byte: flash, EEPROM, configuration row, fuse row, user row and signature
// row, direct and indirect.
TEST(KaFwNvm, EachLoadReturnsItsOwnByte) {
  KaCpuHarness h;
  Vsim_top& m = h.m();
  for (unsigned i = 0; i < 8; ++i) {
    m.eeprom_array[i] = static_cast<uint8_t>(0x10 + i);
    m.user_row[i] = static_cast<uint8_t>(0x30 + i);
  }
  h.load(R"(
        .org 0
start:  ld    r0, [0x1400]
        ld    r1, [0x1401]
        ld    r2, [0x1402]
        ld    r3, [0x1300]
        ld    r4, [0x1301]
        ld    r5, [0x1206]
        ld    r6, [0x1207]
        ld    r7, [0x1285]
        ld    r8, [0x1100]
        ld    r9, [0x8000]
        ld    r10, [0x8001]
        ldi   r30, 0x03
        ldi   r31, 0x14
        ld    r11, [z+0]
        ld    r12, [z+1]
        ld    r13, [z+2]
        ld    r14, [0x1403]
        ld    r15, [0x1404]
stop:   bra   stop
  )");
  // The EEPROM and user-row bytes survive the reset that load() runs.
  ASSERT_TRUE(runToStop(h));
  const uint8_t expect[] = {0x10, 0x11, 0x12, 0x30, 0x31,
                            static_cast<uint8_t>(m.config_row[6]), static_cast<uint8_t>(m.config_row[7]),
                            static_cast<uint8_t>(m.fuse_row[5]), static_cast<uint8_t>(m.signature_row[0] & 0xFF),
                            static_cast<uint8_t>(m.flash_array[0] & 0xFF), static_cast<uint8_t>(m.flash_array[0] >> 8),
                            0x13, 0x14, 0x15, 0x13, 0x14};
  for (unsigned r = 0; r < sizeof expect; ++r) EXPECT_EQ(h.reg(r), expect[r]) << "r" << r;
}


// One byte of a segment through the host's memory interface (0x100 when the
// bridge serves no byte).
uint32_t peek(KaCpuHarness& h, uint32_t segment, uint32_t address) {
  uint32_t length = 1, data = 0;
  h.m().dpiPeekMemory(&address, &length, &segment, &data, 0);
  return length == 1 ? data : 0x100u;
}

// Writes a fuse-space byte; the next power-on reset (load) copies it.
void pokeFuse(KaCpuHarness& h, uint32_t address, uint32_t value) { h.m().dpiPokeFuses(&address, &value); }

// Busy wait on the NVM status: both busy bits clear.
constexpr const char* kWaitReady = R"(
ready:  ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, ready
)";

// EEPROM programming from firmware: bytes stored into the EEPROM's data
// window load the page buffer, the page command (after the NVM command key)
// programs the loaded bytes only. Without the key the command register
// takes the value but nothing starts.
TEST(KaFwNvm, EepromPageWriteNeedsTheCommandKey) {
  struct Case {
    const char* name;
    int key;
    uint8_t expect10, expect11;
  };
  const Case cases[] = {{"with key", 0x3C, 0xA1, 0x5B}, {"without key", 0x00, 0xE0, 0xE1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KaCpuHarness h;
    Vsim_top& m = h.m();
    for (unsigned i = 0; i < 4; ++i) m.eeprom_array[0x10 + i] = static_cast<uint8_t>(0xE0 + i);
    h.load(std::string(R"(
        .org 0
start:  ldi   r16, 0xA1
        st    [0x1410], r16
        ldi   r16, 0x5B
        st    [0x1411], r16
        ldi   r16, )") + std::to_string(c.key) + R"(
        st    [0x0034], r16
        ldi   r16, 0x03            ; erase and write the page
        st    [0x1000], r16
)" + kWaitReady + R"(
        ld    r20, [0x1410]
        ld    r21, [0x1411]
        ld    r22, [0x1412]
        ld    r23, [0x1002]
        ld    r24, [0x1000]
stop:   bra   stop
  )");
    ASSERT_TRUE(runToStop(h));
    EXPECT_EQ(h.reg(20), c.expect10);
    EXPECT_EQ(h.reg(21), c.expect11);
    EXPECT_EQ(h.reg(22), 0xE2);  // not loaded: kept
    EXPECT_EQ(h.reg(23) & 0x07, 0);
    EXPECT_EQ(h.reg(24), 0x03);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0x10), c.expect10);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0x11), c.expect11);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0x12), 0xE2u);
  }
}

// Flash page programming from firmware running at address 0. With a boot
// section of two 256-byte pages (fuse 8 = 2), code in it may program the
// application pages: erase-and-write programs the loaded bytes and leaves
// the rest erased; a byte store fills only its own lane of the buffer word;
// a later write without erase only clears bits. With the factory boundary
// (0: the whole flash is boot section) the same program is refused with the
// write error and the flash keeps its contents.
// A store into the flash window is taken in the clock the controller holds
// the CPU, and the fetch still waits in the answered state after it: the
// store must end there and not be taken again.
TEST(KaFwNvm, FlashPageProgramming) {
  struct Case {
    const char* name;
    uint32_t bootEnd;
    bool programmed;
  };
  const Case cases[] = {{"boot section of 512 bytes", 2, true}, {"factory boundary", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KaCpuHarness h;
    pokeFuse(h, 0x1288, c.bootEnd);
    h.load(std::string(R"(
        .org 0
start:  ldi   r16, 0x11
        st    [0x8400], r16
        ldi   r16, 0x22
        st    [0x8401], r16        ; the other lane of the same word
        ldi   r16, 0x33
        st    [0x8404], r16        ; a lone low byte
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x03            ; erase and write the page
        st    [0x1000], r16
)") + kWaitReady + R"(
        ld    r20, [0x1002]
        ld    r21, [0x8400]
        ld    r22, [0x8401]
        ldi   r16, 0x0F
        st    [0x8400], r16
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x01            ; write without erase
        st    [0x1000], r16
ready2: ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, ready2
        ld    r23, [0x1002]
stop:   bra   stop
  )");
    ASSERT_TRUE(runToStop(h));
    if (c.programmed) {
      EXPECT_EQ(h.reg(20) & 0x04, 0);
      EXPECT_EQ(h.reg(21), 0x11);
      EXPECT_EQ(h.reg(22), 0x22);
      EXPECT_EQ(h.reg(23) & 0x04, 0);
      const uint32_t expect[] = {0x01, 0x22, 0xFF, 0xFF, 0x33, 0xFF, 0xFF, 0xFF};
      for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(peek(h, SEG_PROGRAM, 0x400 + i), expect[i]) << i;
      EXPECT_EQ(peek(h, SEG_PROGRAM, 0x47F), 0xFFu);
    } else {
      EXPECT_EQ(h.reg(20) & 0x04, 0x04);
      EXPECT_EQ(h.reg(23) & 0x04, 0x04);
      for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(peek(h, SEG_PROGRAM, 0x400 + i), 0xFFu) << i;
    }
    // The program itself is untouched.
    EXPECT_EQ(peek(h, SEG_PROGRAM, 0), h.m().flash_array[0] & 0xFFu);
  }
}

// The ready interrupt is a level request: while the EEPROM is idle the
// ready flag stays set, so the handler runs as soon as the enable is set and
// interrupts are on; it ends the request by clearing the enable, and reti
// returns to the interrupted program. The enable gives one run.
TEST(KaFwNvm, ReadyInterruptRunsOncePerEnable) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        jmp   start
        .org 0x78                  ; vector 30: the NVM ready request
        jmp   ready
start:  ldi   r16, 0
        st    [0x3800], r16
        ldi   r16, 1
        st    [0x1003], r16        ; enable the ready interrupt
        fset  7
        nop
        nop
        nop
        ld    r20, [0x3800]
        ldi   r22, 0x5A            ; reached after the return
stop:   bra   stop
ready:  ld    r18, [0x3800]
        inc   r18
        st    [0x3800], r18
        ldi   r18, 0
        st    [0x1003], r18        ; the flag stays set while the EEPROM is idle
        reti
  )");
  ASSERT_TRUE(runToStop(h));
  EXPECT_EQ(h.reg(20), 1);
  EXPECT_EQ(h.reg(22), 0x5A);
  EXPECT_EQ(h.m().nvm_int_flag & 1u, 1u);  // the flag itself stays set
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), 1);
}

}  // namespace
