// The stand-in UA chip: a functional model of the Kivo-UA device behind the
// compiled-model runtime. Its nets and memories are plain fields named as
// the design database names them (see net_names.h and io_nets.inc); the
// runtime reads and writes them in place, and schedule() advances the chip
// for the inputs the host layer has deposited.
//
// Clocks: the CPU clock `cp2osc` is the main oscillator input divided by the
// CLKPR prescaler (1 after reset); it keeps running during sleep. The CPU,
// the timers, the serial port and the EEPROM act on its rising edge; the
// watchdog counts rising edges of the watchdog oscillator input.
//
// Reset: `qixreset` is high while any reset input is high and for 64
// evaluations after the last one falls; the chip is held in reset meanwhile.
//
// CPU: the whole Qix instruction set, one instruction at a time. An
// instruction takes effect in its first CPU cycle; for its remaining cycles
// `cpuwait` is high. `pc` is the word address of the next instruction, held
// in `iinst` while `valinst` is 1. A deposit into the PC-load net makes the
// next CPU cycle continue at that word address instead of executing.
//
// Units: interrupts (one word per vector, see irq.cpp for the order), timer
// 0, timer 1, USART0 transmitter, EEPROM, watchdog, sleep, reset flags. The
// other IO registers are stored only.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "families/ua/runtime/compiled_model.h"

namespace ua {

template <int W>
struct NetType {
  using type = typename std::conditional<
      (W <= 8), uint8_t,
      typename std::conditional<(W <= 16), uint16_t,
                                typename std::conditional<(W <= 32), uint32_t, uint64_t>::type>::type>::type;
};

// The IO register nets, named as in io_nets.inc.
struct IoNets {
#define UA_IO_NET(name, width) typename NetType<width>::type name = 0;
#include "families/ua/chip/io_nets.inc"
#undef UA_IO_NET
};

constexpr uint16_t kFlashWords = 4096;
constexpr uint16_t kSramStart = 0x100;
constexpr uint16_t kSramEnd = 0x300;  // first address past SRAM
constexpr uint16_t kSpReset = 0x2FF;
constexpr uint16_t kSignatureWord = 0x9525;
constexpr int kResetHoldTicks = 64;

// One field of an IO register as the chip's data bus sees it.
struct BusField {
  void* storage;
  uint8_t bytes;
  uint8_t width;
  uint8_t netLsb;
  uint8_t position;
  uint8_t access;
  uint8_t writeMode;
};

class UaChip : public carbon_rt::CompiledModel {
 public:
  // `omitNode`: a path left out of the database, to see how the host layer
  // copes with a model that lacks it.
  explicit UaChip(const char* omitNode = nullptr);
  void schedule(uint64_t time) override;
  void deposited(const carbon_rt::Node& node) override;

  // ---- nets and memories (database nodes) ----
  // inputs
  uint8_t por_reset = 0, ext_reset = 0, bod_reset = 0;
  uint8_t osc_main = 0, osc_wdt = 0, osc_ext = 0, osc_rtc = 0;
  // outputs
  uint8_t qixreset = 1;
  uint8_t cp2osc = 0;
  uint64_t cycle_count = 0;
  uint64_t lifetime_count = 0;
  uint16_t signature = kSignatureWord;
  // CPU
  uint16_t pc = 0;       // 12 bits, word address
  uint16_t pc_load = 0;  // 12 bits
  uint16_t iinst = 0;
  uint8_t valinst = 0;
  uint64_t instruc_ctrl = 0;  // bit 53: iinst begins a two-word instruction
  uint8_t cpuwait = 0;
  uint8_t cpuwait_slp = 0;
  // bus strobes, held for the CPU cycle of the access
  uint8_t ramwe = 0, ramre = 0;
  uint16_t ramadr = 0;
  uint8_t iowe = 0, iore = 0;
  uint16_t ioadr = 0;
  uint8_t regfwe = 0;
  uint8_t regfadr = 0;  // 5 bits
  uint8_t eewe = 0, eere = 0;
  uint8_t aee = 0;
  // memories
  uint8_t regfile[32] = {};
  uint16_t flash[kFlashWords];
  uint8_t sram[0x300] = {};  // row = data address AND 0x1FF
  uint8_t eeprom[256];
  // fuse and lock bytes, inverted: a set net bit is a fuse bit of 0
  uint8_t fuse0 = 0, fuse1 = 0, fuse2 = 0, lockbits = 0;
  IoNets io;

  // ---- internal state ----
  struct Internal {
    uint8_t lastOscMain = 0, lastOscWdt = 0;
    int resetHold = kResetHoldTicks;
    uint8_t lastResetInputs = 0;
    uint16_t clockDivCount = 0;  // main-oscillator rising edges
    uint8_t clkprArm = 0;        // cycles left for a CLKPR change
    uint8_t pcLoadPending = 0;
    uint8_t waitCycles = 0;  // CPU cycles left of the current instruction
    uint8_t skipNext = 0;
    uint16_t prescaler = 0;  // timer prescaler, counts CPU cycles
    uint32_t wdtCount = 0;   // watchdog oscillator periods since the last restart
    uint32_t usartTxCycles = 0;  // CPU cycles left of the frame in the shifter
    uint8_t usartShifterBusy = 0;
    uint8_t usartTxPending = 0;  // a byte waits in the transmit buffer
    uint8_t eempeCycles = 0;     // cycles left in which EEPE starts a write
    uint32_t eeWriteCycles = 0;  // cycles left of an EEPROM write
  } in;

  // IO register decode of the data bus, indexed by data address - 0x20.
  std::vector<BusField> busFields[0xE0];

  // ---- units (one file each in units/) ----
  // data bus (databus.cpp)
  void buildBusDecode();
  uint8_t ioRead(uint16_t address);
  void ioStore(uint16_t address, uint8_t value);  // plain field store, no side effects
  uint8_t readData(uint16_t address);
  void writeData(uint16_t address, uint8_t value);
  void clearStrobes();
  // system control: resets, clock prescaler, reset flags (sysctrl.cpp)
  void resetChip(uint8_t sources);
  bool resetInputs() const { return por_reset || ext_reset || bod_reset; }
  unsigned clockDivisor() const;
  void sysctrlWrite(uint16_t address, uint8_t value, uint8_t old);
  // CPU (cpu.cpp)
  void cpuCycle();
  void cpuExecute();
  void fetch();
  void push(uint8_t v);
  uint8_t pop();
  void cpuResetState();
  // interrupts (irq.cpp)
  int pendingInterrupt() const;
  void enterInterrupt(int vector);
  // peripherals
  void timersCycle();  // timers.cpp
  void timersWrite(uint16_t address, uint8_t value, uint8_t old);
  void usartCycle();  // usart.cpp
  void usartWrite(uint16_t address, uint8_t value, uint8_t old);
  void eepromCycle();  // eeprom.cpp
  void eepromWrite(uint16_t address, uint8_t value, uint8_t old);
  void wdtTick();  // wdt.cpp, on the watchdog oscillator
  void wdtRestart();
  void wdtWrite(uint16_t address, uint8_t value, uint8_t old);
};

}  // namespace ua
