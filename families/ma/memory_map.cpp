// The MA debug memory map: regions of the segments and the table of the IO
// registers that a debug access reaches, with their special read and write
// rules. A debug write stores straight into the fields; it has none of the
// further effects a CPU write to the same address has in the unit's logic.
#include "families/ma/memory_map.h"

#include "families/ma/constants.h"

#include "families/common/qix_map_regions.h"
#include "families/common/units/io_slots.h"
#include "families/ma/state.h"

namespace {

#include "families/common/bridge_map_terms.inc"

// A plain byte of a unit's register array.
#define REG(addr, ARRAY, index) RW(addr, Byte<E<&V::ARRAY, index>>)

// Slot word k of the peripheral bus (30 bits).
inline uint32_t slotWord(const V& m, unsigned k) { return kivo::units::slotWord<ma::kSlotCount>(m.io_bus_lanes, k); }

// ---------------------------------------------------------------------------
// Ports. Offsets 0x01-0x03 and 0x05-0x07 set, clear and toggle bits of the
// direction and output registers; pin registers gather the pin's 3-bit
// sense field, its pull-up bit (3) and its invert bit (7). Port 2 has 6 pins.

template <int P>
constexpr uint8_t kPinMask = P == 2 ? 0x3F : 0xFF;

enum class Op { Load, Or, AndNot, Xor };

template <int P>
struct Port {
  static uint8_t combine(uint8_t old, uint8_t d, Op op) {
    switch (op) {
      case Op::Or: return static_cast<uint8_t>(old | d);
      case Op::AndNot: return static_cast<uint8_t>(old & ~d);
      case Op::Xor: return static_cast<uint8_t>(old ^ d);
      case Op::Load: break;
    }
    return d;
  }
  static uint8_t dir(const V& m) { return m.port_dir[P]; }
  template <Op O>
  static void dirWrite(V& m, uint8_t d) { m.port_dir[P] = combine(m.port_dir[P], d, O) & kPinMask<P>; }
  static uint8_t out(const V& m) { return m.port_out[P]; }
  template <Op O>
  static void outWrite(V& m, uint8_t d) { m.port_out[P] = combine(m.port_out[P], d, O) & kPinMask<P>; }
  static uint8_t in(const V& m) { return m.port_in[P]; }
  static void inWrite(V& m, uint8_t d) { m.port_in[P] = d & kPinMask<P>; }
  static uint8_t flags(const V& m) { return m.port_flags[P]; }
  static void flagsWrite(V& m, uint8_t d) { m.port_flags[P] = d & kPinMask<P>; }
  static uint8_t ctrl(const V& m) { return m.port_ctrl[P] & 1u; }
  static void ctrlWrite(V& m, uint8_t d) { m.port_ctrl[P] = d & 1u; }
  template <int N>
  static uint8_t pin(const V& m) {
    if (N >= 6 && P == 2) return 0;
    return static_cast<uint8_t>((((m.pin_invert[P] >> N) & 1u) << 7) | (((m.pin_pullup[P] >> N) & 1u) << 3) |
                                ((m.pin_sense[P] >> (3 * N)) & 7u));
  }
  template <int N>
  static void pinWrite(V& m, uint8_t d) {
    if (N >= 6 && P == 2) return;  // served, stores nothing
    const uint8_t bit = static_cast<uint8_t>(1u << N);
    m.pin_invert[P] = static_cast<uint8_t>((m.pin_invert[P] & ~bit) | (((d >> 7) & 1u) << N));
    m.pin_pullup[P] = static_cast<uint8_t>((m.pin_pullup[P] & ~bit) | (((d >> 3) & 1u) << N));
    m.pin_sense[P] = (m.pin_sense[P] & ~(7u << (3 * N))) | (uint32_t(d & 7u) << (3 * N));
  }
};

#define PORT_ROWS(P, BASE)                                                                             \
  IoRegister<V>{BASE + 0x00, &Port<P>::dir, &Port<P>::dirWrite<Op::Load>},                             \
      IoRegister<V>{BASE + 0x01, &Port<P>::dir, &Port<P>::dirWrite<Op::Or>},                           \
      IoRegister<V>{BASE + 0x02, &Port<P>::dir, &Port<P>::dirWrite<Op::AndNot>},                       \
      IoRegister<V>{BASE + 0x03, &Port<P>::dir, &Port<P>::dirWrite<Op::Xor>},                          \
      IoRegister<V>{BASE + 0x04, &Port<P>::out, &Port<P>::outWrite<Op::Load>},                         \
      IoRegister<V>{BASE + 0x05, &Port<P>::out, &Port<P>::outWrite<Op::Or>},                           \
      IoRegister<V>{BASE + 0x06, &Port<P>::out, &Port<P>::outWrite<Op::AndNot>},                       \
      IoRegister<V>{BASE + 0x07, &Port<P>::out, &Port<P>::outWrite<Op::Xor>},                          \
      IoRegister<V>{BASE + 0x08, &Port<P>::in, &Port<P>::inWrite},                                     \
      IoRegister<V>{BASE + 0x09, &Port<P>::flags, &Port<P>::flagsWrite},                               \
      IoRegister<V>{BASE + 0x0A, &Port<P>::ctrl, &Port<P>::ctrlWrite},                                 \
      IoRegister<V>{BASE + 0x10, &Port<P>::pin<0>, &Port<P>::pinWrite<0>},                             \
      IoRegister<V>{BASE + 0x11, &Port<P>::pin<1>, &Port<P>::pinWrite<1>},                             \
      IoRegister<V>{BASE + 0x12, &Port<P>::pin<2>, &Port<P>::pinWrite<2>},                             \
      IoRegister<V>{BASE + 0x13, &Port<P>::pin<3>, &Port<P>::pinWrite<3>},                             \
      IoRegister<V>{BASE + 0x14, &Port<P>::pin<4>, &Port<P>::pinWrite<4>},                             \
      IoRegister<V>{BASE + 0x15, &Port<P>::pin<5>, &Port<P>::pinWrite<5>},                             \
      IoRegister<V>{BASE + 0x16, &Port<P>::pin<6>, &Port<P>::pinWrite<6>},                             \
      IoRegister<V>{BASE + 0x17, &Port<P>::pin<7>, &Port<P>::pinWrite<7>}

// Port mirrors at 0x0000-0x000B: direction, output, input, flags, all plain.
#define MIRROR_ROWS(P, BASE)                                                  \
  IoRegister<V>{BASE + 0, &Port<P>::dir, &Port<P>::dirWrite<Op::Load>},       \
      IoRegister<V>{BASE + 1, &Port<P>::out, &Port<P>::outWrite<Op::Load>},   \
      IoRegister<V>{BASE + 2, &Port<P>::in, &Port<P>::inWrite},               \
      IoRegister<V>{BASE + 3, &Port<P>::flags, &Port<P>::flagsWrite}

// ---------------------------------------------------------------------------
// Registers with rules of their own.

// IO 0x0141: bits 0, 2 and 3 show the control, period and compare channels
// busy (inverse of their idle flags); bit 1 the count channel busy or the
// sleep hold.
uint8_t rtcStatus(const V& m) {
  const uint8_t r = m.rtc_ready;
  return static_cast<uint8_t>((((r >> 1) & 1u) ^ 1u) | (((((r >> 0) & 1u) ^ 1u) | (m.rtc_sleep_busy & 1u)) << 1) |
                              ((((r >> 5) & 1u) ^ 1u) << 2) | ((((r >> 4) & 1u) ^ 1u) << 3));
}
// IO 0x0151: the periodic-control channel busy.
uint8_t rtcPitStatus(const V& m) { return static_cast<uint8_t>(((m.rtc_ready >> 2) & 1u) ^ 1u); }

// IO 0x0621 and 0x0651: a write stores the byte in the register and in the
// unit's byte buffer (0x060D, 0x064D); a read shows the buffer unless the
// unit's slot word has its bit set (bit 12 for slot 26, bit 10 for slot 27).
uint8_t tsxResultHigh(const V& m) {
  return ((slotWord(m, ma::kSlotAdc0) >> 12) & 1u) ? m.adc0_regs[0x21] : m.adc0_regs[0x0D];
}
void tsxResultHighWrite(V& m, uint8_t d) { m.adc0_regs[0x21] = m.adc0_regs[0x0D] = d; }
uint8_t adc1ResultHigh(const V& m) {
  return ((slotWord(m, ma::kSlotAdc1) >> 10) & 1u) ? m.adc1_regs[0x11] : m.adc1_regs[0x0D];
}
void adc1ResultHighWrite(V& m, uint8_t d) { m.adc1_regs[0x11] = m.adc1_regs[0x0D] = d; }

// IO 0x0801: bits 2-0 are bits 10-8 of the receive head (bit 2 read inverted),
// bit 6 its bit 11, bit 7 the receive-complete flag; bit 1 shows the parity
// error only while parity checking is on (IO 0x0807 bit 5).
uint8_t uartRxHigh(const V& m) {
  const unsigned h = m.uart_rx_head;
  return static_cast<uint8_t>(((h >> 8) & 1u) | ((((h >> 9) & 1u) & ((m.uart_ctrl_c >> 5) & 1u)) << 1) |
                              ((((h >> 10) & 1u) ^ 1u) << 2) | (((h >> 11) & 1u) << 6) | ((m.uart_rxc & 1u) << 7));
}
void uartRxHighWrite(V& m, uint8_t d) {
  m.uart_rx_head = static_cast<uint16_t>((m.uart_rx_head & 0x00FFu) | (uint16_t(d & 7u) << 8) |
                                         (uint16_t((d >> 6) & 1u) << 11));
  m.uart_rxc = (d >> 7) & 1u;
}

// IO 0x0823 and 0x0824: a debug write reaches the buffered-mode flags and the
// receive buffer; a read shows them while spi_alt_select is 1, and the
// normal-mode flags and the received byte otherwise.
uint8_t spiFlags(const V& m) {
  const bool alt = m.spi_alt_select & 1u;
  const unsigned b7 = alt ? m.spi_rxc : m.spi_if;
  const unsigned b6 = alt ? m.spi_txc : m.spi_wrcol;
  return static_cast<uint8_t>(((b7 & 1u) << 7) | ((b6 & 1u) << 6) | ((m.spi_dre & 1u) << 5) |
                              ((m.spi_ssif & 1u) << 4) | (m.spi_bufovf & 1u));
}
void spiFlagsWrite(V& m, uint8_t d) {
  m.spi_rxc = (d >> 7) & 1u;
  m.spi_txc = (d >> 6) & 1u;
  m.spi_dre = (d >> 5) & 1u;
  m.spi_ssif = (d >> 4) & 1u;
  m.spi_bufovf = d & 1u;
}
uint8_t spiData(const V& m) { return (m.spi_alt_select & 1u) ? m.spi_rx_buffer : m.spi_rx_data; }
void spiDataWrite(V& m, uint8_t d) { m.spi_rx_buffer = d; }

// IO 0x0A41/0x0A51: bit 0 of the 3-bit mode field; a write clears bits 1-2.
template <int T>
struct CaptMode {
  static uint8_t read(const V& m) {
    return static_cast<uint8_t>((m.capt_mode[T] & 1u) | ((m.capt_output_enable[T] & 1u) << 4) |
                                ((m.capt_output_init[T] & 1u) << 5) | ((m.capt_async[T] & 1u) << 6));
  }
  static void write(V& m, uint8_t d) {
    m.capt_mode[T] = d & 1u;
    m.capt_output_enable[T] = (d >> 4) & 1u;
    m.capt_output_init[T] = (d >> 5) & 1u;
    m.capt_async[T] = (d >> 6) & 1u;
  }
};

// ---------------------------------------------------------------------------
// Units whose registers are plain bytes of one register array, by offset.

#define ADC0_PLAIN(o) REG(0x0600 + (o), adc0_regs, o)
#define ADC1_PLAIN(o) REG(0x0640 + (o), adc1_regs, o)
#define AC_ROWS(K, BASE)                                                                    \
  REG(BASE + 0, ac_regs, 5 * (K) + 0), REG(BASE + 1, ac_regs, 5 * (K) + 1),                 \
      REG(BASE + 2, ac_regs, 5 * (K) + 2), REG(BASE + 6, ac_regs, 5 * (K) + 3),             \
      REG(BASE + 7, ac_regs, 5 * (K) + 4)
#define DAC_ROWS(K, BASE) \
  REG(BASE + 0, dac_regs, 3 * (K) + 0), REG(BASE + 1, dac_regs, 3 * (K) + 1), REG(BASE + 2, dac_regs, 3 * (K) + 2)

#define CAPT_ROWS(T, BASE)                                                                              \
  RW(BASE + 0x00, B<E<&V::capt_enable, T>, 0, 1>, B<E<&V::capt_sync_update, T>, 4, 1>,                  \
     B<E<&V::capt_run_standby, T>, 6, 1>),                                                              \
      IoRegister<V>{BASE + 0x01, &CaptMode<T>::read, &CaptMode<T>::write},                              \
      RW(BASE + 0x04, B<E<&V::capt_event_enable, T>, 0, 1>, B<E<&V::capt_event_edge, T>, 4, 1>,         \
         B<E<&V::capt_filter, T>, 6, 1>),                                                               \
      RW(BASE + 0x05, B<E<&V::capt_int_enable, T>, 0, 1>), RW(BASE + 0x06, B<E<&V::capt_flag, T>, 0, 1>), \
      RW(BASE + 0x07, B<E<&V::capt_running, T>, 0, 1>), RW(BASE + 0x08, B<E<&V::capt_debug_run, T>, 0, 1>), \
      RW(BASE + 0x09, Byte<E<&V::capt_temp, T>>), RW(BASE + 0x0A, Byte<E<&V::capt_count, T>>),           \
      RW(BASE + 0x0B, Byte<E<&V::capt_count, T>, 8>), RW(BASE + 0x0C, Byte<E<&V::capt_compare, T>>),     \
      RW(BASE + 0x0D, Byte<E<&V::capt_compare, T>, 8>)

// Timer at 0x0A00: flags, shared by 0x0A0B and 0x0A0C (mask 0x73).
using TimerFlags = Reg<B<F<&V::timer_flags>, 0, 2>, B<F<&V::timer_flags>, 4, 3, 4>>;
// 16-bit register pairs: low byte, high byte.
#define PAIR(addr, ...) RW(addr, Byte<__VA_ARGS__>), RW(addr + 1, Byte<__VA_ARGS__, 8>)
// 12-bit register pairs of the timer at 0x0A80.
#define PAIR12(addr, ...) RW(addr, Byte<__VA_ARGS__>), RW(addr + 1, B<__VA_ARGS__, 0, 4, 8>)

// clang-format off
const IoRegister<V> kIoRegisters[] = {
    // Port mirrors
    MIRROR_ROWS(0, 0x0000), MIRROR_ROWS(1, 0x0004), MIRROR_ROWS(2, 0x0008),
    // General-purpose registers
    REG(0x001C, gpio_reg, 0), REG(0x001D, gpio_reg, 1), REG(0x001E, gpio_reg, 2), REG(0x001F, gpio_reg, 3),
    // CPU
    RW(0x0034, B<F<&V::ccp_state>, 0, 3>),
    PAIR(0x003D, F<&V::cpu_sp>), RW(0x003F, Byte<F<&V::cpu_sreg>>),
    // Reset controller
    RO(0x0040, B<F<&V::reset_flags>, 0, 6>),
    RW(0x0041, B<F<&V::rstctrl_swreset_pulse>, 0, 1>),
    RW(0x0042, B<F<&V::boot_rom_start>, 0, 1>, B<F<&V::rstctrl_ctrl_b1>, 1, 1>, B<F<&V::rstctrl_ctrl_b2>, 2, 1>),
    // Sleep controller
    RW(0x0050, B<F<&V::slpctrl_enable>, 0, 1>, B<F<&V::slpctrl_mode>, 1, 2>),
    // Clock controller and prescaler
    RW(0x0060, B<F<&V::clkctrl_source_select>, 0, 2>, B<F<&V::clkctrl_clock_out>, 7, 1>),
    RW(0x0061, B<F<&V::mclk_prescale_enable>, 0, 1>, B<F<&V::mclk_prescale_div>, 1, 4>),
    RW(0x0062, B<F<&V::clkctrl_lock>, 0, 1>),
    RO(0x0063, B<F<&V::clkctrl_busy>, 0, 1>, NotB<F<&V::clkctrl_prescaler_idle>, 1, 1>,
       B<F<&V::clkctrl_source_ready>, 4, 4>),
    RW(0x0064, B<F<&V::clkctrl_reg64>, 0, 1>),
    // Oscillator control
    RW(0x0070, B<F<&V::osc0_standby>, 1, 1>),
    RW(0x0071, Byte<F<&V::osc_freq_select>>),
    RW(0x0072, B<F<&V::osc0_temp_calib>, 0, 4>, B<F<&V::osc0_calib_lock>, 7, 1>),
    RW(0x0073, B<F<&V::osc0_ctrl_b0>, 0, 1>, B<F<&V::osc0_ctrl_b12>, 1, 2>),
    RW(0x0074, B<F<&V::osc_a_standby>, 1, 1>),
    RW(0x0075, B<F<&V::osc_calib_a>, 0, 4>, B<F<&V::osc_calib_a_b7>, 7, 1>),
    RW(0x0076, B<F<&V::osc_ctrl_a_b0>, 0, 1>, B<F<&V::osc_ctrl_a_b1>, 1, 1>),
    RW(0x0078, B<F<&V::osc1_standby>, 1, 1>),
    RW(0x0079, B<F<&V::osc1_calib>, 0, 6>),
    RW(0x007A, B<F<&V::osc1_ctrl_b0>, 0, 1>, B<F<&V::osc1_ctrl_b1>, 1, 1>),
    RW(0x007C, B<F<&V::osc2_enable>, 0, 1>, B<F<&V::osc2_ctrl_b1>, 1, 1>, B<F<&V::osc2_select>, 2, 1>,
       B<F<&V::osc2_startup>, 4, 2>),
    RW(0x007D, B<F<&V::osc2_ctrl2_b0>, 0, 1>, B<F<&V::osc2_ctrl2_b1>, 1, 1>, B<F<&V::osc2_ctrl2_b2>, 2, 1>,
       B<F<&V::osc2_ctrl2_b7>, 7, 1>),
    // Voltage monitor
    RW(0x0080, B<F<&V::bod_sleep_mode>, 0, 2>, B<F<&V::mon_mode80>, 2, 2>, B<F<&V::bod_sample_freq>, 4, 1>),
    RW(0x0081, B<F<&V::mon_ctrl81>, 0, 3>),
    RW(0x0082, B<F<&V::mon_ctrl82>, 0, 3>),
    RW(0x0083, B<F<&V::bod_status>, 0, 2>),
    RW(0x0084, B<F<&V::bod_reset_disable>, 0, 1>, B<F<&V::bod_test_bits>, 1, 2>, B<F<&V::bod_test_field>, 4, 2>,
       B<F<&V::mon_status84>, 7, 1>),
    RW(0x0088, B<F<&V::vlm_level>, 0, 2>),
    RW(0x0089, B<F<&V::vlm_int_enable>, 0, 1>, B<F<&V::vlm_config>, 1, 2>),
    RW(0x008A, B<F<&V::vlm_flag>, 0, 1>),
    RW(0x008B, B<F<&V::vlm_status>, 0, 1>),
    RW(0x0090, B<F<&V::mon_ctrl90>, 0, 1>),
    RW(0x0091, B<F<&V::mon_ctrl91>, 0, 7>),
    RW(0x0092, B<F<&V::mon_ctrl92>, 0, 5>),
    // Voltage reference
    RW(0x00A0, B<F<&V::vref_sel_a>, 0, 3>, B<F<&V::vref_sel_d>, 4, 3>),
    RW(0x00A1, B<F<&V::vref_enable>, 0, 6>),
    RW(0x00A2, B<F<&V::vref_sel_b>, 0, 3>, B<F<&V::vref_sel_e>, 4, 3>),
    RW(0x00A3, B<F<&V::vref_sel_c>, 0, 3>),
    // Watchdog
    RW(0x0100, Byte<F<&V::wdt_ctrl_reg>>),
    RW(0x0101, ReadOnly<NotB<F<&V::wdt_idle_b>, 0, 1>>, B<F<&V::wdt_lock>, 7, 1>),
    // Interrupt controller
    RW(0x0110, B<F<&V::int_control_a>, 0, 1>, B<F<&V::int_control_a>, 5, 2, 5>),
    RW(0x0111, B<F<&V::int_status>, 0, 2>, B<F<&V::int_status>, 7, 1, 7>),
    RW(0x0112, B<F<&V::int_rr_start>, 0, 5>), RW(0x0113, B<F<&V::int_lvl1_vector>, 0, 5>),
    // Memory scan (CRC)
    PAIR(0x0120, F<&V::crc_control>), RW(0x0122, Byte<F<&V::crc_status>>),
    // Real-time counter
    RW(0x0140, B<F<&V::rtc_ctrl_reg>, 0, 1>, B<F<&V::rtc_ctrl_reg>, 3, 5, 3>),
    IoRegister<V>{0x0141, &rtcStatus, nullptr},
    RW(0x0142, B<F<&V::rtc_int_ctrl>, 0, 2>), RW(0x0143, B<F<&V::rtc_flags>, 0, 2>),
    RW(0x0144, Byte<F<&V::rtc_temp>>), RW(0x0145, B<F<&V::rtc_debug_ctrl>, 0, 1>),
    RW(0x0146, Byte<F<&V::rtc_calib_reg>>), RW(0x0147, B<F<&V::rtc_clock_sel>, 0, 2>),
    PAIR(0x0148, F<&V::rtc_count_reg>), PAIR(0x014A, F<&V::rtc_period_reg>), PAIR(0x014C, F<&V::rtc_compare_reg>),
    RW(0x0150, B<F<&V::rtc_periodic_ctrl_reg>, 0, 1>, B<F<&V::rtc_periodic_ctrl_reg>, 3, 4, 3>),
    IoRegister<V>{0x0151, &rtcPitStatus, nullptr},
    RW(0x0152, B<F<&V::rtc_pit_int_ctrl>, 0, 1>), RW(0x0153, B<F<&V::rtc_pit_flags>, 0, 1>),
    RW(0x0155, B<F<&V::rtc_periodic_dbg>, 0, 1>),
    // Event system
    RW(0x0180, B<F<&V::ev_strobe_async>, 0, 4>), RW(0x0181, B<F<&V::ev_strobe_sync>, 0, 2>),
    RW(0x0182, B<E<&V::ev_async_gen, 0>, 0, 5>), RW(0x0183, B<E<&V::ev_async_gen, 1>, 0, 5>),
    RW(0x0184, B<E<&V::ev_async_gen, 2>, 0, 5>), RW(0x0185, B<E<&V::ev_async_gen, 3>, 0, 5>),
    RW(0x018A, B<E<&V::ev_sync_gen, 0>, 0, 5>), RW(0x018B, B<E<&V::ev_sync_gen, 1>, 0, 5>),
    RW(0x0192, B<E<&V::ev_async_user, 0>, 0, 3>), RW(0x0193, B<E<&V::ev_async_user, 1>, 0, 3>),
    RW(0x0194, B<E<&V::ev_async_user, 2>, 0, 3>), RW(0x0195, B<E<&V::ev_async_user, 3>, 0, 3>),
    RW(0x0196, B<E<&V::ev_async_user, 4>, 0, 3>), RW(0x0197, B<E<&V::ev_async_user, 5>, 0, 3>),
    RW(0x0198, B<E<&V::ev_async_user, 6>, 0, 3>), RW(0x0199, B<E<&V::ev_async_user, 7>, 0, 3>),
    RW(0x019A, B<E<&V::ev_async_user, 8>, 0, 3>), RW(0x019B, B<E<&V::ev_async_user, 9>, 0, 3>),
    RW(0x019C, B<E<&V::ev_async_user, 10>, 0, 3>), RW(0x019D, B<E<&V::ev_async_user, 11>, 0, 3>),
    RW(0x019E, B<E<&V::ev_async_user, 12>, 0, 3>),
    RW(0x01A2, B<E<&V::ev_sync_user, 0>, 0, 2>), RW(0x01A3, B<E<&V::ev_sync_user, 1>, 0, 2>),
    // Configurable logic: control, four sequencer and input bytes, the two
    // look-up tables' 32-bit control words.
    RW(0x01C0, Byte<F<&V::ccl_ctrl>>),
    REG(0x01C1, ccl_reg, 0), REG(0x01C2, ccl_reg, 1), REG(0x01C3, ccl_reg, 2), REG(0x01C4, ccl_reg, 3),
    RW(0x01C5, Byte<E<&V::ccl_lut_word, 0>, 0>), RW(0x01C6, Byte<E<&V::ccl_lut_word, 0>, 8>),
    RW(0x01C7, Byte<E<&V::ccl_lut_word, 0>, 16>), RW(0x01C8, Byte<E<&V::ccl_lut_word, 0>, 24>),
    RW(0x01C9, Byte<E<&V::ccl_lut_word, 1>, 0>), RW(0x01CA, Byte<E<&V::ccl_lut_word, 1>, 8>),
    RW(0x01CB, Byte<E<&V::ccl_lut_word, 1>, 16>), RW(0x01CC, Byte<E<&V::ccl_lut_word, 1>, 24>),
    // Port multiplexer
    REG(0x0200, portmux_reg, 0), REG(0x0201, portmux_reg, 1), REG(0x0202, portmux_reg, 2), REG(0x0203, portmux_reg, 3),
    // Ports
    PORT_ROWS(0, 0x0400), PORT_ROWS(1, 0x0420), PORT_ROWS(2, 0x0440),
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
    // Comparators
    AC_ROWS(0, 0x0680), AC_ROWS(1, 0x0688), AC_ROWS(2, 0x0690),
    // Digital-to-analog units
    DAC_ROWS(0, 0x06A0), DAC_ROWS(1, 0x06A8), DAC_ROWS(2, 0x06B0),
    // Serial unit at 0x0800
    RW(0x0800, Byte<F<&V::uart_rx_head>>),
    IoRegister<V>{0x0801, &uartRxHigh, &uartRxHighWrite},
    RW(0x0802, Byte<F<&V::uart_tx_data>>), RW(0x0803, B<F<&V::uart_tx_data>, 0, 1, 8>),
    RW(0x0804, B<F<&V::uart_status>, 0, 2>, B<F<&V::uart_status>, 3, 5, 3>),
    RW(0x0805, Byte<F<&V::uart_ctrl_a>>), RW(0x0806, Byte<F<&V::uart_ctrl_b>>), RW(0x0807, Byte<F<&V::uart_ctrl_c>>),
    PAIR(0x0808, F<&V::uart_baud>),
    RW(0x080B, B<F<&V::uart_debug_ctrl>, 0, 1>, B<F<&V::uart_debug_ctrl>, 7, 1, 7>),
    RW(0x080C, B<F<&V::uart_event_ctrl>, 0, 1>),
    RW(0x080D, Byte<F<&V::uart_tx_pulse_len>>), RW(0x080E, Byte<F<&V::uart_rx_pulse_len>>),
    // Two-wire serial interface
    RW(0x0810, B<F<&V::tw_ctrl>, 0, 5>), RW(0x0811, B<F<&V::tw_dual_ctrl>, 1, 3, 1>),
    RW(0x0812, B<F<&V::tw_debug_ctrl>, 0, 1>),
    RW(0x0813, B<F<&V::tw_host_ctrl_a>, 0, 5>, B<F<&V::tw_host_ctrl_a>, 6, 2, 6>),
    RW(0x0814, B<F<&V::tw_host_ctrl_b>, 0, 4>), RW(0x0815, Byte<F<&V::tw_host_status>>),
    RW(0x0816, Byte<F<&V::tw_host_baud>>), RW(0x0817, Byte<F<&V::tw_host_addr>>),
    RW(0x0818, Byte<F<&V::tw_host_data>>),
    RW(0x0819, B<F<&V::tw_client_ctrl_a>, 0, 3>, B<F<&V::tw_client_ctrl_a>, 5, 3, 5>),
    RW(0x081A, B<F<&V::tw_client_ctrl_b>, 1, 2>, AlsoWrite<B<F<&V::tw_client_cmd_b0>, 0, 1>>),
    RW(0x081B, Byte<F<&V::tw_client_status>>), RW(0x081C, Byte<F<&V::tw_client_addr>>),
    RW(0x081D, Byte<F<&V::tw_client_data>>), RW(0x081E, Byte<F<&V::tw_client_addr_mask>>),
    RW(0x081F, B<F<&V::tw_test_ctrl>, 0, 1>),
    // SPI
    RW(0x0820, B<F<&V::spi_ctrl_a>, 0, 3>, B<F<&V::spi_ctrl_a>, 4, 3, 4>),
    RW(0x0821, B<F<&V::spi_ctrl_b>, 0, 3>, B<F<&V::spi_ctrl_b>, 6, 2, 6>),
    RW(0x0822, B<F<&V::spi_int_ctrl>, 0, 1>, B<F<&V::spi_int_ctrl>, 4, 4, 4>),
    IoRegister<V>{0x0823, &spiFlags, &spiFlagsWrite},
    IoRegister<V>{0x0824, &spiData, &spiDataWrite},
    // 16-bit timer at 0x0A00
    RW(0x0A00, B<F<&V::timer_run_ctrl>, 0, 4>), RW(0x0A01, B<F<&V::timer_mode_ctrl>, 0, 7>),
    RW(0x0A02, B<F<&V::timer_output_value>, 0, 3>, B<F<&V::timer_output_value>, 4, 3, 4>),
    RW(0x0A03, B<F<&V::timer_split_ctrl>, 0, 1>),
    RW(0x0A04, B<F<&V::timer_cmd_state>, 0, 4>), RW(0x0A05, B<F<&V::timer_cmd_state>, 0, 4>),
    RW(0x0A06, B<F<&V::timer_buffer_valid>, 0, 4>), RW(0x0A07, B<F<&V::timer_buffer_valid>, 0, 4>),
    RW(0x0A09, B<F<&V::timer_event_ctrl>, 0, 3>), RW(0x0A0A, B<F<&V::timer_int_ctrl>, 0, 5>),
    IoRegister<V>{0x0A0B, &TimerFlags::read<V>, &TimerFlags::write<V>},
    IoRegister<V>{0x0A0C, &TimerFlags::read<V>, &TimerFlags::write<V>},
    RW(0x0A0E, B<F<&V::timer_debug_ctrl>, 0, 1>), RW(0x0A0F, Byte<F<&V::timer_temp>>),
    PAIR(0x0A20, F<&V::timer_count>), PAIR(0x0A26, F<&V::timer_period>),
    PAIR(0x0A28, E<&V::timer_compare, 0>), PAIR(0x0A2A, E<&V::timer_compare, 1>), PAIR(0x0A2C, E<&V::timer_compare, 2>),
    PAIR(0x0A36, F<&V::timer_period_buffer>),
    PAIR(0x0A38, E<&V::timer_compare_buffer, 0>), PAIR(0x0A3A, E<&V::timer_compare_buffer, 1>),
    PAIR(0x0A3C, E<&V::timer_compare_buffer, 2>),
    // Capture timers
    CAPT_ROWS(0, 0x0A40), CAPT_ROWS(1, 0x0A50),
    // Timer at 0x0A80
    RW(0x0A80, B<F<&V::psc_ctrl_a>, 0, 7>), RW(0x0A81, B<F<&V::psc_wave_mode>, 0, 2>),
    RW(0x0A82, B<F<&V::psc_ctrl_c>, 0, 2>, B<F<&V::psc_ctrl_c>, 3, 1, 3>, B<F<&V::psc_ctrl_c>, 6, 2, 6>),
    RW(0x0A83, Byte<F<&V::psc_override_values>>),
    RW(0x0A84, B<F<&V::psc_cmd>, 0, 5>, B<F<&V::psc_cmd>, 7, 1, 7>),
    // Event control of both inputs: the same bits at 0x0A88 and 0x0A89.
    RW(0x0A88, B<F<&V::psc_event_ctrl>, 0, 1>, B<F<&V::psc_event_ctrl>, 2, 1, 2>, B<F<&V::psc_event_ctrl>, 4, 1, 4>,
       B<F<&V::psc_event_ctrl>, 6, 2, 6>),
    RW(0x0A89, B<F<&V::psc_event_ctrl>, 0, 1>, B<F<&V::psc_event_ctrl>, 2, 1, 2>, B<F<&V::psc_event_ctrl>, 4, 1, 4>,
       B<F<&V::psc_event_ctrl>, 6, 2, 6>),
    RW(0x0A8C, B<F<&V::psc_int_enable>, 0, 1>, B<F<&V::psc_int_enable>, 2, 2, 2>),
    RW(0x0A8D, B<F<&V::psc_int_flags>, 0, 1>, B<F<&V::psc_int_flags>, 2, 2, 2>),
    RW(0x0A8E, B<F<&V::psc_status>, 0, 2>, B<F<&V::psc_status>, 6, 2, 6>),
    RW(0x0A90, B<F<&V::psc_input_mode_a>, 0, 4>), RW(0x0A91, B<F<&V::psc_input_mode_b>, 0, 4>),
    RW(0x0A92, Byte<F<&V::psc_fault_ctrl>>),
    RW(0x0A94, B<F<&V::psc_delay_ctrl>, 0, 6>), RW(0x0A95, Byte<F<&V::psc_delay_value>>),
    RW(0x0A98, B<F<&V::psc_dither_select>, 0, 2>), RW(0x0A99, B<F<&V::psc_dither_value>, 0, 4>),
    RW(0x0A9E, B<F<&V::psc_debug_run>, 0, 1>, B<F<&V::psc_fault_on_debug>, 2, 1>),
    PAIR12(0x0AA2, F<&V::psc_capture_a>), PAIR12(0x0AA4, F<&V::psc_capture_b>),
    PAIR12(0x0AA8, E<&V::psc_compare, 0>), PAIR12(0x0AAA, E<&V::psc_compare, 1>),
    PAIR12(0x0AAC, E<&V::psc_compare, 2>), PAIR12(0x0AAE, E<&V::psc_compare, 3>),
    // System configuration
    RW(0x0F00, B<F<&V::sysstat_b0>, 0, 1>, B<F<&V::sysstat_b1>, 1, 1>, B<F<&V::sysstat_b2>, 2, 1>,
       B<F<&V::sysstat_b3>, 3, 1>, B<F<&V::sysstat_b4>, 4, 1>, B<F<&V::sysstat_b5>, 5, 1>,
       B<F<&V::sysstat_b6>, 6, 1>, B<F<&V::sysstat_b7>, 7, 1>),
    RO(0x0F01, Byte<F<&V::chip_revision>>),
    // Bit 0 is three flops: a write stores into each, a read shows their OR.
    RW(0x0F02, B<F<&V::cfg_io_b0>, 0, 1>, B<F<&V::cfg_02_pulse_b1>, 0, 1>, B<F<&V::cfg_02_pulse_b2>, 0, 1>),
    RW(0x0F05, B<F<&V::cfg_eeprom_keep>, 0, 1>, B<F<&V::cfg_pin_mode>, 2, 2>, B<F<&V::cfg_05_hi>, 6, 2>),
    RW(0x0F07, Byte<F<&V::section_app_end>>), RW(0x0F08, Byte<F<&V::section_boot_end>>),
    RW(0x0F0C, B<F<&V::cfg_0c_b0>, 0, 1>, B<F<&V::cfg_0c_b1>, 1, 1>, B<F<&V::cfg_0c_b32>, 2, 2>,
       B<F<&V::cfg_0c_b4>, 4, 1>),
    RW(0x0F0D, B<F<&V::cfg_0d_b0>, 0, 1>, B<F<&V::cfg_0d_b1>, 1, 1>),
    RW(0x0F18, Byte<F<&V::cfg_once>>),
    RO(0x0F19, B<F<&V::cfg_lock_written>, 0, 1>, B<F<&V::cfg_lock_dbg>, 0, 1>),
    // NVM controller. 0x100A stores the lock code only, not its complement copy.
    RW(0x1000, B<F<&V::nvm_cmd>, 0, 5>),
    RW(0x1001, B<F<&V::nvm_lock0>, 0, 1>, B<F<&V::nvm_lock1>, 1, 1>),
    RW(0x1002, B<F<&V::nvm_flash_busy>, 0, 1>, B<F<&V::nvm_eeprom_busy>, 1, 1>, B<F<&V::nvm_write_error>, 2, 1>,
       B<F<&V::nvm_seq_idle_b>, 6, 1>, B<F<&V::nvm_seq_idle_a>, 7, 1>),
    RW(0x1003, B<F<&V::nvm_int_enable>, 0, 1>),
    RW(0x1004, B<F<&V::nvm_int_flag>, 0, 1>),
    PAIR(0x1006, F<&V::nvm_data>), PAIR(0x1008, F<&V::nvm_addr>),
    RW(0x100A, B<F<&V::nvm_mode>, 0, 4>),
    RW(0x100B, B<F<&V::nvm_reg_b>, 0, 1>),
    RW(0x100C, Byte<F<&V::nvm_ext_c>>), RW(0x100D, Byte<F<&V::nvm_strobe>>), RW(0x100E, Byte<F<&V::nvm_ext_e>>),
    RW(0x100F, B<F<&V::nvm_ext_f>, 0, 4>, B<F<&V::nvm_override>, 4, 1>),
};
// clang-format on

// ---------------------------------------------------------------------------
// Byte regions, in the order the map tests them; the first that holds an
// address serves it. An access never runs from one region into the next.

using R = qix::MapRegions<V>;
constexpr uint32_t kData = segmentBit(1);

const Region<V> kRegions[] = {
    {segmentBit(0), 0x0000, 0x4000, Region<V>::Bytes, &R::flashRead, &R::flashWrite},
    {kData | segmentBit(4), 0x0000, ma::kIoEnd, Region<V>::Io, nullptr, nullptr},
    {kData, ma::kSignatureDataBase, 0x1140, Region<V>::Bytes, &R::signatureRead, &R::signatureWrite},
    {kData, ma::kFuseDataBase, 0x12A0, Region<V>::Bytes, &R::fuseRead, &R::fuseWrite},
    {kData, ma::kUserRowDataBase, 0x1320, Region<V>::Bytes, &R::userRead, &R::userWrite},
    {kData, ma::kEepromDataBase, 0x1500, Region<V>::Bytes, &R::eepromRead, &R::eepromWrite},
    {kData, ma::kBootRomDataBase, 0x2000, Region<V>::Bytes, &R::romRead, &R::romWrite},
    {kData, ma::kSramDataBase, 0x3C00, Region<V>::Bytes, &R::sram0Read, &R::sram0Write},
    {kData, 0x3C00, 0x4000, Region<V>::Bytes, &R::sram1Read, &R::sram1Write},
    {kData, ma::kFlashDataBase, ma::kFlashDataEnd, Region<V>::Bytes, &R::flashRead, &R::flashWrite},
    {segmentBit(2), 0x0000, 0x0100, Region<V>::Bytes, &R::eepromRead, &R::eepromWrite},
    {segmentBit(5), 0x0080, 0x00A0, Region<V>::Bytes, &R::configRead, &R::configWrite},
    {segmentBit(5), 0x0000, 0x0020, Region<V>::Bytes, &R::fuseRead, &R::fuseWrite},
};

// A data-bus write that the processor has latched but not yet performed
// shows in place of the register it targets, and a debug write to that
// address replaces its data byte. The NVM controller's registers lie above
// the 12-bit latched address and never match.
bool pendingApplies(const V& m, uint32_t address) {
  const uint32_t w = m.pending_data_write;
  return (m.pending_write_enable & 1u) && ((w >> 8) & 1u) && ((w >> 18) & 0xFFFu) == address;
}
bool pendingRead(const V& m, uint32_t address, uint8_t& value) {
  if (!pendingApplies(m, address)) return false;
  value = static_cast<uint8_t>(m.pending_data_write >> 10);
  return true;
}
bool pendingWrite(V& m, uint32_t address, uint8_t value) {
  if (!pendingApplies(m, address)) return false;
  m.pending_data_write = (m.pending_data_write & 0x3FFC03FFu) | (uint32_t(value) << 10);
  return true;
}

}  // namespace

namespace ma {

const MemoryMap& memoryMap() {
  static const MemoryMap map(kRegions, sizeof(kRegions) / sizeof(kRegions[0]), kIoRegisters,
                             sizeof(kIoRegisters) / sizeof(kIoRegisters[0]),
                             kivo::bridge::PendingWrite<V>{&pendingRead, &pendingWrite});
  return map;
}

const kivo::bridge::IoRegister<Vsim_top>* ioRegisters(std::size_t* count) {
  if (count) *count = sizeof(kIoRegisters) / sizeof(kIoRegisters[0]);
  return kIoRegisters;
}

}  // namespace ma
