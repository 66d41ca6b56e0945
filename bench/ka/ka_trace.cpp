// State trace of the KA model, for comparing two builds of it side by side:
// prints one hash of the model's whole state block after every main-clock
// cycle (those of the resets included) for a fixed set of runs (each device
// of the table through creation and power-on reset, then firmware runs that
// exercise the CPU, SRAM, IO space and resets). Two builds whose evaluation
// is meant to be equivalent must print identical traces:
//   ka_trace [cycles] > a.txt   (old build)     ka_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/ka/ka_loop.h"
#include "bench/state_hash.h"
#include "families/ka/device_table.h"
#include "families/ka/state.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace {

using kivo_bench::stateHash;

struct Tracer {
  const char* run = "";
  Vsim_top* model = nullptr;
  unsigned long cycle = 0;
};

void onCycle(Model*, void* user) {
  Tracer& t = *static_cast<Tracer*>(user);
  std::printf("%s %lu %016llx\n", t.run, t.cycle++, static_cast<unsigned long long>(stateHash(*t.model)));
}

std::unique_ptr<Model_device> create(const char* name, Tracer& t) {
  std::fflush(stdout);
  std::unique_ptr<Model_device> d(new Model_device(name));
  t.model = dynamic_cast<Vsim_top*>(d->model);
  if (!t.model) {
    std::fprintf(stderr, "ka_trace: cannot create %s\n", name);
    std::exit(1);
  }
  std::printf("%s created %016llx\n", name, static_cast<unsigned long long>(stateHash(*t.model)));
  d->addCycleCallback(&onCycle, &t);
  return d;
}

// Firmware runs: the benchmark's loop, every instruction class, and a sweep
// of stores over the IO space (peripheral registers, the reset and clock
// controllers, the watchdog, sleep, NVM commands) that ends in whatever the
// written values lead to.
const char* const kPrograms[][2] = {
    {"loop", kivo_bench::kKaLoop},
    {"classes", R"(
          ldi r26, 0x00
          ldi r27, 0x38
          ldi r28, 0x10
          ldi r29, 0x38
          ldi r30, 0x20
          ldi r31, 0x38
again:    nop
          add r1, r2
          ldi r16, 5
          movp r2, r4
          mulu r16, r17
          addpi r24, 1
          ld r1, [x]
          ld r1, [x+]
          ld r1, [-y]
          ld r1, [z+5]
          ld r1, [0x3800]
          ldp r1, [z]
          st [x], r1
          st [0x3810], r1
          push r1
          pop r1
          in r1, 0x3f
          out 0x3f, r1
          ioset 0x1d, 1
          skioc 0x1c, 0
          ldi r16, 1
          skios 0x1c, 1
          ldi r17, 1
          bsr s1
          call s2
          skeq r3, r3
          nop
          skbs r5, 0
          nop
          wdrst
          ldi r26, 0x00
          ldi r27, 0x38
          ldi r30, 0x20
          ldi r31, 0x38
          bra again
s1:       ret
s2:       ret
)"},
    {"iosweep", R"(
          ldi r26, 0x00
          ldi r27, 0x00
          ldi r16, 0x5A
sweep:    st [x+], r16
          ld r17, [x]
          add r16, r17
          inc r16
          cmpi r27, 0x10
          bfc 1, sweep
          ldi r26, 0x00
          ldi r27, 0x00
          bra sweep
)"},
    {"ioread", R"(
          ldi r26, 0x00
          ldi r27, 0x00
rd:       ld r16, [x+]
          add r17, r16
          cmpi r27, 0x40
          bfc 1, rd
          ldi r26, 0x00
          ldi r27, 0x00
          bra rd
)"},
};

// The ports' run: pins driven and read back through the pin network, the
// virtual ports and general-purpose registers over both IO paths, the port
// multiplexer, and pin interrupts at vector 4 from a toggling output and
// from levels the host writes into an undriven pin's input register.
void runPorts(unsigned long cycles, Tracer& t) {
  const kivo::asmlib::Program p = kivo::asmlib::assembleString(R"(
          .org 0
          jmp start
          .org 0x10
          jmp pin
start:    ldi r16, 0xF8
          st [0x0421], r16
          ldi r16, 0x80
          st [0x0433], r16
          ldi r16, 0x01
          st [0x0434], r16
          ldi r16, 0x02
          st [0x0431], r16
          ldi r16, 0x05
          st [0x0432], r16
          ldi r16, 0x3F
          out 0x08, r16
          ldi r16, 0x01
          st [0x0201], r16
          fset 7
          ldi r16, 0x08
loop:     st [0x0427], r16
          out 0x06, r16
          in r17, 0x06
          out 0x1c, r17
          ioset 0x1d, 3
          ld r18, [0x0428]
          st [0x001e], r18
          ld r19, [0x0429]
          out 0x09, r19
          bra loop
pin:      push r20
          in r20, 0x07
          out 0x07, r20
          pop r20
          reti
)");
  if (!p.ok()) {
    std::fprintf(stderr, "ka_trace: ports does not assemble\n");
    std::exit(1);
  }
  t.run = "ports";
  t.cycle = 0;
  auto d = create("Kivo-KA1", t);
  for (std::size_t i = 0; i < p.words.size(); ++i) t.model->flash_array[(p.origin / 2 + i) & 0x3FFFu] = p.words[i];
  d->reset(RESET_POWER_ON);
  Core* core = d->getCore(0);
  for (unsigned long n = 0; n < cycles; n += 100) {
    // The host toggles the level of port 1 pin 1 (an input) every 100 cycles.
    const unsigned char level = static_cast<unsigned char>(((n / 100) & 1u) ? 0x02 : 0x00);
    core->writeMemory(0x0006, 1, &level, SEG_IO);
    d->cycle(100);
  }
}

// Timer D and the capture timers: timer D in two-ramp mode with dither, a
// delay and its overflow interrupt, a software capture read back, an
// enable and disable; capture timer 0 periodic with its interrupt, capture
// timer 1 as an 8-bit PWM.
void runTimers(Tracer& t, unsigned long cycles) {
  const kivo::asmlib::Program p = kivo::asmlib::assembleString(R"(
          .org 0
          jmp start
          .org 0x34
          jmp capt
          .org 0x3C
          jmp ovf
start:    ldi r16, 7
          st [0x0AA8], r16
          ldi r16, 20
          st [0x0AAA], r16
          ldi r16, 9
          st [0x0AAC], r16
          ldi r16, 30
          st [0x0AAE], r16
          ldi r16, 5
          st [0x0A99], r16
          ldi r16, 0x05
          st [0x0A94], r16
          ldi r16, 3
          st [0x0A95], r16
          ldi r16, 1
          st [0x0A81], r16
          st [0x0A8C], r16
          ldi r16, 19
          st [0x0A4C], r16
          ldi r16, 0
          st [0x0A4D], r16
          ldi r16, 1
          st [0x0A45], r16
          st [0x0A40], r16
          ldi r16, 0x05
          st [0x0A5C], r16
          ldi r16, 0x02
          st [0x0A5D], r16
          ldi r16, 0x17
          st [0x0A51], r16
          ldi r16, 1
          st [0x0A50], r16
          fset 7
          ldi r16, 0x61
          st [0x0A80], r16
again:    ldi r17, 200
wait:     dec r17
          bfc 1, wait
          ldi r16, 0x08
          st [0x0A84], r16
          ld r18, [0x0AA2]
          ld r19, [0x0AA3]
          ld r20, [0x0A8E]
          ld r21, [0x0A4A]
          ld r22, [0x0A4B]
          bra again
capt:     push r16
          inc r24
          ldi r16, 1
          st [0x0A46], r16
          pop r16
          reti
ovf:      push r16
          inc r25
          ldi r16, 1
          st [0x0A8D], r16
          pop r16
          reti
)");
  if (!p.ok()) {
    std::fprintf(stderr, "ka_trace: the timer program does not assemble\n");
    std::exit(1);
  }
  t.run = "timers";
  t.cycle = 0;
  auto d = create("Kivo-KA1", t);
  for (std::size_t i = 0; i < p.words.size(); ++i) t.model->flash_array[(p.origin / 2 + i) & 0x3FFFu] = p.words[i];
  d->reset(RESET_POWER_ON);
  d->cycle(static_cast<unsigned>(cycles));
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 3000;
  Tracer t;

  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    t.run = row->name;
    t.cycle = 0;
    auto d = create(row->name, t);
    d->reset(RESET_POWER_ON);
    d->cycle(static_cast<unsigned>(cycles / 5));
  }

  for (const auto& prog : kPrograms) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(prog[1]);
    if (!p.ok()) {
      std::fprintf(stderr, "ka_trace: %s does not assemble\n", prog[0]);
      return 1;
    }
    t.run = prog[0];
    t.cycle = 0;
    auto d = create("Kivo-KA1", t);
    for (std::size_t i = 0; i < p.words.size(); ++i)
      t.model->flash_array[(p.origin / 2 + i) & 0x3FFFu] = p.words[i];
    d->reset(RESET_POWER_ON);
    d->cycle(static_cast<unsigned>(cycles));
  }
  runPorts(cycles, t);
  runTimers(t, cycles);
  return 0;
}
