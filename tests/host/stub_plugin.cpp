// A tiny stand-in plug-in for the host tests: it follows the entry-point
// contract and misbehaves on request, so that the host's handling of
// refusals, failed resets and short writes can be checked without a real
// model. Devices:
//   "Stub-OK"        1 KiB program memory, 256 bytes data; one word per step
//   "Stub-BadReset"  every reset prints the framework's failure message
//   "Stub-Short"     answers no flash-size property and stores at most 64
//                    bytes of program memory
// Any other name is refused with status -101, as the framework does.
// Compile definitions: STUB_API_VERSION overrides the interface version,
// STUB_NO_DTOR leaves model_dtor out.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/host_api.h"

#ifndef STUB_API_VERSION
#define STUB_API_VERSION 0x70000
#endif

namespace {

enum class Kind { Ok, BadReset, Short };

class StubModel;

class StubCore final : public Core {
 public:
  explicit StubCore(StubModel* model) : model_(model) {}

  Breakpoint* reset(ResetType type) override;
  Breakpoint* step(unsigned long n) override {
    if (n == 0) n = 1;
    for (unsigned long i = 0; i < n; ++i) {
      if (Breakpoint* bp = stepOnce()) return bp;
    }
    return nullptr;
  }
  Breakpoint* run(unsigned long stopPc) override {
    running_ = true;
    Breakpoint* bp = nullptr;
    do {
      bp = step(1);
    } while (running_ && !bp && pc_ != stopPc);
    running_ = false;
    return bp;
  }
  void stop() override { running_ = false; }
  int addStepCallback(void (*callback)(Core*, void*), void* user) override {
    callbacks_[nextCallback_] = {callback, user};
    return int(nextCallback_++);
  }
  int removeStepCallback(int id) override {
    if (id == 0) {
      int n = int(callbacks_.size());
      callbacks_.clear();
      return n;
    }
    return callbacks_.erase(unsigned(id)) ? 1 : -1;
  }
  int peekReg(int id, unsigned long* value) override {
    if (id >= 0 && id < 32) {
      *value = regs_[id];
      return 1;
    }
    switch (id) {
      case 256: *value = pc_; return 4;
      case 257: *value = wordAt(pc_); return 4;
      case 258: *value = 0x00ff; return 2;
      case 259: *value = 0x02; return 1;
      case 260: *value = cycles_; return 8;
    }
    return -1;
  }
  int pokeReg(int id, unsigned long value) override {
    if (id >= 0 && id < 32) {
      regs_[id] = uint8_t(value);
      return 1;
    }
    if (id == 256) {
      pc_ = value & ~1ul;
      return 4;
    }
    return -1;
  }
  void* getMemoryMap() override { return nullptr; }
  int readMemory(unsigned long address, unsigned long length, unsigned char* data,
                 Segment segment) override {
    std::vector<uint8_t>* mem = memory(segment);
    if (!mem || !data) return 0;
    unsigned long n = 0;
    for (; n < length && address + n < mem->size(); ++n) data[n] = (*mem)[address + n];
    return int(n);
  }
  int writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                  Segment segment) override {
    std::vector<uint8_t>* mem = memory(segment);
    if (!mem || !data) return 0;
    unsigned long n = 0;
    for (; n < length && address + n < mem->size(); ++n) (*mem)[address + n] = data[n];
    return int(n);
  }
  int getIntProperty(int id, unsigned long* value, const char* name) override;
  int setIntProperty(int, unsigned long, const char*) override { return -1; }
  int getStringProperty(int, unsigned long, char*, const unsigned long*) override { return -1; }
  int setStringProperty(int, char*, const unsigned long*) override { return -1; }
  Model* getModel() override;
  int addBreakpoint(Breakpoint* record) override {
    if (!record) return -1;
    if (record->type & BP_PROGRAM) {
      record->id = nextBreak_++;
      breaks_[record->address] = *record;
      return record->id;
    }
    // Watchpoints only on the data space.
    if ((record->type & BP_ACCESS) && record->segment == SEG_DATA) {
      record->id = nextBreak_++;
      return record->id;
    }
    return -1;
  }
  int removeBreakpoint(int) override { return -1; }
  Breakpoint** getBreakpoints(BPtype) override { return nullptr; }
  int test(int, Test*, int (*)(Model*)) override { return -1; }

  void addCycles(uint64_t n) { cycles_ += n; }
  std::vector<uint8_t> flash;
  std::vector<uint8_t> data = std::vector<uint8_t>(256, 0);

 private:
  std::vector<uint8_t>* memory(Segment segment) {
    if (segment == SEG_PROGRAM) return &flash;
    if (segment == SEG_DATA) return &data;
    return nullptr;
  }
  uint16_t wordAt(unsigned long pc) const {
    return pc + 1 < flash.size() ? uint16_t(flash[pc] | flash[pc + 1] << 8) : 0xffff;
  }
  Breakpoint* stepOnce() {
    pc_ = (pc_ + 2) % (flash.empty() ? 2 : flash.size());
    ++cycles_;
    for (auto& [id, cb] : callbacks_) cb.first(this, cb.second);
    auto it = breaks_.find(pc_);
    if (it == breaks_.end()) return nullptr;
    it->second.hitCount++;
    it->second.hitPc = pc_;
    it->second.hitAddress = pc_;
    return &it->second;
  }

  StubModel* model_;
  uint8_t regs_[32] = {};
  unsigned long pc_ = 0;
  uint64_t cycles_ = 0;
  bool running_ = false;
  unsigned nextCallback_ = 1;
  std::map<unsigned, std::pair<void (*)(Core*, void*), void*>> callbacks_;
  int nextBreak_ = 1;
  std::map<uint64_t, Breakpoint> breaks_;
};

class StubModel final : public Model {
 public:
  StubModel(Kind kind, std::string name) : kind_(kind), name_(std::move(name)), core_(this) {
    core_.flash.assign(kind == Kind::Short ? 64 : 1024, 0xff);
    for (int i = 0; i < 32; ++i) core_.pokeReg(i, unsigned(i));
    reset(RESET_POWER_ON);
  }
  Core* getCore(unsigned int index) override { return index == 0 ? &core_ : nullptr; }
  Breakpoint* reset(ResetType type) override {
    if (kind_ == Kind::BadReset) {
      std::printf("type %d reset failed after %d cycles\n", int(type), 10001);
    } else {
      core_.pokeReg(256, 0);
    }
    return nullptr;
  }
  Breakpoint* cycle(unsigned int n) override {
    core_.addCycles(n);
    return nullptr;
  }
  void stop() override { core_.stop(); }
  int addCycleCallback(void (*)(Model*, void*), void*) override { return -1; }
  int removeCycleCallback(int) override { return -1; }
  int getIntProperty(int id, unsigned long* value, const char*) override {
    if (id == 5 && kind_ != Kind::Short) {
      *value = core_.flash.size();
      return 4;
    }
    if (id == 17) {
      *value = 1;
      return 4;
    }
    return -1;
  }
  int setIntProperty(int, unsigned long, const char*) override { return -1; }
  int getStringProperty(int id, unsigned long length, char* buffer,
                        const unsigned long*) override {
    if (id != 0 || !buffer) return -1;
    std::strncpy(buffer, name_.c_str(), length);
    return int(length);
  }
  int setStringProperty(int, char*, const unsigned long*) override { return -1; }
  int saveSim(SimState*) override { return -1; }
  int loadSim(SimState*) override { return -1; }
  int debug(const char*, int (*)(const char*, ...)) override { return 0; }
  int test(int, Test*, int (*)(Model*)) override { return -1; }

 private:
  Kind kind_;
  std::string name_;
  StubCore core_;
};

Breakpoint* StubCore::reset(ResetType type) { return model_->reset(type); }
Model* StubCore::getModel() { return model_; }
int StubCore::getIntProperty(int id, unsigned long* value, const char* name) {
  return model_->getIntProperty(id, value, name);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) uint32_t model_api_ver() { return STUB_API_VERSION; }

__attribute__((visibility("default"))) Model* model_ctor(const char* device, ErrorRecord* error) {
  const std::string name = device ? device : "";
  if (name == "Stub-OK") return new StubModel(Kind::Ok, name);
  if (name == "Stub-BadReset") return new StubModel(Kind::BadReset, name);
  if (name == "Stub-Short") return new StubModel(Kind::Short, name);
  if (error) {
    if (error->code == 0) error->code = -101;
    if (!error->text[1]) error->text[1] = device;
  }
  return nullptr;
}

#ifndef STUB_NO_DTOR
__attribute__((visibility("default"))) void model_dtor(Model* model) {
  delete static_cast<StubModel*>(model);
}
#endif
}
