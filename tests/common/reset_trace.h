// What a host sees of a device's resets, cycle by cycle: whether the reset
// is active and the PC, recorded by a cycle callback, and the trace cut into
// its runs of equal reset activity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/host_api.h"
#include "framework/model_verilated.h"

namespace qix_test {

struct ResetSample {
  bool resetActive;
  uint32_t pc;
};

struct ResetTrace {
  model_verilated* model = nullptr;
  std::vector<ResetSample> samples;

  static void record(Model*, void* user) {
    ResetTrace& t = *static_cast<ResetTrace*>(user);
    t.samples.push_back({(t.model->dpiGetModelState(0) & kModelStateReset) != 0, t.model->dpiGetPC(0)});
  }

  // Runs of equal reset activity: (active, index of the run's first sample).
  std::vector<std::pair<bool, std::size_t>> runs() const {
    std::vector<std::pair<bool, std::size_t>> r;
    for (std::size_t i = 0; i < samples.size(); ++i)
      if (r.empty() || r.back().first != samples[i].resetActive) r.push_back({samples[i].resetActive, i});
    return r;
  }
};

}  // namespace qix_test
