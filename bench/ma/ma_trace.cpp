// State trace of the MA model, for comparing two builds of it side by side:
// prints a hash of a model's whole state block right after its first
// evaluation (the settled state), then one after every main-clock cycle of
// a fixed workload: each device through its creation and power-on reset,
// the benchmark loop, a brown-out reset, a PC write while the loop runs, and
// a program that stores to peripheral and low IO registers, and on the first
// device a program that programs an EEPROM and a flash page, sleeps until the
// NVM ready interrupt wakes it, then lets the watchdog reset the chip. Two
// builds whose
// evaluation is meant to be equivalent must print identical traces:
//   ma_trace [cycles] > a.txt   (old build)     ma_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/ma/ma_loop.h"
#include "bench/state_hash.h"
#include "families/ma/state.h"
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

// Flash page erase and write, an EEPROM page write with a sleep that the
// ready interrupt (vector 30) ends, then the watchdog's timeout.
constexpr const char* kSystem = R"(
        .org 0
        jmp   start
start:  ldi   r16, 0x24
        st    [0xBFC2], r16
        ldi   r16, 0x3C
        out   0x34, r16
        ldi   r16, 0x03
        st    [0x1000], r16
        bsr   wait
        ldi   r16, 0x42
        st    [0x14F0], r16
        ldi   r16, 0x3C
        out   0x34, r16
        ldi   r16, 0x01
        st    [0x1000], r16
        st    [0x1004], r16
        st    [0x1003], r16
        st    [0x0050], r16
        fset  7
        sleep
        ldi   r16, 0xC3
        out   0x34, r16
        ldi   r16, 0x01
        st    [0x0100], r16
spin:   bra   spin
wait:   ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, wait
        ret
ready:  ldi   r17, 0
        st    [0x1003], r17
        reti
        .org 0x278                 ; vector 30, after the 512-byte boot section
        jmp   ready
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  {
    Vsim_top settled("TOP");
    settled.eval();
    std::printf("settled %016llx\n", static_cast<unsigned long long>(kivo_bench::stateHash(settled)));
  }
  for (const char* device : {"Kivo-MA1", "Kivo-MA2", "Kivo-MA3"}) {
    Model_device d(device);
    Tracer t{device, dynamic_cast<Vsim_top*>(d.model), 0};
    if (t.model == nullptr) return 1;
    d.addCycleCallback(&onCycle, &t);
    t.run = "loop";
    load(d, kivo_bench::kMaLoop);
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
    if (device[7] == '1') {
      t.run = "system";
      // A boot section of two 256-byte blocks, so that the program may
      // write the application's flash.
      uint32_t fuse = 0x1288, value = 2;
      t.model->dpiPokeFuses(&fuse, &value);
      load(d, kSystem);
      d.reset(RESET_POWER_ON);
      d.cycle(120000);
    }
  }
  return 0;
}
