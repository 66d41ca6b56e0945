// The KA debug memory map: regions of the segments and the table of the IO
// registers that a debug access reaches, with their special read and write
// rules. Every array index is masked to the array, whatever the address.
#include "families/ka/memory_map.h"

#include "families/ka/state.h"

namespace {

#include "families/common/bridge_map_terms.inc"

// Bit n of lane s of the IO write bus.
inline uint32_t laneBit(const V& m, unsigned lane, unsigned bit) {
  const unsigned n = 30 * lane + bit;
  return (m.io_bus_lanes[(n >> 5) % 38] >> (n & 31)) & 1u;
}

// ---------------------------------------------------------------------------
// Ports: direction and output registers (a poke of any of their set, clear
// or toggle aliases loads the register itself: the bridge stores, it does not
// apply the write rules), pin-control registers. Port 2 has 6 pins.

template <int P>
constexpr uint8_t kPinMask = P == 2 ? 0x3F : 0xFF;

template <int P>
struct Port {
  static uint8_t dir(const V& m) { return m.port_dir[P]; }
  static void dirLoad(V& m, uint8_t d) { m.port_dir[P] = d & kPinMask<P>; }
  static uint8_t out(const V& m) { return m.port_out[P]; }
  static void outLoad(V& m, uint8_t d) { m.port_out[P] = d & kPinMask<P>; }
  static uint8_t& levels(V& m) { return P == 0 ? m.bit_latch_0 : P == 1 ? m.bit_latch_1 : m.bit_latch_2; }
  static uint8_t in(const V& m) { return levels(const_cast<V&>(m)); }
  static void inWrite(V& m, uint8_t d) { levels(m) = d & kPinMask<P>; }
  static uint8_t flags(const V& m) { return m.port_flags[P]; }
  static void flagsWrite(V& m, uint8_t d) { m.port_flags[P] = d & kPinMask<P>; }
  static uint8_t ctrl(const V& m) { return m.port_ctrl[P] & 1u; }
  static void ctrlWrite(V& m, uint8_t d) { m.port_ctrl[P] = d & 1u; }
  // Pin control n: bit 7 invert, bit 3 pull-up, bits 2-0 sense of pin n.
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

#define PORT_ROWS(P, BASE)                                                                  \
  IoRegister<V>{BASE + 0x00, &Port<P>::dir, &Port<P>::dirLoad},                             \
      IoRegister<V>{BASE + 0x01, &Port<P>::dir, &Port<P>::dirLoad},                          \
      IoRegister<V>{BASE + 0x02, &Port<P>::dir, &Port<P>::dirLoad},                        \
      IoRegister<V>{BASE + 0x03, &Port<P>::dir, &Port<P>::dirLoad},                         \
      IoRegister<V>{BASE + 0x04, &Port<P>::out, &Port<P>::outLoad},                         \
      IoRegister<V>{BASE + 0x05, &Port<P>::out, &Port<P>::outLoad},                          \
      IoRegister<V>{BASE + 0x06, &Port<P>::out, &Port<P>::outLoad},                        \
      IoRegister<V>{BASE + 0x07, &Port<P>::out, &Port<P>::outLoad},                         \
      IoRegister<V>{BASE + 0x08, &Port<P>::in, &Port<P>::inWrite},                          \
      IoRegister<V>{BASE + 0x09, &Port<P>::flags, &Port<P>::flagsWrite},                    \
      IoRegister<V>{BASE + 0x0A, &Port<P>::ctrl, &Port<P>::ctrlWrite},                      \
      IoRegister<V>{BASE + 0x10, &Port<P>::pin<0>, &Port<P>::pinWrite<0>},                  \
      IoRegister<V>{BASE + 0x11, &Port<P>::pin<1>, &Port<P>::pinWrite<1>},                  \
      IoRegister<V>{BASE + 0x12, &Port<P>::pin<2>, &Port<P>::pinWrite<2>},                  \
      IoRegister<V>{BASE + 0x13, &Port<P>::pin<3>, &Port<P>::pinWrite<3>},                  \
      IoRegister<V>{BASE + 0x14, &Port<P>::pin<4>, &Port<P>::pinWrite<4>},                  \
      IoRegister<V>{BASE + 0x15, &Port<P>::pin<5>, &Port<P>::pinWrite<5>},                  \
      IoRegister<V>{BASE + 0x16, &Port<P>::pin<6>, &Port<P>::pinWrite<6>},                  \
      IoRegister<V>{BASE + 0x17, &Port<P>::pin<7>, &Port<P>::pinWrite<7>}

// Port mirrors at 0x0000-0x000B: direction, output, input, flags.
#define MIRROR_ROWS(P, BASE)                                               \
  IoRegister<V>{BASE + 0, &Port<P>::dir, &Port<P>::dirLoad},               \
      IoRegister<V>{BASE + 1, &Port<P>::out, &Port<P>::outLoad},           \
      IoRegister<V>{BASE + 2, &Port<P>::in, &Port<P>::inWrite},            \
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

// IO 0x0823: bits 7 and 6 are the buffered-mode flags while buffered mode is
// on (IO 0x0821 bit 7), the normal-mode flags otherwise.
uint8_t spiFlags(const V& m) {
  const bool buffered = (m.spi_ctrl_b >> 7) & 1u;
  const unsigned b7 = buffered ? m.spi_rxc : m.spi_if;
  const unsigned b6 = buffered ? m.spi_txc : m.spi_wrcol;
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
uint8_t spiData(const V& m) { return ((m.spi_ctrl_b >> 7) & 1u) ? m.spi_rx_buffer : m.spi_rx_data; }
void spiDataWrite(V& m, uint8_t d) { m.spi_rx_buffer = d; }

// IO 0x0621 and 0x0651: the unit's byte buffer unless the IO bus access belongs
// to the debug master (bit 0 of the unit's lane), then the register itself.
uint8_t tsxResultHigh(const V& m) {
  return laneBit(m, 26, 0) ? static_cast<uint8_t>(m.tsx_result >> 8) : m.adc_temp[0];
}
uint8_t adc1ResultHigh(const V& m) {
  return laneBit(m, 27, 0) ? static_cast<uint8_t>(m.adc_res[1] >> 8) : m.adc_temp[1];
}

// ---------------------------------------------------------------------------
// Converters. Unit 0 keeps its multiplexer byte in the low bits of the touch
// unit's sense-line mask.

#define ADC_COMMON_ROWS(U, BASE)                                                                     \
  RW(BASE + 0x00, B<E<&V::adc_ctrl_a, U>, 0, 3>, B<E<&V::adc_ctrl_a, U>, 7, 1, 7>),                  \
      RW(BASE + 0x01, B<E<&V::adc_ctrl_b, U>, 0, 3>),                                                \
      RW(BASE + 0x02, B<E<&V::adc_ctrl_c, U>, 0, 3>, B<E<&V::adc_ctrl_c, U>, 4, 3, 4>),              \
      RW(BASE + 0x03, Byte<E<&V::adc_ctrl_d, U>>), RW(BASE + 0x04, B<E<&V::adc_ctrl_e, U>, 0, 3>),   \
      RW(BASE + 0x05, B<E<&V::adc_samp_ctrl, U>, 0, 5>),                                             \
      RW(BASE + 0x08, B<E<&V::adc_command, U>, 0, 1>), RW(BASE + 0x09, B<E<&V::adc_ev_ctrl, U>, 0, 1>), \
      RW(BASE + 0x0A, B<E<&V::adc_int_ctrl, U>, 0, 2>),                                              \
      RW(BASE + 0x0B, B<E<&V::adc_int_flags, U>, 0, 2>),                                             \
      RW(BASE + 0x0C, B<E<&V::adc_dbg_ctrl, U>, 0, 1>), RW(BASE + 0x0D, Byte<E<&V::adc_temp, U>>)

#define ADC_TAIL_ROWS(U, BASE)                                                                       \
  RW(BASE + 0x12, Byte<E<&V::adc_win_lt, U>>), RW(BASE + 0x13, Byte<E<&V::adc_win_lt, U>, 8>),       \
      RW(BASE + 0x14, Byte<E<&V::adc_win_ht, U>>), RW(BASE + 0x15, Byte<E<&V::adc_win_ht, U>, 8>),   \
      RW(BASE + 0x16, B<E<&V::adc_calib, U>, 0, 3>),                                                 \
      RW(BASE + 0x17, B<E<&V::adc_misc17, U>, 0, 1>, B<E<&V::adc_misc17, U>, 2, 2, 2>)

// ---------------------------------------------------------------------------
// Comparators and DACs

#define AC_ROWS(K, BASE)                                                                                \
  RW(BASE + 0, Byte<E<&V::ac_control_a, K>>), RW(BASE + 1, B<E<&V::ac_config, K>, 0, 2>),                 \
      RW(BASE + 2, B<E<&V::ac_mux_pos, K>, 0, 2>, B<E<&V::ac_mux_neg, K>, 3, 2>, B<E<&V::ac_invert, K>, 7, 1>), \
      RW(BASE + 6, B<E<&V::ac_int_enable, K>, 0, 1>), RW(BASE + 7, Byte<E<&V::ac_status, K>>)

#define DAC_ROWS(K, BASE)                                                                           \
  RW(BASE + 0, B<E<&V::dac_enable, K>, 0, 1>, B<E<&V::dac_output_enable, K>, 6, 1>,                 \
     B<E<&V::dac_run_standby, K>, 7, 1>),                                                           \
      RW(BASE + 1, Byte<E<&V::dac_data, K>>),                                                       \
      RW(BASE + 2, B<E<&V::dac_setting, K>, 0, 2>, B<E<&V::dac_data_low, K>, 2, 2>)

// ---------------------------------------------------------------------------
// Capture timers

#define CAPT_ROWS(T, BASE)                                                                            \
  RW(BASE + 0x00, B<E<&V::capt_enable, T>, 0, 1>, B<E<&V::capt_clock_select, T>, 1, 2>,               \
     B<E<&V::capt_sync_update, T>, 4, 1>, B<E<&V::capt_run_standby, T>, 6, 1>),                       \
      RW(BASE + 0x01, B<E<&V::capt_mode, T>, 0, 3>, B<E<&V::capt_output_enable, T>, 4, 1>,            \
         B<E<&V::capt_output_init, T>, 5, 1>, B<E<&V::capt_async, T>, 6, 1>),                         \
      RW(BASE + 0x04, B<E<&V::capt_event_enable, T>, 0, 1>, B<E<&V::capt_event_edge, T>, 4, 1>,       \
         B<E<&V::capt_filter, T>, 6, 1>),                                                             \
      RW(BASE + 0x05, B<E<&V::capt_int_enable, T>, 0, 1>), RW(BASE + 0x06, B<E<&V::capt_flag, T>, 0, 1>), \
      RW(BASE + 0x07, B<E<&V::capt_running, T>, 0, 1>), RW(BASE + 0x08, B<E<&V::capt_debug_run, T>, 0, 1>), \
      RW(BASE + 0x09, Byte<E<&V::capt_temp, T>>), RW(BASE + 0x0A, Byte<E<&V::capt_count, T>>),         \
      RW(BASE + 0x0B, Byte<E<&V::capt_count, T>, 8>), RW(BASE + 0x0C, Byte<E<&V::capt_compare, T>>),   \
      RW(BASE + 0x0D, Byte<E<&V::capt_compare, T>, 8>)

// Timer at 0x0A80: event control of input k at 0x0A88 + k.
#define PSC_EVENT_ROW(K)                                                                                   \
  RW(0x0A88 + K, B<E<&V::psc_event_enable, K>, 0, 1>, B<E<&V::psc_event_action, K>, 2, 1>,                 \
     B<E<&V::psc_event_edge, K>, 4, 1>, B<E<&V::psc_event_config, K>, 6, 2>)
// Timer at 0x0A00: flags, shared by 0x0A0B and 0x0A0C.
using TimerFlags = Reg<B<F<&V::timer_flag_ovf>, 0, 1>, B<F<&V::timer_flag_hunf>, 1, 1>,
                       B<F<&V::timer_flag_cmp>, 4, 3>>;

// clang-format off
const IoRegister<V> kIoRegisters[] = {
    // Port mirrors
    MIRROR_ROWS(0, 0x0000), MIRROR_ROWS(1, 0x0004), MIRROR_ROWS(2, 0x0008),
    // General-purpose registers
    RW(0x001C, Byte<E<&V::gpio_reg, 0>>), RW(0x001D, Byte<E<&V::gpio_reg, 1>>),
    RW(0x001E, Byte<E<&V::gpio_reg, 2>>), RW(0x001F, Byte<E<&V::gpio_reg, 3>>),
    // CPU
    RW(0x0034, B<F<&V::ccp_state>, 0, 3>),
    RW(0x003D, Byte<F<&V::cpu_sp>>), RW(0x003E, Byte<F<&V::cpu_sp>, 8>), RW(0x003F, Byte<F<&V::cpu_sreg>>),
    // Reset controller
    RO(0x0040, B<F<&V::reset_flags>, 0, 6>),
    RW(0x0041, B<F<&V::rstctrl_swreset_pulse>, 0, 1>),
    RW(0x0042, B<F<&V::boot_rom_start>, 0, 1>, B<F<&V::rstctrl_ctrl_b1>, 1, 1>, B<F<&V::rstctrl_ctrl_b2>, 2, 1>),
    // Sleep controller
    RW(0x0050, B<F<&V::slpctrl_enable>, 0, 1>, B<F<&V::slpctrl_mode>, 1, 2>),
    // Main clock controller and prescaler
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
    // Brown-out detector and voltage-level monitor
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
    // Trimming unit
    RW(0x0090, B<F<&V::mon_ctrl90>, 0, 1>),
    RW(0x0091, B<F<&V::mon_ctrl91>, 0, 7>),
    RW(0x0092, B<F<&V::mon_ctrl92>, 0, 5>),
    // Voltage-reference selection: reads show the visible selects; a debug
    // write sets them and their sources alike, so the value stays.
    RW(0x00A0, B<F<&V::vref_sel_a>, 0, 3>, B<F<&V::vref_sel_d>, 4, 3>,
       AlsoWrite<B<F<&V::vref_set_a>, 0, 3>>, AlsoWrite<B<F<&V::vref_set_d>, 4, 3>>),
    RW(0x00A1, B<F<&V::vref_enable>, 0, 6>),
    RW(0x00A2, B<F<&V::vref_sel_b>, 0, 3>, B<F<&V::vref_sel_e>, 4, 3>,
       AlsoWrite<B<F<&V::vref_set_b>, 0, 3>>, AlsoWrite<B<F<&V::vref_set_e>, 4, 3>>),
    RW(0x00A3, B<F<&V::vref_sel_c>, 0, 3>, AlsoWrite<B<F<&V::vref_set_c>, 0, 3>>),
    // Watchdog
    RW(0x0100, Byte<F<&V::wdt_ctrl_reg>>),
    RW(0x0101, ReadOnly<NotB<F<&V::wdt_idle_b>, 0, 1>>, B<F<&V::wdt_lock>, 7, 1>),
    // Interrupt controller
    RW(0x0110, Byte<F<&V::int_control_a>>), RW(0x0111, Byte<F<&V::int_status>>),
    RW(0x0112, B<F<&V::int_rr_start>, 0, 5>), RW(0x0113, B<F<&V::int_lvl1_vector>, 0, 5>),
    // Memory scan (CRC)
    RW(0x0120, Byte<F<&V::crc_control>>), RW(0x0121, Byte<F<&V::crc_control>, 8>), RW(0x0122, Byte<F<&V::crc_status>>),
    // Real-time counter
    RW(0x0140, Byte<F<&V::rtc_ctrl_reg>>),
    IoRegister<V>{0x0141, &rtcStatus, nullptr},
    RW(0x0142, B<F<&V::rtc_int_ctrl>, 0, 2>), RW(0x0143, B<F<&V::rtc_flags>, 0, 2>),
    RW(0x0144, Byte<F<&V::rtc_temp>>), RW(0x0145, B<F<&V::rtc_debug_ctrl>, 0, 1>),
    RW(0x0146, Byte<F<&V::rtc_calib_reg>>), RW(0x0147, B<F<&V::rtc_clock_sel>, 0, 2>),
    RW(0x0148, Byte<F<&V::rtc_count_reg>>), RW(0x0149, Byte<F<&V::rtc_count_reg>, 8>),
    RW(0x014A, Byte<F<&V::rtc_period_reg>>), RW(0x014B, Byte<F<&V::rtc_period_reg>, 8>),
    RW(0x014C, Byte<F<&V::rtc_compare_reg>>), RW(0x014D, Byte<F<&V::rtc_compare_reg>, 8>),
    RW(0x0150, Byte<F<&V::rtc_periodic_ctrl_reg>>),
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
    // Configurable logic
    RW(0x01C0, B<F<&V::ccl_enable>, 0, 1>, B<F<&V::ccl_run_standby>, 6, 1>),
    RW(0x01C1, Byte<E<&V::ccl_reg, 0>>), RW(0x01C2, Byte<E<&V::ccl_reg, 1>>),
    RW(0x01C3, Byte<E<&V::ccl_reg, 2>>), RW(0x01C4, Byte<E<&V::ccl_reg, 3>>),
    RW(0x01C5, Byte<E<&V::ccl_lut_word, 0>, 0>), RW(0x01C6, Byte<E<&V::ccl_lut_word, 0>, 8>),
    RW(0x01C7, Byte<E<&V::ccl_lut_word, 0>, 16>), RW(0x01C8, Byte<E<&V::ccl_lut_word, 0>, 24>),
    RW(0x01C9, Byte<E<&V::ccl_lut_word, 1>, 0>), RW(0x01CA, Byte<E<&V::ccl_lut_word, 1>, 8>),
    RW(0x01CB, Byte<E<&V::ccl_lut_word, 1>, 16>), RW(0x01CC, Byte<E<&V::ccl_lut_word, 1>, 24>),
    // Port multiplexer
    RW(0x0200, Byte<F<&V::portmux_a>>), RW(0x0201, Byte<F<&V::portmux_b>>),
    RW(0x0202, Byte<F<&V::portmux_c>>), RW(0x0203, Byte<F<&V::portmux_d>>),
    // Ports
    PORT_ROWS(0, 0x0400), PORT_ROWS(1, 0x0420), PORT_ROWS(2, 0x0440),
    // Converter at 0x0600 with the touch acquisition
    ADC_COMMON_ROWS(0, 0x0600),
    RW(0x0606, B<F<&V::tsx_y_lines>, 0, 5>),
    RW(0x0610, Byte<E<&V::adc_res, 0>>, AlsoWrite<Byte<F<&V::adc_res_window>>>),
    RW(0x0611, B<E<&V::adc_res, 0>, 0, 2, 8>, AlsoWrite<B<F<&V::adc_res_window>, 0, 2, 8>>),
    ADC_TAIL_ROWS(0, 0x0600),
    RW(0x0618, Byte<F<&V::tsx_ctrl>>), RW(0x0619, B<F<&V::tsx_cfg19>, 0, 3>, B<F<&V::tsx_cfg19>, 7, 1, 7>),
    RW(0x061A, Byte<F<&V::tsx_cfg1a>>), RW(0x061B, Byte<F<&V::tsx_cfg1b>>),
    RW(0x061C, B<F<&V::tsx_cfg1c>, 0, 6>), RW(0x061E, Byte<F<&V::tsx_cfg1e>>),
    RW(0x0620, Byte<F<&V::tsx_result>>),
    IoRegister<V>{0x0621, &tsxResultHigh,
                  &Reg<Byte<F<&V::tsx_result>, 8>, AlsoWrite<Byte<E<&V::adc_temp, 0>>>>::write<V>},
    RW(0x0622, Byte<F<&V::tsx_x_lines>>), RW(0x0623, B<F<&V::tsx_x_lines>, 0, 6, 8>),
    RW(0x0624, Byte<F<&V::tsx_meas24>>), RW(0x0625, Byte<F<&V::tsx_meas25>>),
    RW(0x0626, Byte<F<&V::tsx_aux_lines>>), RW(0x0627, B<F<&V::tsx_aux_lines>, 0, 6, 8>),
    RW(0x0628, Byte<F<&V::tsx_meas28>>), RW(0x0629, Byte<F<&V::tsx_meas29>>),
    RW(0x062A, Byte<F<&V::tsx_y_lines>>), RW(0x062B, B<F<&V::tsx_y_lines>, 0, 6, 8>),
    RW(0x062C, Byte<F<&V::tsx_meas2c>>), RW(0x062D, Byte<F<&V::tsx_meas2d>>),
    // Converter at 0x0640
    ADC_COMMON_ROWS(1, 0x0640),
    RW(0x0646, B<E<&V::adc_mux_pos, 1>, 0, 5>),
    RW(0x0650, Byte<E<&V::adc_res, 1>>),
    IoRegister<V>{0x0651, &adc1ResultHigh,
                  &Reg<Byte<E<&V::adc_res, 1>, 8>, AlsoWrite<Byte<E<&V::adc_temp, 1>>>>::write<V>},
    ADC_TAIL_ROWS(1, 0x0640),
    // Comparators
    AC_ROWS(0, 0x0680), AC_ROWS(1, 0x0688), AC_ROWS(2, 0x0690),
    // DACs
    DAC_ROWS(0, 0x06A0), DAC_ROWS(1, 0x06A8), DAC_ROWS(2, 0x06B0),
    // Serial port at 0x0800
    RW(0x0800, Byte<F<&V::uart_rx_head>>),
    IoRegister<V>{0x0801, &uartRxHigh, &uartRxHighWrite},
    RW(0x0802, Byte<F<&V::uart_tx_data_lo>>), RW(0x0803, B<F<&V::uart_tx_data_hi>, 0, 1>),
    RW(0x0804, Byte<F<&V::uart_status>>), RW(0x0805, Byte<F<&V::uart_ctrl_a>>),
    RW(0x0806, Byte<F<&V::uart_ctrl_b>>), RW(0x0807, Byte<F<&V::uart_ctrl_c>>),
    RW(0x0808, Byte<F<&V::uart_baud>>), RW(0x0809, Byte<F<&V::uart_baud>, 8>),
    RW(0x080B, Byte<F<&V::uart_debug_ctrl>>), RW(0x080C, B<F<&V::uart_event_ctrl>, 0, 1>),
    RW(0x080D, Byte<F<&V::uart_tx_pulse_len>>), RW(0x080E, Byte<F<&V::uart_rx_pulse_len>>),
    // Two-wire serial interface
    RW(0x0810, Byte<F<&V::tw_ctrl>>), RW(0x0811, Byte<F<&V::tw_dual_ctrl>>),
    RW(0x0812, B<F<&V::tw_debug_ctrl>, 0, 1>), RW(0x0813, Byte<F<&V::tw_host_ctrl_a>>),
    RW(0x0814, Byte<F<&V::tw_host_ctrl_b>>), RW(0x0815, Byte<F<&V::tw_host_status>>),
    RW(0x0816, Byte<F<&V::tw_host_baud>>), RW(0x0817, Byte<F<&V::tw_host_addr>>),
    RW(0x0818, Byte<F<&V::tw_host_data>>), RW(0x0819, Byte<F<&V::tw_client_ctrl_a>>),
    RW(0x081A, B<F<&V::tw_client_ctrl_b>, 1, 2>, AlsoWrite<B<F<&V::tw_client_cmd_b0>, 0, 1>>),
    RW(0x081B, Byte<F<&V::tw_client_status>>), RW(0x081C, Byte<F<&V::tw_client_addr>>),
    RW(0x081D, Byte<F<&V::tw_client_data>>), RW(0x081E, Byte<F<&V::tw_client_addr_mask>>),
    RW(0x081F, B<F<&V::tw_test_ctrl>, 0, 1>),
    // SPI
    RW(0x0820, Byte<F<&V::spi_ctrl_a>>), RW(0x0821, Byte<F<&V::spi_ctrl_b>>), RW(0x0822, Byte<F<&V::spi_int_ctrl>>),
    IoRegister<V>{0x0823, &spiFlags, &spiFlagsWrite},
    IoRegister<V>{0x0824, &spiData, &spiDataWrite},
    // 16-bit timer at 0x0A00
    RW(0x0A00, B<F<&V::timer_run_ctrl>, 0, 4>), RW(0x0A01, B<F<&V::timer_mode_ctrl>, 0, 7>),
    RW(0x0A02, B<F<&V::timer_output_value>, 0, 7>), RW(0x0A03, B<F<&V::timer_split_ctrl>, 0, 1>),
    RW(0x0A04, B<F<&V::timer_cmd_state>, 0, 4>), RW(0x0A05, B<F<&V::timer_cmd_state>, 0, 4>),
    RW(0x0A06, B<F<&V::timer_buffer_valid>, 0, 4>), RW(0x0A07, B<F<&V::timer_buffer_valid>, 0, 4>),
    RW(0x0A09, B<F<&V::timer_event_ctrl>, 0, 3>), RW(0x0A0A, B<F<&V::timer_int_ctrl>, 0, 7>),
    IoRegister<V>{0x0A0B, &TimerFlags::read<V>, &TimerFlags::write<V>},
    IoRegister<V>{0x0A0C, &TimerFlags::read<V>, &TimerFlags::write<V>},
    RW(0x0A0E, B<F<&V::timer_debug_ctrl>, 0, 1>), RW(0x0A0F, Byte<F<&V::timer_temp>>),
    RW(0x0A20, Byte<F<&V::timer_count>>), RW(0x0A21, Byte<F<&V::timer_count>, 8>),
    RW(0x0A26, Byte<F<&V::timer_period>>), RW(0x0A27, Byte<F<&V::timer_period>, 8>),
    RW(0x0A28, Byte<E<&V::timer_compare, 0>>), RW(0x0A29, Byte<E<&V::timer_compare, 0>, 8>),
    RW(0x0A2A, Byte<E<&V::timer_compare, 1>>), RW(0x0A2B, Byte<E<&V::timer_compare, 1>, 8>),
    RW(0x0A2C, Byte<E<&V::timer_compare, 2>>), RW(0x0A2D, Byte<E<&V::timer_compare, 2>, 8>),
    RW(0x0A36, Byte<F<&V::timer_period_buffer>>), RW(0x0A37, Byte<F<&V::timer_period_buffer>, 8>),
    RW(0x0A38, Byte<E<&V::timer_compare_buffer, 0>>), RW(0x0A39, Byte<E<&V::timer_compare_buffer, 0>, 8>),
    RW(0x0A3A, Byte<E<&V::timer_compare_buffer, 1>>), RW(0x0A3B, Byte<E<&V::timer_compare_buffer, 1>, 8>),
    RW(0x0A3C, Byte<E<&V::timer_compare_buffer, 2>>), RW(0x0A3D, Byte<E<&V::timer_compare_buffer, 2>, 8>),
    // Capture timers
    CAPT_ROWS(0, 0x0A40), CAPT_ROWS(1, 0x0A50),
    // Timer at 0x0A80
    RW(0x0A80, B<F<&V::psc_enable>, 0, 1>, B<F<&V::psc_sync_prescale>, 1, 2>, B<F<&V::psc_count_prescale>, 3, 2>,
       B<F<&V::psc_clock_select>, 5, 2>),
    RW(0x0A81, B<F<&V::psc_wave_mode>, 0, 2>),
    RW(0x0A82, B<F<&V::psc_compare_override>, 0, 1>, B<F<&V::psc_auto_update>, 1, 1>,
       B<F<&V::psc_compare_mirror>, 3, 1>, B<F<&V::psc_out_c_select>, 6, 1>, B<F<&V::psc_out_d_select>, 7, 1>),
    RW(0x0A83, B<F<&V::psc_override_values_a>, 0, 4>, B<F<&V::psc_override_values_b>, 4, 4>),
    RW(0x0A84, B<F<&V::psc_cmd>, 0, 5>, B<F<&V::psc_cmd>, 7, 1, 7>),
    PSC_EVENT_ROW(0), PSC_EVENT_ROW(1),
    RW(0x0A8C, B<F<&V::psc_int_enable>, 0, 1>, B<F<&V::psc_int_enable>, 2, 2, 2>),
    RW(0x0A8D, B<F<&V::psc_int_flags>, 0, 1>, B<F<&V::psc_int_flags>, 2, 2, 2>),
    RW(0x0A8E, B<F<&V::psc_enable_ready>, 0, 1>, B<F<&V::psc_command_ready>, 1, 1>,
       B<F<&V::psc_output_a_active>, 6, 1>, B<F<&V::psc_output_b_active>, 7, 1>),
    RW(0x0A90, B<F<&V::psc_input_mode_a>, 0, 4>), RW(0x0A91, B<F<&V::psc_input_mode_b>, 0, 4>),
    RW(0x0A92, B<F<&V::psc_fault_values>, 0, 4>, B<F<&V::psc_output_enables>, 4, 4>),
    RW(0x0A94, B<F<&V::psc_delay_select>, 0, 2>, B<F<&V::psc_delay_trigger>, 2, 2>,
       B<F<&V::psc_delay_prescale>, 4, 2>),
    RW(0x0A95, Byte<F<&V::psc_delay_value>>),
    RW(0x0A98, B<F<&V::psc_dither_select>, 0, 2>), RW(0x0A99, B<F<&V::psc_dither_value>, 0, 4>),
    RW(0x0A9E, B<F<&V::psc_debug_run>, 0, 1>, B<F<&V::psc_fault_on_debug>, 2, 1>),
    RW(0x0AA2, Byte<F<&V::psc_capture_a>>), RW(0x0AA3, B<F<&V::psc_capture_a>, 0, 4, 8>),
    RW(0x0AA4, Byte<F<&V::psc_capture_b>>), RW(0x0AA5, B<F<&V::psc_capture_b>, 0, 4, 8>),
    RW(0x0AA8, Byte<E<&V::psc_compare, 0>>), RW(0x0AA9, B<E<&V::psc_compare, 0>, 0, 4, 8>),
    RW(0x0AAA, Byte<E<&V::psc_compare, 1>>), RW(0x0AAB, B<E<&V::psc_compare, 1>, 0, 4, 8>),
    RW(0x0AAC, Byte<E<&V::psc_compare, 2>>), RW(0x0AAD, B<E<&V::psc_compare, 2>, 0, 4, 8>),
    RW(0x0AAE, Byte<E<&V::psc_compare, 3>>), RW(0x0AAF, B<E<&V::psc_compare, 3>, 0, 4, 8>),
    // System configuration
    RW(0x0F00, B<F<&V::sysstat_b0>, 0, 1>, B<F<&V::sysstat_b1>, 1, 1>, B<F<&V::sysstat_b2>, 2, 1>,
       B<F<&V::sysstat_b3>, 3, 1>, B<F<&V::sysstat_b4>, 4, 1>, B<F<&V::sysstat_b5>, 5, 1>,
       B<F<&V::sysstat_b6>, 6, 1>, B<F<&V::sysstat_b7>, 7, 1>),
    RO(0x0F01, Byte<F<&V::chip_revision>>),
    // Bit 0 is three flops: a write stores into each, a read shows their OR.
    RW(0x0F02, B<F<&V::cfg_io_b0>, 0, 1>, B<F<&V::cfg_02_pulse_b1>, 0, 1>, B<F<&V::cfg_02_pulse_b2>, 0, 1>),
    RW(0x0F03, B<F<&V::cfg_03>, 0, 4>),
    RW(0x0F05, B<F<&V::cfg_eeprom_keep>, 0, 1>, B<F<&V::cfg_pin_mode>, 2, 2>, B<F<&V::cfg_05_hi>, 6, 2>),
    RW(0x0F07, Byte<F<&V::section_app_end>>), RW(0x0F08, Byte<F<&V::section_boot_end>>),
    RW(0x0F0C, B<F<&V::cfg_0c_b0>, 0, 1>, B<F<&V::cfg_0c_b1>, 1, 1>, B<F<&V::cfg_0c_b32>, 2, 2>,
       B<F<&V::cfg_0c_b4>, 4, 1>),
    RW(0x0F0D, B<F<&V::cfg_0d_b0>, 0, 1>, B<F<&V::cfg_0d_b1>, 1, 1>),
    // Memory and page sizes, and the option bits that the boot program copies
    // from the configuration row. The debugger sees and stores the fields as
    // they are kept: 0x0F12 bit 1 is not stored, 0x0F14 bit 0 holds the
    // inverted wake setting and bit 2 its own flop (the CPU reads it ORed with
    // the debug access).
    RW(0x0F10, B<F<&V::flash_size_sel>, 0, 2>, B<F<&V::eeprom_size_sel>, 2, 2>,
       B<F<&V::sram_size_sel>, 4, 2>),
    RW(0x0F11, B<F<&V::flash_page_size_sel>, 0, 2>, B<F<&V::eeprom_page_size_sel>, 2, 2>),
    RW(0x0F12, B<F<&V::cfg12_b0>, 0, 1>, B<F<&V::cfg12_b2>, 2, 1>, B<F<&V::cfg12_b3>, 3, 1>,
       B<F<&V::cfg12_b4>, 4, 1>, B<F<&V::cfg12_b5>, 5, 1>, B<F<&V::cfg12_b6>, 6, 1>,
       B<F<&V::cfg12_b7>, 7, 1>),
    RW(0x0F13, B<F<&V::cfg13_b0>, 0, 1>, B<F<&V::cfg13_b1>, 1, 1>, B<F<&V::cfg13_b2>, 2, 1>,
       B<F<&V::cfg13_b3>, 3, 1>, B<F<&V::cfg13_b4>, 4, 1>, B<F<&V::cfg13_b5>, 5, 1>,
       B<F<&V::cfg13_b6>, 6, 1>, B<F<&V::cfg13_b7>, 7, 1>),
    RW(0x0F14, B<F<&V::pd_long_wake>, 0, 1>, B<F<&V::cfg14_b1>, 1, 1>, B<F<&V::cfg14_b2>, 2, 1>,
       B<F<&V::cfg14_b3>, 3, 1>, B<F<&V::cfg14_b54>, 4, 2>, B<F<&V::cfg14_b6>, 6, 1>,
       B<F<&V::cfg14_b7>, 7, 1>),
    RW(0x0F15, B<F<&V::nvm_key_config_bit>, 0, 1>),
    RW(0x0F18, Byte<F<&V::cfg_once>>),
    RO(0x0F19, B<F<&V::cfg_lock_written>, 0, 1>, B<F<&V::cfg_lock_dbg>, 0, 1>),
    // NVM controller
    RW(0x1000, B<F<&V::nvm_cmd>, 0, 5>),
    RW(0x1001, B<F<&V::nvm_lock0>, 0, 1>, B<F<&V::nvm_lock1>, 1, 1>),
    RW(0x1002, B<F<&V::nvm_flash_busy>, 0, 1>, B<F<&V::nvm_eeprom_busy>, 1, 1>, B<F<&V::nvm_write_error>, 2, 1>,
       B<F<&V::nvm_seq_idle_b>, 6, 1>, B<F<&V::nvm_seq_idle_a>, 7, 1>),
    RW(0x1003, B<F<&V::nvm_int_enable>, 0, 1>),
    RW(0x1004, B<F<&V::nvm_int_flag>, 0, 1>),
    RW(0x1006, Byte<F<&V::nvm_data>>), RW(0x1007, Byte<F<&V::nvm_data>, 8>),
    RW(0x1008, Byte<F<&V::nvm_addr>>), RW(0x1009, Byte<F<&V::nvm_addr>, 8>),
    RW(0x100A, B<F<&V::nvm_mode>, 0, 4>),
    RW(0x100B, B<F<&V::nvm_reg_b>, 0, 1>),
    RW(0x100C, Byte<F<&V::nvm_ext_c>>), RW(0x100D, Byte<F<&V::nvm_strobe>>), RW(0x100E, Byte<F<&V::nvm_ext_e>>),
    RW(0x100F, B<F<&V::nvm_ext_f>, 0, 4>, B<F<&V::nvm_override>, 4, 1>),
};
// clang-format on

// ---------------------------------------------------------------------------
// Byte regions

uint8_t flashRead(const V& m, uint32_t off) {
  const uint16_t w = m.flash_array[(off >> 1) & 0x3FFFu];
  return static_cast<uint8_t>((off & 1u) ? w >> 8 : w);
}
void flashWrite(V& m, uint32_t off, uint8_t b) {
  uint16_t& w = m.flash_array[(off >> 1) & 0x3FFFu];
  w = (off & 1u) ? static_cast<uint16_t>((w & 0x00FFu) | (b << 8)) : static_cast<uint16_t>((w & 0xFF00u) | b);
}
uint8_t signatureRead(const V& m, uint32_t off) {
  const uint16_t c = m.signature_row[(off >> 1) & 63u];
  return static_cast<uint8_t>((off & 1u) ? c >> 8 : c);
}
void signatureWrite(V& m, uint32_t off, uint8_t b) {
  uint16_t& c = m.signature_row[(off >> 1) & 63u];
  c = (off & 1u) ? static_cast<uint16_t>((c & 0x00FFu) | (b << 8)) : static_cast<uint16_t>((c & 0xFF00u) | b);
}
uint8_t fuseRead(const V& m, uint32_t off) { return m.fuse_row[off & 63u]; }
void fuseWrite(V& m, uint32_t off, uint8_t b) { m.fuse_row[off & 63u] = b; }
uint8_t userRead(const V& m, uint32_t off) { return m.user_row[off & 63u]; }
void userWrite(V& m, uint32_t off, uint8_t b) { m.user_row[off & 63u] = b; }
uint8_t configRead(const V& m, uint32_t off) { return m.config_row[off & 63u]; }
void configWrite(V& m, uint32_t off, uint8_t b) { m.config_row[off & 63u] = b; }
uint8_t eepromRead(const V& m, uint32_t off) { return m.eeprom_array[off & 0xFFu]; }
void eepromWrite(V& m, uint32_t off, uint8_t b) { m.eeprom_array[off & 0xFFu] = b; }
uint8_t romRead(const V& m, uint32_t off) {
  return static_cast<uint8_t>(m.rom_window[(off >> 2) & 511u] >> (8 * (off & 3u)));
}
uint8_t sram0Read(const V& m, uint32_t off) { return m.sram_bank[0][off & 0x3FFu]; }
void sram0Write(V& m, uint32_t off, uint8_t b) { m.sram_bank[0][off & 0x3FFu] = b; }
uint8_t sram1Read(const V& m, uint32_t off) { return m.sram_bank[1][off & 0x3FFu]; }
void sram1Write(V& m, uint32_t off, uint8_t b) { m.sram_bank[1][off & 0x3FFu] = b; }

constexpr uint32_t kData = segmentBit(1);

// Regions in the order the map tests them; the first that holds an address
// serves it. The boot ROM window refuses writes: the ROM port rebuilds it
// from the image before every read, so a stored byte would never be seen.
const Region<V> kRegions[] = {
    {segmentBit(0), 0x0000, 0x8000, Region<V>::Bytes, &flashRead, &flashWrite},
    {kData | segmentBit(4), 0x0000, ka::kIoEnd, Region<V>::Io, nullptr, nullptr},
    {kData, ka::kSignatureDataBase, 0x1140, Region<V>::Bytes, &signatureRead, &signatureWrite},
    {kData, ka::kFuseDataBase, 0x12A0, Region<V>::Bytes, &fuseRead, &fuseWrite},
    {kData, ka::kUserRowDataBase, 0x1320, Region<V>::Bytes, &userRead, &userWrite},
    {kData, ka::kEepromDataBase, 0x1500, Region<V>::Bytes, &eepromRead, &eepromWrite},
    {kData, ka::kBootRomDataBase, 0x2000, Region<V>::Bytes, &romRead, nullptr},
    {kData, ka::kSramDataBase, 0x3C00, Region<V>::Bytes, &sram0Read, &sram0Write},
    {kData, 0x3C00, 0x4000, Region<V>::Bytes, &sram1Read, &sram1Write},
    {kData, ka::kFlashDataBase, 0x10000, Region<V>::Bytes, &flashRead, &flashWrite},
    {segmentBit(2), 0x0000, 0x0100, Region<V>::Bytes, &eepromRead, &eepromWrite},
    {segmentBit(5), 0x0080, 0x00A0, Region<V>::Bytes, &configRead, &configWrite},
    {segmentBit(5), 0x0000, 0x0020, Region<V>::Bytes, &fuseRead, &fuseWrite},
};

// A data-bus write that the processor has latched but not yet performed
// shows in place of the register it targets, and a debug write to that
// address replaces its data byte.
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

namespace ka {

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

}  // namespace ka
