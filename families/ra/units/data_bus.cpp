// The RA data bus as the CPU uses it, and the peripheral bus.
//
// The CPU's access word (watch_monitor) is taken on the CPU clock's edge by
// the slave port its address selects:
//   port 0  the boot-ROM window 0x1800-0x1FFF and the SRAM 0x3F00-0x3FFF
//           (a smaller SRAM repeats in its window; the rest of 0x2000-0x7FFF
//           holds nothing: a store is dropped, a load reads 0)
//   port 2  the IO registers 0x0000-0x0FFF, through the IO transfer latch
//   port 3  the NVM controller's registers and the rows and EEPROM at
//           0x1000-0x17FF
//   port 4  the flash at 0x8000-0x8FFF (repeated up to 0xFFFF)
// A load's byte reaches the core in the next cycle: the memory ports latch
// it on the edge; the IO port latches the transfer, which the peripheral bus
// carries to the unit's slot word, and the unit's answer is the byte. A unit
// that gives no answer of its own is read through its register as the IO
// table shows it.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard).
#include "families/ra/memory_map.h"
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/cpu_logic.h"

namespace ra {
namespace dbus {

namespace {

using kivo::units::slot::kRead;
using kivo::units::slot::kSelect;
using kivo::units::slot::kWrite;
using RaMap = ra::Map<Vsim_top>;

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
      {0x040, 0x043, 5},  {0x050, 0x051, 6},  {0x060, 0x067, 7},  {0x070, 0x073, 8},  {0x074, 0x077, 9},
      {0x078, 0x07B, 10}, {0x07C, 0x07F, 11}, {0x080, 0x08F, 12}, {0x090, 0x093, 13}, {0x0A0, 0x0A1, 14},
      {0x0B0, 0x0BF, 32}, {0x100, 0x101, 17}, {0x110, 0x113, 15}, {0x120, 0x123, 21}, {0x140, 0x15F, 20},
      {0x180, 0x1BF, 23}, {0x1C0, 0x1FF, 30}, {0x200, 0x20F, 29}, {0x400, 0x47F, 16}, {0x600, 0x61F, 25},
      {0x670, 0x677, 26}, {0x680, 0x683, 27}, {0x800, 0x80F, 28}, {0x810, 0x81F, 18}, {0x820, 0x827, 22},
      {0xA00, 0xA3F, 19}, {0xA40, 0xA4F, 24}, {0xA80, 0xABF, 33}, {0xF00, 0xF7F, 31},
  };
  SlotDecode d{};
  for (unsigned a = 0; a < 0x1000; ++a) d.slot[a] = 63;
  for (const Range& r : kRanges)
    for (unsigned a = r.first; a <= r.last; ++a) d.slot[a] = r.slot;
  return d;
}
constexpr SlotDecode kSlotDecode = makeSlotDecode();

// A byte of the NVM controller's port: the signature row, the configuration
// row, the fuses, the user row and the EEPROM; the controller's registers
// at 0x1000-0x101F read 0 until the controller answers on this port.
uint8_t nvmByte(const Vsim_top& m, uint16_t a) {
  if (a >= 0x1100 && a < 0x1140) return RaMap::Signature::read(m, a - 0x1100u);
  if (a >= 0x1200 && a < 0x1220) return RaMap::Config::read(m, a - 0x1200u);
  if (a >= 0x1280 && a < 0x12A0) return RaMap::Fuses::read(m, a - 0x1280u);
  if (a >= 0x1300 && a < 0x1320) return RaMap::User::read(m, a - 0x1300u);
  if (a >= 0x1400 && a < 0x1480) return m.eeprom[(a - 0x1400u) & m.eeprom_mask & 0x7Fu];
  return 0;
}

// The SRAM port: write, then read the byte at the index, so a read after a
// write in the same edge returns the new byte.
uint8_t sramAccess(Vsim_top& m, uint16_t address, bool write, uint8_t data) {
  uint8_t& cell = m.sram[address & m.sram_mask & 0xFFu];
  if (write) cell = data;
  return cell;
}

// The CPU registers, the virtual ports and the general-purpose registers
// (0x0000-0x003F) and the sleep controller (0x0050-0x0051): a CPU store
// there through the data bus is held one cycle and takes effect at the edge
// that releases the core, as the IO instructions' writes do.
inline bool lowBlock(uint16_t a) { return (a & 0xFFEu) == 0x050u || (a & 0xFC0u) == 0; }

bool lowBlockWait(const Vsim_top& m) {
  const uint64_t w = m.watch_monitor;
  const uint16_t a = reqAddress(w);
  if (!(w & kReqWrite) || a >= 0x1000 || !lowBlock(a)) return false;
  return !((m.pending_data_write & kWrite) && (m.io_owner & 1u));
}

// The slots whose units answer a read through the peripheral bus; the
// others are read through their registers as the IO table shows them.
bool answersOnSlot(unsigned slot) { return slot == 3 || slot == 4; }

uint8_t ioReadByte(const Vsim_top& m) {
  const bool selected = (m.pending_data_write & kSelect) && m.io_slot < kSlotCount;
  if (!selected) return 0;
  if (answersOnSlot(m.io_slot)) return static_cast<uint8_t>(slotAnswer(m, m.io_slot) >> 1);
  const auto* reg = ra::memoryMap().ioRegister((m.pending_data_write >> 18) & 0xFFFu);
  return reg != nullptr ? reg->read(m) : 0;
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
  uint16_t r = lowBlockWait(m) ? 2u : 0u;
  if (valid) {
    r = 1;  // the access of the last edge is complete
    if (m.dbus_cpu_read & 1u) {
      const uint8_t byte = io ? ioReadByte(m) : m.dbus_read_byte;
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
        if ((a & 0xFF00u) == kSramBase)
          byte = sramAccess(m, a, write, reqData(w));
        else if (a >= 0x1800 && a < 0x2000)
          byte = RaMap::Rom::read(m, a - 0x1800u);
        break;
      case kPortNvm:
        byte = nvmByte(m, a);
        break;
      case kPortFlash:
        byte = RaMap::Flash::read(m, a - 0x8000u);
        break;
      case kPortIo:
        // The IO transfer latch: address, the protection and privilege
        // qualifiers, the byte of a write, and the kind of access.
        p = (p & ~((0xFFFu << 18) | (1u << 1) | (3u << 5))) | (static_cast<uint32_t>(a & 0xFFFu) << 18) |
            (static_cast<uint32_t>(w) & ((1u << 1) | (3u << 5)));
        if (write) p = (p & ~(0xFFu << 10)) | (static_cast<uint32_t>(reqData(w)) << 10);
        // A store to the low block is latched once, at the edge that holds
        // the core; the edge that releases it does not latch it again.
        if (write && lowBlock(a) && !lowBlockWait(m)) break;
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
  if (cpu::resetLine(m, cpu::kResetPeripheral)) base &= ~kWrite;
  for (unsigned k = 0; k < kSlotCount; ++k)
    kivo::units::setSlotWord<kSlotCount>(m.io_bus_lanes, k, base | (latched && k == m.io_slot ? kSelect : 0u));
  m.pending_data_write = latched ? (p | kSelect) : (p & ~kSelect);
}

}  // namespace dbus
}  // namespace ra

void Vsim_top::dbus_r085(Vsim_top__Syms*) {}
// The data-bus interface with the core's combinational pieces: the access
// the core makes, the peripheral bus, the answers, the waits, the next PC
// and the fetch request.
void Vsim_top::_combo__TOP__519(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ra::cpu::accessAndSlots(m);
  // The system units' write strobes from the slot words.
  ra::clocks::registerStrobes(m);
  ra::cpu::answersAndNext(m);
}
