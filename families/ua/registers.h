// IO registers of the UA device, assembled from bit ranges of the compiled
// model's nets (or of one row of a compiled-model memory), and the map from
// data-space address to register through which the host layer reaches them.
// A failing net or memory access throws std::runtime_error with the runtime's
// status text; the host layer catches it at its entry points.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "families/ua/runtime/carbon_capi.h"

class Pin;
class Register;

namespace ua {

// djb2 over the bytes of a string, each taken as a signed char.
constexpr uint32_t djbHash(const char* s) {
  uint32_t h = 5381;
  for (; *s; ++s) h = h * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*s)));
  return h;
}
inline uint32_t djbHash(const std::string& s) {
  uint32_t h = 5381;
  for (char c : s) h = h * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
  return h;
}

enum AccessMode : uint32_t { kRead = 1, kWrite = 2, kReadWrite = 3 };
enum WriteMode : uint32_t {
  kPlain = 0,   // the field takes the value
  kInvert = 1,  // the field takes its complement
  kSet = 2,     // old OR value
  kClear = 3,   // old AND NOT value
  kToggle = 4,  // old XOR value
  kAnd = 5,     // old AND value
};

std::string carbonStatusDescription(CarbonStatus status);
// Throws std::runtime_error with the status text unless the status is 0.
void checkCarbonStatus(CarbonStatus status);

}  // namespace ua

class Bitfield;

class BitfieldChangeListener {
 public:
  virtual void bitfieldChanged(Bitfield* field) = 0;
};

class RegisterChangeListener {
 public:
  virtual void registerChanged(Register* reg) = 0;
};

class Bitfield {
 public:
  Bitfield(unsigned width, unsigned position, unsigned netLsb, ua::AccessMode access,
           ua::WriteMode writeMode)
      : width(width), position(position), netLsb(netLsb), accessMode(access), writeMode(writeMode) {}
  virtual ~Bitfield() = default;
  virtual bool setChangeListener(BitfieldChangeListener* listener) = 0;
  virtual unsigned doRead() = 0;
  virtual void doWrite(unsigned value) = 0;

  unsigned read();
  void write(unsigned value);

  uint32_t width, position, netLsb, accessMode, writeMode;
};

class NetBitfield : public Bitfield {
 public:
  NetBitfield(unsigned width, unsigned position, unsigned netLsb, CarbonNet* net,
              carbon_model_descr* model, ua::AccessMode access, ua::WriteMode writeMode)
      : Bitfield(width, position, netLsb, access, writeMode), carbonModel(model), net(net) {}
  bool setChangeListener(BitfieldChangeListener* l) override;
  unsigned doRead() override;
  void doWrite(unsigned value) override;
  std::string netDebugDescription() const;

  static void carbonNetValueChanged(carbon_model_descr* model, CarbonNet* net, void* user,
                                    uint32_t* value, uint32_t* drive);

  carbon_model_descr* carbonModel;
  CarbonNet* net;
  BitfieldChangeListener* listener = nullptr;
  CarbonNetValueCBData* callbackHandle = nullptr;
};

class MemoryBitfield : public Bitfield {
 public:
  MemoryBitfield(unsigned width, unsigned position, unsigned netLsb, unsigned memoryRow,
                 CarbonMemory* memory, carbon_model_descr* model, ua::AccessMode access,
                 ua::WriteMode writeMode)
      : Bitfield(width, position, netLsb, access, writeMode),
        carbonModel(model), memory(memory), memoryRow(memoryRow) {}
  ~MemoryBitfield() override { carbonFreeMemoryHandle(carbonModel, &memory); }
  // Memory rows cannot report changes.
  bool setChangeListener(BitfieldChangeListener*) override { return false; }
  unsigned doRead() override;
  void doWrite(unsigned value) override;

  carbon_model_descr* carbonModel;
  CarbonMemory* memory;
  uint32_t memoryRow;
};

class Register {
 public:
  virtual ~Register() = default;
  virtual unsigned read() = 0;
  virtual void write(unsigned value) = 0;
  virtual const std::string& name() const = 0;
  virtual unsigned address() const = 0;
  virtual unsigned mask() const = 0;
  virtual bool addChangeListener(RegisterChangeListener* l) = 0;
  virtual bool removeChangeListener(RegisterChangeListener* l) = 0;
  virtual void addPin(Pin* pin, unsigned bit) = 0;
  virtual const std::vector<Pin*>& pins() const = 0;
};

class BasicRegister : public Register, public BitfieldChangeListener {
 public:
  BasicRegister(const std::string& name, unsigned address) : name_(name), address_(address) {}
  ~BasicRegister() override;
  BasicRegister(const BasicRegister&) = delete;
  BasicRegister& operator=(const BasicRegister&) = delete;

  unsigned read() override;
  void write(unsigned value) override;
  const std::string& name() const override { return name_; }
  unsigned address() const override { return address_; }
  unsigned mask() const override { return mask_; }
  bool addChangeListener(RegisterChangeListener* l) override;
  bool removeChangeListener(RegisterChangeListener* l) override;
  void addPin(Pin* pin, unsigned bit) override;
  const std::vector<Pin*>& pins() const override { return pinSlots_; }
  void bitfieldChanged(Bitfield* field) override;

  void addBitfield(Bitfield* field);
  const std::vector<Bitfield*>& bitfields() const { return bitfields_; }

 private:
  std::string name_;
  uint32_t address_;
  uint32_t mask_ = 0;
  std::vector<Bitfield*> bitfields_;
  std::vector<RegisterChangeListener*> listeners_;
  std::vector<Pin*> pinSlots_;
};

class IoFacade {
 public:
  IoFacade() = default;
  virtual ~IoFacade();
  IoFacade(const IoFacade&) = delete;
  IoFacade& operator=(const IoFacade&) = delete;

  void addRegister(unsigned address, Register* reg);
  void addRegisters(const std::map<unsigned, Register*>& regs);
  bool exists(unsigned address) const { return regs_.count(address) != 0; }
  unsigned read(unsigned address);
  void write(unsigned address, unsigned value);
  unsigned mask(unsigned address) const;
  Register* getRegister(unsigned address) const;
  Register* getRegister(const std::string& name) const;
  bool addRegisterChangeListener(unsigned address, RegisterChangeListener* l);
  bool removeRegisterChangeListener(unsigned address, RegisterChangeListener* l);

 private:
  std::map<unsigned, Register*> regs_;
};
