// State trace of the WA model, for comparing two builds of it side by side:
// prints one hash of the model's whole state block after every main-clock
// cycle (those of the resets included) for a fixed set of runs: each device
// through creation and power-on reset, then firmware that exercises the CPU,
// SRAM, IO space, sleep, the watchdog and the NVM controller, and the
// timer, ADC and serial unit together. Two builds
// whose evaluation is meant to be equivalent must print identical traces:
//   wa_trace [cycles] > a.txt   (old build)     wa_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/state_hash.h"
#include "bench/wa/wa_loop.h"
#include "families/wa/state.h"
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

std::unique_ptr<Model_device> create(const char* name, Tracer& t) {
  std::fflush(stdout);
  std::unique_ptr<Model_device> d(new Model_device(name));
  t.model = dynamic_cast<Vsim_top*>(d->model);
  if (!t.model) {
    std::fprintf(stderr, "wa_trace: cannot create %s\n", name);
    std::exit(1);
  }
  std::printf("%s created %016llx\n", name, static_cast<unsigned long long>(kivo_bench::stateHash(*t.model)));
  d->addCycleCallback(&onCycle, &t);
  return d;
}

const char* const kPrograms[][2] = {
    {"loop", kivo_bench::kWaLoop},
    {"classes", R"(
        .core reduced
        .org 0
        bra again
        .org 18
        bra wdt
again:  ldi r16, 0x40
        out 0x31, r16
        ldi r16, 0x01
        out 0x3A, r16
        fset 7
        ldi r30, 0x40
        ldi r31, 0x00
        add r16, r17
        subi r16, 3
        cmpi r16, 2
        ror r16
        swap r17
        st [z+], r16
        ld r18, [-z]
        push r18
        pop r19
        in r20, 0x3f
        ioset 0x16, 1
        skioc 0x16, 1
        ldi r21, 1
        skeq r16, r16
        ldi r22, 1
        ldi r30, lo(0x4000)
        ldi r31, hi(0x4000)
        ld r23, [z]
        bsr sub
        sleep
        bra again
sub:    ret
wdt:    inc r24
        reti
)"},
    {"iosweep", R"(
        .core reduced
        ldi r26, 0x00
        ldi r27, 0x00
        ldi r16, 0x5A
sweep:  st [x+], r16
        ld r17, [x]
        add r16, r17
        inc r16
        cmpi r26, 0x60
        bfc 1, sweep
        ldi r26, 0x00
        bra sweep
)"},
    {"peripherals", R"(
        .core reduced
        .org 0
        bra start
        .org 10
        bra tovf
        .org 22
        bra adc
        .org 28
        bra udre
start:  ldi r16, 0x02
        out 0x05, r16       ; pin 9 output (timer output A)
        out 0x01, r16       ; pin 1 output (timer output B)
        ldi r16, 0
        out 0x23, r16
        ldi r16, 99
        out 0x22, r16       ; TOP = 99
        ldi r16, 30
        out 0x26, r16
        ldi r16, 60
        out 0x24, r16
        ldi r16, 0xA2
        out 0x2E, r16       ; both outputs clear at their match
        ldi r16, 0x01
        out 0x2B, r16
        ldi r16, 0x1A
        out 0x2D, r16       ; WGM 14, clock / 8
        ldi r16, 0xE9
        out 0x1D, r16       ; ADC back to back, interrupt, clock / 2
        ldi r16, 3
        out 0x09, r16
        ldi r16, 0x38
        out 0x0D, r16       ; receiver (pin 11 low: frame errors), transmitter, data-empty interrupt
        fset 7
loop:   in r20, 0x28
        in r21, 0x29
        bra loop
tovf:   inc r18
        reti
adc:    in r22, 0x19
        in r23, 0x1A
        reti
udre:   out 0x08, r18
        in r24, 0x08
        in r25, 0x0E
        reti
)"},
};

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 3000;
  Tracer t;
  for (const char* name : {"Kivo-WA1", "Kivo-WA2"}) {
    t.run = name;
    t.cycle = 0;
    auto d = create(name, t);
    d->reset(RESET_POWER_ON);
    d->cycle(static_cast<unsigned>(cycles / 5));
  }
  for (const auto& prog : kPrograms) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(prog[1]);
    if (!p.ok()) {
      std::fprintf(stderr, "wa_trace: %s does not assemble\n", prog[0]);
      return 1;
    }
    t.run = prog[0];
    t.cycle = 0;
    auto d = create("Kivo-WA1", t);
    for (std::size_t i = 0; i < p.words.size(); ++i) t.model->flash_words[(p.origin / 2 + i) & 511u] = p.words[i];
    d->reset(RESET_POWER_ON);
    d->cycle(static_cast<unsigned>(cycles));
  }
  return 0;
}
