// Supply monitors: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/slot_edges.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
constexpr unsigned kMonitorSlave = 12;  // IO 0x80-0x8F, offset in address bits 0-3
constexpr unsigned kTrimSlave = 13;     // IO 0x90-0x93, offset in address bits 0-1
constexpr unsigned kVrefSlave = 14;     // IO 0xA0-0xA3, offset in address bits 0-1
// A write with the protection window open (W rule).
inline bool protectedWrite(uint32_t lane, uint32_t mask, uint32_t n) {
  return ka::io::selectedWrite(lane, mask, n) && (lane & ka::io::kProtected);
}
}  // namespace

// Supply-monitor status IO 0x84 bit 7: set asynchronously by the monitor,
// written through IO 0x84 and cleared by any write to IO 0x80.
void Vsim_top::mon_status_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.clock_net[ka::slot::kMonStatusSet] & 1u) {
    m.mon_status84 = 1;
    return;
  }
  if (line(m, 9)) return;
  const uint32_t lane = ka::io::lane(m, kMonitorSlave);
  if (ka::io::bootRomWrite(lane, 15u, 4u))
    m.mon_status84 = (ka::io::data(lane) >> 7) & 1u;
  else if (ka::io::bootRomWrite(lane, 15u, 0u))
    m.mon_status84 = 0;
}

// Supply-monitor registers IO 0x81, 0x82, 0x91, 0x92 and the mode-zero flag.
// (The configuration block's next values that these edges preload are that
// block's own register stage and change nothing here.)
void Vsim_top::mon_ctrl_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned l9 = line(m, 9), l13 = line(m, 13);
  const uint32_t mon = ka::io::lane(m, kMonitorSlave);
  if (l13) {
    m.mon_ctrl81 = 0;
    m.mon_ctrl82 = 4;
    m.mon_ctrl91 = 62;
    m.mon_ctrl92 = 16;
  } else if (!l9) {
    const uint32_t trim = ka::io::lane(m, kTrimSlave);
    if (ka::io::bootRomWrite(mon, 15u, 1u)) m.mon_ctrl81 = ka::io::data(mon) & 7u;
    if (ka::io::bootRomWrite(mon, 15u, 2u)) m.mon_ctrl82 = ka::io::data(mon) & 7u;
    if (ka::io::bootRomWrite(trim, 3u, 1u)) m.mon_ctrl91 = ka::io::data(trim) & 0x7Fu;
    if (ka::io::bootRomWrite(trim, 3u, 2u)) m.mon_ctrl92 = ka::io::data(trim) & 0x1Fu;
  }
  m.mon_ctrl91_copy = m.mon_ctrl91;
  const bool zeroWrite = ka::io::bootRomWrite(mon, 15u, 0u) && ((ka::io::data(mon) >> 2) & 3u) == 0;
  m.mon_mode80_zero = !l13 && !l9 && ((m.mon_mode80 & 3u) == 0 || zeroWrite);
}

// Supply-monitor mode IO 0x80 bits 2-3: commits the value that the register
// block decided.
void Vsim_top::mon_mode_commit(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.mon_mode80 = m.mon_mode80_next & 3u;
}

// ---- statements of the shared blocks -------------------------------------------

namespace ka {
namespace supply {

void detectorRegisters(Vsim_top& m) {
  if (m.clock_net[ka::slot::kResetLine10] & 1u) {
    m.bod_sleep_mode = 1;
    m.mon_mode80_next = 1;
    m.bod_sample_freq = 0;
    m.bod_reset_disable = 0;
    m.bod_test_bits = 0;
    m.bod_test_field = 0;
    m.bod_status_sync = 0;
    m.bod_status = 0;
    m.vlm_status_sync = 0;
    m.vlm_status = 0;
    return;
  }
  // Status: the host's brown-out request, the detector-ready constant and the
  // monitor's comparator (not driven in this model), each through two stages.
  m.bod_status = m.bod_status_sync & 3u;
  m.bod_status_sync = static_cast<uint8_t>(((m.reset_request >> 1) & 1u) | 2u);
  m.vlm_status = m.vlm_status_sync & 1u;
  m.vlm_status_sync = 0;
  m.mon_mode80_next = m.mon_mode80 & 3u;
  if (line(m, 9)) return;
  const uint32_t mon = ka::io::lane(m, kMonitorSlave);
  const uint8_t d = ka::io::data(mon);
  if (protectedWrite(mon, 15u, 0u)) m.bod_sleep_mode = d & 3u;
  if (ka::io::bootRomWrite(mon, 15u, 0u)) {  // from the boot code only
    m.mon_mode80_next = (d >> 2) & 3u;
    m.bod_sample_freq = (d >> 4) & 1u;
  }
  if (ka::io::bootRomWrite(mon, 15u, 4u)) {
    m.bod_reset_disable = d & 1u;
    m.bod_test_bits = (d >> 1) & 3u;
    m.bod_test_field = (d >> 4) & 3u;
  }
}

void monitorRegisters(Vsim_top& m) {
  if (line(m, 9)) {
    m.vlm_level = 0;
    m.vlm_int_enable = 0;
    m.vlm_config = 0;
    m.vlm_flag = 0;
    m.mon_ctrl90 = 0;
    m.vref_set_a = m.vref_set_b = m.vref_set_c = m.vref_set_d = m.vref_set_e = 0;
    m.vref_enable = 0;
    m.irq_request &= ~(1u << 1);
    return;
  }
  const uint32_t mon = ka::io::lane(m, kMonitorSlave);
  const uint8_t d = ka::io::data(mon);
  if (ka::io::selectedWrite(mon, 15u, 8u)) m.vlm_level = d & 3u;
  if (ka::io::selectedWrite(mon, 15u, 9u)) {
    m.vlm_int_enable = d & 1u;
    m.vlm_config = (d >> 1) & 3u;
  }
  // The flag: a CPU write of 1 clears it; a debug-master write stores the
  // data. The monitor's condition input is not driven, so nothing sets it.
  if (ka::io::selectedWrite(mon, 15u, 10u)) {
    if (mon & ka::io::kOverride)
      m.vlm_flag = d & 1u;
    else if (d & 1u)
      m.vlm_flag = 0;
  }
  const uint32_t trim = ka::io::lane(m, kTrimSlave);
  if (protectedWrite(trim, 3u, 0u)) m.mon_ctrl90 = ka::io::data(trim) & 1u;
  const uint32_t vref = ka::io::lane(m, kVrefSlave);
  const uint8_t v = ka::io::data(vref);
  if (ka::io::selectedWrite(vref, 3u, 0u)) {
    m.vref_set_a = v & 7u;
    m.vref_set_d = (v >> 4) & 7u;
  }
  if (ka::io::selectedWrite(vref, 3u, 1u)) m.vref_enable = v & 0x3Fu;
  if (ka::io::selectedWrite(vref, 3u, 2u)) {
    m.vref_set_b = v & 7u;
    m.vref_set_e = (v >> 4) & 7u;
  }
  if (ka::io::selectedWrite(vref, 3u, 3u)) m.vref_set_c = v & 7u;
  // The monitor's interrupt request, vector 2.
  const uint32_t irq = (m.vlm_flag & 1u) & (m.vlm_int_enable & 1u);
  m.irq_request = (m.irq_request & ~(1u << 1)) | (irq << 1);
}

void startFlagSet(Vsim_top& m) {
  // Power-on, or a system reset by a brown-out while the detector is active.
  const bool brownOut = line(m, 10) && ((m.reset_request >> 1) & 1u) && (m.mon_mode80 & 3u) != 0;
  m.clock_net[ka::slot::kMonStatusSet] = line(m, 13) || brownOut;
}

void readBack(Vsim_top& m) {
  const uint32_t mon = ka::io::lane(m, kMonitorSlave);
  uint8_t b = 0;
  switch (ka::io::address(mon) & 15u) {
    case 0: b = static_cast<uint8_t>((m.bod_sleep_mode & 3u) | (m.mon_mode80 & 3u) << 2 | (m.bod_sample_freq & 1u) << 4); break;
    case 1: b = m.mon_ctrl81 & 7u; break;
    case 2: b = m.mon_ctrl82 & 7u; break;
    case 3: b = m.bod_status & 3u; break;
    case 4:
      b = static_cast<uint8_t>((m.bod_reset_disable & 1u) | (m.bod_test_bits & 3u) << 1 | (m.bod_test_field & 3u) << 4 |
                               (m.mon_status84 & 1u) << 7);
      break;
    case 8: b = m.vlm_level & 3u; break;
    case 9: b = static_cast<uint8_t>((m.vlm_int_enable & 1u) | (m.vlm_config & 3u) << 1); break;
    case 10: b = m.vlm_flag & 1u; break;
    case 11: b = m.vlm_status & 1u; break;
    default: break;
  }
  setSlotAnswer(m, kMonitorSlave, static_cast<uint16_t>(b << 1));
  const uint32_t trim = ka::io::lane(m, kTrimSlave);
  uint8_t t = 0;
  switch (ka::io::address(trim) & 3u) {
    case 0: t = m.mon_ctrl90 & 1u; break;
    case 1: t = m.mon_ctrl91 & 0x7Fu; break;
    case 2: t = m.mon_ctrl92 & 0x1Fu; break;
    default: break;
  }
  setSlotAnswer(m, kTrimSlave, static_cast<uint16_t>(t << 1));
  const uint32_t vref = ka::io::lane(m, kVrefSlave);
  uint8_t r = 0;
  switch (ka::io::address(vref) & 3u) {
    case 0: r = static_cast<uint8_t>((m.vref_sel_a & 7u) | (m.vref_sel_d & 7u) << 4); break;
    case 1: r = m.vref_enable & 0x3Fu; break;
    case 2: r = static_cast<uint8_t>((m.vref_sel_b & 7u) | (m.vref_sel_e & 7u) << 4); break;
    default: r = m.vref_sel_c & 7u; break;
  }
  setSlotAnswer(m, kVrefSlave, static_cast<uint16_t>(r << 1));
}

}  // namespace supply
}  // namespace ka
