// The plug-in's entry points: creation and destruction of TA device models.
#include <set>

#include "families/ta/host/model_verilator.h"
#include "framework/export.h"

namespace {

// The models this plug-in has handed out and not yet destroyed: model_dtor
// ignores any other pointer.
std::set<const Model*>& liveModels() {
  static std::set<const Model*> live;
  return live;
}

}  // namespace

extern "C" KIVO_EXPORT uint32_t model_api_ver() { return kModelApiVersion; }

extern "C" KIVO_EXPORT Model* model_ctor(const char* name, ErrorRecord* err) {
  auto* m = new ta::Model_verilator(name);
  if (m->getStatus() >= 0) {
    Model* model = m;
    liveModels().insert(model);
    return model;
  }
  if (err) {
    if (err->code == 0) err->code = m->getStatus();
    if (!err->text[1]) err->text[1] = name;
  }
  delete m;
  return nullptr;
}

extern "C" KIVO_EXPORT void model_dtor(Model* model) {
  if (!model || liveModels().erase(model) == 0) return;
  delete static_cast<ta::Model_verilator*>(model);
}

extern "C" KIVO_EXPORT PinModel* pinmodel(Model* model) {
  if (!model || liveModels().count(model) == 0) return nullptr;
  return static_cast<ta::Model_verilator*>(model)->getPinModel();
}

KIVO_EXPORT double sc_time_stamp() { return ta::Model_verilator::m_timestamp; }
