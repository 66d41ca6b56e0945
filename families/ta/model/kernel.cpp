// The TA model's kernel: construction, the evaluation loop with its change
// detection, and the evaluation pass that turns the clock inputs into edges
// and calls the units in their fixed order.
//
// One pass runs on the shared evaluation engine: each step below runs every
// pass or on the edges of its guard, in this order:
//   1. the clock inputs from clockInputs, the per-device configuration;
//   2. the main clock gate and clk_main, from the ungated main clock that the
//      previous pass computed (so the system clock reaches the units one pass
//      after clk_root moves);
//   3. run control (run_seen, the deep-sleep flag, wake sources), the
//      brown-out detector, the reset chain (the external request's
//      synchroniser on the rising main input, the reset sources) and its
//      start-up steps (start-up counter on the falling /62 edges), the
//      clock sources on the edges of
//      the inputs (start-up counts, request synchronisers), the clock
//      confirmation, the start-up wait, the watchdog, the NVM timer;
//   4. rising clk_main: counters, system control (CLKPR, run-mode
//      sequencer), CLKCR, NVM controller, EEPROM, then the CPU cycle; falling
//      clk_main: the host's PC take-over;
//   5. clock switch (clk_root), system prescaler on rising clk_root, the
//      ungated main clock;
//   6. combinational core outputs (reset output, instr_done, request lines,
//      strobes, decode classes);
//   7. the engine's copies: every trigger copy, then the sampled copy of the
//      ungated main clock.
#include <cstring>

#include "families/ta/model/kernel.h"

#include "families/ta/blocks/blocks.h"

Vsim_top__Syms::Vsim_top__Syms(Vsim_top* top, const char* name)
    : VerilatedSyms(nullptr), modelName(name), did_init(false), topModel(top) {
  top->__Vconfigure(this, true);
  simTopScope.configure(this, modelName, "sim_top", "sim_top", 0, VerilatedScope::SCOPE_OTHER);
  extern void taRegisterExports(VerilatedScope & scope);
  taRegisterExports(simTopScope);
}

Vsim_top::Vsim_top(const char* name) : VerilatedModule(name) {
  symbolTable = new Vsim_top__Syms(this, this->name());
  _ctor_var_reset();
}

Vsim_top::~Vsim_top() {
  if (symbolTable) {
    if (Verilated::dpiScope() == &symbolTable->simTopScope) Verilated::dpiScope(nullptr);
    delete symbolTable;
  }
  symbolTable = nullptr;
}

void Vsim_top::makeCurrent() { Verilated::dpiScope(&symbolTable->simTopScope); }

void Vsim_top::__Vconfigure(Vsim_top__Syms* syms, bool /*first*/) { symbolTable = syms; }

void Vsim_top::_ctor_var_reset() {
  // The runtime's reset mode is never changed, so every field starts at 0;
  // the edge copies start at 1, so nets at 0 show a falling edge in the
  // first pass and no rising one.
  std::memset(&state_begin_, 0,
              static_cast<std::size_t>(reinterpret_cast<char*>(&state_end_) -
                                       reinterpret_cast<char*>(&state_begin_)));
  std::memset(clock_trigger_copy, 1, sizeof(clock_trigger_copy));
}

void Vsim_top::_eval_initial() {
  clockRequest = 0xF;
  for (auto& b : eeprom_array) b = 0xFF;
  for (auto& w : flash_array) w = 0xFFFF;
  for (auto& b : sram_array) b = 0;
  cycle_counter = 0;
  lifetime_counter = 0;
  pc_load_pending = 0;
}

void Vsim_top::_eval_settle() {
  ta::configLookup(*this);
  ta::cpuComb(*this);
}

namespace ta {
namespace {

using Syms = Vsim_top__Syms;
template <void (*F)(Vsim_top&)>
void call(Syms* syms) {
  F(*syms->topModel);
}

// The four clock inputs from the port, and the per-device configuration.
void inputs(Vsim_top& s) {
  configLookup(s);
  const uint8_t in = s.clockInputs;
  s.clk_sys_in = in & 1u;
  s.clk_slow_in = (in >> 1) & 1u;
  s.clk_62_in = (in >> 2) & 1u;
  s.clk_fast2_in = (in >> 3) & 1u;
}

// Rising clk_main: the cycle counters, then the units on the system clock in
// their order (system control, CLKCR, NVM controller, EEPROM), the CPU last,
// so every unit's write path sees the registers from before the edge.
void mainEdge(Vsim_top& s) {
  if (s.resettingOut) {
    s.cycle_counter = 0;
  } else {
    ++s.cycle_counter;
    ++s.lifetime_counter;
  }
  const bool cpuRuns = !s.cpu_rst && s.run_state == 16;
  const bool cpuClock = !s.rst_por && (s.run_state < 17 || s.run_state > 22);
  const EdgeSnapshot pre{s.ccp_state != 0, s.eepe != 0, s.eempe != 0, (s.eere | s.eere_d1 | s.eere_d2) != 0,
                         nvmReady(s)};
  if (!s.rst_por) {
    clockSysctlEdge(s);
    runControlEdge(s);
  }
  if (cpuClock) {
    clkcrEdge(s);
    watchdogCpuEdge(s);
  }
  nvmEdge(s);
  eepromEdge(s);
  if (cpuRuns) cpuEdge(s, pre);
}

// The reset output and the core's combinational outputs.
void coreOutputs(Vsim_top& s) {
  s.resettingOut = s.cpu_rst;
  cpuComb(s);
}

using kivo::eval::everyPass;
using kivo::eval::fall;
using kivo::eval::onEdges;
using kivo::eval::rise;
using kivo::eval::StepKind;

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = kTrigCount;
  static constexpr std::size_t kDelayed = 1;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {false, "inputs"},
      {false, "inputs"},
      {false, "inputs"},
      {false, "inputs"},
      {false, "main_gate"},
      {false, "clock_switch"},
      {true, "prescaler_output"},
  }};

  static constexpr std::array<Step, 23> kSteps = {{
      {call<inputs>, "inputs", StepKind::Combinational, everyPass<kSlots>()},
      {call<gateEnableEdge>, "gate_enable", StepKind::Clocked, onEdges<kSlots>({rise(kTrigUngated)})},
      {call<mainGate>, "main_gate", StepKind::Combinational, everyPass<kSlots>()},
      {call<runFlagsEdge>, "run_flags", StepKind::Clocked, onEdges<kSlots>({rise(kTrigMain)})},
      {call<wakePass>, "wake", StepKind::Combinational, everyPass<kSlots>()},
      {call<brownOutDecodeEdge>, "brown_out_decode", StepKind::Clocked, onEdges<kSlots>({rise(kTrigMain)})},
      {call<brownOutTerms>, "brown_out_terms", StepKind::Combinational, everyPass<kSlots>()},
      {call<brownOutSampleEdge>, "brown_out_sample", StepKind::Clocked, onEdges<kSlots>({rise(kTrig62)})},
      {call<brownOutRequest>, "brown_out_request", StepKind::Combinational, everyPass<kSlots>()},
      {call<extResetSyncEdge>, "ext_reset_sync", StepKind::Clocked, onEdges<kSlots>({rise(kTrigSys)})},
      {call<resetRequest>, "reset_request", StepKind::Combinational, everyPass<kSlots>()},
      {call<startupCountEdge>, "startup_count", StepKind::Clocked, onEdges<kSlots>({fall(kTrig62)})},
      {call<sourceEdges>, "source_edges", StepKind::Clocked,
       onEdges<kSlots>({rise(kTrigSys), fall(kTrigSys), rise(kTrigSlow), fall(kTrigSlow), rise(kTrig62),
                        fall(kTrig62), rise(kTrigFast2), fall(kTrigFast2)})},
      {call<clockConfirmEdge>, "clock_confirm", StepKind::Clocked, onEdges<kSlots>({rise(kTrigMain)})},
      {call<startupWaitEdge>, "startup_wait", StepKind::Clocked, onEdges<kSlots>({rise(kTrig62)})},
      {call<watchdogFall62>, "watchdog", StepKind::Clocked, onEdges<kSlots>({fall(kTrig62)})},
      {call<nvmTimerTick>, "nvm_timer", StepKind::Clocked, onEdges<kSlots>({rise(kTrigSys)})},
      {call<mainEdge>, "main_edge", StepKind::Clocked, onEdges<kSlots>({rise(kTrigMain)})},
      {call<cpuPcLoad>, "pc_load", StepKind::Clocked, onEdges<kSlots>({fall(kTrigMain)})},
      {call<clockSwitch>, "clock_switch", StepKind::Combinational, everyPass<kSlots>()},
      {call<prescalerEdge>, "prescaler", StepKind::Clocked, onEdges<kSlots>({rise(kTrigRoot)})},
      {call<prescalerOutput>, "prescaler_output", StepKind::Combinational, everyPass<kSlots>()},
      {call<coreOutputs>, "core_outputs", StepKind::Combinational, everyPass<kSlots>()},
  }};
};

using Engine = kivo::eval::Engine<Schedule>;

}  // namespace
}  // namespace ta

void Vsim_top::_eval() { ta::Engine::pass(*this, symbolTable); }

uint64_t Vsim_top::_change_request() {
  // Signals the pass reads before it computes them: the reset output (read by
  // the clock and start-up logic of the next pass), the ungated main clock
  // (gated into clk_main in the next pass) and the spare net.
  const uint8_t now[3] = {resettingOut, clk_main_ungated, spare_net_a};
  uint64_t changed = 0;
  for (unsigned i = 0; i < 3; ++i) {
    changed |= now[i] ^ change_copy[i];
    change_copy[i] = now[i];
  }
  return changed;
}

void Vsim_top::eval() {
  if (!symbolTable->did_init) {
    symbolTable->did_init = true;
    _eval_initial();
    ta::settleLoop([this] {
      _eval_settle();
      _eval();
      return _change_request();
    });
  }
  ta::evalLoop([this] {
    _eval();
    return _change_request();
  });
}
