// The TA model's kernel: construction, the evaluation loop with its change
// detection, and the evaluation pass that turns the clock inputs into edges
// and calls the units in their fixed order.
//
// Order of one pass:
//   1. per-device configuration from devsel;
//   2. the input clock nets from clockInputs and their edges;
//   3. the main clock gate and clk_main, from the ungated main clock that the
//      previous pass computed (so the system clock reaches the units one pass
//      after clk_root moves);
//   4. reset chain and start-up (every pass; the start-up counter and the
//      watchdog on the falling edges of the /62 input, brown-out sampling on
//      its rising edges);
//   5. rising clk_main: counters, system control (run-mode sequencer, CLKPR),
//      CLKCR, NVM controller, EEPROM, then the CPU cycle; falling clk_main:
//      the host's PC take-over;
//   6. clock switch and system prescaler: clk_root and the ungated main clock;
//   7. combinational core outputs (instr_done, request lines, strobes);
//   8. edge copies, then the sampled copy of the ungated main clock.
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

void Vsim_top::_eval() {
  Vsim_top& s = *this;
  ta::configLookup(s);

  const uint8_t in = clockInputs;
  clk_sys_in = in & 1u;
  clk_slow_in = (in >> 1) & 1u;
  clk_62_in = (in >> 2) & 1u;
  clk_fast2_in = (in >> 3) & 1u;
  uint8_t* copy = clock_trigger_copy;
  const bool sysRise = clk_sys_in && !copy[ta::kTrigSys];
  const bool rise62 = clk_62_in && !copy[ta::kTrig62];
  const bool fall62 = !clk_62_in && copy[ta::kTrig62];

  // Falling edge of the clock source the start-up is confirming.
  bool srcFall = false;
  switch (clk_src_sel) {
    case 0: srcFall = !clk_sys_in && copy[ta::kTrigSys]; break;
    case 1: srcFall = fall62; break;
    case 2: srcFall = !clk_slow_in && copy[ta::kTrigSlow]; break;
    case 3: srcFall = !clk_fast2_in && copy[ta::kTrigFast2]; break;
    default: break;  // the external clock pin is not driven
  }

  const uint8_t main = ta::clockGate(s);
  const bool mainRise = main && !copy[ta::kTrigMain];
  const bool mainFall = !main && copy[ta::kTrigMain];

  ta::sleepPass(s, mainRise);
  ta::brownOutPass(s, rise62, mainRise);
  ta::resetPass(s, fall62, rise62, srcFall, mainRise);
  if (fall62) ta::watchdogFall62(s);
  if (sysRise) ta::nvmTimerTick(s);

  if (mainRise) {
    if (resettingOut) {
      cycle_counter = 0;
    } else {
      ++cycle_counter;
      ++lifetime_counter;
    }
    const bool cpuRuns = !cpu_rst && run_state == 16;
    const bool cpuClock = !rst_por && (run_state < 17 || run_state > 22);
    const ta::EdgeSnapshot pre{ccp_state != 0, eepe != 0, eempe != 0,
                               (eere | eere_d1 | eere_d2) != 0, ta::nvmReady(s)};
    if (!rst_por) {
      ta::clockSysctlEdge(s);
      ta::runControlEdge(s);
    }
    if (cpuClock) ta::clkcrEdge(s);
    ta::nvmEdge(s);
    ta::eepromEdge(s);
    if (cpuRuns) ta::cpuEdge(s, pre);
  }
  if (mainFall) ta::cpuPcLoad(s);
  ta::clockRoot(s);
  resettingOut = cpu_rst;
  ta::cpuComb(s);

  copy[ta::kTrigSys] = clk_sys_in;
  copy[ta::kTrigSlow] = clk_slow_in;
  copy[ta::kTrig62] = clk_62_in;
  copy[ta::kTrigFast2] = clk_fast2_in;
  copy[ta::kTrigMain] = main;
  copy[ta::kTrigRoot] = clk_root;
  copy[ta::kTrigUngated] = clk_main_ungated_s;
  clk_main_ungated_s = clk_main_ungated;
}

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
