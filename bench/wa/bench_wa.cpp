// Speed of the WA model: simulated main-clock cycles per second of a
// Kivo-WA1 running a CPU-bound loop, driven through the plug-in's host
// interface as a host drives it. Reports a number; it asserts nothing.
// Usage: bench_wa [plugin] [cycles]
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/wa/wa_loop.h"

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_WA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 1000000;
  return kivo_bench::runBenchmark("bench_wa", plugin, "Kivo-WA1", kivo_bench::kWaLoop, cycles,
                                  "WA (Kivo-WA1), CPU-bound loop");
}
