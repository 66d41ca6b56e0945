// kivo-host's command line: argument checking, and the whole sequence with
// exit codes against the stub plug-ins and the kivo-host binary itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/host/host.h"

namespace kivo::host {
namespace {

Status parse(std::vector<const char*> args, Options& options) {
  args.insert(args.begin(), "kivo-host");
  return parseArgs(int(args.size()), args.data(), options);
}

TEST(CliArgsTest, ValidCommandLine) {
  Options o;
  Status s = parse({"--plugin", "p.so", "--device=Kivo-T1", "--image", "a.hex", "--format", "bin",
                    "--reset", "external", "--until", "0x40", "--limit", "99", "--break", "0x10",
                    "--break", "loop", "--watch", "data:0x100:2:rw", "--dump", "io:0:64", "--dump",
                    "5:0:10", "--speed", "--quiet"},
                   o);
  ASSERT_TRUE(s.ok()) << s.message;
  EXPECT_EQ(o.pluginPath, "p.so");
  EXPECT_EQ(o.device, "Kivo-T1");
  EXPECT_EQ(o.imagePath, "a.hex");
  EXPECT_EQ(o.imageFormat, ImageFormat::Binary);
  EXPECT_EQ(o.reset, RESET_EXTERNAL);
  EXPECT_EQ(o.run.mode, RunMode::Until);
  EXPECT_EQ(o.untilText, "0x40");
  EXPECT_EQ(o.run.stepLimit, 99u);
  EXPECT_EQ(o.breakTexts, (std::vector<std::string>{"0x10", "loop"}));
  ASSERT_EQ(o.watches.size(), 1u);
  EXPECT_EQ(o.watches[0].segment, SEG_DATA);
  EXPECT_EQ(o.watches[0].address, 0x100u);
  EXPECT_EQ(o.watches[0].length, 2u);
  EXPECT_EQ(o.watches[0].kind, BP_ACCESS);
  ASSERT_EQ(o.dumps.size(), 2u);
  EXPECT_EQ(o.dumps[0].segment, SEG_IO);
  EXPECT_EQ(o.dumps[0].length, 64u);
  EXPECT_EQ(o.dumps[1].segment, SEG_FUSES);
  EXPECT_TRUE(o.speed);
  EXPECT_TRUE(o.quiet);

  ASSERT_TRUE(parse({"--plugin", "p.so", "--reset", "none", "--cycles", "0x10"}, o).ok());
  EXPECT_FALSE(o.reset.has_value());
  EXPECT_EQ(o.run.mode, RunMode::Cycles);
  EXPECT_EQ(o.run.count, 16u);
  // Help needs nothing else.
  ASSERT_TRUE(parse({"--help"}, o).ok());
  EXPECT_TRUE(o.help);
}

TEST(CliArgsTest, BadCommandLinesAreRefused) {
  const struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{}, "--plugin PATH is required"},
      {{"--plugin"}, "--plugin needs a value"},
      {{"--plugin", "p", "--bogus"}, "unknown argument \"--bogus\""},
      {{"--plugin", "p", "stray"}, "unknown argument \"stray\""},
      {{"--plugin", "p", "--cycles", "5", "--steps", "3"}, "only one of"},
      {{"--plugin", "p", "--steps", "-3"}, "bad number \"-3\""},
      {{"--plugin", "p", "--cycles", "1e6"}, "bad number"},
      {{"--plugin", "p", "--cycles", "99999999999999999999999"}, "bad number"},
      {{"--plugin", "p", "--until", "1+2"}, "--until: bad address"},
      {{"--plugin", "p", "--break", "0x1q"}, "--break: bad address"},
      {{"--plugin", "p", "--limit", "5"}, "--limit applies to --until only"},
      {{"--plugin", "p", "--until", "8", "--limit", "0"}, "at least 1"},
      {{"--plugin", "p", "--reset", "warm"}, "unknown kind \"warm\""},
      {{"--plugin", "p", "--format", "elf", "--image", "x"}, "unknown format"},
      {{"--plugin", "p", "--format", "hex"}, "--format needs --image"},
      {{"--plugin", "p", "--image", ""}, "needs a file name"},
      {{"--plugin", "p", "--dump", "data:0x100"}, "expects SEG:ADDR:LEN"},
      {{"--plugin", "p", "--dump", "flash2:0:1"}, "unknown segment \"flash2\""},
      {{"--plugin", "p", "--dump", "7:0:1"}, "unknown segment \"7\""},
      {{"--plugin", "p", "--dump", "data:zz:1"}, "bad address"},
      {{"--plugin", "p", "--dump", "data:0:0"}, "length must not be 0"},
      {{"--plugin", "p", "--dump", "data:0xffffffff:2"}, "32-bit address space"},
      {{"--plugin", "p", "--dump", "data:0:0x100001"}, "at most"},
      {{"--plugin", "p", "--watch", "data:0:1"}, "SEG:ADDR:LEN:KIND"},
      {{"--plugin", "p", "--watch", "data:0:1:x"}, "unknown kind \"x\""},
      {{"--plugin", "p", "--speed=yes"}, "takes no value"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const char* a : c.args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    Options o;
    Status s = parse(c.args, o);
    EXPECT_EQ(s.code, kExitUsage);
    EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
  }
}

// The whole command against the stub plug-ins.
class CliRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kivo_host_cli_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    for (const auto& f : files_) std::remove(f.c_str());
    ::rmdir(dir_.c_str());
  }
  std::string write(const std::string& name, const std::string& content) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    files_.push_back(path);
    return path;
  }
  int run(std::vector<const char*> args) {
    Options o;
    Status s = parse(args, o);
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
  std::string dir_;
  std::vector<std::string> files_;
  std::string out_, err_;
};

TEST_F(CliRunTest, FailuresGiveTheirExitCodeAndMessage) {
  const std::string big = write("big.bin", std::string(1025, '\x11'));
  const std::string fits = write("fits.bin", std::string(100, '\x22'));
  const std::string badHex = write("bad.hex", ":0100000041BF\n:00000001FF\n");
  const struct {
    const char* name;
    std::vector<const char*> args;
    int code;
    const char* message;
  } cases[] = {
      {"missing plug-in", {"--plugin", "/nonexistent/p.so"}, kExitPlugin, "cannot load plug-in"},
      {"old interface", {"--plugin", KIVO_HOST_STUB_OLDVER, "--device", "Stub-OK"}, kExitPlugin,
       "interface version 0x60000, expected 0x70000"},
      {"no model_dtor", {"--plugin", KIVO_HOST_STUB_NODTOR, "--device", "Stub-OK"}, kExitPlugin,
       "does not export model_dtor"},
      {"unknown device", {"--plugin", KIVO_HOST_STUB, "--device", "Nope-1"}, kExitCreate,
       "cannot create device \"Nope-1\": plug-in status -101"},
      {"failed reset", {"--plugin", KIVO_HOST_STUB, "--device", "Stub-BadReset"}, kExitReset,
       "power-on reset failed: type 0 reset failed after 10001 cycles"},
      {"failed creation reset, no reset asked",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-BadReset", "--reset", "none"}, kExitReset,
       "power-on reset at creation failed"},
      {"image beyond program memory",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--image", big.c_str()}, kExitImage,
       "beyond the device's program memory of 1024 bytes"},
      {"short program write",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-Short", "--image", fits.c_str()}, kExitImage,
       "stored 64 of 100 bytes"},
      {"bad image before loading the plug-in",
       {"--plugin", "/nonexistent/p.so", "--image", badHex.c_str()}, kExitImage, "checksum"},
      {"odd breakpoint", {"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--break", "0x11"},
       kExitRun, "is odd"},
      {"label without an assembled image",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--break", "main"}, kExitUsage,
       "neither a number nor a label"},
      {"refused watchpoint",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--watch", "eeprom:0:1:w"}, kExitRun,
       "refused a write watchpoint on eeprom 0x0000"},
      {"until limit",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--until", "0x800", "--limit", "5"},
       kExitRun, "did not reach 0x0800 within 5 steps"},
      {"unreadable memory",
       {"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--dump", "data:0xf8:16"}, kExitMemory,
       "only 8 of 16 bytes readable in data at 0x00f8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.args), c.code);
    EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
  }
}

TEST_F(CliRunTest, SuccessfulRunPrintsStateAndDumps) {
  const std::string image = write("prog.bin", std::string("\x01\x02\x03\x04", 4));
  ASSERT_EQ(run({"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--image", image.c_str(),
                 "--steps", "3", "--dump", "program:0:4", "--speed"}),
            kExitOk)
      << err_;
  EXPECT_EQ(err_, "");
  EXPECT_NE(out_.find("device: Stub-OK\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("image: 4 bytes"), std::string::npos) << out_;
  EXPECT_NE(out_.find("PC     0x0006"), std::string::npos) << out_;
  EXPECT_NE(out_.find("CYCLES 3\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("r5 =05"), std::string::npos) << out_;
  EXPECT_NE(out_.find("SREG   0x02  ------Z-"), std::string::npos) << out_;
  EXPECT_NE(out_.find("program 0x0000 (4 bytes):\n  000000: 01 02 03 04\n"), std::string::npos)
      << out_;
  EXPECT_NE(out_.find("speed: 3 cycles in"), std::string::npos) << out_;

  // A breakpoint ends the run and is reported; quiet leaves out the registers.
  ASSERT_EQ(run({"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--until", "0x40", "--break",
                 "0x10"}),
            kExitOk)
      << err_;
  EXPECT_NE(out_.find("halt: breakpoint #1 at 0x0010 (hit 1)"), std::string::npos) << out_;
  EXPECT_NE(out_.find("PC     0x0010"), std::string::npos) << out_;
  ASSERT_EQ(run({"--plugin", KIVO_HOST_STUB, "--device", "Stub-OK", "--quiet", "--dump",
                 "data:0:1"}),
            kExitOk);
  EXPECT_EQ(out_, "data 0x0000 (1 bytes):\n  000000: 00\n");
}

// The binary itself: exit status and the message on standard error.
TEST(CliBinaryTest, FailedCreationExitsWithItsCode) {
  const std::string cmd = std::string(KIVO_HOST_BIN) + " --plugin " + KIVO_HOST_STUB +
                          " --device No-Such 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  char buf[256];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) output.append(buf, n);
  int status = ::pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitCreate);
  EXPECT_NE(output.find("cannot create device \"No-Such\": plug-in status -101"), std::string::npos)
      << output;
}

}  // namespace
}  // namespace kivo::host
