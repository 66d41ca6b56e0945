// Checks of the debug bridge operations that every generated model of the
// KA design answers alike, on the shared model fixture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "framework/model_device.h"
#include "tests/common/bridge_fixture.h"
#include "framework/model_verilated.h"
#include "verilated.h"

namespace qix_test {

// dpiTick: every clock input toggles on every tick while a power-on reset is
// requested; otherwise clock 0 at the half period that `oscSelect` (the
// field the model picks it by) set to `fastSelect` gives, 31.25 or less (a
// toggle every second tick), and clock 1 at every time step.
//
// The first part on its own: from time 10.0 with a power-on reset requested
// (and left requested), every clock input toggles on each of three ticks.
template <class M>
void expectPowerOnTicksToggleEveryInput(M& m) {
  model_verilated& api = m;
  Model_device::m_timeStamp = 10.0;
  const uint32_t kind = 0;
  api.dpiStartReset(&kind, 0);
  uint32_t changed = 0;
  for (uint8_t expected : {0x1F, 0x00, 0x1F}) {
    api.dpiTick(&changed);
    EXPECT_EQ(changed, 1u);
    EXPECT_EQ(m.clock_inputs, expected);
  }
}

template <class M, class Select>
void expectTickRates(M& m, Select& oscSelect, Select fastSelect) {
  model_verilated& api = m;
  m.eval();
  expectPowerOnTicksToggleEveryInput(m);
  api.dpiStopReset(0);
  uint32_t changed = 0;
  oscSelect = fastSelect;
  int toggles0 = 0, toggles1 = 0;
  for (int i = 0; i < 100; ++i) {
    Model_device::m_timeStamp += api.dpiGetTimeStep();
    const uint8_t before = m.clock_inputs;
    api.dpiTick(&changed);
    toggles0 += (before ^ m.clock_inputs) & 1;
    toggles1 += ((before ^ m.clock_inputs) >> 1) & 1;
  }
  EXPECT_EQ(toggles0, 50);
  EXPECT_EQ(toggles1, 100);
  EXPECT_EQ(api.dpiGetTimeStep(), 15.625);
}

// dpiSetPC: the PC reads the written word address (low 16 bits) at once, as
// a byte address, and the instruction fetched for the old PC is dropped.
template <class M>
void expectPcWriteTakesEffectAtOnce(M& m) {
  model_verilated& api = m;
  m.eval();
  m.debug_pc = 0x0400;
  m.instr_word = 0x9598;
  EXPECT_EQ(api.dpiGetPC(0), 0x0800u);
  const uint32_t pc = 0x12345;
  api.dpiSetPC(&pc, 0);
  EXPECT_EQ(api.dpiGetPC(0), 0x2345u * 2);
  EXPECT_EQ(m.cpu_pc, 0x2345);
  EXPECT_EQ(api.dpiGetInstr(0), 0u);
}

// Register numbers wrap at 32; a poke stores one byte of one register.
template <class M>
void expectRegisterAccess(M& m) {
  model_verilated& api = m;
  const uint32_t r2 = 2, r33 = 33, value = 0x1FF;
  api.dpiPokeReg(&r2, &value, 0);
  EXPECT_EQ(m.register_file[0], 0x00FF0000u);
  const uint32_t one = 0x5A, r1 = 1;
  api.dpiPokeReg(&r1, &one, 0);
  EXPECT_EQ(api.dpiPeekReg(&r33, 0), 0x5Au);
  const uint32_t sp = 0x13FFF, sreg = 0x1A5;
  api.dpiSetSP(&sp, 0);
  api.dpiSetSreg(&sreg, 0);
  EXPECT_EQ(api.dpiGetSP(0), 0x3FFFu);
  EXPECT_EQ(api.dpiGetSreg(0), 0xA5u);
  const uint32_t counter[2] = {0x89ABCDEF, 0x01234567};
  api.dpiSetCycleCounter(counter, 0);
  api.dpiSetLifetimeCounter(counter);
  EXPECT_EQ(m.cycle_counter, 0x0123456789ABCDEFull);
  EXPECT_EQ(m.lifetime_counter, 0x0123456789ABCDEFull);
}

// Model state: bit 0 a reset active (bit `resetBit` of model_status), bit 1
// asleep.
template <class M>
void expectModelState(M& m, unsigned resetBit) {
  model_verilated& api = m;
  struct Case {
    uint16_t status;
    uint8_t asleep;
    uint32_t state;
  };
  const uint16_t reset = static_cast<uint16_t>(1u << resetBit), others = static_cast<uint16_t>(0x0FFF & ~reset);
  for (const Case& c : {Case{reset, 1, 3}, Case{0x0000, 0, 0}, Case{others, 0, 0}, Case{0x0000, 1, 2}}) {
    m.model_status = c.status;
    m.slpbus_cpuwait = c.asleep;
    EXPECT_EQ(api.dpiGetModelState(0), c.state) << std::hex << c.status << " " << int(c.asleep);
  }
}

// The state operations together: PC write, registers and counters, model
// state (a reset shown in bit `resetBit` of model_status), the main clock
// net (`mainClock`, the field dpiGetMainClk reads) and the watch kinds each
// segment supports.
template <class M>
void expectStateOperations(M& m, uint8_t& mainClock, unsigned resetBit) {
  model_verilated& api = m;
  expectPcWriteTakesEffectAtOnce(m);
  expectRegisterAccess(m);
  expectModelState(m, resetBit);
  mainClock = 1;
  EXPECT_EQ(api.dpiGetMainClk(), 1u);
  mainClock = 0;
  EXPECT_EQ(api.dpiGetMainClk(), 0u);
  const uint32_t expected[] = {15, 14, 14, 10, 14, 0, 0, 0};
  for (uint32_t segment = 0; segment < 8; ++segment) {
    EXPECT_EQ(api.dpiGetSupportedAccessType(&segment, 0), expected[segment]) << segment;
  }
}

// One step of an IO register sequence: 'W' writes the value (served as one
// byte), 'R' reads and compares.
struct IoStep {
  char op;
  uint16_t address;
  uint8_t value;
};

// Runs each sequence on a newly constructed and evaluated model.
template <class M>
void runIoSequences(const std::vector<std::vector<IoStep>>& sequences) {
  for (std::size_t s = 0; s < sequences.size(); ++s) {
    M m("TOP");
    m.eval();
    model_verilated& api = m;
    for (const IoStep& step : sequences[s]) {
      uint32_t address = step.address, length = 1, segment = 1, data = step.value;
      if (step.op == 'W') {
        api.dpiPokeMemory(&address, &length, &segment, &data, 0);
        ASSERT_EQ(length, 1u) << "sequence " << s << std::hex << " 0x" << step.address;
      } else {
        api.dpiPeekMemory(&address, &length, &segment, &data, 0);
        EXPECT_EQ((Access{length, data}), (Access{1, step.value}))
            << "sequence " << s << std::hex << " 0x" << step.address;
      }
    }
  }
}

// The IO space below `ioEnd` serves exactly the listed addresses (ranges
// first..last), through segments 1 and 4; each takes writes unless read
// only (a write of what was read back is served).
template <class M>
void expectIoServes(M& m, uint32_t ioEnd, const std::vector<std::pair<uint32_t, uint32_t>>& ranges,
                    const std::set<uint32_t>& readOnly) {
  model_verilated& api = m;
  std::set<uint32_t> readable;
  for (const auto& r : ranges)
    for (uint32_t a = r.first; a <= r.second; ++a) readable.insert(a);
  for (uint32_t a = 0; a < ioEnd; ++a) {
    const bool listed = readable.count(a) != 0;
    const bool writable = listed && !readOnly.count(a);
    for (uint32_t segment : {1u, 4u}) {
      uint32_t address = a, length = 1, data = 0xDEADBEEF;
      api.dpiPeekMemory(&address, &length, &segment, &data, 0);
      ASSERT_EQ(length, listed ? 1u : 0u) << std::hex << "read 0x" << a << " segment " << segment;
      if (!listed) {
        ASSERT_EQ(data, 0u) << std::hex << a;
      }
      length = 1;
      api.dpiPokeMemory(&address, &length, &segment, &data, 0);
      ASSERT_EQ(length, writable ? 1u : 0u) << std::hex << "write 0x" << a;
    }
  }
}

// Two models in one process: each model's calls act on its own state, and
// destroying the model created last releases its scope. `sram` is the
// address of a byte both models serve through segment 1.
// `afterWrite`, when given, checks the two models' own fields once the
// older one has been written.
template <class M>
void expectTwoModelsApart(uint32_t sram, void (*afterWrite)(const M& older, const M& newer) = nullptr) {
  auto* a = new M("TOP");
  auto* b = new M("TOP");  // created last
  a->eval();
  b->eval();
  model_verilated& apiA = *a;
  model_verilated& apiB = *b;
  const uint32_t segment = 1, value = 0xA5;
  uint32_t length = 1, data = 0;
  apiA.dpiPokeMemory(&sram, &length, &segment, &value, 0);
  if (afterWrite) afterWrite(*a, *b);
  length = 1;
  apiB.dpiPeekMemory(&sram, &length, &segment, &data, 0);
  EXPECT_EQ(data, 0u) << "the second model's SRAM is its own";
  const uint32_t pc = 0x100;
  apiA.dpiSetPC(&pc, 0);
  EXPECT_EQ(apiA.dpiGetPC(0), 0x200u);
  EXPECT_EQ(apiB.dpiGetPC(0), 0u);
  delete b;
  EXPECT_EQ(Verilated::dpiScope(), nullptr);
  length = 1;
  apiA.dpiPeekMemory(&sram, &length, &segment, &data, 0);
  EXPECT_EQ(data, 0xA5u);
  delete a;
}

}  // namespace qix_test
