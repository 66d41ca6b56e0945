// The KA model object: construction, symbol table and scope, export
// registration, the construction-time reset and the debug-bridge wrappers.
#include <cstring>

#include "families/common/dpi_export.h"
#include "families/common/eval_quiet.h"
#include "families/ka/quiet.h"
#include "families/ka/state.h"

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

// Indexes of table_change_flags whose sequencer entry applies although the
// index is odd (every even index applies: the sequencer is disabled there).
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
  kivo::eval::QuietPath<ka::Quiet>::prepare(*this, eval_quiet);
}

Vsim_top::~Vsim_top() {
  if (symbol_table) {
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
  // Last-value copies of the clock nets start at 1, so that nets at 0 show no
  // rising edge in the first pass.
  std::memset(clock_trigger_copy, 1, sizeof(clock_trigger_copy));
  for (std::size_t k = 0; k < sizeof(table_change_flags); k += 2) table_change_flags[k] = 1;
  for (uint8_t k : kOddChangeIndexes) table_change_flags[k] = 1;
}

// A wrapper whose body may write the state (or reads through the memory map)
// clears eval_settled, so the next evaluation is a whole one.
#define KIVO_DPI_TOUCH() (eval_settled = false)
#include "families/common/dpi_wrappers.inc"
