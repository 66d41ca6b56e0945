// The UA IO register tables and the register-map builder.
//
// Rows run in descending address order; the fields of a register follow one
// another from the highest position down. A field's width 0 means "from
// netLsb to the top of the net". Two rows differ from the layout the tables
// were first written with: SPL (0x5D) and the write field of UDR0 (0xC6)
// have width 8 rather than 0, so that a one-byte host write of SPL does not
// clear the bits SPH owns, and a write of UDR0 does not clear the transmit
// net's bit 8 that UCSR0B bit 0 shows.
#include "families/ua/register_map.h"

#include <memory>
#include <sstream>

#include "families/ua/chip/net_names.h"
#include "framework/export.h"

namespace {

using ua::kInvert;
using ua::kPlain;
using ua::kRead;
using ua::kReadWrite;
using ua::kWrite;

#define UA_FIELD(width, position, netLsb, access, writeMode, net) \
  {width, position, netLsb, 0, access, writeMode, ua::djbHash(UA_IO_NET_PATH(net))}

constexpr RegisterDescription kRegisterRows[] = {
    {"OSCTST", 0xF7, 1},
    {"TEMPCAL2", 0xF1, 1},
    {"TEMPCAL", 0xF0, 1},
    {"TOCPMSA1", 0xE9, 1},
    {"TOCPMSA0", 0xE8, 1},
    {"TOCPMCOE", 0xE2, 1},
    {"DIDR3", 0xDF, 1},
    {"DIDR2", 0xDE, 1},
    {"UDR0", 0xC6, 2},
    {"UBRR0H", 0xC5, 1},
    {"UBRR0L", 0xC4, 1},
    {"UCSR0D", 0xC3, 3},
    {"UCSR0C", 0xC2, 5},
    {"UCSR0B", 0xC1, 8},
    {"UCSR0A", 0xC0, 8},
    {"TWSD", 0xBD, 1},
    {"TWSA", 0xBC, 1},
    {"TWSAM", 0xBB, 1},
    {"TWSSRA", 0xBA, 6},
    {"TWSCRB", 0xB9, 4},
    {"TWSCRA", 0xB8, 1},
    {"OCR1BH", 0x8B, 1},
    {"OCR1BL", 0x8A, 1},
    {"OCR1AH", 0x89, 1},
    {"OCR1AL", 0x88, 1},
    {"ICR1H", 0x87, 1},
    {"ICR1L", 0x86, 1},
    {"TCNT1H", 0x85, 1},
    {"TCNT1L", 0x84, 1},
    {"TCCR1B", 0x81, 4},
    {"TCCR1A", 0x80, 3},
    {"DIDR1", 0x7F, 1},
    {"DIDR0", 0x7E, 1},
    {"ADMUXB", 0x7D, 4},
    {"ADMUXA", 0x7C, 5},
    {"ADCSRB", 0x7B, 5},
    {"ADCSRA", 0x7A, 6},
    {"ADCH", 0x79, 1},
    {"ADCL", 0x78, 1},
    {"CICAL", 0x76, 1},
    {"CCCAL", 0x75, 2},
    {"CTSCSR", 0x74, 7},
    {"PCMSK3", 0x73, 1},
    {"TIMSK1", 0x6F, 3},
    {"TIMSK0", 0x6E, 3},
    {"PCMSK2", 0x6D, 1},
    {"PCMSK1", 0x6C, 1},
    {"PCMSK0", 0x6B, 1},
    {"EICRA", 0x69, 1},
    {"PCICR", 0x68, 1},
    {"OSCCAL32", 0x67, 1},
    {"OSCCAL", 0x66, 2},
    {"PRR", 0x64, 1},
    {"CLKPR", 0x61, 1},
    {"WDTCSR", 0x60, 5},
    {"SREG", 0x5F, 1},
    {"SPH", 0x5E, 1},
    {"SPL", 0x5D, 1},
    {"SPMCSR", 0x57, 8},
    {"CCP", 0x56, 1},
    {"MCUCR", 0x55, 1},
    {"MCUSR", 0x54, 5},
    {"SMCR", 0x53, 2},
    {"SZCSR", 0x52, 6},
    {"KLDR", 0x51, 1},
    {"ACSRA", 0x50, 7},
    {"ACSRB", 0x4F, 5},
    {"SPDR", 0x4E, 1},
    {"SPSR", 0x4D, 3},
    {"SPCR", 0x4C, 7},
    {"GPIOR2", 0x4B, 1},
    {"GPIOR1", 0x4A, 1},
    {"OCR0B", 0x48, 1},
    {"OCR0A", 0x47, 1},
    {"TCNT0", 0x46, 1},
    {"TCCR0B", 0x45, 2},
    {"TCCR0A", 0x44, 3},
    {"GTCCR", 0x43, 2},
    {"EEARL", 0x41, 1},
    {"EEDR", 0x40, 1},
    {"EECR", 0x3F, 4},
    {"GPIOR0", 0x3E, 1},
    {"EIMSK", 0x3D, 1},
    {"EIFR", 0x3C, 1},
    {"PCIFR", 0x3B, 1},
    {"TIFR1", 0x36, 2},
    {"TIFR0", 0x35, 3},
    {"PORTHDE", 0x34, 1},
    {"PUED", 0x2F, 1},
    {"PORTD", 0x2E, 1},
    {"DDRD", 0x2D, 1},
    {"PIND", 0x2C, 1},
    {"PUEC", 0x2B, 1},
    {"PORTC", 0x2A, 1},
    {"DDRC", 0x29, 1},
    {"PINC", 0x28, 1},
    {"PUEB", 0x27, 1},
    {"PORTB", 0x26, 1},
    {"DDRB", 0x25, 1},
    {"PINB", 0x24, 1},
    {"PUEA", 0x23, 1},
    {"PORTA", 0x22, 1},
    {"DDRA", 0x21, 1},
    {"PINA", 0x20, 1},
};

constexpr BitfieldDescription kBitfieldRows[] = {
    // OSCTST
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, osctst),
    // TEMPCAL2
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tempcal2),
    // TEMPCAL
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tempcal),
    // TOCPMSA1
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tocpmsa1),
    // TOCPMSA0
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tocpmsa0),
    // TOCPMCOE
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tocpmcoe),
    // DIDR3
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, didr3),
    // DIDR2
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, didr2),
    // UDR0
    UA_FIELD(0, 0, 0, kRead, kPlain, udr0_rx),
    UA_FIELD(8, 0, 0, kWrite, kPlain, udr0_tx),
    // UBRR0H
    UA_FIELD(4, 0, 8, kReadWrite, kPlain, ubrr0),
    // UBRR0L
    UA_FIELD(8, 0, 0, kReadWrite, kPlain, ubrr0),
    // UCSR0D
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, ucsr0d_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, ucsr0d_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, ucsr0d_5),
    // UCSR0C
    UA_FIELD(2, 6, 0, kReadWrite, kPlain, ucsr0c_6),
    UA_FIELD(2, 4, 0, kReadWrite, kPlain, ucsr0c_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, ucsr0c_3),
    UA_FIELD(2, 1, 0, kReadWrite, kPlain, ucsr0c_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ucsr0c_0),
    // UCSR0B
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, ucsr0b_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, ucsr0b_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, ucsr0b_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, ucsr0b_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, ucsr0b_3),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, ucsr0b_2),
    UA_FIELD(0, 1, 8, kRead, kPlain, udr0_rx),
    UA_FIELD(0, 0, 8, kReadWrite, kPlain, udr0_tx),
    // UCSR0A
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, ucsr0a_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, ucsr0a_6),
    UA_FIELD(0, 5, 0, kRead, kPlain, ucsr0a_5),
    UA_FIELD(0, 4, 0, kRead, kPlain, ucsr0a_4),
    UA_FIELD(0, 3, 0, kRead, kPlain, ucsr0a_3),
    UA_FIELD(0, 2, 0, kRead, kPlain, ucsr0a_2),
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, ucsr0a_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ucsr0a_0),
    // TWSD
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, twsd),
    // TWSA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, twsa),
    // TWSAM
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, twsam),
    // TWSSRA
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, twssra_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, twssra_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, twssra_4),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, twssra_2),
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, twssra_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, twssra_0),
    // TWSCRB
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, twscrb_3),
    UA_FIELD(0, 2, 0, kRead, kPlain, twscrb_2r),
    UA_FIELD(0, 2, 0, kWrite, kInvert, twscrb_2w),
    UA_FIELD(2, 0, 0, kWrite, kPlain, twscrb_0),
    // TWSCRA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, twscra),
    // OCR1BH
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ocr1bh),
    // OCR1BL
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ocr1bl),
    // OCR1AH
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ocr1ah),
    // OCR1AL
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ocr1al),
    // ICR1H
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, icr1h),
    // ICR1L
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, icr1l),
    // TCNT1H
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tcnt1h),
    // TCNT1L
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tcnt1l),
    // TCCR1B
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, tccr1b_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, tccr1b_6),
    UA_FIELD(2, 3, 0, kReadWrite, kPlain, tccr1b_3),
    UA_FIELD(3, 0, 0, kReadWrite, kPlain, tccr1b_0),
    // TCCR1A
    UA_FIELD(2, 6, 0, kReadWrite, kPlain, tccr1a_6),
    UA_FIELD(2, 4, 0, kReadWrite, kPlain, tccr1a_4),
    UA_FIELD(2, 0, 0, kReadWrite, kPlain, tccr1a_0),
    // DIDR1
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, didr1),
    // DIDR0
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, didr0),
    // ADMUXB
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, admuxb_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, admuxb_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, admuxb_3),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, admuxb_0),
    // ADMUXA
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, admuxa_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, admuxa_3),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, admuxa_2),
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, admuxa_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, admuxa_0),
    // ADCSRB
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, adcsrb_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, adcsrb_6),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, adcsrb_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, adcsrb_3),
    UA_FIELD(3, 0, 0, kReadWrite, kPlain, adcsrb_0),
    // ADCSRA
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, adcsra_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, adcsra_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, adcsra_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, adcsra_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, adcsra_3),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, adcsra_0),
    // ADCH
    UA_FIELD(0, 0, 8, kRead, kPlain, adc),
    // ADCL
    UA_FIELD(8, 0, 0, kRead, kPlain, adc),
    // CICAL
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, cical),
    // CCCAL
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, cccal_4),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, cccal_0),
    // CTSCSR
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, ctscsr_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, ctscsr_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, ctscsr_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, ctscsr_4),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, ctscsr_2),
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, ctscsr_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ctscsr_0),
    // PCMSK3
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pcmsk3),
    // TIMSK1
    UA_FIELD(1, 5, 0, kReadWrite, kPlain, timsk1_5),
    UA_FIELD(2, 1, 0, kReadWrite, kPlain, timsk1_1),
    UA_FIELD(1, 0, 0, kReadWrite, kPlain, timsk1_0),
    // TIMSK0
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, timsk0_2),
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, timsk0_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, timsk0_0),
    // PCMSK2
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pcmsk2),
    // PCMSK1
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pcmsk1),
    // PCMSK0
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pcmsk0),
    // EICRA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, eicra),
    // PCICR
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pcicr),
    // OSCCAL32
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, osccal32),
    // OSCCAL
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, osccal_7),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, osccal_0),
    // PRR
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, prr),
    // CLKPR
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, clkpr),
    // WDTCSR
    UA_FIELD(1, 7, 0, kReadWrite, kPlain, wdtcsr_7),
    UA_FIELD(1, 6, 0, kReadWrite, kPlain, wdtcsr_6),
    UA_FIELD(1, 5, 3, kReadWrite, kPlain, wdp),
    UA_FIELD(1, 3, 0, kReadWrite, kPlain, wdtcsr_3),
    UA_FIELD(3, 0, 0, kReadWrite, kPlain, wdp),
    // SREG
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, sreg),
    // SPH
    UA_FIELD(0, 0, 8, kReadWrite, kPlain, sp),
    // SPL
    UA_FIELD(8, 0, 0, kReadWrite, kPlain, sp),
    // SPMCSR
    UA_FIELD(1, 7, 0, kReadWrite, kPlain, spmcsr_7),
    UA_FIELD(1, 6, 0, kReadWrite, kPlain, spmcsr_6),
    UA_FIELD(1, 5, 0, kReadWrite, kPlain, spmcsr_5),
    UA_FIELD(1, 4, 0, kReadWrite, kPlain, spmcsr_4),
    UA_FIELD(1, 3, 0, kReadWrite, kPlain, spmcsr_3),
    UA_FIELD(1, 2, 0, kReadWrite, kPlain, spmcsr_2),
    UA_FIELD(1, 1, 0, kReadWrite, kPlain, spmcsr_1),
    UA_FIELD(1, 0, 0, kReadWrite, kPlain, spmcsr_0),
    // CCP
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ccp),
    // MCUCR
    UA_FIELD(1, 1, 0, kReadWrite, kPlain, mcucr),
    // MCUSR
    UA_FIELD(1, 4, 0, kReadWrite, kPlain, mcusr_4),
    UA_FIELD(1, 3, 0, kReadWrite, kPlain, mcusr_3),
    UA_FIELD(1, 2, 0, kReadWrite, kPlain, mcusr_2),
    UA_FIELD(1, 1, 0, kReadWrite, kPlain, mcusr_1),
    UA_FIELD(1, 0, 0, kReadWrite, kPlain, mcusr_0),
    // SMCR
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, smcr_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, smcr_0),
    // SZCSR
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, szcsr_6),
    UA_FIELD(2, 4, 0, kReadWrite, kPlain, szcsr_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, szcsr_3),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, szcsr_2),
    UA_FIELD(0, 1, 0, kReadWrite, kPlain, szcsr_1),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, szcsr_0),
    // KLDR
    UA_FIELD(8, 0, 1, kReadWrite, kPlain, kldr),
    // ACSRA
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, acsra_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, acsra_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, acsra_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, acsra_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, acsra_3),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, acsra_2),
    UA_FIELD(2, 0, 0, kReadWrite, kPlain, acsra_0),
    // ACSRB
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, acsrb_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, acsrb_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, acsrb_5),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, acsrb_2),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, acsrb_0),
    // SPDR
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, spdr),
    // SPSR
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, spsr_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, spsr_6),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, spsr_0),
    // SPCR
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, spcr_7),
    UA_FIELD(0, 6, 0, kReadWrite, kPlain, spcr_6),
    UA_FIELD(0, 5, 0, kReadWrite, kPlain, spcr_5),
    UA_FIELD(0, 4, 0, kReadWrite, kPlain, spcr_4),
    UA_FIELD(0, 3, 0, kReadWrite, kPlain, spcr_3),
    UA_FIELD(0, 2, 0, kReadWrite, kPlain, spcr_2),
    UA_FIELD(2, 0, 0, kReadWrite, kPlain, spcr_0),
    // GPIOR2
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, gpior2),
    // GPIOR1
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, gpior1),
    // OCR0B
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ocr0b),
    // OCR0A
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ocr0a),
    // TCNT0
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, tcnt0),
    // TCCR0B
    UA_FIELD(1, 3, 2, kReadWrite, kPlain, wgm0),
    UA_FIELD(3, 0, 0, kReadWrite, kPlain, tccr0b_0),
    // TCCR0A
    UA_FIELD(2, 6, 0, kReadWrite, kPlain, tccr0a_6),
    UA_FIELD(2, 4, 0, kReadWrite, kPlain, tccr0a_4),
    UA_FIELD(2, 0, 0, kReadWrite, kPlain, wgm0),
    // GTCCR
    UA_FIELD(0, 7, 0, kReadWrite, kPlain, gtccr_7),
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, gtccr_0),
    // EEARL
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, eearl),
    // EEDR
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, eedr),
    // EECR
    UA_FIELD(2, 4, 0, kReadWrite, kPlain, eecr_4),
    UA_FIELD(1, 3, 0, kReadWrite, kPlain, eecr_3),
    UA_FIELD(1, 2, 0, kReadWrite, kPlain, eecr_2),
    UA_FIELD(2, 0, 0, kReadWrite, kPlain, eecr_0),
    // GPIOR0
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, gpior0),
    // EIMSK
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, eimsk),
    // EIFR
    UA_FIELD(0, 0, 0, kRead, kPlain, eifr),
    // PCIFR
    UA_FIELD(4, 0, 0, kReadWrite, kPlain, pcifr),
    // TIFR1
    UA_FIELD(2, 1, 0, kReadWrite, kPlain, tifr1_1),
    UA_FIELD(1, 0, 0, kReadWrite, kPlain, tifr1_0),
    // TIFR0
    UA_FIELD(1, 2, 0, kReadWrite, kPlain, tifr0_2),
    UA_FIELD(1, 1, 0, kReadWrite, kPlain, tifr0_1),
    UA_FIELD(1, 0, 0, kReadWrite, kPlain, tifr0_0),
    // PORTHDE
    UA_FIELD(1, 2, 0, kReadWrite, kPlain, porthde),
    // PUED
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pued),
    // PORTD
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, portd),
    // DDRD
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ddrd),
    // PIND
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pind),
    // PUEC
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, puec),
    // PORTC
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, portc),
    // DDRC
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ddrc),
    // PINC
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pinc),
    // PUEB
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pueb),
    // PORTB
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, portb),
    // DDRB
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ddrb),
    // PINB
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pinb),
    // PUEA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, puea),
    // PORTA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, porta),
    // DDRA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, ddra),
    // PINA
    UA_FIELD(0, 0, 0, kReadWrite, kPlain, pina),
};

#undef UA_FIELD

constexpr uint32_t kRegisterCount = sizeof(kRegisterRows) / sizeof(kRegisterRows[0]);
constexpr uint32_t kBitfieldCount = sizeof(kBitfieldRows) / sizeof(kBitfieldRows[0]);

constexpr uint32_t fieldSum() {
  uint32_t n = 0;
  for (const RegisterDescription& r : kRegisterRows) n += r.bitfieldCount;
  return n;
}
static_assert(kRegisterCount == 104, "register rows");
static_assert(kBitfieldCount == 215 && fieldSum() == kBitfieldCount, "field rows");

std::string hex(uint32_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

}  // namespace

extern "C" {
const RegisterDescription* regDescriptions = kRegisterRows;
const uint32_t regDescriptionCount = kRegisterCount;
const BitfieldDescription* bitfieldDescriptions = kBitfieldRows;
const uint32_t bitfieldDescriptionCount = kBitfieldCount;
const RegisterDescription* sysRegDescriptions = nullptr;
const uint32_t sysRegDescriptionCount = 0;
}

Bitfield* BitfieldDescription::createBitfield(
    carbon_model_descr* model, CarbonDatabase* db,
    const std::map<unsigned, const CarbonDatabaseNode*>& nodes) const {
  auto it = nodes.find(netHash);
  if (it == nodes.end()) throw std::runtime_error("Net not found. Hash=0x" + hex(netHash));
  const CarbonDatabaseNode* node = it->second;
  const int32_t w = carbonDBGetWidth(db, node);
  const int32_t l = carbonDBGetLSB(db, node);
  const int32_t room = w + l - static_cast<int32_t>(netLsb);
  uint32_t fieldWidth = width;
  if (width != 0 && static_cast<int32_t>(width) > room)
    throw std::runtime_error("Bitfield placed in invalid position [" +
                             std::to_string(width + netLsb - 1) + ":" + std::to_string(netLsb) +
                             "] of underlying Verilog net of size " + std::to_string(w));
  if (width == 0) fieldWidth = room > 0 ? static_cast<uint32_t>(room) : 0;
  auto access = static_cast<ua::AccessMode>(accessMode);
  auto mode = static_cast<ua::WriteMode>(writeMode);
  if (carbonDBIs2DArray(db, node)) {
    CarbonMemory* mem = carbonFindMemory(model, carbonDBNodeGetFullName(db, node));
    unsigned bit = netLsb + carbonGetMemoryRowLSB(mem) - l;
    return new MemoryBitfield(fieldWidth, position, bit, memoryRow, mem, model, access, mode);
  }
  return new NetBitfield(fieldWidth, position, netLsb, carbonDBGetCarbonNet(db, node), model,
                         access, mode);
}

namespace ua {

void mapNodesByHash(CarbonDatabase* db, NodeMap& nodes) {
  CarbonDatabaseNodeIter* iter = carbonDBLoopMatching(db, "*.*");
  while (const CarbonDatabaseNode* node = carbonDBNodeIterNext(iter))
    nodes[djbHash(carbonDBNodeGetFullName(db, node))] = node;
  carbonDBFreeNodeIter(iter);
}

void addRegister(carbon_model_descr* model, CarbonDatabase* db, const NodeMap& nodes,
                 const RegisterDescription& row, unsigned& nextField,
                 std::map<unsigned, Register*>& regs) {
  std::unique_ptr<BasicRegister> reg(new BasicRegister(row.name, row.address));
  for (uint32_t i = 0; i < row.bitfieldCount; ++i)
    reg->addBitfield(bitfieldDescriptions[nextField++].createBitfield(model, db, nodes));
  auto it = regs.find(reg->address());
  if (it != regs.end()) {
    delete it->second;
    it->second = reg.release();
  } else {
    unsigned address = reg->address();
    regs[address] = reg.release();
  }
}

void addRegisters(carbon_model_descr* model, CarbonDatabase* db, const NodeMap& nodes,
                  unsigned& nextField, std::map<unsigned, Register*>& regs) {
  for (uint32_t i = 0; i < regDescriptionCount; ++i)
    addRegister(model, db, nodes, regDescriptions[i], nextField, regs);
}

void addSystemRegisters(carbon_model_descr* model, CarbonDatabase* db, const NodeMap& nodes,
                        unsigned& nextField, std::map<unsigned, Register*>& regs) {
  for (uint32_t i = 0; i < sysRegDescriptionCount; ++i)
    addRegister(model, db, nodes, sysRegDescriptions[i], nextField, regs);
}

namespace {

// Builds into a scratch map first, so a failure frees what was built and
// leaves the caller's map untouched.
template <typename Build>
void buildInto(std::map<unsigned, Register*>& regs, Build build) {
  std::map<unsigned, Register*> built;
  try {
    build(built);
  } catch (...) {
    for (auto& entry : built) delete entry.second;
    throw;
  }
  for (auto& entry : built) {
    auto it = regs.find(entry.first);
    if (it != regs.end()) delete it->second;
    regs[entry.first] = entry.second;
  }
}

}  // namespace

void createRegisterMap(carbon_model_descr* model, CarbonDatabase* db,
                       std::map<unsigned, Register*>& regs) {
  NodeMap nodes;
  mapNodesByHash(db, nodes);
  unsigned nextField = 0;
  buildInto(regs, [&](std::map<unsigned, Register*>& out) {
    addRegisters(model, db, nodes, nextField, out);
  });
}

void createRegisterMap(carbon_model_descr* model, CarbonDatabase* db,
                       std::map<unsigned, Register*>& regs, std::map<unsigned, Register*>& sysRegs) {
  NodeMap nodes;
  mapNodesByHash(db, nodes);
  unsigned nextField = 0;
  buildInto(regs, [&](std::map<unsigned, Register*>& out) {
    addRegisters(model, db, nodes, nextField, out);
  });
  buildInto(sysRegs, [&](std::map<unsigned, Register*>& out) {
    addSystemRegisters(model, db, nodes, nextField, out);
  });
}

}  // namespace ua
