// The 253 exported functions through which the host layer reaches the model.
//
// Each export has three parts: the plain entry point (the export's name, an
// unmangled symbol of the plug-in), a wrapper that finds the body registered
// under the name in the runtime's current scope and narrows the inputs, and
// the body, which reads or writes the state of the scope's model. Values
// follow the DPI convention: inputs as pointers to 32-bit words, least
// significant first; 64-bit results through two words, low word first; other
// results as zero-extended 32-bit values.
#include <cstdint>

#include "families/common/dpi_export.h"
#include "families/common/qix_cpu.h"
#include "framework/export.h"
#include "families/ta/blocks/blocks.h"
#include "families/ta/model/exports.h"

namespace {

using kivo::dpi::ExportEntry;
using kivo::dpi::ExportNumber;
using Syms = Vsim_top__Syms;
// Every body has one shape: the scope's symbol table and two narrowed inputs.
using Body = uint64_t (*)(Syms*, uint64_t, uint64_t);

inline Vsim_top& top(Syms* y) { return *y->topModel; }

// ---- bodies ---------------------------------------------------------------------

uint8_t* fuseField(Vsim_top& s, unsigned index) {
  switch (index & 0xFu) {
    case 0: return &s.fuse_low;
    case 1: return &s.fuse_high;
    case 2: return &s.fuse_extended;
    case 7: return &s.lock_byte;
    default: return nullptr;
  }
}

#define TA_BODY(NAME) uint64_t body_##NAME(Syms* y, uint64_t a, uint64_t b)

TA_BODY(_peekFuse) {
  const uint8_t* f = fuseField(top(y), static_cast<unsigned>(a));
  return f ? static_cast<uint8_t>(~*f) : 0xFFu;
}
TA_BODY(_pokeFuse) {
  uint8_t* f = fuseField(top(y), static_cast<unsigned>(a));
  if (f) *f = static_cast<uint8_t>(~b);
  return 0;
}
TA_BODY(isAsleep) { return top(y).asleep; }
TA_BODY(isInstr2Word) { return (top(y).instr_class[1] >> 21) & 1u; }
TA_BODY(isInstrFinished) {
  const Vsim_top& s = top(y);
  return s.instr_done && !s.cpu_wait && !s.pc_load_pending;
}
TA_BODY(isResetting) { return top(y).resettingOut; }
TA_BODY(peekCycleCount) { return top(y).cycle_counter; }
TA_BODY(peekDataAddr) { return top(y).data_addr; }
TA_BODY(peekDataRead) { return top(y).data_read; }
TA_BODY(peekDataWrite) { return top(y).data_write; }
TA_BODY(peekEepromAddr) { return top(y).eeprom_addr; }
TA_BODY(peekEepromRead) { return top(y).eeprom_read_strobe; }
TA_BODY(peekEepromWrite) { return top(y).eeprom_write_strobe; }
TA_BODY(peekEeprom) { return top(y).eeprom_array[a & 0x1FFu]; }
TA_BODY(peekFlash) { return top(y).flash_array[a & 0xFFFu]; }
TA_BODY(peekIOAddr) { return top(y).io_addr; }
TA_BODY(peekIORead) { return top(y).io_read; }
TA_BODY(peekIOWrite) { return top(y).io_write; }
TA_BODY(peekInstr) { return top(y).ir; }
TA_BODY(peekLifetimeCount) { return top(y).lifetime_counter; }
TA_BODY(peekPc) { return top(y).pc_view; }
TA_BODY(peekRam) { return top(y).sram_array[a & 0x1FFu]; }
TA_BODY(peekRegAddr) { return top(y).reg_write_addr; }
TA_BODY(peekRegWrite) { return top(y).reg_write_strobe; }
TA_BODY(peekRegister) { return qix::cpu::readReg(top(y).register_file, static_cast<unsigned>(a)); }
TA_BODY(peekSignature) { return top(y).signature_word; }
TA_BODY(pokeCycleCount) {
  top(y).cycle_counter = a;
  return 0;
}
TA_BODY(pokeDeviceSel) {
  top(y).devsel = static_cast<uint8_t>(a & 3u);
  return 0;
}
TA_BODY(pokeEeprom) {
  top(y).eeprom_array[a & 0x1FFu] = static_cast<uint8_t>(b);
  return 0;
}
TA_BODY(pokeFlash) {
  top(y).flash_array[a & 0xFFFu] = static_cast<uint16_t>(b);
  return 0;
}
TA_BODY(pokeInstr) {
  top(y).ir = static_cast<uint16_t>(a);
  return 0;
}
TA_BODY(pokeLifetimeCount) {
  top(y).lifetime_counter = a;
  return 0;
}
TA_BODY(pokePc) {
  Vsim_top& s = top(y);
  s.pc_load_pending = 1;
  s.pc_load_value = static_cast<uint16_t>(a & 0xFFFu);
  s.ir = 0;
  return 0;
}
TA_BODY(pokeRam) {
  top(y).sram_array[a & 0x1FFu] = static_cast<uint8_t>(b);
  return 0;
}
TA_BODY(pokeRegister) {
  qix::cpu::writeReg(top(y).register_file, static_cast<unsigned>(a), static_cast<uint8_t>(b));
  return 0;
}

#define TA_IO_REGISTER(name, addr, hex)                                                     \
  TA_BODY(read_IO_##hex) { return ta::debugRead(top(y), addr); }                            \
  TA_BODY(write_IO_##hex) {                                                                 \
    ta::debugWrite(top(y), addr, static_cast<uint8_t>(a));                                  \
    return 0;                                                                               \
  }
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER

template <class F>
void* asBody(F* f) {
  return reinterpret_cast<void*>(f);
}

#define TA_ENTRY(NAME) {#NAME, asBody(&body_##NAME)},
const ExportEntry kExports[] = {
    TA_NAMED_EXPORTS(TA_ENTRY)
#define TA_IO_REGISTER(name, addr, hex) {"read_IO_" #hex, asBody(&body_read_IO_##hex)},
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER
#define TA_IO_REGISTER(name, addr, hex) {"write_IO_" #hex, asBody(&body_write_IO_##hex)},
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER
};
#undef TA_ENTRY
static_assert(sizeof(kExports) / sizeof(kExports[0]) == 253, "253 exported functions");

// ---- wrappers: the body of the current scope ------------------------------------------

uint64_t callCurrent(ExportNumber& number, uint64_t a, uint64_t b) {
  const VerilatedScope* scope = Verilated::dpiScope();
  const Body body = reinterpret_cast<Body>(VerilatedScope::exportFind(scope, number.get()));
  return body(static_cast<Syms*>(scope->symsp()), a, b);
}

inline uint64_t join(const svBitVecVal* w) { return (uint64_t{w[1]} << 32) | w[0]; }
inline void split(uint64_t v, svBitVecVal* w) {
  w[0] = static_cast<uint32_t>(v);
  w[1] = static_cast<uint32_t>(v >> 32);
}

}  // namespace

void taRegisterExports(VerilatedScope& scope) {
  kivo::dpi::registerExports(scope, kExports, sizeof(kExports) / sizeof(kExports[0]));
}

// ---- plain entry points -------------------------------------------------------------------

#define TA_NUMBER(NAME) static ExportNumber number(#NAME)
#define TA_GET0(NAME)                                   \
  extern "C" KIVO_EXPORT uint32_t NAME() {              \
    TA_NUMBER(NAME);                                    \
    return static_cast<uint32_t>(callCurrent(number, 0, 0)); \
  }
#define TA_GET1(NAME, MASK)                                                   \
  extern "C" KIVO_EXPORT uint32_t NAME(const svBitVecVal* a) {                \
    TA_NUMBER(NAME);                                                          \
    return static_cast<uint32_t>(callCurrent(number, a[0] & (MASK), 0));      \
  }
#define TA_SET1(NAME, MASK)                                    \
  extern "C" KIVO_EXPORT void NAME(const svBitVecVal* a) {     \
    TA_NUMBER(NAME);                                           \
    callCurrent(number, a[0] & (MASK), 0);                     \
  }
#define TA_SET2(NAME, MASK)                                                        \
  extern "C" KIVO_EXPORT void NAME(const svBitVecVal* a, const svBitVecVal* d) {   \
    TA_NUMBER(NAME);                                                               \
    callCurrent(number, a[0], d[0] & (MASK));                                      \
  }
#define TA_GET64(NAME)                                          \
  extern "C" KIVO_EXPORT void NAME(svBitVecVal* out) {          \
    TA_NUMBER(NAME);                                            \
    split(callCurrent(number, 0, 0), out);                      \
  }
#define TA_SET64(NAME)                                          \
  extern "C" KIVO_EXPORT void NAME(const svBitVecVal* in) {     \
    TA_NUMBER(NAME);                                            \
    callCurrent(number, join(in), 0);                           \
  }

TA_GET1(_peekFuse, 0xFFFFFFFFu)
TA_SET2(_pokeFuse, 0xFFu)
TA_GET0(isAsleep)
TA_GET0(isInstr2Word)
TA_GET0(isInstrFinished)
TA_GET0(isResetting)
TA_GET64(peekCycleCount)
TA_GET0(peekDataAddr)
TA_GET0(peekDataRead)
TA_GET0(peekDataWrite)
TA_GET0(peekEepromAddr)
TA_GET0(peekEepromRead)
TA_GET0(peekEepromWrite)
TA_GET1(peekEeprom, 0xFFFFFFFFu)
TA_GET1(peekFlash, 0xFFFFFFFFu)
TA_GET0(peekIOAddr)
TA_GET0(peekIORead)
TA_GET0(peekIOWrite)
TA_GET0(peekInstr)
TA_GET64(peekLifetimeCount)
TA_GET0(peekPc)
TA_GET1(peekRam, 0xFFFFFFFFu)
TA_GET0(peekRegAddr)
TA_GET0(peekRegWrite)
TA_GET1(peekRegister, 0xFFFFFFFFu)
TA_GET0(peekSignature)
TA_SET64(pokeCycleCount)
TA_SET1(pokeDeviceSel, 3u)
TA_SET2(pokeEeprom, 0xFFu)
TA_SET2(pokeFlash, 0xFFFFu)
TA_SET1(pokeInstr, 0xFFFFu)
TA_SET64(pokeLifetimeCount)
TA_SET1(pokePc, 0xFFFFFFFFu)
TA_SET2(pokeRam, 0xFFu)
TA_SET2(pokeRegister, 0xFFu)

#define TA_IO_REGISTER(name, addr, hex) \
  TA_GET0(read_IO_##hex)                \
  TA_SET1(write_IO_##hex, 0xFFu)
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER
