// The PA debug memory map: the regions of memory_map.h over the PA model
// and the table of the IO registers a debug access reaches. The registers
// are MA's (PA's system units and peripherals are MA's); IO 0x00C0-0x00CF,
// the check unit's registers, serve nothing. A debug write stores straight
// into the fields; it has none of the further effects a CPU write to the
// same address has in the unit's logic.
#include "families/pa/memory_map.h"

#include "families/common/units/io_slots.h"
#include "families/pa/constants.h"
#include "families/pa/state.h"

namespace {

#include "families/common/bridge_map_terms.inc"
#include "families/common/qix_io_rules.inc"

// Slot word k of the IO bus (31 bits).
inline uint32_t slotWord(const V& m, unsigned k) {
  return kivo::units::bits(m.io_bus_lanes, (k % pa::kSlotCount) * pa::kSlotBits, pa::kSlotBits);
}

// IO 0x0621 and 0x0651: a write stores the byte in the register and in the
// unit's byte buffer (0x060D, 0x064D); a read shows the buffer unless the
// unit's slot word has its bit set (bit 13 for the first converter, bit 11
// for the second: MA's bits 12 and 10 in the one-bit-higher layout).
uint8_t tsxResultHigh(const V& m) {
  return ((slotWord(m, pa::kSlotAdc0) >> 13) & 1u) ? m.adc0_regs[0x21] : m.adc0_regs[0x0D];
}
void tsxResultHighWrite(V& m, uint8_t d) { m.adc0_regs[0x21] = m.adc0_regs[0x0D] = d; }
uint8_t adc1ResultHigh(const V& m) {
  return ((slotWord(m, pa::kSlotAdc1) >> 11) & 1u) ? m.adc1_regs[0x11] : m.adc1_regs[0x0D];
}
void adc1ResultHighWrite(V& m, uint8_t d) { m.adc1_regs[0x11] = m.adc1_regs[0x0D] = d; }

#define ADC0_PLAIN(o) QIX_REG(0x0600 + (o), adc0_regs, o)
#define ADC1_PLAIN(o) QIX_REG(0x0640 + (o), adc1_regs, o)
#define AC_ROWS(K, BASE)                                                                            \
  QIX_REG(BASE + 0, ac_regs, 5 * (K) + 0), QIX_REG(BASE + 1, ac_regs, 5 * (K) + 1),                 \
      QIX_REG(BASE + 2, ac_regs, 5 * (K) + 2), QIX_REG(BASE + 6, ac_regs, 5 * (K) + 3),             \
      QIX_REG(BASE + 7, ac_regs, 5 * (K) + 4)
#define DAC_ROWS(K, BASE)                                                                           \
  QIX_REG(BASE + 0, dac_regs, 3 * (K) + 0), QIX_REG(BASE + 1, dac_regs, 3 * (K) + 1),               \
      QIX_REG(BASE + 2, dac_regs, 3 * (K) + 2)

// clang-format off
const IoRegister<V> kIoRegisters[] = {
    // Port mirrors (ports of 8, 8 and 6 pins; a toggle address toggles)
    QIX_PORT_MIRROR_ROWS(0, 8, 0x0000), QIX_PORT_MIRROR_ROWS(1, 8, 0x0004), QIX_PORT_MIRROR_ROWS(2, 6, 0x0008),
    QIX_IO_CPU_ROWS,
    QIX_IO_RESET_SLEEP_ROWS,
    QIX_IO_CLOCK_ROWS,
    QIX_IO_SUPPLY_ROWS,
    // Voltage reference
    RW(0x00A0, B<F<&V::vref_sel_a>, 0, 3>, B<F<&V::vref_sel_d>, 4, 3>),
    RW(0x00A1, B<F<&V::vref_enable>, 0, 6>),
    RW(0x00A2, B<F<&V::vref_sel_b>, 0, 3>, B<F<&V::vref_sel_e>, 4, 3>),
    RW(0x00A3, B<F<&V::vref_sel_c>, 0, 3>),
    QIX_IO_WDT_INT_CRC_ROWS,
    QIX_IO_RTC_ROWS, RW(0x0146, Byte<F<&V::rtc_calib_reg>>),
    // Event system
    QIX_IO_EVENT_ROWS(5, 5),
    RW(0x019D, B<E<&V::ev_async_user, 11>, 0, 3>), RW(0x019E, B<E<&V::ev_async_user, 12>, 0, 3>),
    // Configurable logic: control, four sequencer and input bytes, the two
    // look-up tables' 32-bit control words.
    QIX_IO_CCL_ROWS,
    QIX_REG(0x01C1, ccl_reg, 0), QIX_REG(0x01C2, ccl_reg, 1), QIX_REG(0x01C3, ccl_reg, 2), QIX_REG(0x01C4, ccl_reg, 3),
    QIX_IO_PORTMUX_ROWS,
    QIX_PORT_ROWS(0, 8, 0x0400, PortOp::Xor), QIX_PORT_ROWS(1, 8, 0x0420, PortOp::Xor),
    QIX_PORT_ROWS(2, 6, 0x0440, PortOp::Xor),
    // Converter at 0x0600 with the touch acquisition
    ADC0_PLAIN(0x00), ADC0_PLAIN(0x01), ADC0_PLAIN(0x02), ADC0_PLAIN(0x03), ADC0_PLAIN(0x04), ADC0_PLAIN(0x05),
    // 0x0606 shows bits 0-4 of the byte that 0x062A reads whole.
    RW(0x0606, B<E<&V::adc0_regs, 0x2A>, 0, 5>),
    ADC0_PLAIN(0x08), ADC0_PLAIN(0x09), ADC0_PLAIN(0x0A), ADC0_PLAIN(0x0B), ADC0_PLAIN(0x0C), ADC0_PLAIN(0x0D),
    // The 10-bit result; a debug write also sets the value the window
    // comparison tests.
    RW(0x0610, Byte<F<&V::adc0_result>>, AlsoWrite<Byte<F<&V::adc0_compare_value>>>),
    RW(0x0611, B<F<&V::adc0_result>, 0, 2, 8>, AlsoWrite<B<F<&V::adc0_compare_value>, 0, 2, 8>>),
    ADC0_PLAIN(0x12), ADC0_PLAIN(0x13), ADC0_PLAIN(0x14), ADC0_PLAIN(0x15), ADC0_PLAIN(0x16), ADC0_PLAIN(0x17),
    ADC0_PLAIN(0x18), ADC0_PLAIN(0x19), ADC0_PLAIN(0x1A), ADC0_PLAIN(0x1B),
    RW(0x061C, B<E<&V::adc0_regs, 0x1C>, 0, 7>), ADC0_PLAIN(0x1E), ADC0_PLAIN(0x20),
    IoRegister<V>{0x0621, &tsxResultHigh, &tsxResultHighWrite},
    ADC0_PLAIN(0x22), ADC0_PLAIN(0x23), ADC0_PLAIN(0x24), ADC0_PLAIN(0x25), ADC0_PLAIN(0x26), ADC0_PLAIN(0x27),
    ADC0_PLAIN(0x28), ADC0_PLAIN(0x29), ADC0_PLAIN(0x2A), ADC0_PLAIN(0x2B), ADC0_PLAIN(0x2C), ADC0_PLAIN(0x2D),
    // Converter at 0x0640
    ADC1_PLAIN(0x00), ADC1_PLAIN(0x01), ADC1_PLAIN(0x02), ADC1_PLAIN(0x03), ADC1_PLAIN(0x04), ADC1_PLAIN(0x05),
    ADC1_PLAIN(0x06), ADC1_PLAIN(0x08), ADC1_PLAIN(0x09), ADC1_PLAIN(0x0A), ADC1_PLAIN(0x0B), ADC1_PLAIN(0x0C),
    ADC1_PLAIN(0x0D), ADC1_PLAIN(0x10),
    IoRegister<V>{0x0651, &adc1ResultHigh, &adc1ResultHighWrite},
    ADC1_PLAIN(0x12), ADC1_PLAIN(0x13), ADC1_PLAIN(0x14), ADC1_PLAIN(0x15), ADC1_PLAIN(0x16), ADC1_PLAIN(0x17),
    // Comparators; digital-to-analog units
    AC_ROWS(0, 0x0680), AC_ROWS(1, 0x0688), AC_ROWS(2, 0x0690),
    DAC_ROWS(0, 0x06A0), DAC_ROWS(1, 0x06A8), DAC_ROWS(2, 0x06B0),
    QIX_IO_UART_ROWS,
    QIX_IO_TWI_SPI_ROWS,
    QIX_IO_TIMER16_ROWS, RW(0x0A0A, B<F<&V::timer_int_ctrl>, 0, 5>),
    QIX_IO_CAPT_ROWS(0, 0x0A40), QIX_IO_CAPT_ROWS(1, 0x0A50),
    QIX_IO_PSC_ROWS,
    QIX_IO_SYSCFG_ROWS, RW(0x0F0D, B<F<&V::cfg_0d_b0>, 0, 1>, B<F<&V::cfg_0d_b1>, 1, 1>),
    QIX_IO_NVM_ROWS,
};
// clang-format on

using Regions = pa::Map<V>;

}  // namespace

namespace pa {

const MemoryMap& memoryMap() { return kivo::bridge::regionMap<Vsim_top, kIoEnd, Regions>(kIoRegisters); }

const kivo::bridge::IoRegister<Vsim_top>* ioRegisters(std::size_t* count) {
  if (count) *count = sizeof(kIoRegisters) / sizeof(kIoRegisters[0]);
  return kIoRegisters;
}

}  // namespace pa
