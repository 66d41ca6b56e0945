// The PA model object: construction, symbol table and scope, export
// registration, the construction-time reset, the evaluation and the
// debug-bridge wrappers.
#include <cstring>

#include "families/common/dpi_export.h"
#include "families/pa/state.h"

namespace {

using kivo::dpi::ExportEntry;
using kivo::dpi::ExportNumber;
using S = Vsim_top;

template <class F>
void* body(F* f) {
  return reinterpret_cast<void*>(f);
}

#include "families/common/dpi_exports.inc"
static_assert(sizeof(kExports) / sizeof(kExports[0]) == 29, "one export per bridge operation");

// Odd indexes of table_change_flags whose sequencer entry applies (every
// even index applies).
constexpr uint8_t kOddChangeIndexes[] = {37, 67, 69, 99, 101, 165, 195, 197, 227, 229};

}  // namespace

// ---------------------------------------------------------------------------
// Construction and destruction

Vsim_top__Syms::Vsim_top__Syms(Vsim_top* top, const char* name)
    : VerilatedSyms(nullptr), model_name(name), eval_initialised(false), top_model(top) {
  top->__Vconfigure(this, true);
  sim_top_scope.configure(this, model_name, "sim_top", "sim_top", 0, VerilatedScope::SCOPE_OTHER);
  kivo::dpi::registerExports(sim_top_scope, kExports, sizeof(kExports) / sizeof(kExports[0]));
}

Vsim_top::Vsim_top(const char* name) : VerilatedModule(name) {
  symbol_table = new Vsim_top__Syms(this, this->name());
  _ctor_var_reset();
}

Vsim_top::~Vsim_top() {
  if (symbol_table) {
    // The runtime must not keep pointing at this model's scope.
    kivo::dpi::releaseScope(&symbol_table->sim_top_scope);
    delete symbol_table;
  }
  symbol_table = nullptr;
}

void Vsim_top::__Vconfigure(Vsim_top__Syms* symbols, bool /*first*/) { symbol_table = symbols; }

void Vsim_top::final() {}

void Vsim_top::_ctor_var_reset() {
  // The runtime's reset mode is never changed, so every field's construction
  // value is 0: clear the whole state block, then set the exceptions.
  std::memset(&state_begin_, 0,
              static_cast<std::size_t>(reinterpret_cast<char*>(&state_end_) -
                                       reinterpret_cast<char*>(&state_begin_)));
  std::memset(clock_trigger_copy, 1, sizeof(clock_trigger_copy));
  for (std::size_t k = 0; k < sizeof(table_change_flags); k += 2) table_change_flags[k] = 1;
  for (uint8_t k : kOddChangeIndexes) table_change_flags[k] = 1;
}

// ---------------------------------------------------------------------------
// Evaluation. The first evaluation runs the initial block and the settle
// pass. The clocked and combinational logic of the design is not part of
// this model yet: later evaluations change nothing, so the main clock never
// moves and resets are not raised.

void Vsim_top::eval() {
  Vsim_top__Syms* const syms = symbol_table;
  if (syms->eval_initialised) return;
  syms->eval_initialised = true;
  _eval_initial(syms);
  _eval_settle(syms);
  initial_loop_done = 1;
}

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

#include "families/common/dpi_wrappers.inc"
