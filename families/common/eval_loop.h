// The evaluation loop of a generated model on the shared engine: the model's
// eval(), its start-up loop and the change request, over a family's schedule
// and change detection.
//
// A family describes its loop in one struct:
//
//   struct MyLoop {
//     using Schedule = ...;                    // the schedule tables (eval_engine.h)
//     static constexpr const char* kSource;    // file and hierarchy of the fatal errors
//     static constexpr int kConvergeLine;      // line of "didn't converge"
//     static constexpr int kDcConvergeLine;    // line of "didn't DC converge"
//     static constexpr const char* kConvergeMessage;
//     static constexpr const char* kDcConvergeMessage;
//     // The change detection over its watch lists: 1 when a watched unit
//     // moved since the last call, every copy brought up to date. AfterPass:
//     // called right after a pass, whose copy update has just made every
//     // delayed copy equal to its net (so a list may read those instead).
//     template <bool AfterPass> static uint64_t detect(Model& m);
//   };
//
// and the model's members forward to EvalLoop<MyLoop> (KIVO_EVAL_LOOP_MEMBERS
// below defines them):
//   eval()              -> EvalLoop::eval(*this)
//   _eval_initial_loop  -> EvalLoop::initialLoop(syms)
//   _eval               -> EvalLoop::pass(syms)
//   _change_request     -> EvalLoop::changeRequest(syms)
//
// The model provides the static members _eval_initial (the initial block) and
// _eval_settle (the settle network), and its symbol table the fields
// eval_initialised and top_model.
#pragma once

#include <cstdint>

#include "families/common/eval_engine.h"

namespace kivo {
namespace eval {

template <class Loop>
struct EvalLoop {
  using Schedule = typename Loop::Schedule;
  using Model = typename Schedule::Model;
  using Syms = typename Schedule::Syms;
  using Engine = kivo::eval::Engine<Schedule>;

  static_assert(checkSchedule<Schedule>() == ScheduleError::None,
                "every listener of a direct slot runs after its producer, and the delayed slots are exactly those "
                "some listener sees before their producer runs");

  // One pass followed by the change detection; non-zero when another pass is
  // needed.
  static uint64_t passAndDetect(Syms* syms) {
    Engine::pass(*syms->top_model, syms);
    return Loop::template detect<true>(*syms->top_model);
  }

  // The model's evaluation: the start-up loop on the first call, then passes
  // until nothing watched moves. A model that still moves after 100 passes
  // stops the process with the family's message.
  static void eval(Model& m) {
    Syms* const syms = m.symbol_table;
    if (!syms->eval_initialised) initialLoop(syms);
    runUntilStable([syms] { return passAndDetect(syms); }, Loop::kSource, Loop::kConvergeLine, Loop::kConvergeMessage);
  }

  // The first evaluation of a model object: the initial block once, then the
  // settle network and a pass until nothing watched changes.
  static void initialLoop(Syms* syms) {
    syms->eval_initialised = true;
    syms->top_model->initial_loop_done = 1;
    Model::_eval_initial(syms);
    runUntilStable(
        [syms] {
          Model::_eval_settle(syms);
          return passAndDetect(syms);
        },
        Loop::kSource, Loop::kDcConvergeLine, Loop::kDcConvergeMessage);
  }

  static void pass(Syms* syms) { Engine::pass(*syms->top_model, syms); }

  // The change detection on its own (between passes): the delayed nets are
  // read from the nets themselves.
  static uint64_t changeRequest(Syms* syms) { return Loop::template detect<false>(*syms->top_model); }
};

// The loop description of a family whose change detection compares constexpr
// watch lists (ChangeDetector): `Bytes` between passes and `BytesAfterPass`
// right after one (its delayed nets, read from their copies), `Others` at
// both; with the fatal errors' lines and the generated models' messages. The
// family adds kSource:
//
//   struct Loop : kivo::eval::WatchedLoop<Schedule, 91, 104, kWatchBytes, kWatchBytesAfterPass> {
//     static constexpr const char* kSource = "Vsim_top";
//   };
template <class Sched, int ConvergeLine, int DcConvergeLine, const auto& Bytes, const auto& BytesAfterPass,
          const auto&... Others>
struct WatchedLoop {
  using Schedule = Sched;
  static constexpr int kConvergeLine = ConvergeLine;
  static constexpr int kDcConvergeLine = DcConvergeLine;
  static constexpr const char* kConvergeMessage = "Verilated model didn't converge";
  static constexpr const char* kDcConvergeMessage = "Verilated model didn't DC converge";

  template <bool AfterPass>
  static uint64_t detect(typename Sched::Model& m) {
    using Detector = ChangeDetector<typename Sched::Model>;
    if constexpr (AfterPass)
      return Detector::template run<BytesAfterPass, Others...>(m);
    else
      return Detector::template run<Bytes, Others...>(m);
  }
};

}  // namespace eval
}  // namespace kivo

// Defines the model's evaluation members (Vsim_top::eval, _eval_initial_loop,
// _eval_initial, _eval, _change_request) over EvalLoop<LoopTraits>; used once,
// in the family's evaluation source, at namespace scope.
#define KIVO_EVAL_LOOP_MEMBERS(LoopTraits)                                                                         \
  void Vsim_top::eval() { kivo::eval::EvalLoop<LoopTraits>::eval(*this); }                                         \
  void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) { kivo::eval::EvalLoop<LoopTraits>::initialLoop(syms); } \
  void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }                                   \
  void Vsim_top::_eval(Vsim_top__Syms* syms) { kivo::eval::EvalLoop<LoopTraits>::pass(syms); }                     \
  uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) {                                                       \
    return kivo::eval::EvalLoop<LoopTraits>::changeRequest(syms);                                                  \
  }
