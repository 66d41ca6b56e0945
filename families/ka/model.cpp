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

// The 29 exports of the scope, in alphabetical order.
const ExportEntry kExports[] = {
    {"dpiCheckWatchHit", body(&S::__Vdpiexp_sim_top__DOT__dpiCheckWatchHit_TOP)},
    {"dpiGetCycleCounter", body(&S::__Vdpiexp_sim_top__DOT__dpiGetCycleCounter_TOP)},
    {"dpiGetInstr", body(&S::__Vdpiexp_sim_top__DOT__dpiGetInstr_TOP)},
    {"dpiGetLifetimeCounter", body(&S::__Vdpiexp_sim_top__DOT__dpiGetLifetimeCounter_TOP)},
    {"dpiGetMainClk", body(&S::__Vdpiexp_sim_top__DOT__dpiGetMainClk_TOP)},
    {"dpiGetModelState", body(&S::__Vdpiexp_sim_top__DOT__dpiGetModelState_TOP)},
    {"dpiGetPC", body(&S::__Vdpiexp_sim_top__DOT__dpiGetPC_TOP)},
    {"dpiGetSP", body(&S::__Vdpiexp_sim_top__DOT__dpiGetSP_TOP)},
    {"dpiGetSib", body(&S::__Vdpiexp_sim_top__DOT__dpiGetSib_TOP)},
    {"dpiGetSignature", body(&S::__Vdpiexp_sim_top__DOT__dpiGetSignature_TOP)},
    {"dpiGetSreg", body(&S::__Vdpiexp_sim_top__DOT__dpiGetSreg_TOP)},
    {"dpiGetSupportedAccessType", body(&S::__Vdpiexp_sim_top__DOT__dpiGetSupportedAccessType_TOP)},
    {"dpiGetTimeStep", body(&S::__Vdpiexp_sim_top__DOT__dpiGetTimeStep_TOP)},
    {"dpiInstrFinished", body(&S::__Vdpiexp_sim_top__DOT__dpiInstrFinished_TOP)},
    {"dpiPeekFuses", body(&S::__Vdpiexp_sim_top__DOT__dpiPeekFuses_TOP)},
    {"dpiPeekMemory", body(&S::__Vdpiexp_sim_top__DOT__dpiPeekMemory_TOP)},
    {"dpiPeekReg", body(&S::__Vdpiexp_sim_top__DOT__dpiPeekReg_TOP)},
    {"dpiPokeFuses", body(&S::__Vdpiexp_sim_top__DOT__dpiPokeFuses_TOP)},
    {"dpiPokeMemory", body(&S::__Vdpiexp_sim_top__DOT__dpiPokeMemory_TOP)},
    {"dpiPokeReg", body(&S::__Vdpiexp_sim_top__DOT__dpiPokeReg_TOP)},
    {"dpiSetCycleCounter", body(&S::__Vdpiexp_sim_top__DOT__dpiSetCycleCounter_TOP)},
    {"dpiSetDevSel", body(&S::__Vdpiexp_sim_top__DOT__dpiSetDevSel_TOP)},
    {"dpiSetLifetimeCounter", body(&S::__Vdpiexp_sim_top__DOT__dpiSetLifetimeCounter_TOP)},
    {"dpiSetPC", body(&S::__Vdpiexp_sim_top__DOT__dpiSetPC_TOP)},
    {"dpiSetSP", body(&S::__Vdpiexp_sim_top__DOT__dpiSetSP_TOP)},
    {"dpiSetSreg", body(&S::__Vdpiexp_sim_top__DOT__dpiSetSreg_TOP)},
    {"dpiStartReset", body(&S::__Vdpiexp_sim_top__DOT__dpiStartReset_TOP)},
    {"dpiStopReset", body(&S::__Vdpiexp_sim_top__DOT__dpiStopReset_TOP)},
    {"dpiTick", body(&S::__Vdpiexp_sim_top__DOT__dpiTick_TOP)},
};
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

// ---------------------------------------------------------------------------
// Wrappers: each makes this model's scope current, finds the body registered
// under the operation's name, copies the inputs in and the outputs out. A
// wrapper whose body may write the state (or reads through the memory map)
// clears eval_settled, so the next evaluation is a whole one.

namespace {

template <class Fn>
Fn* find(Vsim_top__Syms* syms, ExportNumber& number) {
  return kivo::dpi::bind<Fn>(&syms->sim_top_scope, number);
}

inline uint64_t join(const uint32_t* words) { return (uint64_t(words[1]) << 32) | words[0]; }
inline void split(uint64_t v, uint32_t* words) {
  words[0] = static_cast<uint32_t>(v);
  words[1] = static_cast<uint32_t>(v >> 32);
}
inline uint32_t core32(int core) { return static_cast<uint32_t>(core); }

}  // namespace

#define KA_FIND(NAME, ...)                                      \
  static ExportNumber number_(#NAME);                           \
  auto* const fn_ = find<void(Vsim_top__Syms*, __VA_ARGS__)>(symbol_table, number_); \
  Vsim_top__Syms* const syms_ = static_cast<Vsim_top__Syms*>(symbol_table->sim_top_scope.symsp())

void Vsim_top::dpiGetLifetimeCounter(uint32_t* value) {
  KA_FIND(dpiGetLifetimeCounter, uint64_t&);
  uint64_t v = 0;
  fn_(syms_, v);
  split(v, value);
}

void Vsim_top::dpiSetLifetimeCounter(const uint32_t* value) {
  eval_settled = false;
  KA_FIND(dpiSetLifetimeCounter, uint64_t);
  fn_(syms_, join(value));
}

uint32_t Vsim_top::dpiGetSignature(const uint32_t* unused) {
  KA_FIND(dpiGetSignature, uint32_t, uint32_t&);
  uint32_t result = 0;
  fn_(syms_, *unused, result);
  return result;
}

void Vsim_top::dpiGetSib(uint32_t* text) {
  KA_FIND(dpiGetSib, uint32_t(&)[8]);
  uint32_t local[8] = {};
  fn_(syms_, local);
  std::memcpy(text, local, sizeof(local));
}

void Vsim_top::dpiSetDevSel(const uint32_t* selector, const uint32_t* extra) {
  eval_settled = false;
  KA_FIND(dpiSetDevSel, uint32_t, uint32_t);
  fn_(syms_, *selector, *extra);
}

void Vsim_top::dpiTick(uint32_t* changed) {
  KA_FIND(dpiTick, uint32_t&);
  uint32_t local = 0;
  fn_(syms_, local);
  *changed = local;
}

double Vsim_top::dpiGetTimeStep() {
  KA_FIND(dpiGetTimeStep, double&);
  double result = 0.0;
  fn_(syms_, result);
  return result;
}

uint32_t Vsim_top::dpiGetMainClk() {
  KA_FIND(dpiGetMainClk, uint32_t&);
  uint32_t result = 0;
  fn_(syms_, result);
  return result;
}

#define KA_CORE_QUERY(NAME)                 \
  uint32_t Vsim_top::NAME(int core) {       \
    KA_FIND(NAME, uint32_t, uint32_t&);     \
    uint32_t result = 0;                    \
    fn_(syms_, core32(core), result);       \
    return result;                          \
  }
KA_CORE_QUERY(dpiGetPC)
KA_CORE_QUERY(dpiGetInstr)
KA_CORE_QUERY(dpiGetSP)
KA_CORE_QUERY(dpiGetSreg)
KA_CORE_QUERY(dpiGetModelState)
KA_CORE_QUERY(dpiInstrFinished)
#undef KA_CORE_QUERY

uint32_t Vsim_top::dpiPeekReg(const uint32_t* reg, int core) {
  KA_FIND(dpiPeekReg, uint32_t, uint32_t, uint32_t&);
  uint32_t result = 0;
  fn_(syms_, *reg, core32(core), result);
  return result;
}

void Vsim_top::dpiPokeReg(const uint32_t* reg, const uint32_t* value, int core) {
  eval_settled = false;
  KA_FIND(dpiPokeReg, uint32_t, uint32_t, uint32_t);
  fn_(syms_, *reg, *value, core32(core));
}

#define KA_CORE_SET(NAME)                             \
  void Vsim_top::NAME(const uint32_t* value, int core) { \
    eval_settled = false;                             \
    KA_FIND(NAME, uint32_t, uint32_t);                \
    fn_(syms_, *value, core32(core));                 \
  }
KA_CORE_SET(dpiSetPC)
KA_CORE_SET(dpiSetSP)
KA_CORE_SET(dpiSetSreg)
KA_CORE_SET(dpiStartReset)
#undef KA_CORE_SET

void Vsim_top::dpiGetCycleCounter(uint32_t* value, int core) {
  KA_FIND(dpiGetCycleCounter, uint64_t&, uint32_t);
  uint64_t v = 0;
  fn_(syms_, v, core32(core));
  split(v, value);
}

void Vsim_top::dpiSetCycleCounter(const uint32_t* value, int core) {
  eval_settled = false;
  KA_FIND(dpiSetCycleCounter, uint64_t, uint32_t);
  fn_(syms_, join(value), core32(core));
}

void Vsim_top::dpiStopReset(int core) {
  eval_settled = false;
  KA_FIND(dpiStopReset, uint32_t);
  fn_(syms_, core32(core));
}

void Vsim_top::dpiPeekMemory(const uint32_t* address, uint32_t* length, const uint32_t* segment,
                             uint32_t* data, int core) {
  eval_settled = false;
  KA_FIND(dpiPeekMemory, uint32_t, uint32_t&, uint32_t, uint32_t&, uint32_t);
  uint32_t len = *length;
  uint32_t value = 0;
  fn_(syms_, *address, len, *segment, value, core32(core));
  *length = len;
  *data = value;
}

void Vsim_top::dpiPokeMemory(const uint32_t* address, uint32_t* length, const uint32_t* segment,
                             const uint32_t* data, int core) {
  eval_settled = false;
  KA_FIND(dpiPokeMemory, uint32_t, uint32_t&, uint32_t, uint32_t, uint32_t);
  uint32_t len = *length;
  fn_(syms_, *address, len, *segment, *data, core32(core));
  *length = len;
}

uint32_t Vsim_top::dpiPeekFuses(const uint32_t* address) {
  eval_settled = false;
  KA_FIND(dpiPeekFuses, uint32_t, uint32_t&);
  uint32_t result = 0;
  fn_(syms_, *address, result);
  return result;
}

void Vsim_top::dpiPokeFuses(const uint32_t* address, const uint32_t* value) {
  eval_settled = false;
  KA_FIND(dpiPokeFuses, uint32_t, uint32_t);
  fn_(syms_, *address, *value);
}

uint32_t Vsim_top::dpiGetSupportedAccessType(const uint32_t* segment, int core) {
  KA_FIND(dpiGetSupportedAccessType, uint32_t, uint32_t, uint32_t&);
  uint32_t result = 0;
  fn_(syms_, *segment, core32(core), result);
  return result;
}

uint32_t Vsim_top::dpiCheckWatchHit(const uint32_t* address, const uint32_t* length,
                                    uint32_t* kinds, const uint32_t* segment, int core) {
  eval_settled = false;
  KA_FIND(dpiCheckWatchHit, uint32_t, uint32_t, uint32_t&, uint32_t, uint32_t, uint32_t&);
  uint32_t k = *kinds;
  uint32_t result = 0;
  fn_(syms_, *address, *length, k, *segment, core32(core), result);
  *kinds = k;
  return result;
}

#undef KA_FIND
