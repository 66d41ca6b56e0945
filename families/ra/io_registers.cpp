// The RA IO registers as a debug access reaches them, and the RA model's
// debug memory map (the regions of memory_map.h with this table). The table
// serves exactly the addresses of kIoSpans (memory_map.cpp). A debug write
// stores straight into the fields; it has none of the further effects a CPU
// write to the same address has in the unit's logic.
#include "families/ra/memory_map.h"
#include "families/ra/state.h"

namespace {

#include "families/common/bridge_map_terms.inc"
#include "families/common/qix_io_rules.inc"

// An address that takes a write and stores nothing, and reads 0.
uint8_t readsZero(const V&) { return 0; }
void storesNothing(V&, uint8_t) {}
#define IGNORED(addr) IoRegister<V> { addr, &readsZero, &storesNothing }

#define ADC_PLAIN(o) QIX_REG(0x0600 + (o), adc_regs, o)

// clang-format off
const IoRegister<V> kIoRegisters[] = {
    // Virtual ports of ports A (8 pins), B (6) and C (4)
    QIX_PORT_MIRROR_ROWS(0, 8, 0x0000), QIX_PORT_MIRROR_ROWS(1, 6, 0x0004), QIX_PORT_MIRROR_ROWS(2, 4, 0x0008),
    QIX_IO_CPU_ROWS,
    QIX_IO_RESET_SLEEP_ROWS,
    QIX_IO_CLOCK_ROWS,
    QIX_IO_SUPPLY_ROWS,
    // Voltage reference: the two stages, the control.
    RW(0x00A0, B<F<&V::ref_stage_a>, 0, 3>, B<F<&V::ref_stage_b>, 4, 3>), RW(0x00A1, B<F<&V::ref_ctrl>, 0, 3>),
    QIX_IO_WDT_INT_CRC_ROWS,
    QIX_IO_RTC_ROWS, IGNORED(0x0146),
    // Event system: four channel entries, two synchronous ones, eleven users.
    QIX_IO_EVENT_ROWS(4, 4),
    // Configurable logic: control, the sequencer control, the two look-up
    // tables' 32-bit control words.
    QIX_IO_CCL_ROWS, QIX_REG(0x01C1, ccl_reg, 0),
    QIX_IO_PORTMUX_ROWS,
    // Ports; a toggle address stores the byte. The pin controls of pins a
    // port lacks (0x0436-0x0437, 0x0454-0x0457) are served and store nothing.
    QIX_PORT_ROWS(0, 8, 0x0400, PortOp::Load), QIX_PORT_ROWS(1, 6, 0x0420, PortOp::Load),
    QIX_PORT_ROWS(2, 4, 0x0440, PortOp::Load),
    // Converter; the 10-bit result, a debug write also setting the value the
    // window comparison tests.
    ADC_PLAIN(0x00), ADC_PLAIN(0x01), ADC_PLAIN(0x02), ADC_PLAIN(0x03), ADC_PLAIN(0x04), ADC_PLAIN(0x05),
    ADC_PLAIN(0x06), ADC_PLAIN(0x08), ADC_PLAIN(0x09), ADC_PLAIN(0x0A), ADC_PLAIN(0x0B), ADC_PLAIN(0x0C),
    ADC_PLAIN(0x0D),
    RW(0x0610, Byte<F<&V::adc_result>>, AlsoWrite<Byte<F<&V::adc_compare_value>>>),
    RW(0x0611, B<F<&V::adc_result>, 0, 2, 8>, AlsoWrite<B<F<&V::adc_compare_value>, 0, 2, 8>>),
    ADC_PLAIN(0x12), ADC_PLAIN(0x13), ADC_PLAIN(0x14), ADC_PLAIN(0x15), ADC_PLAIN(0x16), ADC_PLAIN(0x17),
    // Comparator; digital-to-analog converter
    QIX_REG(0x0670, ac_regs, 0), QIX_REG(0x0672, ac_regs, 1), QIX_REG(0x0676, ac_regs, 2), QIX_REG(0x0677, ac_regs, 3),
    QIX_REG(0x0680, dac_regs, 0), QIX_REG(0x0681, dac_regs, 1), QIX_REG(0x0682, dac_regs, 2),
    QIX_IO_UART_ROWS,
    QIX_IO_TWI_SPI_ROWS,
    // 16-bit timer; 0x0A0A stores the enables its read shows (bits 6-4, 1-0).
    QIX_IO_TIMER16_ROWS, RW(0x0A0A, B<F<&V::timer_int_ctrl>, 0, 2>, B<F<&V::timer_int_ctrl>, 4, 3, 4>),
    QIX_IO_CAPT_ROWS(0, 0x0A40),
    QIX_IO_PSC_ROWS,
    QIX_IO_SYSCFG_ROWS, RW(0x0F0D, B<F<&V::cfg_0d_b0>, 0, 1>),
    QIX_IO_NVM_ROWS,
};
// clang-format on

using Regions = ra::Map<V>;

}  // namespace

namespace ra {

const MemoryMap& memoryMap() { return kivo::bridge::regionMap<Vsim_top, kIoEnd, Regions>(kIoRegisters); }

const kivo::bridge::IoRegister<Vsim_top>* ioRegisters(std::size_t* count) {
  if (count) *count = sizeof(kIoRegisters) / sizeof(kIoRegisters[0]);
  return kIoRegisters;
}

}  // namespace ra
