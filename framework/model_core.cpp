#include "framework/model_core.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "verilated.h"

#include "framework/dbgvar.h"
#include "framework/mem_facade.h"
#include "framework/model_device.h"
#include "framework/small_snapshot.h"

uint32_t Model_core::m_nextBreakId = 1;

namespace {

const char kDebugScope[] = "TOP.vardebug";
constexpr size_t kNameField = sizeof(Breakpoint::name);

// The debug variable of that name in the model's debug scope, or null.
VerilatedDbgVar* findDebugVariable(const char* name) {
  const VerilatedScope* scope = Verilated::scopeFind(kDebugScope);
  return scope ? dbgvarFind(scope, name) : nullptr;
}

void notImplemented(const char* operation) {
  std::fprintf(stderr, "%s should be implemented in children core class\n", operation);
}

bool sameBreakpoint(const Breakpoint& a, const Breakpoint& b) {
  return a.address == b.address && a.segment == b.segment && a.type == b.type &&
         a.size == b.size && a.core == b.core && a.callback == b.callback &&
         a.userData == b.userData;
}

bool fitsIn32Bits(uint64_t address, uint64_t size) {
  return address <= 0xFFFFFFFFull && size <= 0xFFFFFFFFull && address + size <= 0x100000000ull;
}

}  // namespace

Model_core::Model_core(Model_device* owner, int index) {
  for (uint32_t& mask : accessTypeCache) mask = 0xFFFFFFFFu;
  device = owner;
  model = owner->model;
  coreIndex = index;
  constructing = true;
  reset(RESET_POWER_ON);
  memFacade = new MemFacade(model, false, coreIndex);
  constructing = false;
}

Model_core::~Model_core() {
  delete memFacade;
  memFacade = nullptr;
  removeStepCallback(0);
  removeBreakpoint(0);
  delete[] breakpointList;
  breakpointList = nullptr;
}

// ---------------------------------------------------------------- run control

Breakpoint* Model_core::reset(ResetType type) {
  if (constructing) return nullptr;
  std::printf("Core::reset() not yet implemented, doing Model::reset()\n");
  return getModel()->reset(type);
}

Breakpoint* Model_core::step(unsigned long n) {
  unsigned long done = 0;
  do {
    Breakpoint* halt = device->step(coreIndex);
    if (halt) return halt;
    // A stalled clock or a step that could not run ends the steps early.
    if (device->clockStalled || device->stepIdle) return nullptr;
  } while (++done < n);
  return nullptr;
}

Breakpoint* Model_core::run(unsigned long stopPc) {
  running = true;
  Breakpoint* halt = nullptr;
  for (;;) {
    halt = step(1);
    if (!running || halt) break;
    if (device->clockStalled) break;
#ifdef KIVO_FW_WA
    // The reduced core's step does not run a sleeping processor; a run lets
    // time go on cycle by cycle (watches, cycle callbacks and stop() apply)
    // until an interrupt wakes it, then steps again.
    if (device->stepIdle) {
      halt = device->cycle(1);
      if (!running || halt || device->clockStalled) break;
      continue;
    }
#endif
    if (device->stepIdle) break;
    if (static_cast<unsigned long>(model->dpiGetPC(coreIndex)) == stopPc) break;
  }
  running = false;
  return halt;
}

void Model_core::stop() { running = false; }

// ------------------------------------------------------------- step callbacks

int Model_core::addStepCallback(StepCallback callback, void* user) {
  if (!callback) return -1;
  const uint32_t id = nextStepCallbackId++;
  stepCallbacks[id] = callback;
  stepCallbackData[id] = user;
  ++stepCallbackGeneration;
  return static_cast<int>(id);
}

int Model_core::removeStepCallback(int id) {
  ++stepCallbackGeneration;
  if (id == 0) {
    const int count = static_cast<int>(stepCallbacks.size());
    stepCallbacks.clear();
    stepCallbackData.clear();
    return count;
  }
  if (id < 0) return -1;
  const uint32_t key = static_cast<uint32_t>(id);
  if (stepCallbacks.erase(key) == 0) return -1;
  stepCallbackData.erase(key);
  return 1;
}

int Model_core::execStepCallback() {
  if (stepCallbacks.empty()) return 0;
#ifdef KIVO_FW_WA
  if (model->dpiInstrFinished(coreIndex)) callStepCallbacks();
#else
  if (model->dpiInstrFinished(coreIndex) || model->dpiGetModelState(0) != 0)
    callStepCallbacks();
#endif
  return 0;
}

void Model_core::callStepCallbacks() {
  struct Entry {
    uint32_t id;
    StepCallback callback;
    void* user;
  };
  SmallSnapshot<Entry> entries;
  auto fn = stepCallbacks.begin();
  auto data = stepCallbackData.begin();
  for (; fn != stepCallbacks.end() && data != stepCallbackData.end(); ++fn, ++data)
    entries.push_back({fn->first, fn->second, data->second});
  const uint64_t generation = stepCallbackGeneration;
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    if (generation != stepCallbackGeneration) {
      auto it = stepCallbacks.find(e.id);
      if (it == stepCallbacks.end()) continue;
      e.callback = it->second;
      e.user = stepCallbackData[e.id];
    }
    e.callback(this, e.user);
  }
}

// ----------------------------------------------------------------- properties

void Model_core::storeProperty(int id, uint64_t value, int size) {
  SimProperty& p = coreProperties[id];
  p.id = id;
  p.size = size;
  p.value = value;
  p.text.clear();
}

int Model_core::getIntProperty(int id, unsigned long* value, const char* name) {
  if (!value) return -1;
  auto it = coreProperties.find(id);
  if (it != coreProperties.end()) {
    *value = it->second.value;
    return it->second.size;
  }
  const int fromDevice = device->getIntProperty(id, value, nullptr);
  if (fromDevice > 0) return fromDevice;
  switch (id) {
    case 1025:
      return -1;
    case 1038:
      *value = static_cast<unsigned long>(static_cast<long>(coreIndex));
      return 4;
    case 19:
#ifdef KIVO_FW_OLDER_CORE_OPS
      return -1;
#else
      return readVerilogSig(name, value);
#endif
    default:
      return core_getIntProperty(id, value);
  }
}

int Model_core::readVerilogSig(const char* name, unsigned long* value) {
  if (!name || !value) return -1;
  // The answer is one unsigned long: at most its first 8 bytes.
  auto answer = [value](const unsigned char* bytes, unsigned long count) {
    unsigned long result = 0;
    for (unsigned long i = 0; i < count; ++i) result |= static_cast<unsigned long>(bytes[i]) << (8 * i);
    *value = result;
    return static_cast<int>(count);
  };
  for (auto& entry : traceUnits) {
    MemUnit* unit = entry.second;
    if (unit->getName() != name) continue;
    const unsigned long count = unit->getSize() < 8 ? unit->getSize() : 8;
    if (count == 0) return -1;
    std::vector<unsigned char> bytes(count, 0);
    unit->read(0, count, bytes);
    return answer(bytes.data(), count);
  }
  VerilatedDbgVar* var = findDebugVariable(name);
  if (!var || !var->data || var->bits < 1) return -1;
  const unsigned long size = static_cast<unsigned long>((var->bits - 1) / 8 + 1);
  return answer(static_cast<const unsigned char*>(var->data), size < 8 ? size : 8);
}

int Model_core::setIntProperty(int id, unsigned long value, const char* name) {
  const int fromDevice = device->setIntProperty(id, value, nullptr);
  if (fromDevice > 0) return fromDevice;
  if (id == 19) return -1;
  return core_setIntProperty(id, value);
}

int Model_core::getStringProperty(int id, unsigned long length, char* text,
                                  const unsigned long* extra) {
  auto it = coreProperties.find(id);
  if (it == coreProperties.end()) return -1;
  if (!text && length != 0) return -1;
  std::strncpy(text, it->second.text.c_str(), length);
  return it->second.size;
}

int Model_core::setStringProperty(int id, char* text, const unsigned long* extra) { return -1; }
int Model_core::test(int arg, Test* test, int (*fn)(Model*)) { return -1; }
Model* Model_core::getModel() { return device; }

// ------------------------------------------------- memory and default hooks

bool Model_core::validTransfer(unsigned long address, unsigned long length, const void* data,
                               Segment segment) {
  if (!data) return false;
  if (static_cast<uint32_t>(segment) >= static_cast<uint32_t>(kSegmentCount)) return false;
  return fitsIn32Bits(address, length);
}

int Model_core::readMemory(unsigned long address, unsigned long length, unsigned char* data,
                           Segment segment) {
  if (!validTransfer(address, length, data, segment)) return 0;
  return static_cast<int>(memFacade->read(static_cast<unsigned>(address),
                                          static_cast<unsigned>(length), data,
                                          static_cast<unsigned>(segment)));
}

int Model_core::writeMemory(unsigned long address, unsigned long length,
                            const unsigned char* data, Segment segment) {
  if (!validTransfer(address, length, data, segment)) return 0;
  return static_cast<int>(memFacade->write(static_cast<unsigned>(address),
                                           static_cast<unsigned>(length), data,
                                           static_cast<unsigned>(segment)));
}

int Model_core::peekReg(int id, unsigned long* value) {
  notImplemented("peekReg");
  return -1;
}
int Model_core::pokeReg(int id, unsigned long value) {
  notImplemented("pokeReg");
  return -1;
}
void* Model_core::getMemoryMap() {
  notImplemented("getMemoryMap");
  return nullptr;
}
void Model_core::core_init() { notImplemented("core_init"); }
void Model_core::core_config(const char* name) { notImplemented("core_config"); }
int Model_core::core_reset(ResetType type) {
  notImplemented("core_reset");
  return 0;
}
bool Model_core::core_isBreakInstr(unsigned instruction) {
  notImplemented("core_isBreakInstr");
  return false;
}
int Model_core::core_getIntProperty(int id, unsigned long* value) {
  notImplemented("core_getIntProperty");
  return -1;
}
int Model_core::core_setIntProperty(int id, unsigned long value) {
  notImplemented("core_setIntProperty");
  return -1;
}

// ---------------------------------------------------------------- breakpoints

int Model_core::addBreakpoint(Breakpoint* record) {
  if (!record) return -1;
  const int type = record->type;
  if (type & BP_PROGRAM) {
    // The key is the low 32 bits of the address: a wider address would hit
    // in low memory.
    if (record->address > 0xFFFFFFFFull) return -1;
    return insertBreakpointTo(*record, programBreakpoints);
  }
  if (type & BP_ACCESS) {
    const uint32_t segment = static_cast<uint32_t>(record->segment);
    if (segment >= static_cast<uint32_t>(kSegmentCount)) return -1;
    if (!fitsIn32Bits(record->address, record->size)) return -1;
    uint32_t& mask = accessTypeCache[segment];
    if (mask == 0xFFFFFFFFu) {
      const uint32_t seg = segment;
      mask = model->dpiGetSupportedAccessType(&seg, 0);
    }
    const unsigned bit = (static_cast<unsigned>(type) >> 1) & 31;
    if (!((mask >> bit) & 1)) return -1;
    return insertBreakpointTo(*record, watchpoints);
  }
  if (type & BP_TRACE) return addTracepoint(record);
  return -1;
}

int Model_core::addTracepoint(Breakpoint* record) {
#ifndef KIVO_FW_OLDER_CORE_OPS
  if (tracepoints.count(record->id)) return -1;
#endif
  // The name field holds at most 256 bytes; one without its terminator is no name.
  const size_t nameLength = strnlen(record->name, kNameField);
  if (nameLength == kNameField) return -1;

  MemUnit* unit = nullptr;
  if (nameLength != 0) {
#ifdef KIVO_FW_OLDER_CORE_OPS
    return -1;
#else
    VerilatedDbgVar* var = findDebugVariable(record->name);
    if (!var || !var->data || var->bits < 1) return -1;
    unit = new VerilogMemUnit(record->name, 0, static_cast<unsigned char*>(var->data),
                              static_cast<unsigned long>(var->bits));
    unit->update(0, 0);
#endif
  } else {
    // Trial read of the location; the range is bounded so that neither this
    // buffer nor the unit's snapshot can grow without limit.
    int got = 0;
    if (record->size != 0 && record->size <= kMaxTraceBytes) {
      std::vector<unsigned char> scratch(record->size);
      got = readMemory(record->address, record->size, scratch.data(),
                       static_cast<Segment>(record->segment));
    }
    if (got <= 0) {
      std::fprintf(stderr,
                   "Tracepoint at seg=%d addr=0x%lx size=0x%lx failed, location unreadable\n",
                   record->segment, static_cast<unsigned long>(record->address),
                   static_cast<unsigned long>(record->size));
      return -1;
    }
    unit = new BasicMemUnit(this, record->address, record->size,
                            static_cast<Segment>(record->segment));
#ifndef KIVO_FW_OLDER_CORE_OPS
    unit->update(0, 0);
#endif
  }

  const int id = static_cast<int>(m_nextBreakId++);
  record->id = id;
  tracepoints[id] = *record;
  traceUnits[id] = unit;
  ++breakpointGeneration;
  return id;
}

int Model_core::insertBreakpointTo(Breakpoint& record,
                                   std::multimap<unsigned, Breakpoint>& container) {
  const unsigned key = static_cast<unsigned>(record.address);
  auto range = container.equal_range(key);
  for (auto it = range.first; it != range.second; ++it)
    if (sameBreakpoint(it->second, record)) return -1;
  const int id = static_cast<int>(m_nextBreakId++);
  record.id = id;
  container.insert(range.second, {key, record});
  ++breakpointGeneration;
  return id;
}

int Model_core::deleteBreakpointFrom(int id, std::multimap<unsigned, Breakpoint>& container) {
  for (auto it = container.begin(); it != container.end(); ++it) {
    if (it->second.id != id) continue;
    device->forgetBreakpoint(&it->second);
    container.erase(it);
    ++breakpointGeneration;
    return id;
  }
  return -1;
}

int Model_core::removeBreakpoint(int id) {
  if (id < 0) return id;
  if (id == 0) {
    const int count =
        static_cast<int>(programBreakpoints.size() + watchpoints.size() + tracepoints.size());
    for (auto& entry : programBreakpoints) device->forgetBreakpoint(&entry.second);
    for (auto& entry : watchpoints) device->forgetBreakpoint(&entry.second);
    for (auto& entry : tracepoints) device->forgetBreakpoint(&entry.second);
    programBreakpoints.clear();
    watchpoints.clear();
    tracepoints.clear();
    for (auto& entry : traceUnits) delete entry.second;
    traceUnits.clear();
    ++breakpointGeneration;
    return count;
  }
  if (deleteBreakpointFrom(id, programBreakpoints) == id) return 1;
  if (deleteBreakpointFrom(id, watchpoints) == id) return 1;
  auto it = tracepoints.find(id);
  if (it == tracepoints.end()) return -1;
  auto unit = traceUnits.find(id);
  if (unit != traceUnits.end()) {
    delete unit->second;
    traceUnits.erase(unit);
  }
  device->forgetBreakpoint(&it->second);
  tracepoints.erase(it);
  ++breakpointGeneration;
  return 1;
}

Breakpoint** Model_core::getBreakpoints(BPtype kinds) {
  delete[] breakpointList;
  breakpointList = new Breakpoint*[programBreakpoints.size() + watchpoints.size() +
                                   tracepoints.size() + 1];
  size_t n = 0;
  const int mask = kinds;
  if (mask & BP_PROGRAM)
    for (auto& entry : programBreakpoints) breakpointList[n++] = &entry.second;
  if (mask & BP_ACCESS)
    for (auto& entry : watchpoints)
      if (entry.second.type & mask) breakpointList[n++] = &entry.second;
  if (mask & BP_TRACE)
    for (auto& entry : tracepoints) breakpointList[n++] = &entry.second;
  breakpointList[n] = nullptr;
  return breakpointList;
}

// ------------------------------------------------------------------ hit checks

Model_core::Outcome Model_core::callbackOutcome(Breakpoint* record, Outcome withoutCallback,
                                                Outcome onOne) {
  if (!record->callback) return withoutCallback;
  switch (record->callback(this, record)) {
    case 0:
      return kIgnore;
    case 1:
      return onOne;
    case 2:
      return kHalt;
    default:
      std::printf("Unsupported return value from break callback function\n");
      return kIgnore;
  }
}

void Model_core::recordHit(Outcome outcome, Breakpoint* record,
                           std::deque<Breakpoint*>& hitQueue, Breakpoint*& haltBreakpoint) {
  if (outcome == kHalt && !haltBreakpoint)
    haltBreakpoint = record;
  else if (outcome != kIgnore)
    hitQueue.push_back(record);
}

Breakpoint* Model_core::findBreakpoint(std::multimap<unsigned, Breakpoint>& container,
                                       unsigned key, int id) {
  auto range = container.equal_range(key);
  for (auto it = range.first; it != range.second; ++it)
    if (it->second.id == id) return &it->second;
  return nullptr;
}

namespace {
struct HitEntry {
  unsigned key;
  int id;
  Breakpoint* record;
};
}  // namespace

unsigned Model_core::checkBreak(std::deque<Breakpoint*>& hitQueue,
                                Breakpoint*& haltBreakpoint, unsigned instruction,
                                unsigned long pc) {
  const uint32_t currentPc = model->dpiGetPC(coreIndex);
  if (core_isBreakInstr(instruction)) {
    Breakpoint* record = device->newBreakRecord();
    record->id = 0;
    record->core = coreIndex;
    record->address = record->address2 = record->hitAddress = record->hitPc = pc;
    record->size = 1;
    record->segment = SEG_PROGRAM;
    record->type = BP_BREAK_INSTR;
    record->hitAccess = 0;
    record->hitCount = 1;
    record->name[0] = '\0';
    record->callback = nullptr;
    record->userData = nullptr;
    recordHit(kHalt, record, hitQueue, haltBreakpoint);
  }
  if (programBreakpoints.empty()) return 0;

  SmallSnapshot<HitEntry> entries;
  auto range = programBreakpoints.equal_range(currentPc);
  for (auto it = range.first; it != range.second; ++it)
    entries.push_back({it->first, it->second.id, &it->second});
  const uint64_t generation = breakpointGeneration;
  unsigned count = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    HitEntry& e = entries[i];
    Breakpoint* record = e.record;
    if (generation != breakpointGeneration &&
        !(record = findBreakpoint(programBreakpoints, e.key, e.id)))
      continue;
    record->hitPc = model->dpiGetPC(coreIndex);
    ++record->hitCount;
    record->hitAddress = currentPc;
    ++count;
    const Outcome outcome = callbackOutcome(record, kHalt, kHalt);
    // A callback may have removed the record it was called for.
    if (generation != breakpointGeneration &&
        !(record = findBreakpoint(programBreakpoints, e.key, e.id)))
      continue;
    recordHit(outcome, record, hitQueue, haltBreakpoint);
  }
  return count;
}

unsigned Model_core::checkWatchHits(std::deque<Breakpoint*>& hitQueue,
                                    Breakpoint*& haltBreakpoint) {
  SmallSnapshot<HitEntry> entries;
  for (auto& entry : watchpoints) entries.push_back({entry.first, entry.second.id, &entry.second});
  const uint64_t generation = breakpointGeneration;
  unsigned count = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    HitEntry& e = entries[i];
    Breakpoint* record = e.record;
    if (generation != breakpointGeneration &&
        !(record = findBreakpoint(watchpoints, e.key, e.id)))
      continue;
    const uint32_t address = static_cast<uint32_t>(record->address);
    const uint32_t length = static_cast<uint32_t>(record->size);
    const uint32_t segment = static_cast<uint32_t>(record->segment);
    uint32_t kinds = static_cast<uint32_t>(record->type);
    const uint32_t hit = model->dpiCheckWatchHit(&address, &length, &kinds, &segment, 0);
    if (hit == kNoWatchHit) continue;
    ++count;
    ++record->hitCount;
    record->hitAddress = hit;
    record->hitAccess = static_cast<int32_t>(kinds);
    record->hitPc = model->dpiGetPC(coreIndex);
    const Outcome outcome = callbackOutcome(record, kQueue, kQueue);
    if (generation != breakpointGeneration &&
        !(record = findBreakpoint(watchpoints, e.key, e.id)))
      continue;
    recordHit(outcome, record, hitQueue, haltBreakpoint);
  }
  return count;
}

unsigned Model_core::checkTraceHits(std::deque<Breakpoint*>& hitQueue,
                                    Breakpoint*& haltBreakpoint) {
  struct TraceEntry {
    int id;
    MemUnit* unit;
  };
  SmallSnapshot<TraceEntry> entries;
  for (auto& entry : traceUnits) entries.push_back({entry.first, entry.second});
  const uint64_t generation = breakpointGeneration;
  unsigned count = 0;
  // Looks the entry up again once a callback has changed the tables.
  auto current = [&](const TraceEntry& e, MemUnit*& unit, Breakpoint*& record) {
    auto u = traceUnits.find(e.id);
    auto r = tracepoints.find(e.id);
    if (u == traceUnits.end() || r == tracepoints.end()) return false;
    unit = u->second;
    record = &r->second;
    return true;
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    TraceEntry& e = entries[i];
    MemUnit* unit = e.unit;
    Breakpoint* record = nullptr;
    if (generation != breakpointGeneration && !current(e, unit, record)) continue;
    if (unit->isChanged(0, 0) == 0) continue;
    if (!record && !current(e, unit, record)) continue;
    ++count;
    record->hitPc = model->dpiGetPC(coreIndex);
    record->hitAddress = unit->getAddress();
    ++record->hitCount;
    unit->update(0, 0);
    const Outcome outcome = callbackOutcome(record, kHalt, kQueue);
    if (generation != breakpointGeneration && !current(e, unit, record)) continue;
    recordHit(outcome, record, hitQueue, haltBreakpoint);
  }
  return count;
}
