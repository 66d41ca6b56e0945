// State trace of the KA model, for comparing two builds of it side by side:
// prints the hash of a model's whole state block right after its first
// evaluation (the settled state), then one after every main-clock cycle of
// the workload in ka_workload.h (device creations, resets, sleep,
// the watchdog, NVM programming, interrupts, the debugger and firmware runs).
// Two builds whose evaluation is meant to be equivalent must print identical
// traces:
//   ka_trace [scale] > a.txt   (old build)     ka_trace [scale] > b.txt   (new build)
//   cmp a.txt b.txt
// `scale` (default 1) multiplies the lengths of the open-ended runs. It
// asserts nothing itself; the trace test (tests/ka/test_trace.cpp) runs the
// same workload.
#include <cstdio>
#include <cstdlib>

#include "bench/ka/ka_workload.h"

namespace {

class Printer : public kivo_bench::KaWorkloadObserver {
 public:
  void runStarted(const char* run, Vsim_top& model) override {
    run_ = run;
    cycle_ = 0;
    std::printf("%s created %016llx\n", run, static_cast<unsigned long long>(kivo_bench::kaStateHash(model)));
  }
  void cycleEnded(Vsim_top& model) override {
    std::printf("%s %lu %016llx\n", run_, cycle_++, static_cast<unsigned long long>(kivo_bench::kaStateHash(model)));
  }

 private:
  const char* run_ = "";
  unsigned long cycle_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const double scale = argc > 1 ? std::strtod(argv[1], nullptr) : 1.0;
  Printer printer;
  // The settled state right after a model's first evaluation, before any device configuration.
  {
    Vsim_top settled("TOP");
    settled.eval();
    std::printf("settled %016llx\n", static_cast<unsigned long long>(kivo_bench::kaStateHash(settled)));
  }
  kivo_bench::runKaWorkload(printer, scale);
  return 0;
}
