// System control of the stand-in UA chip: resets, the CPU clock prescaler
// and the reset flags.
//
//   0x54 MCUSR   bit 0 power-on, 1 external, 2 brown-out, 3 watchdog reset
//                flag (reset 0; a power-on reset leaves only bit 0 set)
//   0x61 CLKPR   bit 7 change enable, bits 3:0 CPU clock = main / 2^n (reset 0).
//                Writing bit 7 alone opens a 4-cycle window in which a
//                write with bit 7 clear sets the divisor; other writes are
//                ignored.
//   0x53 SMCR    bit 0 sleep enable, bit 1 sleep mode (stored; every mode
//                stops the CPU until an enabled interrupt is pending)
#include "families/ua/chip/chip.h"

namespace ua {

// `sources`: bit 0 power-on, 1 external, 2 brown-out, 3 watchdog.
void UaChip::resetChip(uint8_t sources) {
  const IoNets old = io;
  io = IoNets{};
  io.sp = kSpReset;
  io.ucsr0a_5 = 1;  // transmit buffer empty
  if (sources & 1) {
    io.mcusr_0 = 1;
  } else {
    io.mcusr_0 = old.mcusr_0;
    io.mcusr_1 = static_cast<uint8_t>(old.mcusr_1 | ((sources >> 1) & 1));
    io.mcusr_2 = static_cast<uint8_t>(old.mcusr_2 | ((sources >> 2) & 1));
    io.mcusr_3 = static_cast<uint8_t>(old.mcusr_3 | ((sources >> 3) & 1));
    io.mcusr_4 = old.mcusr_4;
  }
  for (uint8_t& r : regfile) r = 0;
  cpuResetState();
  clearStrobes();
  aee = 0;
  const uint8_t oscMain = in.lastOscMain, oscWdt = in.lastOscWdt;
  in = Internal{};
  in.lastOscMain = oscMain;
  in.lastOscWdt = oscWdt;
}

unsigned UaChip::clockDivisor() const {
  const unsigned n = io.clkpr & 0x0Fu;
  return 1u << (n > 8 ? 8 : n);
}

void UaChip::sysctrlWrite(uint16_t address, uint8_t value, uint8_t old) {
  if (address != 0x61) return;
  if (value == 0x80) {
    io.clkpr = static_cast<uint8_t>(0x80 | (old & 0x0F));
    in.clkprArm = 4;
  } else if (in.clkprArm && !(value & 0x80)) {
    io.clkpr = static_cast<uint8_t>(value & 0x0F);
    in.clkprArm = 0;
    in.clockDivCount = 0;
  } else {
    io.clkpr = static_cast<uint8_t>(old & 0x0F);
  }
}

}  // namespace ua
