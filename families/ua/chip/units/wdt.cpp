// Watchdog of the stand-in UA chip, counting periods of the watchdog
// oscillator input.
//
//   0x60 WDTCSR  bit 7 interrupt flag (writing 1 clears), 6 interrupt enable,
//                3 reset enable, bits 5 and 2:0 prescaler (a 4-bit net)
//
// While the interrupt or the reset is enabled the watchdog counts; after
// 2 x 2^prescaler oscillator periods without a restart (the watchdog-restart
// instruction) it times out: with the interrupt enabled it sets the flag,
// otherwise, with the reset enabled, it resets the chip and sets the
// watchdog reset flag.
#include "families/ua/chip/chip.h"

namespace ua {

void UaChip::wdtTick() {
  if (!io.wdtcsr_6 && !io.wdtcsr_3) {
    in.wdtCount = 0;
    return;
  }
  const unsigned wdp = io.wdp > 9 ? 9u : io.wdp;
  if (++in.wdtCount < (2u << wdp)) return;
  in.wdtCount = 0;
  if (io.wdtcsr_6) {
    io.wdtcsr_7 = 1;
  } else {
    resetChip(8);
    qixreset = 1;
  }
}

void UaChip::wdtRestart() { in.wdtCount = 0; }

void UaChip::wdtWrite(uint16_t address, uint8_t value, uint8_t old) {
  if (address == 0x60) io.wdtcsr_7 = static_cast<uint8_t>((old >> 7) & 1u & ~(value >> 7));
}

}  // namespace ua
