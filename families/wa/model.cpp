// The WA model object: construction, symbol table and scope, export
// registration, the construction-time reset, the power-up contents and the
// debug-bridge wrappers.
#include <cstring>

#include "families/common/dpi_export.h"
#include "families/wa/state.h"
#include "verilated.h"

namespace {

using kivo::dpi::ExportEntry;
using kivo::dpi::ExportNumber;
using S = Vsim_top;

template <class F>
void* body(F* f) {
  return reinterpret_cast<void*>(f);
}

#include "families/common/dpi_exports.inc"
static_assert(sizeof(kExports) / sizeof(kExports[0]) == 28, "one export per bridge operation");

}  // namespace

Vsim_top__Syms::Vsim_top__Syms(Vsim_top* top, const char* name)
    : VerilatedSyms(nullptr), model_name(name), activity_flag(false), initialised_flag(false),
      top_model(top) {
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
    // The runtime must not keep pointing at a scope that disappears.
    kivo::dpi::releaseScope(&symbol_table->sim_top_scope);
    delete symbol_table;
  }
  symbol_table = nullptr;
}

void Vsim_top::__Vconfigure(Vsim_top__Syms* symbols, bool /*first*/) { symbol_table = symbols; }

void Vsim_top::final() {}

void Vsim_top::_ctor_var_reset() {
  // The runtime's reset mode is never changed, so every field starts at 0;
  // the last-value copies of the trigger nets start at 1, so that nets at 0
  // show no rising edge in the first pass.
  std::memset(&state_begin_, 0,
              static_cast<std::size_t>(reinterpret_cast<char*>(&state_end_) -
                                       reinterpret_cast<char*>(&state_begin_)));
  std::memset(clock_trigger_copy, 1, sizeof(clock_trigger_copy));
}

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.main_clock_anchor = 10.0;
  m.slow_clock_anchor = 10.0;
  // SRAM byte 31 keeps its construction value (0 in the runtime's mode).
  std::memset(m.sram_bytes, 0, 31);
  m.pin_input = 0;
  for (uint16_t& w : m.flash_words) w = 0xFFFF;
  for (int k = 0; k < 8; ++k) {
    m.nvm_section_a[k] = m.fuse_section[k] = m.lock_section[k] = 0xFFFF;
    m.signature_section[k] = m.nvm_section_b[k] = 0xFFFF;
  }
  m.watchdog_divider = 0;
  m.watchdog_enable = 0;
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  VL_PRINTF_MT("flash_core: This block is for use in Vexon simulator ONLY!!!\n");
}

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

// ---------------------------------------------------------------------------
#include "families/common/dpi_wrappers.inc"
