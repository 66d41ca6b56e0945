// The KA data bus, peripheral bus, SRAM port and fetch path as firmware
// meets them, and the faults mended in them: SRAM aliasing, the stack
// pointer's range, the pair read at register 31, unclaimed IO reads and the
// boot-ROM access attribute.
#include <gtest/gtest.h>

#include <string>

#include "families/ka/boot_image.h"
#include "families/ka/units/cpu_logic.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint32_t kSelect = 1u << 7, kWrite = 1u << 8, kRead = 1u << 9;

int cyclesOf(KaCpuHarness& h, const char* label) {
  if (!h.runTo(h.symbol(label))) return -1;
  const uint64_t before = h.m().cycle_counter;
  h.step();
  return static_cast<int>(h.m().cycle_counter - before);
}

// ---- peripheral bus -------------------------------------------------------------------

TEST(KaBus, PostedIoWriteReachesItsSlotInTheNextCycleOnly) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 0x5A
st:     st [0x0400], r16
        nop
        nop
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("st")));
  h.cycle();  // second word fetched
  h.cycle();  // the write is put on port 2 and latched at this edge, the CPU not held
  EXPECT_EQ(h.m().instr_wait, 0);
  const uint32_t slot = ka::ioSlotWord(h.m(), 16);
  EXPECT_EQ(slot & (kSelect | kWrite), kSelect | kWrite);
  EXPECT_EQ((slot >> 18) & 0xFFFu, 0x400u);
  EXPECT_EQ((slot >> 10) & 0xFFu, 0x5Au);
  EXPECT_EQ(ka::ioSlotWord(h.m(), 4) & kSelect, 0u);  // only the addressed slot is selected
  // The IO watch word (slot 0's copy) shows the access being performed.
  EXPECT_EQ(ka::ioSlotWord(h.m(), 0) & (kWrite | kRead), kWrite);
  h.cycle();
  EXPECT_EQ(ka::ioSlotWord(h.m(), 16) & kSelect, 0u);
}

TEST(KaBus, WriteToAFastAddressHoldsTheCpuOneCycle) {
  KaCpuHarness h;
  h.load(std::string(R"(
        ldi r16, )") +
         std::to_string(ka::cpu::kCcpKeyIo) + R"(
posted: st [0x0400], r16
fast:   st [0x0034], r16
        in r17, 0x34
end:    bra end
  )");
  EXPECT_EQ(cyclesOf(h, "posted"), 2);
  EXPECT_EQ(cyclesOf(h, "fast"), 3);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(17), 1);  // the key written over the bus opened the window
}

TEST(KaBus, UnclaimedIoAddressesReadZero) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 0x77
        st [0x0041], r16
        ld r17, [0x0044]
        ld r18, [0x0f90]
        ld r19, [0x003f]
end:    bra end
  )");
  // Another unit answering with its read byte and no select must not leak
  // into a read of an address nobody decodes.
  for (unsigned k = 0; k < ka::kSlotCount; ++k)
    if (k != ka::kSlotCpu) ka::setIoSlotResponse(h.m(), k, 0x1FE);
  h.m().cpu_sreg = 0x21;
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(17), 0);
  EXPECT_EQ(h.reg(18), 0);
  EXPECT_EQ(h.reg(19), 0x21);
}

TEST(KaBus, SlotDecodeChain) {
  const struct {
    unsigned address, slot;
  } cases[] = {{0x000, 0},  {0x00B, 2},  {0x00C, 63}, {0x01F, 3},  {0x034, 4},
               {0x044, 63}, {0x051, 6},  {0x067, 7},  {0x068, 63}, {0x0B5, 38},
               {0x101, 17}, {0x140, 20}, {0x15F, 20}, {0x47F, 16}, {0x6B7, 33},
               {0x827, 22}, {0xA85, 39}, {0xF7F, 37}, {0xF90, 63}, {0xFFF, 63}};
  for (const auto& c : cases) EXPECT_EQ(ka::ioSlotOf(c.address), c.slot) << std::hex << c.address;
}

// ---- data bus: both masters -------------------------------------------------------------

struct Arbiter {
  KaCpuHarness h;
  // Puts a request of each master on the bus (0: none) and arbitrates.
  void request(uint16_t cpuAddress, bool cpuRead, uint16_t debugAddress, bool debugRead) {
    Vsim_top& m = h.m();
    m.watch_monitor =
        cpuAddress ? ((uint64_t{cpuAddress} << 17) | (cpuRead ? 1u << 8 : 1u << 7)) : 0;
    // The access engine reads in its sequencer's state 2 and writes in state 1.
    m.gdx_sys_addr = debugAddress;
    m.seq_a_state = debugAddress ? (debugRead ? 2 : 1) : 0;
    ka::dbus::masterRequests(m);
    ka::dbus::arbitrate(m);
  }
};

TEST(KaBus, MasterOneWinsATieAndAHeldPortKeepsItsMaster) {
  Arbiter a;
  Vsim_top& m = a.h.m();
  a.request(0x0400, true, 0x0400, true);
  EXPECT_EQ(m.dbus_port_master_next[2], 1);
  // Port 2's request word, as the packed vector carries it (bits 84-125).
  const uint64_t packed =
      ((uint64_t{m.lane_vector[2]} >> 20) | (uint64_t{m.lane_vector[3]} << 12)) & 0x3FFFFFFFFFFull;
  EXPECT_EQ(packed, m.dbus_port_request[2]);
  EXPECT_EQ(packed >> 26, 0x0400u);
  // Port 0 held by master 2: master 1 without a reservation cannot take it.
  m.dbus_port_master[0] = 2;
  m.dbus_port_hold[0] = 1;
  a.request(0x3800, true, 0x3800, true);
  EXPECT_EQ(m.dbus_port_master_next[0], 2);
  // The CPU's SRAM read without the read grant waits one cycle.
  EXPECT_EQ(m.sram_wait, 0);  // the CPU's SRAM access word is the core's; none here
}

TEST(KaBus, DebugWindowIsOnlyTheDebugMastersPort) {
  Arbiter a;
  Vsim_top& m = a.h.m();
  a.request(0x0F90, true, 0x0F90, true);
  EXPECT_EQ(m.dbus_port_decode & 0x1Fu, 1u << 2);         // the CPU: peripheral bus
  EXPECT_EQ((m.dbus_port_decode >> 5) & 0x1Fu, 1u << 1);  // the debug master: debug window
  EXPECT_EQ(m.dbus_port_master_next[1], 2);
  EXPECT_EQ(m.dbus_port_master_next[2], 1);
}

TEST(KaBus, ReadDataReturnsToTheMasterThatHeldThePort) {
  KaCpuHarness h;
  h.load(R"(
        ld r16, [0x3805]
        ld r17, [0x3c05]
end:    bra end
  )");
  h.setSram(0x3805, 0x5B);
  h.setSram(0x3C05, 0x6C);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(16), 0x5B);  // bank 0
  EXPECT_EQ(h.reg(17), 0x6C);  // bank 1
}

// ---- faults mended ----------------------------------------------------------------------------

TEST(KaFaults, StoresOutsideTheSramWindowNeverAliasIntoIt) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 0x77
        st [0x4005], r16
        st [0x2005], r16
        ldi r26, 0x05
        ldi r27, 0x58
        st [x], r16
        ld r17, [x]
        ld r18, [0x3805]
end:    bra end
  )");
  h.setSram(0x3805, 0x12);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.sram(0x3805), 0x12);
  EXPECT_EQ(h.reg(17), 0);  // a load from an unclaimed address reads 0
  EXPECT_EQ(h.reg(18), 0x12);
}

TEST(KaFaults, StackPointerStaysInsideTheSram) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 0x00
        ldi r17, 0x38
        out 0x3e, r17
        out 0x3d, r16
        ldi r18, 0xA5
        push r18
        push r18
        in r20, 0x3d
        in r21, 0x3e
        ldi r16, 0x5f
        ldi r17, 0x00
        out 0x3e, r17
        out 0x3d, r16
        push r18
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.sram(0x3800), 0xA5);
  EXPECT_EQ(h.sram(0x3FFF), 0xA5);  // the underflowing push wrapped to the top of the SRAM
  EXPECT_EQ(h.reg(20), 0xFE);
  EXPECT_EQ(h.reg(21), 0x3F);
  // A stack pointer written with an IO address lands in the SRAM window.
  EXPECT_EQ(h.sram(0x385F), 0xA5);
  EXPECT_EQ(h.m().cpu_sp, 0x385E);
  EXPECT_EQ(h.m().pending_data_write & kWrite, 0u);
}

TEST(KaFaults, PairReadAtRegisterThirtyOneStopsAtTheFile) {
  KaCpuHarness h;
  Vsim_top& m = h.m();
  h.setReg(31, 0xAB);
  m.cpu_pc = 0x1234;  // the field after the register file
  EXPECT_EQ(qix::cpu::readPair(m.register_file, 31), 0x00AB);
}

TEST(KaFaults, BootRomAttributeOnlyForCodeInTheBootRom) {
  KaCpuHarness h;
  h.load(std::string(R"(
        ldi r16, )") +
         std::to_string(ka::cpu::kCcpKeyThird) + R"(
        out 0x34, r16
st:     st [0x3800], r16
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("st")));
  h.cycle();  // second word
  ASSERT_EQ(h.m().ccp_state, 4);
  const uint64_t w = h.m().watch_monitor;
  ASSERT_EQ((w >> 7) & 1u, 1u);
  EXPECT_EQ((w >> ka::cpu::kAttrBootRom) & 1u, 0u);
  EXPECT_EQ((w >> ka::cpu::kAttrPrivileged) & 1u, 0u);
  EXPECT_EQ((h.m().fetch_request >> ka::cpu::kAttrBootRom) & 1u, 0u);

  // Executing from the boot ROM: the same bit, in the data access and the fetch.
  h.m().boot_phase_latched = 1;
  const uint8_t a = ka::cpu::cpuAttributes(h.m());
  EXPECT_NE(a & ka::cpu::attr(ka::cpu::kAttrBootRom), 0);
  EXPECT_NE(a & ka::cpu::attr(ka::cpu::kAttrPrivileged), 0);
  h.cycle();
  EXPECT_EQ((h.m().fetch_request >> ka::cpu::kAttrBootRom) & 1u, 1u);
}

// ---- fetch path and boot ROM ------------------------------------------------------------------

TEST(KaFetch, RomWindowHoldsTheImageThenZeros) {
  KaCpuHarness h;
  Vsim_top& m = h.m();
  auto entry = [&](unsigned i) {
    return static_cast<uint16_t>(m.rom_window[i >> 1] >> (16 * (i & 1)));
  };
  for (unsigned i = 0; i < ka::boot::kWords; ++i) ASSERT_EQ(entry(i), ka::boot::kImage[i]) << i;
  for (unsigned i = ka::boot::kWords; i < 1024; ++i) ASSERT_EQ(entry(i), 0) << i;
}

TEST(KaFetch, InstructionFinishedStatusAndDebugPc) {
  KaCpuHarness h;
  h.load(R"(
        ld r16, [0x3800]
end:    bra end
  )");
  for (int i = 0; i < 8 && h.m().instr_word == 0; ++i) h.cycle();  // the load enters
  EXPECT_EQ(h.m().instr_word & 0xFE0Fu, 0x9000u);
  EXPECT_TRUE(h.finished());
  h.cycle();
  EXPECT_FALSE(h.finished());  // inside the three-cycle load
  // The PC has passed the address word; the debugger's copy is an edge late.
  EXPECT_EQ(h.m().cpu_pc, 2);
  EXPECT_EQ(h.m().debug_pc, 1);
  h.cycle();
  h.cycle();
  EXPECT_TRUE(h.finished());
}

// ---- watch monitor words -------------------------------------------------------------------

TEST(KaWatch, DataAccessWordAndRegisterWritePort) {
  KaCpuHarness h;
  h.load(R"(
ld:     ld r16, [0x3805]
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("ld")));
  h.cycle();                               // the address word
  const uint64_t w = h.m().watch_monitor;  // the read is issued in this cycle
  EXPECT_EQ((w >> 17) & 0xFFFFu, 0x3805u);
  EXPECT_EQ((w >> 8) & 1u, 1u);
  EXPECT_EQ((w >> 7) & 1u, 0u);
  h.cycle();  // the write-back cycle
  EXPECT_EQ(h.m().regfile_write_strobe, 1);
  EXPECT_EQ(h.m().regfile_write_index, 16);
  EXPECT_EQ((h.m().watch_monitor >> 8) & 1u, 0u);
}

// ---- on-chip-debug registers ------------------------------------------------------------------

TEST(KaDebugRegisters, WritesReadBackAndBreakpointMatch) {
  KaCpuHarness h;
  Vsim_top& m = h.m();
  EXPECT_EQ(m.ocd_ctrl, 16);  // the peripheral reset's value
  using ka::cpu::DebugRegisterAccess;
  auto write = [&](unsigned index, uint16_t data, bool lo, bool hi) {
    DebugRegisterAccess a;
    a.enable = a.write = true;
    a.index = index;
    a.data = data;
    a.lowStrobe = lo;
    a.highStrobe = hi;
    ka::cpu::debugRegistersClock(m, a);
  };
  write(0, 0x0201, true, true);  // breakpoint 0 at word 0x0100, enabled
  write(8, 0x0D02, true, true);  // control: bits 2:0 = 2, high byte bits 3, 2, 0 -> 6, 5, 3
  EXPECT_EQ(m.ocd_bp_addr0, 0x0201);
  EXPECT_EQ(m.ocd_ctrl, 0x02 | 0x40 | 0x20 | 0x08 | 0x10);
  write(4, 0x00FF, true, false);  // low byte only
  EXPECT_EQ(m.ocd_bp_addr1, 0x00FF);
  ka::cpu::debugRegisterCopies(m);
  m.cpu_pc = 0x0100;
  ka::cpu::debugReadBack(m);
  EXPECT_EQ(m.ocd_bp_match, 1);
  m.ocd_last_index = 0;
  ka::cpu::debugReadBack(m);
  EXPECT_EQ(m.debug_port_response >> 2, 0x0201u);
  m.ocd_last_index = 1;  // odd index: the high byte in the low lane too
  ka::cpu::debugReadBack(m);
  EXPECT_EQ(m.debug_port_response >> 2, 0x0202u);
  m.ocd_last_index = 20;
  ka::cpu::debugReadBack(m);
  EXPECT_EQ(m.debug_port_response >> 2, 0x0200u);  // the PC as a byte address
  // Without the control's enable bit no breakpoint matches.
  write(8, 0x0000, true, false);
  ka::cpu::debugRegisterCopies(m);
  ka::cpu::debugReadBack(m);
  EXPECT_EQ(m.ocd_bp_match, 0);
  // A disabled interface writes nothing.
  DebugRegisterAccess off;
  off.write = true;
  off.data = 0xFFFF;
  off.lowStrobe = off.highStrobe = true;
  ka::cpu::debugRegistersClock(m, off);
  EXPECT_EQ(m.ocd_bp_addr0, 0x0201);
}

// ---- core control registers ----------------------------------------------------------------

TEST(KaControl, PcOffsetOfRelativeJumpsAndTakenBranches) {
  KaCpuHarness h;
  h.load(R"(
        fset 1
br:     bfs 1, tgt
        nop
        nop
        nop
tgt:    nop
back:   bra back
  )");
  ASSERT_TRUE(h.runTo(h.symbol("br")));
  EXPECT_EQ(h.m().cpu_pc_offset, 3);  // taken: the branch's offset
  h.cycle();
  EXPECT_EQ(h.m().cpu_pc_offset, 1);  // its second cycle
  ASSERT_TRUE(h.runTo(h.symbol("back")));
  EXPECT_EQ(h.m().cpu_pc_offset, 0xFFFF);  // offset -1, sign-extended
  EXPECT_EQ(h.m().cpu_state, 0);
  EXPECT_EQ(h.m().cpu_halted, 0);  // running: the debugger does not hold the core
}

}  // namespace
}  // namespace ka_test
