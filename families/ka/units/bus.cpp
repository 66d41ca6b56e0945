// Data bus and peripheral address decoder: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// The data bus connects two masters (1: the CPU, 2: the memory-access engine
// of the programming and debug interface and the CRC scan) to five ports: 0
// the SRAM side (every address no other port claims), 1 the debug register
// window 0x0F80-0x0FBF (master 2 only), 2 the peripheral bus 0x0000-0x0FFF,
// 3 the NVM window 0x1000-0x17FF, 4 the flash window 0x8000-0xFFFF. Each
// port has its own arbiter (the master_next tables). Port 2's slave is the
// peripheral bus: one latched access (pending_data_write), decoded into one
// of 40 unit slots.
#include <cstring>

#include "families/common/units/access_engine.h"
#include "families/ka/constants.h"
#include "families/ka/tables.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/irqctrl_logic.h"
#include "families/ka/units/nvm_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/ports_logic.h"
#include "families/ka/units/rstctrl_inputs.h"
#include "families/ka/units/rstctrl_logic.h"
#include "families/ka/units/sys_logic.h"

namespace ka {

namespace {

namespace eng = kivo::units::access_engine;

// Request-word fields (42 bits).
constexpr uint64_t kReqTag = eng::kReqTag;
constexpr uint64_t kReqLane0 = eng::kReqLaneEven;
constexpr uint64_t kReqLane1 = eng::kReqLaneOdd;
constexpr uint64_t kReqRead = eng::kReqRead;
constexpr uint64_t kReqWrite = kReqLane0 | kReqLane1;
inline uint16_t reqAddress(uint64_t w) { return eng::requestAddress(w); }
inline bool reqActive(uint64_t w) { return eng::requestActive(w); }

// The port a master's address decodes to (its region; only master 2
// reaches port 1).
inline unsigned portOf(uint16_t a, bool master2) {
  return kivo::units::firstSetBit(eng::regionCode(a, master2), 5);
}

// The five ports' master_next tables, by port.
constexpr const uint8_t (*kMasterNext[5])[128] = {
    &__Vtable1_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__0__KET____DOT__i_sbus__DOT__master_next,
    &__Vtable2_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__1__KET____DOT__i_sbus__DOT__master_next,
    &__Vtable3_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__2__KET____DOT__i_sbus__DOT__master_next,
    &__Vtable4_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__3__KET____DOT__i_sbus__DOT__master_next,
    &__Vtable5_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__4__KET____DOT__i_sbus__DOT__master_next,
};
inline uint8_t masterNext(unsigned port, uint32_t index) { return lookup(*kMasterNext[port], index); }

// Slot words (30 bits).
constexpr uint32_t kSlotSelect = 1u << 7;
constexpr uint32_t kSlotWrite = 1u << 8;
constexpr uint32_t kSlotRead = 1u << 9;

// The NVM controller's bus-slave idle flag gates the NVM ports' reservations;
// until that controller is built its slave is always idle.
inline bool nvmIdle(const Vsim_top& m) { return m.nvm_idle & 1u; }

}  // namespace

// ---- peripheral-bus slot decode ------------------------------------------------------

namespace {

struct SlotDecodeEntry {
  uint16_t mask, value;
  uint8_t slot;
};
// The decoder's chain: the first entry whose masked address matches wins.
constexpr SlotDecodeEntry kSlotChain[] = {
      {0xFFC, 0x000, 0},  {0xFFC, 0x004, 1},  {0xFFC, 0x008, 2},  {0xFFC, 0x01C, 3},
      {0xFF0, 0x030, 4},  {0xFFC, 0x040, 5},  {0xFFE, 0x050, 6},  {0xFF8, 0x060, 7},
      {0xFFC, 0x070, 8},  {0xFFC, 0x074, 9},  {0xFFC, 0x078, 10}, {0xFFC, 0x07C, 11},
      {0xFF0, 0x080, 12}, {0xFFC, 0x090, 13}, {0xFFC, 0x0A0, 14}, {0xFF0, 0x0B0, 38},
      {0xFFE, 0x100, 17}, {0xFFC, 0x110, 15}, {0xFFC, 0x120, 21}, {0xFE0, 0x140, 20},
      {0xFC0, 0x180, 23}, {0xFC0, 0x1C0, 36}, {0xFF0, 0x200, 35}, {0xF80, 0x400, 16},
      {0xFC0, 0x600, 26}, {0xFE0, 0x640, 27}, {0xFF8, 0x680, 28}, {0xFF8, 0x688, 29},
      {0xFF8, 0x690, 30}, {0xFF8, 0x6A0, 31}, {0xFF8, 0x6A8, 32}, {0xFF8, 0x6B0, 33},
      {0xFF0, 0x800, 34}, {0xFF0, 0x810, 18}, {0xFF8, 0x820, 22}, {0xFC0, 0xA00, 19},
      {0xFF0, 0xA40, 24}, {0xFF0, 0xA50, 25}, {0xFC0, 0xA80, 39}, {0xF80, 0xF00, 37},
};

// The chain resolved for every 12-bit address at compile time.
struct SlotDecodeTable {
  uint8_t slot[0x1000];
};
constexpr SlotDecodeTable makeSlotDecodeTable() {
  SlotDecodeTable t{};
  for (unsigned a = 0; a < 0x1000; ++a) {
    t.slot[a] = 63;
    for (const SlotDecodeEntry& e : kSlotChain) {
      if ((a & e.mask) == e.value) {
        t.slot[a] = e.slot;
        break;
      }
    }
  }
  return t;
}
constexpr SlotDecodeTable kSlotDecode = makeSlotDecodeTable();

}  // namespace

unsigned ioSlotOf(unsigned a) { return kSlotDecode.slot[a & 0xFFFu]; }

// ---- memory-access engine --------------------------------------------------------------

namespace engine {

namespace {

// The engine over the KA state. The command word, start, repeat and access
// size are the debug interface's (read through sysin: 0 while it is in
// reset); S is its start register or the start bit of its handshake word,
// H the hold bit of that word. The engine's address and data registers are
// the interface system side's gdx_sys_addr and gdx_sys_data, which the CRC
// scan uses as its address counter and checksum.
struct KaEngineView {
  Vsim_top& m;
  uint8_t seqAState() const { return m.seq_a_state & 7u; }
  uint8_t seqBState() const { return m.seq_b_state & 3u; }
  uint16_t command() const { return static_cast<uint16_t>(sysin::access_cmd(m)); }
  bool start() const { return (sysin::access_start(m) & 1u) || ((m.misc_word_b >> 2) & 1u); }
  bool hold() const { return m.misc_word_b & 1u; }
  bool repeat() const { return sysin::access_repeat(m) & 1u; }
  // The flash path has not served the read-port request.
  bool portBusy() const { return (m.read_port_busy >> 1) & 1u; }
  uint16_t engineAddress() const { return m.gdx_sys_addr; }
  uint16_t engineData() const { return m.gdx_sys_data; }
  uint8_t engineSize() const { return static_cast<uint8_t>(sysin::engine_size(m) & 7u); }
  bool scanBusy() const { return m.crc_status & 1u; }
  bool scanRequest() const { return m.crc_scan_req & 1u; }
  bool scanInhibit() const { return sysin::crc_scan_inhibit(m) & 1u; }
  bool engineFlag() const { return sysin::engine_flag(m) & 1u; }
  bool seqBIdle() const { return m.seq_b_idle & 1u; }
  bool seqBDone() const { return m.seq_b_done & 1u; }
  uint64_t& engineWord() { return m.engine_word; }
  uint64_t& engineRequest() { return m.engine_request; }
  void store(const eng::Next& n) {
    const eng::Strobes& s = n.s;
    m.seq_a_next = n.a;
    m.seq_b_next = n.b;
    m.seq_a_write = s.write, m.seq_a_read = s.read, m.seq_a_done = s.done;
    m.seq_a_handover = s.handover, m.seq_a_idle = s.idle, m.seq_a_grant = s.grant;
    m.seq_a_plain_start = s.plainStart, m.seq_a_flagged_start = s.flaggedStart, m.seq_a_finish = s.finish;
    m.seq_a_wait = s.wait, m.seq_a_hold = s.hold, m.seq_a_release = s.release;
    m.seq_b_issue = s.issue, m.seq_b_repeat = s.repeat, m.seq_b_done = s.bDone, m.seq_b_idle = s.bIdle;
  }
};

}  // namespace

// The sequencers, the engine word and master 2's request word. The
// read-port busy flag is the one the bus read network left on the previous
// pass (it changes only with the memory path's read words).
void evaluate(Vsim_top& m) {
  KaEngineView v{m};
  eng::evaluate(v);
}

// The sequencers' states on a rising edge of the interface system side's
// clock, or cleared while that side is in reset.
void clockStates(Vsim_top& m, bool reset) {
  m.seq_a_state = reset ? 0 : m.seq_a_next & 7u;
  m.seq_b_state = reset ? 0 : m.seq_b_next & 3u;
}

}  // namespace engine

namespace dbus {

void masterRequests(Vsim_top& m) {
  const uint64_t w = m.watch_monitor;
  const uint64_t r1 = eng::cpuRequest(w, cpu::resetLine(m, cpu::kResetPeripheral));
  engine::evaluate(m);
  // Master 2 is the access engine, for the debug interface and the CRC
  // scan, whose reads compete with the CPU at the flash and NVM ports; a
  // CPU access that the arbiter refuses waits (cpu::arbiterWait).
  const uint64_t r2 = m.engine_request;
  m.dbus_master_req[0] = r1;
  m.dbus_master_req[1] = r2;
  m.dbus_master_write = static_cast<uint8_t>(((w >> 7) & 1u) | ((r2 & kReqLane0) ? 2u : 0u));

  const unsigned p1 = portOf(reqAddress(r1), false), p2 = portOf(reqAddress(r2), true);
  m.dbus_port_decode = static_cast<uint16_t>((1u << p1) | (1u << (p2 + 5)));
  m.dbus_port_select = static_cast<uint16_t>((1u << (2 * p1)) | (1u << (2 * p2 + 1)));
  for (unsigned i = 0; i < 5; ++i) {
    const bool q1 = reqActive(r1) && ((m.dbus_port_select >> (2 * i)) & 1u);
    const bool q2 = reqActive(r2) && ((m.dbus_port_select >> (2 * i + 1)) & 1u);
    m.dbus_port_req[i] = static_cast<uint8_t>((q1 ? 1u : 0u) | (q2 ? 2u : 0u));
  }
}

void arbitrate(Vsim_top& m) {
  m.dbus_reserve_eff = static_cast<uint16_t>((m.dbus_reserve & 0x3Fu) |
                                             (nvmIdle(m) ? (m.dbus_reserve & 0x3C0u) : 0u));
  uint16_t nextVec = 0;
  uint8_t rgrants = 0;
  // The NVM controller (ports 3 and 4) takes a new access only in its idle
  // state. While it serves an access that master 2 made, its port is no one
  // else's: it stays master 2's, and in the answer's last state (5) it goes
  // to no master, so that the next access is arbitrated when the controller
  // is idle again, the CPU first. A CPU access there meanwhile is refused
  // and waits, instead of being granted to a controller that would not see
  // it.
  const unsigned nvmState = m.nvm_slave_state & 15u;
  for (unsigned i = 0; i < 5; ++i) {
    const uint32_t index = ((m.dbus_port_master[i] & 3u) << 5) | ((m.dbus_port_req[i] & 3u) << 3) |
                           (((m.dbus_reserve_eff >> (2 * i)) & 3u) << 1) |
                           (m.dbus_port_hold[i] & 1u);
    m.dbus_table_index[i] = static_cast<uint8_t>(index);
    uint8_t next = masterNext(i, index) & 3u;
    if (i >= 3 && nvmState != 0 && (m.dbus_port_master[i] & 3u) == 2) next = nvmState == 5 ? 0 : 2;
    m.dbus_port_master_next[i] = next;
    nextVec = static_cast<uint16_t>(nextVec | (next << (2 * i)));
    m.dbus_port_request[i] =
        ((next & 1u) ? m.dbus_master_req[0] : 0) | ((next & 2u) ? m.dbus_master_req[1] : 0);
    const bool rg = ((next & 1u) && !(m.dbus_master_write & 1u)) ||
                    ((next & 2u) && !(m.dbus_master_write & 2u));
    m.dbus_port_rgrant[i] = rg;
    rgrants = static_cast<uint8_t>(rgrants | (rg ? 1u << i : 0u));
  }
  m.dbus_master_next_vec = nextVec;
  m.dbus_rgrant_vec = rgrants;
  m.nvm_port_request = m.dbus_port_request[3];
  m.flash_port_request = m.dbus_port_request[4];
  // The five port requests packed, port i in bits 42i..42i+41.
  {
    uint32_t lanes[7] = {};
#pragma GCC unroll 5
    for (unsigned i = 0; i < 5; ++i) {
      const unsigned bit = 42u * i, w = bit >> 5;
      const unsigned __int128 r = static_cast<unsigned __int128>(m.dbus_port_request[i] & 0x3FFFFFFFFFFull)
                                  << (bit & 31u);
      lanes[w] |= static_cast<uint32_t>(r);
      lanes[w + 1] |= static_cast<uint32_t>(r >> 32);
      if (w + 2 < 7) lanes[w + 2] |= static_cast<uint32_t>(r >> 64);
    }
    std::memcpy(m.lane_vector, lanes, sizeof lanes);
  }

  sram::wait(m);
  iobus::controls(m);
  m.dbus_hold_next = static_cast<uint8_t>(
      ((m.sram_port_response >> 1) & 1u) | (((m.debug_port_response >> 1) & 1u) << 1) |
      ((m.dbus_hold_next & 4u)) | (((m.dbus_port_response[3] >> 1) & 1u) << 3) |
      (((m.dbus_port_response[4] >> 1) & 1u) << 4));

  for (unsigned i = 0; i < 5; ++i) {
    const uint8_t next = m.dbus_port_master_next[i];
    const bool hold = (m.dbus_hold_next >> i) & 1u;
    const bool readNow = m.dbus_port_rgrant[i] && (m.dbus_port_request[i] & kReqRead);
    m.dbus_port_wait[i] = hold && !readNow ? next : 0;
    uint8_t ack = 0;
    const uint8_t cur = m.dbus_port_master[i];
    if (cur & 2u) {
      const bool b =
          (m.dbus_port_rgrant[i] && hold && (m.dbus_master_req[1] & kReqRead)) || !(next & 2u);
      ack = static_cast<uint8_t>(ack | (b ? 2u : 0u));
    }
    if (cur & 1u) {
      const bool b =
          (m.dbus_port_rgrant[i] && (m.dbus_master_req[0] & kReqRead) && hold) || !(next & 1u);
      ack = static_cast<uint8_t>(ack | (b ? 1u : 0u));
    }
    m.dbus_port_ack[i] = ack;
  }
}

namespace {
// Bit 0 of each of five bytes (b holding them at bits 0, 8, ..., 32 and
// nothing else) gathered into bits 0-4: the multiplier moves byte i's bit
// to bit 32 + i, every other product term lands at a distinct position
// outside bits 32-36, so no carry reaches them.
inline uint32_t gatherFive(uint64_t b) {
  constexpr uint64_t kMul = (1ull << 32) | (1ull << 25) | (1ull << 18) | (1ull << 11) | (1ull << 4);
  return static_cast<uint32_t>((b * kMul) >> 32) & 0x1Fu;
}
}  // namespace

void packWaits(Vsim_top& m) {
  uint64_t waits = 0, acks = 0;
  std::memcpy(&waits, m.dbus_port_wait, 5);
  std::memcpy(&acks, m.dbus_port_ack, 5);
  constexpr uint64_t kBit0 = 0x0101010101ull;
  m.dbus_wait_by_master = static_cast<uint16_t>(gatherFive(waits & kBit0) | (gatherFive((waits >> 1) & kBit0) << 5));
  m.dbus_ack_by_master = static_cast<uint16_t>(gatherFive(acks & kBit0) | (gatherFive((acks >> 1) & kBit0) << 5));
}

void responses(Vsim_top& m) {
  const uint32_t sramByte = (m.sram_port_response >> 2) & 0xFFu;
  m.dbus_port_response[0] = (m.sram_port_response & 2u) | (sramByte << 2) | (sramByte << 10);
  m.dbus_port_response[1] = m.debug_port_response & 0x3FFFFu;
  m.dbus_port_response[2] = 0;  // the peripheral bus answers through io_port_response
  // Ports 3 and 4: the NVM controller's register/window port and its flash port.
  m.dbus_port_response[3] = m.nvm_port_response & 0x3FFFFu;
  m.dbus_port_response[4] = m.flash_port_response & 0x3FFFFu;
}

void readReturn(Vsim_top& m) {
  const uint32_t ioByte = (m.io_port_response >> 1) & 0xFFu;
  for (unsigned i = 0; i < 5; ++i)
    m.dbus_port_rdata[i] =
        i == 2 ? (ioByte | (ioByte << 8)) : ((m.dbus_port_response[i] >> 2) & 0xFFFFu);
  uint64_t ret = 0;
  for (unsigned k = 0; k < 2; ++k) {
    const bool ack = ((m.dbus_ack_by_master >> (5 * k)) & 0x1Fu) != 0;
    const bool wait = ((m.dbus_wait_by_master >> (5 * k)) & 0x1Fu) != 0;
    uint32_t data = 0;
    for (unsigned i = 0; i < 5; ++i) {
      if (((m.dbus_master_vec >> (2 * i)) & 3u) == k + 1) {
        data = m.dbus_port_rdata[i];
        break;
      }
    }
    const uint64_t field = (ack ? 1u : 0u) | (wait ? 2u : 0u) | (static_cast<uint64_t>(data) << 2);
    ret |= field << (18 * k);
  }
  m.dbus_read_return = ret;
  m.cpu_read_return = static_cast<uint16_t>(ret & 0x3FFu);
}

void clock(Vsim_top& m) {
  const bool rst = cpu::resetLine(m, cpu::kResetPeripheral);
  for (unsigned i = 0; i < 5; ++i) m.dbus_port_hold[i] = ((m.dbus_hold_next >> i) & 1u) && !rst;
  if (!rst) {
    for (unsigned i = 0; i < 5; ++i) m.dbus_port_master[i] = m.dbus_port_master_next[i];
    const bool cpuAck = m.cpu_read_return & 1u;
    if (m.dbus_port_decode & (1u << 4)) {
      const bool b =
          ((m.dbus_port_response[4] >> 1) & 1u) && (m.flash_port_request & kReqTag) && cpuAck;
      m.dbus_reserve = static_cast<uint16_t>((m.dbus_reserve & ~(1u << 8)) | (b ? 1u << 8 : 0u));
    }
    if (m.dbus_port_decode & (1u << 3)) {
      const bool b =
          ((m.dbus_port_response[3] >> 1) & 1u) && (m.nvm_port_request & kReqTag) && cpuAck;
      m.dbus_reserve = static_cast<uint16_t>((m.dbus_reserve & ~(1u << 6)) | (b ? 1u << 6 : 0u));
    }
    // The peripheral bus latches port 2's access.
    const uint64_t r = m.dbus_port_request[2];
    uint32_t p = m.pending_data_write;
    if (reqActive(r)) {
      p = (p & ~((0xFFFu << 18) | (1u << 1) | (3u << 5))) |
          (static_cast<uint32_t>(reqAddress(r) & 0xFFFu) << 18) |
          (static_cast<uint32_t>(r) & ((1u << 1) | (3u << 5)));
    }
    if (r & kReqWrite) {
      const uint32_t byte =
          static_cast<uint32_t>(reqAddress(r) & 1u ? (r >> 18) : (r >> 10)) & 0xFFu;
      p = (p & ~(0xFFu << 10)) | (byte << 10);
    }
    p = (p & ~(3u << 8)) | ((m.io_write_latch & 1u) << 8) | ((m.io_read_latch & 1u) << 9);
    m.pending_data_write = p;
    const bool latched = (m.io_read_latch & 1u) || (m.io_write_latch & 1u);
    m.io_owner = latched ? (m.io_grant & 3u) : 0;
  } else {
    for (unsigned i = 0; i < 5; ++i) m.dbus_port_master[i] = 0;
    m.dbus_reserve = 0;
    m.pending_data_write &= (1u << 0) | (1u << 7);
    m.io_owner = 0;
  }
  uint16_t vec = 0;
  for (unsigned i = 0; i < 5; ++i)
    vec = static_cast<uint16_t>(vec | ((m.dbus_port_master[i] & 3u) << (2 * i)));
  m.dbus_master_vec = vec;
}

}  // namespace dbus

namespace iobus {

namespace {
inline bool fastAddress(uint16_t a) { return (a & 0xFFEu) == 0x050u || (a & 0xFC0u) == 0; }
}  // namespace

void controls(Vsim_top& m) {
  m.io_grant = m.dbus_port_master_next[2] & 3u;
  const uint64_t r = m.dbus_port_request[2];
  const bool fast = ((m.io_grant & 1u) && fastAddress(reqAddress(m.dbus_master_req[0]))) ||
                    ((m.io_grant & 2u) && fastAddress(reqAddress(m.dbus_master_req[1])));
  m.io_fast = fast;
  const uint32_t p = m.pending_data_write;
  const bool eq = (r & 1u) == (p & 1u);
  const bool read = (r & kReqRead) != 0, write = (r & kReqWrite) != 0;
  const bool hold = (m.io_port_response & 1u) ||
                    (read && !m.dbus_port_rgrant[2] && !(((p >> 9) & 1u) && eq)) ||
                    (write && fast && !(((p >> 8) & 1u) && eq));
  m.dbus_hold_next = static_cast<uint8_t>((m.dbus_hold_next & ~4u) | (hold ? 4u : 0u));
  m.io_busy = (((m.io_owner & ~m.io_grant) & 3u) != 0 && m.io_grant != 0) || hold;
  m.io_read_latch = read && (m.dbus_port_rgrant[2] || m.io_busy);
  m.io_write_latch = write && (!fast || m.io_busy);
}

void decode(Vsim_top& m) {
  const bool rst = cpu::resetLine(m, cpu::kResetPeripheral);
  uint32_t p = m.pending_data_write & ~((1u << 0) | (1u << 7));
  p |= (m.io_owner >> 1) & 1u;
  const unsigned next = ioSlotOf((p >> 18) & 0xFFFu);
  m.io_slot_next = static_cast<uint8_t>(next);
  m.io_unmapped_next = next == 63;
  const bool owned = m.io_owner != 0;
  m.io_slot = owned ? m.io_slot_next : 0;
  m.io_unmapped = owned ? m.io_unmapped_next : 0;
  if (owned && !m.io_unmapped && !rst) p |= kSlotSelect;
  m.pending_data_write = p;

  // Every slot gets a copy of the access; only the addressed slot is selected.
  uint32_t base = p & ~kSlotSelect & ~kSlotWrite & ~1u;
  base |= (m.io_owner >> 1) & 1u;
  if ((p & kSlotWrite) && !rst) base |= kSlotWrite;
  const unsigned selected = (p & kSlotSelect) ? m.io_slot : kSlotCount;
  // The 40 slot words packed in slot order into the bus words. Every slot
  // carries the same word, so the bit stream repeats every 30 bits: bus word
  // j holds the stream from bit 32j, i.e. the repeated word shifted by
  // 32j mod 30 = 2j mod 30. The selected slot's select bit is set afterwards.
  static_assert(kSlotCount * 30u == 37u * 32u + 16u, "the slot words fill 37 bus words and half of the 38th");
  const uint64_t word = base & 0x3FFFFFFFu;
  const uint64_t stream = word | (word << 30) | (word << 60);
#pragma GCC unroll 37
  for (unsigned j = 0; j < 37; ++j) m.io_bus_lanes[j] = static_cast<uint32_t>(stream >> ((2u * j) % 30u));
  // The last bus word's bits above the slots are not slot bits: kept.
  m.io_bus_lanes[37] = (m.io_bus_lanes[37] & 0xFFFF0000u) | (static_cast<uint32_t>(stream >> ((2u * 37u) % 30u)) & 0xFFFFu);
  if (selected < kSlotCount) {
    const unsigned bit = 30u * selected + 7u;
    m.io_bus_lanes[bit >> 5] |= uint32_t{1} << (bit & 31u);
  }
}

void portResponse(Vsim_top& m) {
  // Only a selected slot answers: an access that no unit decodes reads 0
  // and never waits.
  uint16_t r = 0;
  if (m.pending_data_write & kSlotSelect) {
    const uint16_t answer = ioSlotResponse(m, m.io_slot);
    r = static_cast<uint16_t>(answer & 0x1FFu);
  }
  m.io_port_response = r;
}

void directSlots(Vsim_top& m) {
  const uint32_t req = m.io_direct_request & 0x3FFFFFFFu;
  const unsigned a = (req >> 18) & 0xFFFu;
  int word = -1;
  if ((a & 0xFFCu) == 0x000u)
    word = 0;
  else if ((a & 0xFFCu) == 0x004u)
    word = 1;
  else if ((a & 0xFFCu) == 0x008u)
    word = 2;
  else if ((a & 0xFFCu) == 0x01Cu)
    word = 3;
  else if ((a & 0xFF0u) == 0x030u)
    word = 4;
  const bool valid = (req & kSlotSelect) != 0;
  for (int k = 0; k < 5; ++k)
    m.io_direct_slot[k] = (req & ~kSlotSelect) | (valid && k == word ? kSlotSelect : 0u);
  // The receivers of words 0-3 (virtual ports, general-purpose registers)
  // and the CPU register block answer a direct read; nothing else does.
  if (!valid || word != 4) m.io_direct_response = 0;
  (void)kSlotRead;
}

}  // namespace iobus

namespace readnet {

// The bus read result: bit 0 = some unit that a read selects waits, bits 1-8
// the selected unit's byte while a read is pending. An address that no unit
// decodes reads 0 (the selected slot's answer, see iobus::portResponse),
// never bits of a neighbouring unit's answer.
//
// The read ports: each of the two 16-bit ports takes one of five sources by
// its select bits (the lowest set bit wins, none gives 0): the memory read
// words' three halves, the bus read byte doubled, and with each its status
// bits.
void busRead(Vsim_top& m) {
  // Only the decoded slot carries the select bit.
  const bool wait = (m.pending_data_write & kSlotSelect) && (m.pending_data_write & kSlotRead) &&
                    (ioSlotResponse(m, m.io_slot) & 1u);
  const bool reading = (m.pending_data_write & kSlotRead) != 0;
  const uint16_t byte = reading ? ((m.io_port_response >> 1) & 0xFFu) : 0u;
  m.bus_read_result = static_cast<uint16_t>((wait ? 1u : 0u) | (byte << 1));

  const uint32_t source[5] = {
      kivo::units::bits(m.mem_read_words, 2, 16), kivo::units::bits(m.mem_read_words, 20, 16),
      static_cast<uint32_t>(byte | (byte << 8)), kivo::units::bits(m.mem_read_words, 56, 16),
      kivo::units::bits(m.mem_read_words, 74, 16)};
  const unsigned sel = m.read_port_select & 0x3FFu;
  uint32_t low = 0, high = 0;
  unsigned lowSel = 0, highSel = 0;
  for (unsigned i = 0; i < 5; ++i) {
    lowSel |= ((sel >> (2 * i)) & 1u) << i;
    highSel |= ((sel >> (2 * i + 1)) & 1u) << i;
  }
  const unsigned li = kivo::units::firstSetBit(lowSel, 5), hi = kivo::units::firstSetBit(highSel, 5);
  if (li < 5) low = source[li];
  if (hi < 5) high = source[hi];
  const uint16_t a = m.read_port_status_a & 0x3FFu, b = m.read_port_status_b & 0x3FFu;
  uint64_t ports = (uint64_t{high} << 20) | (uint64_t{low} << 2);
  ports |= ((a & 0x1Fu) != 0 ? 1u : 0u) | ((b & 0x1Fu) != 0 ? 2u : 0u);
  ports |= ((a >> 5) != 0 ? uint64_t{1} << 18 : 0) | ((b >> 5) != 0 ? uint64_t{1} << 19 : 0);
  m.read_ports = ports;
  m.read_port_low_bits = static_cast<uint16_t>(ports & 0x3FFu);
  m.read_port_busy = static_cast<uint32_t>((high << 2) | ((((ports >> 18) | (ports >> 19)) & 1u) << 1));

  // The debug interface's status registers by index. Their nets are the
  // interface's session state; index 11 bit 0 tells whether the NVM
  // controller's mode field holds the level that opens test mode.
  switch (m.debug_cs_index & 15u) {
    case 11: m.debug_cs_read = (m.nvm_mode & 15u) != kUnlockedLevel ? 1u : 0u; break;
    default: m.debug_cs_read = 0; break;
  }
}

}  // namespace readnet

}  // namespace ka

using namespace ka;

// Data-bus interface request, owner and pending-write registers.
void Vsim_top::dbus_registers(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  fetch::romIndex(m);
  dbus::clock(m);
}

// Peripheral address decoder.
void Vsim_top::_combo__TOP__499(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  iobus::decode(m);
  // Reads the reset controller's slot word decoded above.
  rstctrl::domainRequests(m);
  dbus::responses(m);
  cpu::debugRegisterCopies(m);
  cpu::debugReadBack(m);
  ocd::commandNext(m);
  clkdist::cpuClockEnable(m);
  // The synchroniser clocks of ports 1 and 2.
  ports::pinClocks(m, 8, 22);
  // The two-wire detectors' clock, the data line.
  twi::sdaClock(m);
}

// Data-bus interface and memory-map decode.
void Vsim_top::_combo__TOP__585(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dbus::arbitrate(m);
  cpu::arbiterWait(m);
  // The interrupt controller's acceptance (irq_accept, vector), which the
  // core takes in finish().
  irqctrl::accept(m);
  cpu::finish(m);
  {
    ocd::CoreInputs in;
    in.breakRequest = (m.instr_strobes >> 2) & 1u;
    in.cpuWait = m.cpu_wait & 1u;
    in.canStop = m.instr_last_cycle & 1u;
    in.breakCond = (m.ocd_bp_match & 3u) != 0;
    in.quiet = !(m.cpu_wait & 1u);
    in.sleeping = m.sleep_depth & 1u;
    ocd::nextState(m, in);
  }
  fetch::fetchWord(m);
  // The NVM controller's bus slave answers last, after the arbitration and
  // the fetch request.
  nvm::busSlave(m);
}

// Pins, configurable logic, events.
void Vsim_top::_combo__TOP__577(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dbus::masterRequests(m);
  // The answers of the system configuration (slot 37), the event system,
  // the configurable logic and the CRC scan before the read multiplexer.
  syscfg::readResponse(m);
  events::readBack(m);
  ccl_unit::readBack(m);
  crcscan::readBack(m);
  iobus::portResponse(m);
  readnet::busRead(m);
  dbus::readReturn(m);
  fetch::waitBit(m);
  cpu::waits(m);
  // Pin synchroniser and catcher resets, the ports' interrupt requests.
  ports::requests(m);
  // The serial units at the pins (their latches see this pass's pin levels),
  // then the two-wire unit's clock and reset nets.
  ka::serial::pinNets(m);
  ka::spi::pinNets(m);
  ka::twi::blockNets(m);
  // The event routing, then the configurable logic, which reads the users
  // (its own outputs reach the routing on the next pass).
  events::routing(m);
  capture::asyncPath(m);
  ccl_unit::network(m);
  // The converters' event-start nets read the routed event users.
  adc::startNets(m);
  // Timer D's and the debug interface's statements of this block follow
  // here when those units are built.
}
