// Reduced-core firmware on a WA device: loaded into flash through the host
// interface, reset, run, and checked through registers and memory.
#include <gtest/gtest.h>

#include <string>

#include "framework/model_verilated.h"
#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

TEST(WaFirmware, LoopWithStoresAndShortAddresses) {
  WaDevice d;
  // Z walks SRAM with post-increment; the short forms store at 0x40 + n and
  // 0x80 + n (nothing answers at 0x80) and load back.
  d.load("        ldi r30, 0x44\n"
         "        ldi r31, 0\n"
         "        ldi r16, 1\n"
         "fill:   st [z+], r16\n"
         "        inc r16\n"
         "        cmpi r16, 5\n"
         "        bfc 1, fill\n"
         "        st [0x5e], r16\n"
         "        st [0x80], r16\n"
         "        ld r20, [0x45]\n"
         "        ld r21, [0x80]\n"
         "        st [-z], r16\n"
         "        ld r22, [-z]\n"
         "done:   bra done\n");
  d.reset();
  d.cycle(60);
  for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(d.sram(0x44 + k), k + 1) << k;
  EXPECT_EQ(d.sram(0x5E), 5);
  EXPECT_EQ(d.reg(20), 2);
  EXPECT_EQ(d.reg(21), 0) << "no slave at 0x80";
  EXPECT_EQ(d.sram(0x47), 5) << "pre-decrement store";
  EXPECT_EQ(d.reg(22), 3);
  EXPECT_EQ(d.reg(30), 0x46);
  // What the program stored reads back through the data segment.
  unsigned char b = 0;
  d.core().readMemory(0x44, 1, &b, SEG_DATA);
  EXPECT_EQ(b, 1);
}

TEST(WaFirmware, CallReturnPushPopAndConstants) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x33
        push r16
        bsr sub
        pop r20
        ldi r30, lo(table + 0x4000)
        ldi r31, hi(table + 0x4000)
        ld r23, [z+]
        ld r24, [z]
        ldi r30, lo(wa(indirect))
        ldi r31, hi(wa(indirect))
        callz
done:   bra done
sub:    ldi r25, 0x99
        ret
indirect:
        ldi r26, 0x77
        ret
table:  .dw 0xBEEF
)");
  d.reset();
  d.cycle(80);
  EXPECT_EQ(d.reg(20), 0x33);
  EXPECT_EQ(d.reg(25), 0x99);
  EXPECT_EQ(d.reg(23), 0xEF);
  EXPECT_EQ(d.reg(24), 0xBE);
  EXPECT_EQ(d.reg(26), 0x77);
  EXPECT_EQ(d.m().stack_pointer, 0x5F) << "every push and call was undone";
}

TEST(WaFirmware, SkipsAndBranchesCostTheirCycles) {
  WaDevice d;
  // Each case runs from `start` to `stop` and reports the cycles taken.
  struct Case {
    const char* body;
    unsigned cycles;
  } cases[] = {
      {"skeq r16, r17\n ldi r18, 1\n", 2},   // not taken: two one-cycle words
      {"skeq r16, r16\n ldi r18, 1\n", 2},   // taken: the skipped word costs its cycle
      {"fset 1\n bfs 1, next\nnext:\n", 3},  // taken branch: two cycles
      {"fclr 1\n bfs 1, next\nnext:\n", 2},  // not taken: one
      {"bsr sub\n bra next\nsub: ret\nnext:\n", 4 + 4 + 2},
      {"push r16\n pop r16\n", 3},
  };
  for (const Case& c : cases) {
    const std::string source =
        std::string("ldi r16, 7\n ldi r17, 8\n ldi r18, 0\nstart:\n") + c.body + "stop: bra stop\n";
    d.load(source);
    d.reset();
    d.core().step(3);  // to `start`
    const uint64_t before = d.m().cycle_counter;
    d.core().run(kivo::asmlib::assembleString(source).symbols.at("stop"));
    EXPECT_EQ(d.m().cycle_counter - before, c.cycles) << c.body;
  }
  // The skipped word does not execute.
  EXPECT_EQ(d.reg(18), 0);
}

TEST(WaFirmware, StepEndsAtACompletedInstructionAndBreakHalts) {
  WaDevice d;
  d.load(R"(
        ldi r16, 1
        bra next
next:   push r16
        break
        ldi r17, 2
)");
  d.reset();
  const uint64_t c0 = d.m().cycle_counter;
  d.core().step(1);
  EXPECT_EQ(d.pc(), 2u);
  EXPECT_EQ(d.m().cycle_counter - c0, 1u);
  d.core().step(1);  // the two-cycle jump
  EXPECT_EQ(d.pc(), 4u);
  EXPECT_EQ(d.m().cycle_counter - c0, 3u);
  d.core().step(1);
  Breakpoint* halt = d.core().step(1);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type & 16, 16);
  EXPECT_EQ(halt->address, 6u);
}

// The watchdog interrupt (vector 9, word 9) is entered and returned from;
// the handler sees the return address pushed and the loop goes on.
constexpr const char* kWatchdogInterrupt = R"(
        .org 0
        bra start
        .org 18
        bra isr
start:  ldi r16, 0x40       ; interrupt mode, prescaler 0
        out 0x31, r16
        fset 7
loop:   inc r17
        bra loop
isr:    inc r18
        in r19, 0x3D        ; SP inside the handler
        reti
)";

TEST(WaFirmware, WatchdogInterruptEntersAndReturns) {
  WaDevice d;
  d.load(kWatchdogInterrupt);
  d.reset();
  ASSERT_TRUE(d.runUntil(80000, [&] { return d.reg(18) == 1; }));
  d.cycle(1);
  EXPECT_EQ(d.reg(19), 0x5D) << "two return-address bytes pushed";
  const uint8_t low = d.sram(0x5F), high = d.sram(0x5E);
  const unsigned ret = static_cast<unsigned>(high << 8 | low);
  EXPECT_TRUE(ret == 0x0D || ret == 0x0E) << "the return address is inside the loop: " << ret;
  const uint8_t loops = d.reg(17);
  d.cycle(20);
  EXPECT_EQ(d.m().stack_pointer, 0x5F);
  EXPECT_NE(d.reg(17), loops) << "the loop goes on";
  EXPECT_EQ(d.io(0x31) & 0x80, 0) << "the entry acknowledged the flag";
  EXPECT_EQ(d.m().status_register & 0x80, 0x80) << "reti set the global enable again";
}

TEST(WaFirmware, SleepEndsOnTheWatchdogInterrupt) {
  WaDevice d;
  d.load(R"(
        .org 0
        bra start
        .org 18
        bra isr
start:  ldi r16, 0x40
        out 0x31, r16
        ldi r16, 1          ; sleep enable, mode 0
        out 0x3A, r16
        fset 7
        sleep
        ldi r20, 0x55
stop:   bra stop
isr:    inc r18
        in r19, 0x3D
        reti
)");
  d.reset();
  d.cycle(12);
  model_verilated& api = *d.device().model;
  ASSERT_EQ(api.dpiGetModelState(0), 2u) << "asleep";
  EXPECT_EQ(d.m().clock_tree & (1u << 10), 1u << 10) << "the CPU clock is held";
  // A step of a sleeping core returns at once without a cycle.
  const uint64_t life = d.m().lifetime_counter;
  EXPECT_EQ(d.core().step(1), nullptr);
  EXPECT_EQ(d.m().lifetime_counter, life);
  // A run goes on until the interrupt wakes the core and the program reaches stop.
  d.core().run(d.symbol("stop"));
  EXPECT_EQ(d.reg(18), 1);
  EXPECT_EQ(d.reg(19), 0x5D) << "the entry's pushes reached SRAM";
  EXPECT_EQ(d.reg(20), 0x55);
  EXPECT_EQ(d.m().stack_pointer, 0x5F);
  EXPECT_EQ(api.dpiGetModelState(0), 0u);
}

TEST(WaFirmware, WatchdogTimeoutWithoutItsInterruptResets) {
  WaDevice d;
  d.load("        in r16, 0x3B\n"
         "        st [0x40], r16\n"
         "        ldi r17, 0x08\n"
         "        out 0x31, r17\n"
         "loop:   bra loop\n");
  d.reset();
  d.cycle(3);
  EXPECT_EQ(d.sram(0x40), 0x01);
  ASSERT_TRUE(d.runUntil(80000, [&] { return (d.m().model_status & 8u) != 0; }));
  ASSERT_TRUE(d.runUntil(2000, [&] { return (d.m().model_status & 8u) == 0; }));
  d.cycle(4);
  EXPECT_EQ(d.sram(0x40), 0x09) << "the program restarted and found the watchdog flag";
  EXPECT_EQ(d.io(0x31) & 0x08, 0x08) << "the flag keeps the watchdog enabled";
}

TEST(WaFirmware, SelfProgrammingCommandKeepsTheControllerBusy) {
  // Command 0x18, unlocked by the second key, with fuse bit 3 programmed:
  // a store of a word to flash starts one timed phase. While busy the CPU
  // executes every fetched word as a no operation, so its PC runs on and
  // wraps; an SRAM marker keeps the program from starting the command twice.
  const std::string program = R"(
        ld r20, [0x50]
        cmpi r20, 0xA5
        bfs 1, stop
        ldi r20, 0xA5
        st [0x50], r20
        ldi r16, 0x18
        out 0x33, r16
        ldi r30, 0
        ldi r31, 0x40
        ldi r16, 0xE7
        out 0x3C, r16
        st [z+], r16
        st [z+], r16
stop:   bra stop
)";
  for (bool fuseProgrammed : {false, true}) {
    WaDevice d;
    const unsigned char fuse = fuseProgrammed ? 0xF7 : 0xFF;
    d.core().writeMemory(0, 1, &fuse, SEG_FUSES);
    const std::vector<uint16_t> words = d.load(program);
    d.reset();
    long busy = 0, first = -1, last = -1;
    for (long n = 0; n < 5000; ++n) {
      d.cycle();
      if (d.io(0x32) & 0x80) {
        ++busy;
        if (first < 0) first = n;
        last = n;
      }
    }
    if (!fuseProgrammed) {
      EXPECT_EQ(busy, 0);
      continue;
    }
    EXPECT_GE(busy, 128 + 4096 + 128);
    EXPECT_EQ(last - first + 1, busy) << "busy without a break";
    EXPECT_LT(last, 4990) << "and done";
    for (size_t k = 0; k < words.size(); ++k) EXPECT_EQ(d.m().flash_words[k], words[k]) << "no command writes flash";
  }
}

TEST(WaFirmware, FuseAndSignatureSectionsInDataSpace) {
  WaDevice d("Kivo-WA2");
  const unsigned char fuse = 0xF5;
  d.core().writeMemory(0, 1, &fuse, SEG_FUSES);
  d.load(R"(
        ldi r30, 0x40
        ldi r31, 0x3F
        ld r16, [z]
        ldi r30, 0xC2
        ld r17, [z+]
        ld r18, [z]
        ldi r30, 0x00
        ld r19, [z]
stop:   bra stop
)");
  d.reset();
  d.cycle(30);
  EXPECT_EQ(d.reg(16), 0xF5);
  EXPECT_EQ(d.reg(17), 0x02);
  EXPECT_EQ(d.reg(18), 0x90);
  EXPECT_EQ(d.reg(19), 0xFF) << "lock register: two erased bits, the others set";
}

TEST(WaFirmware, ProtectionOpensAgainAfterAWindowClosedEarly) {
  // The clock select (IO 0x37) takes a write only inside the first class's
  // window; the second unlock must work after the first window was used.
  WaDevice d;
  d.load(R"(
        ldi r16, 0xD8
        ldi r17, 1
        ldi r18, 0
        out 0x3C, r16
        nop
        out 0x37, r18       ; one fetch after the key
        out 0x3C, r16
        nop
        nop
        out 0x37, r17       ; select the slow oscillator
        in r20, 0x37
        out 0x37, r18       ; outside a window: ignored
        in r21, 0x37
stop:   bra stop
)");
  d.reset();
  d.cycle(40);
  EXPECT_EQ(d.reg(20), 1);
  EXPECT_EQ(d.reg(21), 1);
}

}  // namespace
}  // namespace wa_test
