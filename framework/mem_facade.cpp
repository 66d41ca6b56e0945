#include "framework/mem_facade.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "framework/model_verilated.h"

// ------------------------------------------------------------------ MemFacade

MemFacade::MemFacade(model_verilated* m, bool f, int c) : model(m), flag(f), core(c) {}

MemFacade::~MemFacade() {
  // A unit stored under several ids is destroyed once.
  std::set<MemUnit*> units;
  for (auto& entry : registry) units.insert(entry.second);
  for (MemUnit* unit : units) delete unit;
}

unsigned MemFacade::read(unsigned address, unsigned length, unsigned char* data,
                         unsigned segment) {
  const uint32_t end = address + length;
  uint32_t position = address;
  unsigned total = 0;
  while (position < end) {
    uint32_t served = 1;
    uint32_t value = 0;
    model->dpiPeekMemory(&position, &served, &segment, &value, core);
    if (served == 0) break;
    // One byte was asked for, so one byte is taken.
    data[total++] = static_cast<unsigned char>(value);
    ++position;
  }
  return total;
}

unsigned MemFacade::write(unsigned address, unsigned length, const unsigned char* data,
                          unsigned segment) {
  const uint32_t end = address + length;
  uint32_t position = address;
  unsigned total = 0;
  while (position < end) {
    uint32_t served = 1;
    const uint32_t value = data[total];
    model->dpiPokeMemory(&position, &served, &segment, &value, core);
    if (served == 0) break;
    ++total;
    ++position;
  }
  return total;
}

bool MemFacade::exists(unsigned id) const { return registry.count(id) != 0; }

MemUnit* MemFacade::getMemUnit(unsigned id) {
  auto it = registry.find(id);
  return it == registry.end() ? nullptr : it->second;
}

MemUnit* MemFacade::getMemUnit(const std::string& name) {
  for (auto& entry : registry)
    if (entry.second->getName() == name) return entry.second;
  return nullptr;
}

void MemFacade::addMemUnit(unsigned id, MemUnit* unit) {
  auto it = registry.find(id);
  if (it == registry.end()) {
    registry[id] = unit;
    return;
  }
  MemUnit* previous = it->second;
  it->second = unit;
  // The facade owns what it holds: a replaced unit that it no longer holds
  // under any id is destroyed rather than lost.
  if (previous == unit) return;
  for (auto& entry : registry)
    if (entry.second == previous) return;
  delete previous;
}

void MemFacade::addMemUnits(const std::map<unsigned, MemUnit*>& units) {
  for (auto& entry : units) addMemUnit(entry.first, entry.second);
}

// ------------------------------------------------------------ SnapshotMemUnit

SnapshotMemUnit::SnapshotMemUnit(unsigned long bytes, const char* message)
    : size(bytes), snapshot(bytes, 0), scratch(bytes, 0), failureMessage(message) {}

bool SnapshotMemUnit::clip(unsigned long offset, unsigned long& length) const {
  if (offset >= size) return false;
  if (length == 0 || length > size - offset) length = size - offset;
  return true;
}

int SnapshotMemUnit::readForCompare(unsigned long offset, unsigned long& length) {
  if (length == 0) length = size;
  if (!clip(offset, length)) {
    std::fputs(failureMessage, stderr);
    return -1;
  }
  std::fill(scratch.begin(), scratch.begin() + length, 0);
  if (read(offset, length, scratch) < 0) {
    std::fputs(failureMessage, stderr);
    return -1;
  }
  return 1;
}

int SnapshotMemUnit::isChanged(unsigned long offset, unsigned long length) {
  if (readForCompare(offset, length) < 0) return -1;
  return std::equal(scratch.begin(), scratch.begin() + length, snapshot.begin() + offset) ? 0 : 1;
}

int SnapshotMemUnit::update(unsigned long offset, unsigned long length) {
  if (readForCompare(offset, length) < 0) return -1;
  std::copy(scratch.begin(), scratch.begin() + length, snapshot.begin() + offset);
  return static_cast<int>(length);
}

// --------------------------------------------------------------- BasicMemUnit

BasicMemUnit::BasicMemUnit(Core* c, unsigned long a, unsigned long s, Segment seg)
    : SnapshotMemUnit(s, "Have issues to read the value of BasicMemUnit\n"),
      name("N/A"),
      core(c),
      segment(seg),
      address(a) {}

int BasicMemUnit::read(unsigned long offset, unsigned long length,
                       std::vector<unsigned char>& out) {
  if (!clip(offset, length)) return -1;
  if (out.size() < length) out.resize(length);
  return core->readMemory(address + offset, length, out.data(), segment) > 0 ? 1 : -1;
}

int BasicMemUnit::write(unsigned long offset, unsigned long length,
                        const std::vector<unsigned char>& in) {
  if (!clip(offset, length)) return -1;
  length = std::min<unsigned long>(length, in.size());
  if (length == 0) return -1;
  return core->writeMemory(address + offset, length, in.data(), segment) > 0 ? 1 : -1;
}

// ------------------------------------------------------------- VerilogMemUnit

namespace {
unsigned long bytesForBits(unsigned long bits) { return bits == 0 ? 0 : ((bits - 1) >> 3) + 1; }
}  // namespace

VerilogMemUnit::VerilogMemUnit(const std::string& n, unsigned long a, unsigned char* d,
                               unsigned long b)
    : SnapshotMemUnit(bytesForBits(b), "Have issues to read the value of VerilogMemUnit\n"),
      name(n),
      address(a),
      bits(b),
      data(d) {}

int VerilogMemUnit::read(unsigned long offset, unsigned long length,
                         std::vector<unsigned char>& out) {
  if (!data || !clip(offset, length)) return -1;
  if (out.size() < length) out.resize(length);
  std::memcpy(out.data(), data + offset, length);
  return 1;
}

int VerilogMemUnit::write(unsigned long offset, unsigned long length,
                          const std::vector<unsigned char>& in) {
  if (!data || !clip(offset, length)) return -1;
  length = std::min<unsigned long>(length, in.size());
  std::memcpy(data + offset, in.data(), length);
  return 1;
}
