// Firmware on the TA devices: programs assembled with kivo-asm, loaded into
// program memory through the host interface, reset and run.
#include "tests/ta/ta_fixture.h"

namespace {

using namespace ta_test;

struct DeviceCase {
  const char* name;
  unsigned sramEnd;   // last SRAM address
  unsigned spReset;
};
const DeviceCase kDevices[] = {
    {"Kivo-TA1", 0x2FF, 0x2FF},
    {"Kivo-TB1", 0x1FF, 0x1FF},
    {"Kivo-TC1", 0x17F, 0x17F},
};

// Stores reach SRAM and read back through the data segment; nested calls
// with pushes return to their callers (on Kivo-TC1 the stack pointer needs
// bit 8 for this).
TEST(TaFirmware, StoresAndNestedCallsOnEveryDevice) {
  for (const DeviceCase& d : kDevices) {
    SCOPED_TRACE(d.name);
    auto m = makeDevice(d.name);
    const auto sym = load(*m, R"(
        .org 0
start:  ldi   r16, 0x5A
        st    [0x100], r16
        call  f1
        ldi   r21, 0x77
stop:   bra   stop
f1:     bsr   f2
        ldi   r22, 0x11
        ret
f2:     push  r16
        ldi   r16, 0
        ldi   r23, 0x22
        pop   r16
        ret
    )");
    m->reset(RESET_POWER_ON);
    ASSERT_TRUE(runTo(*m, sym.at("stop"), 200));
    EXPECT_EQ(data(*m, 0x100), 0x5A);
    EXPECT_EQ(reg(*m, 16), 0x5Au);
    EXPECT_EQ(reg(*m, 21), 0x77u);
    EXPECT_EQ(reg(*m, 22), 0x11u);
    EXPECT_EQ(reg(*m, 23), 0x22u);
    EXPECT_EQ(reg(*m, 258), d.spReset);
  }
}

TEST(TaFirmware, LpmReadsProgramBytes) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r30, lo(table)
        ldi   r31, hi(table)
        ldp   r16, [z+]
        ldp   r17, [z]
stop:   bra   stop
table:  .db   0x12, 0x34
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 50));
  EXPECT_EQ(reg(*m, 16), 0x12u);
  EXPECT_EQ(reg(*m, 17), 0x34u);
  EXPECT_EQ(reg(*m, 30) | reg(*m, 31) << 8, static_cast<unsigned long>(sym.at("table") + 1));
}

TEST(TaFirmware, EepromWriteAndReadBack) {
  auto m = makeDevice("Kivo-TB1");
  const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 5
        out   0x1e, r16       ; EEARL
        ldi   r16, 0xA5
        out   0x1d, r16       ; EEDR
        ioset 0x1c, 2         ; master write enable
        ioset 0x1c, 1         ; write
wait:   skioc 0x1c, 1
        bra   wait
        ldi   r16, 0
        out   0x1d, r16
        ioset 0x1c, 0         ; read
        in    r17, 0x1d
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 200));
  unsigned char b = 0;
  EXPECT_EQ(m->readMemory(5, 1, &b, SEG_EEPROM), 1);
  EXPECT_EQ(b, 0xA5);
  EXPECT_EQ(reg(*m, 17), 0xA5u);
}

// Erase a page, fill one buffer word, write the page: the word appears in
// program memory, the rest of the page stays erased.
TEST(TaFirmware, SelfProgrammingWritesAPage) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r30, 0x00
        ldi   r31, 0x02       ; byte address 0x200
        ldi   r16, 0x03       ; page erase
        out   0x37, r16
        .dw   0x95e8
        ldi   r16, 0x34
        mov   r0, r16
        ldi   r16, 0x12
        mov   r1, r16
        ldi   r16, 0x01       ; fill the buffer
        out   0x37, r16
        .dw   0x95e8
        ldi   r16, 0x05       ; page write
        out   0x37, r16
        .dw   0x95e8
stop:   bra   stop
  )");
  const unsigned char old[4] = {0x00, 0x00, 0x11, 0x22};
  m->writeMemory(0x200, 4, old, SEG_PROGRAM);
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 200));
  unsigned char page[16];
  ASSERT_EQ(m->readMemory(0x200, 16, page, SEG_PROGRAM), 16);
  EXPECT_EQ(page[0], 0x34);
  EXPECT_EQ(page[1], 0x12);
  for (int i = 2; i < 16; ++i) EXPECT_EQ(page[i], 0xFF) << i;
}

// The EEPROM-ready interrupt enters vector 14 (word 14); RETI returns and
// sets I again.
TEST(TaFirmware, EepromReadyInterruptAndReti) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        bra   main
        .org  28              ; vector 14
        bra   isr
        .org  0x40
main:   ldi   r16, 0x08       ; ready interrupt enable
        out   0x1c, r16
        fset  7
        ldi   r20, 1
stop:   bra   stop
isr:    inc   r18
        ldi   r16, 0
        out   0x1c, r16
        reti
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 100));
  EXPECT_EQ(reg(*m, 18), 1u);
  EXPECT_EQ(reg(*m, 20), 1u);
  EXPECT_EQ(reg(*m, 259) & 0x80u, 0x80u);
  EXPECT_EQ(reg(*m, 258), 0x2FFu);
}

// Idle sleep ends with the watchdog interrupt; the handler runs, then the
// instruction after SLEEP.
TEST(TaFirmware, IdleSleepWakesOnTheWatchdogInterrupt) {
  std::map<std::string, long> sym;
  auto m = asleepIn(0, sym);
  EXPECT_EQ(m->getPC(), static_cast<uint32_t>(sym.at("slp")));
  EXPECT_EQ(reg(*m, 18), 0u);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 40000));
  EXPECT_EQ(reg(*m, 18), 1u);
  EXPECT_EQ(reg(*m, 20), 1u);
  EXPECT_FALSE(m->model()->asleep);
}

// CLKPR takes a new divider only right after the CCP key; the main clock
// then runs at half the host's rate.
TEST(TaFirmware, ProtectedClockPrescalerChange) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 0x02
        st    [0x73], r16     ; unprotected: ignored
        ldi   r16, 0xC3
        ldi   r17, 0x01
        st    [0x71], r16     ; key
        st    [0x73], r17     ; divide by 2
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  EXPECT_EQ(data(*m, 0x73), 0);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 50));
  EXPECT_EQ(data(*m, 0x73), 1);
  m->step(4);
  const unsigned long before = reg(*m, 260);
  m->cycle(100);
  EXPECT_EQ(reg(*m, 260) - before, 50u);
}

// The watchdog resets the device; the reset flags show it.
TEST(TaFirmware, WatchdogReset) {
  auto m = makeDevice("Kivo-TC1");
  const auto sym = load(*m, R"(
        .org 0
        in    r17, 0x34       ; MCUSR
        st    [0x100], r17
        ldi   r16, 0x08       ; reset enable, shortest timeout
        out   0x21, r16
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 50));
  EXPECT_EQ(data(*m, 0x100), 0x01);
  bool sawReset = false;
  for (int i = 0; i < 40000 && data(*m, 0x100) != 0x09; ++i) {
    m->step(1);
    sawReset |= m->model()->resettingOut != 0;
  }
  EXPECT_EQ(data(*m, 0x100), 0x09);
  EXPECT_EQ(data(*m, 0x54) & 0x08, 0x08);
}

// The watchdog's combined interrupt-and-reset mode: the first timeout sets
// the flag; when the flag falls, taken as an interrupt or cleared by a
// write that sets the interrupt enable again, the hardware clears the
// interrupt enable, so the second timeout resets the chip. Each run counts
// the first timeouts it saw at 0x101 and keeps MCUSR at 0x100 and WDTCSR,
// read after the flag fell, at 0x102.
TEST(TaFirmware, WatchdogInterruptThenReset) {
  const char* const byInterrupt = R"(
        .org 0
        bra   main
        .org  8               ; vector 4: watchdog
        bra   isr
        .org  0x40
main:   in    r17, 0x34       ; MCUSR
        st    [0x100], r17
        ldi   r16, 0x48       ; interrupt and reset, shortest timeout
        out   0x21, r16
        fset  7
stop:   bra   stop
isr:    ld    r20, [0x101]
        inc   r20
        st    [0x101], r20
        nop
        in    r18, 0x21
        st    [0x102], r18
        reti
  )";
  const char* const byPolling = R"(
        .org 0
        in    r17, 0x34       ; MCUSR
        st    [0x100], r17
        ldi   r16, 0x48       ; interrupt and reset, shortest timeout
        out   0x21, r16
wait:   in    r18, 0x21
        skbs  r18, 7
        bra   wait
        ldi   r16, 0xC8       ; clear the flag, interrupt and reset enabled
        out   0x21, r16
        ld    r20, [0x101]
        inc   r20
        st    [0x101], r20
        in    r18, 0x21
        st    [0x102], r18
stop:   bra   stop
  )";
  for (const char* program : {byInterrupt, byPolling}) {
    auto m = makeDevice();
    load(*m, program);
    m->reset(RESET_POWER_ON);
    unsigned char zero = 0;
    m->writeMemory(0x101, 1, &zero, SEG_DATA);
    for (int i = 0; i < 60000 && data(*m, 0x100) != 0x09; ++i) m->step(1);
    EXPECT_EQ(data(*m, 0x100), 0x09);  // power-on and watchdog flags
    EXPECT_EQ(data(*m, 0x101), 1u);
    EXPECT_EQ(data(*m, 0x102), 0x08);  // only the reset enable left
  }
}

}  // namespace

namespace {

using namespace ta_test;

// LPM after SPMCSR 0x09 reads the fuse and lock bytes; SPM with 0x09
// programs lock bits (they can only be cleared); an SPMCSR value that is no
// command is ignored.
TEST(TaFirmware, FuseReadsAndLockBitProgramming) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 0x09
        ldi   r30, 0
        ldi   r31, 0
        out   0x37, r16
        ldp   r17, [z]        ; low fuse
        ldi   r30, 3
        out   0x37, r16
        ldp   r18, [z]        ; high fuse
        ldi   r20, 0xFC       ; program both lock bits
        mov   r0, r20
        out   0x37, r16
        .dw   0x95e8
        ldi   r21, 0x07       ; not a command
        out   0x37, r21
        in    r22, 0x37
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 100));
  EXPECT_EQ(reg(*m, 17), 0xF2u);
  EXPECT_EQ(reg(*m, 18), 0xDFu);
  EXPECT_EQ(m->peekLockbits(0), 0xFCu);
  EXPECT_EQ(reg(*m, 22), 0u);
}

}  // namespace

namespace {

using namespace ta_test;

// A protected CLKCR write moves the system clock to the /62 input: after the
// source's start-up edges the core runs one cycle per 124 host ticks.
TEST(TaFirmware, ClockSourceSwitch) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 0xC3
        ldi   r17, 0x04       ; the /62 input
        st    [0x71], r16
        st    [0x72], r17
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("stop"), 100));
  EXPECT_EQ(data(*m, 0x72) & 0x0F, 0x04);
  m->cycle(1000);  // the new source's start-up edges
  EXPECT_EQ(data(*m, 0x72) & 0x80, 0x80);
  const unsigned long before = reg(*m, 260);
  m->cycle(62 * 100);
  EXPECT_NEAR(static_cast<double>(reg(*m, 260) - before), 100.0, 1.0);
}

}  // namespace
