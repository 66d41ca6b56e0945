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
constexpr const char* kIoStores = KIVO_BENCH_IO_STORES("        st    [0x003d], r17\n");

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  return kivo_bench::traceDevices<Vsim_top>({"Kivo-NA1", "Kivo-NA2", "Kivo-NA3", "Kivo-NC3"}, kivo_bench::kNaLoop,
                                            cycles, kIoStores);
}
