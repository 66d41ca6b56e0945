// Firmware on PA that programs the EEPROM through the NVM controller's page
// buffer and command, takes the controller's ready interrupt (request bit
// 28, vector 29 at word 58), and sleeps until that request wakes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/pa/slots.h"
#include "tests/common/bridge_fixture.h"
#include "tests/pa/pa_harness.h"

namespace pa_test {
namespace {

// Runs until the program stays at the label `stop` (a loop on itself).
bool runToStop(PaHarness& h, int limit = 200000) {
  const long stop = h.symbol("stop");
  if (stop < 0) return false;
  int at = 0;
  for (int i = 0; i < limit && at < 16; ++i) {
    const long pc = 2L * h.m().cpu_pc;
    at = pc >= stop && pc <= stop + 2 ? at + 1 : 0;
    h.cycle();
  }
  return at >= 16;
}

uint32_t peek(PaHarness& h, uint32_t segment, uint32_t address) {
  uint32_t length = 1, data = 0;
  h.api().dpiPeekMemory(&address, &length, &segment, &data, 0);
  return length == 1 ? data : 0x100u;
}

// Bytes stored into the EEPROM's data window load the page buffer; the page
// command, after the NVM command key, programs the loaded bytes only, and
// they read back at 0x1400 through the data space and the EEPROM segment.
// Without the key the command register takes the value but nothing starts.
TEST(PaFwNvm, EepromPageWrittenThroughThePageBufferReadsBack) {
  struct Case {
    const char* name;
    int key;
    uint8_t expect0, expect1;
  };
  const Case cases[] = {{"with key", 0x3C, 0xA1, 0x5B}, {"without key", 0x00, 0x00, 0x01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaHarness h;
    Vsim_top& m = h.m();
    for (unsigned i = 0; i < 4; ++i) m.eeprom_array[i] = static_cast<uint8_t>(i);
    h.load(std::string(R"(
        .org 0
start:  ldi   r16, 0xA1
        st    [0x1400], r16
        ldi   r16, 0x5B
        st    [0x1401], r16
        ldi   r16, )") + std::to_string(c.key) + R"(
        st    [0x0034], r16
        ldi   r16, 0x03            ; erase and write the page
        st    [0x1000], r16
ready:  ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, ready
        ld    r20, [0x1400]
        ld    r21, [0x1401]
        ld    r22, [0x1402]
        ld    r24, [0x1000]
stop:   bra   stop
  )");
    ASSERT_TRUE(runToStop(h));
    EXPECT_EQ(h.reg(20), c.expect0);
    EXPECT_EQ(h.reg(21), c.expect1);
    EXPECT_EQ(h.reg(22), 0x02) << "not loaded: kept";
    EXPECT_EQ(h.reg(24), 0x03);
    EXPECT_EQ(peek(h, SEG_DATA, 0x1400), c.expect0);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0x01), c.expect1);
    EXPECT_EQ(peek(h, SEG_EEPROM, 0x03), 0x03u);
  }
}

// The ready interrupt is a level request: while the EEPROM is idle the
// ready flag stays set, so the handler at vector 29 (word 58) runs as soon
// as the enable is set and interrupts are on; it counts at 0x3800 and ends
// the request by clearing the enable, and reti returns to the program.
TEST(PaFwNvm, ReadyInterruptEntersVector29) {
  PaHarness h;
  h.load(R"(
        .org 0
        jmp   start
        .org 0x74                  ; vector 29, word 58: the NVM ready request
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
        ldi   r22, 0x5A
stop:   bra   stop
ready:  ld    r17, [0x3800]
        inc   r17
        st    [0x3800], r17
        ldi   r17, 0
        st    [0x1003], r17        ; no more requests
        reti
  )");
  ASSERT_TRUE(runToStop(h));
  EXPECT_EQ(h.reg(20), 1) << "the handler ran once before the program read the count";
  EXPECT_EQ(h.reg(22), 0x5A) << "reti returned to the program";
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), 1);
  EXPECT_EQ(h.read(0x0111, SEG_IO), 0) << "no handler executing";
}

// A byte page request and a word page request at one engine-clock edge:
// PA's engine starts the byte page alone and leaves the word request
// waiting, so the byte side becomes ready again (both started at once, the
// word page's state would take over and the byte side would stay busy,
// blocking every later NVM write).
class PaNvmEngine : public qix_test::ModelFixture<Vsim_top> {};

TEST_F(PaNvmEngine, ByteAndWordPageRequestsAtOneEdgeStartOneOperation) {
  Vsim_top& c = m();
  c.eval();
  for (uint16_t& w : c.page_buffer) w = 0x00A5;
  c.nvm_seq_state = 1;
  c.nvm_seq_flag_a = c.nvm_seq_flag_b = 1;
  c.nvm_seq_write = 1;
  c.nvm_seq_byte_req = c.nvm_seq_flash_req = 1;
  c.clock_net[pa::slot::nvm_engine_clock] = 1;
  c.clock_trigger_copy[pa::slot::nvm_engine_clock] = 0;
  Vsim_top::nvm_engine(c.symbol_table);
  EXPECT_EQ(c.nvm_seq_byte_active, 1);
  EXPECT_EQ(c.nvm_seq_word_active, 0) << "the word request waits";
  EXPECT_EQ(c.nvm_seq_flag_b, 1) << "the word side is still ready for it";
}

// The sleep instruction with IO 0x0050 bit 0 set stops the core (model state
// bit 1) until an interrupt request waits for it: here the NVM controller's
// ready request, once its enable is set. Without the enable bit of IO 0x0050
// the sleep instruction does nothing.
TEST(PaFwSleep, SleepsUntilTheReadyRequestWakesIt) {
  struct Case {
    uint8_t control;
    bool sleeps;
  };
  const Case cases[] = {{0x01, true}, {0x00, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.control));
    PaHarness h;
    h.load(std::string(R"(
        .org 0
start:  ldi   r16, )") + std::to_string(c.control) + R"(
        st    [0x0050], r16
        ld    r21, [0x0050]
        sleep
        ldi   r20, 0x77
stop:   bra   stop
  )");
    for (int i = 0; i < 200; ++i) h.cycle();
    EXPECT_EQ(h.reg(21), c.control) << "IO 0x0050 reads back";
    if (!c.sleeps) {
      EXPECT_EQ(h.reg(20), 0x77);
      EXPECT_EQ(h.api().dpiGetModelState(0) & 2u, 0u);
      continue;
    }
    EXPECT_EQ(h.reg(20), 0) << "asleep";
    EXPECT_EQ(h.api().dpiGetModelState(0) & 2u, 2u);
    const uint64_t before = h.m().cycle_counter;
    for (int i = 0; i < 200; ++i) h.cycle();
    EXPECT_EQ(h.reg(20), 0) << "still asleep";
    EXPECT_GT(h.m().cycle_counter, before) << "the cycle counter runs on";
    // The ready interrupt's enable, as a store to IO 0x1003 would set it.
    h.m().nvm_int_enable = 1;
    for (int i = 0; i < 100 && h.reg(20) == 0; ++i) h.cycle();
    EXPECT_EQ(h.reg(20), 0x77) << "awake: the instruction after the sleep ran";
    EXPECT_EQ(h.api().dpiGetModelState(0) & 2u, 0u);
  }
}

}  // namespace
}  // namespace pa_test
