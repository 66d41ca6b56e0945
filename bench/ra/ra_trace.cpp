// State trace of the RA model, for comparing two builds of it side by side
// (the workload of bench/device_trace.h over a 4 KB and a 2 KB device):
//   ra_trace [cycles] > a.txt   (old build)     ra_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdlib>

#include "bench/device_trace.h"
#include "bench/ra/ra_loop.h"
#include "families/ra/state.h"

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  return kivo_bench::traceDevices<Vsim_top>({"Kivo-RA4", "Kivo-RC3"}, kivo_bench::kRaLoop, cycles);
}
