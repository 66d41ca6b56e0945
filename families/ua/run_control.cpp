// Clocks, resets, cycles and instruction steps of the UA host layer, and the
// cycle and step callbacks.
#include <cstdio>
#include <vector>

#include "families/common/identity.h"
#include "families/ua/model_carbon.h"
#include "framework/small_snapshot.h"

using namespace ua;

bool Model_carbon::dev_tick() {
  const uint64_t divisor = slowClockDivisor ? slowClockDivisor : 1;
  const uint32_t slow = static_cast<uint32_t>(((tickCounter / divisor) >> 5) & 1u);
  const uint32_t old = peekNet32(cpuClockNet, 0) & 1u;
  for (uint32_t n = 0; n < kTickLimit; ++n) {
    ++tickCounter;
    pokeNet32(oscMainNet, tickCounter & 1u, 0);
    pokeNet32(oscExtNet, tickCounter & 1u, 0);
    pokeNet32(oscWdtNet, slow, 0);
    pokeNet32(oscRtcNet, slow, 0);
    carbonSchedule(model, ++scheduleTime);
    const uint32_t now = peekNet32(cpuClockNet, 0) & 1u;
    if (now != old) return now != 0;
  }
  // A CPU clock that never changes (unbound, or stopped) must not hang the host.
  std::fprintf(stderr, "dev_tick: CPU clock did not change after %u ticks\n", kTickLimit);
  clockStalled = true;
  return old != 0;
}

void Model_carbon::dev_resettick() {
  ++tickCounter;
  pokeNet32(oscMainNet, tickCounter & 1u, 0);
  pokeNet32(oscExtNet, tickCounter & 1u, 0);
  pokeNet32(oscWdtNet, (tickCounter >> 1) & 1u, 0);
  pokeNet32(oscRtcNet, (tickCounter >> 1) & 1u, 0);
  carbonSchedule(model, ++scheduleTime);
}

bool Model_carbon::dev_reset(ResetType type) {
  CarbonNet* input = extResetNet;
  if (type == RESET_POWER_ON) {
    input = porResetNet;
  } else if (type == RESET_EXTERNAL) {
    if ((peekFuses(1) & 0xC0) != 0xC0) return false;
  } else if (type == RESET_BROWN_OUT) {
    if ((peekFuses(2) & 0x30) != 0x20) return false;
    input = bodResetNet;
  }
  tickCounter = 0;
  for (CarbonNet* net : {porResetNet, extResetNet, bodResetNet, oscMainNet, oscWdtNet, oscExtNet})
    pokeNet32(net, 0, 0);
  pokeNet32(instructionNet, 0, 0);
  carbonSchedule(model, scheduleTime);

  pokeNet32(input, 1, 0);
  for (int i = 0; i < 10; ++i) dev_resettick();
  pokeNet32(input, 0, 0);
  dev_resettick();
  while (peekNet32(resetActiveNet, 0) != 0) {
    dev_resettick();
    if (tickCounter > 999999) {
      std::printf("ERROR - Stuck in reset after %u ticks\n", tickCounter);
      return false;
    }
  }
  if (tickCounter & 1u) dev_tick();
  if (type == RESET_POWER_ON) {
    const uint32_t sig = peekNet32(signatureNet, 0);
    signatureBytes[0] = qix::kMakerCode;
    signatureBytes[1] = static_cast<uint8_t>(sig >> 8);
    signatureBytes[2] = static_cast<uint8_t>(sig);
  }
  return true;
}

Breakpoint* Model_carbon::takeHalt() {
  std::deque<Breakpoint*>& q = !stopQueue.empty() ? stopQueue : hitQueue;
  if (q.empty()) return nullptr;
  Breakpoint* b = q.front();
  q.pop_front();
  return b;
}

Breakpoint* Model_carbon::reset(ResetType type) {
  clockStalled = false;
  if (!dev_reset(type)) return takeHalt();
  pokeNet64(cycleCounterNet, 0);
  if (stepAfterReset) step(1);
  return checkBreak(getPC());
}

Breakpoint* Model_carbon::cycle(unsigned int n) {
  for (unsigned i = 0; i < n && !clockStalled; ++i) {
    dev_tick();
    if (clockStalled) break;
    while (Breakpoint* hit = checkWatch()) enqueue(stopQueue, hit);
    dev_tick();
    // Walk a copy: a callback may add or remove callbacks.
    SmallSnapshot<int32_t> ids;
    for (const auto& entry : cycleCallbacks) ids.push_back(entry.first);
    for (std::size_t k = 0; k < ids.size(); ++k) {
      auto it = cycleCallbacks.find(ids[k]);
      if (it != cycleCallbacks.end()) it->second.function(static_cast<Model*>(this), it->second.user);
    }
    if (!stopQueue.empty()) return stopQueue.front();
  }
  return nullptr;
}

Breakpoint* Model_carbon::step(unsigned long n) {
  for (unsigned long i = 0; i < n; ++i) {
    if (Breakpoint* halt = takeHalt()) return halt;
    stepPC = getPC();
    uint32_t waited = 0;
    while (peekNet32(validInstructionNet, 0) == 0 || peekNet32(cpuWaitNet, 0) != 0) {
      if (clockStalled) return nullptr;
      if (++waited > kStepWaitLimit) {
        std::fprintf(stderr, "step: no instruction after %u cycles\n", kStepWaitLimit);
        return nullptr;
      }
      if (Breakpoint* halt = cycle(1)) {
        stopQueue.pop_front();
        return halt;
      }
      if (peekNet32(cpuAsleepNet, 0) != 0) break;
      if (pendingPCValid) pokeNet32(instructionNet, 0, 0);
    }
    if (pendingPCValid) {
      pokeNet32(pcLoadNet, pendingPC, 0);
      pokeNet32(instructionNet, 0, 0);
      pendingPCValid = false;
    }
    stepInstruction = static_cast<uint16_t>(peekNet32(instructionNet, 0));
    cycle(1);
    if (Breakpoint* b = checkBreak(getPC())) hitQueue.push_back(b);
    if (stepInstruction == 0x9598) {
      breakRecord.address = stepPC;
      breakRecord.hitAddress = breakRecord.hitPc = getPC();
      ++breakRecord.hitCount;
      hitQueue.push_back(&breakRecord);
    }
    SmallSnapshot<int32_t> ids;
    for (const auto& entry : stepCallbacks) ids.push_back(entry.first);
    for (std::size_t k = 0; k < ids.size(); ++k) {
      auto it = stepCallbacks.find(ids[k]);
      if (it != stepCallbacks.end()) it->second.function(static_cast<Core*>(this), it->second.user);
    }
    if (clockStalled) break;
  }
  return takeHalt();
}

Breakpoint* Model_carbon::run(unsigned long address) {
  runFlag = true;
  Breakpoint* result = nullptr;
  while (true) {
    result = step(1);
    if (!runFlag || static_cast<uint64_t>(getPC()) == address || result || clockStalled) break;
  }
  runFlag = false;
  return result;
}

void Model_carbon::stop() { runFlag = false; }

namespace {

// Callbacks are kept by id; id 0 in a removal means all of them.
template <class Map, class Fn>
int addCallback(Map& map, int32_t& nextId, Fn function, void* user) {
  const int id = nextId++;
  map[id] = {function, user};
  return id;
}

template <class Map>
int removeCallback(Map& map, int id) {
  if (id != 0) return static_cast<int>(map.erase(id));
  const int n = static_cast<int>(map.size());
  map.clear();
  return n;
}

}  // namespace

int Model_carbon::addCycleCallback(void (*callback)(Model*, void*), void* user) {
  return addCallback(cycleCallbacks, cycleCallbackId, callback, user);
}

int Model_carbon::removeCycleCallback(int id) { return removeCallback(cycleCallbacks, id); }

int Model_carbon::addStepCallback(void (*callback)(Core*, void*), void* user) {
  return addCallback(stepCallbacks, stepCallbackId, callback, user);
}

int Model_carbon::removeStepCallback(int id) { return removeCallback(stepCallbacks, id); }

Core* Model_carbon::getCore(unsigned int index) { return index == 0 ? static_cast<Core*>(this) : nullptr; }

Model* Model_carbon::getModel() { return static_cast<Model*>(this); }

unsigned Model_carbon::dev_in2word() {
  if (!instructionControlNet) return 0;
  return (peekNet32(instructionControlNet, 1) >> 21) & 1u;
}
