// State trace of the PA model, for comparing two builds of it side by side
// (the workload of bench/device_trace.h over the three devices, with an
// external reset with the pin given to the reset before the IO store
// program, which stores to IO registers and reads them back, and after it a
// program that programs an EEPROM page, takes the NVM controller's ready
// interrupt and sleeps):
//   pa_trace [cycles] > a.txt   (old build)     pa_trace [cycles] > b.txt   (new build)
//   cmp a.txt b.txt
// It asserts nothing itself and is not a test.
#include <cstdint>
#include <cstdlib>

#include "bench/device_trace.h"
#include "bench/pa/pa_loop.h"
#include "families/pa/state.h"

namespace {

// Stores to the general-purpose registers (the data bus and the direct IO
// path), the stack pointer and the reset flags, with their loads.
constexpr const char* kIoStores = R"(
        .org 0
        ldi   r16, 0x3F
        st    [0x0040], r16
        ldi   r17, 0x5A
loop:   st    [0x001d], r17
        ld    r18, [0x001d]
        out   0x1c, r17
        in    r19, 0x1c
        ld    r20, [0x0042]
        inc   r17
        bra   loop
)";

// An EEPROM page through the page buffer and the command, the ready
// interrupt (vector 29), and sleep until the next request.
constexpr const char* kNvmSleep = R"(
        .org 0
        jmp   start
        .org 0x74
        jmp   ready
start:  ldi   r16, 0xA5
        st    [0x1410], r16
        ldi   r16, 0x3C
        st    [0x0034], r16
        ldi   r16, 0x03
        st    [0x1000], r16
wait:   ld    r16, [0x1002]
        andi  r16, 0x03
        bfc   1, wait
        ldi   r16, 1
        st    [0x0050], r16
        st    [0x1003], r16
        fset  7
        sleep
        ld    r17, [0x1410]
here:   bra   here
ready:  ldi   r18, 0
        st    [0x1003], r18
        reti
)";

}  // namespace

int main(int argc, char** argv) {
  const unsigned long cycles = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 2000;
  auto external = [](Model_device& d, kivo_bench::DeviceTracer<Vsim_top>& t, const char*) {
    t.run = "external";
    uint32_t fuse = 0x1285, value = 0xC8;  // the pin is the reset's
    t.model->dpiPokeFuses(&fuse, &value);
    d.reset(RESET_EXTERNAL);
    d.cycle(100);
  };
  auto nvmSleep = [cycles](Model_device& d, kivo_bench::DeviceTracer<Vsim_top>& t, const char*) {
    kivo_bench::traceProgram(d, t, "nvm-sleep", kNvmSleep, cycles);
  };
  return kivo_bench::traceDevices<Vsim_top>({"Kivo-PA1", "Kivo-PA2", "Kivo-PA3"}, kivo_bench::kPaLoop, cycles,
                                            kIoStores, external, nvmSleep);
}
