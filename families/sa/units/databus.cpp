// The SA data bus as the CPU uses it, and the peripheral bus.
//
// The CPU's access word (watch_monitor) is taken on the main-clock edge by
// the slave port its address selects:
//   port 0  the boot-ROM window 0x1800-0x1FFF (read only) and the SRAM from
//           its configured start (sram_base) to 0x3FFF; the rest of
//           0x1800-0x7FFF holds nothing: a store there is dropped and a load
//           reads 0, so a stray pointer never reaches the SRAM
//   port 2  the IO registers 0x0000-0x0FFF, through the IO transfer latch
//   port 3  the NVM controller's registers and the rows and EEPROM at
//           0x1000-0x17FF
//   port 4  the flash at 0x8000-0xBFFF (the configured flash size repeats in
//           it; 0xC000-0xFFFF reads 0)
// A load's byte reaches the core in the next cycle: the memory ports latch
// it on the edge; the IO port latches the transfer, which the peripheral bus
// carries to the unit's slot word, and the unit's answer is the byte.
#include "families/sa/units/cpu_logic.h"

namespace sa {
namespace dbus {

namespace {

using kivo::units::slot::kRead;
using kivo::units::slot::kSelect;
using kivo::units::slot::kWrite;

constexpr uint64_t kReqWrite = 1ull << 7;
constexpr uint64_t kReqRead = 1ull << 8;
inline uint16_t reqAddress(uint64_t w) { return static_cast<uint16_t>(w >> 17); }
inline uint8_t reqData(uint64_t w) { return static_cast<uint8_t>(w >> 9); }

// The peripheral bus's slot of each IO address (63: none).
struct SlotDecode {
  uint8_t slot[0x1000];
};
constexpr SlotDecode makeSlotDecode() {
  struct Range {
    uint16_t first, last;
    uint8_t slot;
  };
  constexpr Range kRanges[] = {
      {0x000, 0x003, 0},  {0x004, 0x007, 1},  {0x008, 0x00B, 2},  {0x01C, 0x01F, 3},  {0x030, 0x03F, 4},
      {0x040, 0x043, 5},  {0x050, 0x051, 6},  {0x060, 0x067, 7},  {0x06E, 0x06F, 8},  {0x070, 0x073, 9},
      {0x074, 0x077, 10}, {0x078, 0x07B, 11}, {0x080, 0x08F, 12}, {0x090, 0x093, 13}, {0x0A0, 0x0A3, 14},
      {0x0B0, 0x0BF, 32}, {0x100, 0x101, 17}, {0x110, 0x113, 15}, {0x120, 0x123, 21}, {0x140, 0x15F, 20},
      {0x180, 0x1BF, 23}, {0x1C0, 0x1FF, 30}, {0x200, 0x20F, 29}, {0x400, 0x47F, 16}, {0x600, 0x63F, 25},
      {0x680, 0x687, 26}, {0x6A0, 0x6A7, 27}, {0x800, 0x80F, 28}, {0x810, 0x81F, 18}, {0x820, 0x827, 22},
      {0xA00, 0xA3F, 19}, {0xA40, 0xA4F, 24}, {0xF00, 0xF7F, 31},
  };
  SlotDecode d{};
  for (unsigned a = 0; a < 0x1000; ++a) d.slot[a] = 63;
  for (const Range& r : kRanges)
    for (unsigned a = r.first; a <= r.last; ++a) d.slot[a] = r.slot;
  return d;
}
constexpr SlotDecode kSlotDecode = makeSlotDecode();

uint8_t windowByte(const Vsim_top& m, uint16_t address) {
  const unsigned i = (address - 0x1800u) & 0x7FFu;
  return static_cast<uint8_t>(m.rom_window[i >> 2] >> (8u * (i & 3u)));
}

// A byte of the rows and EEPROM at 0x1100-0x14FF; the NVM controller's
// registers at 0x1000-0x100F answer through that unit's port (0 until it
// is bound). A signature cell is 16 bits: two data bytes each.
uint8_t nvmByte(const Vsim_top& m, uint16_t a) {
  if (a >= 0x1100 && a < 0x1140) {
    const unsigned i = a - 0x1100u;
    return static_cast<uint8_t>(m.signature_row[(i >> 1) & 31u] >> (8u * (i & 1u)));
  }
  if (a >= 0x1200 && a < 0x1220) return m.config_row[a - 0x1200u];
  if (a >= 0x1280 && a < 0x12A0) return m.fuse_row[a - 0x1280u];
  if (a >= 0x1300 && a < 0x1320) return m.user_row[a - 0x1300u];
  if (a >= 0x1400 && a < 0x1500) return m.eeprom_array[a - 0x1400u];
  return 0;
}

uint8_t flashByte(const Vsim_top& m, uint16_t a) {
  if (a >= 0xC000) return 0;  // beyond the 16 KB window
  const unsigned i = a - 0x8000u;
  const unsigned word = (i >> 1) & m.flash_word_mask & (cpu::kFlashWords - 1u);
  return static_cast<uint8_t>(m.flash_array[word] >> (8u * (i & 1u)));
}

// The SRAM from its configured start to the top of the data space.
inline bool inSram(const Vsim_top& m, uint16_t a) { return a >= m.sram_base && a < 0x4000; }

// The SRAM port: a store writes the byte, then the port reads the byte at
// the index, so a read after a write in the same edge returns the new byte.
uint8_t sramAccess(Vsim_top& m, uint16_t address, bool write, uint8_t data) {
  uint8_t& cell = m.sram[address & m.sram_addr_mask & (sa::kSramBytes - 1u)];
  if (write) cell = data;
  return cell;
}

}  // namespace

Port portOf(uint16_t a) {
  if (a < 0x1000) return kPortIo;
  if (a < 0x1800) return kPortNvm;
  if (a >= 0x8000) return kPortFlash;
  return kPortMemory;
}

unsigned ioSlotOf(unsigned address) { return kSlotDecode.slot[address & 0xFFFu]; }

void answer(Vsim_top& m) {
  const bool valid = (m.dbus_cpu_port >> 3) & 1u;
  const bool io = (m.dbus_cpu_port & 7u) == kPortIo;
  uint16_t r = 0;
  if (valid) {
    r = 1;  // the access of the last edge is complete
    if (m.dbus_cpu_read & 1u) {
      uint8_t byte = m.dbus_read_byte;
      if (io) {
        // The latched read's unit answers through its slot; an address no
        // unit decodes reads 0.
        const bool selected = (m.pending_data_write & kSelect) && m.io_slot < kSlotCount;
        byte = selected ? static_cast<uint8_t>(slotAnswer(m, m.io_slot) >> 1) : 0;
      }
      r = static_cast<uint16_t>(r | (byte << 2));
    }
  }
  m.cpu_read_return = r;
}

void clock(Vsim_top& m) {
  if (cpu::resetLine(m, cpu::kResetPeripheral)) {
    m.dbus_cpu_port = 0;
    m.dbus_cpu_read = 0;
    m.pending_data_write &= 1u | kSelect;
    m.io_owner = 0;
    return;
  }
  const uint64_t w = m.watch_monitor;
  const bool read = (w & kReqRead) != 0, write = (w & kReqWrite) != 0;
  const uint16_t a = reqAddress(w);
  const Port port = portOf(a);
  uint32_t p = m.pending_data_write & ~(kRead | kWrite);
  m.io_owner = 0;
  if (read || write) {
    uint8_t byte = 0;
    switch (port) {
      case kPortMemory:
        if (inSram(m, a))
          byte = sramAccess(m, a, write, reqData(w));
        else if (a < 0x2000)
          byte = windowByte(m, a);
        break;
      case kPortNvm:
        byte = nvmByte(m, a);
        break;
      case kPortFlash:
        byte = flashByte(m, a);
        break;
      case kPortIo:
        // The IO transfer latch: address, the protection and privilege
        // qualifiers, the byte of a write, and the kind of access.
        p = (p & ~((0xFFFu << 18) | (1u << 1) | (3u << 5))) | (static_cast<uint32_t>(a & 0xFFFu) << 18) |
            (static_cast<uint32_t>(w) & ((1u << 1) | (3u << 5)));
        if (write) p = (p & ~(0xFFu << 10)) | (static_cast<uint32_t>(reqData(w)) << 10);
        p |= (write ? kWrite : 0u) | (read ? kRead : 0u);
        m.io_owner = 1;
        m.io_slot = static_cast<uint8_t>(ioSlotOf(a));
        break;
    }
    m.dbus_read_byte = byte;
  }
  m.pending_data_write = p;
  m.dbus_cpu_port = static_cast<uint8_t>((read || write) ? (port | 8u) : 0u);
  m.dbus_cpu_read = read;
}

void fanOut(Vsim_top& m) {
  const uint32_t p = m.pending_data_write & 0x3FFFFFFFu;
  const bool latched = m.io_owner != 0 && (p & (kRead | kWrite)) && m.io_slot < kSlotCount;
  uint32_t base = p & ~kSelect & ~1u;
  base |= (m.io_owner >> 1) & 1u;  // the debug master's own accesses
  // No register takes a write while the block reset holds the system units.
  if (cpu::resetLine(m, cpu::kResetPeripheral)) base &= ~kWrite;
  for (unsigned k = 0; k < kSlotCount; ++k)
    kivo::units::setSlotWord<kSlotCount>(m.io_bus_lanes, k, base | (latched && k == m.io_slot ? kSelect : 0u));
  m.pending_data_write = latched ? (p | kSelect) : (p & ~kSelect);
}

}  // namespace dbus
}  // namespace sa
