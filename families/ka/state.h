// The KA generated device model: its object, state and symbol table.
//
// The whole state of the chip is a flat set of plain fields inside the
// object, grouped by hardware unit into the fragments under fields/. Every
// field is an unsigned container of 8, 16, 32 or 64 bits, the smallest that
// holds its width (given in the fragment's comments); wider vectors are
// arrays of 32-bit words, least significant word first. The state lies
// between state_begin_ and state_end_ and holds no object with a
// constructor, so construction can clear it as one block.
#pragma once

#include <cstdint>

#include "families/common/eval_quiet.h"
#include "framework/model_verilated.h"
#include "verilated.h"

class Vsim_top__Syms;

class Vsim_top final : public model_verilated, public VerilatedModule {
 public:
  // The model's symbol table, owned by the model; outside the state block.
  Vsim_top__Syms* symbol_table = nullptr;

  // ---- state ----------------------------------------------------------------
  uint8_t state_begin_;
#include "fields/clocks.inc"
#include "fields/bridge.inc"
#include "fields/memories.inc"
#include "fields/cpu.inc"
#include "fields/bus.inc"
#include "fields/rstctrl.inc"
#include "fields/clkctrl.inc"
#include "fields/clkdist.inc"
#include "fields/sleep.inc"
#include "fields/supply.inc"
#include "fields/wdt.inc"
#include "fields/irqctrl.inc"
#include "fields/crcscan.inc"
#include "fields/rtc.inc"
#include "fields/events.inc"
#include "fields/ccl.inc"
#include "fields/portmux.inc"
#include "fields/ports.inc"
#include "fields/adc.inc"
#include "fields/ac.inc"
#include "fields/dac.inc"
#include "fields/serial0.inc"
#include "fields/twowire.inc"
#include "fields/spi.inc"
#include "fields/timer16.inc"
#include "fields/capture.inc"
#include "fields/psc.inc"
#include "fields/syscfg.inc"
#include "fields/nvmctrl.inc"
#include "fields/progif.inc"
// Nets of units whose fields are not declared yet.
#include "fields/nvm_links.inc"
#include "fields/settle.inc"
  uint8_t state_end_;
  // ---------------------------------------------------------------------------

  // ---- evaluation bookkeeping (not model state) -----------------------------
  // Fast paths on, off (every evaluation whole) or checked (see
  // families/common/eval_quiet.h); KIVO_EVAL in the environment sets the start value.
  kivo::eval::EvalMode eval_mode = kivo::eval::defaultEvalMode();
  // The last evaluation left the state settled and no host operation has
  // written it since (every writing bridge wrapper clears it).
  bool eval_settled = false;
  // Whole evaluations in a row that did not settle the state, and how many
  // more go unframed (see eval()).
  uint8_t eval_settle_misses = 0;
  uint8_t eval_settle_skip = 0;
  kivo::eval::QuietWorkspace eval_quiet;
  // Evaluations taken by the quiet path; in check mode, the quiet results
  // that differed from the whole evaluation's.
  uint64_t eval_quiet_count = 0;
  uint64_t eval_check_failures = 0;

  explicit Vsim_top(const char* name = "TOP");
  ~Vsim_top() override;
  Vsim_top(const Vsim_top&) = delete;
  Vsim_top& operator=(const Vsim_top&) = delete;

  // Stores the symbol table; `first` is not used.
  void __Vconfigure(Vsim_top__Syms* symbols, bool first);
  // Construction-time values of the state (all 0 but the listed exceptions)
  // and the lookup tables.
  void _ctor_var_reset();
  // Does nothing; kept for the generated-model interface.
  void final();

  // Evaluation.
  void eval() override;
  static void _eval(Vsim_top__Syms* symbols);
  static void _eval_initial(Vsim_top__Syms* symbols);
  static void _eval_settle(Vsim_top__Syms* symbols);
  static void _eval_initial_loop(Vsim_top__Syms* symbols);
  static uint64_t _change_request(Vsim_top__Syms* symbols);
  // The whole evaluation: passes of the full schedule until nothing changes.
  static void _eval_full(Vsim_top__Syms* symbols);
  // The quiet path in check mode: true when it applied (the state is then the
  // whole evaluation's, and any difference was counted).
  static bool _eval_quiet_checked(Vsim_top__Syms* symbols);
  // The initial block: memories, boot ROM, oscillator table, toggle times and
  // the start values of a few registers (run once, by _eval_initial).
  static void _initial__TOP__1(Vsim_top__Syms* symbols);

#include "families/common/dpi_members.inc"
};

// The model's symbol table: one per model object.
class Vsim_top__Syms final : public VerilatedSyms {
 public:
  const char* model_name;        // the model's name as its VerilatedModule holds it
  bool eval_initialised;         // set by the initial loop of the first eval
  Vsim_top* top_model;           // the model that owns this table
  VerilatedScope sim_top_scope;  // "TOP.sim_top", exporting the 29 bridge bodies

  Vsim_top__Syms(Vsim_top* top, const char* name);
};
