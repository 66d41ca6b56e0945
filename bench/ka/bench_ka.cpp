// Speed of the KA model: simulated main-clock cycles per second of a Kivo-KA1
// running a CPU-bound loop (arithmetic, SRAM stores and loads, calls), driven
// through the plug-in's host interface as a host drives it. Reports a number;
// it asserts nothing. Usage: bench_ka [plugin] [cycles] [prescaler-off]
// With "prescaler-off" the program first switches the main-clock prescaler
// off (the main clock is then the source clock, as fast as it gets).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/ka/ka_loop.h"
#include "tools/host/host.h"

int main(int argc, char** argv) {
  using namespace kivo::host;
  const std::string plugin = argc > 1 && argv[1][0] ? argv[1] : KIVO_KA_PLUGIN;
  const unsigned long cycles = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 100000;
  const bool prescalerOff = argc > 3 && std::string(argv[3]) == "prescaler-off";
  const char* const program = prescalerOff ? kivo_bench::kKaLoopPrescalerOff : kivo_bench::kKaLoop;

  Image image;
  Status st = parseAssembly(program, "bench", image);
  Host host;
  host.setEchoPluginOutput(false);
  if (st.ok()) st = host.load(plugin);
  if (st.ok()) st = host.create("Kivo-KA1");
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
    std::fprintf(stderr, "bench_ka: %s\n", st.message.c_str());
    return 1;
  }
  std::printf("KA (Kivo-KA1), CPU-bound loop%s: %llu cycles in %.3f s = %.0f cycles/s\n",
              prescalerOff ? " (prescaler off)" : "", static_cast<unsigned long long>(result.cycles), result.seconds,
              result.cyclesPerSecond());
  return 0;
}
