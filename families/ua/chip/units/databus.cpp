// Data bus of the stand-in UA chip.
//
// Data space: 0x00-0x1F the register file, 0x20-0xFF the IO registers,
// 0x100-0x2FF SRAM (held in row address AND 0x1FF of the SRAM memory);
// other addresses read 0 and ignore writes.
//
// The IO registers are decoded from the same description tables the host
// layer builds its registers from: a firmware access reaches the same net
// bits as a host access. A write first stores the fields (read-only fields
// ignore it, an inverted field takes the complement), then the unit that
// owns the address reacts (flags cleared by writing 1, strobes, and so on).
//
// Strobes, held for the CPU cycle of the access: ramwe/ramre with ramadr
// (SRAM data address); iowe/iore with ioadr (IO address, data address -
// 0x20, below data address 0x60; the data address above); regfwe with
// regfadr (register writes).
#include <cstring>

#include "families/ua/chip/chip.h"
#include "families/ua/register_map.h"

namespace ua {
using carbon_rt::loadField;
using carbon_rt::storeField;

void UaChip::buildBusDecode() {
  unsigned next = 0;
  for (uint32_t r = 0; r < regDescriptionCount; ++r) {
    const RegisterDescription& reg = regDescriptions[r];
    for (uint32_t f = 0; f < reg.bitfieldCount; ++f) {
      const BitfieldDescription& d = bitfieldDescriptions[next++];
      for (const carbon_rt::Node& n : nodes()) {
        if (n.memory || djbHash(n.path) != d.netHash) continue;
        BusField b;
        b.storage = n.storage;
        b.bytes = static_cast<uint8_t>(n.bytes);
        b.width = static_cast<uint8_t>(d.width ? d.width : n.width - d.netLsb);
        b.netLsb = static_cast<uint8_t>(d.netLsb);
        b.position = static_cast<uint8_t>(d.position);
        b.access = static_cast<uint8_t>(d.accessMode);
        b.writeMode = static_cast<uint8_t>(d.writeMode);
        if (reg.address >= 0x20 && reg.address < 0x100) busFields[reg.address - 0x20].push_back(b);
        break;
      }
    }
  }
}

uint8_t UaChip::ioRead(uint16_t address) {
  if (address < 0x20 || address >= 0x100) return 0;
  unsigned v = 0;
  for (const BusField& f : busFields[address - 0x20]) {
    if (!(f.access & kRead)) continue;
    uint64_t bits = (loadField(f.storage, f.bytes) >> f.netLsb) & ((1ull << f.width) - 1);
    v |= static_cast<unsigned>(bits << f.position);
  }
  return static_cast<uint8_t>(v);
}

void UaChip::ioStore(uint16_t address, uint8_t value) {
  if (address < 0x20 || address >= 0x100) return;
  for (const BusField& f : busFields[address - 0x20]) {
    if (!(f.access & kWrite)) continue;
    uint64_t mask = (1ull << f.width) - 1;
    uint64_t bits = static_cast<uint64_t>(value >> f.position);
    if (f.writeMode == kInvert) bits = ~bits;
    uint64_t old = loadField(f.storage, f.bytes);
    storeField(f.storage, f.bytes, (old & ~(mask << f.netLsb)) | ((bits & mask) << f.netLsb));
  }
}

void UaChip::clearStrobes() {
  ramwe = ramre = iowe = iore = regfwe = eewe = eere = 0;
}

uint8_t UaChip::readData(uint16_t a) {
  if (a < 0x20) return regfile[a];
  if (a < 0x100) {
    iore = 1;
    ioadr = a < 0x60 ? static_cast<uint16_t>(a - 0x20) : a;
    return ioRead(a);
  }
  if (a < kSramEnd) {
    ramre = 1;
    ramadr = a;
    return sram[a & 0x1FF];
  }
  return 0;
}

void UaChip::writeData(uint16_t a, uint8_t v) {
  if (a < 0x20) {
    regfile[a] = v;
    regfwe = 1;
    regfadr = static_cast<uint8_t>(a);
    return;
  }
  if (a < 0x100) {
    iowe = 1;
    ioadr = a < 0x60 ? static_cast<uint16_t>(a - 0x20) : a;
    const uint8_t old = ioRead(a);
    ioStore(a, v);
    sysctrlWrite(a, v, old);
    timersWrite(a, v, old);
    usartWrite(a, v, old);
    eepromWrite(a, v, old);
    wdtWrite(a, v, old);
    return;
  }
  if (a < kSramEnd) {
    ramwe = 1;
    ramadr = a;
    sram[a & 0x1FF] = v;
  }
}

}  // namespace ua
