// Reset controller and reset synchronisers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/clk_support.h"

namespace {

using namespace ka::clk;

// Slots of the raw reset requests.
constexpr unsigned kReqLine7 = 4;
constexpr unsigned kReqLine8 = 5;
constexpr unsigned kReqAux = 7;
constexpr unsigned kReqClkctrl = 126;
constexpr unsigned kReqLine0 = 146;  // request of line i at slot 146 + 2i, its clock at 145 + 2i

constexpr uint8_t kFlags = 0x3F;  // the six reset flags of IO 0x40

// One step of a set-type reset synchroniser, on a rising edge of its request
// or of its clock: set at once while the request is high, else a 0 shifts
// in, so the output falls on the second clock edge after the request fell.
inline void syncStep(uint8_t (&stage)[2], bool request) {
  if (request) {
    stage[0] = 1;
    stage[1] = 1;
  } else {
    stage[1] = stage[0];
    stage[0] = 0;
  }
}

template <unsigned I>
inline void lineSync(Vsim_top& m) {
  static_assert(I < 7, "seven domain reset lines");
  syncStep(m.rstsync_line[I], net(m, kReqLine0 + 2 * I));
}

}  // namespace

// Synchroniser of the clock-controller reset request (reset line 11).
void Vsim_top::rstsync_clkctrl_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  syncStep(m.rstsync_clkctrl, net(m, kReqClkctrl));
}

// Echo of the clock-controller reset request in the clock source 0 domain.
void Vsim_top::rstsync_request_echo_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // Forced to 1 while reset line 12 is high, else the raw request shifts in.
  if (net(m, kSlotLine12)) {
    m.rstsync_request_echo[0] = 1;
    m.rstsync_request_echo[1] = 1;
  } else {
    m.rstsync_request_echo[1] = m.rstsync_request_echo[0];
    m.rstsync_request_echo[0] = net(m, kReqClkctrl);
  }
}

// Synchroniser of reset line 10 from reset line 11.
void Vsim_top::rstsync_periph_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  syncStep(m.rstsync_periph, net(m, kSlotLine11Main));
}

// Synchroniser of reset line 7.
void Vsim_top::rstsync_line7_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  syncStep(m.rstsync_line7, net(m, kReqLine7));
}

// Synchroniser of reset line 8.
void Vsim_top::rstsync_line8_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  syncStep(m.rstsync_line8, net(m, kReqLine8));
}

// Synchroniser of the auxiliary reset of the reset logic.
void Vsim_top::rstsync_aux_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  syncStep(m.rstsync_aux, net(m, kReqAux));
}

// Software-reset pulse of IO 0x41.
void Vsim_top::rstctrl_swreset(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // Only a protected write starts a software reset; override alone does not.
  const LaneAccess io = lane(m, kLaneRstctrl);
  m.rstctrl_swreset_pulse = io.strobe() && io.select() && io.isProtected() && io.offset(kOffset4) == 1 &&
                            io.dataBit(0) && !resetLine(m, kLine10) && !net(m, kSlotExternal);
}

// Set and clear masks of the IO 0x40 reset flags.
void Vsim_top::rstctrl_flag_masks(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine10) || !(m.rstctrl_flag_write & 1u)) {
    m.rstctrl_flag_set = 0;
    m.rstctrl_flag_clear = 0;
    return;
  }
  const LaneAccess io = lane(m, kLaneRstctrl);
  const uint8_t d = io.data() & kFlags;
  if (io.overrides()) {
    // The flags take the written value.
    m.rstctrl_flag_set = d;
    m.rstctrl_flag_clear = static_cast<uint8_t>(~d & kFlags);
  } else {
    // Writing 1 clears a flag, 0 leaves it.
    m.rstctrl_flag_set = 0;
    m.rstctrl_flag_clear = d;
  }
}

// IO 0x42 bits 1-2.
void Vsim_top::rstctrl_ctrl_bits(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine13)) {
    m.rstctrl_ctrl_b1 = 0;
    m.rstctrl_ctrl_b2 = 0;
  } else if ((m.rstctrl_ctrl_write & 1u) && !resetLine(m, kLine10)) {
    const LaneAccess io = lane(m, kLaneRstctrl);
    m.rstctrl_ctrl_b1 = io.dataBit(1);
    m.rstctrl_ctrl_b2 = io.dataBit(2);
  }
}

// IO 0x42 bit 0, the boot-ROM start.
void Vsim_top::rstctrl_boot_start(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine10)) {
    m.boot_rom_start = 1;
  } else if ((m.rstctrl_ctrl_write & 1u) && lane(m, kLaneRstctrl).dataBit(0)) {
    m.boot_rom_start = 0;  // writing 0 leaves it
  }
}

// Synchroniser of reset line 0.
void Vsim_top::rstsync_line_update0(Vsim_top__Syms* vlSymsp) { lineSync<0>(*vlSymsp->top_model); }

// Synchroniser of reset line 1.
void Vsim_top::rstsync_line_update1(Vsim_top__Syms* vlSymsp) { lineSync<1>(*vlSymsp->top_model); }

// Synchroniser of reset line 2.
void Vsim_top::rstsync_line_update2(Vsim_top__Syms* vlSymsp) { lineSync<2>(*vlSymsp->top_model); }

// Synchroniser of reset line 3.
void Vsim_top::rstsync_line_update3(Vsim_top__Syms* vlSymsp) { lineSync<3>(*vlSymsp->top_model); }

// Synchroniser of reset line 4.
void Vsim_top::rstsync_line_update4(Vsim_top__Syms* vlSymsp) { lineSync<4>(*vlSymsp->top_model); }

// Synchroniser of reset line 5.
void Vsim_top::rstsync_line_update5(Vsim_top__Syms* vlSymsp) { lineSync<5>(*vlSymsp->top_model); }

// Synchroniser of reset line 6.
void Vsim_top::rstsync_line_update6(Vsim_top__Syms* vlSymsp) { lineSync<6>(*vlSymsp->top_model); }

// ---- the reset logic's combinational statements and main-clock registers ----

#include "families/ka/units/io_lanes.h"
#include "families/ka/units/rstctrl_logic.h"
#include "families/ka/units/rstctrl_inputs.h"

namespace ka {
namespace rstctrl {
namespace {

constexpr unsigned kSlotRstctrlClock = 37;
constexpr unsigned kSlotRequestLine7 = 4;
constexpr unsigned kSlotRequestLine8 = 5;
constexpr unsigned kSlotRequestLine0 = 146;  // line i at 146 + 2i
constexpr unsigned kSlotRequestSlow = 126;

inline unsigned bit(uint32_t v, unsigned n) { return (v >> (n & 31u)) & 1u; }
inline unsigned line(const Vsim_top& m, unsigned n) { return bit(m.reset_lines, n); }

// A write of register `offset` of IO 0x40-0x43: select and strobe.
inline bool registerWrite(uint32_t lane, unsigned offset) { return io::selectedWrite(lane, 3u, offset); }

}  // namespace

void passStart(Vsim_top& m) {
  m.por_active_prev = m.por_active & 1u;
  m.bod_active_prev = m.bod_active & 1u;
  // A brown-out request counts unless IO 0x0084 bit 0 masks it.
  const unsigned bod = bit(m.reset_request, 1) && !(m.bod_reset_disable & 1u);
  m.reset_source_vector = static_cast<uint8_t>((m.reset_source_vector & 0x3Du) | (bod << 1));
  // The register clock of IO 0x40 and 0x42 runs only in the cycle of a write
  // and in the cycle after a write of 0x40; its gate follows while the main
  // clock is low.
  if (!(m.main_clock & 1u))
    m.rstctrl_clk_enable = (m.rstctrl_flag_write & 1u) | (m.reset_flag_we_d & 1u) | (m.rstctrl_ctrl_write & 1u) |
                           (sysin::test_mode(m) & 1u);
  m.clock_net[kSlotRstctrlClock] = (m.main_clock & 1u) & (m.rstctrl_clk_enable & 1u);
}

void powerOnSource(Vsim_top& m) {
  const unsigned por = bit(m.reset_request, 0) | (sysin::nvm_lock_bad_sync(m) & 1u);
  m.reset_source_vector = static_cast<uint8_t>((m.reset_source_vector & 0x3Eu) | por);
}

void line12Net(Vsim_top& m) { m.clock_net[clk::kSlotLine12] = static_cast<uint8_t>(line(m, kLinePorBod)); }

void flagStrobes(Vsim_top& m) {
  m.main_reset_req = static_cast<uint8_t>(line(m, kLineSlow));
  m.clock_net[clk::kSlotLine11Main] = m.main_reset_req;
  m.rstctrl_flag_write = registerWrite(io::lane(m, clk::kLaneRstctrl), 0) ? 1 : 0;
  // Flags 1-5 are also cleared while a power-on reset is in progress.
  m.reset_flag_clr = static_cast<uint8_t>(((m.por_active & 1u) ? 0x3Eu : 0u) | (m.rstctrl_flag_clear & 0x3Eu));
}

void domainRequests(Vsim_top& m) {
  // Ending the boot phase (IO 0x42 bit 0 written while the latched copy is
  // still 1) resets the CPU domain alone: the second reset of the boot.
  const uint32_t aux = (sysin::gdx_aux_reset_req(m) & 0x140u) |
                       ((!(m.boot_rom_start & 1u) && (m.boot_phase_latched & 1u)) ? 0x80u : 0u);
  m.aux_reset_req = static_cast<uint16_t>(aux);
  uint32_t req;
  if (sysin::test_mode(m) & 1u) {
    req = bit(m.reset_request, 2) ? 0x1FFu : 0u;
  } else {
    const unsigned system = line(m, kLineSystem);
    req = (system ? 0x3Fu : 0u) | ((line(m, kLinePorBod) | bit(aux, 6)) << 6) | ((system | bit(aux, 7)) << 7) |
          ((system | bit(aux, 8)) << 8);
  }
  m.domain_reset_req = static_cast<uint16_t>(req & 0x1FFu);
  for (unsigned i = 0; i < 7; ++i) m.clock_net[kSlotRequestLine0 + 2 * i] = static_cast<uint8_t>(bit(req, i));
  m.clock_net[kSlotRequestLine7] = static_cast<uint8_t>(bit(req, 7));
  m.clock_net[kSlotRequestLine8] = static_cast<uint8_t>(bit(req, 8));
  // IO 0x42 is writable only during the boot phase.
  m.rstctrl_ctrl_write = (registerWrite(io::lane(m, clk::kLaneRstctrl), 2) && (m.boot_rom_start & 1u)) ? 1 : 0;
}

void resetWord(Vsim_top& m) {
  const bool test = sysin::test_mode(m) & 1u;
  // Bit 4: the programming interface's reset register holds its reset
  // signature; bit 5 is always 0.
  uint32_t src = (m.reset_source_vector & 0x0Fu) | ((sysin::gdx_reset_active(m) & 1u) << 4);
  if (test) src = (src & ~1u) | bit(m.reset_request, 0);

  // Source latches: set in the pass in which the source rises, released in
  // the first pass after it fell.
  if (src & 1u)
    m.por_active = 1;
  else if (m.por_active_prev & 1u)
    m.por_active = 0;
  if (src & 2u)
    m.bod_active = 1;
  else if (m.bod_active_prev & 1u)
    m.bod_active = 0;
  const unsigned por = m.por_active & 1u;
  const unsigned porOrBod = por | (m.bod_active & 1u);

  // reset_lines from the synchronisers; bit 9 is the register of the main
  // clock and keeps its value here.
  uint32_t lines = 0;
  for (unsigned i = 0; i < 7; ++i) lines |= (m.rstsync_line[i][1] & 1u) << i;
  lines |= (m.rstsync_line7[1] & 1u) << 7;
  lines |= (m.rstsync_line8[1] & 1u) << 8;
  lines |= m.reset_lines & (1u << kLinePeriph);
  lines |= (m.rstsync_periph[1] & 1u) << kLineSystem;
  lines |= (m.rstsync_clkctrl[1] & 1u) << kLineSlow;
  lines |= porOrBod << kLinePorBod;
  lines |= por << kLinePor;
  // Test mode bypasses the synchronisers and latches: every line but 9
  // follows the external reset request.
  if (test) lines = (m.reset_lines & (1u << kLinePeriph)) | (bit(m.reset_request, 2) ? 0x3DFFu : 0u);
  m.reset_lines = static_cast<uint16_t>(lines & 0x3FFFu);
  m.por_reset = static_cast<uint8_t>(bit(lines, kLinePor));
  m.clock_net[clk::kSlotLine13] = m.por_reset;
  // Only a power-on reset clears the NVM mode latch (test mode).
  m.rst_mode_n = static_cast<uint8_t>(!m.por_reset);

  // The external pin, with the new line 12.
  const unsigned external = bit(m.reset_request, 2) && (m.rstctrl_ctrl_b1 & 1u) &&
                            (sysin::extrst_en_fuse(m) & 1u) && !(sysin::gdx_en_fuse(m) & 1u) &&
                            !(sysin::gdx_pin_started(m) & 1u) && !bit(lines, kLinePorBod);
  src = (src & ~4u) | (external << 2);
  m.reset_source_vector = static_cast<uint8_t>(src);

  // The software-reset request register is cleared by the system reset
  // asynchronously, and held clear while it lasts. Its clocked update runs
  // only on main-clock edges, and the main clock stops while the reset holds
  // the clock controller: left to that update, a request would stay set and
  // keep the chip in reset for ever. A request poked in by the debugger
  // during a reset is dropped the same way.
  if (bit(lines, kLineSystem)) m.rstctrl_swreset_pulse = 0;

  m.reset_src_recorded =
      static_cast<uint8_t>(((bit(src, 1) & (m.rstctrl_ctrl_b2 & 1u)) << 1) | (src & 0x0Cu) | (bit(src, 4) << 5));
  m.reset_cause = static_cast<uint8_t>(por | m.reset_src_recorded | ((m.rstctrl_swreset_pulse & 1u) << 4));
  m.reset_flag_set = static_cast<uint8_t>((m.reset_cause | m.rstctrl_flag_set) & 0x3Fu);

  // Flags: setting wins over clearing.
  uint8_t flags = 0;
  for (unsigned k = 0; k < 6; ++k) {
    const unsigned clear = k == 0 ? (m.rstctrl_flag_clear & 1u) : bit(m.reset_flag_clr, k);
    if (bit(m.reset_flag_set, k))
      m.reset_flag[k] = 1;
    else if (clear)
      m.reset_flag[k] = 0;
    flags = static_cast<uint8_t>(flags | ((m.reset_flag[k] & 1u) << k));
  }
  m.reset_flags = flags;

  m.slow_reset_req = static_cast<uint8_t>(porOrBod | (m.rstctrl_swreset_pulse & 1u) | ((src & 0x3Cu) != 0));
  m.clock_net[kSlotRequestSlow] = m.slow_reset_req;
}

void asyncReset(Vsim_top& m) {
  m.reset_async = static_cast<uint8_t>(line(m, kLineSystem));
  m.clock_net[clk::kSlotLine10] = m.reset_async;
}

void mainClockRegisters(Vsim_top& m) {
  const unsigned system = line(m, kLineSystem);
  m.reset_lines = static_cast<uint16_t>((m.reset_lines & ~(1u << kLinePeriph)) | (system << kLinePeriph));
  m.reset_flag_we_d = static_cast<uint8_t>((m.rstctrl_flag_write & 1u) && !system);
}

}  // namespace rstctrl
}  // namespace ka
