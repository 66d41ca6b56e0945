// Properties, unsupported operations and the (empty) pin interface of the UA
// host layer.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "families/ua/model_carbon.h"

int Model_carbon::getIntProperty(int id, unsigned long* out, const char*) {
  if (!out) return -1;
  uint64_t v = 0;
  int size = 4;
  switch (id) {
    case 1: v = getSignature(); break;
    case 4: v = property4; break;
    case 5: v = 2ull * flashWords; break;
    case 6: v = 0; break;
    case 7: v = sramSize; break;
    case 8: v = sramStart; break;
    case 9: v = eepromSize; break;
    case 10: v = 0; break;
    case 12: v = 1; break;
    case 13: if (!fuseCount) return -1; v = fuseBase; break;
    case 14: if (!fuseCount) return -1; v = fuseCount; break;
    case 15: if (!lockCount) return -1; v = lockBase; break;
    case 16: if (!lockCount) return -1; v = lockCount; break;
    case 17: v = 1; size = 1; break;
    case 1024: v = static_cast<uint64_t>(static_cast<int64_t>(coreVariant)); break;
    case 1025: v = dev_getCpuFreq(); break;
    case 1026: v = ioEnd; break;
    case 1027: v = 0; break;
    case 1028: v = regfileSize; break;
    case 1029: v = coreVariant == 1 ? 16 : 0; break;
    case 1030: v = regfileMapped ? 1 : 0; size = 1; break;
    case 1036: v = 0; size = 1; break;
    default: return -1;
  }
  *out = v;
  return size;
}

int Model_carbon::setIntProperty(int id, unsigned long value, const char*) {
  if (id != 4) return -1;
  property4 = static_cast<uint32_t>(value);
  return 1;
}

int Model_carbon::getStringProperty(int id, unsigned long length, char* buffer, const unsigned long*) {
  if (id != 0) return -1;
  if (buffer && deviceName) std::strncpy(buffer, deviceName, length);
  return 1;
}

int Model_carbon::setStringProperty(int, char*, const unsigned long*) { return -1; }
int Model_carbon::saveSim(SimState*) { return -1; }
int Model_carbon::loadSim(SimState*) { return -1; }
int Model_carbon::debug(const char*, int (*)(const char*, ...)) { return 0; }
int Model_carbon::test(int, Test*, int (*)(Model*)) { return -1; }
void* Model_carbon::getMemoryMap() { return nullptr; }

PinModel* Model_carbon::getPinModel() { return pinMap.empty() ? nullptr : static_cast<PinModel*>(this); }

Pin* Model_carbon::getPin(const char* name) {
  if (!name) return nullptr;
  auto it = pinMap.find(name);
  return it == pinMap.end() ? nullptr : it->second;
}

unsigned Model_carbon::getNumPins() { return static_cast<unsigned>(pinMap.size()); }

Pin** Model_carbon::getPins() {
  if (pinArray || pinMap.empty()) return pinArray;
  pinArray = new Pin*[pinMap.size() + 1];
  std::size_t n = 0;
  for (auto& entry : pinMap) pinArray[n++] = entry.second;
  pinArray[n] = nullptr;
  return pinArray;
}

double Model_carbon::readPin(const char* name) {
  Pin* p = getPin(name);
  return p ? p->read() : std::nan("");
}

void Model_carbon::writePin(const char* name, double volts) {
  if (Pin* p = getPin(name)) p->write(volts);
}

bool Model_carbon::pinIsOutput(const char* name) {
  Pin* p = getPin(name);
  return p ? p->isOutput() : false;
}

void (*Model_carbon::setTraceCallback(void (*callback)(Pin*, void*), void* user))(Pin*, void*) {
  void (*previous)(Pin*, void*) = traceCallback;
  traceCallback = callback;
  traceUserData = user;
  return previous;
}

void Model_carbon::tracePin(const char*) {
  std::printf("@@TODO: Model_carbon::tracePin() not yet implemented!\n");
}

void Model_carbon::untracePin(const char*) {
  std::printf("@@TODO: Model_carbon::untracePin() not yet implemented!\n");
}

void Model_carbon::untraceAllPins() {
  std::printf("@@TODO: Model_carbon::untraceAllPins() not yet implemented!\n");
}
