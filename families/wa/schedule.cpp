// Evaluation of the WA model: the convergence loops, one pass in its fixed
// order under the trigger tests, and the change detection.
//
// One pass: the clock network first (it recomputes clock_tree and the trigger
// nets from the oscillator inputs, the clock selection, the prescaler and
// the sleep controller's enables); then the clocked processes whose edges
// are present, all reading the values from before the edge (the CPU last, so
// the units clocked with it still see its old registers); then the
// combinational logic: the reset chain, the decoder, datapath, bus,
// interrupts and NVM read path, the sleep controller's next state and the
// watchdog's clears. A unit with an asynchronous reset also runs on the
// rising edge of reset_active_net, which the reset chain computes late in
// the pass and which is therefore tested one pass late.
#include "families/common/eval_engine.h"
#include "families/wa/state.h"
#include "families/wa/units/units.h"

namespace wa {
namespace {

using Syms = Vsim_top__Syms;
template <void (*F)(Vsim_top&)>
void call(Syms* s) {
  F(*s->top_model);
}

// The combinational logic of the CPU, bus and system units after the reset
// chain. The decoder runs twice: its control word and indexes do not depend
// on the datapath's results, but its skip, completion and interrupt outputs
// do, so the second run sees this pass's ALU zero, register bit, IO read
// byte and interrupt gate.
void cpuNets(Vsim_top& m) {
  decode(m);
  registerPorts(m);
  datapath(m);
  busSelect(m);
  nvmNets(m);
  ioReadBack(m);
  busReadMux(m);
  irqPriority(m);
  decode(m);
  nvmFetchWait(m);
  sleepNext(m);
  watchdogNets(m);
}

using kivo::eval::everyPass;
using kivo::eval::fall;
using kivo::eval::onEdges;
using kivo::eval::rise;
using kivo::eval::StepKind;

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = kSlotCount;
  static constexpr std::size_t kDelayed = 1;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {false, "clock_network"}, {false, "clock_network"}, {false, "clock_network"},
      {false, "clock_network"}, {false, "clock_network"}, {false, "clock_network"},
      {false, "clock_network"}, {false, "clock_network"}, {false, "clock_network"},
      {false, "clock_network"}, {false, "clock_network"}, {false, "clock_network"},
      {false, "clock_network"}, {true, "reset_chain"},
  }};

  static constexpr std::array<Step, 26> kSteps = {{
      {call<clockNetwork>, "clock_network", StepKind::Combinational, everyPass<kSlots>()},
      {call<prescalerCount>, "prescaler", StepKind::Clocked, onEdges<kSlots>({fall(kSlotSysClock)})},
      {call<selectSyncMain>, "select_sync_main", StepKind::Clocked, onEdges<kSlots>({rise(kSlotOscMain)})},
      {call<selectSyncSlow>, "select_sync_slow", StepKind::Clocked, onEdges<kSlots>({rise(kSlotOscSlow)})},
      {call<oscillatorDomain>, "oscillator_domain", StepKind::Clocked, onEdges<kSlots>({rise(kSlotOscMain)})},
      {call<startupCount>, "startup_count", StepKind::Clocked, onEdges<kSlots>({fall(kSlotOscMain)})},
      {call<slowDomain>, "slow_domain", StepKind::Clocked, onEdges<kSlots>({rise(kSlotOscSlow)})},
      {call<watchdogDivider>, "watchdog_divider", StepKind::Clocked, onEdges<kSlots>({rise(kSlotOscSlow)})},
      {call<nvmAsyncSide>, "nvm_async", StepKind::Clocked, onEdges<kSlots>({rise(kSlotOscMain), rise(kSlotReset)})},
      {call<systemDomain>, "system_domain", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree2)})},
      {call<clockControl>, "clock_control", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree0), rise(kSlotReset)})},
      {call<sleepControl>, "sleep_control", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree1), rise(kSlotReset)})},
      {call<nvmCpuSide>, "nvm_cpu_side", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree5), rise(kSlotReset)})},
      {call<monitorDomain>, "monitor_domain", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree7), rise(kSlotReset)})},
      {call<watchdogFlag>, "watchdog_flag", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree7), rise(kSlotReset)})},
      {call<pinChangeFlags>, "pin_change_flags", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree7), rise(kSlotReset)})},
      {call<adcClock>, "adc", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree6), rise(kSlotReset)})},
      {call<timerClock>, "timer", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree9), rise(kSlotReset)})},
      {call<serialClock>, "serial", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree12), rise(kSlotReset)})},
      {call<portsClock>, "ports", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree8), rise(kSlotReset)})},
      {call<cpuClock>, "cpu", StepKind::Clocked, onEdges<kSlots>({rise(kSlotTree10), rise(kSlotReset)})},
      {call<sramWrite>, "sram_write", StepKind::Clocked, onEdges<kSlots>({fall(kSlotTree10)})},
      {call<resetChain>, "reset_chain", StepKind::Combinational, everyPass<kSlots>()},
      {call<serialNets>, "serial_nets", StepKind::Combinational, everyPass<kSlots>()},
      {call<portNets>, "port_nets", StepKind::Combinational, everyPass<kSlots>()},
      {call<cpuNets>, "cpu_nets", StepKind::Combinational, everyPass<kSlots>()},
  }};
};

using Engine = kivo::eval::Engine<Schedule>;

// Watched bytes: the nets whose change in a pass can move a clock or an
// asynchronous reset in the next one.
template <uint8_t Vsim_top::*Field>
uint8_t* byteField(Vsim_top& m) {
  return &(m.*Field);
}
uint8_t* selectSync(Vsim_top& m) { return m.clock_select_sync; }
uint8_t* copyBytes(Vsim_top& m) { return m.change_copy_bytes; }
uint16_t* treeWord(Vsim_top& m) { return &m.clock_tree; }
uint16_t* enableWord(Vsim_top& m) { return &m.clock_enable; }
uint16_t* copyWords(Vsim_top& m) { return m.change_copy_words; }

using ByteRef = kivo::eval::WatchRef<Vsim_top, uint8_t>;
constexpr kivo::eval::WatchList<Vsim_top, uint8_t, 11> kWatchBytes = {
    {{
        ByteRef{byteField<&Vsim_top::model_status>, 0, 0},
        ByteRef{byteField<&Vsim_top::reset_active_net>, 0, 1},
        ByteRef{selectSync, 0, 2},
        ByteRef{selectSync, 1, 2},
        ByteRef{byteField<&Vsim_top::prescaler_count>, 0, 3},
        ByteRef{byteField<&Vsim_top::clock_prescaler>, 0, 4},
        ByteRef{byteField<&Vsim_top::clock_select>, 0, 5},
        ByteRef{byteField<&Vsim_top::power_reduction>, 0, 6},
        ByteRef{byteField<&Vsim_top::sleep_state_cur>, 0, 7},
        ByteRef{byteField<&Vsim_top::sleeping>, 0, 8},
        ByteRef{byteField<&Vsim_top::watchdog_enable>, 0, 9},
    }},
    copyBytes};
using WordRef = kivo::eval::WatchRef<Vsim_top, uint16_t>;
constexpr kivo::eval::WatchList<Vsim_top, uint16_t, 2> kWatchWords = {
    {{WordRef{treeWord, 0, 0}, WordRef{enableWord, 0, 1}}}, copyWords};

uint64_t detectChange(Vsim_top& m) {
  return kivo::eval::ChangeDetector<Vsim_top>::run<kWatchBytes, kWatchWords>(m);
}

constexpr const char* kModelSource = "Vsim_top.cpp";

inline uint64_t passAndDetect(Syms* syms) {
  syms->activity_flag = true;
  Engine::pass(*syms->top_model, syms);
  return detectChange(*syms->top_model);
}

}  // namespace
}  // namespace wa

void Vsim_top::eval() {
  Vsim_top__Syms* const syms = symbol_table;
  if (!syms->initialised_flag) _eval_initial_loop(syms);
  kivo::eval::runUntilStable([syms] { return wa::passAndDetect(syms); }, wa::kModelSource, 68,
                             "Verilated model didn't converge");
}

void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) {
  syms->initialised_flag = true;
  _eval_initial(syms);
  syms->activity_flag = true;
  kivo::eval::runUntilStable(
      [syms] {
        _eval_settle(syms);
        wa::Engine::pass(*syms->top_model, syms);
        return wa::detectChange(*syms->top_model);
      },
      wa::kModelSource, 82, "Verilated model didn't DC converge");
}

// The settle network: every combinational net once, in dependency order,
// from the registers' values.
void Vsim_top::_eval_settle(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  wa::clockNetwork(m);
  wa::resetChain(m);
  wa::serialNets(m);
  wa::portNets(m);
  wa::cpuNets(m);
}

void Vsim_top::_eval(Vsim_top__Syms* syms) { wa::Engine::pass(*syms->top_model, syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) { return wa::detectChange(*syms->top_model); }
