// The MA data bus as the CPU uses it, and the peripheral bus.
//
// The CPU's access word (watch_monitor) is taken on the main-clock edge by
// the slave port its address selects:
//   port 0  the boot-ROM window 0x1800-0x1FFF and the SRAM 0x3800-0x3FFF
//           (the rest of 0x1800-0x7FFF holds nothing: a store is dropped,
//           a load reads 0)
//   port 2  the IO registers 0x0000-0x0FFF, through the IO transfer latch
//   port 3  the NVM controller's registers and the rows and EEPROM at
//           0x1000-0x17FF
//   port 4  the flash at 0x8000-0xBFFF (0xC000-0xFFFF lies beyond it)
// A load's byte reaches the core in the next cycle: the memory ports latch
// it on the edge; the IO port latches the transfer, which the peripheral bus
// carries to the unit's slot word, and the unit's answer is the byte.
// Ports 3 and 4 are the NVM controller's (families/ma/units/nvmctrl.cpp): the
// bus hands it the access as a request word and the controller answers,
// holding the CPU with its wait bit until the byte is there.
#include <cstring>

#include "families/common/units/access_engine.h"
#include "families/ma/units/cpu_logic.h"

namespace ma {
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
      {0x000, 0x003, 0},   {0x004, 0x007, 1},   {0x008, 0x00B, 2},   {0x01C, 0x01F, 3},
      {0x030, 0x03F, 4},   {0x040, 0x043, 5},   {0x050, 0x051, 6},   {0x060, 0x067, 7},
      {0x070, 0x073, 8},   {0x074, 0x077, 9},   {0x078, 0x07B, 10},  {0x07C, 0x07F, 11},
      {0x080, 0x08F, 12},  {0x090, 0x093, 13},  {0x0A0, 0x0A3, 14},  {0x110, 0x113, 15},
      {0x400, 0x47F, 16},  {0x100, 0x101, 17},  {0x810, 0x81F, 18},  {0xA00, 0xA3F, 19},
      {0x140, 0x15F, 20},  {0x120, 0x123, 21},  {0x820, 0x827, 22},  {0x180, 0x1BF, 23},
      {0xA40, 0xA4F, 24},  {0xA50, 0xA5F, 25},  {0x600, 0x63F, 26},  {0x640, 0x65F, 27},
      {0x680, 0x687, 28},  {0x688, 0x68F, 29},  {0x690, 0x697, 30},  {0x6A0, 0x6A7, 31},
      {0x6A8, 0x6AF, 32},  {0x6B0, 0x6B7, 33},  {0x800, 0x80F, 34},  {0x200, 0x20F, 35},
      {0x1C0, 0x1FF, 36},  {0xF00, 0xF7F, 37},  {0x0B0, 0x0BF, 38},  {0xA80, 0xABF, 39},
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

// The SRAM port: a selected bank writes the byte, then reads the byte at the
// index, so a read after a write in the same edge returns the new byte.
uint8_t sramAccess(Vsim_top& m, uint16_t address, bool write, uint8_t data) {
  const unsigned index = address & cpu::kSramMask;
  uint8_t& cell = m.sram_bank[(index >> 10) & 1u][index & 0x3FFu];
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

inline bool nvmPort(unsigned p) { return p == kPortNvm || p == kPortFlash; }

// The NVM controller's answer at port 3 or 4: bit 1 wait, bits 17-2 the data.
uint32_t nvmResponse(const Vsim_top& m, unsigned p) {
  return p == kPortNvm ? m.nvm_port_response : m.flash_port_response;
}
bool nvmHolds(const Vsim_top& m, unsigned p) { return (nvmResponse(m, p) >> 1) & 1u; }

// The latched IO read whose unit asks the CPU to wait (bit 0 of its answer):
// the transfer stays latched and the CPU held until the unit answers.
bool ioReadWaits(const Vsim_top& m) {
  const bool latched = ((m.dbus_cpu_port >> 3) & 1u) && (m.dbus_cpu_port & 7u) == kPortIo && (m.dbus_cpu_read & 1u);
  return latched && (m.pending_data_write & kSelect) && (m.pending_data_write & kRead) && m.io_slot < kSlotCount &&
         (slotAnswer(m, m.io_slot) & 1u);
}

}  // namespace

Port portOf(uint16_t a) {
  if (a < 0x1000) return kPortIo;
  if (a < 0x1800) return kPortNvm;
  if (a >= 0x8000) return kPortFlash;
  return kPortMemory;
}

unsigned ioSlotOf(unsigned address) { return kSlotDecode.slot[address & 0xFFFu]; }

void portRequests(Vsim_top& m) {
  const uint64_t w = m.watch_monitor;
  uint64_t request[5] = {};
  if (w & (kReqRead | kReqWrite))
    request[portOf(reqAddress(w))] =
        kivo::units::access_engine::cpuRequest(w, cpu::resetLine(m, cpu::kResetPeripheral));
  m.nvm_port_request = request[kPortNvm];
  m.flash_port_request = request[kPortFlash];
  uint32_t lanes[7] = {};
  for (unsigned i = 0; i < 5; ++i) {
    const unsigned bit = 42u * i, k = bit >> 5;
    const unsigned __int128 r = static_cast<unsigned __int128>(request[i] & 0x3FFFFFFFFFFull) << (bit & 31u);
    lanes[k] |= static_cast<uint32_t>(r);
    lanes[k + 1] |= static_cast<uint32_t>(r >> 32);
    if (k + 2 < 7) lanes[k + 2] |= static_cast<uint32_t>(r >> 64);
  }
  std::memcpy(m.lane_vector, lanes, sizeof lanes);
}

void answer(Vsim_top& m) {
  const bool valid = (m.dbus_cpu_port >> 3) & 1u;
  const unsigned port = m.dbus_cpu_port & 7u;
  // The NVM controller's ports: the CPU waits while the port it addresses,
  // or the one whose answer it waits for, holds; a read is presented once,
  // so its first cycle does not wait (the wait starts in the next). The
  // access of the last edge is complete once its port no longer holds.
  const uint64_t w = m.watch_monitor;
  const bool access = (w & (kReqRead | kReqWrite)) != 0, reading = (w & kReqRead) != 0;
  const unsigned now = portOf(reqAddress(w));
  bool nvmWait = false, ack = valid;
  for (unsigned p = kPortNvm; p <= kPortFlash; ++p) {
    const bool hold = nvmHolds(m, p), at = access && now == p, waited = valid && port == p;
    if (hold && (at || waited) && !(at && reading)) nvmWait = true;
    if (waited && (hold || at)) ack = false;
  }
  const bool ioWait = ioReadWaits(m);
  if (ioWait) ack = false;
  uint16_t r = (lowBlockWait(m) || ioWait) ? 2u : 0u;
  if (ack) {
    r = 1;  // the access of the last edge is complete
    if (m.dbus_cpu_read & 1u) {
      uint8_t byte = m.dbus_read_byte;
      if (port == kPortIo) {
        // The latched read's unit answers through its slot; an address no
        // unit decodes reads 0.
        const bool selected = (m.pending_data_write & kSelect) && m.io_slot < kSlotCount;
        byte = selected ? static_cast<uint8_t>(slotAnswer(m, m.io_slot) >> 1) : 0;
      } else if (nvmPort(port)) {
        byte = static_cast<uint8_t>(nvmResponse(m, port) >> 2);
      }
      r = static_cast<uint16_t>(r | (byte << 2));
    }
  }
  if (nvmWait) r |= 2u;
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
  if (ioReadWaits(m)) return;  // the read stays latched, the CPU's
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
        if ((a & ~cpu::kSramMask) == cpu::kSramBase)
          byte = sramAccess(m, a, write, reqData(w));
        else if (a >= 0x1800 && a < 0x2000)
          byte = windowByte(m, a);
        break;
      case kPortNvm:
      case kPortFlash:
        break;  // the NVM controller takes the request word and answers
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
  // An access the NVM controller still holds stays the CPU's until answered.
  const unsigned last = m.dbus_cpu_port & 7u;
  const bool held = ((m.dbus_cpu_port >> 3) & 1u) && nvmPort(last) && nvmHolds(m, last);
  if (read || write) {
    m.dbus_cpu_port = static_cast<uint8_t>(port | 8u);
    m.dbus_cpu_read = read;
  } else if (!held) {
    m.dbus_cpu_port = 0;
    m.dbus_cpu_read = 0;
  }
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
}  // namespace ma
