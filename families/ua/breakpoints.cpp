// Program breakpoints, bus watches and IO-register watches of the UA host
// layer. A removed or replaced record leaves no hit behind in the queues,
// and a callback may remove any record (its own included) while it runs.
#include <cstring>

#include "families/ua/model_carbon.h"

using namespace ua;

namespace {

bool sameRecord(const Breakpoint& a, const Breakpoint& b) {
  return a.address == b.address && a.segment == b.segment && a.type == b.type && a.size == b.size &&
         a.core == b.core && a.callback == b.callback && a.userData == b.userData;
}

}  // namespace

void Model_carbon::enqueue(std::deque<Breakpoint*>& queue, Breakpoint* record) {
  for (Breakpoint* queued : queue)
    if (sameRecord(*queued, *record)) return;
  queue.push_back(record);
}

void Model_carbon::forgetHits(const Breakpoint* record) {
  for (std::deque<Breakpoint*>* q : {&hitQueue, &stopQueue})
    for (auto it = q->begin(); it != q->end();) it = *it == record ? q->erase(it) : it + 1;
}

CarbonBreakpoint::CarbonBreakpoint(const Breakpoint& record, Model_carbon* model, Register* reg)
    : Breakpoint(record), owner(model), reg(reg) {}

CarbonBreakpoint::~CarbonBreakpoint() {
  if (reg) reg->removeChangeListener(this);
}

void CarbonBreakpoint::registerChanged(Register*) {
  ++hitCount;
  hitPc = owner->stepPC;
  Model_carbon* model = owner;
  const int32_t myId = id;
  int result = 1;
  if (callback) {
    result = callback(static_cast<Core*>(model), record());
    // The callback may have removed this watch: touch nothing of it then.
    auto it = model->ioBreakpoints.find(myId);
    if (it == model->ioBreakpoints.end() || it->second != this) return;
  }
  if (result == 0) return;
  Model_carbon::enqueue(result == 2 ? model->stopQueue : model->hitQueue, record());
}

int Model_carbon::addBreakpoint(Breakpoint* record) {
  if (!record) return -1;
  const uint64_t a = record->address;
  int32_t segment = record->segment;
  if (segment == SEG_DATA) {
    if (regfileMapped && a < regfileSize)
      segment = SEG_REGFILE;
    else if (a < ioEnd)
      segment = SEG_IO;
  }
  const int32_t given = record->segment;
  if (segment == SEG_IO) {
    if (a <= 0x5F) record->address2 -= segmentBase[SEG_IO];
  } else if (segment >= 0 && segment < kSegmentCount) {
    record->address2 -= segmentBase[segment];
  }
  record->segment = segment;

  const int32_t kind = record->type;
  auto addWatch = [&]() -> int {
    auto range = watches.equal_range(static_cast<uint32_t>(a));
    for (auto it = range.first; it != range.second; ++it)
      if (it->second.address == record->address && it->second.segment == record->segment &&
          it->second.type == record->type && it->second.size == record->size)
        return -1;
    watchCursor = watches.begin();
    record->id = nextBreakId++;
    watches.insert(range.second, {static_cast<uint32_t>(a), *record});
    watchCursor = watches.begin();
    return record->id;
  };
  // Bus watches need the strobe nets of a segment the model has (0 to 4).
  auto strobe = [&](CarbonNet* const* nets) -> CarbonNet* {
    return given >= 0 && given < 5 ? nets[given] : nullptr;
  };

  // Bus watches exist only where the model has bus nets (segments 1 to 4).
  const bool busKind = kind != 0 && kind != BP_PROGRAM && kind != BP_TRACE;
  if (busKind && (given < SEG_DATA || given > SEG_IO)) return 0;

  switch (kind) {
    case 0:
      return -1;
    case BP_PROGRAM: {
      auto it = programBreakpoints.find(static_cast<uint32_t>(a));
      if (it != programBreakpoints.end()) {
        if (sameRecord(it->second, *record)) return -1;
        forgetHits(&it->second);
      }
      record->id = nextBreakId++;
      programBreakpoints[static_cast<uint32_t>(a)] = *record;
      return record->id;
    }
    case BP_WRITE:
    case BP_ACCESS:
      if (!strobe(writeStrobeNets)) return 0;
      return addWatch();
    case BP_READ:
      if (!strobe(readStrobeNets)) return 0;
      return addWatch();
    case BP_TRACE: {
      if (ioBreakpoints.count(nextBreakId) || record->name[0] != 0 || segment != SEG_IO) return -1;
      Register* reg = ioFacade ? ioFacade->getRegister(static_cast<unsigned>(a)) : nullptr;
      if (!reg) return 0;
      record->id = nextBreakId++;
      auto* bp = new CarbonBreakpoint(*record, this, reg);
      ioBreakpoints[record->id] = bp;
      reg->addChangeListener(bp);
      return record->id;
    }
    default:
      return addWatch();
  }
}

int Model_carbon::removeBreakpoint(int id) {
  if (id < 0) return id;
  if (id == 0) {
    int n = static_cast<int>(programBreakpoints.size() + watches.size() + ioBreakpoints.size());
    programBreakpoints.clear();
    watches.clear();
    watchCursor = watches.end();
    for (auto& entry : ioBreakpoints) delete entry.second;
    ioBreakpoints.clear();
    // Queued hits go with their records; a BREAK hit stays (its record is the model's own).
    for (std::deque<Breakpoint*>* q : {&hitQueue, &stopQueue})
      for (auto it = q->begin(); it != q->end();) it = *it == &breakRecord ? it + 1 : q->erase(it);
    return n;
  }
  for (auto it = programBreakpoints.begin(); it != programBreakpoints.end(); ++it) {
    if (it->second.id != id) continue;
    forgetHits(&it->second);
    programBreakpoints.erase(it);
    return 1;
  }
  for (auto it = watches.begin(); it != watches.end(); ++it) {
    if (it->second.id != id) continue;
    forgetHits(&it->second);
    watches.erase(it);
    watchCursor = watches.begin();
    return 1;
  }
  auto io = ioBreakpoints.find(id);
  if (io != ioBreakpoints.end()) {
    forgetHits(io->second->record());
    delete io->second;
    ioBreakpoints.erase(io);
    return 1;
  }
  return -1;
}

Breakpoint** Model_carbon::getBreakpoints(BPtype kinds) {
  delete[] breakpointList;
  breakpointList = new Breakpoint*[programBreakpoints.size() + watches.size() + ioBreakpoints.size() + 1];
  std::size_t n = 0;
  if (kinds & BP_PROGRAM)
    for (auto& entry : programBreakpoints) breakpointList[n++] = &entry.second;
  if (kinds & 6)
    for (auto& entry : watches)
      if (entry.second.type & kinds) breakpointList[n++] = &entry.second;
  if (kinds & BP_TRACE)
    for (auto& entry : ioBreakpoints)
      if (entry.second->type & kinds) breakpointList[n++] = entry.second->record();
  breakpointList[n] = nullptr;
  return breakpointList;
}

Breakpoint* Model_carbon::checkWatch() {
  if (peekNet32(resetActiveNet, 0) != 0) return nullptr;
  while (true) {
    if (watchCursor == watches.end()) {
      watchCursor = watches.begin();
      return nullptr;
    }
    Breakpoint* w = &watchCursor->second;
    ++watchCursor;
    const int32_t s = w->segment;
    if (s < 0 || s >= 5) continue;  // no bus nets: never hits
    const uint32_t we = writeStrobeNets[s] ? peekNet32(writeStrobeNets[s], 0) : 0;
    const uint32_t re = readStrobeNets[s] ? peekNet32(readStrobeNets[s], 0) : 0;
    const uint32_t adr = addressNets[s] ? peekNet32(addressNets[s], 0) : 0xFFFFFFFF;
    const bool inRange = w->address2 <= adr && adr < w->address2 + w->size;
    bool hit = false;
    if (w->type == BP_WRITE) hit = inRange && we;
    else if (w->type == BP_READ) hit = inRange && re;
    else if (w->type == BP_ACCESS) {
      hit = inRange && (we || re);
      if (hit) w->hitAccess = we ? 2 : 4;
    }
    if (!hit) continue;
    w->hitAddress = adr - w->address2 + w->address;
    ++w->hitCount;
    w->hitPc = stepPC;
    if (w->callback) {
      const int32_t myId = w->id;
      const int result = w->callback(static_cast<Core*>(this), w);
      // The callback may have removed the watch (the scan then starts over).
      bool alive = false;
      for (auto& entry : watches)
        if (&entry.second == w && entry.second.id == myId) alive = true;
      if (!alive || result == 0) continue;
      if (result == 2) return w;
    }
    enqueue(hitQueue, w);
  }
}

Breakpoint* Model_carbon::checkBreak(uint32_t pc) {
  if (peekNet32(resetActiveNet, 0) != 0) return nullptr;
  auto it = programBreakpoints.find(pc);
  if (it == programBreakpoints.end()) return nullptr;
  Breakpoint* b = &it->second;
  ++b->hitCount;
  b->hitPc = pc;
  if (!b->callback) return b;
  const int32_t myId = b->id;
  const int result = b->callback(static_cast<Core*>(this), b);
  // The callback may have removed or replaced the breakpoint.
  it = programBreakpoints.find(pc);
  if (it == programBreakpoints.end() || &it->second != b || b->id != myId) return nullptr;
  return result != 0 ? b : nullptr;
}
