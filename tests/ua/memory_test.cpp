// The host's memory map of a UA device: segments, edges and the faults of
// the layout the host layer was first written with.
#include <cstdio>
#include <fstream>

#include "families/ua/chip/net_names.h"
#include "tests/ua/ua_fixture.h"

namespace ua_test {
namespace {

using UaMemory = UaDevice;

TEST_F(UaMemory, SegmentsServeTheirRanges) {
  struct Case {
    const char* what;
    Segment segment;
    unsigned long address, length;
    int moved;
  } cases[] = {
      {"flash, all of it", SEG_PROGRAM, 0, 8192, 8192},
      {"flash, past the end", SEG_PROGRAM, 8190, 10, 2},
      {"flash, outside", SEG_PROGRAM, 8192, 1, 0},
      {"data, registers to SRAM end", SEG_DATA, 0, 0x300, 0x300},
      {"data, the whole window from 0", SEG_DATA, 0, 0x800, 0x800},
      {"data, a long read from 0x200", SEG_DATA, 0x200, 0x700, 0x600},
      {"data, 0x20 bytes from 0x2F0", SEG_DATA, 0x2F0, 0x20, 0x20},
      {"data, past the top", SEG_DATA, 0x300, 4, 0},
      {"IO as data", SEG_IO, 0x20, 0xE0, 0xE0},
      {"EEPROM", SEG_EEPROM, 0, 256, 256},
      {"EEPROM, past the end", SEG_EEPROM, 250, 10, 6},
      {"registers", SEG_REGFILE, 0, 32, 32},
      {"registers, stop at 32", SEG_REGFILE, 30, 8, 2},
      {"registers, outside", SEG_REGFILE, 250, 4, 0},
      {"fuses count every byte", SEG_FUSES, 0, 10, 10},
      {"lock", SEG_LOCKBITS, 0, 1, 1},
      {"unknown segment", static_cast<Segment>(9), 0, 1, 0},
  };
  std::vector<unsigned char> buffer(0x2000);
  for (const Case& c : cases) {
    EXPECT_EQ(m->readMemory(c.address, c.length, buffer.data(), c.segment), c.moved) << c.what;
    EXPECT_EQ(m->writeMemory(c.address, c.length, buffer.data(), c.segment), c.moved)
        << c.what;
  }
  EXPECT_EQ(m->readMemory(0, 4, nullptr, SEG_DATA), 0);
  EXPECT_EQ(m->writeMemory(0, 4, nullptr, SEG_DATA), 0);
}

TEST_F(UaMemory, FlashBytes) {
  const unsigned char words[4] = {0x11, 0x22, 0x33, 0x44};
  ASSERT_EQ(m->writeMemory(0, 4, words, SEG_PROGRAM), 4);
  unsigned char out[3] = {};
  ASSERT_EQ(m->readMemory(1, 3, out, SEG_PROGRAM), 3);
  EXPECT_EQ(out[0], 0x22);
  EXPECT_EQ(out[1], 0x33);
  EXPECT_EQ(out[2], 0x44);
  // One byte at an even address keeps the word's high byte; one at an odd
  // address keeps the low byte.
  const unsigned char b = 0x99;
  m->writeMemory(2, 1, &b, SEG_PROGRAM);
  m->writeMemory(1, 1, &b, SEG_PROGRAM);
  EXPECT_EQ(m->peekFlash(1), 0x4499u);
  EXPECT_EQ(m->peekFlash(0), 0x9911u);
}

TEST_F(UaMemory, DataSpaceRegions) {
  // A store to 0x100 reads back in the data space and lands in SRAM row 0x100.
  const unsigned char v[2] = {0xAB, 0xCD};
  ASSERT_EQ(m->writeMemory(0x100, 1, v, SEG_DATA), 1);
  EXPECT_EQ(data(0x100), 0xAB);
  ASSERT_EQ(m->writeMemory(0x200, 1, v + 1, SEG_DATA), 1);
  EXPECT_EQ(chipOf(*m).sram[0x000], 0xCD);
  EXPECT_EQ(data(0x200), 0xCD);
  // Registers through the data space and segment 3.
  m->writeMemory(5, 1, v, SEG_DATA);
  EXPECT_EQ(reg(5), 0xAB);
  // The end of SRAM, then zeros past the top.
  std::vector<unsigned char> tail(0x20, 0x55);
  m->writeMemory(0x2F0, 0x10, tail.data(), SEG_DATA);
  std::fill(tail.begin(), tail.end(), 0xEE);
  ASSERT_EQ(m->readMemory(0x2F0, 0x20, tail.data(), SEG_DATA), 0x20);
  EXPECT_EQ(tail[0x0F], 0x55);
  EXPECT_EQ(tail[0x10], 0x00);
  // A 0x800-byte read from 0 moves every byte, SRAM included.
  std::vector<unsigned char> all(0x800, 0xEE);
  ASSERT_EQ(m->readMemory(0, 0x800, all.data(), SEG_DATA), 0x800);
  EXPECT_EQ(all[0x100], 0xAB);
  EXPECT_EQ(all[0x7FF], 0x00);
  // An IO address without a register reads 0.
  EXPECT_EQ(data(0x30), 0);
}

TEST_F(UaMemory, RegisterFileWritesStopAtItsEnd) {
  unsigned long pcBefore = pc(), sp = 0, sreg = 0;
  std::vector<unsigned char> ones(8, 0x11);
  EXPECT_EQ(m->writeMemory(30, 8, ones.data(), SEG_REGFILE), 2);
  EXPECT_EQ(m->writeMemory(250, 8, ones.data(), SEG_REGFILE), 0);
  m->peekReg(258, &sp);
  m->peekReg(259, &sreg);
  EXPECT_EQ(sp, 0x2FFu);
  EXPECT_EQ(sreg, 0u);
  m->step(1);
  EXPECT_EQ(pc(), pcBefore + 2) << "no PC write was made";
  EXPECT_EQ(reg(31), 0x11);
}

TEST_F(UaMemory, FusesAndLock) {
  unsigned char f[8] = {};
  ASSERT_EQ(m->readMemory(0, 8, f, SEG_FUSES), 8);
  EXPECT_EQ(f[0], 0x42);
  EXPECT_EQ(f[1], 0xDF);
  EXPECT_EQ(f[2], 0xFF);
  EXPECT_EQ(f[3], 0xFF);  // no net
  EXPECT_EQ(f[7], 0xFF);  // the lock byte
  EXPECT_EQ(chipOf(*m).fuse0, static_cast<uint8_t>(~0x42));  // held inverted
  unsigned char lock[8] = {};
  ASSERT_EQ(m->readMemory(0, 8, lock, SEG_LOCKBITS), 8);
  for (unsigned char b : lock) EXPECT_EQ(b, 0xFF);
  // Lock indexes 5 and 6 have no net behind them: reads 0xFF, writes dropped.
  const unsigned char zero[2] = {0, 0};
  EXPECT_EQ(m->writeMemory(5, 2, zero, SEG_LOCKBITS), 2);
  const unsigned char locked = 0xFC;
  m->writeMemory(0, 1, &locked, SEG_LOCKBITS);
  EXPECT_EQ(chipOf(*m).lockbits, 0x03);
  m->readMemory(0, 8, lock, SEG_LOCKBITS);
  EXPECT_EQ(lock[0], 0xFC);
  EXPECT_EQ(lock[5], 0xFF);
  EXPECT_EQ(lock[6], 0xFF);
  unsigned long id = 0;
  ASSERT_EQ(m->getIntProperty(1, &id, nullptr), 4);
  EXPECT_EQ(id, (0x5Cul << 16) | ua::kSignatureWord);
}

TEST_F(UaMemory, RegisterIds) {
  unsigned long v = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(m->peekReg(-1, &v), -1);
  EXPECT_EQ(m->peekReg(32, &v), -1);
  EXPECT_EQ(m->pokeReg(262, 0), -1);
  EXPECT_EQ(m->pokeReg(256, 0x101), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Invalid register: -1\nInvalid register: 32\nInvalid register: 262\nPC must be even byte addr\n");
  EXPECT_EQ(m->pokeReg(257, 5), 0);
  EXPECT_EQ(m->pokeReg(258, 0x1F0), 2);
  EXPECT_EQ(m->peekReg(258, &v), 2);
  EXPECT_EQ(v, 0x1F0u);
  EXPECT_EQ(m->pokeReg(259, 0x83), 1);
  EXPECT_EQ(m->peekReg(259, &v), 1);
  EXPECT_EQ(v, 0x83u);
  EXPECT_EQ(m->pokeReg(260, 0x123456789ul), 8);
  EXPECT_EQ(m->peekReg(260, &v), 8);
  EXPECT_EQ(v, 0x123456789ul);
  EXPECT_EQ(m->pokeReg(3, 0x1A5), 0);
  EXPECT_EQ(reg(3), 0xA5);
  EXPECT_EQ(m->peekReg(257, nullptr), -1);
}

TEST_F(UaMemory, PcWritesApplyAtTheNextStep) {
  EXPECT_EQ(m->pokeReg(256, 0x40), 4);
  EXPECT_EQ(pc(), 2u) << "the old PC until the next step";
  m->step(1);
  EXPECT_EQ(pc(), 0x40u);
  testing::internal::CaptureStdout();
  m->setPC(0x81);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "setPC: PC byte address should be even, ignoring LSB\n");
  m->step(1);
  EXPECT_EQ(pc(), 0x80u);
  m->step(1);
  EXPECT_EQ(pc(), 0x82u);
}

TEST_F(UaMemory, TwoWordInstructionRegister) {
  load(R"(
        .org    0
        nop
        jmp     0x40
)");
  unsigned long v = 0;
  ASSERT_EQ(m->peekReg(257, &v), 4);
  EXPECT_EQ(v & 0xFFFF, 0x20u) << "the second word: word address of the target";
  EXPECT_EQ(v >> 16, m->peekFlash(1));
}

TEST_F(UaMemory, HexFileLoading) {
  const std::string good = testing::TempDir() + "ua_good.hex";
  const std::string bad = testing::TempDir() + "ua_bad.hex";
  const std::string none = testing::TempDir() + "ua_none.hex";
  std::ofstream(good) << "@10 ab // comment\nno at sign here\n\n@0 9598\n";
  std::ofstream(bad) << "@11 12\n@zz 1\n@2000 1\n@12\n";
  std::ofstream(none) << "just text\n";
  EXPECT_TRUE(m->readmemh(good.c_str()));
  EXPECT_EQ(m->peekFlash(0x10), 0xABu);
  EXPECT_EQ(pc(), 2u) << "the load reset the device";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(m->readmemh(bad.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "readmemh: Read error: @zz 1\nreadmemh: Read error: @2000 1\nreadmemh: Read error: @12\n");
  EXPECT_EQ(m->peekFlash(0x11), 0x12u) << "good lines still load";
  EXPECT_FALSE(m->readmemh(none.c_str())) << "no word written";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(m->readmemh((testing::TempDir() + "ua_missing.hex").c_str()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ua_missing.hex"), std::string::npos);
  std::remove(good.c_str());
  std::remove(bad.c_str());
  std::remove(none.c_str());
}

carbon_model_descr* withoutSram(int, int) {
  return carbon_rt::carbonModelWrap(std::unique_ptr<carbon_rt::CompiledModel>(new ua::UaChip(ua::net::kSram)));
}

TEST(UaMemoryFaults, MissingSramMemoryLeavesNoRamBlock) {
  testing::internal::CaptureStderr();
  ModelPtr m = makeModel("Kivo-UA1", withoutSram);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(err.find("Couldn't find path matching hash \"4287322143\"!"), std::string::npos) << err;
  EXPECT_NE(err.find("Error: RAM size reported to 512, but no RAM blocks configured"), std::string::npos);
  EXPECT_TRUE(m->ramBlocks.empty());
  // The SRAM addresses are still part of a transfer but read 0 and ignore writes.
  unsigned char b = 0x12;
  EXPECT_EQ(m->writeMemory(0x100, 1, &b, SEG_DATA), 1);
  EXPECT_EQ(m->readMemory(0x100, 1, &b, SEG_DATA), 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(m->peekRam(0x150), 0u);
  m->pokeRam(0x150, 1);
}

TEST(UaMemoryFaults, SramBlockOutOfRangeReadsZero) {
  ModelPtr m = makeModel();
  ASSERT_NE(m, nullptr);
  m->sramSize = 0x1000;  // more SRAM claimed than the block holds
  m->dataTop = 0x10FF;
  EXPECT_EQ(m->peekRam(0x700), 0u);
  m->pokeRam(0x700, 5);
  m->rowsPerBlock = 0;
  EXPECT_EQ(m->peekRam(0x150), 0u);
  m->pokeRam(0x150, 5);
}

}  // namespace
}  // namespace ua_test

namespace ua_test {
namespace {

// A register whose net access fails: the host's call reports the failure
// (bytes moved so far, or -1) and no exception leaves it.
TEST_F(UaMemory, RegisterLayerFailuresStopAtTheHostCall) {
  auto broken = [](unsigned address) {
    auto* reg = new BasicRegister("BROKEN", address);
    reg->addBitfield(new NetBitfield(8, 0, 0, nullptr, nullptr, ua::kReadWrite, ua::kPlain));
    return reg;
  };
  m->ioFacade->addRegister(0x30, broken(0x30));
  m->ioFacade->addRegister(0x5D, broken(0x5D));
  std::vector<unsigned char> buffer(8, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(m->readMemory(0x2E, 8, buffer.data(), SEG_DATA), 2);
  EXPECT_EQ(m->writeMemory(0x2E, 8, buffer.data(), SEG_IO), 2);
  unsigned long v = 0;
  EXPECT_EQ(m->peekReg(258, &v), -1);
  EXPECT_EQ(m->pokeReg(258, 0x100), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Net read failed: Carbon error occurred.\nNet write failed: Carbon error occurred.\n"
            "Net read failed: Carbon error occurred.\nNet write failed: Carbon error occurred.\n");
}

}  // namespace
}  // namespace ua_test
