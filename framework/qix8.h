// The core class of the 8-bit Qix architecture: register ids, the fuse and
// lock-byte segments and the break instruction.
#pragma once

#include "framework/model_core.h"

class Qix8 : public Model_core {
 public:
  // Register ids of peekReg/pokeReg.
  static constexpr int kRegPc = 256;       // byte address
  static constexpr int kRegInstr = 257;    // read only
  static constexpr int kRegSp = 258;
  static constexpr int kRegSreg = 259;
  static constexpr int kRegCycles = 260;
  static constexpr int kRegLifetime = 261;
  static constexpr unsigned kBreakInstruction = 0x9598;

  Qix8(Model_device* device, int coreIndex);

  int peekReg(int id, unsigned long* value) override;
  int pokeReg(int id, unsigned long value) override;
  int readMemory(unsigned long address, unsigned long length, unsigned char* data,
                 Segment segment) override;
  int writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                  Segment segment) override;
  void core_init() override;
  void core_config(const char* name) override;
  int core_reset(ResetType type) override;
  bool core_isBreakInstr(unsigned instruction) override;
  int core_getIntProperty(int id, unsigned long* value) override;
  int core_setIntProperty(int id, unsigned long value) override;

 private:
  int fuseTransfer(unsigned long address, unsigned long length, unsigned char* in,
                   const unsigned char* out, Segment segment);
};
