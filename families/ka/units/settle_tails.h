// The combinational tails of clocked blocks and register steps: the nets a
// block computes from its own registers once it has updated them. The block
// calls its tail last, and the settle pass (units/settle.cpp) calls it too,
// so these nets carry their values from the first evaluation on instead of
// 0 until the block's first edge.
#pragma once

#include "families/ka/state.h"

namespace ka {
namespace tails {

// wdt_request_toggles: the handshakes' idle flags wdt_idle_a/b.
void watchdogIdle(Vsim_top& m);
// clkctrl_prescaler_handshake: the prescaler handshake's idle flag.
void prescalerIdle(Vsim_top& m);
// _sequent__TOP__418: the real-time counter's channel idle flags rtc_ready.
void rtcReady(Vsim_top& m);
// _multiclk__TOP__425/426, which are nothing but this tail: the far sides'
// pulses, event idle flags, prescaler tap, count enable, matches and the
// periodic timer's outputs.
void rtcFarNets(Vsim_top& m);
// mon_ctrl_update: the copy of IO 0x91 and the mode-zero flag.
void monitorNets(Vsim_top& m);
// ser0_state5: the serial unit's state-5 decode ser0_state5_a.
void serialState5(Vsim_top& m);
// dbg_edge_outputs: the flag's falling edge and the double-edge outputs.
void debugEdgeNets(Vsim_top& m);

}  // namespace tails
}  // namespace ka
