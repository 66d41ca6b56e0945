// The PA generated device model: its object, state and symbol table.
//
// The whole state of the chip is a flat set of plain fields inside the
// object, grouped by hardware unit into the fragments under fields/. Every
// field is an unsigned container of 8, 16, 32 or 64 bits, the smallest that
// holds its width (given in the fragment's comments); wider vectors are
// arrays of 32-bit words, least significant word first. The state lies
// between state_begin_ and state_end_ and holds no object with a
// constructor, so construction clears it as one block.
//
// PA's system units are the shared ones (fields/system.inc, over the shared
// fragments of families/common/fields) and its peripherals MA's (the fields
// of families/ma/fields/peripherals.inc), under the names the shared unit
// code reads. PA's own names for the same things are listed in aliases.md.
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
#include "fields/sysctrl.inc"
#include "fields/system.inc"
#include "families/ma/fields/peripherals.inc"
  uint8_t state_end_;
  // ---------------------------------------------------------------------------

#include "families/common/model_members.inc"

  // Evaluation (schedule.cpp): the start-up loop, one pass of the schedule
  // and the change detection.
  static void _eval_initial_loop(Vsim_top__Syms* symbols);
  static void _eval(Vsim_top__Syms* symbols);
  static uint64_t _change_request(Vsim_top__Syms* symbols);

  // The steps of the schedule (families/pa/schedule.h).
#include "families/pa/steps.inc"
};

#include "families/common/model_syms.inc"
