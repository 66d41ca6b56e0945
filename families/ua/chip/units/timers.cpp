// Timers 0 and 1 of the stand-in UA chip, clocked by the CPU clock through a
// shared prescaler (clock select 1: /1, 2: /8, 3: /64, 4: /256, 5: /1024;
// 0 and the external selects stop the timer).
//
// Timer 0 (8 bits)
//   0x44 TCCR0A  bits 1:0 waveform mode low bits      0x46 TCNT0
//   0x45 TCCR0B  bit 3 waveform mode bit 2, 2:0 clock 0x47 OCR0A, 0x48 OCR0B
//   0x6E TIMSK0  bit 0 overflow, 1 compare A, 2 compare B enable
//   0x35 TIFR0   the same flags; writing 1 clears a flag
//   Waveform mode 2 clears the counter after it matched OCR0A (CTC); other
//   modes count 0..0xFF and set the overflow flag when it wraps.
//
// Timer 1 (16 bits, TCNT1H:TCNT1L, OCR1A, OCR1B, ICR1 as byte pairs)
//   0x80 TCCR1A  bits 1:0 waveform mode low bits
//   0x81 TCCR1B  bits 4:3 waveform mode high bits, 2:0 clock
//   0x6F TIMSK1  bit 0 overflow, 1 compare A, 2 compare B, 5 capture enable
//   0x36 TIFR1   bit 0 overflow, 1 compare A, 2 compare B; writing 1 clears
//   Mode 4 clears after a match with OCR1A, mode 12 after a match with ICR1
//   (CTC); other modes count 0..0xFFFF. There is no capture input.
#include "families/ua/chip/chip.h"

namespace ua {
namespace {

bool prescalerTick(uint16_t prescaler, unsigned select) {
  switch (select) {
    case 1: return true;
    case 2: return (prescaler & 7u) == 0;
    case 3: return (prescaler & 63u) == 0;
    case 4: return (prescaler & 255u) == 0;
    case 5: return (prescaler & 1023u) == 0;
    default: return false;
  }
}

}  // namespace

void UaChip::timersCycle() {
  in.prescaler = static_cast<uint16_t>((in.prescaler + 1) & 1023u);

  if (prescalerTick(in.prescaler, io.tccr0b_0)) {
    const bool ctc = io.wgm0 == 2;
    uint8_t t = io.tcnt0;
    if (ctc && t == io.ocr0a) {
      t = 0;
    } else {
      if (t == 0xFF) io.tifr0_0 = 1;
      t = static_cast<uint8_t>(t + 1);
    }
    io.tcnt0 = t;
    if (t == io.ocr0a) io.tifr0_1 = 1;
    if (t == io.ocr0b) io.tifr0_2 = 1;
  }

  if (prescalerTick(in.prescaler, io.tccr1b_0)) {
    const unsigned mode = static_cast<unsigned>((io.tccr1b_3 << 2) | io.tccr1a_0);
    const uint16_t ocra = static_cast<uint16_t>((io.ocr1ah << 8) | io.ocr1al);
    const uint16_t ocrb = static_cast<uint16_t>((io.ocr1bh << 8) | io.ocr1bl);
    const uint16_t icr = static_cast<uint16_t>((io.icr1h << 8) | io.icr1l);
    uint16_t t = static_cast<uint16_t>((io.tcnt1h << 8) | io.tcnt1l);
    const bool ctc = mode == 4 || mode == 12;
    const uint16_t top = mode == 4 ? ocra : mode == 12 ? icr : 0xFFFF;
    if (ctc && t == top) {
      t = 0;
    } else {
      if (t == 0xFFFF) io.tifr1_0 = 1;
      t = static_cast<uint16_t>(t + 1);
    }
    io.tcnt1h = static_cast<uint8_t>(t >> 8);
    io.tcnt1l = static_cast<uint8_t>(t);
    if (t == ocra) io.tifr1_1 |= 1;
    if (t == ocrb) io.tifr1_1 |= 2;
  }
}

void UaChip::timersWrite(uint16_t address, uint8_t value, uint8_t old) {
  // Interrupt flags are cleared by writing 1; a 0 leaves them.
  if (address == 0x35 || address == 0x36) ioStore(address, static_cast<uint8_t>(old & ~value));
}

}  // namespace ua
