// Extra exports of the test plug-ins through which tests script the fake
// model, as a host-side test would. The real plug-ins have none of these.
#include "families/test/fake_model.h"
#include "families/test/test_preset.h"
#include "framework/export.h"
#include "framework/model_device.h"

FakeSettings& fakePreset() {
  static FakeSettings preset;
  return preset;
}

extern "C" {

KIVO_EXPORT FakeControl* kivo_test_fake(Model* model) {
  if (!model || !isLiveDevice(model)) return nullptr;
  Model_device* device = static_cast<Model_device*>(model);
  return dynamic_cast<FakeModel*>(device->model);
}

KIVO_EXPORT void kivo_test_preset(const FakeSettings* settings) {
  fakePreset() = settings ? *settings : FakeSettings();
}

}  // extern "C"
