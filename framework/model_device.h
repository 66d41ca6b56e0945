// The framework's implementation of the host's Model interface for one
// device: it owns the generated model and the cores, runs clock cycles and
// instruction steps, resets the device and answers the device properties.
#pragma once

#include <cstdint>
#include <cstdio>
#include <strings.h>
#include <deque>
#include <map>
#include <vector>

#include "framework/host_api.h"
#include "framework/live_devices.h"
#include "framework/model_verilated.h"
#include "framework/sim_property.h"

class Model_core;

// Parameters of the standard reset sequence that a family chooses.
struct ResetParams {
  uint32_t bootPc;       // byte PC at which the boot code raises a second reset
  uint32_t cycleBudget;  // cycles that the waits of one reset may run in all
  uint32_t finalCycles;  // cycles run after a successful reset
};

class Model_device final : public Model {
 public:
  typedef void (*CycleCallback)(Model*, void*);

  explicit Model_device(const char* name);
  ~Model_device();
  Model_device(const Model_device&) = delete;
  Model_device& operator=(const Model_device&) = delete;

  // Model
  Core* getCore(unsigned int index) override;
  Breakpoint* reset(ResetType type) override;
  Breakpoint* cycle(unsigned int n) override;
  void stop() override;
  int addCycleCallback(CycleCallback callback, void* user) override;
  int removeCycleCallback(int id) override;
  int getIntProperty(int id, unsigned long* value, const char* name) override;
  int setIntProperty(int id, unsigned long value, const char* name) override;
  int getStringProperty(int id, unsigned long length, char* buffer,
                        const unsigned long* extra) override;
  int setStringProperty(int id, char* text, const unsigned long* extra) override;
  int saveSim(SimState* state) override;
  int loadSim(SimState* state) override;
  int debug(const char* command, int (*print)(const char*, ...)) override;
  int test(int arg, Test* test, int (*fn)(Model*)) override;

  // Creates the generated model, evaluates it once and configures the device.
  void dev_init(const char* name);
  // Family hooks, defined once by each deliverable.
  void dev_config(const char* name);
  bool dev_reset(ResetType kind);

  // The standard reset sequence: assert the reset, release it, run until the
  // model's reset is over (and, when the PC lands on p.bootPc, until the boot
  // code's second reset is over too), then run p.finalCycles cycles and take
  // the device id from the signature and makerCode.
  bool resetSequence(ResetType kind, const ResetParams& p);
  // The reduced-core family's reset sequence.
  bool waResetSequence(ResetType kind);

  // One instruction step of core `core`; the cores' step and run call it.
  Breakpoint* step(int core);
  // Oldest queued hit, removed from the queue; null when there is none.
  Breakpoint* getHaltReason();
  // Drops the first queued entry equal to `record`: 1, or -1 when none.
  int removePendingBreak(Breakpoint* record);

  // Used by the cores: a new break-instruction record, owned by the device
  // and released once it is neither the current halt nor queued at the start
  // of an instruction step.
  Breakpoint* newBreakRecord();
  // Used by the cores when a record is removed: it leaves the queue and stops
  // being the current halt, so it is never returned afterwards.
  void forgetBreakpoint(Breakpoint* record);

  // The device-table row for `name`, as every family's dev_config chooses it:
  // a null or empty name takes the first row after the warning; otherwise the
  // first row whose name matches without regard to case. A name that no row
  // matches sets status -101 and keeps the name as the device name, and the
  // answer is null. On success the device name is the row's own spelling.
  // Row is any table row type with a `name` field; the table ends with a row
  // whose name is null.
  template <class Row>
  const Row* chooseDevice(const Row* table, const char* name) {
    if (!name || !*name) {
      std::printf("Warning: No device specifed, assuming %s\n", table->name);
      deviceName = table->name;
      return table;
    }
    const Row* row = findDeviceRow(table, name);
    if (!row) {
      status = -101;
      deviceName = name;
      return nullptr;
    }
    deviceName = row->name;
    return row;
  }
  // The first row whose name matches `name` without regard to case, or null.
  template <class Row>
  static const Row* findDeviceRow(const Row* table, const char* name) {
    if (!name) return nullptr;
    for (const Row* row = table; row->name; ++row)
      if (strcasecmp(row->name, name) == 0) return row;
    return nullptr;
  }

  // Stores a device property (answered by getIntProperty/getStringProperty).
  void storeProperty(int id, uint64_t value, int size = 4);

  // Simulated time of the whole plug-in, returned by sc_time_stamp().
  static double m_timeStamp;

  model_verilated* model = nullptr;
  const char* deviceName = nullptr;
  uint32_t deviceId = 0;
  int32_t status = 0;
  std::vector<Model_core*> cores;
  uint32_t nextCycleCallbackId = 1;
  std::map<uint32_t, void*> cycleCallbackData;
  std::map<uint32_t, CycleCallback> cycleCallbacks;
  std::deque<Breakpoint*> hitQueue;
  Breakpoint* haltBreakpoint = nullptr;
  std::vector<uint32_t> stepInstr;  // per core, recorded at the start of a step
  std::vector<uint64_t> stepPc;
  std::map<int32_t, SimProperty> properties;

  // The family's maker code, ORed into bits 16..23 of the device id by the
  // standard reset sequence.
  uint32_t makerCode = 0;

  // Limits that keep a dead model from hanging the host. A cycle half that
  // sees no change of the main clock within maxHalfTicks ticks ends the
  // cycle call; a group of reset ticks gives up after maxGroupTicks ticks.
  uint32_t maxHalfTicks = 1u << 20;
  uint32_t maxGroupTicks = 1024;
  // Set by cycle() when it gave up on a stalled main clock.
  bool clockStalled = false;
  // Set by step() when it returned without running a cycle or finding a halt.
  bool stepIdle = false;

  static constexpr int kStepCycleLimit = 50;
  static constexpr uint32_t kWaResetBudget = 100000;

 private:
  bool halfCycle(uint32_t& reference, uint32_t& changed);
  bool resetTickGroup(uint32_t& changed, uint32_t limit);
  void callCycleCallbacks();
  void releaseBreakRecords();

  std::vector<Breakpoint*> breakRecords;  // owned
  uint64_t cycleCallbackGeneration = 0;
};

