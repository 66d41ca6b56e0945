// The data-bus interface: the CPU's data-bus side, the address decode, the
// bus-clock registers, the ROM-window read and the sequencer flags.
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
// it on the edge; the IO port latches the transfer, which the IO bus carries
// to the unit's slot word, and the unit's answer is the byte. Ports 3 and 4
// are the NVM controller's (families/pa/units/nvmctrl.cpp): the bus hands it
// the access as a request word and the controller answers, holding the CPU
// with its wait bit until the byte is there.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). The
// CPU's side of the bus runs with the core (families/pa/units/cpu.cpp, in
// _combo__TOP__566 and on the main clock); a step with nothing left to do is
// an empty function, so a pass runs it without changing the state.
#include <cstring>

#include "families/common/units/access_engine.h"
#include "families/pa/units/cpu_logic.h"

namespace pa {
namespace dbus {

namespace {

using kivo::units::slot::kRead;
using kivo::units::slot::kSelect;
using kivo::units::slot::kWrite;

// The CPU's access word (the shared core's layout).
constexpr uint64_t kReqWrite = 1ull << 7;
constexpr uint64_t kReqRead = 1ull << 8;
inline uint16_t reqAddress(uint64_t w) { return static_cast<uint16_t>(w >> 17); }
inline uint8_t reqData(uint64_t w) { return static_cast<uint8_t>(w >> 9); }

// The IO bus's slot of each IO address (63: none).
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
      {0x074, 0x077, 10}, {0x078, 0x07B, 11}, {0x07C, 0x07F, 12}, {0x080, 0x08F, 13}, {0x090, 0x093, 14},
      {0x0A0, 0x0A3, 15}, {0x110, 0x113, 16}, {0x400, 0x4FF, 17}, {0x100, 0x101, 18}, {0x8A0, 0x8AF, 19},
      {0xA00, 0xA3F, 20}, {0x140, 0x15F, 21}, {0x120, 0x123, 22}, {0x8C0, 0x8C7, 23}, {0x180, 0x1BF, 24},
      {0xA80, 0xA8F, 25}, {0xA90, 0xA9F, 26}, {0x600, 0x63F, 27}, {0x680, 0x687, 28}, {0x800, 0x80F, 29},
      {0x820, 0x82F, 30}, {0x5E0, 0x5EF, 31}, {0x1C0, 0x1FF, 32}, {0xF00, 0xF7F, 33}, {0x0C0, 0x0CF, 34},
      {0x0B0, 0x0BF, 35},
  };
  SlotDecode d{};
  for (unsigned a = 0; a < 0x1000; ++a) d.slot[a] = 63;
  for (const Range& r : kRanges)
    for (unsigned a = r.first; a <= r.last; ++a) d.slot[a] = r.slot;
  return d;
}
constexpr SlotDecode kSlotDecode = makeSlotDecode();

uint8_t windowByte(const Vsim_top& m, uint16_t address) {
  const unsigned i = (address - kBootPc) & 0x7FFu;
  return static_cast<uint8_t>(m.rom_window[i >> 2] >> (8u * (i & 3u)));
}

// The SRAM port: 16-bit cells, the byte lane by address bit 0; a write comes
// first, so a read after a write in the same edge returns the new byte.
uint8_t sramAccess(Vsim_top& m, uint16_t address, bool write, uint8_t data) {
  const unsigned index = address & cpu::kSramMask;
  uint16_t& cell = m.sram_words[index >> 1];
  const unsigned shift = 8u * (index & 1u);
  if (write) cell = static_cast<uint16_t>((cell & ~(0xFFu << shift)) | (static_cast<unsigned>(data) << shift));
  return static_cast<uint8_t>(cell >> shift);
}

// The CPU registers, the ports and the general-purpose registers
// (0x0000-0x003F) and the sleep controller (0x0050-0x0051): a CPU store
// there through the data bus is held one cycle and takes effect at the edge
// that releases the core, as the IO instructions' writes do.
inline bool lowBlock(uint16_t a) { return (a & 0xFFEu) == 0x050u || (a & 0xFC0u) == 0; }

bool lowBlockWait(const Vsim_top& m) {
  const uint64_t w = m.watch_monitor;
  const uint16_t a = reqAddress(w);
  if (!(w & kReqWrite) || a >= 0x1000 || !lowBlock(a)) return false;
  return !((m.pending_data_write & (kWrite << 1)) && (m.io_owner & 1u));
}

inline bool nvmPort(unsigned p) { return p == kPortNvm || p == kPortFlash; }

// The NVM controller's answer at port 3 or 4: bit 1 wait, bits 17-2 the data.
uint32_t nvmResponse(const Vsim_top& m, unsigned p) {
  return p == kPortNvm ? m.nvm_port_response : m.flash_port_response;
}
bool nvmHolds(const Vsim_top& m, unsigned p) { return (nvmResponse(m, p) >> 1) & 1u; }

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
  uint16_t r = lowBlockWait(m) ? 2u : 0u;
  if (ack) {
    r = 1;  // the access of the last edge is complete
    if (m.dbus_cpu_read & 1u) {
      uint8_t byte = m.dbus_read_byte;
      if (port == kPortIo) {
        // The latched read's unit answers through its slot; an address no
        // unit decodes reads 0.
        const bool selected = (m.pending_data_write & (kSelect << 1)) && m.io_slot < kSlotCount;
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

// pending_data_write holds the latched IO transfer in PA's slot layout: the
// shared layout one bit higher, bits 1-0 the master code.
void clock(Vsim_top& m) {
  if (cpu::resetLine(m, cpu::kResetPeripheral)) {
    m.dbus_cpu_port = 0;
    m.dbus_cpu_read = 0;
    m.pending_data_write &= 3u | (kSelect << 1);
    m.io_owner = 0;
    return;
  }
  const uint64_t w = m.watch_monitor;
  const bool read = (w & kReqRead) != 0, write = (w & kReqWrite) != 0;
  const uint16_t a = reqAddress(w);
  const Port port = portOf(a);
  uint32_t p = m.pending_data_write & ~((kRead | kWrite) << 1);
  m.io_owner = 0;
  if (read || write) {
    uint8_t byte = 0;
    switch (port) {
      case kPortMemory:
        if ((a & ~cpu::kSramMask) == kSramBase)
          byte = sramAccess(m, a, write, reqData(w));
        else if (a >= kBootPc && a < 0x2000)
          byte = windowByte(m, a);
        break;
      case kPortNvm:
      case kPortFlash:
        break;  // the NVM controller takes the request word and answers
      case kPortIo: {
        // The IO transfer latch: address, the protection and boot-ROM
        // qualifiers (req bits 2 and 6), the byte of a write, and the kind
        // of access; master code 0, the CPU.
        constexpr uint32_t kQualifiers = (1u << 1) | (3u << 5);
        p = (p & ~((0xFFFu << 19) | (kQualifiers << 1) | 3u)) | (static_cast<uint32_t>(a & 0xFFFu) << 19) |
            ((static_cast<uint32_t>(w) & kQualifiers) << 1);
        if (write) p = (p & ~(0xFFu << 11)) | (static_cast<uint32_t>(reqData(w)) << 11);
        // A store to the low block is latched once, at the edge that holds
        // the core; the edge that releases it does not latch it again.
        if (write && lowBlock(a) && !lowBlockWait(m)) break;
        p |= ((write ? kWrite : 0u) | (read ? kRead : 0u)) << 1;
        m.io_owner = 1;
        m.io_slot = static_cast<uint8_t>(ioSlotOf(a));
        break;
      }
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
  const uint32_t p = m.pending_data_write & 0x7FFFFFFFu;
  const bool latched = m.io_owner != 0 && (p & ((kRead | kWrite) << 1)) && m.io_slot < kSlotCount;
  uint32_t base = p & ~(kSelect << 1) & ~3u;
  base |= (m.io_owner & 2u);  // the debug master's own accesses: master code 2
  if (cpu::resetLine(m, cpu::kResetPeripheral)) base &= ~(kWrite << 1);
  for (unsigned k = 0; k < kSlotCount; ++k)
    kivo::units::setBits(m.io_bus_lanes, k * kSlotBits, kSlotBits,
                         base | (latched && k == m.io_slot ? (kSelect << 1) : 0u));
  m.pending_data_write = latched ? (p | (kSelect << 1)) : (p & ~(kSelect << 1));
}

}  // namespace dbus
}  // namespace pa

// The ROM-window read: the fetch path's registered read of the window
// (families/common/qix_cpu_wiring.h), which runs with the core's edge.
void Vsim_top::_sequent__TOP__265(Vsim_top__Syms*) {}
// The data-bus interface's bus-clock registers.
void Vsim_top::bus_clock_registers(Vsim_top__Syms*) {}
// The CPU's data-bus side nets: the core's access word and the IO bus's slot
// words (the access comes first, the units' answers after them).
void Vsim_top::_combo__TOP__383(Vsim_top__Syms* s) { pa::cpu::accessAndSlots(*s->top_model); }
// The CPU's data-bus side nets.
void Vsim_top::_combo__TOP__496(Vsim_top__Syms*) {}
// The bus access word's master code and strobe, the IO slot index and read-back.
void Vsim_top::_combo__TOP__546(Vsim_top__Syms*) {}
// Seq_state4_enter, seq_state4_leave and seq_event_flag.
void Vsim_top::seq_state_flags(Vsim_top__Syms*) {}
// Seq_fetch_flag and seq_bus_flag.
void Vsim_top::seq_fetch_flags(Vsim_top__Syms*) {}
// Bus_xor_word and bus_parity_flag.
void Vsim_top::bus_xor_word(Vsim_top__Syms*) {}
// The data-bus interface and address decode: the units' answers, the core's
// waits, its next PC and the fetch request.
void Vsim_top::_combo__TOP__566(Vsim_top__Syms* s) { pa::cpu::answersAndNext(*s->top_model); }
