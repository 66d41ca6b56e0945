// Speed of the UA model: simulated CPU cycles per second of a Kivo-UA1
// running a CPU-bound loop, driven through the plug-in's host interface as a
// host drives it. Reports a number; it asserts nothing.
// Usage: bench_ua [plugin] [cycles]
#include <cstdlib>
#include <string>

#include "bench/bench_run.h"
#include "bench/ua/ua_loop.h"

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_UA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 200000;
  setenv("CARBON_MEM_DISABLE", "1", 1);
  return kivo_bench::runBenchmark("bench_ua", plugin, "Kivo-UA1", ua_bench::kUaLoop, cycles,
                                  "UA (Kivo-UA1), CPU-bound loop");
}
