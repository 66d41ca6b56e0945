// The framework's implementation of the host's Core interface: breakpoints,
// watchpoints and tracepoints with their hit checks, instruction stepping,
// step callbacks and core properties. An architecture core derives from it
// and supplies the register and memory operations and the core_ hooks.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "framework/host_api.h"
#include "framework/model_verilated.h"
#include "framework/sim_property.h"

class Model_device;
class MemFacade;
class MemUnit;

class Model_core : public Core {
 public:
  typedef void (*StepCallback)(Core*, void*);

  Model_core(Model_device* device, int coreIndex);
  Model_core(const Model_core&) = delete;
  Model_core& operator=(const Model_core&) = delete;

  // Core
  Breakpoint* reset(ResetType type) override;
  Breakpoint* step(unsigned long n) override;
  Breakpoint* run(unsigned long stopPc) override;
  void stop() override;
  int addStepCallback(StepCallback callback, void* user) override;
  int removeStepCallback(int id) override;
  int peekReg(int id, unsigned long* value) override;
  int pokeReg(int id, unsigned long value) override;
  void* getMemoryMap() override;
  int readMemory(unsigned long address, unsigned long length, unsigned char* data,
                 Segment segment) override;
  int writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                  Segment segment) override;
  int getIntProperty(int id, unsigned long* value, const char* name) override;
  int setIntProperty(int id, unsigned long value, const char* name) override;
  int getStringProperty(int id, unsigned long length, char* text,
                        const unsigned long* extra) override;
  int setStringProperty(int id, char* text, const unsigned long* extra) override;
  Model* getModel() override;
  int addBreakpoint(Breakpoint* record) override;
  int removeBreakpoint(int id) override;
  Breakpoint** getBreakpoints(BPtype kinds) override;
  int test(int arg, Test* test, int (*fn)(Model*)) override;

  // Hooks for the architecture core.
  virtual void core_init();
  virtual void core_config(const char* name);
  virtual int core_reset(ResetType type);
  virtual bool core_isBreakInstr(unsigned instruction);
  virtual int core_getIntProperty(int id, unsigned long* value);
  virtual int core_setIntProperty(int id, unsigned long value);

  // Declared after the hooks so that the slots above keep their order.
  virtual ~Model_core();

  // Hit checks, run by the device. The empty case costs one test.
  unsigned checkBreak(std::deque<Breakpoint*>& hitQueue, Breakpoint*& haltBreakpoint,
                      unsigned instruction, unsigned long pc);
  unsigned checkWatch(std::deque<Breakpoint*>& hitQueue, Breakpoint*& haltBreakpoint) {
    return watchpoints.empty() ? 0 : checkWatchHits(hitQueue, haltBreakpoint);
  }
  unsigned checkTrace(std::deque<Breakpoint*>& hitQueue, Breakpoint*& haltBreakpoint) {
    return traceUnits.empty() ? 0 : checkTraceHits(hitQueue, haltBreakpoint);
  }
  int execStepCallback();

  int readVerilogSig(const char* name, unsigned long* value);
  int insertBreakpointTo(Breakpoint& record, std::multimap<unsigned, Breakpoint>& container);
  int deleteBreakpointFrom(int id, std::multimap<unsigned, Breakpoint>& container);

  // Stores a core property (answered by getIntProperty/getStringProperty).
  void storeProperty(int id, uint64_t value, int size = 4);

  // Breakpoint ids of the whole plug-in; never reused.
  static uint32_t m_nextBreakId;

  // Largest tracepoint range, in bytes, that a memory tracepoint may watch.
  static constexpr unsigned long kMaxTraceBytes = 0x10000;

  std::multimap<unsigned, Breakpoint> programBreakpoints;
  std::multimap<unsigned, Breakpoint> watchpoints;
  std::map<int, Breakpoint> tracepoints;
  std::map<int, MemUnit*> traceUnits;  // owned
  uint32_t accessTypeCache[kSegmentCount];
  Breakpoint** breakpointList = nullptr;  // owned, from the last getBreakpoints
  uint32_t nextStepCallbackId = 1;
  std::map<uint32_t, void*> stepCallbackData;
  std::map<uint32_t, StepCallback> stepCallbacks;
  model_verilated* model = nullptr;
  bool running = false;
  bool constructing = true;
  MemFacade* memFacade = nullptr;  // owned
  Model_device* device = nullptr;
  int coreIndex = 0;
  std::map<int, SimProperty> coreProperties;

 protected:
  // Refuses segments, addresses and lengths that the memory operations
  // cannot serve without wrapping into low memory.
  static bool validTransfer(unsigned long address, unsigned long length, const void* data,
                            Segment segment);

 private:
  enum Outcome { kIgnore, kQueue, kHalt };
  Outcome callbackOutcome(Breakpoint* record, Outcome withoutCallback, Outcome onOne);
  static void recordHit(Outcome outcome, Breakpoint* record, std::deque<Breakpoint*>& hitQueue,
                        Breakpoint*& haltBreakpoint);
  Breakpoint* findBreakpoint(std::multimap<unsigned, Breakpoint>& container, unsigned key,
                             int id);
  unsigned checkWatchHits(std::deque<Breakpoint*>& hitQueue, Breakpoint*& haltBreakpoint);
  unsigned checkTraceHits(std::deque<Breakpoint*>& hitQueue, Breakpoint*& haltBreakpoint);
  int addTracepoint(Breakpoint* record);
  void callStepCallbacks();

  // Grows whenever a breakpoint or step callback is added or removed, so a
  // walk over a snapshot knows when to look its entries up again.
  uint64_t breakpointGeneration = 0;
  uint64_t stepCallbackGeneration = 0;
};
