// Model_verilator: creation, clock ticks and reset, cycles, instruction
// steps, breakpoints, registers, memories and properties of a TA device.
//
// Every operation that reaches the generated model first makes this
// object's own scope the runtime's current scope (and again after each host
// callback, which may have used another model), so two models in one process
// never act on each other.
#include "families/ta/host/model_verilator.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "families/ta/model/exports.h"
#include "framework/small_snapshot.h"

namespace ta {

const DeviceInfo deviceTable[] = {
    {"Kivo-TA1", 0, 8192, 512, 512, kSignature[0]},
    {"Kivo-TB1", 1, 4096, 256, 256, kSignature[1]},
    {"Kivo-TC1", 2, 2048, 128, 128, kSignature[2]},
    {nullptr, 0, 0, 0, 0, 0},
};

double Model_verilator::m_timestamp = 0.0;

namespace {

uint32_t call0(uint32_t (*f)()) { return f(); }
void call1v(void (*f)(const svBitVecVal*), uint32_t a) {
  const svBitVecVal w = a;
  f(&w);
}

bool sameTarget(const Breakpoint* a, const Breakpoint* b) {
  return a->address == b->address && a->segment == b->segment && a->size == b->size && a->core == b->core &&
         a->callback == b->callback && a->userData == b->userData;
}

constexpr unsigned kTapWrite = 0, kTapRead = 1, kTapAddr = 2;

// Callback tables: ids from 1 in order of addition; id 0 removes them all.
template <class Table>
int addCallback(Table& table, int& nextId, const typename Table::mapped_type& cb) {
  const int id = nextId++;
  table[id] = cb;
  return id;
}

template <class Table>
int removeCallback(Table& table, int id) {
  if (id != 0) return static_cast<int>(table.erase(id));
  const int n = static_cast<int>(table.size());
  table.clear();
  return n;
}

// Calls every callback in ascending id order, from a snapshot of the ids, so
// that a callback may add or remove entries.
template <class Table, class Object>
void callAll(Table& table, Object* object) {
  SmallSnapshot<int> ids;
  for (const auto& e : table) ids.push_back(e.first);
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const auto it = table.find(ids[k]);
    if (it == table.end()) continue;
    const auto cb = it->second;
    cb.fn(object, cb.user);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and destruction

Model_verilator::Model_verilator(const char* name) {
  m_timestamp = 0.0;
  watchCursor = watchpoints.begin();
  init_iomap();
  if (!dev_init(name)) return;
  dataAccessors.push_back(ioAccessor);
  if (addressUnit == 0) addressUnit = coreVariant >= 256 ? 4 : 1;
  tickCounter = 0;
  running = false;
  breakRecord = Breakpoint{};
  breakRecord.id = 0;
  breakRecord.address2 = ~0ull;
  breakRecord.size = 1;
  breakRecord.type = BP_BREAK_INSTR;
  breakRecord.hitAccess = 1;
  watchCursor = watchpoints.begin();
  nextBreakId = nextCycleCallbackId = nextStepCallbackId = 1;
  reset(RESET_POWER_ON);
  setLifetimeCounter(0);
}

Model_verilator::~Model_verilator() {
  removeBreakpoint(0);
  removeStepCallback(0);
  removeCycleCallback(0);
  delete[] breakpointList;
  delete ioFacade;
  for (auto& e : pinMap) delete e.second;
  delete[] pinList;
  for (MemAccessor* a : accessors) delete a;
  dev_destroy();
}

void Model_verilator::bindScope() {
  if (scope) Verilated::dpiScope(scope);
}

void Model_verilator::init_iomap() {
  ioFacade = new IoFacade;
  std::map<unsigned, Register*> regs;
  createRegisterMap(regs);
  ioFacade->addRegisters(regs);
}

void Model_verilator::dev_destroy() {
  if (!top) return;
  delete top;  // releases the runtime's current scope if it is this model's
  top = nullptr;
  scope = nullptr;
}

bool Model_verilator::dev_init(const char* name) {
  const DeviceInfo* row = &deviceTable[0];
  if (!name || !*name) {
    std::printf("Warning: No device specifed, assuming %s\n", deviceTable[0].name);
  } else {
    for (row = deviceTable; row->name; ++row)
      if (strcasecmp(row->name, name) == 0) break;
    if (!row->name) {
      status = -101;
      deviceName = name;
      return false;
    }
  }
  device = row;
  coreVariant = 0;
  ioWindowSize = 256;
  segmentBase[SEG_IO] = 32;
  deviceName = row->name;

  top = new Vsim_top("TOP");
  scope = &top->symbolTable->simTopScope;
  bindScope();
  top->eval();
  deviceSelectorWriter = &pokeDeviceSel;

  sramAccessor = new QixRamAccessor(&peekRam, &pokeRam, 0, 0x100, row->sramSize);
  regFileAccessor = new Accessor8bit(&peekRegister, &pokeRegister, 0, 32, 0);
  flashAccessor = new FlashAccessor16bit(&peekFlash, &pokeFlash, 0, row->flashSize);
  eepromAccessor = new Accessor8bit(&peekEeprom, &pokeEeprom, 0, row->eepromSize, 0);
  signatureAccessor = new AccessorQixSign(&peekSignature, true);
  fuseAccessor = new Accessor8bit(&_peekFuse, &_pokeFuse, 0, 3, 0);
  lockAccessor = new Accessor8bit(&_peekFuse, &_pokeFuse, 0, 1, 7);
  ioAccessor = new AccessorIo8bit(ioFacade, ioWindowStart, ioWindowSize);
  accessors = {sramAccessor, regFileAccessor, flashAccessor, eepromAccessor,
               signatureAccessor, fuseAccessor, lockAccessor, ioAccessor};
  programAccessors = {flashAccessor};
  dataAccessors = {sramAccessor, regFileAccessor, ioAccessor};

  watchTaps[kTapWrite][SEG_DATA] = &peekDataWrite;
  watchTaps[kTapRead][SEG_DATA] = &peekDataRead;
  watchTaps[kTapAddr][SEG_DATA] = &peekDataAddr;
  watchTaps[kTapWrite][SEG_EEPROM] = &peekEepromWrite;
  watchTaps[kTapRead][SEG_EEPROM] = &peekEepromRead;
  watchTaps[kTapAddr][SEG_EEPROM] = &peekEepromAddr;
  watchTaps[kTapWrite][SEG_REGFILE] = &peekRegWrite;
  watchTaps[kTapAddr][SEG_REGFILE] = &peekRegAddr;
  watchTaps[kTapWrite][SEG_IO] = &peekIOWrite;
  watchTaps[kTapRead][SEG_IO] = &peekIORead;
  watchTaps[kTapAddr][SEG_IO] = &peekIOAddr;

  if (deviceSelectorWriter) {
    call1v(deviceSelectorWriter, row->deviceSelector & 0xFFu);
    signatureAccessor->poke16(1, row->signature);
  } else {
    deviceName = deviceTable[0].name;
    std::fprintf(stderr, "Missing device selector, using default config\n");
  }
  m_timestamp += tickPeriod;
  pokeFuses(0, 0xF2);
  pokeFuses(1, 0xDF);
  pokeFuses(2, 0xFE);
  if (row->deviceSelector == 2) pokeFuses(2, 0xFF);
  pokeLockbits(lockAccessor->getStart(), 0xFF);
  return true;
}

Core* Model_verilator::getCore(unsigned int index) { return index == 0 ? static_cast<Core*>(this) : nullptr; }

// ---------------------------------------------------------------------------
// Ticks, reset and cycles

void Model_verilator::dev_tick() {
  const unsigned m = top->clockRequest & 0xFu;
  uint64_t c = tickCounter;
  unsigned v;
  if (m == 0) {
    ++c;
    v = c & 1u;
  } else {
    if (m & 1u) {
      ++c;
    } else if (m & 8u) {
      c += 1;
    } else if (m & 4u) {
      c += 62;
    } else if (m & 2u) {
      c += 250;
    }
    v = (m & 1u) ? (c & 1u) : 0u;
    if (m & 8u) v |= (c & 1u) << 3;
    if (m & 2u) v |= ((c / 250) & 1u) << 1;
    if (m & 4u) v |= ((c / 62) & 1u) << 2;
  }
  tickCounter = c;
  top->clockInputs = static_cast<uint8_t>(v);
  top->eval();
  m_timestamp += tickPeriod;
}

void Model_verilator::dev_resettick() {
  const uint64_t c = ++tickCounter;
  top->clockInputs = static_cast<uint8_t>((c & 1u) | (c & 1u) << 3 | ((c / 250) & 1u) << 1 | ((c / 62) & 1u) << 2);
  top->eval();
  m_timestamp += tickPeriod;
}

bool Model_verilator::dev_reset(ResetType type) {
  top->resetRequest = 0;
  top->clockInputs = 0;
  top->eval();
  dev_resettick();
  dev_resettick();
  top->resetRequest = type == RESET_POWER_ON ? 1 : type == RESET_BROWN_OUT ? 4 : 2;
  bool raised = false;
  for (int i = 0; i < 10; ++i) {
    dev_resettick();
    raised |= top->resettingOut != 0;
  }
  top->resetRequest = 0;
  dev_resettick();
  raised |= top->resettingOut != 0;
  if (!raised) {
    std::printf("type %d reset not raised after %d cycles\n", static_cast<int>(type), 13);
    return false;
  }
  uint64_t waited = 0;
  while (top->resettingOut && waited < resetTickLimit) {
    dev_resettick();
    ++waited;
  }
  if (top->resettingOut) {
    std::printf("type %d reset failed after %llu cycles\n", static_cast<int>(type),
                static_cast<unsigned long long>(13 + waited));
    return false;
  }
  dev_tick();
  return true;
}

Breakpoint* Model_verilator::reset(ResetType type) {
  if (!top) return nullptr;
  bindScope();
  hitQueue.clear();
  haltQueue.clear();
  pcPending = false;
  if (!dev_reset(type)) return nullptr;
  hitQueue.clear();
  haltQueue.clear();
  setCycleCounter(0);
  if (stepAfterReset) {
    // The post-reset step only brings the core to its first instruction; the
    // breakpoint there is reported (and counted) once, below.
    checkBreaksInStep = false;
    step(1);
    checkBreaksInStep = true;
    bindScope();
  }
  return checkBreak(getPC());
}

Breakpoint* Model_verilator::cycle(unsigned int n) {
  if (!top) return nullptr;
  for (unsigned i = 0; i < n; ++i) {
    bindScope();
    dev_tick();
    while (Breakpoint* bp = checkWatch()) enqueue(haltQueue, bp);
    bindScope();
    dev_tick();
    while (Breakpoint* bp = checkTrace()) enqueue(haltQueue, bp);
    if (pcPending) trackPcLoad();
    if (!cycleCallbacks.empty()) {
      callAll(cycleCallbacks, static_cast<Model*>(this));
      bindScope();
    }
    if (!haltQueue.empty()) return haltQueue.front();
  }
  return nullptr;
}

void Model_verilator::trackPcLoad() {
  if (peekPc() == pendingPc) pcPending = false;
}

// ---------------------------------------------------------------------------
// Queues, steps and runs

void Model_verilator::enqueue(std::deque<Breakpoint*>& q, Breakpoint* bp) {
  for (Breakpoint* e : q)
    if (sameTarget(e, bp)) return;
  q.push_back(bp);
}

void Model_verilator::purge(const Breakpoint* bp) {
  auto drop = [bp](std::deque<Breakpoint*>& q) { q.erase(std::remove(q.begin(), q.end(), bp), q.end()); };
  drop(hitQueue);
  drop(haltQueue);
}

Breakpoint* Model_verilator::pop() {
  std::deque<Breakpoint*>& q = !haltQueue.empty() ? haltQueue : hitQueue;
  if (q.empty()) return nullptr;
  Breakpoint* bp = q.front();
  q.pop_front();
  return bp;
}

Breakpoint* Model_verilator::step(unsigned long count) {
  if (!top) return nullptr;
  stepTimedOut = false;
  if (count == 0) return pop();
  for (unsigned long k = 0; k < count; ++k) {
    if (Breakpoint* bp = pop()) return bp;
    bindScope();
    oldPC = getPC();
    uint64_t waited = 0;
    while (!isInstrFinished()) {
      if (waited++ >= stepCycleLimit) {
        stepTimedOut = true;
        return nullptr;
      }
      if (cycle(1)) return pop();
      bindScope();
      if (isAsleep()) break;
    }
    lastInstruction = static_cast<uint16_t>(peekInstr());
    // The instruction completes at the next main clock edge. With the system
    // prescaler in use that edge comes only after several host cycles, and
    // the core keeps reporting the instruction finished until then.
    const uint64_t edgesBefore = getLifetimeCounter();
    uint64_t extra = 0;
    for (;;) {
      const bool halted = cycle(1) != nullptr;
      bindScope();
      if (halted) break;
      if (getLifetimeCounter() != edgesBefore || isResetting() || isAsleep() || extra++ >= stepCycleLimit) break;
    }
    if (checkBreaksInStep) {
      if (Breakpoint* bp = checkBreak(getPC())) enqueue(hitQueue, bp);
      bindScope();
      if (lastInstruction == 0x9598) {
        breakRecord.address = oldPC;
        breakRecord.hitCount += 1;
        breakRecord.hitAddress = breakRecord.hitPc = getPC();
        enqueue(hitQueue, &breakRecord);
      }
    }
    if (!stepCallbacks.empty()) {
      callAll(stepCallbacks, static_cast<Core*>(this));
      bindScope();
    }
    if (Breakpoint* bp = pop()) return bp;
  }
  return nullptr;
}

Breakpoint* Model_verilator::run(unsigned long stopAddress) {
  running = true;
  Breakpoint* r = nullptr;
  for (;;) {
    r = step(1);
    if (!running || r || stepTimedOut || !top) break;
    if (static_cast<unsigned long>(getPC()) == stopAddress) break;
  }
  running = false;
  return r;
}

void Model_verilator::stop() { running = false; }

int Model_verilator::addCycleCallback(void (*fn)(Model*, void*), void* user) {
  return fn ? addCallback(cycleCallbacks, nextCycleCallbackId, CycleCb{fn, user}) : -1;
}

int Model_verilator::removeCycleCallback(int id) { return removeCallback(cycleCallbacks, id); }

int Model_verilator::addStepCallback(void (*fn)(Core*, void*), void* user) {
  return fn ? addCallback(stepCallbacks, nextStepCallbackId, StepCb{fn, user}) : -1;
}

int Model_verilator::removeStepCallback(int id) { return removeCallback(stepCallbacks, id); }

// ---------------------------------------------------------------------------
// Breakpoints, watchpoints, tracepoints

Breakpoint* Model_verilator::findById(int id) {
  for (auto& e : programBreakpoints)
    if (e.second.id == id) return &e.second;
  for (auto& e : watchpoints)
    if (e.second.id == id) return &e.second;
  const auto t = tracepoints.find(id);
  return t == tracepoints.end() ? nullptr : &t->second.bp;
}

int Model_verilator::callBreakCallback(Breakpoint* bp) {
  const int answer = bp->callback(this, bp);
  bindScope();
  return answer;
}

int Model_verilator::addBreakpoint(Breakpoint* bp) {
  if (!bp || !top) return -1;
  if (bp->segment < 0 || bp->segment >= kSegmentCount) return -1;
  if (bp->segment == SEG_DATA) {
    if (bp->address < 32) {
      bp->segment = SEG_REGFILE;
    } else if (bp->address < 256) {
      bp->segment = SEG_IO;
    }
  }
  const int seg = bp->segment;
  if (seg == SEG_IO) {
    if (bp->address <= 0x5F) bp->address2 -= segmentBase[SEG_IO];
  } else {
    bp->address2 -= segmentBase[seg];
  }
  const bool hasWrite = watchTaps[kTapWrite][seg] != nullptr;
  const bool hasRead = watchTaps[kTapRead][seg] != nullptr;
  switch (bp->type) {
    case 0: return -1;
    case BP_PROGRAM: {
      const auto it = programBreakpoints.find(bp->address);
      if (it != programBreakpoints.end()) {
        if (sameTarget(&it->second, bp)) return -1;
        purge(&it->second);
      }
      bp->id = nextBreakId++;
      programBreakpoints[bp->address] = *bp;
      return bp->id;
    }
    case BP_WRITE:
      if (!hasWrite) return 0;
      break;
    case BP_READ:
      if (!hasRead) return 0;
      break;
    case BP_ACCESS:
      if (!hasRead && !hasWrite) return 0;
      break;
    case BP_TRACE: {
      if (bp->name[0] != '\0') return 0;  // no signal is reachable by name
      if (seg != SEG_IO) return -1;
      Register* reg = ioFacade->getRegister(bp->address);
      if (!reg) return 0;
      bp->id = nextBreakId++;
      ModelBreakpoint& tp = tracepoints[bp->id];
      tp.bp = *bp;
      tp.reg = reg;
      bindScope();
      tp.last = reg->read();
      return bp->id;
    }
    default: break;
  }
  // Watchpoint.
  const uint32_t key = static_cast<uint32_t>(bp->address);
  for (auto it = watchpoints.lower_bound(key); it != watchpoints.end() && it->first == key; ++it) {
    const Breakpoint& w = it->second;
    if (w.address == bp->address && w.segment == bp->segment && w.type == bp->type && w.size == bp->size)
      return -1;
  }
  bp->id = nextBreakId++;
  watchpoints.insert(watchpoints.upper_bound(key), {key, *bp});
  if (!inWatchPass) watchCursor = watchpoints.begin();
  return bp->id;
}

int Model_verilator::removeBreakpoint(int id) {
  if (id < 0) return id;
  if (id == 0) {
    const int n = static_cast<int>(programBreakpoints.size() + watchpoints.size() + tracepoints.size());
    for (auto& e : programBreakpoints) purge(&e.second);
    for (auto& e : watchpoints) purge(&e.second);
    for (auto& e : tracepoints) purge(&e.second.bp);
    programBreakpoints.clear();
    watchpoints.clear();
    tracepoints.clear();
    watchCursor = watchpoints.begin();
    return n;
  }
  for (auto it = programBreakpoints.begin(); it != programBreakpoints.end(); ++it) {
    if (it->second.id != id) continue;
    purge(&it->second);
    programBreakpoints.erase(it);
    return 1;
  }
  for (auto it = watchpoints.begin(); it != watchpoints.end(); ++it) {
    if (it->second.id != id) continue;
    purge(&it->second);
    if (watchCursor == it) ++watchCursor;
    watchpoints.erase(it);
    if (!inWatchPass) watchCursor = watchpoints.begin();
    return 1;
  }
  const auto t = tracepoints.find(id);
  if (t == tracepoints.end()) return -1;
  purge(&t->second.bp);
  tracepoints.erase(t);
  return 1;
}

Breakpoint** Model_verilator::getBreakpoints(BPtype mask) {
  delete[] breakpointList;
  breakpointList = new Breakpoint*[programBreakpoints.size() + watchpoints.size() + tracepoints.size() + 1];
  std::size_t n = 0;
  if (mask & 1) {
    for (auto& e : programBreakpoints) breakpointList[n++] = &e.second;
  }
  if (mask & 6) {
    for (auto& e : watchpoints)
      if (e.second.type & mask) breakpointList[n++] = &e.second;
  }
  if (mask & 8) {
    for (auto& e : tracepoints)
      if (e.second.bp.type & mask) breakpointList[n++] = &e.second.bp;
  }
  breakpointList[n] = nullptr;
  return breakpointList;
}

Breakpoint* Model_verilator::checkBreak(uint32_t pc) {
  if (isResetting()) return nullptr;
  const auto it = programBreakpoints.find(pc);
  if (it == programBreakpoints.end()) return nullptr;
  Breakpoint* bp = &it->second;
  bp->hitCount += 1;
  bp->hitPc = pc;
  if (!bp->callback) return bp;
  const int id = bp->id;
  const int answer = callBreakCallback(bp);
  if (answer == 0) return nullptr;
  return findById(id);  // the callback may have removed or replaced it
}

Breakpoint* Model_verilator::checkWatch() {
  if (isResetting()) return nullptr;
  inWatchPass = true;
  while (watchCursor != watchpoints.end()) {
    Breakpoint* bp = &watchCursor->second;
    ++watchCursor;
    const int seg = bp->segment;
    if (seg < 0 || seg >= kSegmentCount) continue;
    const uint32_t w = watchTaps[kTapWrite][seg] ? call0(watchTaps[kTapWrite][seg]) : 0;
    const uint32_t r = watchTaps[kTapRead][seg] ? call0(watchTaps[kTapRead][seg]) : 0;
    const uint32_t a = watchTaps[kTapAddr][seg] ? call0(watchTaps[kTapAddr][seg]) : 0xFFFFFFFFu;
    const bool inRange = a >= bp->address2 && a - bp->address2 < bp->size;
    bool hit = false;
    switch (bp->type) {
      case BP_WRITE: hit = inRange && w; break;
      case BP_READ: hit = inRange && r; break;
      case BP_ACCESS:
        hit = inRange && (w || r);
        if (hit) bp->hitAccess = w ? 2 : 4;
        break;
      default: break;
    }
    if (!hit) continue;
    bp->hitAddress = a - bp->address2 + bp->address;
    bp->hitPc = oldPC;
    bp->hitCount += 1;
    if (!bp->callback) {
      enqueue(hitQueue, bp);
      continue;
    }
    const int id = bp->id;
    const int answer = callBreakCallback(bp);
    if (answer == 0) continue;
    Breakpoint* still = findById(id);
    if (!still) continue;
    if (answer == 2) {
      inWatchPass = false;
      return still;
    }
    enqueue(hitQueue, still);
  }
  inWatchPass = false;
  watchCursor = watchpoints.begin();
  return nullptr;
}

Breakpoint* Model_verilator::checkTrace() {
  if (tracepoints.empty()) return nullptr;
  SmallSnapshot<int> ids;
  for (const auto& e : tracepoints) ids.push_back(e.first);
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const auto it = tracepoints.find(ids[k]);
    if (it == tracepoints.end()) continue;
    ModelBreakpoint& tp = it->second;
    const unsigned long v = tp.reg->read();
    if (v == tp.last) continue;
    tp.last = v;
    Breakpoint* bp = &tp.bp;
    bp->hitPc = oldPC;
    bp->hitCount += 1;
    if (!bp->callback) {
      enqueue(hitQueue, bp);
      continue;
    }
    const int id = bp->id;
    const int answer = callBreakCallback(bp);
    if (answer == 0) continue;
    Breakpoint* still = findById(id);
    if (!still) continue;
    if (answer == 2) return still;
    enqueue(hitQueue, still);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Registers and memories

uint32_t Model_verilator::getPC() {
  bindScope();
  if (pcPending) {
    if (peekPc() == pendingPc) {
      pcPending = false;
    } else {
      return 2 * pendingPc;
    }
  }
  return 2 * peekPc();
}

void Model_verilator::setPC(uint32_t pc) {
  if (pc & 1u) std::printf("setPC: PC byte address should be even, ignoring LSB\n");
  bindScope();
  call1v(&pokePc, pc / 2);
  pendingPc = (pc / 2) & 0xFFFu & ((device->flashSize / 2) - 1u);
  pcPending = true;
}

uint64_t Model_verilator::getCycleCounter() {
  bindScope();
  svBitVecVal w[2];
  peekCycleCount(w);
  return (uint64_t{w[1]} << 32) | w[0];
}
void Model_verilator::setCycleCounter(uint64_t v) {
  bindScope();
  const svBitVecVal w[2] = {static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
  pokeCycleCount(w);
}
uint64_t Model_verilator::getLifetimeCounter() {
  bindScope();
  svBitVecVal w[2];
  peekLifetimeCount(w);
  return (uint64_t{w[1]} << 32) | w[0];
}
void Model_verilator::setLifetimeCounter(uint64_t v) {
  bindScope();
  const svBitVecVal w[2] = {static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
  pokeLifetimeCount(w);
}

uint32_t Model_verilator::getSignature() {
  if (!signatureAccessor) return 0;
  bindScope();
  return signatureAccessor->peek32(signatureAccessor->getStart());
}

unsigned Model_verilator::peekFuses(unsigned i) {
  if (!fuseAccessor || i >= fuseAccessor->getSize()) return 0;
  bindScope();
  return fuseAccessor->peek8(i & 7u);
}
void Model_verilator::pokeFuses(unsigned i, unsigned v) {
  if (!fuseAccessor || i >= fuseAccessor->getSize()) return;
  bindScope();
  fuseAccessor->poke8(i & 7u, v);
}
unsigned Model_verilator::peekLockbits(unsigned a) {
  if (!lockAccessor || a >= lockAccessor->getSize()) return 0;
  bindScope();
  return lockAccessor->peek8(a);
}
void Model_verilator::pokeLockbits(unsigned a, unsigned v) {
  if (!lockAccessor || a >= lockAccessor->getSize()) return;
  bindScope();
  lockAccessor->poke8(a, v);
}

uint32_t Model_verilator::getInstr() {
  const uint32_t ir = peekInstr();
  if (!isInstr2Word()) return ir;
  return (ir << 16) | flashAccessor->peek16(getPC() + 2);
}

unsigned Model_verilator::getSP() {
  return static_cast<unsigned>((ioFacade->read(0x5D) & 0xFF) | ((ioFacade->read(0x5E) & 0xFF) << 8));
}
void Model_verilator::setSP(unsigned v) {
  ioFacade->write(0x5D, v & 0xFF);
  ioFacade->write(0x5E, (v >> 8) & 0xFF);
}

MemAccessor* Model_verilator::getMemAccessor(uint64_t address, int segment, uint32_t* start, uint32_t* end) {
  if (segment < 0 || segment >= kSegmentCount || address > 0xFFFFFFFFull) return nullptr;
  auto in = [address](MemAccessor* a) {
    return a && address >= a->getStart() && address - a->getStart() < a->getSize();
  };
  if (segment == SEG_PROGRAM || segment == SEG_DATA) {
    for (MemAccessor* a : segment == SEG_PROGRAM ? programAccessors : dataAccessors) {
      if (!in(a)) continue;
      if (start) *start = a->getStart();
      if (end) *end = a->getStart() + a->getSize();
      return a;
    }
    return nullptr;
  }
  MemAccessor* const bySegment[kSegmentCount] = {nullptr,          nullptr,      eepromAccessor, regFileAccessor,
                                                 ioAccessor,       fuseAccessor, lockAccessor};
  MemAccessor* a = bySegment[segment];
  return in(a) ? a : nullptr;
}

int Model_verilator::peekReg(int id, unsigned long* value) {
  if (!top) return -1;
  bindScope();
  if (id >= 0 && id < 32 && value) {
    *value = regFileAccessor->peek8(static_cast<unsigned>(id));
    return 1;
  }
  if (value) {
    switch (id) {
      case 256: *value = getPC(); return 4;
      case 257: *value = getInstr(); return 4;
      case 258: *value = getSP(); return 2;
      case 259: *value = ioFacade->read(0x5F) & 0xFF; return 1;
      case 260: *value = getCycleCounter(); return 8;
      case 261: *value = getLifetimeCounter(); return 8;
      default: break;
    }
  }
  std::printf("Invalid register %d\n", id);
  return -1;
}

int Model_verilator::pokeReg(int id, unsigned long value) {
  if (!top) return -1;
  bindScope();
  const int result = pokeRegRaw(id, value);
  settle();
  return result;
}

void Model_verilator::settle() {
  // A pass without clock edges: the core's combinational outputs (instruction
  // length, boundary, request lines) follow what the host has just written.
  bindScope();
  top->eval();
}

int Model_verilator::pokeRegRaw(int id, unsigned long value) {
  if (id >= 0 && id < 32) {
    regFileAccessor->poke8(static_cast<unsigned>(id), value & 0xFF);
    return 1;
  }
  switch (id) {
    case 256:
      if (value & 1u) {
        std::printf("PC must be even byte addr\n");
        return 0;
      }
      setPC(static_cast<uint32_t>(value));
      return 4;
    case 257: return 0;
    case 258: setSP(static_cast<unsigned>(value)); return 2;
    case 259: ioFacade->write(0x5F, value & 0xFF); return 1;
    case 260: setCycleCounter(value); return 8;
    case 261: setLifetimeCounter(value); return 8;
    default: break;
  }
  std::printf("Invalid register %d\n", id);
  return -1;
}

// Moves a block across the accessors of a segment: each accessor takes what
// lies in its window, the next address continues in the next window, and the
// transfer stops where no accessor serves the address (never past 2^32) or
// one moves nothing.
template <class Buffer, class Move>
int Model_verilator::transfer(unsigned long address, unsigned long length, Buffer* data, Segment segment,
                              Move move) {
  if (!top || !data || segment < 0 || segment >= kSegmentCount) return 0;
  bindScope();
  uint64_t count = 0;
  while (count < length) {
    MemAccessor* a = getMemAccessor(address, segment);
    if (!a) break;
    const unsigned chunk = static_cast<unsigned>(std::min<uint64_t>(length - count, 0xFFFFFFFFull));
    const unsigned n = move(a, static_cast<unsigned>(address), chunk, data);
    if (n == 0) break;
    count += n;
    address += n;
    data += n;
  }
  return static_cast<int>(std::min<uint64_t>(count, INT_MAX));
}

int Model_verilator::readMemory(unsigned long address, unsigned long length, unsigned char* data,
                                Segment segment) {
  return transfer(address, length, data, segment,
                  [](MemAccessor* a, unsigned at, unsigned n, unsigned char* buf) { return a->read(at, n, buf); });
}

int Model_verilator::writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                                 Segment segment) {
  const int n = transfer(address, length, data, segment,
                         [](MemAccessor* a, unsigned at, unsigned len, const unsigned char* buf) {
                           return a->write(at, len, buf);
                         });
  if (n) settle();
  return n;
}

// ---------------------------------------------------------------------------
// Properties

int Model_verilator::getIntProperty(int id, unsigned long* value, const char* name) {
  if (!top || !value) return -1;
  auto put = [value](unsigned long v, int size) {
    *value = v;
    return size;
  };
  switch (id) {
    case 1: return put(getSignature(), 4);
    case 3:
      *value = getSignature();
      return coreVariant == 256 ? 4 : -1;
    case 4: return put(frequency, 4);
    case 5: return put(flashAccessor->getSize(), 4);
    case 6: return put(flashAccessor->getStart(), 4);
    case 7: return put(sramAccessor->getSize(), 4);
    case 8: return put(sramAccessor->getStart(), 4);
    case 9: return put(eepromAccessor->getSize(), 4);
    case 10: return put(eepromAccessor->getStart(), 4);
    case 12: return put(4, 4);
    case 13: return put(fuseAccessor->getStart(), 4);
    case 14: return put(fuseAccessor->getSize(), 4);
    case 15: return put(lockAccessor->getStart(), 4);
    case 16: return put(lockAccessor->getSize(), 4);
    case 17: return put(1, 1);
    case 1024: return put(static_cast<unsigned long>(coreVariant), 4);
    case 1026: return put(ioWindowSize, 4);
    case 1027: return put(coreVariant == 256 ? ioWindowStart : 0, 4);
    case 1028: return put(regFileAccessor->getSize() / addressUnit, 4);
    case 1029: return put(regFileAccessor->getStart() / addressUnit, 4);
    case 1030: return put(1, 1);
    case 1036: return put(0, 1);
    default: return -1;
  }
  (void)name;
}

int Model_verilator::setIntProperty(int id, unsigned long value, const char*) {
  if (id == 4) {
    frequency = static_cast<uint32_t>(value);
    return 4;
  }
  return -1;
}

int Model_verilator::getStringProperty(int id, unsigned long length, char* buffer, const unsigned long*) {
  if (id != 0 || !buffer) return -1;
  const unsigned long n = std::min<unsigned long>(length, deviceName.size());
  std::memcpy(buffer, deviceName.data(), n);
  if (n < length) buffer[n] = '\0';
  return static_cast<int>(n);
}

int Model_verilator::setStringProperty(int, char*, const unsigned long*) { return -1; }

// ---------------------------------------------------------------------------
// Pins (the table is never filled)

Pin* Model_verilator::getPin(const char* name) {
  if (!name) return nullptr;
  const auto it = pinMap.find(name);
  return it == pinMap.end() ? nullptr : it->second;
}

Pin** Model_verilator::getPins() {
  if (pinList) return pinList;
  if (pinMap.empty()) return nullptr;
  pinList = new Pin*[pinMap.size() + 1];
  std::size_t n = 0;
  for (auto& e : pinMap) pinList[n++] = e.second;
  pinList[n] = nullptr;
  return pinList;
}

double Model_verilator::readPin(const char* name) {
  Pin* p = getPin(name);
  return p ? p->read() : std::nan("");
}

void Model_verilator::writePin(const char* name, double volts) {
  if (Pin* p = getPin(name)) p->write(volts);
}

bool Model_verilator::pinIsOutput(const char* name) {
  Pin* p = getPin(name);
  return p ? p->isOutput() : false;
}

void (*Model_verilator::setTraceCallback(void (*fn)(Pin*, void*), void* user))(Pin*, void*) {
  auto previous = pinTraceCallback;
  pinTraceCallback = fn;
  pinTraceUser = user;
  return previous;
}

}  // namespace ta
