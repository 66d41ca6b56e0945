// State trace of the UA model, for comparing two builds of it side by side:
// prints one hash of the chip's whole state (every net and memory of its
// database, and its internal counters) after every CPU cycle of a fixed set
// of runs: creation and power-on reset of each device, then firmware that
// exercises the CPU, SRAM, timers, the serial port and the EEPROM. Two
// builds whose evaluation is meant to be equivalent print identical traces:
//   ua_trace [cycles] > a.txt   (old build)     ua_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/ua/ua_loop.h"
#include "families/ua/chip/chip.h"
#include "families/ua/model_carbon.h"
#include "tools/asm/asm.h"

namespace {

void mix(uint64_t& h, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
}

uint64_t stateHash(const ua::UaChip& c) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const carbon_rt::Node& n : c.nodes()) {
    const int64_t rows = n.memory ? n.rows : 1;
    mix(h, n.storage, static_cast<std::size_t>(n.bytes * rows));
  }
  const ua::UaChip::Internal& in = c.in;
  mix(h, &in.lastOscMain, 1);
  mix(h, &in.lastOscWdt, 1);
  mix(h, &in.resetHold, sizeof in.resetHold);
  mix(h, &in.clockDivCount, sizeof in.clockDivCount);
  mix(h, &in.clkprArm, 1);
  mix(h, &in.pcLoadPending, 1);
  mix(h, &in.waitCycles, 1);
  mix(h, &in.prescaler, sizeof in.prescaler);
  mix(h, &in.wdtCount, sizeof in.wdtCount);
  mix(h, &in.usartTxCycles, sizeof in.usartTxCycles);
  mix(h, &in.usartShifterBusy, 1);
  mix(h, &in.usartTxPending, 1);
  mix(h, &in.eempeCycles, 1);
  mix(h, &in.eeWriteCycles, sizeof in.eeWriteCycles);
  return h;
}

struct Tracer {
  const char* run = "";
  const ua::UaChip* chip = nullptr;
  unsigned long cycle = 0;
};

void onCycle(Model*, void* user) {
  Tracer& t = *static_cast<Tracer*>(user);
  std::printf("%s %lu %016llx\n", t.run, t.cycle++, static_cast<unsigned long long>(stateHash(*t.chip)));
}

const char* const kPeripherals = R"(
        .org    0
        bra     start
        .org    16              ; vector 8: timer 0 overflow
        bra     t0ovf
start:  ldi     r16, 1
        st      [0x6E], r16     ; TIMSK0 overflow
        out     0x25, r16       ; TCCR0B /1
        ldi     r16, 0x08
        st      [0xC1], r16     ; transmitter enable
        ldi     r16, 0x55
        st      [0xC6], r16
        ldi     r16, 3
        out     0x21, r16       ; EEARL
        out     0x20, r16       ; EEDR
        ioset   0x1F, 2
        ioset   0x1F, 1
        fset    7
loop:   inc     r20
        bra     loop
t0ovf:  inc     r21
        st      [0x180], r21
        reti
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 3000;
  setenv("CARBON_MEM_DISABLE", "1", 1);
  Tracer t;
  for (const char* name : {"Kivo-UA1V", "Kivo-UA1", "Kivo-U0"}) {
    std::fflush(stdout);
    Model_carbon* m = Model_carbon::create(name, nullptr);
    if (!m) return 1;
    t.chip = static_cast<ua::UaChip*>(carbon_rt::carbonModelImpl(m->model));
    t.run = name;
    t.cycle = 0;
    std::printf("%s created %016llx\n", name, static_cast<unsigned long long>(stateHash(*t.chip)));
    m->addCycleCallback(&onCycle, &t);
    m->reset(RESET_POWER_ON);
    m->cycle(50);
    delete m;
  }
  for (const char* program : {ua_bench::kUaLoop, kPeripherals}) {
    kivo::asmlib::Program p = kivo::asmlib::assembleString(program);
    if (!p.ok()) {
      std::fprintf(stderr, "ua_trace: %s\n", p.errors[0].message.c_str());
      return 1;
    }
    Model_carbon* m = Model_carbon::create("Kivo-UA1", nullptr);
    if (!m) return 1;
    std::vector<unsigned char> bytes;
    for (uint16_t w : p.words) {
      bytes.push_back(static_cast<unsigned char>(w));
      bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    m->writeMemory(p.origin, bytes.size(), bytes.data(), SEG_PROGRAM);
    t.chip = static_cast<ua::UaChip*>(carbon_rt::carbonModelImpl(m->model));
    t.run = program == ua_bench::kUaLoop ? "loop" : "peripherals";
    t.cycle = 0;
    m->addCycleCallback(&onCycle, &t);
    m->reset(RESET_POWER_ON);
    m->cycle(static_cast<unsigned>(cycles));
    m->reset(RESET_EXTERNAL);
    m->cycle(100);
    delete m;
  }
  return 0;
}
