// The IO registers as named objects: one BasicRegister per register, bound to
// its read_IO_xx / write_IO_xx pair, collected by data address in an IoFacade.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ta {

class Register {
 public:
  virtual ~Register() {}
  // True when the value differs from the one seen at the previous call.
  virtual bool isChanged() = 0;
  virtual unsigned long read() = 0;
  virtual void write(unsigned long value) = 0;
  virtual const std::string& name() const = 0;
  virtual unsigned long address() const = 0;
  virtual unsigned long mask() const = 0;
};

class BasicRegister final : public Register {
 public:
  using ReadFn = uint32_t (*)();
  using WriteFn = void (*)(const uint32_t*);

  BasicRegister(const std::string& name, unsigned long address, void* storage, unsigned long mask);
  bool isChanged() override;
  unsigned long read() override;
  void write(unsigned long value) override;
  const std::string& name() const override { return name_; }
  unsigned long address() const override { return address_; }
  unsigned long mask() const override { return mask_; }

  ReadFn readFn = nullptr;
  WriteFn writeFn = nullptr;

 private:
  std::string name_;
  unsigned long address_;
  unsigned long mask_;
  unsigned long last_ = 0;
  uint32_t width_;  // bytes moved through the storage pointer
  void* storage_;
};

class IoFacade {
 public:
  IoFacade() = default;
  virtual ~IoFacade();
  IoFacade(const IoFacade&) = delete;
  IoFacade& operator=(const IoFacade&) = delete;

  void addRegister(unsigned long addr, Register* reg);
  void addRegisters(const std::map<unsigned, Register*>& regs);
  bool exists(unsigned long addr) const;
  Register* getRegister(unsigned long addr);
  Register* getRegister(const std::string& name);
  unsigned long read(unsigned long addr);
  int write(unsigned long addr, unsigned long value);
  unsigned long mask(unsigned long addr);

 private:
  std::map<uint32_t, Register*> regs_;
};

// The 109 registers of the map, keyed by data address.
void addRegisters(std::map<unsigned, Register*>& regs);
void createRegisterMap(std::map<unsigned, Register*>& regs);

}  // namespace ta
