#include "families/wa/arm.h"

#include <cstdio>

#include "framework/qix8.h"

Arm::Arm(Model_device* owner, int index) : Model_core(owner, index) { core_init(); }

int Arm::peekReg(int id, unsigned long* value) {
  if (!value || id < 0) return -1;
  if (id < 32) {
    const uint32_t reg = static_cast<uint32_t>(id);
    *value = model->dpiPeekReg(&reg, coreIndex);
    return 1;
  }
  uint32_t words[2] = {0, 0};
  switch (id) {
    case Qix8::kRegPc: *value = model->dpiGetPC(coreIndex); return 4;
    case Qix8::kRegInstr: *value = model->dpiGetInstr(coreIndex); return 4;
    case Qix8::kRegSp: *value = model->dpiGetSP(coreIndex); return 2;
    case Qix8::kRegSreg: *value = model->dpiGetSreg(coreIndex); return 1;
    case Qix8::kRegCycles: model->dpiGetCycleCounter(words, coreIndex); break;
    case Qix8::kRegLifetime: model->dpiGetLifetimeCounter(words); break;
    default: return -1;
  }
  *value = static_cast<unsigned long>(words[0]) | (static_cast<unsigned long>(words[1]) << 32);
  return 8;
}

int Arm::pokeReg(int id, unsigned long value) {
  if (id < 0) return -1;
  const uint32_t low = static_cast<uint32_t>(value);
  if (id < 32) {
    const uint32_t reg = static_cast<uint32_t>(id);
    model->dpiPokeReg(&reg, &low, coreIndex);
    return 1;
  }
  const uint32_t words[2] = {low, static_cast<uint32_t>(value >> 32)};
  switch (id) {
    case Qix8::kRegPc: {
      // A byte address, like the PC is read; the model is not evaluated here.
      const uint32_t word = low / 2;
      model->dpiSetPC(&word, coreIndex);
      return 4;
    }
    case Qix8::kRegInstr:
      std::fprintf(stderr, "can not write to instruction\n");
      return -1;
    case Qix8::kRegSp: model->dpiSetSP(&low, coreIndex); return 2;
    case Qix8::kRegSreg: model->dpiSetSreg(&low, coreIndex); return 1;
    case Qix8::kRegCycles: model->dpiSetCycleCounter(words, coreIndex); return 8;
    case Qix8::kRegLifetime: model->dpiSetLifetimeCounter(words); return 8;
    default: return -1;
  }
}

void Arm::core_init() {}
void Arm::core_config(const char*) {}
int Arm::core_reset(ResetType) { return 0; }
bool Arm::core_isBreakInstr(unsigned instruction) { return (instruction & 0x403Fu) == 0x403Eu; }

int Arm::core_getIntProperty(int id, unsigned long* value) {
  if (!value) return -1;
  switch (id) {
    case 1024: *value = 512; return 4;
    case 1028: *value = 16; return 4;
    case 1029: *value = 0; return 4;
    case 1030: *value = 0; return 4;
    default: return -1;
  }
}

int Arm::core_setIntProperty(int, unsigned long) { return -1; }
