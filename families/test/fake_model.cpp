#include "families/test/fake_model.h"

#include <cstring>

#include "verilated.h"

#include "framework/dbgvar.h"

double sc_time_stamp();

constexpr uint32_t FakeModel::kAccessMasks[7];

namespace {
constexpr uint32_t kSegmentSizes[5] = {0x8000, 0x4000, 0x100, 32, 0x1000};
constexpr uint32_t kPcSpan = 0x20000;  // the word PC keeps 16 bits
}  // namespace

FakeModel::FakeModel(const FakeSettings& settings) : s(settings), fuses(kFuseSpace, 0) {
  for (uint32_t seg = 0; seg < 5; ++seg) {
    if (seg == 3) continue;  // the register file is the cores' registers
    memories[seg].bytes.assign(kSegmentSizes[seg], 0);
    memories[seg].mapped.assign(kSegmentSizes[seg], 1);
  }
  if (s.withDebugVars) registerDebugVariables();
}

FakeModel::~FakeModel() {
  if (debugScope) dbgVarForget(debugScope.get());
  debugScope.reset();
  syms.reset();
}

void FakeModel::registerDebugVariables() {
  syms.reset(new VerilatedSyms(nullptr));
  debugScope.reset(new VerilatedScope());
  debugScope->configure(syms.get(), "TOP", "vardebug", "vardebug", 0,
                        VerilatedScope::SCOPE_OTHER);
  dbgVarInsert(debugScope.get(), "cpu.pc", &debugPc, 16, "", 0, 0);
  dbgVarInsert(debugScope.get(), "fake.edges", &debugEdges, 64, "", 0, 0);
  dbgVarInsert(debugScope.get(), "fake.wide", debugWide, 72, "", 0, 0);
  dbgVarInsert(debugScope.get(), "fake.flag", &debugFlag, 1, "", 0, 0);
}

unsigned char* FakeModel::debugStorage(const char* name) {
  if (!debugScope || !name) return nullptr;
  VerilatedDbgVar* var = dbgvarFind(debugScope.get(), name);
  return var ? static_cast<unsigned char*>(var->data) : nullptr;
}

// ------------------------------------------------------------ clock and state

void FakeModel::dpiTick(uint32_t* changed) {
  ++c.ticks;
  const double now = sc_time_stamp();
  *changed = 0;
  if (s.clockStopped || now < nextToggle) return;
  nextToggle = s.halfPeriod > 0 ? now + s.halfPeriod : now;
  if (s.mainClockFrozen)
    otherClock ^= 1;
  else
    mainClock ^= 1;
  *changed = 1;
  ++c.changedTicks;
}

void FakeModel::eval() {
  if (++c.evals == 1) c.firstEvalTime = sc_time_stamp();
  if (mainClock == evaluatedClock) return;
  evaluatedClock = mainClock;
  if (mainClock) risingEdge();
}

void FakeModel::risingEdge() {
  ++c.risingEdges;
  ++debugEdges;
  for (Cpu& p : cpus) p.finished = false;
  // Accesses are visible for one cycle.
  for (Access& a : accesses) a.valid = false;

  if (resetRequest && s.resetMode != kFakeResetNeverRaised) {
    inReset = true;
    secondPhase = false;
    bootRunning = false;
    bootCountdown = 0;
    holdLeft = s.resetHoldCycles;
  } else if (inReset) {
    const bool held = secondPhase ? s.secondResetHold == 0 : s.resetMode == kFakeResetNeverReleased;
    if (!held) {
      if (holdLeft > 0) --holdLeft;
      if (holdLeft == 0) endReset();
    }
  } else if (bootRunning) {
    // The boot code runs in place until it requests its own reset.
    if (bootCountdown > 0 && --bootCountdown == 0) {
      bootRunning = false;
      inReset = true;
      secondPhase = true;
      holdLeft = s.secondResetHold;
    }
  } else if (!s.sleeping) {
    for (int core = 0; core < kCores; ++core) execute(core);
    ++lifetime;
  }
  debugPc = static_cast<uint16_t>(cpus[0].pc >> 1);
}

void FakeModel::endReset() {
  inReset = false;
  const uint32_t pc = secondPhase ? s.appPc : s.resetPc;
  for (Cpu& p : cpus) {
    p.pc = pc % kPcSpan;
    p.inInstruction = 0;
  }
  bootRunning = !secondPhase && pc == s.bootPc;
  bootCountdown = bootRunning ? s.secondResetAfter : 0;
  secondPhase = false;
}

void FakeModel::execute(int core) {
  Cpu& p = cpus[core];
  ++p.cycles;
  auto it = program.find(p.pc);
  const uint32_t cycles = it == program.end() || it->second.cycles == 0 ? 1 : it->second.cycles;
  if (++p.inInstruction < cycles) return;
  p.inInstruction = 0;
  p.finished = true;
  uint32_t next = p.pc + 2;
  if (core == 0) {
    ++c.instructions;
    if (it != program.end()) {
      const FakeEffect& e = it->second.effect;
      switch (e.kind) {
        case kFakeEffectWrite:
          setMemoryByte(e.segment, e.address, static_cast<uint8_t>(e.value));
          recordAccess(e.segment, e.address, 2);
          break;
        case kFakeEffectRead:
          recordAccess(e.segment, e.address, 4);
          break;
        case kFakeEffectJump:
          next = e.address;
          break;
        case kFakeEffectSleep:
          s.sleeping = true;
          break;
        default:
          break;
      }
    }
  }
  p.pc = next % kPcSpan;
}

double FakeModel::dpiGetTimeStep() { return s.timeStep; }
uint32_t FakeModel::dpiGetMainClk() { return mainClock; }

uint32_t FakeModel::dpiGetModelState(int core) {
  return (inReset ? kModelStateReset : 0) | (s.sleeping ? kModelStateSleep : 0);
}

uint32_t FakeModel::dpiInstrFinished(int core) { return cpu(core).finished ? 1 : 0; }

void FakeModel::dpiStartReset(const uint32_t* kind, int core) {
  ++c.startResetCalls;
  c.lastResetKind = static_cast<int32_t>(*kind);
  // Like the real models: only power-on, external and brown-out request a reset.
  if (*kind <= 2) resetRequest = true;
}

void FakeModel::dpiStopReset(int core) {
  ++c.stopResetCalls;
  resetRequest = false;
}

// ------------------------------------------------------------------ processor

uint16_t FakeModel::fetch(uint32_t pc) {
  const Memory& m = memories[0];
  if (pc + 1 >= m.bytes.size() || !m.mapped[pc] || !m.mapped[pc + 1]) return 0xFFFF;
  return static_cast<uint16_t>(m.bytes[pc] | (m.bytes[pc + 1] << 8));
}

uint32_t FakeModel::dpiGetPC(int core) { return cpu(core).pc; }
uint32_t FakeModel::dpiGetInstr(int core) { return fetch(cpu(core).pc); }
uint32_t FakeModel::dpiGetSP(int core) { return cpu(core).sp; }
uint32_t FakeModel::dpiGetSreg(int core) { return cpu(core).sreg; }
uint32_t FakeModel::dpiPeekReg(const uint32_t* reg, int core) { return cpu(core).regs[*reg & 31]; }

void FakeModel::dpiPokeReg(const uint32_t* reg, const uint32_t* value, int core) {
  cpu(core).regs[*reg & 31] = static_cast<uint8_t>(*value);
}

void FakeModel::dpiSetPC(const uint32_t* wordPc, int core) {
  ++c.setPcCalls;
  c.lastSetPcWord = *wordPc;
  cpu(core).pc = (*wordPc & 0xFFFF) * 2;
  cpu(core).inInstruction = 0;
}

void FakeModel::dpiSetSP(const uint32_t* sp, int core) { cpu(core).sp = *sp & 0xFFFF; }
void FakeModel::dpiSetSreg(const uint32_t* sreg, int core) { cpu(core).sreg = *sreg & 0xFF; }

void FakeModel::dpiGetCycleCounter(uint32_t* value, int core) {
  value[0] = static_cast<uint32_t>(cpu(core).cycles);
  value[1] = static_cast<uint32_t>(cpu(core).cycles >> 32);
}

void FakeModel::dpiSetCycleCounter(const uint32_t* value, int core) {
  cpu(core).cycles = value[0] | (static_cast<uint64_t>(value[1]) << 32);
}

void FakeModel::dpiGetLifetimeCounter(uint32_t* value) {
  value[0] = static_cast<uint32_t>(lifetime);
  value[1] = static_cast<uint32_t>(lifetime >> 32);
}

void FakeModel::dpiSetLifetimeCounter(const uint32_t* value) {
  lifetime = value[0] | (static_cast<uint64_t>(value[1]) << 32);
}

// ------------------------------------------------------------------- memories

FakeModel::Memory* FakeModel::memory(uint32_t segment) {
  return segment < 5 && segment != 3 ? &memories[segment] : nullptr;
}

void FakeModel::dpiPeekMemory(const uint32_t* address, uint32_t* length,
                              const uint32_t* segment, uint32_t* data, int core) {
  ++c.peekMemoryCalls;
  if (*length == 0) return;
  if (*segment == 3) {
    if (*address >= 32) {
      *length = 0;
      return;
    }
    *data = cpu(core).regs[*address];
    *length = 1;
    return;
  }
  Memory* m = memory(*segment);
  if (!m || *address >= m->bytes.size() || !m->mapped[*address]) {
    *length = 0;
    return;
  }
  *data = m->bytes[*address];
  *length = 1;
}

void FakeModel::dpiPokeMemory(const uint32_t* address, uint32_t* length,
                              const uint32_t* segment, const uint32_t* data, int core) {
  ++c.pokeMemoryCalls;
  if (*length == 0) return;
  if (*segment == 3) {
    if (*address >= 32) {
      *length = 0;
      return;
    }
    cpu(core).regs[*address] = static_cast<uint8_t>(*data);
    *length = 1;
    return;
  }
  Memory* m = memory(*segment);
  if (!m || *address >= m->bytes.size() || !m->mapped[*address]) {
    *length = 0;
    return;
  }
  m->bytes[*address] = static_cast<uint8_t>(*data);
  *length = 1;
}

uint32_t FakeModel::dpiPeekFuses(const uint32_t* address) {
  return *address < kFuseSpace ? fuses[*address] : 0xFF;
}

void FakeModel::dpiPokeFuses(const uint32_t* address, const uint32_t* value) {
  ++c.fusePokes;
  if (*address < kFuseSpace) fuses[*address] = static_cast<uint8_t>(*value);
}

uint32_t FakeModel::dpiGetSignature(const uint32_t* unused) {
  return (fuses[0x1100] << 16) | (fuses[0x1101] << 8) | fuses[0x1102];
}

#ifndef KIVO_MODEL_NO_SIB
void FakeModel::dpiGetSib(uint32_t* text) {
  char block[32] = "KIVO-FAKE";
  std::memcpy(text, block, sizeof block);
}
#endif

void FakeModel::dpiSetDevSel(const uint32_t* selector, const uint32_t* extra) {
  ++c.devSelCalls;
  c.lastDevSel = *selector;
  c.lastDevSelExtra = *extra;
}

uint32_t FakeModel::dpiGetSupportedAccessType(const uint32_t* segment, int core) {
  ++c.accessTypeQueries[*segment < 7 ? *segment : 7];
  return *segment < 7 ? kAccessMasks[*segment] : 0;
}

uint32_t FakeModel::dpiCheckWatchHit(const uint32_t* address, const uint32_t* length,
                                     uint32_t* kinds, const uint32_t* segment, int core) {
  ++c.watchChecks;
  if (*segment >= 5) return kNoWatchHit;
  const Access& a = accesses[*segment];
  if (!a.valid || !(a.kind & *kinds & 6)) return kNoWatchHit;
  if (a.address - *address >= *length) return kNoWatchHit;
  *kinds = (*kinds & ~7u) | a.kind;
  return a.address;
}

// -------------------------------------------------------------------- control

void FakeModel::setMapped(unsigned segment, uint32_t start, uint32_t length, bool mapped) {
  Memory* m = memory(segment);
  if (!m) return;
  for (uint64_t a = start; a < static_cast<uint64_t>(start) + length && a < m->mapped.size(); ++a)
    m->mapped[a] = mapped ? 1 : 0;
}

void FakeModel::setInstruction(uint32_t byteAddress, uint16_t word, uint32_t cycles,
                               const FakeEffect& effect) {
  setMemoryByte(0, byteAddress, static_cast<uint8_t>(word));
  setMemoryByte(0, byteAddress + 1, static_cast<uint8_t>(word >> 8));
  program[byteAddress] = {cycles, effect};
}

void FakeModel::recordAccess(unsigned segment, uint32_t address, uint32_t kind) {
  if (segment >= 5) return;
  accesses[segment] = {true, address, kind};
}

uint8_t FakeModel::memoryByte(unsigned segment, uint32_t address) {
  if (segment == 3) return address < 32 ? cpus[0].regs[address] : 0;
  Memory* m = memory(segment);
  return m && address < m->bytes.size() ? m->bytes[address] : 0;
}

void FakeModel::setMemoryByte(unsigned segment, uint32_t address, uint8_t value) {
  if (segment == 3) {
    if (address < 32) cpus[0].regs[address] = value;
    return;
  }
  Memory* m = memory(segment);
  if (m && address < m->bytes.size()) m->bytes[address] = value;
}

uint8_t FakeModel::fuseByte(uint32_t address) { return address < kFuseSpace ? fuses[address] : 0; }

void FakeModel::setFuseByte(uint32_t address, uint8_t value) {
  if (address < kFuseSpace) fuses[address] = value;
}
