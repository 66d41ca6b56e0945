// Supply monitors: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/slot_edges.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
constexpr unsigned kMonitorSlave = 12;  // IO 0x80-0x8F, offset in address bits 0-3
constexpr unsigned kTrimSlave = 13;     // IO 0x90-0x93, offset in address bits 0-1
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
  if (ka::io::plainWrite(lane, 15u, 4u))
    m.mon_status84 = (ka::io::data(lane) >> 7) & 1u;
  else if (ka::io::plainWrite(lane, 15u, 0u))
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
    if (ka::io::plainWrite(mon, 15u, 1u)) m.mon_ctrl81 = ka::io::data(mon) & 7u;
    if (ka::io::plainWrite(mon, 15u, 2u)) m.mon_ctrl82 = ka::io::data(mon) & 7u;
    if (ka::io::plainWrite(trim, 3u, 1u)) m.mon_ctrl91 = ka::io::data(trim) & 0x7Fu;
    if (ka::io::plainWrite(trim, 3u, 2u)) m.mon_ctrl92 = ka::io::data(trim) & 0x1Fu;
  }
  m.mon_ctrl91_copy = m.mon_ctrl91;
  const bool zeroWrite = ka::io::plainWrite(mon, 15u, 0u) && ((ka::io::data(mon) >> 2) & 3u) == 0;
  m.mon_mode80_zero = !l13 && !l9 && ((m.mon_mode80 & 3u) == 0 || zeroWrite);
}

// Supply-monitor mode IO 0x80 bits 2-3: commits the value that the register
// block decided.
void Vsim_top::mon_mode_commit(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.mon_mode80 = m.mon_mode80_next & 3u;
}
