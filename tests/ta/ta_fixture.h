// Test support for the TA model: a device created in-process, programs
// assembled with kivo-asm and loaded through the host interface.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/ta/host/model_verilator.h"
#include "tools/asm/asm.h"

namespace ta_test {

struct DeviceDeleter {
  void operator()(ta::Model_verilator* m) const { delete m; }
};
using Device = std::unique_ptr<ta::Model_verilator, DeviceDeleter>;

inline Device makeDevice(const char* name = "Kivo-TA1") { return Device(new ta::Model_verilator(name)); }

// Assembles `source` and writes it to program memory; returns the symbols.
inline std::map<std::string, long> load(ta::Model_verilator& m, const std::string& source) {
  const kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
  EXPECT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors.front().str());
  std::vector<unsigned char> bytes;
  for (uint16_t w : p.words) {
    bytes.push_back(static_cast<unsigned char>(w));
    bytes.push_back(static_cast<unsigned char>(w >> 8));
  }
  if (!bytes.empty()) {
    EXPECT_EQ(m.writeMemory(p.origin, bytes.size(), bytes.data(), SEG_PROGRAM), static_cast<int>(bytes.size()));
  }
  return p.symbols;
}

inline unsigned long reg(ta::Model_verilator& m, int id) {
  unsigned long v = 0;
  m.peekReg(id, &v);
  return v;
}

inline uint8_t data(ta::Model_verilator& m, unsigned long address) {
  unsigned char b = 0;
  m.readMemory(address, 1, &b, SEG_DATA);
  return b;
}

// Steps until the PC reaches `byteAddress` (or `limit` steps); true when it did.
inline bool runTo(ta::Model_verilator& m, long byteAddress, int limit = 100000) {
  for (int i = 0; i < limit; ++i) {
    if (static_cast<long>(m.getPC()) == byteAddress) return true;
    m.step(1);
  }
  return static_cast<long>(m.getPC()) == byteAddress;
}

// The watchdog interrupt (shortest timeout) ends a SLEEP in the mode that
// r16 sets; the handler counts in r18, the instruction after SLEEP sets r20.
inline const char* const kWatchdogSleep = R"(
        .org 0
        bra   main
        .org  8               ; vector 4: watchdog
        bra   isr
        .org  0x40
main:   out   0x35, r16       ; MCUCR: sleep enable and mode
        ldi   r17, 0x40       ; watchdog interrupt, shortest timeout
        out   0x21, r17
        fset  7
slp:    sleep
        ldi   r20, 1
stop:   bra   stop
isr:    inc   r18
        reti
    )";

// A device with the given fuses that runs kWatchdogSleep into sleep `mode`.
inline Device asleepIn(unsigned mode, std::map<std::string, long>& sym, unsigned lowFuse = 0xF2,
                unsigned extFuse = 0xFE) {
  auto m = makeDevice();
  sym = load(*m, kWatchdogSleep);
  m->pokeFuses(0, lowFuse);
  m->pokeFuses(2, extFuse);
  m->reset(RESET_POWER_ON);
  m->pokeReg(16, 0x20u | mode << 3);
  EXPECT_TRUE(runTo(*m, sym.at("slp"), 50));
  m->step(1);
  EXPECT_TRUE(m->model()->asleep);
  return m;
}

// Runs a counting loop from a power-on reset, then resets the device with
// `type`; returns what the reset printed (nothing when it was raised).
inline std::string resetWhileRunning(ta::Model_verilator& m, ResetType type) {
  load(m, ".org 0\nloop: inc r16\n bra loop\n");
  m.reset(RESET_POWER_ON);
  m.step(3);
  testing::internal::CaptureStdout();
  m.reset(type);
  return testing::internal::GetCapturedStdout();
}

}  // namespace ta_test
