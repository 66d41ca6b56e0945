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

