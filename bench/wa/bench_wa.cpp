// Speed of the WA model: simulated main-clock cycles per second of a
// Kivo-WA1 running a CPU-bound loop, driven through the plug-in's host
// interface as a host drives it. Reports a number; it asserts nothing.
// Usage: bench_wa [plugin] [cycles]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/wa/wa_loop.h"
#include "tools/host/host.h"

int main(int argc, char** argv) {
  using namespace kivo::host;
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_WA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 1000000;

  Image image;
  Status st = parseAssembly(kivo_bench::kWaLoop, "bench", image);
  Host host;
  host.setEchoPluginOutput(false);
  if (st.ok()) st = host.load(plugin);
  if (st.ok()) st = host.create("Kivo-WA1");
  if (st.ok()) st = host.writeImage(image);
  if (st.ok()) st = host.reset(RESET_POWER_ON);
  RunResult result;
  if (st.ok()) {
    RunRequest request;
    request.mode = RunMode::Cycles;
    request.count = cycles;
    st = host.run(request, result);
  }
  if (!st.ok()) {
    std::fprintf(stderr, "bench_wa: %s\n", st.message.c_str());
    return 1;
  }
  std::printf("WA (Kivo-WA1), CPU-bound loop: %llu cycles in %.3f s = %.0f cycles/s\n",
              static_cast<unsigned long long>(result.cycles), result.seconds, result.cyclesPerSecond());
  return 0;
}
