// State trace of the SA model, for comparing two builds of it side by side
// (the workload of bench/device_trace.h over the six devices):
//   sa_trace [cycles] > a.txt   (old build)     sa_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdlib>

#include "bench/device_trace.h"
#include "bench/sa/sa_loop.h"
#include "families/sa/state.h"

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  return kivo_bench::traceDevices<Vsim_top>({"Kivo-SA1", "Kivo-SA2", "Kivo-SA3", "Kivo-SB1", "Kivo-SB2", "Kivo-SB3"},
                                            kivo_bench::kSaLoop, cycles);
}
