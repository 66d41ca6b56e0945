// The host session of kivo-host: plug-in loading, device creation, image
// writing, reset, run control, registers and memory.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tools/host/host.h"
#include "tools/host/util.h"

namespace kivo::host {

namespace {

using detail::hex;

const char* resetName(ResetType kind) {
  switch (kind) {
    case RESET_POWER_ON: return "power-on";
    case RESET_EXTERNAL: return "external";
    case RESET_BROWN_OUT: return "brown-out";
  }
  return "unknown";
}

// The first line of `text` that mentions a reset failure, for messages.
std::string failureLine(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(pos, eol - pos);
    if (outputReportsResetFailure(line)) return line;
    pos = eol + 1;
  }
  return {};
}

// Watchpoint hits only queue by default, which would not end a cycle run;
// the host's watchpoints answer "halt" instead.
int haltOnHit(Core*, Breakpoint*, ...) { return 2; }

struct StepCounter {
  Core* core = nullptr;
  uint64_t count = 0;
  uint64_t limit = 0;  // 0: no limit
  bool limitHit = false;
};

void countStep(Core* core, void* user) {
  auto* counter = static_cast<StepCounter*>(user);
  ++counter->count;
  if (counter->limit && counter->count >= counter->limit && !counter->limitHit) {
    counter->limitHit = true;
    counter->core->stop();
  }
}

HaltInfo haltFrom(const Breakpoint& bp) {
  HaltInfo h;
  h.id = bp.id;
  h.type = bp.type;
  h.segment = bp.segment;
  h.address = bp.address;
  h.size = bp.size;
  h.hitAddress = bp.hitAddress;
  h.hitAccess = bp.hitAccess;
  h.hitPc = bp.hitPc;
  h.hitCount = bp.hitCount;
  return h;
}

}  // namespace

bool outputReportsResetFailure(const std::string& output) {
  // The messages the plug-ins print when a reset does not complete.
  static const char* const kMarkers[] = {"reset failed", "second reset not raised",
                                         "second reset not released", "Stuck in reset"};
  for (const char* marker : kMarkers) {
    if (output.find(marker) != std::string::npos) return true;
  }
  return false;
}

std::string captureStdout(const std::function<void()>& fn, bool echo, bool* captured) {
  std::cout.flush();
  std::fflush(stdout);
  FILE* tmp = std::tmpfile();
  int saved = tmp ? ::dup(STDOUT_FILENO) : -1;
  if (!tmp || saved < 0 || ::dup2(::fileno(tmp), STDOUT_FILENO) < 0) {
    if (saved >= 0) ::close(saved);
    if (tmp) std::fclose(tmp);
    if (captured) *captured = false;
    fn();
    return {};
  }
  if (captured) *captured = true;

  // Put stdout back even when fn throws.
  struct Restore {
    int saved;
    FILE* tmp;
    bool done = false;
    void now() {
      if (done) return;
      done = true;
      std::cout.flush();
      std::fflush(stdout);
      ::dup2(saved, STDOUT_FILENO);
      ::close(saved);
    }
    ~Restore() {
      now();
      std::fclose(tmp);
    }
  } restore{saved, tmp};

  fn();
  restore.now();

  // Keep at most 1 MiB of what was printed; reset messages are short.
  constexpr size_t kKeep = 1u << 20;
  std::string text;
  int fd = ::fileno(tmp);
  if (::lseek(fd, 0, SEEK_SET) == 0) {
    char buf[4096];
    ssize_t n;
    while (text.size() < kKeep && (n = ::read(fd, buf, sizeof buf)) > 0) {
      text.append(buf, size_t(n));
    }
  }
  if (text.size() > kKeep) text.resize(kKeep);
  if (echo && !text.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  return text;
}

Host::Host() = default;

Host::~Host() {
  destroyModel();
  if (handle_) ::dlclose(handle_);
}

void Host::destroyModel() {
  if (model_ && dtor_) dtor_(model_);
  model_ = nullptr;
  core_ = nullptr;
}

Status Host::load(const std::string& pluginPath) {
  if (handle_) return Status::fail(kExitPlugin, "a plug-in is already loaded");
  if (pluginPath.empty()) return Status::fail(kExitUsage, "no plug-in given (--plugin PATH)");
  // A bare file name would make dlopen search the library path, not the
  // current directory.
  std::string path = pluginPath.find('/') == std::string::npos ? "./" + pluginPath : pluginPath;
  ::dlerror();
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    return Status::fail(kExitPlugin, "cannot load plug-in " + pluginPath + ": " +
                                         (why ? why : "unknown error"));
  }
  auto lookup = [&](const char* name) { return ::dlsym(handle, name); };
  auto ver = reinterpret_cast<model_api_ver_fn>(lookup("model_api_ver"));
  auto ctor = reinterpret_cast<model_ctor_fn>(lookup("model_ctor"));
  auto dtor = reinterpret_cast<model_dtor_fn>(lookup("model_dtor"));
  const char* missing = !ver ? "model_api_ver" : !ctor ? "model_ctor" : !dtor ? "model_dtor" : nullptr;
  if (missing) {
    ::dlclose(handle);
    return Status::fail(kExitPlugin,
                        "plug-in " + pluginPath + " does not export " + missing);
  }
  const uint32_t version = ver();
  if (version != kModelApiVersion) {
    ::dlclose(handle);
    return Status::fail(kExitPlugin, "plug-in " + pluginPath + " has interface version " +
                                         hex(version, 5) + ", expected " +
                                         hex(kModelApiVersion, 5));
  }
  handle_ = handle;
  ctor_ = ctor;
  dtor_ = dtor;
  return Status::success();
}

Status Host::create(const std::string& deviceName) {
  if (!ctor_) return Status::fail(kExitPlugin, "no plug-in loaded");
  if (model_) return Status::fail(kExitCreate, "a device has already been created");
  ErrorRecord error;
  std::memset(&error, 0, sizeof error);
  Model* model = nullptr;
  pluginOutput_ = captureStdout([&] { model = ctor_(deviceName.c_str(), &error); }, echo_);
  creationStatus_ = error.code;
  if (!model) {
    std::string message = "cannot create device \"" + deviceName + "\"";
    if (error.code != 0) {
      message += ": plug-in status " + std::to_string(error.code);
    } else {
      message += ": the plug-in gave no status";
    }
    return Status::fail(kExitCreate, message);
  }
  model_ = model;
  creationResetFailed_ = outputReportsResetFailure(pluginOutput_);

  // Ask for the core count first where the device answers it, so that a
  // device without cores is not asked for core 0.
  unsigned long cores = 0;
  if (model_->getIntProperty(17, &cores, nullptr) > 0 && cores == 0) {
    destroyModel();
    return Status::fail(kExitCreate, "device \"" + deviceName + "\" has no core");
  }
  core_ = model_->getCore(0);
  if (!core_) {
    destroyModel();
    return Status::fail(kExitCreate, "device \"" + deviceName + "\" has no core 0");
  }
  return Status::success();
}

std::string Host::deviceName() const {
  if (!model_) return {};
  char buf[257] = {};
  if (model_->getStringProperty(0, sizeof buf - 1, buf, nullptr) < 0) return {};
  return buf;
}

Status Host::writeImage(const Image& image) {
  if (!core_) return Status::fail(kExitImage, "no device to load the image into");
  unsigned long flashSize = 0;
  if (model_->getIntProperty(5, &flashSize, nullptr) > 0 && flashSize > 0 &&
      image.endAddress() > flashSize) {
    return Status::fail(kExitImage, "image ends at " + hex(image.endAddress()) +
                                        ", beyond the device's program memory of " +
                                        std::to_string(flashSize) + " bytes");
  }
  for (const auto& chunk : image.chunks) {
    const unsigned long length = chunk.bytes.size();
    int written = core_->writeMemory(chunk.address, length, chunk.bytes.data(), SEG_PROGRAM);
    if (written < 0 || static_cast<unsigned long>(written) != length) {
      return Status::fail(kExitImage, "program memory write at " + hex(chunk.address) +
                                          " stored " + std::to_string(written < 0 ? 0 : written) +
                                          " of " + std::to_string(length) + " bytes");
    }
  }
  return Status::success();
}

Status Host::reset(ResetType kind) {
  if (!model_) return Status::fail(kExitReset, "no device to reset");
  if (kind != RESET_POWER_ON && kind != RESET_EXTERNAL && kind != RESET_BROWN_OUT) {
    return Status::fail(kExitUsage, "unknown reset kind " + std::to_string(int(kind)));
  }
  pluginOutput_ = captureStdout([&] { model_->reset(kind); }, echo_);
  if (outputReportsResetFailure(pluginOutput_)) {
    return Status::fail(kExitReset, std::string(resetName(kind)) + " reset failed: " +
                                        failureLine(pluginOutput_));
  }
  creationResetFailed_ = false;
  return Status::success();
}

Status Host::addBreakpoint(uint64_t byteAddress) {
  if (!core_) return Status::fail(kExitRun, "no device");
  if (byteAddress & 1) {
    return Status::fail(kExitRun, "breakpoint address " + hex(byteAddress) +
                                      " is odd; program addresses of instructions are even");
  }
  Breakpoint bp;
  std::memset(&bp, 0, sizeof bp);
  bp.core = 0;
  bp.address = byteAddress;
  bp.address2 = byteAddress;
  bp.size = 2;
  bp.segment = SEG_PROGRAM;
  bp.type = BP_PROGRAM;
  if (core_->addBreakpoint(&bp) < 0) {
    return Status::fail(kExitRun, "the plug-in refused a breakpoint at " + hex(byteAddress));
  }
  return Status::success();
}

Status Host::addWatchpoint(const WatchRequest& watch) {
  if (!core_) return Status::fail(kExitRun, "no device");
  if (watch.kind != BP_WRITE && watch.kind != BP_READ && watch.kind != BP_ACCESS) {
    return Status::fail(kExitUsage, "watchpoint kind must be read, write or access");
  }
  if (watch.length == 0) return Status::fail(kExitUsage, "watchpoint length must not be 0");
  Breakpoint bp;
  std::memset(&bp, 0, sizeof bp);
  bp.core = 0;
  bp.address = watch.address;
  bp.address2 = watch.address;
  bp.size = watch.length;
  bp.segment = watch.segment;
  bp.type = watch.kind;
  bp.callback = haltOnHit;
  if (core_->addBreakpoint(&bp) < 0) {
    return Status::fail(kExitRun, std::string("the plug-in refused a ") +
                                      (watch.kind == BP_WRITE ? "write" :
                                       watch.kind == BP_READ ? "read" : "access") +
                                      " watchpoint on " + segmentName(watch.segment) + " " +
                                      hex(watch.address));
  }
  return Status::success();
}

Status Host::run(const RunRequest& request, RunResult& result) {
  result = RunResult{};
  if (request.mode == RunMode::None) return Status::success();
  if (!core_) return Status::fail(kExitRun, "no device to run");
  if (request.mode == RunMode::Until && (request.untilAddress & 1)) {
    return Status::fail(kExitRun, "run target " + hex(request.untilAddress) +
                                      " is odd; the PC is always even");
  }

  unsigned long before = 0, after = 0;
  const bool haveBefore = core_->peekReg(kRegCycles, &before) == 8;

  StepCounter counter;
  counter.core = core_;
  int callbackId = 0;
  if (request.mode != RunMode::Cycles) {
    if (request.mode == RunMode::Until) counter.limit = request.stepLimit;
    callbackId = core_->addStepCallback(countStep, &counter);
  }

  const auto start = std::chrono::steady_clock::now();
  Breakpoint* halt = nullptr;
  switch (request.mode) {
    case RunMode::Cycles: {
      // Model::cycle takes an unsigned int; larger counts run in slices.
      uint64_t left = request.count;
      while (left > 0 && !halt) {
        unsigned int slice = left > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(left);
        halt = model_->cycle(slice);
        left -= slice;
      }
      break;
    }
    case RunMode::Steps:
      // Core::step(0) would still make one step; zero steps means none here.
      if (request.count > 0) halt = core_->step(request.count);
      break;
    case RunMode::Until:
      halt = core_->run(request.untilAddress);
      break;
    case RunMode::None:
      break;
  }
  const auto end = std::chrono::steady_clock::now();
  result.seconds = std::chrono::duration<double>(end - start).count();

  if (callbackId > 0) core_->removeStepCallback(callbackId);
  result.steps = counter.count;
  if (halt) result.halt = haltFrom(*halt);
  if (haveBefore && core_->peekReg(kRegCycles, &after) == 8) {
    result.haveCycles = true;
    result.cycles = after - before;
  }

  if (request.mode == RunMode::Until) {
    unsigned long pc = 0;
    result.reachedAddress = core_->peekReg(kRegPc, &pc) > 0 &&
                            (pc & 0xffffffffu) == (request.untilAddress & 0xffffffffu);
    result.limitReached = counter.limitHit && !result.reachedAddress && !halt;
    if (result.limitReached) {
      return Status::fail(kExitRun, "PC did not reach " + hex(request.untilAddress) + " within " +
                                        std::to_string(request.stepLimit) + " steps");
    }
  }
  return Status::success();
}

Registers Host::registers() {
  Registers regs;
  if (!core_) return regs;
  auto peek = [&](int id, RegValue& out) {
    unsigned long value = 0;
    out.size = core_->peekReg(id, &value);
    out.value = out.size > 0 ? value : 0;
  };
  for (int i = 0; i < 32; ++i) peek(i, regs.r[i]);
  peek(kRegPc, regs.pc);
  peek(kRegInstr, regs.instruction);
  peek(kRegSp, regs.sp);
  peek(kRegSreg, regs.sreg);
  peek(kRegCycles, regs.cycles);
  if (regs.pc.ok()) {
    unsigned char code[4] = {};
    int n = core_->readMemory(regs.pc.value, sizeof code, code, SEG_PROGRAM);
    for (int i = 0; i + 1 < n && i + 1 < int(sizeof code); i += 2) {
      regs.codeAtPc.push_back(uint16_t(code[i] | code[i + 1] << 8));
    }
    if (!regs.codeAtPc.empty()) {
      size_t used = regs.codeAtPc.size();
      regs.disassembly =
          disassemble(regs.codeAtPc.data(), regs.codeAtPc.size(), uint32_t(regs.pc.value), &used);
      regs.codeAtPc.resize(used);
    }
  }
  return regs;
}

Status Host::readMemory(const DumpRequest& request, MemoryDump& out) {
  out = MemoryDump{};
  out.request = request;
  if (!core_) return Status::fail(kExitMemory, "no device to read");
  if (request.segment < 0 || request.segment >= kSegmentCount) {
    return Status::fail(kExitUsage, "unknown segment " + std::to_string(int(request.segment)));
  }
  if (request.length == 0 || request.length > kMaxDumpBytes) {
    return Status::fail(kExitUsage, "dump length must be 1 to " + std::to_string(kMaxDumpBytes));
  }
  if (request.address + request.length > (uint64_t(1) << 32)) {
    return Status::fail(kExitUsage, "dump range runs past the 32-bit address space");
  }
  out.bytes.assign(request.length, 0);
  int n = core_->readMemory(request.address, request.length, out.bytes.data(), request.segment);
  if (n < 0) n = 0;
  if (uint64_t(n) > request.length) n = int(request.length);
  out.bytes.resize(size_t(n));
  if (!out.complete()) {
    return Status::fail(kExitMemory, std::string("only ") + std::to_string(n) + " of " +
                                         std::to_string(request.length) + " bytes readable in " +
                                         segmentName(request.segment) + " at " +
                                         hex(request.address));
  }
  return Status::success();
}

// ---------------------------------------------------------------------------

std::optional<uint64_t> parseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int base = 10;
  size_t i = 0;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    if (value > (UINT64_MAX - uint64_t(d)) / uint64_t(base)) return std::nullopt;
    value = value * uint64_t(base) + uint64_t(d);
  }
  return value;
}

std::optional<Segment> parseSegment(const std::string& text) {
  static const struct {
    const char* name;
    Segment segment;
  } kNames[] = {
      {"program", SEG_PROGRAM}, {"prog", SEG_PROGRAM}, {"flash", SEG_PROGRAM},
      {"data", SEG_DATA},       {"sram", SEG_DATA},    {"eeprom", SEG_EEPROM},
      {"regs", SEG_REGFILE},    {"regfile", SEG_REGFILE}, {"io", SEG_IO},
      {"fuses", SEG_FUSES},     {"fuse", SEG_FUSES},   {"lock", SEG_LOCKBITS},
      {"lockbits", SEG_LOCKBITS},
  };
  for (const auto& n : kNames) {
    if (text == n.name) return n.segment;
  }
  if (auto v = parseNumber(text); v && *v < uint64_t(kSegmentCount)) {
    return static_cast<Segment>(*v);
  }
  return std::nullopt;
}

const char* segmentName(int segment) {
  switch (segment) {
    case SEG_PROGRAM: return "program";
    case SEG_DATA: return "data";
    case SEG_EEPROM: return "eeprom";
    case SEG_REGFILE: return "regs";
    case SEG_IO: return "io";
    case SEG_FUSES: return "fuses";
    case SEG_LOCKBITS: return "lock";
  }
  return "segment?";
}

}  // namespace kivo::host
