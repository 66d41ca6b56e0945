// The reset sequences that families choose from in their dev_reset.
#include <cstdio>

#include "framework/model_device.h"

// A group of reset ticks: time advances once, then the model is ticked and
// evaluated until a tick changes a clock. False when none of `limit` ticks
// does.
bool Model_device::resetTickGroup(uint32_t& changed, uint32_t limit) {
  m_timeStamp += model->dpiGetTimeStep();
  for (uint32_t tick = 0; tick < limit; ++tick) {
    model->dpiTick(&changed);
    model->eval();
    if (changed) return true;
  }
  return false;
}

bool Model_device::resetSequence(ResetType kind, const ResetParams& p) {
  model_verilated* const m = model;
  const int kindNumber = static_cast<int>(kind);
  auto resetActive = [m] { return (m->dpiGetModelState(0) & kModelStateReset) != 0; };
  auto clockFailure = [this, kindNumber] {
    std::printf("type %d reset failed: clock did not change within %u ticks\n", kindNumber,
                maxGroupTicks);
    return false;
  };

  m->dpiStopReset(0);
  m->eval();
  const uint32_t request = static_cast<uint32_t>(kind);
  m->dpiStartReset(&request, 0);
  uint32_t changed = 0;
  for (int group = 0; group < 20; ++group)
    if (!resetTickGroup(changed, maxGroupTicks)) return clockFailure();
  m->dpiStopReset(0);

  // Wait for the model to report its reset, within the same budget as the
  // cycles that follow. Once the request is withdrawn a model may run only
  // its slower clocks: a group whose time has no clock due would tick in
  // place for ever, so here a group that changes no clock within two ticks
  // is over and the next one moves time on. A request that the model never
  // takes up (say, a reset pin given to another function) thus ends with
  // "not raised" when the budget is spent.
  constexpr uint32_t kWaitGroupTicks = 2;
  uint32_t waits = 0;
  while (!resetActive()) {
    if (++waits > p.cycleBudget) {
      std::printf("type %d reset not raised after %u cycles\n", kindNumber, waits);
      return false;
    }
    resetTickGroup(changed, kWaitGroupTicks);
    resetTickGroup(changed, kWaitGroupTicks);
  }

  // One count for all the cycles below; it is raised before it is tested, so
  // at the limit it stands one above the budget.
  uint32_t counter = 0;
  while (resetActive()) {
    if (++counter > p.cycleBudget) break;
    cycle(1);
    if (clockStalled) break;
  }
  if (resetActive()) {
    std::printf("type %d reset failed after %d cycles\n", kindNumber, static_cast<int>(counter));
    return false;
  }

  if (m->dpiGetPC(0) == p.bootPc) {
    // The boot code raises and releases a second reset of its own.
    while (!resetActive()) {
      if (++counter > p.cycleBudget) break;
      cycle(1);
      if (clockStalled) break;
    }
    if (!resetActive()) {
      std::printf("second reset not raised after %d cycles, pc = 0x%04x\n",
                  static_cast<int>(counter), m->dpiGetPC(0));
      return false;
    }
    while (resetActive()) {
      if (++counter > p.cycleBudget) break;
      cycle(1);
      if (clockStalled) break;
    }
    if (resetActive()) {
      std::printf("second reset not released after %d cycles, pc = 0x%04x\n",
                  static_cast<int>(counter), m->dpiGetPC(0));
      return false;
    }
  }

  for (uint32_t i = 0; i < p.finalCycles; ++i) cycle(1);
  const uint32_t zero = 0;
  deviceId = m->dpiGetSignature(&zero) | ((makerCode & 0xFFu) << 16);
  return true;
}

bool Model_device::waResetSequence(ResetType kind) {
  model_verilated* const m = model;
  auto resetActive = [m] { return (m->dpiGetModelState(0) & kModelStateReset) != 0; };

  const uint32_t request = static_cast<uint32_t>(kind);
  m->dpiStartReset(&request, 0);
  m->eval();
  cycle(10);

  // Wait for the model to enter its reset, within the budget of the release.
  uint32_t waited = 0;
  while (!clockStalled && !resetActive() && waited < kWaResetBudget) {
    cycle(1);
    ++waited;
  }
  if (!resetActive()) {
    m->dpiStopReset(0);
    std::printf("reset not raised after %d cycles\n", static_cast<int>(waited));
    return false;
  }
  m->dpiStopReset(0);

  uint32_t count = 0;
  while (resetActive() && count < kWaResetBudget) {
    cycle(1);
    ++count;
    if (clockStalled) break;
  }
  if (resetActive()) {
    std::printf("reset failed with %d cycles\n", static_cast<int>(count));
    return false;
  }
  std::printf("reset success with %d cycles\n", static_cast<int>(count));
  cycle(1);
  const uint32_t zero = 0;
  deviceId = m->dpiGetSignature(&zero);
  return true;
}
