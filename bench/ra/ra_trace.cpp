// State trace of the RA model, for comparing two builds of it side by side:
// prints a hash of a model's whole state block right after its first
// evaluation (the settled state), then one after every main-clock cycle of
// a fixed workload: a 4 KB and a 2 KB device through their creation and
// power-on reset, the benchmark loop, a brown-out reset, a PC write while
// the loop runs, and a program that stores to peripheral and low IO
// registers. Two builds whose evaluation is meant to be equivalent must
// print identical traces:
//   ra_trace [cycles] > a.txt   (old build)     ra_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/ra/ra_loop.h"
#include "bench/state_hash.h"
#include "families/ra/state.h"
#include "framework/host_api.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace {

struct Tracer {
  const char* run = "";
  Vsim_top* model = nullptr;
  unsigned long cycle = 0;
};

void onCycle(Model*, void* user) {
  Tracer& t = *static_cast<Tracer*>(user);
  std::printf("%s %lu %016llx\n", t.run, t.cycle++, static_cast<unsigned long long>(kivo_bench::stateHash(*t.model)));
}

void load(Model_device& d, const char* source) {
  const auto p = kivo::asmlib::assembleString(source);
  for (std::size_t i = 0; i < p.words.size(); ++i) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(p.words[i]), static_cast<unsigned char>(p.words[i] >> 8)};
    d.getCore(0)->writeMemory(p.origin + 2 * i, 2, bytes, SEG_PROGRAM);
  }
}

constexpr const char* kIoStores = R"(
        .org 0
        ldi   r16, 0xC3
        out   0x34, r16
        ldi   r16, 0x00
        st    [0x0061], r16
        ldi   r17, 0x5A
loop:   st    [0x0400], r17
        ld    r18, [0x0400]
        out   0x1c, r17
        in    r19, 0x1c
        inc   r17
        bra   loop
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  {
    Vsim_top settled("TOP");
    settled.eval();
    std::printf("settled %016llx\n", static_cast<unsigned long long>(kivo_bench::stateHash(settled)));
  }
  for (const char* device : {"Kivo-RA4", "Kivo-RC3"}) {
    Model_device d(device);
    Tracer t{device, dynamic_cast<Vsim_top*>(d.model), 0};
    if (t.model == nullptr) return 1;
    d.addCycleCallback(&onCycle, &t);
    t.run = "loop";
    load(d, kivo_bench::kRaLoop);
    d.reset(RESET_POWER_ON);
    d.cycle(static_cast<unsigned>(cycles));
    t.run = "brown-out";
    d.reset(RESET_BROWN_OUT);
    d.cycle(100);
    t.run = "pc-write";
    unsigned long pc = 0;
    d.getCore(0)->pokeReg(256, pc);
    d.cycle(100);
    t.run = "io";
    load(d, kIoStores);
    d.reset(RESET_POWER_ON);
    d.cycle(static_cast<unsigned>(cycles));
  }
  return 0;
}
