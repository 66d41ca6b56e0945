#include "framework/model_device.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "framework/export.h"
#include "framework/family_hooks.h"
#include "framework/live_devices.h"
#include "framework/model_core.h"
#include "framework/small_snapshot.h"

double Model_device::m_timeStamp = 0.0;

// The generated model reads simulated time through this function. It must not
// see the runtime's weak declaration of it, or the definition would be weak too.
KIVO_EXPORT double sc_time_stamp() { return Model_device::m_timeStamp; }

namespace {

void copyBounded(char* buffer, const char* text, unsigned long length) {
  std::strncpy(buffer, text ? text : "", length);
}

}  // namespace

Model_device::Model_device(const char* name) {
  registerLiveDevice(this);
  dev_init(name);
  reset(RESET_POWER_ON);
}

Model_device::~Model_device() {
  for (Model_core* core : cores) delete core;
  cores.clear();
  delete model;
  model = nullptr;
  for (Breakpoint* record : breakRecords) delete record;
  breakRecords.clear();
  forgetLiveDevice(this);
}

void Model_device::dev_init(const char* name) {
  model = dev_createModel();
  m_timeStamp += 10.0;
  model->eval();
  dev_config(name);
}

Core* Model_device::getCore(unsigned int index) {
  return index < cores.size() ? cores[index] : nullptr;
}

Breakpoint* Model_device::reset(ResetType type) {
  // Only these kinds request a reset of the model; any other would leave the
  // sequence waiting for a reset that never comes.
  if (type != RESET_POWER_ON && type != RESET_EXTERNAL && type != RESET_BROWN_OUT) {
    std::printf("type %d reset refused: unknown reset type\n", static_cast<int>(type));
    return nullptr;
  }
  dev_reset(type);
  return nullptr;
}

// One tick: advance time by the model's step, tick its clocks, evaluate when
// a clock changed. A half ends on a change of the main clock or as soon as
// the model reports reset or sleep; false when the clock never changed.
inline bool Model_device::halfCycle(uint32_t& reference, uint32_t& changed) {
  model_verilated* const m = model;
  for (uint32_t tick = 0; tick < maxHalfTicks; ++tick) {
    m_timeStamp += m->dpiGetTimeStep();
    m->dpiTick(&changed);
    if (changed) m->eval();
    if (m->dpiGetModelState(0) != 0) return true;
    const uint32_t clock = m->dpiGetMainClk();
    if (clock != reference) {
      reference = clock;
      return true;
    }
  }
  return false;
}

Breakpoint* Model_device::cycle(unsigned int n) {
  clockStalled = false;
  uint32_t changed = 0;
  const size_t coreCount = cores.size();
  for (; n != 0; --n) {
    for (size_t i = 0; i < coreCount; ++i) cores[i]->checkWatch(hitQueue, haltBreakpoint);
    uint32_t reference = model->dpiGetMainClk();
    if (!halfCycle(reference, changed) || !halfCycle(reference, changed)) {
      std::printf("cycle: main clock did not change within %u ticks\n", maxHalfTicks);
      clockStalled = true;
      return haltBreakpoint;
    }
    for (size_t i = 0; i < coreCount; ++i) cores[i]->checkTrace(hitQueue, haltBreakpoint);
    if (!cycleCallbacks.empty()) callCycleCallbacks();
    if (haltBreakpoint) return haltBreakpoint;
  }
  return haltBreakpoint;
}

void Model_device::callCycleCallbacks() {
  struct Entry {
    uint32_t id;
    CycleCallback callback;
    void* user;
  };
  SmallSnapshot<Entry> entries;
  auto fn = cycleCallbacks.begin();
  auto data = cycleCallbackData.begin();
  for (; fn != cycleCallbacks.end() && data != cycleCallbackData.end(); ++fn, ++data)
    entries.push_back({fn->first, fn->second, data->second});
  const uint64_t generation = cycleCallbackGeneration;
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    if (generation != cycleCallbackGeneration) {
      // A callback changed the registry: skip what it removed, and call the
      // others with their current registration.
      auto it = cycleCallbacks.find(e.id);
      if (it == cycleCallbacks.end()) continue;
      e.callback = it->second;
      e.user = cycleCallbackData[e.id];
    }
    e.callback(this, e.user);
  }
}

void Model_device::stop() {
  for (unsigned i = 0; i < cores.size(); ++i) getCore(i)->stop();
}

Breakpoint* Model_device::step(int core) {
  stepIdle = false;
  clockStalled = false;
  haltBreakpoint = getHaltReason();
  if (!breakRecords.empty()) releaseBreakRecords();
  if (haltBreakpoint) return haltBreakpoint;
  if (core < 0 || static_cast<size_t>(core) >= cores.size()) return nullptr;

  const size_t coreCount = cores.size();
  stepInstr.resize(coreCount);
  stepPc.resize(coreCount);
  for (size_t i = 0; i < coreCount; ++i) {
    stepInstr[i] = model->dpiGetInstr(static_cast<int>(i));
    stepPc[i] = model->dpiGetPC(static_cast<int>(i));
  }
  for (int k = 0; k < kStepCycleLimit; ++k) {
#ifdef KIVO_FW_WA
    // The reduced core does not step a sleeping processor.
    if (model->dpiGetModelState(core) & kModelStateSleep) {
      stepIdle = (k == 0);
      return haltBreakpoint;
    }
#endif
    cycle(1);
    if (clockStalled) return haltBreakpoint;
    for (size_t i = 0; i < coreCount; ++i) {
      const int index = static_cast<int>(i);
      if (model->dpiInstrFinished(index)) {
        cores[i]->checkBreak(hitQueue, haltBreakpoint, stepInstr[i], stepPc[i]);
        cores[i]->execStepCallback();
      }
#ifndef KIVO_FW_WA
      else if (model->dpiGetModelState(core) & kModelStateSleep) {
        cores[i]->execStepCallback();
      }
#endif
    }
    if (haltBreakpoint) return haltBreakpoint;
    if (model->dpiInstrFinished(core)) return nullptr;
  }
  return nullptr;
}

Breakpoint* Model_device::getHaltReason() {
  if (hitQueue.empty()) return nullptr;
  Breakpoint* record = hitQueue.front();
  hitQueue.pop_front();
  return record;
}

int Model_device::removePendingBreak(Breakpoint* record) {
  auto it = std::find(hitQueue.begin(), hitQueue.end(), record);
  if (it == hitQueue.end()) return -1;
  hitQueue.erase(it);
  return 1;
}

Breakpoint* Model_device::newBreakRecord() {
  Breakpoint* record = new Breakpoint();
  breakRecords.push_back(record);
  return record;
}

void Model_device::releaseBreakRecords() {
  auto unused = [this](Breakpoint* record) {
    if (record == haltBreakpoint ||
        std::find(hitQueue.begin(), hitQueue.end(), record) != hitQueue.end())
      return false;
    delete record;
    return true;
  };
  breakRecords.erase(std::remove_if(breakRecords.begin(), breakRecords.end(), unused),
                     breakRecords.end());
}

void Model_device::forgetBreakpoint(Breakpoint* record) {
  while (removePendingBreak(record) == 1) {
  }
  if (haltBreakpoint == record) haltBreakpoint = nullptr;
}

int Model_device::addCycleCallback(CycleCallback callback, void* user) {
  if (!callback) return -1;
  const uint32_t id = nextCycleCallbackId++;
  cycleCallbacks[id] = callback;
  cycleCallbackData[id] = user;
  ++cycleCallbackGeneration;
  return static_cast<int>(id);
}

int Model_device::removeCycleCallback(int id) {
  ++cycleCallbackGeneration;
  if (id == 0) {
    const int count = static_cast<int>(cycleCallbacks.size());
    cycleCallbacks.clear();
    cycleCallbackData.clear();
    return count;
  }
  const uint32_t key = static_cast<uint32_t>(id);
  if (cycleCallbacks.erase(key) == 0) return -1;
  cycleCallbackData.erase(key);
  return 1;
}

void Model_device::storeProperty(int id, uint64_t value, int size) {
  SimProperty& p = properties[id];
  p.id = id;
  p.size = size;
  p.value = value;
  p.text.clear();
}

int Model_device::getIntProperty(int id, unsigned long* value, const char* name) {
  if (!value) return -1;
  auto it = properties.find(id);
  if (it != properties.end()) {
    *value = it->second.value;
    return it->second.size;
  }
  switch (id) {
    case 1:
      *value = deviceId;
      return 4;
    case 2:
    case 3:
    case 4:
      return 0;
    case 12:
      *value = 4;
      return 1;
    case 17:
      *value = cores.size();
      return 4;
    default:
      return -1;
  }
}

int Model_device::getStringProperty(int id, unsigned long length, char* buffer,
                                    const unsigned long* extra) {
  if (!buffer && length != 0) return -1;
  auto it = properties.find(id);
  if (it != properties.end()) {
    copyBounded(buffer, it->second.text.c_str(), length);
    return it->second.size;
  }
  if (id == 0) {
    copyBounded(buffer, deviceName, length);
    return static_cast<int>(length);
  }
  return -1;
}

int Model_device::setIntProperty(int id, unsigned long value, const char* name) { return -1; }
int Model_device::setStringProperty(int id, char* text, const unsigned long* extra) {
  return -1;
}
int Model_device::saveSim(SimState* state) { return -1; }
int Model_device::loadSim(SimState* state) { return -1; }
int Model_device::debug(const char* command, int (*print)(const char*, ...)) { return 0; }
int Model_device::test(int arg, Test* test, int (*fn)(Model*)) { return -1; }
