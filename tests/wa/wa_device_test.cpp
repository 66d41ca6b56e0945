// The WA device layer: device table, messages, properties, the reset
// sequence and what a reset leaves in the model, tested in-process and
// through the plug-in as a host loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>

#include "families/wa/arm.h"
#include "framework/host_api.h"
#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

constexpr const char* kFlashNotice = "flash_core: This block is for use in Vexon simulator ONLY!!!\n";

TEST(WaDevice, NamesSelectRowsAndMessagesComeInOrder) {
  struct Case {
    const char* name;
    const char* device;
    uint32_t signature;
    const char* warning;
  } cases[] = {
      {"kivo-wa2", "Kivo-WA2", 0x5C9002, ""},
      {"KIVO-WA1", "Kivo-WA1", 0x5C9001, ""},
      {"", "Kivo-WA1", 0x5C9001, "Warning: No device specifed, assuming Kivo-WA1\n"},
      {nullptr, "Kivo-WA1", 0x5C9001, "Warning: No device specifed, assuming Kivo-WA1\n"},
  };
  for (const Case& c : cases) {
    WaDevice d(c.name);
    EXPECT_EQ(d.output(), std::string(kFlashNotice) + c.warning + "reset success with 20 cycles\n") << c.device;
    char buffer[32] = {};
    d.device().getStringProperty(0, sizeof buffer, buffer, nullptr);
    EXPECT_STREQ(buffer, c.device);
    unsigned long id = 0;
    EXPECT_EQ(d.device().getIntProperty(1, &id, nullptr), 4);
    EXPECT_EQ(id, c.signature) << c.device;
  }
}

TEST(WaDevice, UnknownNameLeavesNoCore) {
  WaDevice d("Kivo-WA9");
  EXPECT_EQ(d.device().status, -101);
  EXPECT_TRUE(d.device().cores.empty());
  EXPECT_TRUE(d.device().properties.empty());
  EXPECT_EQ(d.m().signature_section[1], 0xFFFF) << "no selector passed";
}

TEST(WaDevice, Properties) {
  WaDevice d;
  const struct {
    int id;
    long value;
  } device[] = {{5, 1024}, {6, 0}, {7, 32}, {8, 64}, {9, -1}, {10, -1}, {13, 0}, {14, 1}, {15, 7}, {16, 1}};
  for (const auto& p : device) {
    unsigned long v = 0;
    const int size = d.device().getIntProperty(p.id, &v, nullptr);
    if (p.value < 0) {
      EXPECT_EQ(size, -1) << p.id;
    } else {
      EXPECT_EQ(size, 4) << p.id;
      EXPECT_EQ(v, static_cast<unsigned long>(p.value)) << p.id;
    }
  }
  const struct {
    int id;
    unsigned long value;
  } core[] = {{1024, 1}, {1026, 64}, {1027, 0}, {1028, 16}, {1029, 16}, {1030, 0}};
  for (const auto& p : core) {
    unsigned long v = 99;
    EXPECT_EQ(d.core().getIntProperty(p.id, &v, nullptr), 4) << p.id;
    EXPECT_EQ(v, p.value) << p.id;
  }
}

TEST(WaDevice, ResetLeavesTheCoreAtWordZero) {
  WaDevice d;
  d.load("ldi r16, 1\n ldi r17, 2\n");
  d.m().register_file[3] = 0x77;
  EXPECT_EQ(d.reset(), "reset success with 20 cycles\n");
  unsigned long v = 1;
  d.core().peekReg(Qix8::kRegPc, &v);
  EXPECT_EQ(v, 0u);
  d.core().peekReg(Qix8::kRegInstr, &v);
  EXPECT_EQ(v, 0xE001u) << "word 0 is in the instruction register";
  d.core().peekReg(Qix8::kRegSp, &v);
  EXPECT_EQ(v, 0x5Fu);
  d.core().peekReg(Qix8::kRegSreg, &v);
  EXPECT_EQ(v, 0u);
  EXPECT_EQ(d.reg(19), 0) << "registers cleared";
  EXPECT_EQ(d.io(0x3B), 0x01);
  // An external reset adds its flag; a brown-out request sets the same bit.
  d.reset(RESET_EXTERNAL);
  EXPECT_EQ(d.io(0x3B), 0x03);
  d.pokeIo(0x3B, 0x02);  // clear request for bit 1
  d.cycle(2);
  EXPECT_EQ(d.io(0x3B), 0x01);
  d.reset(RESET_BROWN_OUT);
  EXPECT_EQ(d.io(0x3B), 0x03);
  // A power-on reset leaves only the power-on flag.
  d.reset(RESET_POWER_ON);
  EXPECT_EQ(d.io(0x3B), 0x01);
}

TEST(WaDevice, RequestsTheModelDoesNotTakeAreReported) {
  WaDevice d;
  // Fuse bit 0 programmed: pin 2 is no reset input, an external request is ignored.
  const unsigned char fuse = 0xFE;
  ASSERT_EQ(d.core().writeMemory(0, 1, &fuse, SEG_FUSES), 1);
  d.reset();
  const uint64_t life = d.m().lifetime_counter;
  const std::string out = d.reset(RESET_EXTERNAL);
  EXPECT_EQ(out, "reset not raised after 100000 cycles\n");
  EXPECT_EQ(d.io(0x3B), 0x01) << "flags unchanged";
  EXPECT_GT(d.m().lifetime_counter, life) << "the device kept running";
}

TEST(WaDevice, KindsThreeAndFourReachNoResetNet) {
  WaDevice d;
  for (uint32_t kind : {3u, 4u, 5u}) {
    d.device().model->dpiStartReset(&kind, 0);
    d.device().model->eval();
    d.cycle(10);
    EXPECT_EQ(d.m().model_status & 8u, 0u) << kind;
    EXPECT_EQ(d.io(0x3B), 0x01) << kind;
    d.device().model->dpiStopReset(0);
  }
  EXPECT_EQ(d.m().reset_request, 0);
}

TEST(WaDevice, FuseAndLockWindows) {
  WaDevice d;
  unsigned char b[2] = {0, 0};
  EXPECT_EQ(d.core().readMemory(0, 2, b, SEG_FUSES), 2);
  EXPECT_EQ(b[0], 0xFF) << "erased fuse";
  EXPECT_EQ(b[1], 0x00) << "index 1 holds nothing";
  EXPECT_EQ(d.core().readMemory(0, 1, b, SEG_LOCKBITS), 1);
  EXPECT_EQ(b[0], 0xFF);
  const unsigned char lock = 0xFC;
  d.core().writeMemory(0, 1, &lock, SEG_LOCKBITS);
  EXPECT_EQ(d.m().lock_section[0], 0xFFFC);
  EXPECT_EQ(d.core().readMemory(2, 1, b, SEG_FUSES), 0) << "past the fuse window";
}

TEST(WaArm, RegistersBreakWordsAndProperties) {
  WaDevice d;
  Arm arm(&d.device(), 0);
  unsigned long v = 0;
  EXPECT_EQ(arm.peekReg(300, &v), -1);
  EXPECT_EQ(arm.pokeReg(-1, 0), -1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(arm.pokeReg(257, 5), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "can not write to instruction\n");
  EXPECT_EQ(arm.pokeReg(17, 0xAB), 1);
  EXPECT_EQ(d.reg(17), 0xAB);
  EXPECT_EQ(arm.peekReg(1, &v), 1);
  EXPECT_EQ(v, 0xABu) << "register ids 0-15 reach r16-r31";
  EXPECT_EQ(arm.pokeReg(256, 0x21), 4);
  EXPECT_EQ(d.m().fetch_pc, 0x10) << "a byte address, odd bit dropped";
  for (unsigned w : {0x403Eu, 0xFFFEu, 0x4BFEu}) EXPECT_TRUE(arm.core_isBreakInstr(w)) << std::hex << w;
  for (unsigned w : {0x9598u, 0x403Fu}) EXPECT_FALSE(arm.core_isBreakInstr(w)) << std::hex << w;
  const struct {
    int id;
    unsigned long value;
  } props[] = {{1024, 512}, {1028, 16}, {1029, 0}, {1030, 0}};
  for (const auto& p : props) {
    EXPECT_EQ(arm.core_getIntProperty(p.id, &v), 4);
    EXPECT_EQ(v, p.value);
  }
  EXPECT_EQ(arm.core_getIntProperty(1025, &v), -1);
  unsigned char b = 0;
  EXPECT_EQ(arm.readMemory(0, 1, &b, SEG_FUSES), 0) << "the fuse segment is not served to Arm";
  EXPECT_EQ(d.core().readMemory(0, 1, &b, SEG_FUSES), 1);
}

// ---- through the plug-in, as a host loads it

class WaPlugin {
 public:
  WaPlugin() {
    handle_ = dlopen(KIVO_WA_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) return;
    ctor = reinterpret_cast<model_ctor_fn>(dlsym(handle_, "model_ctor"));
    dtor = reinterpret_cast<model_dtor_fn>(dlsym(handle_, "model_dtor"));
  }
  ~WaPlugin() {
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
  model_ctor_fn ctor = nullptr;
  model_dtor_fn dtor = nullptr;
};

TEST(WaPluginTest, UnknownNameIsRefusedAndTwoDevicesKeepTheirOwnState) {
  WaPlugin p;
  ASSERT_NE(p.ctor, nullptr);
  testing::internal::CaptureStdout();
  ErrorRecord error;
  std::memset(&error, 0, sizeof error);
  EXPECT_EQ(p.ctor("Kivo-WA7", &error), nullptr);
  EXPECT_EQ(error.code, -101);
  Model* first = p.ctor("kivo-wa1", nullptr);
  Model* second = p.ctor("kivo-wa2", nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // One flash notice per device, before its configuration's output.
  size_t notices = 0;
  for (size_t at = out.find(kFlashNotice); at != std::string::npos; at = out.find(kFlashNotice, at + 1)) ++notices;
  EXPECT_EQ(notices, 3u);

  const unsigned char a = 0x11, b = 0x22;
  first->getCore(0)->writeMemory(0x40, 1, &a, SEG_DATA);
  second->getCore(0)->writeMemory(0x40, 1, &b, SEG_DATA);
  unsigned char got = 0;
  first->getCore(0)->readMemory(0x40, 1, &got, SEG_DATA);
  EXPECT_EQ(got, 0x11) << "the first device reads its own SRAM";
  unsigned long id = 0;
  first->getIntProperty(1, &id, nullptr);
  EXPECT_EQ(id, 0x5C9001u);
  // Destroying the newer device leaves the older one working.
  p.dtor(second);
  got = 0;
  EXPECT_EQ(first->getCore(0)->readMemory(0x40, 1, &got, SEG_DATA), 1);
  EXPECT_EQ(got, 0x11);
  testing::internal::CaptureStdout();
  first->cycle(10);
  testing::internal::GetCapturedStdout();
  p.dtor(first);
}

}  // namespace
}  // namespace wa_test
