// State trace of the NA model, for comparing two builds of it side by side
// (the workload of bench/device_trace.h over the four devices, with an IO
// store program that also writes a CPU register):
//   na_trace [cycles] > a.txt   (old build)     na_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdlib>

#include "bench/device_trace.h"
#include "bench/na/na_loop.h"
#include "families/na/state.h"

namespace {

// Stores to peripheral, CPU and low IO registers.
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
        st    [0x003d], r17
        inc   r17
        bra   loop
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  return kivo_bench::traceDevices<Vsim_top>({"Kivo-NA1", "Kivo-NA2", "Kivo-NA3", "Kivo-NC3"}, kivo_bench::kNaLoop,
                                            cycles, kIoStores);
}
