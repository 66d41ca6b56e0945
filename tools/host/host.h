// kivo-host: a stand-in for the host simulator. It loads a model plug-in,
// creates a device, loads a program image, resets, runs and reports, so that
// tests can drive plug-ins end to end. The library form (kivo_host) gives the
// same steps as functions returning plain structs; tools/host/main.cpp wraps
// it into the kivo-host command.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tools/asm/asm.h"

namespace kivo::host {

// Process exit codes of kivo-host; each failure class has its own.
enum ExitCode : int {
  kExitOk = 0,
  kExitUsage = 1,    // bad command line or argument value
  kExitPlugin = 2,   // plug-in not loadable, entry point missing, version mismatch
  kExitCreate = 3,   // model_ctor refused the device
  kExitImage = 4,    // image unreadable/invalid, or not fully written
  kExitReset = 5,    // reset reported a failure
  kExitRun = 6,      // breakpoint refused, step limit reached, bad run target
  kExitMemory = 7,   // requested memory range not (fully) readable
};

// Outcome of an operation: ok, or an exit code with a message for the user.
struct Status {
  int code = kExitOk;
  std::string message;

  bool ok() const { return code == kExitOk; }
  static Status success() { return {}; }
  static Status fail(int code, std::string message) { return {code, std::move(message)}; }
};

// ---------------------------------------------------------------------------
// Program images

// A program image: runs of bytes at byte addresses of program memory, sorted
// by address, never overlapping, adjacent runs merged.
struct Image {
  using Chunk = asmlib::ImageChunk;
  std::vector<Chunk> chunks;
  // Labels of an assembled source: name -> byte address in program memory.
  std::map<std::string, uint32_t> symbols;

  size_t byteCount() const;
  // One past the highest byte address, 0 for an empty image.
  uint64_t endAddress() const;
};

enum class ImageFormat { Auto, Binary, IntelHex, Assembly };

// Largest program image accepted, in bytes and in address space; far above any
// device's program memory, and it bounds what a bad file can make us allocate.
constexpr uint64_t kMaxImageBytes = 16u << 20;

// The assembler library's image readers within kMaxImageBytes; a refusal
// carries kExitImage.
// Raw binary (asmlib::readBinary): the bytes as they are, from address 0.
Status parseBinary(const std::vector<uint8_t>& data, Image& out);
// Intel HEX text (asmlib::readIntelHex): record types 00, 01, 02 and 04, 03
// and 05 accepted and ignored; every checksum verified, the end-of-file record
// required, data given twice for one address refused.
Status parseIntelHex(const std::string& text, Image& out);
// Assembly source, assembled from address 0 by the project's assembler.
Status parseAssembly(const std::string& text, const std::string& sourceName, Image& out);

// Format from the file name: .hex/.ihx/.ihex Intel HEX, .s/.S/.asm assembly,
// anything else raw binary.
ImageFormat formatFromName(const std::string& path);
// Reads and parses a file; ImageFormat::Auto picks the format by name. An
// image without program bytes is refused.
Status loadImageFile(const std::string& path, ImageFormat format, Image& out);

// Disassembles the instruction in `words` (one or two words, the second used
// only by two-word instructions) found at `byteAddress`, which relative jumps
// need; `used` receives the number of words the instruction takes. Empty
// (and `used` untouched) when `words` is null or `count` 0.
std::string disassemble(const uint16_t* words, size_t count, uint32_t byteAddress,
                        size_t* used = nullptr);

// ---------------------------------------------------------------------------
// Segments and argument values

// Segment by name ("program", "data", "eeprom", "regs", "io", "fuses", "lock"
// and a few aliases) or number 0-6.
std::optional<Segment> parseSegment(const std::string& text);
const char* segmentName(int segment);
// Unsigned number, decimal or 0x-prefixed hexadecimal, the whole text.
std::optional<uint64_t> parseNumber(const std::string& text);

// ---------------------------------------------------------------------------
// Results

struct HaltInfo {
  int32_t id = 0;
  int32_t type = 0;  // BPtype bits
  int32_t segment = 0;
  uint64_t address = 0;
  uint64_t size = 0;
  uint64_t hitAddress = 0;
  int32_t hitAccess = 0;
  uint64_t hitPc = 0;
  int32_t hitCount = 0;
};

enum class RunMode { None, Cycles, Steps, Until };

struct RunRequest {
  RunMode mode = RunMode::None;
  uint64_t count = 0;          // cycles or steps
  uint64_t untilAddress = 0;   // byte address for RunMode::Until
  uint64_t stepLimit = 10'000'000;  // instruction steps allowed for RunMode::Until
};

struct RunResult {
  std::optional<HaltInfo> halt;  // the halt record returned by the plug-in
  bool reachedAddress = false;   // RunMode::Until: PC arrived at the address
  bool limitReached = false;     // RunMode::Until: stopped by the step limit
  uint64_t steps = 0;            // instructions finished (step-callback count)
  bool haveCycles = false;       // cycle counter readable before and after
  uint64_t cycles = 0;           // cycle counter delta over the run
  double seconds = 0.0;          // wall time of the run
  double cyclesPerSecond() const { return seconds > 0.0 ? double(cycles) / seconds : 0.0; }
};

// One register as the core answered it: size in bytes, or -1 when refused.
struct RegValue {
  int size = -1;
  uint64_t value = 0;
  bool ok() const { return size > 0; }
};

struct Registers {
  RegValue r[32];
  RegValue pc;           // byte address
  RegValue instruction;  // current instruction word
  RegValue sp;
  RegValue sreg;
  RegValue cycles;
  // Program memory at the PC (the instruction's words when it could be
  // disassembled, else the two words there) and its disassembly.
  std::vector<uint16_t> codeAtPc;
  std::string disassembly;
};

struct DumpRequest {
  Segment segment = SEG_DATA;
  uint64_t address = 0;
  uint64_t length = 0;
};

struct MemoryDump {
  DumpRequest request;
  std::vector<uint8_t> bytes;  // what the core answered; may be short
  bool complete() const { return bytes.size() == request.length; }
};

// Largest memory dump, in bytes.
constexpr uint64_t kMaxDumpBytes = 1u << 20;

// Register id of the cycle counter and friends, as the core numbers them.
enum RegId : int {
  kRegPc = 256,
  kRegInstr = 257,
  kRegSp = 258,
  kRegSreg = 259,
  kRegCycles = 260,
  kRegLifetime = 261,
};

// ---------------------------------------------------------------------------
// The host session: one plug-in, at most one device.

struct WatchRequest {
  Segment segment = SEG_DATA;
  uint64_t address = 0;
  uint64_t length = 1;
  int32_t kind = BP_WRITE;  // BP_WRITE, BP_READ or BP_ACCESS
};

class Host {
 public:
  Host();
  ~Host();  // destroys the device, then unloads the plug-in
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Whether the plug-in's stdout messages are copied to our stdout after they
  // have been captured (they are always kept in pluginOutput()).
  void setEchoPluginOutput(bool echo) { echo_ = echo; }

  // dlopen + entry points + interface version check.
  Status load(const std::string& pluginPath);
  // model_ctor; on refusal the plug-in's status is in creationStatus().
  Status create(const std::string& deviceName);
  // Writes every chunk into program memory and checks the count written.
  Status writeImage(const Image& image);
  // Model::reset; a failure shows only in the plug-in's message, which is
  // captured and looked for.
  Status reset(ResetType kind);
  Status addBreakpoint(uint64_t byteAddress);
  Status addWatchpoint(const WatchRequest& watch);
  Status run(const RunRequest& request, RunResult& result);

  Registers registers();
  Status readMemory(const DumpRequest& request, MemoryDump& out);

  Model* model() const { return model_; }
  Core* core() const { return core_; }
  std::string deviceName() const;  // as the device reports it (property 0)
  int32_t creationStatus() const { return creationStatus_; }
  // Everything the plug-in printed on stdout during the last create or reset.
  const std::string& pluginOutput() const { return pluginOutput_; }
  // Whether the power-on reset that model_ctor runs reported a failure.
  bool creationResetFailed() const { return creationResetFailed_; }

 private:
  void destroyModel();

  void* handle_ = nullptr;
  model_ctor_fn ctor_ = nullptr;
  model_dtor_fn dtor_ = nullptr;
  Model* model_ = nullptr;
  Core* core_ = nullptr;
  int32_t creationStatus_ = 0;
  bool creationResetFailed_ = false;
  bool echo_ = true;
  std::string pluginOutput_;
};

// Looks for the plug-ins' reset failure messages in captured output.
bool outputReportsResetFailure(const std::string& output);

// Runs fn with stdout (file descriptor 1 and the C stream) redirected into a
// temporary file and returns what was written there; when echo is set the
// text is written to the real stdout afterwards. If the redirection cannot be
// set up, fn runs uncaptured and `captured` is false.
std::string captureStdout(const std::function<void()>& fn, bool echo, bool* captured = nullptr);

// ---------------------------------------------------------------------------
// Command line

struct Options {
  std::string pluginPath;
  std::string device;  // empty: the plug-in chooses its first device
  std::string imagePath;
  ImageFormat imageFormat = ImageFormat::Auto;
  std::optional<ResetType> reset = RESET_POWER_ON;  // nullopt: --reset none
  RunRequest run;
  std::string untilText;                 // --until value (number or label)
  std::vector<std::string> breakTexts;   // --break values (numbers or labels)
  std::vector<WatchRequest> watches;
  std::vector<DumpRequest> dumps;
  bool speed = false;
  bool quiet = false;
  bool help = false;
};

// Parses argv[1..]; on failure the Status carries kExitUsage and the reason.
Status parseArgs(int argc, const char* const* argv, Options& out);
// The usage text.
std::string usage();
// Runs the whole sequence and prints to out/err; returns the exit code.
int runCli(const Options& options, std::ostream& out, std::ostream& err);

// Printers used by the command.
void printHalt(std::ostream& out, const HaltInfo& halt);
void printRegisters(std::ostream& out, const Registers& regs);
void printDump(std::ostream& out, const MemoryDump& dump);
void printSpeed(std::ostream& out, const RunResult& result);

}  // namespace kivo::host
