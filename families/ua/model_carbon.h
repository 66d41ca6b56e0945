// The UA plug-in's host layer: one object that is the host's Model, Core
// and PinModel over the compiled chip model, driven tick by tick through the
// compiled-model runtime and read and written through named nets and
// memories. Its IO registers come from the register layer (IoFacade).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "families/ua/registers.h"
#include "families/ua/runtime/carbon_capi.h"
#include "framework/host_api.h"

class Model_carbon;

namespace ua {

struct DeviceInfo {
  const char* name;
  int32_t reserved;
  int32_t flashBytes;
  int32_t eepromBytes;
  int32_t sramBytes;
};
extern const DeviceInfo deviceTable[];

typedef carbon_model_descr* (*CreateFn)(int kind, int flags);

struct CycleCb {
  void (*function)(Model*, void*);
  void* user;
};
struct StepCb {
  void (*function)(Core*, void*);
  void* user;
};

struct RamBlock {
  CarbonMemory* memory;
  uint64_t unused[3];
};

// An extra data range served by a memory (none is configured in this family).
struct DataAddrRange {
  DataAddrRange(uint32_t start, CarbonMemory* memory);
  uint32_t start;
  CarbonMemory* memory;
  uint32_t width;  // bits per row: 8 or 16
  uint32_t end;
};

// An IO-register watch: a copy of the host's record that listens to its
// register and queues its hits in the model.
class CarbonBreakpoint final : public RegisterChangeListener, public Breakpoint {
 public:
  CarbonBreakpoint(const Breakpoint& record, Model_carbon* model, Register* reg);
  ~CarbonBreakpoint();
  void registerChanged(Register* reg) override;
  Breakpoint* record() { return this; }

 private:
  Model_carbon* owner;
  Register* reg;
};

}  // namespace ua

class Model_carbon final : public Model, public Core, public PinModel {
 public:
  explicit Model_carbon(const char* deviceName, ua::CreateFn create = nullptr);
  ~Model_carbon();
  Model_carbon(const Model_carbon&) = delete;
  Model_carbon& operator=(const Model_carbon&) = delete;

  // Builds a model for the entry point: null (with the reason on standard
  // error) when creation failed or the register layer refused the database.
  static Model_carbon* create(const char* deviceName, ua::CreateFn create);

  // ---- Model ----
  Core* getCore(unsigned int index) override;
  Breakpoint* reset(ResetType type) override;
  Breakpoint* cycle(unsigned int n) override;
  void stop() override;
  int addCycleCallback(void (*callback)(Model*, void*), void* user) override;
  int removeCycleCallback(int id) override;
  int getIntProperty(int id, unsigned long* value, const char* name) override;
  int setIntProperty(int id, unsigned long value, const char* name) override;
  int getStringProperty(int id, unsigned long length, char* buffer, const unsigned long* extra) override;
  int setStringProperty(int id, char* text, const unsigned long* extra) override;
  int saveSim(SimState* state) override;
  int loadSim(SimState* state) override;
  int debug(const char* command, int (*print)(const char*, ...)) override;
  int test(int arg, Test* test, int (*fn)(Model*)) override;
  // ---- Core ----
  Breakpoint* step(unsigned long n) override;
  Breakpoint* run(unsigned long address) override;
  int addStepCallback(void (*callback)(Core*, void*), void* user) override;
  int removeStepCallback(int id) override;
  int peekReg(int id, unsigned long* value) override;
  int pokeReg(int id, unsigned long value) override;
  void* getMemoryMap() override;
  int readMemory(unsigned long address, unsigned long length, unsigned char* data, Segment segment) override;
  int writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                  Segment segment) override;
  Model* getModel() override;
  int addBreakpoint(Breakpoint* record) override;
  int removeBreakpoint(int id) override;
  Breakpoint** getBreakpoints(BPtype kinds) override;
  // ---- PinModel (no device of this family has pins) ----
  Pin* getPin(const char* name) override;
  unsigned getNumPins() override;
  Pin** getPins() override;
  double readPin(const char* name) override;
  void writePin(const char* name, double volts) override;
  bool pinIsOutput(const char* name) override;
  void (*setTraceCallback(void (*callback)(Pin*, void*), void* user))(Pin*, void*) override;
  void tracePin(const char* name) override;
  void untracePin(const char* name) override;
  void untraceAllPins() override;
  PinModel* getPinModel();

  // ---- run control ----
  bool dev_tick();
  void dev_resettick();
  bool dev_reset(ResetType type);
  unsigned dev_getCpuFreq() const { return 1000000; }
  unsigned dev_in2word();

  // ---- memory and registers ----
  uint32_t peekNet32(CarbonNet* net, int index);
  CarbonStatus pokeNet32(CarbonNet* net, uint32_t value, int index);
  uint64_t peekNet64(CarbonNet* net);
  void pokeNet64(CarbonNet* net, uint64_t value);
  uint32_t peekFlash(uint32_t word);
  void pokeFlash(uint32_t word, uint32_t value);
  uint32_t peekEeprom(uint32_t address);
  void pokeEeprom(uint32_t address, uint32_t value);
  uint32_t peekRegf(uint32_t index);
  uint32_t peekIO(uint32_t address);
  void pokeIO(uint32_t address, uint32_t value);
  uint32_t peekRam(uint32_t address);
  void pokeRam(uint32_t address, uint32_t value);
  uint32_t peekFuses(uint32_t index);
  void pokeFuses(uint32_t index, uint32_t value);
  uint32_t peekLockbits(uint32_t index);
  void pokeLockbits(uint32_t index, uint32_t value);
  uint32_t dev_peekFuseLockbits(uint32_t index);
  void dev_pokeFuseLockbits(uint32_t index, uint32_t value);
  uint32_t getSignature() const;
  uint32_t getPC();
  void setPC(uint32_t byteAddress);
  uint32_t getInstr();
  uint32_t getSP();
  void setSP(uint32_t value);
  uint32_t getSreg();
  void setSreg(uint32_t value);
  bool readmemh(const char* path);
  bool my_readmemh(const char* path);

  // ---- breakpoints ----
  Breakpoint* checkWatch();
  Breakpoint* checkBreak(uint32_t pc);

  // Queues a hit unless an equal record is queued already.
  static void enqueue(std::deque<Breakpoint*>& queue, Breakpoint* record);

  // ---- state (named as the host layer's design names it) ----
  int32_t status = 0;
  uint32_t ioEnd = 0x100;
  uint32_t sramSize = 0;
  uint32_t sramStart = 0x100;
  uint32_t sramOffset = 0;
  uint32_t extraDataEnd = 0;
  uint32_t dataTop = 0;
  uint32_t dataMask = 0x7FF;
  uint32_t flashWords = 0;
  uint32_t eepromSize = 0;
  bool eepromMapped = false;
  uint32_t eepromBase = 0;
  bool regfileMapped = true;
  std::vector<ua::DataAddrRange> extraRanges;
  int32_t coreVariant = 0;
  bool stepAfterReset = true;
  uint32_t regfileSize = 32, regfileMask = 31, regfileRowWidth = 0, regfileRows = 0;
  uint32_t stepPC = 0;
  uint16_t stepInstruction = 0;
  uint32_t pendingPC = 0;
  bool pendingPCValid = false;
  bool runFlag = false;
  uint32_t pcMask = 0xFFFFFFFF;
  uint32_t tickCounter = 0;
  uint64_t slowClockDivisor = 0;
  uint8_t signatureBytes[3] = {0, 0, 0};
  ua::CreateFn createFn = nullptr;
  carbon_model_descr* model = nullptr;
  CarbonDatabase* database = nullptr;
  uint64_t scheduleTime = 0;

  // bound nets
  CarbonNet* resetActiveNet = nullptr;
  CarbonNet* porResetNet = nullptr;
  CarbonNet* extResetNet = nullptr;
  CarbonNet* bodResetNet = nullptr;
  CarbonNet* oscMainNet = nullptr;
  CarbonNet* oscWdtNet = nullptr;
  CarbonNet* oscExtNet = nullptr;
  CarbonNet* oscRtcNet = nullptr;
  CarbonNet* cpuClockNet = nullptr;
  CarbonNet* cycleCounterNet = nullptr;
  CarbonNet* lifetimeCounterNet = nullptr;
  CarbonNet* pcNet = nullptr;
  CarbonNet* pcLoadNet = nullptr;
  CarbonMemory* regfileMemory = nullptr;
  CarbonNet* instructionNet = nullptr;
  CarbonNet* validInstructionNet = nullptr;
  CarbonNet* cpuWaitNet = nullptr;
  CarbonNet* cpuAsleepNet = nullptr;
  CarbonNet* instructionControlNet = nullptr;
  CarbonNet* writeStrobeNets[5] = {};
  CarbonNet* readStrobeNets[5] = {};
  CarbonNet* addressNets[5] = {};
  uint32_t segmentBase[7] = {0, 0, 0, 0, 32, 0, 0};
  CarbonMemory* flashMemory = nullptr;
  CarbonMemory* eepromMemory = nullptr;
  std::vector<ua::RamBlock> ramBlocks;
  uint32_t rowsPerBlock = 0;
  CarbonNet* signatureNet = nullptr;

  int32_t nextBreakId = 1;
  std::map<uint32_t, Breakpoint> programBreakpoints;
  std::multimap<uint32_t, Breakpoint> watches;
  std::multimap<uint32_t, Breakpoint>::iterator watchCursor;
  std::map<int32_t, ua::CarbonBreakpoint*> ioBreakpoints;
  std::deque<Breakpoint*> hitQueue, stopQueue;
  Breakpoint** breakpointList = nullptr;
  Breakpoint breakRecord{};
  std::map<int32_t, ua::CycleCb> cycleCallbacks;
  int32_t cycleCallbackId = 1;
  std::map<int32_t, ua::StepCb> stepCallbacks;
  int32_t stepCallbackId = 1;
  const char* deviceName = nullptr;
  uint32_t property4 = 1000000;
  IoFacade* ioFacade = nullptr;
  CarbonNet* fuseNets[12] = {};
  uint32_t fuseBase = 0, fuseCount = 3, lockBase = 7, lockCount = 1;

  // pin layer: no device of this family has a pin table
  std::map<std::string, Pin*> pinMap;
  void (*traceCallback)(Pin*, void*) = nullptr;
  void* traceUserData = nullptr;
  Pin** pinArray = nullptr;

  // A step that waits this many cycles for an instruction gives up.
  static constexpr uint32_t kStepWaitLimit = 100000;
  // A CPU clock edge that does not come within this many ticks is given up.
  static constexpr uint32_t kTickLimit = 1u << 20;
  // Set when dev_tick gave up; cycles and steps return until the next reset.
  bool clockStalled = false;

 private:
  CarbonNet* findNet(const char* path, bool required);
  CarbonMemory* findMem(const char* path, bool required);
  const char* getPath(uint32_t hash);
  CarbonNet* findNet(uint32_t hash);
  CarbonMemory* findMem(uint32_t hash);
  void dev_init(const ua::DeviceInfo& row);
  void init_iomap();
  Breakpoint* takeHalt();
  void forgetHits(const Breakpoint* record);
  bool readRam(uint32_t start, uint32_t length, unsigned char* buffer, uint32_t* count);
  bool writeRam(uint32_t start, uint32_t length, const unsigned char* data, uint32_t* count);
  uint32_t readFlashB(uint32_t address, uint32_t length, unsigned char* buffer);
  uint32_t writeFlashB(uint32_t address, uint32_t length, const unsigned char* data);
  uint32_t readEeprom(uint32_t address, uint32_t length, unsigned char* buffer);
  uint32_t writeEeprom(uint32_t address, uint32_t length, const unsigned char* data);
  uint32_t readRegs(uint32_t index, uint32_t count, unsigned char* buffer);
  uint32_t writeRegs(uint32_t index, uint32_t count, const unsigned char* data);
  CarbonMemory* ramBlockFor(uint32_t address, uint32_t* row);

  friend class ua::CarbonBreakpoint;
};
