// State trace of the PA model, for comparing two builds of it side by side:
// prints a hash of a model's whole state block right after its first
// evaluation (the settled state), then one after every main-clock cycle of
// a fixed workload: each device through its creation and power-on reset,
// the benchmark loop, a brown-out reset, a PC write while the loop runs, an
// external reset with the pin given to the reset, a program that stores
// to IO registers and reads them back, and one that programs an EEPROM page,
// takes the NVM controller's ready interrupt and sleeps. Two builds whose evaluation is meant
// to be equivalent must print identical traces:
//   pa_trace [cycles] > a.txt   (old build)     pa_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/pa/pa_loop.h"
#include "bench/state_hash.h"
#include "families/pa/state.h"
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

// Stores to the general-purpose registers (the data bus and the direct IO
// path), the stack pointer and the reset flags, with their loads.
constexpr const char* kIoStores = R"(
        .org 0
        ldi   r16, 0x3F
        st    [0x0040], r16
        ldi   r17, 0x5A
loop:   st    [0x001d], r17
        ld    r18, [0x001d]
        out   0x1c, r17
        in    r19, 0x1c
        ld    r20, [0x0042]
        inc   r17
        bra   loop
)";

// An EEPROM page through the page buffer and the command, the ready
// interrupt (vector 29), and sleep until the next request.
constexpr const char* kNvmSleep = R"(
        .org 0
        jmp   start
        .org 0x74
        jmp   ready
start:  ldi   r16, 0xA5
        st    [0x1410], r16
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x03
        st    [0x1000], r16
wait:   ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, wait
        ldi   r16, 1
        st    [0x0050], r16
        st    [0x1003], r16
        fset  7
        sleep
        ld    r17, [0x1410]
here:   bra   here
ready:  ldi   r18, 0
        st    [0x1003], r18
        reti
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  {
    Vsim_top settled("TOP");
    settled.eval();
    std::printf("settled %016llx\n", static_cast<unsigned long long>(kivo_bench::stateHash(settled)));
  }
  for (const char* device : {"Kivo-PA1", "Kivo-PA2", "Kivo-PA3"}) {
    Model_device d(device);
    Tracer t{device, dynamic_cast<Vsim_top*>(d.model), 0};
    if (t.model == nullptr) return 1;
    d.addCycleCallback(&onCycle, &t);
    t.run = "loop";
    load(d, kivo_bench::kPaLoop);
    d.reset(RESET_POWER_ON);
    d.cycle(static_cast<unsigned>(cycles));
    t.run = "brown-out";
    d.reset(RESET_BROWN_OUT);
    d.cycle(100);
    t.run = "pc-write";
    unsigned long pc = 0;
    d.getCore(0)->pokeReg(256, pc);
    d.cycle(100);
    t.run = "external";
    uint32_t fuse = 0x1285, value = 0xC8;  // the pin is the reset's
    t.model->dpiPokeFuses(&fuse, &value);
    d.reset(RESET_EXTERNAL);
    d.cycle(100);
    t.run = "io";
    load(d, kIoStores);
    d.reset(RESET_POWER_ON);
    d.cycle(static_cast<unsigned>(cycles));
    t.run = "nvm-sleep";
    load(d, kNvmSleep);
    d.reset(RESET_POWER_ON);
    d.cycle(static_cast<unsigned>(cycles));
  }
  return 0;
}
