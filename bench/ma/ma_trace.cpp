// State trace of the MA model, for comparing two builds of it side by side
// (the workload of bench/device_trace.h over the three devices, and on the
// first device a program that programs an EEPROM and a flash page, sleeps
// until the NVM ready interrupt wakes it, then lets the watchdog reset the
// chip):
//   ma_trace [cycles] > a.txt   (old build)     ma_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdlib>

#include "bench/device_trace.h"
#include "bench/ma/ma_loop.h"
#include "families/ma/state.h"

namespace {

// Flash page erase and write, an EEPROM page write with a sleep that the
// ready interrupt (vector 30) ends, then the watchdog's timeout.
constexpr const char* kSystem = R"(
        .org 0
        jmp   start
start:  ldi   r16, 0x24
        st    [0xBFC2], r16
        ldi   r16, 0x3C
        out   0x34, r16
        ldi   r16, 0x03
        st    [0x1000], r16
        bsr   wait
        ldi   r16, 0x42
        st    [0x14F0], r16
        ldi   r16, 0x3C
        out   0x34, r16
        ldi   r16, 0x01
        st    [0x1000], r16
        st    [0x1004], r16
        st    [0x1003], r16
        st    [0x0050], r16
        fset  7
        sleep
        ldi   r16, 0xC3
        out   0x34, r16
        ldi   r16, 0x01
        st    [0x0100], r16
spin:   bra   spin
wait:   ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, wait
        ret
ready:  ldi   r17, 0
        st    [0x1003], r17
        reti
        .org 0x278                 ; vector 30, after the 512-byte boot section
        jmp   ready
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  auto system = [](Model_device& d, kivo_bench::DeviceTracer<Vsim_top>& t, const char* device) {
    if (device[7] != '1') return;
    // A boot section of two 256-byte blocks, so that the program may write
    // the application's flash.
    uint32_t fuse = 0x1288, value = 2;
    t.model->dpiPokeFuses(&fuse, &value);
    kivo_bench::traceProgram(d, t, "system", kSystem, 120000);
  };
  return kivo_bench::traceDevices<Vsim_top>({"Kivo-MA1", "Kivo-MA2", "Kivo-MA3"}, kivo_bench::kMaLoop, cycles,
                                            kivo_bench::kIoStoreProgram, kivo_bench::NoRuns{}, system);
}
