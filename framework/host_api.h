// The host simulator's side of the plug-in boundary: its abstract interfaces
// and the records that cross it. The host lays these out in memory exactly as
// declared here (virtual-slot order, field order and widths), so nothing in
// this file may be reordered or resized.
#pragma once

#include <cstddef>
#include <cstdint>

class Model;
class Core;
class Pin;
class PinModel;

// Opaque host types: only pointers to them ever pass.
class SimState;
class Test;

// Memory kinds of readMemory/writeMemory and of breakpoint records.
enum Segment : int32_t {
  SEG_PROGRAM = 0,   // program memory, byte addresses
  SEG_DATA = 1,      // data space
  SEG_EEPROM = 2,
  SEG_REGFILE = 3,   // general registers
  SEG_IO = 4,        // IO space
  SEG_FUSES = 5,
  SEG_LOCKBITS = 6,
};
constexpr int kSegmentCount = 7;

// Reset kinds passed to Model::reset / Core::reset.
enum ResetType : int32_t {
  RESET_POWER_ON = 0,
  RESET_EXTERNAL = 1,
  RESET_BROWN_OUT = 2,
};

// Breakpoint kind bits.
enum BPtype : int32_t {
  BP_PROGRAM = 1,
  BP_WRITE = 2,
  BP_READ = 4,
  BP_ACCESS = 6,
  BP_TRACE = 8,
  BP_BREAK_INSTR = 16,  // records the framework creates for the break instruction
};

struct Breakpoint;
// Hit callback: called with the core and the stored record; its answer decides
// whether the hit is ignored, queued or halts the run.
typedef int (*BreakCallback)(Core*, Breakpoint*, ...);

// The host's breakpoint / watchpoint / tracepoint record, copied by value.
struct Breakpoint {
  int32_t id;
  int32_t core;
  uint64_t address;
  uint64_t address2;
  uint64_t size;
  int32_t segment;    // Segment
  int32_t type;       // BPtype bits
  uint64_t hitAddress;
  int32_t hitAccess;  // 2 write, 4 read
  uint64_t hitPc;
  int32_t hitCount;
  char name[256];     // signal name of a named tracepoint, else empty
  BreakCallback callback;
  void* userData;
};
static_assert(sizeof(Breakpoint) == 344, "Breakpoint record layout");
static_assert(offsetof(Breakpoint, segment) == 32, "Breakpoint record layout");
static_assert(offsetof(Breakpoint, hitPc) == 56, "Breakpoint record layout");
static_assert(offsetof(Breakpoint, name) == 68, "Breakpoint record layout");
static_assert(offsetof(Breakpoint, callback) == 328, "Breakpoint record layout");
static_assert(offsetof(Breakpoint, userData) == 336, "Breakpoint record layout");

// The host's record in which model_ctor reports a failed creation.
struct ErrorRecord {
  int32_t code;
  int32_t code2;
  uint64_t hostField;
  const char* text[6];
  char buffer[1024];
  char hostFlag;
};
static_assert(sizeof(ErrorRecord) == 1096, "ErrorRecord layout");
static_assert(offsetof(ErrorRecord, text) == 16, "ErrorRecord layout");
static_assert(offsetof(ErrorRecord, buffer) == 64, "ErrorRecord layout");

// The device as a whole. No virtual destructor: the host destroys models
// through model_dtor.
class Model {
 public:
  virtual Core* getCore(unsigned int index) = 0;
  virtual Breakpoint* reset(ResetType type) = 0;
  virtual Breakpoint* cycle(unsigned int n) = 0;
  virtual void stop() = 0;
  virtual int addCycleCallback(void (*callback)(Model*, void*), void* user) = 0;
  virtual int removeCycleCallback(int id) = 0;
  virtual int getIntProperty(int id, unsigned long* value, const char* name) = 0;
  virtual int setIntProperty(int id, unsigned long value, const char* name) = 0;
  virtual int getStringProperty(int id, unsigned long length, char* buffer,
                                const unsigned long* extra) = 0;
  virtual int setStringProperty(int id, char* text, const unsigned long* extra) = 0;
  virtual int saveSim(SimState* state) = 0;
  virtual int loadSim(SimState* state) = 0;
  virtual int debug(const char* command, int (*print)(const char*, ...)) = 0;
  virtual int test(int arg, Test* test, int (*fn)(Model*)) = 0;
};

// One processor core of a device.
class Core {
 public:
  virtual Breakpoint* reset(ResetType type) = 0;
  virtual Breakpoint* step(unsigned long n) = 0;
  virtual Breakpoint* run(unsigned long stopPc) = 0;
  virtual void stop() = 0;
  virtual int addStepCallback(void (*callback)(Core*, void*), void* user) = 0;
  virtual int removeStepCallback(int id) = 0;
  virtual int peekReg(int id, unsigned long* value) = 0;
  virtual int pokeReg(int id, unsigned long value) = 0;
  virtual void* getMemoryMap() = 0;
  virtual int readMemory(unsigned long address, unsigned long length, unsigned char* data,
                         Segment segment) = 0;
  virtual int writeMemory(unsigned long address, unsigned long length, const unsigned char* data,
                          Segment segment) = 0;
  virtual int getIntProperty(int id, unsigned long* value, const char* name) = 0;
  virtual int setIntProperty(int id, unsigned long value, const char* name) = 0;
  virtual int getStringProperty(int id, unsigned long length, char* buffer,
                                const unsigned long* extra) = 0;
  virtual int setStringProperty(int id, char* text, const unsigned long* extra) = 0;
  virtual Model* getModel() = 0;
  virtual int addBreakpoint(Breakpoint* record) = 0;
  virtual int removeBreakpoint(int id) = 0;
  virtual Breakpoint** getBreakpoints(BPtype kinds) = 0;
  virtual int test(int arg, Test* test, int (*fn)(Model*)) = 0;
};

// One pin of a pin model.
class Pin {
 public:
  enum PinMode : int32_t { PIN_DIGITAL = 0, PIN_ANALOG = 1 };
  virtual ~Pin() {}
  virtual double read() = 0;                 // volts
  virtual bool write(double volts) = 0;
  virtual const char* getName() = 0;
  virtual unsigned getNumber() = 0;
  virtual int getType() = 0;                 // 0 IO pin, 1 RESET, 2 VCC, 3 AVCC
  virtual bool isActiveLow() = 0;
  virtual unsigned getIoAddress() = 0;
  virtual unsigned getIoMask() = 0;
  virtual bool isOutput() = 0;
  virtual PinMode getMode() = 0;
  virtual PinModel* getPinModel() = 0;
};

// The host's pin-model interface (offered by the plug-ins that export pinmodel).
class PinModel {
 public:
  virtual Pin* getPin(const char* name) = 0;
  virtual unsigned getNumPins() = 0;
  virtual Pin** getPins() = 0;
  virtual double readPin(const char* name) = 0;
  virtual void writePin(const char* name, double volts) = 0;
  virtual bool pinIsOutput(const char* name) = 0;
  virtual Model* getModel() = 0;
  virtual void (*setTraceCallback(void (*callback)(Pin*, void*), void* user))(Pin*, void*) = 0;
  virtual void tracePin(const char* name) = 0;
  virtual void untracePin(const char* name) = 0;
  virtual void untraceAllPins() = 0;
};

// Interface version that model_api_ver answers and the host checks first.
constexpr uint32_t kModelApiVersion = 0x70000;

// Entry-point signatures, as the host looks them up with dlsym.
extern "C" {
typedef uint32_t (*model_api_ver_fn)();
typedef Model* (*model_ctor_fn)(const char* device, ErrorRecord* error);
typedef void (*model_dtor_fn)(Model* model);
typedef PinModel* (*pinmodel_fn)(Model* model);
}
