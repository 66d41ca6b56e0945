// The plug-in's entry points, looked up by the host with dlsym.
#include <cstdio>
#include <new>

#include "framework/export.h"
#include "framework/host_api.h"
#include "framework/model_device.h"

extern "C" {

KIVO_EXPORT Model* model_ctor(const char* device, ErrorRecord* error) {
  Model_device* model = nullptr;
  try {
    model = new Model_device(device);
  } catch (...) {
    // Nothing may unwind into the host.
    return nullptr;
  }
  if (model->status >= 0) return model;
  if (error) {
    if (error->code == 0) error->code = model->status;
    if (!error->text[1]) error->text[1] = device;
  }
  delete model;
  return nullptr;
}

KIVO_EXPORT void model_dtor(Model* model) {
  // Only devices of this plug-in that are still alive are destroyed.
  if (!model || !isLiveDevice(model)) return;
  delete dynamic_cast<Model_device*>(model);
}

}  // extern "C"

// A test entry that the host never calls.
KIVO_EXPORT int main() {
  Model_device* device = new Model_device("VessaQ9");
  device->reset(RESET_POWER_ON);
  device->cycle(20);
  unsigned long flashSize = 0;
  device->getIntProperty(5, &flashSize, nullptr);
  std::printf("flash size: %ld\n", static_cast<long>(flashSize));
  delete device;
  return 0;
}
