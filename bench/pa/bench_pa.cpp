// Speed of the PA model: simulated main-clock cycles per second of a
// Kivo-PA1 running a CPU-bound loop (arithmetic, SRAM stores and loads,
// calls), driven through the plug-in's host interface as a host drives it.
// Reports a number; it asserts nothing. Usage: bench_pa [plugin] [cycles]
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/pa/pa_loop.h"

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_PA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 20000;
  return kivo_bench::runBenchmark("bench_pa", plugin, "Kivo-PA1", kivo_bench::kPaLoop, cycles,
                                  "PA (Kivo-PA1), CPU-bound loop");
}
