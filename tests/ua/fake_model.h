// A small compiled model for runtime and register-layer tests: a few nets of
// different widths and a memory, whose evaluation applies the changes a test
// queued for the next schedule.
#pragma once

#include <functional>
#include <memory>

#include "families/ua/runtime/compiled_model.h"

namespace ua_test {

class FakeModel : public carbon_rt::CompiledModel {
 public:
  uint8_t small = 0;    // 8 bits
  uint16_t nine = 0;    // 9 bits
  uint32_t wide = 0;    // 32 bits
  uint64_t huge = 0;    // 64 bits
  uint16_t rows[4] = {};  // memory, rows 7..4 (declared 7 down to 4), 12 bits each
  std::function<void()> onSchedule;
  int deposits = 0;

  explicit FakeModel(bool withMemory = true, bool withWide = true) {
    addNet("sim_top.small", 8, small);
    addNet("sim_top.u.nine", 9, nine);
    if (withWide) addNet("sim_top.u.wide", 32, wide);
    addNet("sim_top.huge", 64, huge);
    if (withMemory) addMemory("sim_top.mem", 12, rows, 7, 4);
  }
  void schedule(uint64_t) override {
    if (onSchedule) onSchedule();
  }
  void deposited(const carbon_rt::Node&) override { ++deposits; }
};

// Owns a runtime handle over a model for the length of a test.
struct Handle {
  FakeModel* model;
  carbon_model_descr* descr;
  explicit Handle(FakeModel* m) : model(m), descr(carbon_rt::carbonModelWrap(std::unique_ptr<FakeModel>(m))) {}
  ~Handle() { carbonDestroy(&descr); }
  CarbonDatabase* db() { return carbonGetDB(descr); }
  CarbonNet* net(const char* path) { return carbonDBGetCarbonNet(db(), carbonDBFindNode(db(), path)); }
};

}  // namespace ua_test
