// The host's view of a UA device's memories and CPU registers.
//
// Segments: 0 flash bytes, 1 and 4 data space (register file, IO registers
// through the IoFacade, SRAM), 2 EEPROM, 3 register file, 5 fuses, 6 lock
// byte. The compiled model holds fuse and lock bytes inverted.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "families/ua/model_carbon.h"

using namespace ua;

DataAddrRange::DataAddrRange(uint32_t start, CarbonMemory* memory) : start(start), memory(memory) {
  const int lsb = carbonGetMemoryRowLSB(memory), msb = carbonGetMemoryRowMSB(memory);
  if (lsb != 0 || (msb != 7 && msb != 15))
    std::fprintf(stderr, "DataAddrRange: Unexpected memory layout: %d:%d\n", msb, lsb);
  width = static_cast<uint32_t>(msb - lsb + 1);
  const int64_t left = carbonGetLeftAddr(memory), right = carbonGetRightAddr(memory);
  if (left != 0 && right != 0)
    std::fprintf(stderr, "DataAddrRange: Range[%d:%d], must start at address 0", static_cast<int>(left),
                 static_cast<int>(right));
  const int64_t rows = (left > right ? left - right : right - left) + 1;
  end = start + width / 8 * static_cast<uint32_t>(rows);
}

uint32_t Model_carbon::peekNet32(CarbonNet* net, int index) {
  uint32_t v = 0;
  carbonExamineWord(model, net, &v, index, nullptr);
  return v;
}

CarbonStatus Model_carbon::pokeNet32(CarbonNet* net, uint32_t value, int index) {
  return carbonDepositWord(model, net, value, index, 0);
}

uint64_t Model_carbon::peekNet64(CarbonNet* net) {
  if (!net) return 0;
  uint32_t words[2] = {0, 0};
  carbonExamine(model, net, words, nullptr);
  return words[0] | (static_cast<uint64_t>(words[1]) << 32);
}

void Model_carbon::pokeNet64(CarbonNet* net, uint64_t value) {
  if (!net) return;
  const uint32_t words[2] = {static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)};
  carbonDeposit(model, net, words, nullptr);
}

uint32_t Model_carbon::peekFlash(uint32_t word) {
  if (word >= flashWords) return 0xFFFFFFFF;
  return carbonExamineMemoryWord(flashMemory, word, 0);
}

void Model_carbon::pokeFlash(uint32_t word, uint32_t value) {
  if (word < flashWords) carbonDepositMemoryWord(flashMemory, word, value, 0);
}

uint32_t Model_carbon::peekEeprom(uint32_t address) {
  if (!eepromMemory || eepromSize == 0) return 0xFFFFFFFF;
  return carbonExamineMemoryWord(eepromMemory, address & (eepromSize - 1), 0);
}

void Model_carbon::pokeEeprom(uint32_t address, uint32_t value) {
  if (!eepromMemory || eepromSize == 0) return;
  carbonDepositMemoryWord(eepromMemory, address & (eepromSize - 1), value & 0xFF, 0);
}

uint32_t Model_carbon::peekRegf(uint32_t index) {
  if (regfileMask) index &= regfileMask;
  if (regfileRowWidth > 8) {
    const uint32_t row = carbonExamineMemoryWord(regfileMemory, index / 2, 0);
    return (index & 1u) ? (row >> 8) & 0xFF : row & 0xFF;
  }
  return carbonExamineMemoryWord(regfileMemory, index, 0) & 0xFF;
}

uint32_t Model_carbon::peekIO(uint32_t address) { return ioFacade ? ioFacade->read(address) : 0; }

void Model_carbon::pokeIO(uint32_t address, uint32_t value) {
  if (ioFacade) ioFacade->write(address, value);
}

// The SRAM block and row of a data address, or null when no block serves it.
CarbonMemory* Model_carbon::ramBlockFor(uint32_t address, uint32_t* row) {
  if (rowsPerBlock == 0) return nullptr;
  const uint32_t a = address - sramOffset;
  const uint32_t block = a / rowsPerBlock;
  if (block >= ramBlocks.size()) return nullptr;
  *row = (a % rowsPerBlock) & 0x1FF;
  return ramBlocks[block].memory;
}

uint32_t Model_carbon::peekRam(uint32_t address) {
  if (regfileMapped && address < regfileSize) return peekRegf(address);
  if (address < ioEnd) return peekIO(address);
  if (eepromMapped && address >= eepromBase && address < eepromBase + eepromSize)
    return peekEeprom(address - eepromBase);
  if (address >= sramStart && address < sramStart + sramSize) {
    uint32_t row = 0;
    CarbonMemory* mem = ramBlockFor(address, &row);
    return mem ? carbonExamineMemoryWord(mem, row, 0) & 0xFF : 0;
  }
  for (const DataAddrRange& r : extraRanges) {
    if (address < r.start || address >= r.end) continue;
    const uint32_t offset = address - r.start;
    if (r.width == 16) {
      const uint32_t word = carbonExamineMemoryWord(r.memory, offset / 2, 0);
      return (address & 1u) ? (word >> 8) & 0xFF : word & 0xFF;
    }
    return carbonExamineMemoryWord(r.memory, offset, 0) & 0xFF;
  }
  return 0;
}

void Model_carbon::pokeRam(uint32_t address, uint32_t value) {
  if (regfileMapped && address < regfileSize) {
    pokeReg(static_cast<int>(address), value);
    return;
  }
  if (address < ioEnd) {
    pokeIO(address, value);
    return;
  }
  if (eepromMapped && address >= eepromBase && address < eepromBase + eepromSize) {
    pokeEeprom(address - eepromBase, value);
    return;
  }
  if (address >= sramStart && address < sramStart + sramSize) {
    uint32_t row = 0;
    if (CarbonMemory* mem = ramBlockFor(address, &row)) carbonDepositMemoryWord(mem, row, value & 0xFF, 0);
    return;
  }
  for (const DataAddrRange& r : extraRanges) {
    if (address < r.start || address >= r.end) continue;
    const uint32_t offset = address - r.start;
    if (r.width == 16) {
      uint32_t word = carbonExamineMemoryWord(r.memory, offset / 2, 0);
      word = (address & 1u) ? (word & 0x00FF) | ((value & 0xFF) << 8) : (word & 0xFF00) | (value & 0xFF);
      carbonDepositMemoryWord(r.memory, offset / 2, word, 0);
    } else {
      carbonDepositMemoryWord(r.memory, offset, value & 0xFF, 0);
    }
    return;
  }
}

uint32_t Model_carbon::dev_peekFuseLockbits(uint32_t index) {
  if (index >= 12 || !fuseNets[index]) return 0xFFFFFFFF;
  return ~static_cast<uint32_t>(peekNet64(fuseNets[index]));
}

void Model_carbon::dev_pokeFuseLockbits(uint32_t index, uint32_t value) {
  if (index < 12 && fuseNets[index]) pokeNet64(fuseNets[index], ~value & 0xFF);
  if (index == 0) slowClockDivisor = 8;
}

uint32_t Model_carbon::peekFuses(uint32_t index) { return dev_peekFuseLockbits(index & 7) & 0xFF; }

void Model_carbon::pokeFuses(uint32_t index, uint32_t value) {
  if (index <= 7) dev_pokeFuseLockbits(index, value);
}

// Lock indexes below lockBase map to lockBase + index; those that would land
// past the fuse table (5 and 6) read 0xFF and drop writes.
uint32_t Model_carbon::peekLockbits(uint32_t index) {
  const uint32_t j = index & 7;
  const uint32_t slot = j < lockBase ? j + lockBase : j;
  if (slot >= 12) return 0xFF;
  return dev_peekFuseLockbits(slot) & 0xFF;
}

void Model_carbon::pokeLockbits(uint32_t index, uint32_t value) {
  if (index > 7) return;
  const uint32_t slot = index < lockBase ? index + lockBase : index;
  if (slot < 12) dev_pokeFuseLockbits(slot, value);
}

uint32_t Model_carbon::getSignature() const {
  return (static_cast<uint32_t>(signatureBytes[0]) << 16) | (signatureBytes[1] << 8) | signatureBytes[2];
}

uint32_t Model_carbon::getPC() { return (peekNet32(pcNet, 0) & pcMask) * 2; }

void Model_carbon::setPC(uint32_t address) {
  if (address & 1u) {
    std::printf("setPC: PC byte address should be even, ignoring LSB\n");
    address &= ~1u;
  }
  pendingPC = address / 2;
  pendingPCValid = true;
  pokeNet32(instructionNet, 0, 0);
}

uint32_t Model_carbon::getInstr() {
  uint32_t instr = peekNet32(instructionNet, 0);
  if (dev_in2word() == 1) instr = (instr << 16) | (peekFlash(getPC() / 2 + 1) & 0xFFFF);
  return instr;
}

uint32_t Model_carbon::getSP() {
  return (peekIO(0x5D) & 0xFF) | ((peekIO(0x5E) & 0xFF) << 8);
}

void Model_carbon::setSP(uint32_t value) {
  pokeIO(0x5D, value & 0xFF);
  pokeIO(0x5E, (value >> 8) & 0xFF);
}

uint32_t Model_carbon::getSreg() { return peekIO(0x5F) & 0xFF; }

void Model_carbon::setSreg(uint32_t value) { pokeIO(0x5F, value & 0xFF); }

int Model_carbon::peekReg(int id, unsigned long* out) {
  const bool general = id >= 0 && static_cast<uint32_t>(id) < regfileSize;
  if (id < 0 || (!general && (id < 256 || id > 261))) {
    std::printf("Invalid register: %d\n", id);
    return -1;
  }
  if (!out) return -1;
  try {
    if (general) {
      *out = peekRegf(static_cast<uint32_t>(id));
      return 1;
    }
    switch (id) {
      case 256: *out = getPC(); return 4;
      case 257: *out = getInstr(); return 4;
      case 258: *out = getSP(); return 2;
      case 259: *out = getSreg(); return 1;
      case 260: *out = peekNet64(cycleCounterNet); return 8;
      default: *out = peekNet64(lifetimeCounterNet); return 8;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return -1;
  }
}

int Model_carbon::pokeReg(int id, unsigned long value) {
  const bool general = id >= 0 && static_cast<uint32_t>(id) < regfileSize;
  if (id < 0 || (!general && (id < 256 || id > 261))) {
    std::printf("Invalid register: %d\n", id);
    return -1;
  }
  try {
    if (general) {
      uint32_t index = static_cast<uint32_t>(id);
      if (regfileMask) index &= regfileMask;
      if (regfileRowWidth > 8) {
        uint32_t row = carbonExamineMemoryWord(regfileMemory, index / 2, 0);
        row = (index & 1u) ? (row & 0x00FF) | ((value & 0xFF) << 8) : (row & 0xFF00) | (value & 0xFF);
        return carbonDepositMemoryWord(regfileMemory, index / 2, row & 0xFFFF, 0);
      }
      return carbonDepositMemoryWord(regfileMemory, index, static_cast<uint32_t>(value), 0);
    }
    switch (id) {
      case 256:
        if (value & 1u) {
          std::printf("PC must be even byte addr\n");
          return 0;
        }
        setPC(static_cast<uint32_t>(value));
        return 4;
      case 257: return 0;
      case 258: setSP(static_cast<uint32_t>(value)); return 2;
      case 259: setSreg(static_cast<uint32_t>(value)); return 1;
      case 260: pokeNet64(cycleCounterNet, value); return 8;
      default: pokeNet64(lifetimeCounterNet, value); return 8;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return -1;
  }
}

// Data-space transfers: a failure of the register layer ends the transfer
// with the bytes moved so far (false is returned with `count` set).
bool Model_carbon::readRam(uint32_t start, uint32_t length, unsigned char* buffer, uint32_t* count) {
  *count = 0;
  if (start > dataTop) return true;
  // The end is clipped to the data space rather than wrapped through the
  // mask, so that long transfers are not lost.
  const uint64_t endWide = static_cast<uint64_t>(start) + length;
  const uint32_t end = static_cast<uint32_t>(endWide > dataMask + 1ull ? dataMask + 1ull : endWide);
  if (start >= end) return true;
  uint32_t a = start;
  try {
    for (; a < end && regfileMapped && a < regfileSize; ++a) buffer[a - start] = static_cast<unsigned char>(peekRegf(a));
    for (; a < end && a < ioEnd; ++a) buffer[a - start] = static_cast<unsigned char>(peekIO(a));
    if (eepromMapped && a >= eepromBase)
      for (; a < end && a < eepromBase + eepromSize; ++a)
        buffer[a - start] = static_cast<unsigned char>(peekEeprom(a - eepromBase));
    for (; a < end && a >= sramStart; ++a) buffer[a - start] = static_cast<unsigned char>(peekRam(a));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    *count = a - start;
    return false;
  }
  *count = a - start;
  return true;
}

bool Model_carbon::writeRam(uint32_t start, uint32_t length, const unsigned char* data, uint32_t* count) {
  *count = 0;
  if (start > dataTop) return true;
  const uint64_t endWide = static_cast<uint64_t>(start) + length;
  const uint32_t end = static_cast<uint32_t>(endWide > dataMask + 1ull ? dataMask + 1ull : endWide);
  if (start >= end) return true;
  uint32_t a = start;
  try {
    for (; a < end && regfileMapped && a < regfileSize; ++a) pokeReg(static_cast<int>(a), data[a - start]);
    for (; a < end && a < ioEnd; ++a) pokeIO(a, data[a - start]);
    if (eepromMapped && a >= eepromBase)
      for (; a < end && a < eepromBase + eepromSize; ++a) pokeEeprom(a - eepromBase, data[a - start]);
    for (; a < end && a >= sramStart; ++a) pokeRam(a, data[a - start]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    *count = a - start;
    return false;
  }
  *count = a - start;
  return true;
}

uint32_t Model_carbon::readFlashB(uint32_t address, uint32_t length, unsigned char* buffer) {
  if (length == 0 || address >= 2 * flashWords) return 0;
  uint32_t n = 0, word = 0;
  if (address & 1u) word = peekFlash(address / 2);
  for (uint32_t a = address; n < length && a < 2 * flashWords; ++a, ++n) {
    if (!(a & 1u)) {
      word = peekFlash(a / 2);
      buffer[n] = static_cast<unsigned char>(word);
    } else {
      buffer[n] = static_cast<unsigned char>(word >> 8);
    }
  }
  return n;
}

uint32_t Model_carbon::writeFlashB(uint32_t address, uint32_t length, const unsigned char* data) {
  if (length == 0 || address >= 2 * flashWords) return 0;
  uint32_t n = 0, low = 0;
  if (address & 1u) low = peekFlash(address / 2) & 0xFF;
  uint32_t a = address;
  for (; n < length && a < 2 * flashWords; ++a, ++n) {
    if (!(a & 1u)) {
      low = data[n];
    } else {
      pokeFlash(a / 2, low | (static_cast<uint32_t>(data[n]) << 8));
    }
  }
  // Stopped after an even address: that word keeps its high byte.
  if (a & 1u) pokeFlash((a - 1) / 2, (peekFlash((a - 1) / 2) & 0xFF00) | low);
  return n;
}

uint32_t Model_carbon::readEeprom(uint32_t address, uint32_t length, unsigned char* buffer) {
  if (!eepromMemory || length == 0 || address >= eepromSize) return 0;
  uint32_t n = 0;
  for (; n < length && address + n < eepromSize; ++n) buffer[n] = static_cast<unsigned char>(peekEeprom(address + n));
  return n;
}

uint32_t Model_carbon::writeEeprom(uint32_t address, uint32_t length, const unsigned char* data) {
  if (!eepromMemory || length == 0 || address >= eepromSize) return 0;
  uint32_t n = 0;
  for (; n < length && address + n < eepromSize; ++n) pokeEeprom(address + n, data[n]);
  return n;
}

// Register-file transfers stop at the end of the register file: they never
// reach the PC, SP or SREG ids of pokeReg, and reads do not wrap.
uint32_t Model_carbon::readRegs(uint32_t index, uint32_t count, unsigned char* buffer) {
  if (count == 0 || regfileSize == 0 || index >= regfileSize) return 0;
  uint32_t n = 0;
  for (; n < count && index + n < regfileSize; ++n) buffer[n] = static_cast<unsigned char>(peekRegf(index + n));
  return n;
}

uint32_t Model_carbon::writeRegs(uint32_t index, uint32_t count, const unsigned char* data) {
  if (count == 0 || regfileSize == 0 || index >= regfileSize) return 0;
  uint32_t n = 0;
  for (; n < count && index + n < regfileSize; ++n) pokeReg(static_cast<int>(index + n), data[n]);
  return n;
}

int Model_carbon::readMemory(unsigned long address, unsigned long length, unsigned char* data,
                             Segment segment) {
  if (!data || length == 0) return 0;
  if (address > 0xFFFFFFFFul) return 0;
  const uint32_t a = static_cast<uint32_t>(address);
  const uint32_t len = static_cast<uint32_t>(length > 0x7FFFFFFFul ? 0x7FFFFFFFul : length);
  uint32_t count = 0;
  switch (segment) {
    case SEG_PROGRAM: return static_cast<int>(readFlashB(a, len, data));
    case SEG_DATA:
    case SEG_IO: readRam(a, len, data, &count); return static_cast<int>(count);
    case SEG_EEPROM: return static_cast<int>(readEeprom(a, len, data));
    case SEG_REGFILE: return static_cast<int>(readRegs(a, len, data));
    case SEG_FUSES:
      for (uint32_t i = 0; i < len; ++i) data[i] = static_cast<unsigned char>(peekFuses(a + i));
      return static_cast<int>(len);
    case SEG_LOCKBITS:
      for (uint32_t i = 0; i < len; ++i) data[i] = static_cast<unsigned char>(peekLockbits(a + i));
      return static_cast<int>(len);
    default: return 0;
  }
}

int Model_carbon::writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                              Segment segment) {
  if (!data || length == 0) return 0;
  if (address > 0xFFFFFFFFul) return 0;
  const uint32_t a = static_cast<uint32_t>(address);
  const uint32_t len = static_cast<uint32_t>(length > 0x7FFFFFFFul ? 0x7FFFFFFFul : length);
  uint32_t count = 0;
  switch (segment) {
    case SEG_PROGRAM: return static_cast<int>(writeFlashB(a, len, data));
    case SEG_DATA:
    case SEG_IO: writeRam(a, len, data, &count); return static_cast<int>(count);
    case SEG_EEPROM: return static_cast<int>(writeEeprom(a, len, data));
    case SEG_REGFILE: return static_cast<int>(writeRegs(a, len, data));
    case SEG_FUSES:
      for (uint32_t i = 0; i < len; ++i) pokeFuses(a + i, data[i]);
      return static_cast<int>(len);
    case SEG_LOCKBITS:
      for (uint32_t i = 0; i < len; ++i) pokeLockbits(a + i, data[i]);
      return static_cast<int>(len);
    default: return 0;
  }
}

// Loads flash words from lines "@<word address> <value>" (hexadecimal; text
// after "//" ignored; lines without a leading @ ignored). A line with @ that
// writes no word is reported; the load fails when any is, or when no word
// was written.
bool Model_carbon::my_readmemh(const char* path) {
  std::FILE* f = path ? std::fopen(path, "r") : nullptr;
  if (!f) {
    std::perror(path ? path : "(null)");
    return false;
  }
  char line[512];
  bool ok = true;
  unsigned written = 0;
  while (std::fgets(line, sizeof line, f)) {
    line[std::strcspn(line, "\r\n")] = '\0';
    if (char* comment = std::strstr(line, "//")) *comment = '\0';
    char* p = line;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (!*p) continue;
    if (*p != '@') continue;
    unsigned address = 0, value = 0;
    char extra = 0;
    const int n = std::sscanf(p, "@%x %x %c", &address, &value, &extra);
    if (n != 2 || address >= flashWords || value > 0xFFFF) {
      std::fprintf(stderr, "readmemh: Read error: %s\n", line);
      ok = false;
      continue;
    }
    pokeFlash(address, value);
    ++written;
  }
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  return ok && written > 0;
}

bool Model_carbon::readmemh(const char* path) {
  const bool ok = my_readmemh(path);
  if (ok) reset(RESET_POWER_ON);
  return ok;
}
