// Field, register and facade operations of the UA IO-register layer.
#include "families/ua/registers.h"

#include <algorithm>

#include "framework/small_snapshot.h"

namespace ua {

std::string carbonStatusDescription(CarbonStatus status) {
  switch (status) {
    case 0: return "OK.";
    case 1: return "Carbon error occurred.";
    case 2: return "A $stop system task has interrupted execution.";
    case 3: return "A $finish system task has interrupted execution.";
    default: return "Unknown carbon status ID.";
  }
}

void checkCarbonStatus(CarbonStatus status) {
  if (status != 0) throw std::runtime_error(carbonStatusDescription(status));
}

}  // namespace ua

unsigned Bitfield::read() { return (accessMode & ua::kRead) ? doRead() : 0; }

void Bitfield::write(unsigned value) {
  if (!(accessMode & ua::kWrite)) return;
  unsigned v;
  switch (writeMode) {
    case ua::kInvert: v = ~value; break;
    case ua::kSet: v = value | doRead(); break;
    case ua::kClear: v = doRead() & ~value; break;
    case ua::kToggle: v = value ^ doRead(); break;
    case ua::kAnd: v = value & doRead(); break;
    default: v = value; break;
  }
  uint64_t mask = width >= 32 ? 0xFFFFFFFFull : (uint64_t{1} << width) - 1;
  doWrite(static_cast<unsigned>(v & mask));
}

unsigned NetBitfield::doRead() {
  uint32_t word = 0;
  CarbonStatus s = carbonExamineRange(carbonModel, net, &word, netLsb + width - 1, netLsb, nullptr);
  if (s != 0) throw std::runtime_error("Net read failed: " + ua::carbonStatusDescription(s));
  return word;
}

void NetBitfield::doWrite(unsigned value) {
  uint32_t word = value;
  CarbonStatus s = carbonDepositRange(carbonModel, net, &word, netLsb + width - 1, netLsb, nullptr);
  if (s != 0) throw std::runtime_error("Net write failed: " + ua::carbonStatusDescription(s));
}

bool NetBitfield::setChangeListener(BitfieldChangeListener* l) {
  if (l) {
    if (!callbackHandle)
      callbackHandle = carbonAddNetValueChangeCB(carbonModel, &NetBitfield::carbonNetValueChanged, this, net);
    else
      carbonEnableNetCB(carbonModel, callbackHandle);
  } else if (callbackHandle) {
    carbonDisableNetCB(carbonModel, callbackHandle);
  }
  listener = l;
  return true;
}

void NetBitfield::carbonNetValueChanged(carbon_model_descr*, CarbonNet*, void* user, uint32_t*,
                                        uint32_t*) {
  auto* field = static_cast<NetBitfield*>(user);
  if (field && field->listener) field->listener->bitfieldChanged(field);
}

std::string NetBitfield::netDebugDescription() const {
  CarbonDatabase* db = carbonGetDB(carbonModel);
  const CarbonDatabaseNode* node = carbonNetGetDBNode(carbonModel, net);
  const char* name = carbonDBNodeGetFullName(db, node);
  if (!name) return std::string();
  return std::string(name) + "size: " + std::to_string(carbonDBGetWidth(db, node));
}

unsigned MemoryBitfield::doRead() {
  uint32_t word = 0;
  ua::checkCarbonStatus(carbonExamineMemoryRange(memory, memoryRow, &word, netLsb + width - 1, netLsb));
  return word;
}

void MemoryBitfield::doWrite(unsigned value) {
  uint32_t word = value;
  ua::checkCarbonStatus(carbonDepositMemoryRange(memory, memoryRow, &word, netLsb + width - 1, netLsb));
}

BasicRegister::~BasicRegister() {
  for (Bitfield* f : bitfields_) delete f;
}

unsigned BasicRegister::read() {
  unsigned v = 0;
  for (Bitfield* f : bitfields_)
    if (f->position < 32) v |= f->read() << f->position;
  return v;
}

void BasicRegister::write(unsigned value) {
  for (Bitfield* f : bitfields_) f->write(f->position < 32 ? value >> f->position : 0);
}

void BasicRegister::addBitfield(Bitfield* field) {
  bitfields_.push_back(field);
  if (field->position < 32) {
    uint64_t bits = field->width >= 32 ? 0xFFFFFFFFull : (uint64_t{1} << field->width) - 1;
    mask_ |= static_cast<uint32_t>(bits << field->position);
  }
}

bool BasicRegister::addChangeListener(RegisterChangeListener* l) {
  if (!l) return false;
  for (Bitfield* f : bitfields_)
    if (!f->setChangeListener(this)) return false;
  listeners_.push_back(l);
  return true;
}

bool BasicRegister::removeChangeListener(RegisterChangeListener* l) {
  auto it = std::find(listeners_.begin(), listeners_.end(), l);
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void BasicRegister::bitfieldChanged(Bitfield*) {
  // Walk a copy: a listener's host callback may remove watches, its own
  // included. A listener removed meanwhile is not called (one entry of the
  // copy is skipped per removal of that listener).
  SmallSnapshot<RegisterChangeListener*> walk;
  for (RegisterChangeListener* l : listeners_) walk.push_back(l);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    RegisterChangeListener* l = walk[i];
    std::size_t live = static_cast<std::size_t>(std::count(listeners_.begin(), listeners_.end(), l));
    std::size_t earlier = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (walk[j] == l) ++earlier;
    if (earlier >= live) continue;
    l->registerChanged(this);
  }
}

void BasicRegister::addPin(Pin* pin, unsigned bit) {
  if (bit >= 32) return;
  if (bit >= pinSlots_.size()) pinSlots_.resize(bit < 8 ? 8 : 32, nullptr);
  pinSlots_[bit] = pin;
}

IoFacade::~IoFacade() {
  for (auto& entry : regs_) delete entry.second;
}

void IoFacade::addRegister(unsigned address, Register* reg) {
  auto it = regs_.find(address);
  if (it != regs_.end()) {
    if (it->second != reg) delete it->second;
    it->second = reg;
  } else {
    regs_[address] = reg;
  }
}

void IoFacade::addRegisters(const std::map<unsigned, Register*>& regs) {
  for (const auto& entry : regs) addRegister(entry.first, entry.second);
}

unsigned IoFacade::read(unsigned address) {
  Register* r = getRegister(address);
  return r ? r->read() : 0;
}

void IoFacade::write(unsigned address, unsigned value) {
  if (Register* r = getRegister(address)) r->write(value);
}

unsigned IoFacade::mask(unsigned address) const {
  Register* r = getRegister(address);
  return r ? r->mask() : 0;
}

Register* IoFacade::getRegister(unsigned address) const {
  auto it = regs_.find(address);
  return it == regs_.end() ? nullptr : it->second;
}

Register* IoFacade::getRegister(const std::string& name) const {
  for (const auto& entry : regs_)
    if (entry.second->name() == name) return entry.second;
  return nullptr;
}

bool IoFacade::addRegisterChangeListener(unsigned address, RegisterChangeListener* l) {
  Register* r = getRegister(address);
  return r ? r->addChangeListener(l) : false;
}

bool IoFacade::removeRegisterChangeListener(unsigned address, RegisterChangeListener* l) {
  Register* r = getRegister(address);
  return r ? r->removeChangeListener(l) : false;
}
