// The NA processor and its data bus: the shared Qix core
// (families/common/qix_cpu_core.h) with its wiring and fetch path
// (qix_cpu_wiring.h) bound to NA's fields, the CPU register block at IO
// 0x0030-0x003F with the configuration-change protection
// (families/common/units/cpu_registers.h), the flash's answer to the fetch,
// and the data bus's slave ports.
//
// The core runs on the CPU clock, gated_clocks bit 0 (the main clock). After
// a reset that sets IO 0x0042 bit 0 the core starts in the boot ROM at word
// 0x0C00 (data 0x1800) and fetches from the ROM until the boot program ends
// the boot phase; otherwise at word 0 from the flash.
//
// The data bus takes the CPU's access word (watch_monitor) on the CPU clock's
// edge; a load's byte reaches the core in the next cycle. Its slaves:
//   IO 0x0000-0x0FFF   the CPU register block (0x30-0x3F) and the reset
//                      controller (0x40-0x43) through the peripheral bus, whose
//                      words carry the access to them in the next cycle; a
//                      store to the register block holds the core one cycle,
//                      so that the block takes it at the edge that releases the
//                      core. The registers of the units whose logic has not
//                      joined the model answer as plain bytes: the access reads
//                      or stores the register as the debug map holds it.
//   0x1000-0x17FF      the NVM controller's registers (as plain bytes) and the
//                      rows: signature 0x1100 (two bytes a cell), configuration
//                      0x1200, fuses 0x1280, user row 0x1300, EEPROM 0x1400;
//                      the NVM controller is not built, so stores to the rows
//                      are dropped.
//   0x8000-0x9FFF      the flash (0xA000-0xFFFF reads 0)
//   anything else      the SRAM, which has no range check: the cell is the
//                      address AND the SRAM index mask, so 0x1800-0x3DFF and
//                      0x4000-0x7FFF reach SRAM too (a load of the boot ROM's
//                      window reads SRAM), and on a 256-byte SRAM 0x3E00-0x3EFF
//                      repeats 0x3F00-0x3FFF.
#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/cpu_registers.h"
#include "families/na/memory_map.h"
#include "families/na/units/sys.h"

namespace {

using namespace na::sys;
using kivo::units::slot::kRead;
using kivo::units::slot::kSelect;
using kivo::units::slot::kWrite;

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = 0x0FFF;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = 0x0C00;
  static constexpr unsigned kBootRomWords = 349;
  // The stack folds into the SRAM window: SP bits 8:0 within 0x3E00.
  static constexpr uint16_t kSramBase = 0x3E00;
  static constexpr uint16_t kSramMask = 0x01FF;
  static constexpr unsigned kResetCore = na::sys::kResetCore;
  static constexpr unsigned kResetPeripheral = na::sys::kResetPeripheral;
  // A CPU reset clears r0-r31 (the boot program relies on r10 and r19 being 0).
  static constexpr bool kKeepRegisters = false;
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

struct RegisterBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = kPortCpuRegs;
  static constexpr unsigned kResetCore = na::sys::kResetCore;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { setAnswer(m, s, answer); }
};
using RegisterBlock = qix::cpureg::Block<RegisterBinding>;

constexpr uint64_t kReqWrite = 1ull << 7;
constexpr uint64_t kReqRead = 1ull << 8;
inline uint16_t reqAddress(uint64_t w) { return static_cast<uint16_t>(w >> 17); }
inline uint8_t reqData(uint64_t w) { return static_cast<uint8_t>(w >> 9); }

enum Port : uint8_t { kPortSram = 0, kPortIo = 2, kPortNvm = 3, kPortFlash = 4 };

Port portOf(uint16_t a) {
  if (a < 0x1000) return kPortIo;
  if (a < 0x1800) return kPortNvm;
  if (a >= 0x8000) return kPortFlash;
  return kPortSram;
}

// The peripheral-bus port of an IO address whose unit has logic; kPorts for
// the registers that answer as plain bytes.
unsigned portOfIo(unsigned a) {
  if ((a & 0xFF0u) == 0x030u) return kPortCpuRegs;
  if ((a & 0xFFCu) == 0x040u) return kPortRstctrl;
  return kPorts;
}

// A register of a unit without logic of its own, as the debug map holds it.
uint8_t plainRead(const Vsim_top& m, uint16_t a) {
  uint32_t v = 0;
  na::memoryMap().peek(m, a, 1, 4, v);
  return static_cast<uint8_t>(v);
}
void plainWrite(Vsim_top& m, uint16_t a, uint8_t d) { na::memoryMap().poke(m, a, 1, 4, d); }

uint8_t nvmByte(const Vsim_top& m, uint16_t a) {
  if (a < 0x1010) return plainRead(m, a);
  if (a >= 0x1100 && a < 0x1140) {
    const unsigned i = a - 0x1100u;
    return static_cast<uint8_t>(m.signature_row[(i >> 1) & 31u] >> (8u * (i & 1u)));
  }
  if (a >= 0x1200 && a < 0x1220) return m.config_row[a - 0x1200u];
  if (a >= 0x1280 && a < 0x12A0) return m.fuse_row[a - 0x1280u];
  if (a >= 0x1300 && a < 0x1320) return m.user_row[a - 0x1300u];
  if (a >= 0x1400 && a < 0x1480) return m.eeprom_array[a - 0x1400u];
  return 0;
}

uint8_t flashByte(const Vsim_top& m, uint16_t a) {
  if (a >= 0xA000) return 0;
  const unsigned i = a - 0x8000u;
  return static_cast<uint8_t>(m.flash_array[(i >> 1) & 0x0FFFu] >> (8u * (i & 1u)));
}

// The SRAM port: a write, then the byte at the cell.
uint8_t sramAccess(Vsim_top& m, uint16_t a, bool write, uint8_t data) {
  uint8_t& cell = m.sram[a & m.sram_addr_mask & 0x1FFu];
  if (write) cell = data;
  return cell;
}

// A CPU store to the register block is held one cycle: until the data bus
// has latched it for the block.
bool registerStoreWait(const Vsim_top& m) {
  const uint64_t w = m.watch_monitor;
  if (!(w & kReqWrite) || portOfIo(reqAddress(w)) != kPortCpuRegs || reqAddress(w) >= 0x1000) return false;
  return !((m.pending_data_write & kWrite) && (m.io_owner & 1u));
}

void busClock(Vsim_top& m) {
  if (line(m, kResetPeripheral)) {
    m.dbus_cpu_port = 0;
    m.dbus_cpu_read = 0;
    m.pending_data_write &= 1u | kSelect;
    m.pending_write_enable = 0;
    m.io_owner = 0;
    m.io_slot = 63;
    return;
  }
  const uint64_t w = m.watch_monitor;
  const bool read = (w & kReqRead) != 0, write = (w & kReqWrite) != 0;
  const uint16_t a = reqAddress(w);
  const Port p = portOf(a);
  uint32_t t = m.pending_data_write & ~(kRead | kWrite);
  bool routed = false;
  if (read || write) {
    uint8_t byte = 0;
    switch (p) {
      case kPortSram:
        byte = sramAccess(m, a, write, reqData(w));
        break;
      case kPortNvm:
        if (write && a < 0x1010) plainWrite(m, a, reqData(w));
        if (read) byte = nvmByte(m, a);
        break;
      case kPortFlash:
        byte = flashByte(m, a);
        break;
      case kPortIo: {
        const unsigned slot = portOfIo(a);
        // The transfer word the peripheral bus carries: address, the
        // protection qualifiers, the byte of a write, the kind of access.
        t = (t & ~((0xFFFu << 18) | (1u << 1) | (3u << 5) | (0xFFu << 10))) |
            (static_cast<uint32_t>(a & 0xFFFu) << 18) | (static_cast<uint32_t>(w) & ((1u << 1) | (3u << 5))) |
            (static_cast<uint32_t>(reqData(w)) << 10);
        // A store to the register block is latched once, at the edge that
        // holds the core; the edge that releases it does not latch it again.
        if (write && slot == kPortCpuRegs && !registerStoreWait(m)) break;
        t |= (write ? kWrite : 0u) | (read ? kRead : 0u);
        routed = slot < kPorts;
        if (read) byte = plainRead(m, a);
        if (write && !routed) plainWrite(m, a, reqData(w));
        m.io_slot = static_cast<uint8_t>(routed ? slot : 63);
        break;
      }
    }
    m.dbus_read_byte = byte;
  }
  m.pending_data_write = t;
  // A latched store to a unit with logic is still in flight: the debug
  // bridge shows and replaces it in place of the register.
  m.pending_write_enable = routed && write;
  m.io_owner = p == kPortIo && (read || write) ? 1 : 0;
  m.dbus_cpu_port = static_cast<uint8_t>((read || write) ? (p | 8u) : 0u);
  m.dbus_cpu_read = read;
}

// The latched transfer into every port's word, the select only in the port
// it addresses.
void fanOut(Vsim_top& m) {
  const uint32_t t = m.pending_data_write & 0x3FFFFFFFu;
  const bool latched = (m.io_owner & 1u) && (t & (kRead | kWrite));
  uint32_t base = (latched ? t : 0u) & ~kSelect & ~1u;
  if (line(m, kResetPeripheral)) base &= ~kWrite;
  for (unsigned k = 0; k < kPorts; ++k)
    kivo::units::setSlotWord<kPorts>(m.io_bus_lanes, k,
                                     base | (latched && k == m.io_slot ? kSelect : 0u));
}

void answer(Vsim_top& m) {
  uint16_t r = registerStoreWait(m) ? 2u : 0u;
  if ((m.dbus_cpu_port >> 3) & 1u) {
    r = 1;
    if (m.dbus_cpu_read & 1u) r = static_cast<uint16_t>(r | (m.dbus_read_byte << 2));
  }
  m.cpu_read_return = r;
}

// The direct IO path of the IO instructions (IO 0x00-0x3F): the register
// block through its word, the other registers as plain bytes, answered in
// the cycle and written at the edge.
void directSlots(Vsim_top& m) {
  const uint32_t req = m.io_direct_request & 0x3FFFFFFFu;
  const unsigned a = (req >> 18) & 0xFFFu;
  const bool valid = (req & kSelect) != 0;
  for (unsigned k = 0; k < 5; ++k) m.io_direct_slot[k] = (req & ~kSelect) | (valid && k == 4 && portOfIo(a) == kPortCpuRegs ? kSelect : 0u);
}
void directAnswer(Vsim_top& m) {
  const uint32_t req = m.io_direct_request & 0x3FFFFFFFu;
  const unsigned a = (req >> 18) & 0xFFFu;
  if (!(req & kSelect))
    m.io_direct_response = 0;
  else if (portOfIo(a) != kPortCpuRegs)
    m.io_direct_response = static_cast<uint16_t>(plainRead(m, static_cast<uint16_t>(a)) << 1);
}
void directWrite(Vsim_top& m) {
  const uint32_t req = m.io_direct_request & 0x3FFFFFFFu;
  const unsigned a = (req >> 18) & 0xFFFu;
  if ((req & (kSelect | kWrite)) == (kSelect | kWrite) && portOfIo(a) != kPortCpuRegs)
    plainWrite(m, static_cast<uint16_t>(a), static_cast<uint8_t>(req >> 10));
}

// The flash's read port for the fetch: on the CPU clock's edge it registers
// the word at the requested address, unless the fetch goes to the boot ROM.
void flashFetchPort(Vsim_top& m) {
  if (!Wiring::fetchEnabled(m) || Wiring::bootRoute(m)) return;
  const unsigned word = static_cast<unsigned>((m.fetch_request >> 27) & 0x0FFFu);
  m.nvm_fetch_response = static_cast<uint32_t>(m.flash_array[word]) << 2;
}

}  // namespace

// The CPU block: the core and everything on its side, on the CPU clock's
// rising edge.
void Vsim_top::_sequent__TOP__104(Vsim_top__Syms* vlSymsp) { na::cpu::clockEdge(*vlSymsp->top_model); }

namespace na {
namespace cpu {

void clockEdge(Vsim_top& m) {
  // Everything is taken from the values before the edge.
  const qix::cpu::CycleIn in = Wiring::cycleIn(m);
  const bool directStore = !in.cpu_wait && !in.core_reset;
  Wiring::counters(m);
  Wiring::bootPhase(m);
  RegisterBlock::protectionClock(m);
  RegisterBlock::sectionFlags(m);
  Wiring::clockHandshakes(m, in);
  if (m.instr_load & 1u) {
    m.exec_above_boot = m.in_app_section & 1u;
    m.exec_above_app = m.in_app_data_section & 1u;
  }
  if (directStore) directWrite(m);
  CpuView v(m);
  qix::cpu::clock(v, in);
  Wiring::romIndex(m);
  flashFetchPort(m);
  busClock(m);
}

void busAndCore(Vsim_top& m) {
  Wiring::romWindow(m);
  Wiring::runFlags(m);
  Wiring::issue(m);
  fanOut(m);
  directSlots(m);
  RegisterBlock::decode(m);
  directAnswer(m);
  answer(m);
  Wiring::execute(m);
  // The IO bit set and clear write back the byte execute() has just modified.
  directSlots(m);
  Wiring::fetchResponse(m);
  Wiring::waitBit(m);
  Wiring::waits(m);
  Wiring::finish(m);
  Wiring::fetchWord(m);
}

void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }

}  // namespace cpu
}  // namespace na
