// Scripting interface of the fake generated model, shared by the test
// plug-ins and the tests. Tests reach a plug-in's fake through the plug-in's
// extra exports kivo_test_fake and kivo_test_preset; in-process tests cast
// the device's model to FakeModel.
#pragma once

#include <cstdint>

enum FakeResetMode : int32_t {
  kFakeResetNormal = 0,         // a request raises the reset; it ends resetHoldCycles after the request
  kFakeResetNeverRaised = 1,    // requests are ignored
  kFakeResetNeverReleased = 2,  // once raised, the reset stays
};

enum FakeEffectKind : int32_t {
  kFakeEffectNone = 0,
  kFakeEffectWrite = 1,  // writes value to segment/address and records a write access
  kFakeEffectRead = 2,   // records a read access of segment/address
  kFakeEffectJump = 3,   // continues at byte address `address`
  kFakeEffectSleep = 4,  // the processor goes to sleep
};

struct FakeEffect {
  int32_t kind = kFakeEffectNone;
  uint32_t segment = 0;
  uint32_t address = 0;
  uint32_t value = 0;
};

// How a fake model behaves. Plain data: tests change it at any time.
struct FakeSettings {
  double timeStep = 1.0;       // answered by dpiGetTimeStep
  double halfPeriod = 1.0;     // simulated time between toggles of the main clock
  bool clockStopped = false;   // dpiTick toggles nothing
  bool mainClockFrozen = false;  // dpiTick toggles another clock, never the main clock
  int32_t resetMode = kFakeResetNormal;
  uint32_t resetHoldCycles = 3;  // rising edges the reset lasts after its request ends
  uint32_t resetPc = 0;          // byte PC when the reset ends
  uint32_t bootPc = 0x1800;      // a reset ending here runs boot code in place, which
  uint32_t secondResetAfter = 0;  // raises a second reset after this many edges (0: never)
  uint32_t secondResetHold = 2;   // edges the second reset lasts (0: forever)
  uint32_t appPc = 0;             // byte PC when the second reset ends
  bool sleeping = false;          // the processor sleeps
  bool withDebugVars = false;     // at construction: scope "TOP.vardebug" with debug variables
};

struct FakeCounters {
  uint64_t ticks = 0;
  uint64_t changedTicks = 0;
  uint64_t evals = 0;
  double firstEvalTime = -1.0;  // simulated time of the first eval
  uint64_t risingEdges = 0;
  uint64_t instructions = 0;  // finished by core 0
  uint32_t startResetCalls = 0;
  uint32_t stopResetCalls = 0;
  int32_t lastResetKind = -1;
  uint32_t devSelCalls = 0;
  uint32_t lastDevSel = 0;
  uint32_t lastDevSelExtra = 0;
  uint32_t accessTypeQueries[8] = {};  // per segment, 7 for any other
  uint32_t setPcCalls = 0;
  uint32_t lastSetPcWord = 0;
  uint64_t peekMemoryCalls = 0;
  uint64_t pokeMemoryCalls = 0;
  uint64_t watchChecks = 0;
  uint32_t fusePokes = 0;
};

class FakeControl {
 public:
  virtual FakeSettings& settings() = 0;
  virtual FakeCounters& counters() = 0;
  // Maps or unmaps [start, start + length) of segment 0, 1, 2 or 4.
  virtual void setMapped(unsigned segment, uint32_t start, uint32_t length, bool mapped) = 0;
  // Puts an instruction word into program memory at byteAddress, with its
  // cycle count and what it does when it finishes (core 0 only).
  virtual void setInstruction(uint32_t byteAddress, uint16_t word, uint32_t cycles,
                              const FakeEffect& effect) = 0;
  // Records an access as if the processor had just made it; it stays visible
  // to watch checks until the next rising edge of the main clock.
  virtual void recordAccess(unsigned segment, uint32_t address, uint32_t kind) = 0;
  virtual uint8_t memoryByte(unsigned segment, uint32_t address) = 0;
  virtual void setMemoryByte(unsigned segment, uint32_t address, uint8_t value) = 0;
  virtual uint8_t fuseByte(uint32_t address) = 0;
  virtual void setFuseByte(uint32_t address, uint8_t value) = 0;
  virtual bool resetActive() = 0;
  // Storage of a debug variable ("cpu.pc" 16 bits, "fake.edges" 64, "fake.wide"
  // 72, "fake.flag" 1), or null without debug variables.
  virtual unsigned char* debugStorage(const char* name) = 0;

 protected:
  ~FakeControl() {}
};

class Model;
extern "C" {
// The fake model of a live device of a test plug-in, or null.
typedef FakeControl* (*kivo_test_fake_fn)(Model* model);
// Settings for every fake model created from now on; null restores the defaults.
typedef void (*kivo_test_preset_fn)(const FakeSettings* settings);
}
