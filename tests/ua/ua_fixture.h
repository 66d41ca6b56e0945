// A UA device built in-process for tests: assembles firmware, loads it into
// flash through the host interface and reads memories and registers back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "families/ua/chip/chip.h"
#include "families/ua/model_carbon.h"
#include "families/ua/runtime/compiled_model.h"
#include "tools/asm/asm.h"

namespace ua_test {

// Keeps the missing-variable warning out of every test's output.
inline void quietEnvironment() { setenv("CARBON_MEM_DISABLE", "1", 1); }

struct ModelDeleter {
  void operator()(Model_carbon* m) const { delete m; }
};
using ModelPtr = std::unique_ptr<Model_carbon, ModelDeleter>;

inline ModelPtr makeModel(const char* name = "Kivo-UA1", ua::CreateFn create = nullptr) {
  quietEnvironment();
  return ModelPtr(Model_carbon::create(name, create ? create : carbon_kivoM_create));
}

inline ua::UaChip& chipOf(Model_carbon& m) {
  return *static_cast<ua::UaChip*>(carbon_rt::carbonModelImpl(m.model));
}

class UaDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    m = makeModel();
    ASSERT_NE(m, nullptr);
  }

  // Assembles `source`, writes it to flash and resets the device.
  void load(const std::string& source) {
    kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
    ASSERT_TRUE(p.ok()) << p.errors[0].line << ": " << p.errors[0].message;
    std::vector<unsigned char> bytes;
    for (uint16_t w : p.words) {
      bytes.push_back(static_cast<unsigned char>(w));
      bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    ASSERT_EQ(m->writeMemory(p.origin, bytes.size(), bytes.data(), SEG_PROGRAM), static_cast<int>(bytes.size()));
    m->reset(RESET_POWER_ON);
  }

  uint8_t data(unsigned address) {
    unsigned char b = 0;
    EXPECT_EQ(m->readMemory(address, 1, &b, SEG_DATA), 1);
    return b;
  }
  uint8_t reg(int n) {
    unsigned long v = 0;
    EXPECT_EQ(m->peekReg(n, &v), 1);
    return static_cast<uint8_t>(v);
  }
  unsigned long pc() {
    unsigned long v = 0;
    m->peekReg(256, &v);
    return v;
  }

  ModelPtr m;
};

}  // namespace ua_test
