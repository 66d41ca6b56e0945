// The model's exported functions, as the host layer calls them. Each acts on
// the model of the runtime's current scope.
#pragma once

#include <cstdint>

#include "svdpi.h"

// The 35 named exports in registration order (ascending byte order of the
// names); the 109 read_IO_xx and the 109 write_IO_xx follow, built from
// io_registers.def.
#define TA_NAMED_EXPORTS(X)                                                                    \
  X(_peekFuse) X(_pokeFuse) X(isAsleep) X(isInstr2Word) X(isInstrFinished) X(isResetting)      \
  X(peekCycleCount) X(peekDataAddr) X(peekDataRead) X(peekDataWrite) X(peekEepromAddr)          \
  X(peekEepromRead) X(peekEepromWrite) X(peekEeprom) X(peekFlash) X(peekIOAddr) X(peekIORead)   \
  X(peekIOWrite) X(peekInstr) X(peekLifetimeCount) X(peekPc) X(peekRam) X(peekRegAddr)          \
  X(peekRegWrite) X(peekRegister) X(peekSignature) X(pokeCycleCount) X(pokeDeviceSel)           \
  X(pokeEeprom) X(pokeFlash) X(pokeInstr) X(pokeLifetimeCount) X(pokePc) X(pokeRam)             \
  X(pokeRegister)

extern "C" {
uint32_t _peekFuse(const svBitVecVal* index);
void _pokeFuse(const svBitVecVal* index, const svBitVecVal* data);
uint32_t isAsleep();
uint32_t isInstr2Word();
uint32_t isInstrFinished();
uint32_t isResetting();
void peekCycleCount(svBitVecVal* out);
uint32_t peekDataAddr();
uint32_t peekDataRead();
uint32_t peekDataWrite();
uint32_t peekEepromAddr();
uint32_t peekEepromRead();
uint32_t peekEepromWrite();
uint32_t peekEeprom(const svBitVecVal* addr);
uint32_t peekFlash(const svBitVecVal* addr);
uint32_t peekIOAddr();
uint32_t peekIORead();
uint32_t peekIOWrite();
uint32_t peekInstr();
void peekLifetimeCount(svBitVecVal* out);
uint32_t peekPc();
uint32_t peekRam(const svBitVecVal* addr);
uint32_t peekRegAddr();
uint32_t peekRegWrite();
uint32_t peekRegister(const svBitVecVal* addr);
uint32_t peekSignature();
void pokeCycleCount(const svBitVecVal* in);
void pokeDeviceSel(const svBitVecVal* value);
void pokeEeprom(const svBitVecVal* addr, const svBitVecVal* data);
void pokeFlash(const svBitVecVal* addr, const svBitVecVal* data);
void pokeInstr(const svBitVecVal* value);
void pokeLifetimeCount(const svBitVecVal* in);
void pokePc(const svBitVecVal* value);
void pokeRam(const svBitVecVal* addr, const svBitVecVal* data);
void pokeRegister(const svBitVecVal* addr, const svBitVecVal* data);
#define TA_IO_REGISTER(name, addr, hex) \
  uint32_t read_IO_##hex();             \
  void write_IO_##hex(const svBitVecVal* value);
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER
}
