// CRC scan (IO 0x0120-0x0122): the blocks and the evaluation-step logic of
// this unit. Each function runs where the schedule (families/ka/schedule.h)
// places it; the register rules, the sequencer and the checksum are
// families/common/units/crc_scan.h.
//
// Registers: 0x0120 control A (bit 0 start, bit 1 NMI enable, bit 7 reset
// command), 0x0121 control B (bits 1-0 source, bits 5-4 mode), 0x0122 status
// (bit 0 busy, bit 1 good); cleared by the peripheral reset (reset line 9).
// A failed check with NMI enable requests the non-maskable interrupt
// (vector 1).
// The scan reads through the debug interface's memory engine: its address
// (`gdx_sys_addr`) counts through the range, its data word (`gdx_sys_data`)
// is the checksum register. Each read goes on the data bus as master 2, where
// it competes with the CPU at the flash and NVM ports (a CPU access the
// arbiter refuses waits); the word itself comes over the memory read path
// (scanWord below), which serves the request while the sequencer is back in
// its waiting state, so a word takes three clocks.
// Clock: crc_clock, the main clock gated while the unit has an access, its
// reset or a scan in progress.
#include <cstdint>

#include "families/common/units/crc_scan.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace crc = kivo::units::crcscan;
constexpr unsigned kSlot = 21;        // IO 0x0120-0x0123
constexpr unsigned kCrcClock = 224;   // crc_clock

struct KaCrcView {
  Vsim_top& m;
  uint16_t& control() { return m.crc_control; }
  uint8_t& status() { return m.crc_status; }
  uint8_t& accessPrev() { return m.crc_access_prev; }
  uint8_t& scanReq() { return m.crc_scan_req; }
  uint8_t& state() { return m.crc_state; }
  uint8_t& dataByte() { return m.crc_data_byte; }
  uint16_t& engineAddress() { return m.gdx_sys_addr; }
  uint16_t& engineData() { return m.gdx_sys_data; }
  uint32_t slotWord() const { return ka::io::lane(m, kSlot); }
  bool reset() const { return ka::per::resetLine(m, 9); }
  bool cpuStopped() const { return m.sleep_stop_mask_a & 1u; }
  bool halted() const { return m.debug_halt & 1u; }
  bool inhibit() const { return false; }  // the flash path never forbids the scan in this model
  uint16_t rangeStart() const { return m.crc_range_start; }
  uint16_t endAddress() const { return m.crc_end_address; }
  bool readBusy() const { return (m.crc_state & 3u) == 1 || (m.crc_state & 3u) == 2; }
  // The word at the engine address: flash from 0x8000, the signature row at
  // 0x1100-0x117F; other addresses read erased.
  uint16_t scanWord() const {
    const uint16_t a = m.gdx_sys_addr;
    if (a >= 0x8000u) return m.flash_array[((a - 0x8000u) >> 1) & 0x3FFFu];
    if (a >= 0x1100u && a < 0x1180u) return m.signature_row[((a - 0x1100u) >> 1) & 63u];
    return 0xFFFF;
  }
};

}  // namespace

// Memory-scan range by the scan source (IO 0x0121 bits 0-1): the whole
// flash, the application or boot section (the whole flash when its boundary
// is 0), or the signature row. The 16-bit end wraps to 0 for a 32 KB flash;
// the scan compares through ka::crcscan::covers (units/crcscan.h).
void Vsim_top::crc_range_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned source = (m.crc_control >> 8) & 3u;
  const uint32_t size = m.flash_size_bytes;
  uint32_t start = 0x8000, length = size;
  switch (source) {
    case 1: length = m.section_app_end ? m.section_app_end * 256u : size; break;
    case 2: length = m.section_boot_end ? m.section_boot_end * 256u : size; break;
    case 3: start = 0x1100, length = 0x80; break;
    default: break;
  }
  m.crc_range_start = static_cast<uint16_t>(start);
  m.crc_range_end = static_cast<uint16_t>(start + length);
  m.crc_end_address = m.crc_range_end;
}

// CRC scan (IO 0x0120-0x0122): registers, the scan request, the sequencer
// and the engine's address and checksum, on each rising crc_clock.
void Vsim_top::_sequent__TOP__400(Vsim_top__Syms* vlSymsp) {
  KaCrcView v{*vlSymsp->top_model};
  crc::clockEdge(v);
}

namespace ka {
namespace crcscan {

// crc_clock through its gate latch.
void clockNet(Vsim_top& m) {
  KaCrcView v{m};
  m.clock_net[kCrcClock] = kivo::units::clockGate(m.crc_clock_gate, m.main_clock & 1u, crc::clockNeeded(v)) ? 1 : 0;
}

// The read answer of the unit's slot and the non-maskable request.
void readBack(Vsim_top& m) {
  KaCrcView v{m};
  const uint32_t w = v.slotWord();
  ka::setSlotAnswer(m, kSlot, static_cast<uint16_t>(crc::readByte(v, kivo::units::slot::address(w)) << 1));
  m.crc_nmi = crc::nmi(v) ? 1 : 0;
}

}  // namespace crcscan
}  // namespace ka
