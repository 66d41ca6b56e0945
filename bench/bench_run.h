// The benchmarks' common run: a plug-in loaded through the host stand-in, one
// device created, a program written to flash, a power-on reset, then a timed
// run of a number of cycles. Prints "<label>: N cycles in T s = R cycles/s".
#pragma once

#include <cstdio>
#include <string>

#include "tools/host/host.h"

namespace kivo_bench {

inline int runBenchmark(const char* tool, const std::string& plugin, const char* device, const char* program,
                        unsigned long cycles, const char* label) {
  using namespace kivo::host;
  Image image;
  Status st = parseAssembly(program, "bench", image);
  Host host;
  host.setEchoPluginOutput(false);
  if (st.ok()) st = host.load(plugin);
  if (st.ok()) st = host.create(device);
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
    std::fprintf(stderr, "%s: %s\n", tool, st.message.c_str());
    return 1;
  }
  std::printf("%s: %llu cycles in %.3f s = %.0f cycles/s\n", label, static_cast<unsigned long long>(result.cycles),
              result.seconds, result.cyclesPerSecond());
  return 0;
}

}  // namespace kivo_bench
