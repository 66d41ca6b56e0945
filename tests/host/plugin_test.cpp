// End to end through the host stand-in on the test plug-in: the framework
// over the fake model, loaded with dlopen as a host loads a plug-in. The fake
// runs one instruction per cycle, each moving the PC on by one word, unless a
// test scripts an instruction through the plug-in's kivo_test_fake export.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/host/host.h"

#ifdef KIVO_TEST_PLUGIN
#include "families/test/fake_control.h"

namespace kivo::host {
namespace {

// The plug-in's scripting exports, reached through a handle of our own
// (dlopen of the same path shares the loaded library).
class TestExports {
 public:
  TestExports() {
    handle_ = ::dlopen(KIVO_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) return;
    fake_ = reinterpret_cast<kivo_test_fake_fn>(::dlsym(handle_, "kivo_test_fake"));
    preset_ = reinterpret_cast<kivo_test_preset_fn>(::dlsym(handle_, "kivo_test_preset"));
  }
  ~TestExports() {
    if (preset_) preset_(nullptr);
    if (handle_) ::dlclose(handle_);
  }
  bool ok() const { return fake_ && preset_; }
  FakeControl* fake(Model* model) const { return fake_(model); }
  void preset(const FakeSettings* settings) const { preset_(settings); }

 private:
  void* handle_ = nullptr;
  kivo_test_fake_fn fake_ = nullptr;
  kivo_test_preset_fn preset_ = nullptr;
};

class TestPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(exports_.ok());
    host_.setEchoPluginOutput(false);
    Status s = host_.load(KIVO_TEST_PLUGIN);
    ASSERT_TRUE(s.ok()) << s.message;
  }
  void create(const char* device = "Kivo-T1") {
    Status s = host_.create(device);
    ASSERT_TRUE(s.ok()) << s.message;
    ASSERT_TRUE(host_.reset(RESET_POWER_ON).ok()) << host_.pluginOutput();
  }
  uint64_t pc() { return host_.registers().pc.value; }

  TestExports exports_;
  Host host_;
};

TEST_F(TestPluginTest, CreatesResetsAndReadsState) {
  create("kivo-t2");  // names match without regard to case
  EXPECT_EQ(host_.deviceName(), "Kivo-T2");
  EXPECT_EQ(host_.pluginOutput(), "");
  Registers regs = host_.registers();
  for (const auto& r : regs.r) EXPECT_EQ(r.size, 1);
  EXPECT_EQ(regs.pc.size, 4);
  EXPECT_EQ(regs.sp.size, 2);
  EXPECT_EQ(regs.sreg.size, 1);
  EXPECT_EQ(regs.cycles.size, 8);

  // Registers written behind the host's back show in the dump.
  ASSERT_EQ(host_.core()->pokeReg(7, 0xa5), 1);
  ASSERT_EQ(host_.core()->pokeReg(kRegSp, 0x3ff), 2);
  regs = host_.registers();
  EXPECT_EQ(regs.r[7].value, 0xa5u);
  EXPECT_EQ(regs.sp.value, 0x3ffu);
}

TEST_F(TestPluginTest, RunModesAdvanceTheProcessor) {
  create();
  const uint64_t start = pc();
  RunResult r;
  ASSERT_TRUE(host_.run({RunMode::Cycles, 100}, r).ok());
  EXPECT_FALSE(r.halt);
  ASSERT_TRUE(r.haveCycles);
  EXPECT_EQ(r.cycles, 100u);
  EXPECT_EQ(pc(), start + 200);

  ASSERT_TRUE(host_.run({RunMode::Steps, 7}, r).ok());
  EXPECT_EQ(r.steps, 7u);
  EXPECT_EQ(r.cycles, 7u);
  EXPECT_EQ(pc(), start + 214);

  RunRequest until{RunMode::Until, 0, start + 0x400};
  ASSERT_TRUE(host_.run(until, r).ok());
  EXPECT_TRUE(r.reachedAddress);
  EXPECT_EQ(pc(), start + 0x400);

  // A breakpoint on the way ends the run there.
  ASSERT_TRUE(host_.addBreakpoint(start + 0x420).ok());
  until.untilAddress = start + 0x500;
  ASSERT_TRUE(host_.run(until, r).ok());
  ASSERT_TRUE(r.halt);
  EXPECT_EQ(r.halt->type, BP_PROGRAM);
  EXPECT_EQ(r.halt->address, start + 0x420);
  EXPECT_FALSE(r.reachedAddress);
  EXPECT_EQ(pc(), start + 0x420);

  until.stepLimit = 10;
  Status s = host_.run(until, r);
  EXPECT_EQ(s.code, kExitRun);
  EXPECT_TRUE(r.limitReached);
  EXPECT_EQ(r.steps, 10u);
}

TEST_F(TestPluginTest, WatchpointHaltsACycleRun) {
  create();
  FakeControl* fake = exports_.fake(host_.model());
  ASSERT_NE(fake, nullptr);
  // The instruction 10 words ahead writes 0x5a to data 0x120.
  const uint32_t at = uint32_t(pc()) + 20;
  fake->setInstruction(at, 0x0000, 1, {kFakeEffectWrite, SEG_DATA, 0x120, 0x5a});
  ASSERT_TRUE(host_.addWatchpoint({SEG_DATA, 0x11f, 2, BP_WRITE}).ok());

  RunResult r;
  ASSERT_TRUE(host_.run({RunMode::Cycles, 1000}, r).ok());
  ASSERT_TRUE(r.halt);
  EXPECT_EQ(r.halt->type, BP_WRITE);
  EXPECT_EQ(r.halt->hitAddress, 0x120u);
  EXPECT_EQ(r.halt->hitAccess, BP_WRITE);
  EXPECT_EQ(r.halt->hitCount, 1);
  EXPECT_LT(r.cycles, 20u);

  MemoryDump dump;
  ASSERT_TRUE(host_.readMemory({SEG_DATA, 0x11f, 3}, dump).ok());
  EXPECT_EQ(dump.bytes, (std::vector<uint8_t>{0x00, 0x5a, 0x00}));
}

TEST_F(TestPluginTest, ImageReachesProgramMemory) {
  create("Kivo-T2");  // 16 KiB of program memory
  Image image;
  ASSERT_TRUE(parseIntelHex(":0400100001020304E2\n:020000040000FA\n:00000001FF\n", image).ok())
      << "test image";
  ASSERT_TRUE(host_.writeImage(image).ok());
  MemoryDump dump;
  ASSERT_TRUE(host_.readMemory({SEG_PROGRAM, 0x10, 4}, dump).ok());
  EXPECT_EQ(dump.bytes, (std::vector<uint8_t>{1, 2, 3, 4}));

  Image tooBig;
  tooBig.chunks.push_back({0x3ffe, {1, 2, 3}});
  Status s = host_.writeImage(tooBig);
  EXPECT_EQ(s.code, kExitImage);
  EXPECT_NE(s.message.find("program memory of 16384 bytes"), std::string::npos) << s.message;
}

TEST_F(TestPluginTest, FailedCreationGivesThePluginStatus) {
  Status s = host_.create("Kivo-T9");
  EXPECT_EQ(s.code, kExitCreate);
  EXPECT_EQ(host_.creationStatus(), -101);
  EXPECT_EQ(s.message, "cannot create device \"Kivo-T9\": plug-in status -101");
}

TEST_F(TestPluginTest, FailedResetsAreRecognised) {
  FakeSettings neverReleased;
  neverReleased.resetMode = kFakeResetNeverReleased;
  FakeSettings neverRaised;
  neverRaised.resetPc = 0x1800;
  FakeSettings secondHeld;
  secondHeld.resetPc = 0x1800;
  secondHeld.secondResetAfter = 5;
  secondHeld.secondResetHold = 0;
  const struct {
    const char* name;
    FakeSettings settings;
    const char* message;
  } cases[] = {
      {"reset never ends", neverReleased, "type 1 reset failed after 10001 cycles"},
      {"boot code raises no second reset", neverRaised,
       "second reset not raised after 10001 cycles"},
      {"second reset never ends", secondHeld, "second reset not released after 10001 cycles"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exports_.preset(&c.settings);
    Host host;
    host.setEchoPluginOutput(false);
    ASSERT_TRUE(host.load(KIVO_TEST_PLUGIN).ok());
    ASSERT_TRUE(host.create("Kivo-T1").ok());
    EXPECT_TRUE(host.creationResetFailed());
    Status s = host.reset(RESET_EXTERNAL);
    EXPECT_EQ(s.code, kExitReset);
    EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
  }
  exports_.preset(nullptr);
}

// The command as a whole: assembly source with labels, breakpoints, the
// instruction at the PC and the exit codes of failures.
class TestPluginCliTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!source_.empty()) std::remove(source_.c_str());
  }
  int run(std::vector<const char*> args) {
    args.insert(args.begin(), {"kivo-host", "--plugin", KIVO_TEST_PLUGIN});
    Options o;
    Status s = parseArgs(int(args.size()), args.data(), o);
    if (!s.ok()) {
      err_ = s.message;
      return s.code;
    }
    std::ostringstream out, err;
    int code = runCli(o, out, err);
    out_ = out.str();
    err_ = err.str();
    return code;
  }
  std::string source_;
  std::string out_, err_;
};

TEST_F(TestPluginCliTest, AssemblySourceRunsToALabel) {
  char tmpl[] = "/tmp/kivo_host_prog_XXXXXX.s";
  int fd = ::mkstemps(tmpl, 2);
  ASSERT_GE(fd, 0);
  ::close(fd);
  source_ = tmpl;
  std::ofstream(source_) << "start: ldi r16, 1\n       nop\n       nop\n"
                            "there: inc r16\n       bra start\n";
  ASSERT_EQ(run({"--device", "Kivo-T1", "--image", source_.c_str(), "--until", "there"}), kExitOk)
      << err_;
  EXPECT_NE(out_.find("PC     0x0006  [9503]  inc r16"), std::string::npos) << out_;
}

TEST_F(TestPluginCliTest, FailuresExitWithTheirCodes) {
  EXPECT_EQ(run({"--device", "Kivo-Nine"}), kExitCreate);
  EXPECT_NE(err_.find("plug-in status -101"), std::string::npos) << err_;
  EXPECT_EQ(run({"--device", "Kivo-T1", "--watch", "fuses:0:1:w"}), kExitRun);
  EXPECT_EQ(run({"--device", "Kivo-T1", "--dump", "lock:0:4"}), kExitMemory);
  EXPECT_NE(out_.find("lock 0x0000 (4 bytes, 2 readable):"), std::string::npos) << out_;
}

}  // namespace
}  // namespace kivo::host
#endif  // KIVO_TEST_PLUGIN
