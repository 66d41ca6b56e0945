// The state-trace workload of the families of the KA design that run
// through the device framework: a hash of a model's whole state block right
// after its first evaluation (the settled state), then one after every
// main-clock cycle of a fixed workload: each device through its creation and
// power-on reset, the benchmark loop, a brown-out reset, a PC write while the
// loop runs, and a program that stores to peripheral and low IO registers,
// with the runs a family adds of its own.
// Two builds whose evaluation is meant to be equivalent print identical
// traces. It asserts nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "bench/state_hash.h"
#include "framework/host_api.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace kivo_bench {

template <class Model>
struct DeviceTracer {
  const char* run = "";
  Model* model = nullptr;
  unsigned long cycle = 0;

  static void onCycle(::Model*, void* user) {
    DeviceTracer& t = *static_cast<DeviceTracer*>(user);
    std::printf("%s %lu %016llx\n", t.run, t.cycle++, static_cast<unsigned long long>(stateHash(*t.model)));
  }
};

// Writes an assembled program into the device's flash through the host interface.
inline void loadProgram(Model_device& d, const char* source) {
  const auto p = kivo::asmlib::assembleString(source);
  for (std::size_t i = 0; i < p.words.size(); ++i) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(p.words[i]), static_cast<unsigned char>(p.words[i] >> 8)};
    d.getCore(0)->writeMemory(p.origin + 2 * i, 2, bytes, SEG_PROGRAM);
  }
}

// Stores to a port, the CPU's protection window, the prescaler and the
// general-purpose registers, with `extra` (assembly lines) stored in the loop
// too; the IO store program unless a family gives its own.
#define KIVO_BENCH_IO_STORES(extra)      \
  "        .org 0\n"                     \
  "        ldi   r16, 0xC3\n"            \
  "        out   0x34, r16\n"            \
  "        ldi   r16, 0x00\n"            \
  "        st    [0x0061], r16\n"        \
  "        ldi   r17, 0x5A\n"            \
  "loop:   st    [0x0400], r17\n"        \
  "        ld    r18, [0x0400]\n"        \
  "        out   0x1c, r17\n"            \
  "        in    r19, 0x1c\n" extra      \
  "        inc   r17\n"                  \
  "        bra   loop\n"

inline constexpr const char* kIoStoreProgram = KIVO_BENCH_IO_STORES("");

// One traced run: `source` written to flash, a power-on reset, then `cycles`
// main-clock cycles, each line of the trace labelled `run`.
template <class Model>
void traceProgram(Model_device& d, DeviceTracer<Model>& t, const char* run, const char* source, unsigned long cycles) {
  t.run = run;
  loadProgram(d, source);
  d.reset(RESET_POWER_ON);
  d.cycle(static_cast<unsigned>(cycles));
}

// A family's own runs around the common ones: the workload calls it with the
// device, its tracer and the device's name. The default adds none.
struct NoRuns {
  template <class Model>
  void operator()(Model_device&, DeviceTracer<Model>&, const char*) const {}
};

// Prints the trace of the workload over `devices`, running `io` as the IO
// store program, `beforeIo` after the PC write and `afterIo` last on each
// device; returns 1 when a device's model is not a `Model`.
template <class Model, class BeforeIo = NoRuns, class AfterIo = NoRuns>
int traceDevices(std::initializer_list<const char*> devices, const char* loop, unsigned long cycles,
                 const char* io = kIoStoreProgram, BeforeIo beforeIo = {}, AfterIo afterIo = {}) {
  {
    Model settled("TOP");
    settled.eval();
    std::printf("settled %016llx\n", static_cast<unsigned long long>(stateHash(settled)));
  }
  for (const char* device : devices) {
    Model_device d(device);
    DeviceTracer<Model> t{device, dynamic_cast<Model*>(d.model), 0};
    if (t.model == nullptr) return 1;
    d.addCycleCallback(&DeviceTracer<Model>::onCycle, &t);
    traceProgram(d, t, "loop", loop, cycles);
    t.run = "brown-out";
    d.reset(RESET_BROWN_OUT);
    d.cycle(100);
    t.run = "pc-write";
    unsigned long pc = 0;
    d.getCore(0)->pokeReg(256, pc);
    d.cycle(100);
    beforeIo(d, t, device);
    traceProgram(d, t, "io", io, cycles);
    afterIo(d, t, device);
  }
  return 0;
}

}  // namespace kivo_bench
