// The data bus of the chips of the KA design as the CPU uses it, and the
// peripheral bus behind its IO port.
//
// The CPU's access word (watch_monitor) is taken on the main-clock edge by
// the slave port its address selects:
//   port 0  0x1800-0x7FFF: the boot-ROM window and the SRAM (the family
//           says which addresses hold what)
//   port 2  the IO registers 0x0000-0x0FFF, through the IO transfer latch
//   port 3  the NVM controller's registers, the rows and the EEPROM at
//           0x1000-0x17FF
//   port 4  the flash at 0x8000-0xFFFF
// A load's byte reaches the core in the next cycle: the memory ports latch
// it on the edge; the IO port latches the transfer, which the peripheral bus
// carries to the unit's slot word, and the unit's answer is the byte.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kSlotCount                       slots of the peripheral bus
//   kResetPeripheral                 bit of reset_lines: the data bus's and
//                                    the peripheral registers' reset
//   static unsigned ioSlotOf(unsigned address)    slot of an IO address (63: none)
//   static uint8_t memoryPort(Model&, uint16_t a, bool write, uint8_t data)
//                                    port 0's access (stores only where
//                                    the SRAM is; holes read 0)
//   static uint8_t nvmByte(const Model&, uint16_t a)     port 3's read
//   static uint8_t flashByte(const Model&, uint16_t a)   port 4's read
//   static bool lowBlock(uint16_t a)  (optional) IO addresses whose stores
//                                    through the data bus hold the core one
//                                    cycle, as the IO instructions' writes
//                                    do; none when not given
//
// and the family's state carries the bus fields named below.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/units/io_slots.h"

namespace qix {
namespace dbus {

// Slave ports of the data bus.
enum Port : uint8_t { kPortMemory = 0, kPortIo = 2, kPortNvm = 3, kPortFlash = 4 };

inline Port portOf(uint16_t a) {
  if (a < 0x1000) return kPortIo;
  if (a < 0x1800) return kPortNvm;
  if (a >= 0x8000) return kPortFlash;
  return kPortMemory;
}

// The peripheral bus's slot of each IO address (63: none), built from a
// list of address ranges.
struct SlotRange {
  uint16_t first, last;
  uint8_t slot;
};
struct SlotDecode {
  uint8_t slot[0x1000];
};
template <std::size_t N>
constexpr SlotDecode makeSlotDecode(const SlotRange (&ranges)[N]) {
  SlotDecode d{};
  for (unsigned a = 0; a < 0x1000; ++a) d.slot[a] = 63;
  for (const SlotRange& r : ranges)
    for (unsigned a = r.first; a <= r.last; ++a) d.slot[a] = r.slot;
  return d;
}

// A byte of the boot-ROM window at 0x1800-0x1FFF.
template <class M>
uint8_t windowByte(const M& m, uint16_t address) {
  const unsigned i = (address - 0x1800u) & 0x7FFu;
  return static_cast<uint8_t>(m.rom_window[i >> 2] >> (8u * (i & 3u)));
}

// A byte of the rows and EEPROM at 0x1100-0x14FF (two data bytes per
// 16-bit signature cell); 0 elsewhere in the NVM port's range, where the
// controller's own registers answer through the controller.
template <class M>
uint8_t rowByte(const M& m, uint16_t a) {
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

template <class B>
struct Bus {
  using M = typename B::Model;
  static constexpr unsigned kSlots = B::kSlotCount;

  static constexpr uint64_t kReqWrite = 1ull << 7;
  static constexpr uint64_t kReqRead = 1ull << 8;
  static uint16_t reqAddress(uint64_t w) { return static_cast<uint16_t>(w >> 17); }
  static uint8_t reqData(uint64_t w) { return static_cast<uint8_t>(w >> 9); }
  static bool resetLine(const M& m) { return ((m.reset_lines >> B::kResetPeripheral) & 1u) != 0; }

  static uint32_t slotWord(const M& m, unsigned k) { return kivo::units::slotWord<kSlots>(m.io_bus_lanes, k); }
  static uint16_t slotAnswer(const M& m, unsigned k) {
    return kivo::units::slotAnswer<kSlots>(m.io_slot_response, k);
  }
  static void setSlotAnswer(M& m, unsigned k, uint16_t answer) {
    kivo::units::setSlotAnswer<kSlots>(m.io_slot_response, k, answer);
  }

  template <class T = B>
  static auto lowBlockOf(uint16_t a, int) -> decltype(T::lowBlock(a)) {
    return T::lowBlock(a);
  }
  static bool lowBlockOf(uint16_t, long) { return false; }

  // A store to the low block waits one cycle for the latched transfer.
  static bool lowBlockWait(const M& m) {
    using kivo::units::slot::kWrite;
    const uint64_t w = m.watch_monitor;
    const uint16_t a = reqAddress(w);
    if (!(w & kReqWrite) || a >= 0x1000 || !lowBlockOf(a, 0)) return false;
    return !((m.pending_data_write & kWrite) && (m.io_owner & 1u));
  }

  // cpu_read_return from the last edge's access.
  static void answer(M& m) {
    using kivo::units::slot::kSelect;
    const bool valid = (m.dbus_cpu_port >> 3) & 1u;
    const bool io = (m.dbus_cpu_port & 7u) == kPortIo;
    uint16_t r = lowBlockWait(m) ? 2u : 0u;
    if (valid) {
      r = 1;  // the access of the last edge is complete
      if (m.dbus_cpu_read & 1u) {
        uint8_t byte = m.dbus_read_byte;
        if (io) {
          // The latched read's unit answers through its slot; an address no
          // unit decodes reads 0.
          const bool selected = (m.pending_data_write & kSelect) && m.io_slot < kSlots;
          byte = selected ? static_cast<uint8_t>(slotAnswer(m, m.io_slot) >> 1) : 0;
        }
        r = static_cast<uint16_t>(r | (byte << 2));
      }
    }
    m.cpu_read_return = r;
  }

  // The ports' edge: the memories, the row and flash reads, the IO transfer latch.
  static void clock(M& m) {
    using kivo::units::slot::kRead;
    using kivo::units::slot::kSelect;
    using kivo::units::slot::kWrite;
    if (resetLine(m)) {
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
          byte = B::memoryPort(m, a, write, reqData(w));
          break;
        case kPortNvm:
          byte = B::nvmByte(m, a);
          break;
        case kPortFlash:
          byte = B::flashByte(m, a);
          break;
        case kPortIo:
          // The IO transfer latch: address, the protection and privilege
          // qualifiers, the byte of a write, and the kind of access.
          p = (p & ~((0xFFFu << 18) | (1u << 1) | (3u << 5))) | (static_cast<uint32_t>(a & 0xFFFu) << 18) |
              (static_cast<uint32_t>(w) & ((1u << 1) | (3u << 5)));
          if (write) p = (p & ~(0xFFu << 10)) | (static_cast<uint32_t>(reqData(w)) << 10);
          // A store to the low block is latched once, at the edge that holds
          // the core; the edge that releases it does not latch it again.
          if (write && lowBlockOf(a, 0) && !lowBlockWait(m)) break;
          p |= (write ? kWrite : 0u) | (read ? kRead : 0u);
          m.io_owner = 1;
          m.io_slot = static_cast<uint8_t>(B::ioSlotOf(a));
          break;
      }
      m.dbus_read_byte = byte;
    }
    m.pending_data_write = p;
    m.dbus_cpu_port = static_cast<uint8_t>((read || write) ? (port | 8u) : 0u);
    m.dbus_cpu_read = read;
  }

  // The latched transfer copied to every slot word, the select bit in the
  // addressed slot's word only.
  static void fanOut(M& m) {
    using kivo::units::slot::kRead;
    using kivo::units::slot::kSelect;
    using kivo::units::slot::kWrite;
    const uint32_t p = m.pending_data_write & 0x3FFFFFFFu;
    const bool latched = m.io_owner != 0 && (p & (kRead | kWrite)) && m.io_slot < kSlots;
    uint32_t base = p & ~kSelect & ~1u;
    base |= (m.io_owner >> 1) & 1u;  // the debug master's own accesses
    // No register takes a write while the reset holds the peripheral registers.
    if (resetLine(m)) base &= ~kWrite;
    for (unsigned k = 0; k < kSlots; ++k)
      kivo::units::setSlotWord<kSlots>(m.io_bus_lanes, k, base | (latched && k == m.io_slot ? kSelect : 0u));
    m.pending_data_write = latched ? (p | kSelect) : (p & ~kSelect);
  }
};

}  // namespace dbus
}  // namespace qix
