// USART0 transmitter of the stand-in UA chip (there is no receive input).
//
//   0xC0 UCSR0A  bit 7 receive complete (never set), 6 transmit complete
//                (writing 1 clears), 5 data register empty (reset 1), 1 double
//                speed, 0 multi-processor mode
//   0xC1 UCSR0B  bit 7/6/5 receive-complete / transmit-complete / data-
//                register-empty interrupt enables, 4 receiver enable,
//                3 transmitter enable, 2 character size bit 2, 1 received bit
//                8, 0 transmit bit 8
//   0xC2 UCSR0C  frame format (stored)
//   0xC4/0xC5 UBRR0L/UBRR0H  12-bit baud divisor
//   0xC6 UDR0    write: transmit data (bits 7:0 of the 9-bit transmit net);
//                read: receive data
//
// A write of UDR0 with the transmitter enabled goes straight into the shift
// register when it is idle (UDRE stays set), else into the one-byte buffer
// (UDRE clears until the shifter takes it). A frame lasts 10 bit times of
// 16 (8 with double speed) x (UBRR0 + 1) CPU cycles; at its end, with the
// buffer empty, transmit complete is set.
#include "families/ua/chip/chip.h"

namespace ua {
namespace {

uint32_t frameCycles(const IoNets& io) {
  const uint32_t bit = (io.ucsr0a_1 ? 8u : 16u) * (static_cast<uint32_t>(io.ubrr0) + 1u);
  return 10u * bit;
}

}  // namespace

void UaChip::usartCycle() {
  if (!in.usartShifterBusy) return;
  if (--in.usartTxCycles != 0) return;
  if (in.usartTxPending) {
    in.usartTxPending = 0;
    io.ucsr0a_5 = 1;
    in.usartTxCycles = frameCycles(io);
  } else {
    in.usartShifterBusy = 0;
    io.ucsr0a_6 = 1;
  }
}

void UaChip::usartWrite(uint16_t address, uint8_t value, uint8_t old) {
  if (address == 0xC0) {
    io.ucsr0a_6 = static_cast<uint8_t>((old >> 6) & 1u & ~(value >> 6));
    return;
  }
  if (address != 0xC6 || !io.ucsr0b_3) return;
  if (!in.usartShifterBusy) {
    in.usartShifterBusy = 1;
    in.usartTxCycles = frameCycles(io);
  } else if (!in.usartTxPending) {
    in.usartTxPending = 1;
    io.ucsr0a_5 = 0;
  }
}

}  // namespace ua
