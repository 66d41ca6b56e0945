// State trace of the TA model, for comparing two builds of it side by side:
// prints one hash of the model's whole state block after every cycle of a
// fixed set of runs (each device through creation and power-on reset, the
// benchmark loop, an external reset and a watchdog reset). Two builds whose
// evaluation is meant to be equivalent must print identical traces:
//   ta_trace [cycles] > a.txt   (old build)     ta_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/ta/ta_loop.h"
#include "families/ta/host/model_verilator.h"
#include "tools/asm/asm.h"

namespace {

uint64_t stateHash(const Vsim_top& m) {
  const auto* p = reinterpret_cast<const unsigned char*>(&m.state_begin_);
  const auto* e = reinterpret_cast<const unsigned char*>(&m.state_end_);
  uint64_t h = 0xcbf29ce484222325ull;
  for (; p < e; ++p) h = (h ^ *p) * 0x100000001b3ull;
  return h;
}

struct Tracer {
  const char* run = "";
  Vsim_top* model = nullptr;
  unsigned long cycle = 0;
};

void onCycle(Model*, void* user) {
  Tracer& t = *static_cast<Tracer*>(user);
  std::printf("%s %lu %016llx\n", t.run, t.cycle++, static_cast<unsigned long long>(stateHash(*t.model)));
}

void load(ta::Model_verilator& m, const char* source) {
  const auto p = kivo::asmlib::assembleString(source);
  std::vector<unsigned char> bytes;
  for (uint16_t w : p.words) {
    bytes.push_back(static_cast<unsigned char>(w));
    bytes.push_back(static_cast<unsigned char>(w >> 8));
  }
  m.writeMemory(p.origin, bytes.size(), bytes.data(), SEG_PROGRAM);
}

constexpr const char* kWatchdog = R"(
        .org 0
        in    r17, 0x34
        st    [0x100], r17
        ldi   r16, 0x08
        out   0x21, r16
stop:   bra   stop
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 20000;
  for (const char* device : {"Kivo-TA1", "Kivo-TB1", "Kivo-TC1"}) {
    ta::Model_verilator m(device);
    Tracer t{device, m.model(), 0};
    m.addCycleCallback(&onCycle, &t);
    t.run = "loop";
    load(m, ta_bench::kTaLoop);
    m.reset(RESET_POWER_ON);
    m.cycle(static_cast<unsigned>(cycles));
    t.run = "external";
    m.reset(RESET_EXTERNAL);
    m.cycle(100);
    t.run = "watchdog";
    load(m, kWatchdog);
    m.reset(RESET_POWER_ON);
    m.cycle(static_cast<unsigned>(cycles) * 4);
  }
  return 0;
}
