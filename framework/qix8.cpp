#include "framework/qix8.h"

#include <cstdio>

#include "framework/mem_facade.h"
#include "framework/model_device.h"

Qix8::Qix8(Model_device* owner, int index) : Model_core(owner, index) { core_init(); }

int Qix8::peekReg(int id, unsigned long* value) {
  if (!value) return -1;
  if (id >= 0 && id < 32) {
    const uint32_t reg = static_cast<uint32_t>(id);
    *value = model->dpiPeekReg(&reg, coreIndex);
    return 1;
  }
  uint32_t words[2] = {0, 0};
  switch (id) {
    case kRegPc:
      *value = model->dpiGetPC(coreIndex);
      return 4;
    case kRegInstr:
      *value = model->dpiGetInstr(coreIndex);
      return 4;
    case kRegSp:
      *value = model->dpiGetSP(coreIndex);
      return 2;
    case kRegSreg:
      *value = model->dpiGetSreg(coreIndex);
      return 1;
    case kRegCycles:
      model->dpiGetCycleCounter(words, coreIndex);
      break;
    case kRegLifetime:
      model->dpiGetLifetimeCounter(words);
      break;
    default:
      return -1;
  }
  *value = static_cast<unsigned long>(words[0]) | (static_cast<unsigned long>(words[1]) << 32);
  return 8;
}

int Qix8::pokeReg(int id, unsigned long value) {
  const uint32_t low = static_cast<uint32_t>(value);
  if (id >= 0 && id < 32) {
    const uint32_t reg = static_cast<uint32_t>(id);
    model->dpiPokeReg(&reg, &low, coreIndex);
    return 1;
  }
  const uint32_t words[2] = {low, static_cast<uint32_t>(value >> 32)};
  switch (id) {
    case kRegPc: {
      // The host gives a byte address; the model's PC counts words.
      const uint32_t wordPc = static_cast<uint32_t>(value >> 1);
      model->dpiSetPC(&wordPc, coreIndex);
      model->eval();
      return 4;
    }
    case kRegInstr:
      std::fprintf(stderr, "can not write to instruction\n");
      return -1;
    case kRegSp:
      model->dpiSetSP(&low, coreIndex);
      return 2;
    case kRegSreg:
      model->dpiSetSreg(&low, coreIndex);
      return 1;
    case kRegCycles:
      model->dpiSetCycleCounter(words, coreIndex);
      return 8;
    case kRegLifetime:
      model->dpiSetLifetimeCounter(words);
      return 8;
    default:
      return -1;
  }
}

// Fuse and lock-byte segments: a window of the model's fuse space that
// serves offsets 0 to window (inclusive) from its base address. The offset
// is compared before it is added to the base, so no address wraps into the
// start of the fuse space.
int Qix8::fuseTransfer(unsigned long address, unsigned long length, unsigned char* in,
                       const unsigned char* out, Segment segment) {
  unsigned long fuseWindow = 7, fuseBase = 0, lockWindow = 1, lockBase = 0;
  if (getIntProperty(14, &fuseWindow, nullptr) < 0) fuseWindow = 7;
  if (getIntProperty(13, &fuseBase, nullptr) < 0) fuseBase = 0;
  if (getIntProperty(16, &lockWindow, nullptr) < 0) lockWindow = 1;
  if (getIntProperty(15, &lockBase, nullptr) < 0) lockBase = 0;
  const unsigned long base = segment == SEG_FUSES ? fuseBase : lockBase;
  const unsigned long window = segment == SEG_FUSES ? fuseWindow : lockWindow;

  unsigned long moved = 0;
  for (; moved < length; ++moved) {
    const unsigned long offset = address + moved;
    if (offset > window) break;
    const uint32_t fuseAddress = static_cast<uint32_t>(base + offset);
    if (in) {
      in[moved] = static_cast<unsigned char>(model->dpiPeekFuses(&fuseAddress));
    } else {
      const uint32_t byte = out[moved];
      model->dpiPokeFuses(&fuseAddress, &byte);
    }
  }
  return static_cast<int>(moved);
}

int Qix8::readMemory(unsigned long address, unsigned long length, unsigned char* data,
                     Segment segment) {
  if (!validTransfer(address, length, data, segment)) return 0;
  if (segment == SEG_FUSES || segment == SEG_LOCKBITS)
    return fuseTransfer(address, length, data, nullptr, segment);
  return static_cast<int>(memFacade->read(static_cast<unsigned>(address),
                                          static_cast<unsigned>(length), data,
                                          static_cast<unsigned>(segment)));
}

int Qix8::writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                      Segment segment) {
  if (!validTransfer(address, length, data, segment)) return 0;
  if (segment == SEG_FUSES || segment == SEG_LOCKBITS)
    return fuseTransfer(address, length, nullptr, data, segment);
  return static_cast<int>(memFacade->write(static_cast<unsigned>(address),
                                           static_cast<unsigned>(length), data,
                                           static_cast<unsigned>(segment)));
}

void Qix8::core_init() {}
void Qix8::core_config(const char* name) {}
int Qix8::core_reset(ResetType type) { return 0; }
bool Qix8::core_isBreakInstr(unsigned instruction) { return instruction == kBreakInstruction; }

int Qix8::core_getIntProperty(int id, unsigned long* value) {
  switch (id) {
    case 1024:
      *value = 0;
      return 4;
    case 1028:
      *value = 32;
      return 4;
    case 1029:
      *value = 0;
      return 4;
    case 1030:
      *value = 1;
      return 4;
    default:
      return -1;
  }
}

int Qix8::core_setIntProperty(int id, unsigned long value) { return -1; }
