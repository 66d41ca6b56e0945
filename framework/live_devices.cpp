#include "framework/live_devices.h"

#include <set>

namespace {

std::set<const Model*>& liveDevices() {
  static std::set<const Model*> devices;
  return devices;
}

}  // namespace

void registerLiveDevice(const Model* model) { liveDevices().insert(model); }
void forgetLiveDevice(const Model* model) { liveDevices().erase(model); }
bool isLiveDevice(const Model* model) { return liveDevices().count(model) != 0; }
