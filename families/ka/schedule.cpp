// Evaluation of the KA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h.
#include "families/common/eval_engine.h"
#include <cstdio>
#include <cstring>

#include "families/common/eval_quiet.h"
#include "families/ka/change.h"
#include "families/ka/quiet.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"

namespace {

using Engine = kivo::eval::Engine<ka::Schedule>;
using QuietPath = kivo::eval::QuietPath<ka::Quiet>;

// File and hierarchy argument of the convergence failures.
constexpr const char* kModelSource = "Vsim_top.cpp";
constexpr int kConvergeLine = 95;
constexpr int kDcConvergeLine = 108;

// The change detection. Right after a pass (AfterPass) the delayed nets are
// read from their delayed copies, which the pass has just made equal to them.
template <bool AfterPass>
uint64_t detectChange(Vsim_top& m) {
  constexpr const auto& bytes = AfterPass ? ka::kWatchBytesAfterPass : ka::kWatchBytes;
  return kivo::eval::ChangeDetector<Vsim_top>::run<bytes, ka::kWatchWords16, ka::kWatchWords32, ka::kWatchWords64>(m);
}

// The change detection after a quiet pass: the units a quiet step can move,
// that is the delayed nets the quiet steps produce and timer D's ripple
// divider (positions in kWatchBytesAfterPass, whose copies they keep).
constexpr bool quietMoves(const kivo::eval::WatchRef<Vsim_top, uint8_t>& u) {
  return u.array == ka::Watch::kTmrdDivCountArray ||
         (u.array == ka::Watch::kDelayedNetArray &&
          QuietPath::isQuietStep(static_cast<std::size_t>(
              kivo::eval::producerIndex<ka::Schedule>(Engine::kPlan.delayedSlot[u.index]))));
}
constexpr std::size_t quietWatchCount() {
  std::size_t n = 0;
  for (const auto& u : ka::kWatchBytesAfterPass.units) n += quietMoves(u) ? 1 : 0;
  return n;
}
constexpr std::array<uint16_t, quietWatchCount()> makeQuietWatch() {
  std::array<uint16_t, quietWatchCount()> at{};
  std::size_t n = 0;
  for (std::size_t k = 0; k < ka::kWatchBytesAfterPass.units.size(); ++k)
    if (quietMoves(ka::kWatchBytesAfterPass.units[k])) at[n++] = static_cast<uint16_t>(k);
  return at;
}
constexpr auto kQuietWatch = makeQuietWatch();
uint64_t detectQuiet(Vsim_top& m) { return kivo::eval::detectUnits<ka::kWatchBytesAfterPass, kQuietWatch>(m); }

// Prints the first few state bytes in which `a` and `b` differ (check mode).
void reportDifferences(const char* format, const unsigned char* a, const unsigned char* b, std::size_t size) {
  std::size_t shown = 0;
  for (std::size_t k = 0; k < size && shown < 8; ++k) {
    if (a[k] == b[k]) continue;
    std::fprintf(stderr, format, k, a[k], b[k]);
    ++shown;
  }
}

// One pass followed by the change detection; non-zero when another pass is needed.
inline uint64_t passAndDetect(Vsim_top__Syms* syms) {
  Engine::pass(*syms->top_model, syms);
  return detectChange<true>(*syms->top_model);
}

}  // namespace

void Vsim_top::eval() {
  Vsim_top__Syms* const syms = symbol_table;
  if (!syms->eval_initialised) _eval_initial_loop(syms);
  if (eval_mode == kivo::eval::EvalMode::Full || !ka::Quiet::allowed(*this)) {
    eval_quiet.rhythm.forget();
    _eval_full(syms);
    eval_settled = false;
    return;
  }
  const bool fallbackDue = eval_quiet.rhythm.next();
  if (eval_settled && fallbackDue) {
    // Only the clock inputs moved, but this is where the quiet path has been
    // falling back (the divider's tick or a main-clock edge): a whole
    // evaluation, framed, without the attempt.
    QuietPath::beginWhole(*this, eval_quiet);
    _eval_full(syms);
    eval_settled = QuietPath::settledAfterWhole(*this, eval_quiet);
    if (eval_settled)
      eval_quiet.rhythm.forget();
    else
      eval_quiet.rhythm.fellBack();
    return;
  }
  if (eval_settled) {
    // Only the clock inputs moved: the quiet path, else (it touched shared
    // state, which it put back) the whole evaluation, after which the state
    // is not settled.
    if (eval_mode == kivo::eval::EvalMode::Check) {
      if (_eval_quiet_checked(syms)) return;
    } else if (QuietPath::run(*this, syms, eval_quiet, detectQuiet)) {
      ++eval_quiet_count;
      return;
    }
    eval_quiet.rhythm.fellBack();
    _eval_full(syms);
    eval_settled = false;
    return;
  }
  // From an unsettled state: a whole evaluation, framed to learn whether it
  // settles the state. While evaluations keep failing to settle (every tick
  // a main-clock edge, with the prescaler off) most go unframed, which is
  // always safe: the state then just does not count as settled.
  if (eval_settle_skip > 0) {
    --eval_settle_skip;
    _eval_full(syms);
    return;
  }
  QuietPath::beginWhole(*this, eval_quiet);
  _eval_full(syms);
  eval_settled = QuietPath::settledAfterWhole(*this, eval_quiet);
  if (eval_settled) {
    eval_settle_misses = 0;
  } else if (++eval_settle_misses >= 4) {
    eval_settle_misses = 0;
    eval_settle_skip = 16;
  }
}

void Vsim_top::_eval_full(Vsim_top__Syms* syms) {
  kivo::eval::runUntilStable(
      [syms] { return passAndDetect(syms); }, kModelSource, kConvergeLine, "Verilated model didn't converge");
}

bool Vsim_top::_eval_quiet_checked(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  unsigned char* const state = reinterpret_cast<unsigned char*>(&m.state_begin_);
  const std::size_t size = static_cast<std::size_t>(reinterpret_cast<unsigned char*>(&m.state_end_) - state);
  kivo::eval::QuietWorkspace& w = m.eval_quiet;
  w.before.resize(size);
  w.quietResult.resize(size);
  std::memcpy(w.before.data(), state, size);
  if (!QuietPath::run(m, syms, w, detectQuiet)) {
    // The attempt touched shared state: it must have put back all it wrote.
    if (std::memcmp(w.before.data(), state, size) != 0) {
      ++m.eval_check_failures;
      reportDifferences("state put back after a quiet attempt differs at state byte %zu: %02x, before %02x\n",
                        state, w.before.data(), size);
      VL_FATAL_MT(kModelSource, __LINE__, kModelSource, "a quiet step wrote outside its checked state");
    }
    return false;
  }
  ++m.eval_quiet_count;
  std::memcpy(w.quietResult.data(), state, size);
  std::memcpy(state, w.before.data(), size);
  _eval_full(syms);
  if (std::memcmp(w.quietResult.data(), state, size) != 0) {
    ++m.eval_check_failures;
    reportDifferences("quiet evaluation differs at state byte %zu: %02x, whole evaluation %02x\n",
                      w.quietResult.data(), state, size);
    // A wrong quiet declaration: stop, so that a test run in this mode fails.
    VL_FATAL_MT(kModelSource, __LINE__, kModelSource, "quiet evaluation differs from the whole evaluation");
  }
  return true;
}

void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) {
  syms->eval_initialised = true;
  _eval_initial(syms);
  kivo::eval::runUntilStable(
      [syms] {
        _eval_settle(syms);
        return passAndDetect(syms);
      },
      kModelSource, kDcConvergeLine, "Verilated model didn't DC converge");
}

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

void Vsim_top::_eval_settle(Vsim_top__Syms* syms) { _settle__TOP__3(syms); }

void Vsim_top::_eval(Vsim_top__Syms* syms) { Engine::pass(*syms->top_model, syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) { return detectChange<false>(*syms->top_model); }
