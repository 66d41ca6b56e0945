// The host session as a library: capture of the plug-in's messages, and
// loading, creating, writing, running and reading against the stub plug-in.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "tools/host/host.h"

namespace kivo::host {
namespace {

TEST(CaptureTest, CollectsBothStreamsAndRestoresStdout) {
  bool captured = false;
  std::string inner;
  // The outer capture sees only what the inner one echoes after restoring.
  std::string outer = captureStdout(
      [&] {
        inner = captureStdout(
            [] {
              std::printf("from printf %d\n", 1);
              std::cout << "from cout\n";
            },
            /*echo=*/true, &captured);
        std::printf("after\n");
      },
      /*echo=*/false);
  EXPECT_TRUE(captured);
  EXPECT_EQ(inner, "from printf 1\nfrom cout\n");
  EXPECT_EQ(outer, "from printf 1\nfrom cout\nafter\n");
}

TEST(CaptureTest, RecognisesResetFailureMessages) {
  EXPECT_TRUE(outputReportsResetFailure("type 1 reset failed after 10001 cycles\n"));
  EXPECT_TRUE(outputReportsResetFailure("second reset not raised after 10001 cycles, pc = 0x1800\n"));
  EXPECT_TRUE(outputReportsResetFailure("second reset not released after 10001 cycles, pc = 0x1800\n"));
  EXPECT_TRUE(outputReportsResetFailure("reset failed with 100000 cycles\n"));
  EXPECT_TRUE(outputReportsResetFailure("ERROR - Stuck in reset after 1000000 ticks\n"));
  EXPECT_FALSE(outputReportsResetFailure("reset success with 12 cycles\n"));
  EXPECT_FALSE(outputReportsResetFailure("Warning: No device specifed, assuming Kivo-T1\n"));
}

class StubSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.setEchoPluginOutput(false);
    ASSERT_TRUE(host_.load(KIVO_HOST_STUB).ok());
    Status s = host_.create("Stub-OK");
    ASSERT_TRUE(s.ok()) << s.message;
  }
  Host host_;
};

TEST_F(StubSessionTest, ImageGoesToProgramMemory) {
  Image image;
  image.chunks.push_back({0x10, {0xaa, 0xbb, 0xcc}});
  image.chunks.push_back({0x3fe, {0x01, 0x02}});  // last two bytes of 1 KiB
  ASSERT_TRUE(host_.writeImage(image).ok());
  MemoryDump dump;
  ASSERT_TRUE(host_.readMemory({SEG_PROGRAM, 0x0f, 5}, dump).ok());
  EXPECT_EQ(dump.bytes, (std::vector<uint8_t>{0xff, 0xaa, 0xbb, 0xcc, 0xff}));

  // One byte past the end is refused before anything is written.
  Image tooLong;
  tooLong.chunks.push_back({0x3ff, {0x55, 0x66}});
  Status s = host_.writeImage(tooLong);
  EXPECT_EQ(s.code, kExitImage);
  ASSERT_TRUE(host_.readMemory({SEG_PROGRAM, 0x3ff, 1}, dump).ok());
  EXPECT_EQ(dump.bytes[0], 0x02);
}

TEST_F(StubSessionTest, RunModesReportHaltsAndCounts) {
  RunResult r;
  ASSERT_TRUE(host_.run({RunMode::Cycles, 1000}, r).ok());
  EXPECT_FALSE(r.halt);
  EXPECT_TRUE(r.haveCycles);
  EXPECT_EQ(r.cycles, 1000u);

  ASSERT_TRUE(host_.run({RunMode::Steps, 4}, r).ok());
  EXPECT_EQ(r.steps, 4u);
  EXPECT_EQ(host_.registers().pc.value, 8u);

  // Zero steps run nothing (the plug-in's step(0) would still make one).
  ASSERT_TRUE(host_.run({RunMode::Steps, 0}, r).ok());
  EXPECT_EQ(r.steps, 0u);

  ASSERT_TRUE(host_.addBreakpoint(0x20).ok());
  RunRequest until{RunMode::Until, 0, 0x40};
  ASSERT_TRUE(host_.run(until, r).ok());
  ASSERT_TRUE(r.halt);
  EXPECT_EQ(r.halt->type, BP_PROGRAM);
  EXPECT_EQ(r.halt->address, 0x20u);
  EXPECT_EQ(r.halt->hitCount, 1);
  EXPECT_FALSE(r.reachedAddress);
  EXPECT_EQ(r.steps, 12u);

  ASSERT_TRUE(host_.run(until, r).ok());
  EXPECT_FALSE(r.halt);
  EXPECT_TRUE(r.reachedAddress);
  EXPECT_EQ(host_.registers().pc.value, 0x40u);

  until.stepLimit = 3;
  until.untilAddress = 0x100;
  Status s = host_.run(until, r);
  EXPECT_EQ(s.code, kExitRun);
  EXPECT_TRUE(r.limitReached);
  EXPECT_EQ(r.steps, 3u);
}

TEST_F(StubSessionTest, RegistersAndBadRequests) {
  Registers regs = host_.registers();
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(regs.r[i].size, 1);
    EXPECT_EQ(regs.r[i].value, uint64_t(i));
  }
  EXPECT_EQ(regs.pc.size, 4);
  EXPECT_EQ(regs.sp.value, 0xffu);
  EXPECT_EQ(regs.sreg.value, 0x02u);
  EXPECT_EQ(regs.cycles.size, 8);
  ASSERT_FALSE(regs.codeAtPc.empty());
  EXPECT_EQ(regs.codeAtPc[0], 0xffff);  // erased program memory at PC 0

  // With an instruction at the PC, the words shown are the instruction's.
  {
    Image image;
    ASSERT_TRUE(parseAssembly("jmp 0x100\n", "j.s", image).ok());
    ASSERT_TRUE(host_.writeImage(image).ok());
    regs = host_.registers();
    EXPECT_EQ(regs.codeAtPc.size(), 2u);
    EXPECT_EQ(regs.disassembly, "jmp 0x0100");
  }

  MemoryDump dump;
  EXPECT_EQ(host_.readMemory({SEG_DATA, 0, 0}, dump).code, kExitUsage);
  EXPECT_EQ(host_.readMemory({static_cast<Segment>(9), 0, 1}, dump).code, kExitUsage);
  EXPECT_EQ(host_.readMemory({SEG_EEPROM, 0, 4}, dump).code, kExitMemory);
  EXPECT_TRUE(dump.bytes.empty());
  EXPECT_EQ(host_.reset(static_cast<ResetType>(7)).code, kExitUsage);
  EXPECT_EQ(host_.addWatchpoint({SEG_DATA, 0, 1, BP_PROGRAM}).code, kExitUsage);
  EXPECT_TRUE(host_.addWatchpoint({SEG_DATA, 0, 1, BP_WRITE}).ok());
}

TEST(HostSessionTest, OrderAndCreationErrors) {
  Host host;
  host.setEchoPluginOutput(false);
  EXPECT_EQ(host.create("Stub-OK").code, kExitPlugin);  // nothing loaded yet
  ASSERT_TRUE(host.load(KIVO_HOST_STUB).ok());
  EXPECT_EQ(host.load(KIVO_HOST_STUB).code, kExitPlugin);  // only one plug-in per session
  Status s = host.create("Bogus");
  EXPECT_EQ(s.code, kExitCreate);
  EXPECT_EQ(host.creationStatus(), -101);
  EXPECT_EQ(host.model(), nullptr);
  // A refused device leaves the session free for another name.
  ASSERT_TRUE(host.create("Stub-BadReset").ok());
  EXPECT_TRUE(host.creationResetFailed());
  EXPECT_EQ(host.pluginOutput(), "type 0 reset failed after 10001 cycles\n");
  EXPECT_EQ(host.reset(RESET_BROWN_OUT).code, kExitReset);
  EXPECT_EQ(host.pluginOutput(), "type 2 reset failed after 10001 cycles\n");
  EXPECT_EQ(host.create("Stub-OK").code, kExitCreate);  // one device per session
}

}  // namespace
}  // namespace kivo::host
