// Speed of the RA model: simulated main-clock cycles per second of a
// Kivo-RA4 running a CPU-bound loop (arithmetic, SRAM stores and loads,
// calls), driven through the plug-in's host interface as a host drives it.
// Reports a number; it asserts nothing. Usage: bench_ra [plugin] [cycles]
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/ra/ra_loop.h"

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_RA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 20000;
  return kivo_bench::runBenchmark("bench_ra", plugin, "Kivo-RA4", kivo_bench::kRaLoop, cycles,
                                  "RA (Kivo-RA4), CPU-bound loop");
}
