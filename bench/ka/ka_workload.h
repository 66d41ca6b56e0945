// The KA state-trace workload: a fixed set of device creations, resets and
// firmware runs that together reach every clock domain the model runs (the
// CPU loop, the boot program, the three host reset kinds, sleep and wake in
// each sleep mode, a watchdog timeout, EEPROM and flash programming, an
// interrupt, debug halts and single steps, a PC write and a host memory write
// while the firmware runs, a main clock with the prescaler switched off, the
// ports, the timers, the event system, the converters, comparators and DACs,
// the serial units, the 16-bit timer and the real-time counter, and the
// comparators' window mode with the touch front end).
//
// The runner calls the observer once at the start of each run and once after
// every main-clock cycle (those of the resets included); ka_trace prints a
// hash of the whole state there, and the trace test compares two builds of
// the evaluation. `scale` multiplies the lengths of the open-ended runs; the
// runs that wait for an event (wake-up, watchdog timeout, programming) keep
// their full length only at scale 1 or more.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/ka/ka_loop.h"
#include "families/ka/device_table.h"
#include "families/ka/state.h"
#include "framework/host_api.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace kivo_bench {

// FNV-style hash of the model's whole state block, eight bytes at a time.
inline uint64_t kaStateHash(const Vsim_top& m) {
  const auto* p = reinterpret_cast<const unsigned char*>(&m.state_begin_);
  const auto* e = reinterpret_cast<const unsigned char*>(&m.state_end_);
  uint64_t h = 0xcbf29ce484222325ull;
  for (; p + 8 <= e; p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; p < e; ++p) h = (h ^ *p) * 0x100000001b3ull;
  return h;
}

class KaWorkloadObserver {
 public:
  virtual ~KaWorkloadObserver() = default;
  // A run starts on a freshly created device (its power-on reset done).
  virtual void runStarted(const char* run, Vsim_top& model) = 0;
  // One main-clock cycle of the current run has ended.
  virtual void cycleEnded(Vsim_top& model) = 0;
};

namespace ka_workload {

// Firmware of the runs, one program each (byte addresses).
inline constexpr const char* kClasses = R"(
          ldi r26, 0x00
          ldi r27, 0x38
          ldi r28, 0x10
          ldi r29, 0x38
          ldi r30, 0x20
          ldi r31, 0x38
again:    nop
          add r1, r2
          ldi r16, 5
          movp r2, r4
          mulu r16, r17
          addpi r24, 1
          ld r1, [x]
          ld r1, [x+]
          ld r1, [-y]
          ld r1, [z+5]
          ld r1, [0x3800]
          ldp r1, [z]
          st [x], r1
          st [0x3810], r1
          push r1
          pop r1
          in r1, 0x3f
          out 0x3f, r1
          ioset 0x1d, 1
          skioc 0x1c, 0
          ldi r16, 1
          skios 0x1c, 1
          ldi r17, 1
          bsr s1
          call s2
          skeq r3, r3
          nop
          skbs r5, 0
          nop
          wdrst
          ldi r26, 0x00
          ldi r27, 0x38
          ldi r30, 0x20
          ldi r31, 0x38
          bra again
s1:       ret
s2:       ret
)";

// Stores over the IO space (peripheral registers, the reset and clock
// controllers, the watchdog, sleep, NVM commands) and whatever the written
// values lead to.
inline constexpr const char* kIoSweep = R"(
          ldi r26, 0x00
          ldi r27, 0x00
          ldi r16, 0x5A
sweep:    st [x+], r16
          ld r17, [x]
          add r16, r17
          inc r16
          cmpi r27, 0x10
          bfc 1, sweep
          ldi r26, 0x00
          ldi r27, 0x00
          bra sweep
)";

inline constexpr const char* kIoRead = R"(
          ldi r26, 0x00
          ldi r27, 0x00
rd:       ld r16, [x+]
          add r17, r16
          cmpi r27, 0x40
          bfc 1, rd
          ldi r26, 0x00
          ldi r27, 0x00
          bra rd
)";

// The NVM controller's ready interrupt, requested at once by the idle
// controller: the handler counts and disables its source.
inline constexpr const char* kInterrupt = R"(
        .org    0
        jmp     start
        .org    120
        jmp     ready
start:  ldi     r16, 0
        st      [0x3800], r16
        st      [0x3801], r16
        ldi     r16, 1
        st      [0x1003], r16
        fset    7
loop:   ld      r17, [0x3801]
        inc     r17
        st      [0x3801], r17
        bra     loop
ready:  push    r16
        ld      r16, [0x3800]
        inc     r16
        st      [0x3800], r16
        ldi     r16, 0
        st      [0x1003], r16
        pop     r16
        reti
)";

// An EEPROM page write is started with its ready interrupt enabled, then the
// chip sleeps in the mode SLEEPCTL selects until the write ends and the
// interrupt wakes it; the code after the sleep instruction counts on.
inline constexpr const char* kSleepAndWake = R"(
        .org    0
        jmp     start
        .org    120
        jmp     ready
start:  ldi     r16, 0
        st      [0x3800], r16
        ldi     r16, 0x42
        st      [0x1410], r16
        ldi     r16, 0x3C
        out     0x34, r16
        ldi     r16, 0x03
        st      [0x1000], r16
        ldi     r16, 1
        st      [0x1004], r16
        st      [0x1003], r16
        ldi     r16, SLEEPCTL
        st      [0x0050], r16
        fset    7
        sleep
idle:   ld      r17, [0x3801]
        inc     r17
        st      [0x3801], r17
        bra     idle
ready:  push    r16
        ld      r16, [0x3800]
        inc     r16
        st      [0x3800], r16
        ldi     r16, 0
        st      [0x1003], r16
        pop     r16
        reti
)";

// The watchdog enabled through the protection window with period code 1 and
// never restarted: it resets the chip, and the boot program runs again.
inline constexpr const char* kWatchdog = R"(
        .org    0
start:  ld      r16, [0x0040]
        st      [0x3804], r16
        ldi     r16, 0x3F
        st      [0x0040], r16
        ldi     r16, 0xC3
        out     0x34, r16
        ldi     r16, 0x01
        st      [0x0100], r16
loop:   ld      r18, [0x3801]
        inc     r18
        st      [0x3801], r18
        bra     loop
)";

// EEPROM bytes and a flash page programmed from firmware (the boot-section
// fuse is set by the runner so the flash page is writable), then loads of
// what was written.
inline constexpr const char* kNvm = R"(
        .org 0
start:  ldi   r16, 0x11
        st    [0x1410], r16
        ldi   r16, 0x22
        st    [0x1411], r16
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x03
        st    [0x1000], r16
ready1: ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, ready1
        ldi   r16, 0x33
        st    [0x8400], r16
        ldi   r16, 0x44
        st    [0x8401], r16
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x03
        st    [0x1000], r16
ready2: ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, ready2
        ld    r20, [0x1410]
        ld    r21, [0x8400]
        ld    r22, [0x1002]
stop:   bra   stop
)";

// For the debugger: breakpoints, steps and a PC write.
inline constexpr const char* kDebug = R"(
start:  ldi r16, 0x11
        ldi r17, 0x22
loop:   st [0x3810], r16
        ld r18, [0x3810]
        call sub
        skeq r16, r17
        inc r22
        ld r19, [0x3820]
        nop
        break
past:   inc r20
        bra loop
sub:    inc r21
        ret
)";


// The ports: pins driven and read back through the pin network, the virtual
// ports and general-purpose registers over both IO paths, the port
// multiplexer, and pin interrupts at vector 4 from a toggling output and from
// levels the host writes into an undriven pin's input register.
inline constexpr const char* kPorts = R"(
          .org 0
          jmp start
          .org 0x10
          jmp pin
start:    ldi r16, 0xF8
          st [0x0421], r16
          ldi r16, 0x80
          st [0x0433], r16
          ldi r16, 0x01
          st [0x0434], r16
          ldi r16, 0x02
          st [0x0431], r16
          ldi r16, 0x05
          st [0x0432], r16
          ldi r16, 0x3F
          out 0x08, r16
          ldi r16, 0x01
          st [0x0201], r16
          fset 7
          ldi r16, 0x08
loop:     st [0x0427], r16
          out 0x06, r16
          in r17, 0x06
          out 0x1c, r17
          ioset 0x1d, 3
          ld r18, [0x0428]
          st [0x001e], r18
          ld r19, [0x0429]
          out 0x09, r19
          bra loop
pin:      push r20
          in r20, 0x07
          out 0x07, r20
          pop r20
          reti
)";

// The converters, the comparators and the DACs: the converter at 0x0640
// free running with four samples per result, a window and both interrupts
// (vector 22 reads the result, which clears the flags); the one at 0x0600 in
// touch mode, restarted after each result, its touch result read low then
// high; comparator 0 enabled inverted (its output rises once ready) with its
// interrupt on both edges and toggled off and on; DAC writes.
inline constexpr const char* kAnalog = R"(
          .org 0
          jmp start
          .org 0x44
          jmp ac
          .org 0x58
          jmp adc
start:    ldi r16, 2
          st [0x0641], r16
          ldi r16, 3
          st [0x0644], r16
          ldi r16, 0x10
          st [0x0654], r16
          ldi r16, 0x00
          st [0x0655], r16
          ldi r16, 3
          st [0x064A], r16
          ldi r16, 0x03
          st [0x0640], r16
          ldi r16, 1
          st [0x0648], r16
          ldi r16, 0x21
          st [0x0618], r16
          ldi r16, 0x0F
          st [0x0622], r16
          st [0x0626], r16
          ldi r16, 0x03
          st [0x062A], r16
          ldi r16, 0x12
          st [0x0603], r16
          ldi r16, 1
          st [0x0600], r16
          st [0x0608], r16
          ldi r16, 0x80
          st [0x0682], r16
          ldi r16, 1
          st [0x0686], r16
          ldi r16, 0x01
          st [0x0680], r16
          ldi r16, 0xC1
          st [0x06A0], r16
          fset 7
loop:     ld r18, [0x060B]
          skbs r18, 0
          bra next
          ld r19, [0x0620]
          ld r20, [0x0621]
          ldi r16, 1
          st [0x0608], r16
next:     inc r21
          st [0x06A1], r21
          st [0x06B2], r21
          bfc 1, loop
          ldi r16, 0x00
          st [0x0680], r16
          ldi r16, 0x01
          st [0x0680], r16
          bra loop
ac:       push r16
          inc r24
          ldi r16, 1
          st [0x0687], r16
          pop r16
          reti
adc:      push r16
          inc r25
          ld r16, [0x0650]
          ld r16, [0x0651]
          pop r16
          reti
)";

// The serial units: the serial port sending a byte at a time with loopback
// and its receive interrupt, the SPI as host at main clock / 4, and the
// two-wire host addressing a client (the runner keeps both lines released
// high).
inline constexpr const char* kSerial = R"(
          .org 0
          jmp start
          .org 0x6C
          jmp rxc
start:    ldi r16, 0x04
          st [0x0421], r16
          ldi r16, 0x00
          st [0x0808], r16
          ldi r16, 0x01
          st [0x0809], r16
          ldi r16, 0x88
          st [0x0805], r16
          ldi r16, 0xC0
          st [0x0806], r16
          ldi r16, 0x04
          st [0x0821], r16
          ldi r16, 0x21
          st [0x0820], r16
          ldi r16, 5
          st [0x0816], r16
          ldi r16, 0x01
          st [0x0813], r16
          st [0x0815], r16
          ldi r16, 0xA0
          st [0x0817], r16
          fset 7
          ldi r16, 0x30
again:    st [0x0802], r16
          ld r17, [0x0823]
          st [0x0824], r16
          ldi r17, 250
wait:     dec r17
          bfc 1, wait
          inc r16
          bra again
rxc:      ld r20, [0x0800]
          st [0x3820], r20
          reti
)";

// Timer D in two-ramp mode with dither, a delay and its overflow interrupt, a
// software capture read back, an enable and disable; capture timer 0 periodic
// with its interrupt, capture timer 1 as an 8-bit PWM.
inline constexpr const char* kTimers = R"(
          .org 0
          jmp start
          .org 0x34
          jmp capt
          .org 0x3C
          jmp ovf
start:    ldi r16, 7
          st [0x0AA8], r16
          ldi r16, 20
          st [0x0AAA], r16
          ldi r16, 9
          st [0x0AAC], r16
          ldi r16, 30
          st [0x0AAE], r16
          ldi r16, 5
          st [0x0A99], r16
          ldi r16, 0x05
          st [0x0A94], r16
          ldi r16, 3
          st [0x0A95], r16
          ldi r16, 1
          st [0x0A81], r16
          st [0x0A8C], r16
          ldi r16, 19
          st [0x0A4C], r16
          ldi r16, 0
          st [0x0A4D], r16
          ldi r16, 1
          st [0x0A45], r16
          st [0x0A40], r16
          ldi r16, 0x05
          st [0x0A5C], r16
          ldi r16, 0x02
          st [0x0A5D], r16
          ldi r16, 0x17
          st [0x0A51], r16
          ldi r16, 1
          st [0x0A50], r16
          fset 7
          ldi r16, 0x61
          st [0x0A80], r16
again:    ldi r17, 200
wait:     dec r17
          bfc 1, wait
          ldi r16, 0x08
          st [0x0A84], r16
          ld r18, [0x0AA2]
          ld r19, [0x0AA3]
          ld r20, [0x0A8E]
          ld r21, [0x0A4A]
          ld r22, [0x0A4B]
          bra again
capt:     push r16
          inc r24
          ldi r16, 1
          st [0x0A46], r16
          pop r16
          reti
ovf:      push r16
          inc r25
          ldi r16, 1
          st [0x0A8D], r16
          pop r16
          reti
)";

// The event system, the configurable logic and the CRC scan: PA1's level on
// channel 0 feeds LUT 0 (through its filter) and a software strobe on
// channel 1 captures in capture timer 0; LUT 1 inverts LUT 0, the sequencer
// is a D flip-flop; the CRC scan checks the signature row over and over.
inline constexpr const char* kEvents = R"(
          .org 0
          ldi r16, 0x02
          st [0x0000], r16
          ldi r16, 11
          st [0x0182], r16
          ldi r16, 3
          st [0x0194], r16
          ldi r16, 4
          st [0x0192], r16
          ldi r16, 2
          st [0x0A41], r16
          ldi r16, 1
          st [0x0A44], r16
          st [0x0A40], r16
          st [0x01C1], r16
          ldi r16, 0x03
          st [0x01C6], r16
          ldi r16, 0xAA
          st [0x01C8], r16
          ldi r16, 0x29
          st [0x01C5], r16
          ldi r16, 0x02
          st [0x01CA], r16
          ldi r16, 0x55
          st [0x01CC], r16
          ldi r16, 0x09
          st [0x01C9], r16
          ldi r16, 1
          st [0x01C0], r16
          ldi r16, 0x33
          st [0x0121], r16
          ldi r16, 1
          st [0x0120], r16
          ldi r17, 0x02
loop:     ld r16, [0x0001]
          xor r16, r17
          st [0x0001], r16
          st [0x0180], r17
          ld r19, [0x0122]
          ld r20, [0x0A46]
          ldi r21, 15
wait:     dec r21
          bfc 1, wait
          bra loop
)";

struct Runner {
  KaWorkloadObserver& observer;
  double scale;
  std::unique_ptr<Model_device> device;
  Vsim_top* model = nullptr;
  kivo::asmlib::Program program;

  static void onCycle(Model*, void* user) {
    Runner& r = *static_cast<Runner*>(user);
    r.observer.cycleEnded(*r.model);
  }

  unsigned scaled(unsigned cycles) const {
    const double n = cycles * scale;
    return n < 1.0 ? 1u : static_cast<unsigned>(n);
  }

  // A fresh device of the given kind, its power-on reset run and reported.
  void create(const char* run, const char* deviceName = "Kivo-KA1") {
    device.reset();
    std::fflush(stdout);
    device.reset(new Model_device(deviceName));
    model = dynamic_cast<Vsim_top*>(device->model);
    if (!model) {
      std::fprintf(stderr, "ka workload: cannot create %s\n", deviceName);
      std::exit(1);
    }
    observer.runStarted(run, *model);
    device->addCycleCallback(&onCycle, this);
  }

  // A fresh Kivo-KA1 with `source` in flash, started by a power-on reset.
  void start(const char* run, const char* source, uint32_t bootEndFuse = 0xFFFFFFFFu) {
    program = kivo::asmlib::assembleString(source);
    if (!program.ok()) {
      std::fprintf(stderr, "ka workload: %s does not assemble\n", run);
      std::exit(1);
    }
    create(run);
    if (bootEndFuse != 0xFFFFFFFFu) {
      uint32_t address = 0x1288;
      model->dpiPokeFuses(&address, &bootEndFuse);
    }
    for (std::size_t i = 0; i < program.words.size(); ++i)
      model->flash_array[(program.origin / 2 + i) & 0x3FFFu] = program.words[i];
    device->reset(RESET_POWER_ON);
  }

  unsigned long symbol(const char* name) const {
    auto it = program.symbols.find(name);
    return it == program.symbols.end() ? 0 : static_cast<unsigned long>(it->second);
  }

  void cycles(unsigned n) { device->cycle(n); }
};


// The 16-bit timer in dual-slope PWM with compare interrupts, its counter read
// through the access latch; the real-time counter on a short period with its
// overflow interrupt and the periodic interrupt, reached through the write
// channels' busy flags.
inline constexpr const char* kTimer16Rtc = R"(
          .org 0
          jmp start
          .org 0x18
          jmp rtcovf
          .org 0x1C
          jmp pit
          .org 0x28
          jmp cmp0
start:    ldi r16, 90
          st [0x0A26], r16
          ldi r16, 0
          st [0x0A27], r16
          ldi r16, 30
          st [0x0A28], r16
          ldi r16, 0
          st [0x0A29], r16
          ldi r16, 0x15
          st [0x0A01], r16
          ldi r16, 0x11
          st [0x0A0A], r16
          ldi r16, 0x03
          st [0x0A00], r16
w1:       ld r17, [0x0141]
          skbc r17, 2
          bra w1
          ldi r16, 3
          st [0x014A], r16
          ldi r16, 0
          st [0x014B], r16
          ldi r16, 1
          st [0x0142], r16
          st [0x0152], r16
w2:       ld r17, [0x0141]
          skbc r17, 0
          bra w2
          ldi r16, 0x09
          st [0x0140], r16
          ldi r16, 0x11
          st [0x0150], r16
          fset 7
again:    ld r18, [0x0A20]
          ld r19, [0x0A21]
          ld r20, [0x0148]
          ld r21, [0x0149]
          bra again
rtcovf:   push r16
          inc r23
          ldi r16, 1
          st [0x0143], r16
          pop r16
          reti
pit:      push r16
          inc r24
          ldi r16, 1
          st [0x0153], r16
          pop r16
          reti
cmp0:     push r16
          inc r25
          ldi r16, 0x10
          st [0x0A0B], r16
          pop r16
          reti
)";

// Comparator window mode, the touch front end and the real-time counter's
// events: comparator 0 paired with comparator 1 (inverted) reports the inside
// condition with its interrupt while the loop toggles its inversion; the
// converter at 0x0600 runs free in touch mode 11 over lines PA4 and PA6; the
// real-time counter's overflow event (generator 8 of channel 0) feeds LUT 0
// input A, which drives PA4.
inline constexpr const char* kWindowTouch = R"(
          .org 0
          jmp start
          .org 0x44
          jmp ac
start:    ldi r16, 0x80
          st [0x068A], r16
          ldi r16, 0x01
          st [0x0688], r16
          st [0x0681], r16
          st [0x0686], r16
          ldi r16, 0x11
          st [0x0680], r16
          ldi r16, 0x0F
          st [0x0622], r16
          ldi r16, 0x05
          st [0x0626], r16
          ldi r16, 0x03
          st [0x062A], r16
          ldi r16, 5
          st [0x0605], r16
          ldi r16, 0x2D
          st [0x0618], r16
          ldi r16, 3
          st [0x0600], r16
          ldi r16, 1
          st [0x0608], r16
          ldi r16, 0x10
          st [0x014A], r16
          ldi r16, 0
          st [0x014B], r16
          ldi r16, 1
          st [0x0140], r16
          ldi r16, 8
          st [0x0182], r16
          ldi r16, 3
          st [0x0194], r16
          st [0x01C6], r16
          ldi r16, 0xAA
          st [0x01C8], r16
          ldi r16, 0x09
          st [0x01C5], r16
          ldi r16, 1
          st [0x01C0], r16
          fset 7
          ldi r17, 0x80
loop:     ld r16, [0x0682]
          xor r16, r17
          st [0x0682], r16
          ld r18, [0x0620]
          ld r19, [0x0621]
          ldi r21, 40
wait:     dec r21
          bfc 1, wait
          bra loop
ac:       push r16
          ldi r16, 1
          st [0x0687], r16
          inc r22
          pop r16
          reti
)";

// Capture timer 0 in single shot on the asynchronous path, started by PA1
// edges (both edges, with the filter) and by channel strobes, its interrupt
// counting the shots; the real-time counter with the correction engine
// (calibration 0xC5) on prescaler 0 and period 7, its compare interrupt
// ending power-down sleeps in a loop.
inline constexpr const char* kShotsAndCorrection = R"(
          .org 0
          jmp start
          .org 0x18
          jmp rtc
          .org 0x34
          jmp capt
start:    ldi r16, 2
          st [0x0000], r16
          ldi r16, 11
          st [0x0182], r16
          ldi r16, 3
          st [0x0192], r16
          ldi r16, 12
          st [0x0A4C], r16
          ldi r16, 0
          st [0x0A4D], r16
          ldi r16, 0x56
          st [0x0A41], r16
          ldi r16, 0x51
          st [0x0A44], r16
          ldi r16, 1
          st [0x0A45], r16
          st [0x0A40], r16
w0:       ld r17, [0x0141]
          skbc r17, 2
          bra w0
          ldi r16, 7
          st [0x014A], r16
          ldi r16, 0
          st [0x014B], r16
w1:       ld r17, [0x0141]
          skbc r17, 3
          bra w1
          ldi r16, 5
          st [0x014C], r16
          ldi r16, 0
          st [0x014D], r16
          ldi r16, 0xC5
          st [0x0146], r16
          ldi r16, 2
          st [0x0142], r16
w2:       ld r17, [0x0141]
          skbc r17, 0
          bra w2
          ldi r16, 0x05
          st [0x0140], r16
          fset 7
again:    ldi r16, 2
          st [0x0001], r16
          ldi r17, 30
d1:       dec r17
          bfc 1, d1
          ldi r16, 0
          st [0x0001], r16
          ldi r17, 30
d2:       dec r17
          bfc 1, d2
          ldi r16, 1
          st [0x0180], r16
          ldi r17, 30
d3:       dec r17
          bfc 1, d3
          ldi r16, 0x05
          st [0x0050], r16
          sleep
          ldi r16, 0
          st [0x0050], r16
          bra again
rtc:      push r16
          inc r24
          ldi r16, 3
          st [0x0143], r16
          pop r16
          reti
capt:     push r16
          inc r25
          ldi r16, 1
          st [0x0A46], r16
          pop r16
          reti
)";

// The serial port in LIN auto-baud reception with its error interrupt
// enabled, storing what it receives and clearing an inconsistent sync field;
// timer D running with input A (PA1, toggled by the program, through event
// channel 0) in the level-fault mode 4 and the outputs on their pins.
inline constexpr const char* kAutoBaudFaults = R"(
          .org 0
          ldi r16, 0x00
          st [0x0808], r16
          ldi r16, 0x01
          st [0x0809], r16
          ldi r16, 0x03
          st [0x0807], r16
          ldi r16, 0x04
          st [0x0805], r16
          ldi r16, 0x86
          st [0x0806], r16
          ldi r16, 0x02
          st [0x0000], r16
          ldi r16, 11
          st [0x0182], r16
          ldi r16, 3
          st [0x0198], r16
          ldi r16, 4
          st [0x0A90], r16
          ldi r16, 0x01
          st [0x0A88], r16
          ldi r16, 40
          st [0x0AAE], r16
          ldi r16, 0x61
          st [0x0A80], r16
          ldi r26, 0x00
          ldi r27, 0x38
          ldi r20, 0
loop:     ld r17, [0x0804]
          skbc r17, 7
          bra got
          skbc r17, 3
          bra isf
          inc r20
          ldi r16, 0x02
          skbc r20, 6
          ldi r16, 0x00
          st [0x0001], r16
          bra loop
got:      ld r18, [0x0800]
          st [x+], r18
          andi r26, 0x3F
          bra loop
isf:      ldi r16, 0x08
          st [0x0804], r16
          bra loop
)";

}  // namespace ka_workload

// Runs the whole workload; `scale` 1 is the full length (about 660,000 cycles).
inline void runKaWorkload(KaWorkloadObserver& observer, double scale = 1.0) {
  using ka_workload::Runner;
  Runner r{observer, scale, nullptr, nullptr, {}};

  // Every device of the table through creation and its power-on reset.
  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    r.create(row->name, row->name);
    r.device->reset(RESET_POWER_ON);
    r.cycles(r.scaled(2000));
  }

  // CPU-bound firmware: the benchmark's loop, every instruction class, a
  // sweep of stores over the IO space and one of loads.
  const char* const kCpuRuns[][2] = {{"loop", kKaLoop},
                                     {"classes", ka_workload::kClasses},
                                     {"iosweep", ka_workload::kIoSweep},
                                     {"ioread", ka_workload::kIoRead},
                                     {"interrupt", ka_workload::kInterrupt}};
  for (const auto& run : kCpuRuns) {
    r.start(run[0], run[1]);
    r.cycles(r.scaled(10000));
  }

  // The three reset kinds of the host, each in the middle of a run.
  r.start("resets", kKaLoop);
  r.cycles(r.scaled(3000));
  const ResetType kinds[] = {RESET_EXTERNAL, RESET_BROWN_OUT, RESET_POWER_ON};
  for (ResetType kind : kinds) {
    r.device->reset(kind);
    r.cycles(r.scaled(3000));
  }

  // Sleep in idle, standby and power-down until the EEPROM write's ready
  // interrupt wakes the chip, then the code after the sleep instruction.
  for (unsigned mode = 0; mode < 3; ++mode) {
    const std::string source = ".equ SLEEPCTL, " + std::to_string(1 + 2 * mode) + "\n" + ka_workload::kSleepAndWake;
    const std::string name = "sleep" + std::to_string(mode);
    r.start(name.c_str(), source.c_str());
    r.cycles(r.scaled(130000));
  }

  // A watchdog timeout and the boot program after it.
  r.start("watchdog", ka_workload::kWatchdog);
  r.cycles(r.scaled(36000));

  // EEPROM and flash page programming.
  r.start("nvm", ka_workload::kNvm, 2);
  r.cycles(r.scaled(30000));

  // The debugger: a program breakpoint, a run to it, single steps, a PC
  // write, a host write to SRAM between cycles while the firmware runs, and
  // a run to the break instruction.
  r.start("debug", ka_workload::kDebug);
  Core* core = r.device->getCore(0);
  if (!core) {
    std::fprintf(stderr, "ka workload: no core\n");
    std::exit(1);
  }
  Breakpoint atSub;
  std::memset(&atSub, 0, sizeof atSub);
  atSub.type = BP_PROGRAM;
  atSub.address = atSub.address2 = r.symbol("sub");
  atSub.size = 1;
  atSub.segment = SEG_PROGRAM;
  core->addBreakpoint(&atSub);
  core->run(0xFFFFFFFFul);
  for (int i = 0; i < 6; ++i) core->step(1);
  core->removeBreakpoint(atSub.id);
  core->pokeReg(256, r.symbol("past"));
  for (int i = 0; i < 4; ++i) core->step(1);
  for (int i = 0; i < 50; ++i) {
    const unsigned char data[2] = {static_cast<unsigned char>(i), static_cast<unsigned char>(0xA5 ^ i)};
    core->writeMemory(0x3810, 2, data, SEG_DATA);
    r.cycles(7);
  }
  core->run(0xFFFFFFFFul);
  core->run(0xFFFFFFFFul);
  r.cycles(r.scaled(2000));

  // The main clock without the prescaler.
  r.start("prescaler-off", kKaLoopPrescalerOff);
  r.cycles(r.scaled(20000));

  // The ports, with the host toggling the level of port 1 pin 1 (an input)
  // every 100 cycles.
  r.start("ports", ka_workload::kPorts);
  Core* portsCore = r.device->getCore(0);
  for (unsigned n = 0; n < r.scaled(20000); n += 100) {
    const unsigned char level = static_cast<unsigned char>(((n / 100) & 1u) ? 0x02 : 0x00);
    portsCore->writeMemory(0x0006, 1, &level, SEG_IO);
    r.cycles(100);
  }

  // Timer D and the capture timers.
  r.start("timers", ka_workload::kTimers);
  r.cycles(r.scaled(20000));

  // The event system, the configurable logic and the CRC scan.
  r.start("events", ka_workload::kEvents);
  r.cycles(r.scaled(20000));

  // The converters, comparators and DACs, with the host injecting a new
  // reading into the converter at 0x0600 every 500 cycles.
  r.start("analog", ka_workload::kAnalog);
  Core* analogCore = r.device->getCore(0);
  for (unsigned n = 0; n < r.scaled(20000); n += 500) {
    const unsigned char reading[2] = {static_cast<unsigned char>(n >> 2), static_cast<unsigned char>((n >> 10) & 3u)};
    analogCore->writeMemory(0x0610, 2, reading, SEG_IO);
    r.cycles(500);
  }

  // The serial port, the SPI and the two-wire host, with the host holding
  // both two-wire lines (PB0, PB1) high between 50-cycle stretches.
  r.start("serial", ka_workload::kSerial);
  Core* serialCore = r.device->getCore(0);
  for (unsigned n = 0; n < r.scaled(20000); n += 50) {
    const unsigned char lines = 0x03;
    serialCore->writeMemory(0x0428, 1, &lines, SEG_IO);
    r.cycles(50);
  }

  // The 16-bit timer and the real-time counter.
  r.start("timer16-rtc", ka_workload::kTimer16Rtc);
  r.cycles(r.scaled(20000));

  // Comparator window mode, the touch front end and the real-time counter's
  // events.
  r.start("window-touch", ka_workload::kWindowTouch);
  r.cycles(r.scaled(20000));

  // Asynchronous single shots and the counter's correction and wake-ups.
  r.start("shots-correction", ka_workload::kShotsAndCorrection);
  r.cycles(r.scaled(20000));

  // LIN headers on the serial port's receive pin (PB3) from the host: a
  // break, the sync field and an identifier, at the port's rate and at one
  // outside its window by turns; timer D's level-fault input meanwhile.
  r.start("autobaud-faults", ka_workload::kAutoBaudFaults);
  Core* linCore = r.device->getCore(0);
  auto pin = [&](bool high, unsigned n) {
    const unsigned char level = high ? 0x08 : 0x00;
    linCore->writeMemory(0x0428, 1, &level, SEG_IO);
    r.cycles(n);
  };
  pin(true, 500);
  for (unsigned n = 0, k = 0; n < r.scaled(20000); ++k) {
    const unsigned bit = (k & 1u) ? 96 : 64;
    pin(false, 13 * 64);
    pin(true, bit);
    for (const unsigned byte : {0x55u, 0xA3u}) {
      const unsigned frame = 0x200u | byte << 1;
      for (unsigned b = 0; b < 10; ++b) pin((frame >> b) & 1u, bit);
      pin(true, bit);
    }
    n += 13 * 64 + 25 * bit;
  }

  r.device.reset();
}

}  // namespace kivo_bench
