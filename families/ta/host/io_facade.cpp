#include "families/ta/host/io_facade.h"

#include <cstring>

#include "families/ta/model/exports.h"

namespace ta {

namespace {
uint32_t widthOf(unsigned long mask) {
  uint32_t w = 1;
  while (w < 8 && (mask >> (8 * w)) != 0) ++w;
  return w;
}
}  // namespace

BasicRegister::BasicRegister(const std::string& name, unsigned long address, void* storage,
                             unsigned long mask)
    : name_(name), address_(address), mask_(mask), width_(widthOf(mask)), storage_(storage) {}

bool BasicRegister::isChanged() {
  const unsigned long v = read();
  if (v == last_) return false;
  last_ = v;
  return true;
}

unsigned long BasicRegister::read() {
  if (readFn) return readFn() & (mask_ & 0xFFFFFFFFul);
  if (!storage_) return 0;
  unsigned long v = 0;
  std::memcpy(&v, storage_, width_);
  return v & mask_;
}

void BasicRegister::write(unsigned long value) {
  if (writeFn) {
    const uint32_t words[2] = {static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)};
    writeFn(words);
    return;
  }
  if (!storage_) return;
  value &= mask_;
  std::memcpy(storage_, &value, width_);
}

IoFacade::~IoFacade() {
  for (auto& e : regs_) delete e.second;
}

void IoFacade::addRegister(unsigned long addr, Register* reg) {
  auto& slot = regs_[static_cast<uint32_t>(addr)];
  if (slot && slot != reg) delete slot;
  slot = reg;
}

void IoFacade::addRegisters(const std::map<unsigned, Register*>& regs) {
  for (const auto& e : regs) addRegister(e.first, e.second);
}

bool IoFacade::exists(unsigned long addr) const { return regs_.count(static_cast<uint32_t>(addr)) != 0; }

Register* IoFacade::getRegister(unsigned long addr) {
  const auto it = regs_.find(static_cast<uint32_t>(addr));
  return it == regs_.end() ? nullptr : it->second;
}

Register* IoFacade::getRegister(const std::string& name) {
  for (auto& e : regs_)
    if (e.second->name() == name) return e.second;
  return nullptr;
}

unsigned long IoFacade::read(unsigned long addr) {
  Register* r = getRegister(addr);
  return r ? r->read() : 0xFFFFFFFFul;
}

int IoFacade::write(unsigned long addr, unsigned long value) {
  Register* r = getRegister(addr);
  if (!r) return -1;
  r->write(value);
  return 1;
}

unsigned long IoFacade::mask(unsigned long addr) {
  Register* r = getRegister(addr);
  return r ? r->mask() : 0;
}

void addRegisters(std::map<unsigned, Register*>& regs) {
#define TA_IO_REGISTER(name, addr, hex)                                              \
  {                                                                                  \
    auto* r = new BasicRegister(#name, addr, nullptr, ~0ul);                         \
    r->readFn = &read_IO_##hex;                                                      \
    r->writeFn = &write_IO_##hex;                                                    \
    auto& slot = regs[static_cast<unsigned>(r->address())];                          \
    delete slot;                                                                     \
    slot = r;                                                                        \
  }
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER
}

void createRegisterMap(std::map<unsigned, Register*>& regs) { addRegisters(regs); }

}  // namespace ta
