// The MA generated device model: its object, state and symbol table.
//
// The whole state of the chip is a flat set of plain fields inside the
// object, grouped by hardware unit into the fragments under fields/. Every
// field is an unsigned container of 8, 16, 32 or 64 bits, the smallest that
// holds its width (given in the fragment's comments); wider vectors are
// arrays of 32-bit words, least significant word first. The state lies
// between state_begin_ and state_end_ and holds no object with a
// constructor, so construction clears it as one block. Where the MA code
// shares its logic with the KA model the fields carry the shared names;
// aliases.md lists the other names of the same fields.
#pragma once

#include <cstdint>

#include "framework/model_verilated.h"
#include "verilated.h"

class Vsim_top__Syms;

class Vsim_top final : public model_verilated, public VerilatedModule {
 public:
  // The model's symbol table, owned by the model; outside the state block.
  Vsim_top__Syms* symbol_table = nullptr;

  // ---- state ----------------------------------------------------------------
  uint8_t state_begin_;
#include "fields/kernel.inc"
#include "fields/memories.inc"
#include "fields/cpu.inc"
#include "fields/bus.inc"
#include "fields/system.inc"
#include "fields/peripherals.inc"
  uint8_t state_end_;
  // ---------------------------------------------------------------------------

  explicit Vsim_top(const char* name = "TOP");
  ~Vsim_top() override;
  Vsim_top(const Vsim_top&) = delete;
  Vsim_top& operator=(const Vsim_top&) = delete;

  // Stores the symbol table; `first` is not used.
  void __Vconfigure(Vsim_top__Syms* symbols, bool first);
  // Construction-time values of the state: all 0 but the trigger copies
  // and the sequencer's change flags.
  void _ctor_var_reset();
  // Does nothing; kept for the generated-model interface.
  void final();

  // Evaluation (schedule.cpp): the convergence loops, one pass of the
  // schedule and the change detection.
  void eval() override;
  static void _eval_initial_loop(Vsim_top__Syms* symbols);
  static void _eval_initial(Vsim_top__Syms* symbols);
  static void _eval_settle(Vsim_top__Syms* symbols);
  static void _eval(Vsim_top__Syms* symbols);
  static uint64_t _change_request(Vsim_top__Syms* symbols);
  // The initial block: memories, rows, boot ROM, oscillator table and toggle
  // times (run once, by the first evaluation).
  static void _initial__TOP__1(Vsim_top__Syms* symbols);

  // The steps of the schedule (families/ma/schedule.h).
#include "families/ma/steps.inc"

#include "families/common/dpi_members.inc"
};

// The model's symbol table: one per model object.
class Vsim_top__Syms final : public VerilatedSyms {
 public:
  const char* model_name;        // the model's name as its VerilatedModule holds it
  bool eval_initialised;         // set by the first evaluation
  Vsim_top* top_model;           // the model that owns this table
  VerilatedScope sim_top_scope;  // "TOP.sim_top", exporting the 29 bridge bodies

  Vsim_top__Syms(Vsim_top* top, const char* name);
};
