// The TA plug-in's host layer: one object that is the host's Model, Core and
// PinModel over one generated model (Vsim_top), reached through the model's
// four ports and its exported functions.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "families/ta/host/accessors.h"
#include "families/ta/host/io_facade.h"
#include "families/ta/model/state.h"
#include "framework/host_api.h"

namespace ta {

struct DeviceInfo {
  const char* name;
  uint32_t deviceSelector;
  uint32_t flashSize;
  uint32_t eepromSize;
  uint32_t sramSize;
  uint32_t signature;
};
extern const DeviceInfo deviceTable[];

struct CycleCb {
  void (*fn)(Model*, void*);
  void* user;
};
struct StepCb {
  void (*fn)(Core*, void*);
  void* user;
};
// A tracepoint: the record, the IO register it watches and the register's
// value as this tracepoint last saw it.
struct ModelBreakpoint {
  Breakpoint bp;
  Register* reg;
  unsigned long last;
};

class Model_verilator final : public Model, public Core, public PinModel {
 public:
  explicit Model_verilator(const char* name);
  ~Model_verilator();
  Model_verilator(const Model_verilator&) = delete;
  Model_verilator& operator=(const Model_verilator&) = delete;

  // ---- Model (and the Core operations of the same names) ------------------------
  Core* getCore(unsigned int index) override;
  Breakpoint* reset(ResetType type) override;
  Breakpoint* cycle(unsigned int n) override;
  void stop() override;
  int addCycleCallback(void (*fn)(Model*, void*), void* user) override;
  int removeCycleCallback(int id) override;
  int getIntProperty(int id, unsigned long* value, const char* name) override;
  int setIntProperty(int id, unsigned long value, const char* name) override;
  int getStringProperty(int id, unsigned long length, char* buffer, const unsigned long* extra) override;
  int setStringProperty(int id, char* text, const unsigned long* extra) override;
  int saveSim(SimState*) override { return -1; }
  int loadSim(SimState*) override { return -1; }
  int debug(const char*, int (*)(const char*, ...)) override { return 0; }
  int test(int, Test*, int (*)(Model*)) override { return -1; }

  // ---- Core ------------------------------------------------------------------------
  Breakpoint* step(unsigned long count) override;
  Breakpoint* run(unsigned long stopAddress) override;
  int addStepCallback(void (*fn)(Core*, void*), void* user) override;
  int removeStepCallback(int id) override;
  int peekReg(int id, unsigned long* value) override;
  int pokeReg(int id, unsigned long value) override;
  void* getMemoryMap() override { return nullptr; }
  int readMemory(unsigned long address, unsigned long length, unsigned char* data, Segment segment) override;
  int writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                  Segment segment) override;
  Model* getModel() override { return this; }
  int addBreakpoint(Breakpoint* record) override;
  int removeBreakpoint(int id) override;
  Breakpoint** getBreakpoints(BPtype kinds) override;

  // ---- PinModel (no pins in this deliverable) ------------------------------------------
  Pin* getPin(const char* name) override;
  unsigned getNumPins() override { return static_cast<unsigned>(pinMap.size()); }
  Pin** getPins() override;
  double readPin(const char* name) override;
  void writePin(const char* name, double volts) override;
  bool pinIsOutput(const char* name) override;
  void (*setTraceCallback(void (*fn)(Pin*, void*), void* user))(Pin*, void*) override;
  void tracePin(const char*) override {}
  void untracePin(const char*) override {}
  void untraceAllPins() override {}
  PinModel* getPinModel() { return pinMap.empty() ? nullptr : this; }

  // ---- class operations --------------------------------------------------------------------
  int getStatus() const { return status; }
  Vsim_top* model() { return top; }
  uint32_t getPC();
  void setPC(uint32_t pc);
  uint64_t getCycleCounter();
  void setCycleCounter(uint64_t v);
  uint64_t getLifetimeCounter();
  void setLifetimeCounter(uint64_t v);
  uint32_t getSignature();
  unsigned peekFuses(unsigned i);
  void pokeFuses(unsigned i, unsigned v);
  unsigned peekLockbits(unsigned a);
  void pokeLockbits(unsigned a, unsigned v);
  MemAccessor* getMemAccessor(uint64_t address, int segment, uint32_t* start = nullptr, uint32_t* end = nullptr);

  // Bounds of the waits (host ticks for the reset, cycles for an instruction
  // step); tests lower them to reach the limits quickly.
  uint64_t resetTickLimit = 20000000;
  uint64_t stepCycleLimit = 4000000;
  static double m_timestamp;

 private:
  void bindScope();
  bool dev_init(const char* name);
  void dev_destroy();
  void init_iomap();
  void dev_tick();
  void dev_resettick();
  bool dev_reset(ResetType type);
  Breakpoint* pop();
  void enqueue(std::deque<Breakpoint*>& q, Breakpoint* bp);
  void purge(const Breakpoint* bp);
  Breakpoint* findById(int id);
  Breakpoint* checkBreak(uint32_t pc);
  Breakpoint* checkWatch();
  Breakpoint* checkTrace();
  int callBreakCallback(Breakpoint* bp);
  void trackPcLoad();
  void settle();
  template <class Buffer, class Move>
  int transfer(unsigned long address, unsigned long length, Buffer* data, Segment segment, Move move);
  int pokeRegRaw(int id, unsigned long value);
  uint32_t getInstr();
  unsigned getSP();
  void setSP(unsigned v);

  Vsim_top* top = nullptr;
  const VerilatedScope* scope = nullptr;
  int status = 0;
  std::string deviceName;
  const DeviceInfo* device = nullptr;
  uint64_t tickCounter = 0;
  double tickPeriod = 5.0;
  bool stepAfterReset = true;
  bool running = false;
  bool stepTimedOut = false;
  bool checkBreaksInStep = true;
  uint32_t oldPC = 0;
  uint16_t lastInstruction = 0;
  uint32_t frequency = 1000000;
  uint32_t ioWindowStart = 0, ioWindowSize = 256;
  int coreVariant = 0;
  uint32_t addressUnit = 0;
  uint32_t segmentBase[kSegmentCount] = {};
  uint32_t (*watchTaps[3][kSegmentCount])() = {};
  bool pcPending = false;
  uint32_t pendingPc = 0;

  MemAccessor *flashAccessor = nullptr, *sramAccessor = nullptr, *regFileAccessor = nullptr,
              *eepromAccessor = nullptr, *signatureAccessor = nullptr, *fuseAccessor = nullptr,
              *lockAccessor = nullptr, *ioAccessor = nullptr;
  std::vector<MemAccessor*> accessors, programAccessors, dataAccessors;
  void (*deviceSelectorWriter)(const svBitVecVal*) = nullptr;
  IoFacade* ioFacade = nullptr;

  int nextBreakId = 1;
  std::map<uint64_t, Breakpoint> programBreakpoints;
  std::multimap<uint32_t, Breakpoint> watchpoints;
  std::multimap<uint32_t, Breakpoint>::iterator watchCursor;
  bool inWatchPass = false;
  std::map<int, ModelBreakpoint> tracepoints;
  Breakpoint** breakpointList = nullptr;
  Breakpoint breakRecord{};
  std::deque<Breakpoint*> hitQueue, haltQueue;
  std::map<int, CycleCb> cycleCallbacks;
  int nextCycleCallbackId = 1;
  std::map<int, StepCb> stepCallbacks;
  int nextStepCallbackId = 1;
  std::map<std::string, Pin*> pinMap;
  Pin** pinList = nullptr;
  void (*pinTraceCallback)(Pin*, void*) = nullptr;
  void* pinTraceUser = nullptr;
};

}  // namespace ta
