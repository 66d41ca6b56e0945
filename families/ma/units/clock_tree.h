// The MA clock tree: the oscillator clocks as the design requests them, the
// source clocks of the main-clock switch and their gated copies, the switch
// output and the prescaler's clocks, the main clock, the stage clocks of the
// ripple counters and their resets, and the clock bus.
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace clocktree {

// Trigger nets of the five clock inputs (bits 0-4 of clock_inputs).
constexpr unsigned kSlotClockInput[5] = {22, 29, 26, 32, 21};
// The main clock: the CPU block's net and its copy, and the prescaled clock
// as the clock controller's own steps see it.
constexpr unsigned kSlotMainClock = 126;
constexpr unsigned kSlotMainClockCopy = 88;
constexpr unsigned kSlotPrescaledClock = 14;
// Source k of the main-clock switch (tested falling) and the same source
// gated off while reset line 11 holds the clock controller (tested rising).
constexpr unsigned kSlotSource = 69;
constexpr unsigned kSlotSourceGated = 139;
// The switch output (the prescaler's source clock), the same gated off by
// reset line 11, and the prescaler's tick clock.
constexpr unsigned kSlotSwitchOutput = 213;
constexpr unsigned kSlotSwitchOutputRun = 215;
constexpr unsigned kSlotTickClock = 218;
// Reset line 11 as a net.
constexpr unsigned kSlotLine11 = 15;

// Start of every pass (_combo__TOP__3): the oscillator clocks, the switch
// sources, the synchronisers' oscillator clocks, the ripple counters' stage
// clocks, the clock bus with the main clock, and model_status.
void sources(Vsim_top& m);
// The switch output and its gated copy, and the oscillator domains' reset
// cells as nets (_combo__TOP__202).
void switchOutput(Vsim_top& m);
// The prescaler's tick clock and the ripple counters' resets (_combo__TOP__319).
void tickAndDividerResets(Vsim_top& m);
// The main clock from the switch output and the prescaler (_combo__TOP__374).
void mainClock(Vsim_top& m);
// The watchdog counter's clear as a net (_combo__TOP__374).
void watchdogClear(Vsim_top& m);
// Timer D's counter clock, domain clock 5 of the next pass (the first half
// of the derived clocks, inline step 348).
void pscCounterClock(Vsim_top& m);
// Reset line 11 as a net (_combo__TOP__400).
void line11Net(Vsim_top& m);

}  // namespace clocktree
}  // namespace ma
