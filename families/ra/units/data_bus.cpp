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
namespace cpu {

namespace {

using qix::cpuside::Port;
using RaMap = ra::Map<Vsim_top>;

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

// The slots whose units answer a read through the peripheral bus; the
// others are read through their registers as the IO table shows them.
bool answersOnSlot(unsigned slot) { return slot == 3 || slot == 4; }

}  // namespace

Port SideBinding::portOf(uint16_t a) {
  if (a < 0x1000) return qix::cpuside::kPortIo;
  if (a < 0x1800) return qix::cpuside::kPortNvm;
  if (a >= 0x8000) return qix::cpuside::kPortFlash;
  return qix::cpuside::kPortMemory;
}

unsigned SideBinding::ioSlotOf(unsigned address) { return kSlotDecode.slot[address & 0xFFFu]; }

// The memory ports: the SRAM writes, then reads the byte at the index (a
// read after a write in the same edge returns the new byte); the boot-ROM
// window, the rows and the flash are read.
uint8_t SideBinding::memoryAccess(Vsim_top& m, Port port, uint16_t a, bool write, uint8_t data) {
  switch (port) {
    case qix::cpuside::kPortMemory:
      if ((a & 0xFF00u) == kSramBase) {
        uint8_t& cell = m.sram[a & m.sram_mask & 0xFFu];
        if (write) cell = data;
        return cell;
      }
      return (a >= 0x1800 && a < 0x2000) ? RaMap::Rom::read(m, a - 0x1800u) : 0;
    case qix::cpuside::kPortNvm:
      return nvmByte(m, a);
    case qix::cpuside::kPortFlash:
      return RaMap::Flash::read(m, a - 0x8000u);
    default:
      return 0;
  }
}

uint8_t SideBinding::ioAnswer(const Vsim_top& m, unsigned slot) {
  if (answersOnSlot(slot)) return static_cast<uint8_t>(Side::slotAnswer(m, slot) >> 1);
  const auto* reg = ra::memoryMap().ioRegister((m.pending_data_write >> 18) & 0xFFFu);
  return reg != nullptr ? reg->read(m) : 0;
}

void SideBinding::acceptance(Vsim_top& m) { sys::irqAccept(m); }

}  // namespace cpu
}  // namespace ra

void Vsim_top::dbus_r085(Vsim_top__Syms*) {}
// The data-bus interface with the core's combinational pieces: the access
// the core makes, the peripheral bus, the answers, the waits, the next PC
// and the fetch request.
void Vsim_top::_combo__TOP__519(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ra::sys::irqLines(m);
  ra::cpu::Side::accessAndSlots(m);
  // The system units' write strobes from the slot words.
  ra::clocks::registerStrobes(m);
  ra::cpu::Side::answersAndNext(m);
}
