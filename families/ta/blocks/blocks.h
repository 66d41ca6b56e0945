// The TA model's logic blocks, one file per hardware unit, and the order in
// which the evaluation pass (model/kernel.cpp) calls them. Each function
// reads and writes the fields of its own unit and the nets it is given.
#pragma once

#include <cstdint>

#include "families/ta/model/identity.h"
#include "families/ta/model/state.h"

namespace ta {

// Protection key of the configuration change protection register CCP.
constexpr uint8_t kCcpKey = 0xC3;

// Slots of the clock nets the pass edge-tests (clock_net, clock_trigger_copy):
// the four inputs, the main clock and clk_root directly, the ungated main
// clock through its sampled copy (clock_net_delayed[0]).
enum TriggerSlot : uint8_t {
  kTrigSys,
  kTrigSlow,
  kTrig62,
  kTrigFast2,
  kTrigMain,
  kTrigRoot,
  kTrigUngated,
  kTrigCount
};

// Phases of the reset chain that its edge steps act in, fixed for a pass by
// resetRequest.
enum StartupPhase : uint8_t {
  kPhaseHeld,          // a reset source is active
  kPhaseCounting,      // the start-up counter counts /62 edges
  kPhaseSourceReady,   // the main source counts its start-up edges
  kPhaseClockConfirm,  // the next clk_main edge confirms the clock
  kPhaseReleased,      // the core reset request has ended
};

// ---- config.cpp: per-device configuration looked up from devsel ----------------
void configLookup(Vsim_top& s);

// ---- reset.cpp: reset chain, start-up and run-mode sequencer ---------------------
// Rising clk_main: run_seen and the deep-sleep flag pd_sleep.
void runFlagsEdge(Vsim_top& s);
// Every pass: the wake sources and the deep-sleep wake-up.
void wakePass(Vsim_top& s);
// The brown-out detector: rising clk_main (fuse decodes), every pass (mode
// terms), rising /62 clock (sampling), every pass (the reset request).
void brownOutDecodeEdge(Vsim_top& s);
void brownOutTerms(Vsim_top& s);
void brownOutSampleEdge(Vsim_top& s);
void brownOutRequest(Vsim_top& s);
// Every pass: the reset sources, the core reset request and this pass's
// start-up phase; then the start-up's edge steps: falling /62 (start-up
// counter), rising clk_main (clock confirmed), rising /62 (start-up wait).
void resetRequest(Vsim_top& s);
void startupCountEdge(Vsim_top& s);
// Rising main input: the external request's synchroniser.
void extResetSyncEdge(Vsim_top& s);
void clockConfirmEdge(Vsim_top& s);
void startupWaitEdge(Vsim_top& s);
// Rising system-control clock: the run-mode sequencer and its start-up strobes.
void runControlEdge(Vsim_top& s);
// Zero write of every IO register while the core is in reset.
void resetBroadcast(Vsim_top& s);

// ---- clock_switch.cpp: the clock switch ------------------------------------------------
// The clk_src_sel choice of a four-bit source select.
uint8_t sourceFor(unsigned sel);
// A source select (uncomplemented) chosen: the fuse's at start-up, CLKCR's
// when it reaches the switch.
void selectSource(Vsim_top& s, unsigned sel);
void selectBootSource(Vsim_top& s);
// The core reset request: the main source runs.
void clockSwitchReset(Vsim_top& s);
// An edge of a clock input: start-up counts and request synchronisers.
void sourceEdges(Vsim_top& s);
// Every pass: sources on and off, the grants, clk_root, CLKCR's ready bit.
void clockSwitch(Vsim_top& s);
// Rising CPU clock: the source the switch shall run on.
void clockSwitchRequest(Vsim_top& s);

// ---- clock.cpp: system prescaler, CLKCR/CLKPR/calibration ------------------------------
// Power-on request: CLKPR's reset value, the gate closed.
void clockPowerOn(Vsim_top& s);
// Rising sampled clk_main_ungated: the main clock gate's enable.
void gateEnableEdge(Vsim_top& s);
// Every pass: clk_main from the ungated clock of the previous pass.
void mainGate(Vsim_top& s);
// Rising clk_root: the system prescaler's stages and output register.
void prescalerEdge(Vsim_top& s);
// Every pass: the ungated main clock, gated into clk_main in the next pass.
void prescalerOutput(Vsim_top& s);
// Rising system-control clock: CLKPR, its tap and the clock-change stop.
void clockSysctlEdge(Vsim_top& s);
// Rising CPU clock: CLKCR's select and its request pipeline to the switch.
void clkcrEdge(Vsim_top& s);

// ---- sysctl.cpp: MCUSR, watchdog, MCUCR, PRR ---------------------------------------------
void watchdogFall62(Vsim_top& s);
void watchdogRestart(Vsim_top& s);
// Rising CPU clock: the combined mode's fall of the interrupt flag.
void watchdogCpuEdge(Vsim_top& s);

// ---- eeprom.cpp / nvm.cpp: EEPROM controller, self-programming, NVM controller ------
// Rising clk_nvm (the main clock): timers, strobes, array writes.
void eepromEdge(Vsim_top& s);
void nvmEdge(Vsim_top& s);
// Rising host main-clock input: the programming timer.
void nvmTimerTick(Vsim_top& s);
inline bool nvmReady(const Vsim_top& s) { return s.nvm_state == 0; }

// ---- iobus.cpp: the CPU's IO bus and the host's register view ----------------------------
// Values of the pre-edge state the IO write path needs (the write and the
// unit's own edge update happen at the same clock edge).
struct EdgeSnapshot {
  bool ccpOpen;
  bool eeBusy;
  bool eempe;
  bool eeReadBusy;
  bool nvmReady;
};
uint8_t ioRead(Vsim_top& s, uint8_t busAddr);
// Value without read side effects (skip decisions, instruction lengths).
uint8_t ioPeek(const Vsim_top& s, uint8_t busAddr);
void ioWrite(Vsim_top& s, uint8_t busAddr, uint8_t value, const EdgeSnapshot& pre);
// Host access by data address: the stored bits, no side effects.
uint8_t debugRead(const Vsim_top& s, unsigned dataAddr);
void debugWrite(Vsim_top& s, unsigned dataAddr, uint8_t value);

// ---- cpu.cpp: fetch, decode, execution, interrupts --------------------------------------
// Rising clk_cpu: one CPU cycle.
void cpuEdge(Vsim_top& s, const EdgeSnapshot& pre);
// Falling clk_main: take over a PC written by the host.
void cpuPcLoad(Vsim_top& s);
// ---- decode.cpp: instruction classes of a decoder word --------------------------------
void decodeClasses(uint16_t word, uint32_t out[3]);

// Combinational core outputs: instr_done, cpu_wait, request lines, strobes.
void cpuComb(Vsim_top& s);
// Zero-write reset of the core's own registers.
void cpuReset(Vsim_top& s);

constexpr unsigned busToData(unsigned bus) { return bus < 0x40 ? bus + 0x20 : bus; }
constexpr uint8_t dataToBus(unsigned data) {
  return static_cast<uint8_t>(data < 0x60 ? data - 0x20 : data);
}

}  // namespace ta
