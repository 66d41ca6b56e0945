// A scriptable stand-in for a generated device model. It keeps a main clock
// that dpiTick toggles by simulated time, a processor (two cores) that runs
// instruction words from program memory with per-address cycle counts and
// effects, reset and sleep states, byte memories per segment with unmapped
// holes, a fuse space with the signature, and the last access per segment
// for watch checks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "families/test/fake_control.h"
#include "framework/model_verilated.h"

class VerilatedScope;
class VerilatedSyms;

class FakeModel final : public model_verilated, public FakeControl {
 public:
  static constexpr int kCores = 2;
  static constexpr uint32_t kFuseSpace = 0x2000;
  // Watch kinds per segment: data, EEPROM and IO take every kind, the
  // register file write watches only, the others none.
  static constexpr uint32_t kAccessMasks[7] = {0, 14, 14, 10, 14, 0, 0};

  explicit FakeModel(const FakeSettings& settings);
  ~FakeModel() override;

  // model_verilated
  void eval() override;
  void dpiGetLifetimeCounter(uint32_t* value) override;
  void dpiSetLifetimeCounter(const uint32_t* value) override;
  uint32_t dpiGetSignature(const uint32_t* unused) override;
#ifndef KIVO_MODEL_NO_SIB
  void dpiGetSib(uint32_t* text) override;
#endif
  void dpiSetDevSel(const uint32_t* selector, const uint32_t* extra) override;
  void dpiTick(uint32_t* changed) override;
  double dpiGetTimeStep() override;
  uint32_t dpiGetMainClk() override;
  uint32_t dpiGetPC(int core) override;
  uint32_t dpiGetInstr(int core) override;
  uint32_t dpiGetSP(int core) override;
  uint32_t dpiGetSreg(int core) override;
  uint32_t dpiPeekReg(const uint32_t* reg, int core) override;
  void dpiPokeReg(const uint32_t* reg, const uint32_t* value, int core) override;
  void dpiSetPC(const uint32_t* wordPc, int core) override;
  void dpiSetSP(const uint32_t* sp, int core) override;
  void dpiSetSreg(const uint32_t* sreg, int core) override;
  void dpiGetCycleCounter(uint32_t* value, int core) override;
  void dpiSetCycleCounter(const uint32_t* value, int core) override;
  void dpiStartReset(const uint32_t* kind, int core) override;
  void dpiStopReset(int core) override;
  void dpiPeekMemory(const uint32_t* address, uint32_t* length, const uint32_t* segment,
                     uint32_t* data, int core) override;
  void dpiPokeMemory(const uint32_t* address, uint32_t* length, const uint32_t* segment,
                     const uint32_t* data, int core) override;
  uint32_t dpiPeekFuses(const uint32_t* address) override;
  void dpiPokeFuses(const uint32_t* address, const uint32_t* value) override;
  uint32_t dpiGetSupportedAccessType(const uint32_t* segment, int core) override;
  uint32_t dpiCheckWatchHit(const uint32_t* address, const uint32_t* length, uint32_t* kinds,
                            const uint32_t* segment, int core) override;
  uint32_t dpiGetModelState(int core) override;
  uint32_t dpiInstrFinished(int core) override;

  // FakeControl
  FakeSettings& settings() override { return s; }
  FakeCounters& counters() override { return c; }
  void setMapped(unsigned segment, uint32_t start, uint32_t length, bool mapped) override;
  void setInstruction(uint32_t byteAddress, uint16_t word, uint32_t cycles,
                      const FakeEffect& effect) override;
  void recordAccess(unsigned segment, uint32_t address, uint32_t kind) override;
  uint8_t memoryByte(unsigned segment, uint32_t address) override;
  void setMemoryByte(unsigned segment, uint32_t address, uint8_t value) override;
  uint8_t fuseByte(uint32_t address) override;
  void setFuseByte(uint32_t address, uint8_t value) override;
  bool resetActive() override { return inReset; }
  unsigned char* debugStorage(const char* name) override;

 private:
  struct Cpu {
    uint32_t pc = 0;  // byte address
    uint8_t regs[32] = {};
    uint32_t sp = 0;
    uint32_t sreg = 0;
    uint64_t cycles = 0;
    uint32_t inInstruction = 0;  // cycles spent in the current instruction
    bool finished = false;
  };
  struct Memory {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> mapped;
  };
  struct Instruction {
    uint32_t cycles;
    FakeEffect effect;
  };
  struct Access {
    bool valid = false;
    uint32_t address = 0;
    uint32_t kind = 0;
  };

  Cpu& cpu(int core) { return cpus[core >= 0 && core < kCores ? core : 0]; }
  Memory* memory(uint32_t segment);
  uint16_t fetch(uint32_t pc);
  void risingEdge();
  void execute(int core);
  void endReset();
  void registerDebugVariables();

  FakeSettings s;
  FakeCounters c;
  Cpu cpus[kCores];
  Memory memories[5];
  std::map<uint32_t, Instruction> program;
  Access accesses[5];
  std::vector<uint8_t> fuses;
  uint64_t lifetime = 0;

  uint32_t mainClock = 0;
  uint32_t otherClock = 0;
  uint32_t evaluatedClock = 0;
  double nextToggle = 0.0;

  bool resetRequest = false;
  bool inReset = false;
  bool secondPhase = false;
  uint32_t holdLeft = 0;
  bool bootRunning = false;  // the PC landed on bootPc: waiting for the second reset
  uint32_t bootCountdown = 0;

  // Debug variables of the scope "TOP.vardebug".
  std::unique_ptr<VerilatedSyms> syms;
  std::unique_ptr<VerilatedScope> debugScope;
  uint16_t debugPc = 0;
  uint64_t debugEdges = 0;
  uint32_t debugWide[3] = {};
  uint8_t debugFlag = 0;
};
