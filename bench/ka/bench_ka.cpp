// Speed of the KA model: simulated main-clock cycles per second of a Kivo-KA1
// running a CPU-bound loop (arithmetic, SRAM stores and loads, calls), driven
// through the plug-in's host interface as a host drives it. Reports a number;
// it asserts nothing. Usage: bench_ka [plugin] [cycles] [prescaler-off]
// With "prescaler-off" the program first switches the main-clock prescaler
// off (the main clock is then the source clock, as fast as it gets).
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/ka/ka_loop.h"

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_KA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 100000;
  const bool prescalerOff = argc > 3 && std::string(argv[3]) == "prescaler-off";
  return kivo_bench::runBenchmark("bench_ka", plugin, "Kivo-KA1",
                                  prescalerOff ? kivo_bench::kKaLoopPrescalerOff : kivo_bench::kKaLoop, cycles,
                                  prescalerOff ? "KA (Kivo-KA1), CPU-bound loop (prescaler off)"
                                               : "KA (Kivo-KA1), CPU-bound loop");
}
