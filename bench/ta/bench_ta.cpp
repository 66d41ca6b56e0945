// Speed of the TA model: simulated main-clock cycles per second of a
// Kivo-TA1 running a CPU-bound loop (arithmetic, SRAM stores and loads,
// calls), driven through the plug-in's host interface as a host drives it.
// Reports a number; it asserts nothing. Usage: bench_ta [plugin] [cycles]
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/ta/ta_loop.h"

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_TA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 1000000;
  return kivo_bench::runBenchmark("bench_ta", plugin, "Kivo-TA1", ta_bench::kTaLoop, cycles,
                                  "TA (Kivo-TA1), CPU-bound loop");
}
