// Interrupts of the stand-in UA chip. One program word per vector, in
// priority order (a lower vector wins):
//
//    0 reset             5 timer 1 overflow       10 USART0 data register empty
//    1 watchdog          6 timer 0 compare A      11 USART0 transmit complete
//    2 timer 1 capture   7 timer 0 compare B      12 EEPROM ready
//    3 timer 1 compare A 8 timer 0 overflow
//    4 timer 1 compare B 9 USART0 receive complete
//
// An interrupt is taken between instructions while SREG.I is set: the return
// address is pushed, I is cleared, the flag of a one-shot source (timer
// flags, watchdog, transmit complete) is cleared and execution continues at
// the vector; the entry holds the core for 4 cycles. The capture and receive
// sources have no input in this chip and never request.
#include "families/ua/chip/chip.h"
#include "families/common/qix_cpu.h"

namespace ua {

int UaChip::pendingInterrupt() const {
  if (io.wdtcsr_7 && io.wdtcsr_6) return 1;
  if ((io.tifr1_1 & io.timsk1_1 & 1) != 0) return 3;
  if ((io.tifr1_1 & io.timsk1_1 & 2) != 0) return 4;
  if (io.tifr1_0 && io.timsk1_0) return 5;
  if (io.tifr0_1 && io.timsk0_1) return 6;
  if (io.tifr0_2 && io.timsk0_2) return 7;
  if (io.tifr0_0 && io.timsk0_0) return 8;
  if (io.ucsr0a_7 && io.ucsr0b_7) return 9;
  if (io.ucsr0a_5 && io.ucsr0b_5) return 10;
  if (io.ucsr0a_6 && io.ucsr0b_6) return 11;
  if (io.eecr_3 && !(io.eecr_0 & 2)) return 12;
  return -1;
}

void UaChip::enterInterrupt(int vector) {
  switch (vector) {
    case 1:
      io.wdtcsr_7 = 0;
      if (io.wdtcsr_3) io.wdtcsr_6 = 0;  // interrupt-then-reset mode: the next timeout resets
      break;
    case 3: io.tifr1_1 &= 2; break;
    case 4: io.tifr1_1 &= 1; break;
    case 5: io.tifr1_0 = 0; break;
    case 6: io.tifr0_1 = 0; break;
    case 7: io.tifr0_2 = 0; break;
    case 8: io.tifr0_0 = 0; break;
    case 11: io.ucsr0a_6 = 0; break;
    default: break;
  }
  push(static_cast<uint8_t>(pc));
  push(static_cast<uint8_t>(pc >> 8));
  io.sreg = qix::cpu::with(io.sreg, qix::cpu::kI, false);
  pc = static_cast<uint16_t>(vector);
  in.waitCycles = 3;
  cpuwait = 1;
  fetch();
}

}  // namespace ua
