// Speed of the KA model: simulated main-clock cycles per second of a Kivo-KA1
// running a CPU-bound loop (arithmetic, SRAM stores and loads, calls), driven
// through the plug-in's host interface as a host drives it. Reports a number;
// it asserts nothing. Usage: bench_ka [plugin] [cycles]
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/ka/ka_loop.h"

namespace {

const char* const kProgram = kivo_bench::kKaLoop;

}  // namespace

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_KA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 100000;
  return kivo_bench::runBenchmark("bench_ka", plugin, "Kivo-KA1", kProgram, cycles, "KA (Kivo-KA1), CPU-bound loop");
}
