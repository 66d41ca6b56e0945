// Debug-bridge rules of the IO registers that the families with a data map
// (map_table_bridge.h) share and that are not a plain byte of a unit
// register array: the CPU's registers, the ports' set and clear registers
// and pin-control bytes, status bits read inverted, registers read at two
// addresses, and the serial units' composed registers. Each rule is a
// kivo::bridge::IoRegister row over the family's model V; the bits a rule
// stores are the ones the debug write reaches, nothing more.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "families/common/bridge_map.h"

namespace qix {
namespace map {
namespace rules {

template <class V>
using Row = kivo::bridge::IoRegister<V>;

// ---------------------------------------------------------------------------
// CPU: configuration-change protection state, stack pointer, status
// register; and the oscillator select at 0x071, a field of its own because
// the clock-input tick reads it.

template <class V>
struct Cpu {
  static uint8_t ccp(const V& m) { return m.ccp_state & 7u; }
  static void ccpWrite(V& m, uint8_t d) { m.ccp_state = d & 7u; }
  static uint8_t spLow(const V& m) { return static_cast<uint8_t>(m.cpu_sp); }
  static void spLowWrite(V& m, uint8_t d) { m.cpu_sp = static_cast<uint16_t>((m.cpu_sp & 0xFF00u) | d); }
  static uint8_t spHigh(const V& m) { return static_cast<uint8_t>(m.cpu_sp >> 8); }
  static void spHighWrite(V& m, uint8_t d) { m.cpu_sp = static_cast<uint16_t>((m.cpu_sp & 0x00FFu) | (d << 8)); }
  static uint8_t sreg(const V& m) { return m.cpu_sreg; }
  static void sregWrite(V& m, uint8_t d) { m.cpu_sreg = d; }
  static uint8_t oscSelect(const V& m) { return m.osc_freq_select; }
  static void oscSelectWrite(V& m, uint8_t d) { m.osc_freq_select = d; }
};

template <class V>
constexpr std::array<Row<V>, 5> kCpuRows = {{
    {0x034, &Cpu<V>::ccp, &Cpu<V>::ccpWrite},       {0x03D, &Cpu<V>::spLow, &Cpu<V>::spLowWrite},
    {0x03E, &Cpu<V>::spHigh, &Cpu<V>::spHighWrite}, {0x03F, &Cpu<V>::sreg, &Cpu<V>::sregWrite},
    {0x071, &Cpu<V>::oscSelect, &Cpu<V>::oscSelectWrite},
}};

// ---------------------------------------------------------------------------
// Ports. Port P's registers at base + 0x00-0x0A and pin-control bytes at
// base + 0x10 + n; set (+1, +5) and clear (+2, +6) registers act on the
// direction and output; +3 and +7 store like +0 and +4. The virtual port
// registers at 4P .. 4P+3 are the direction, output, input and flags.

enum class Op { Load, Or, AndNot };

template <class V, int P, unsigned Pins>
struct Port {
  static constexpr uint8_t kMask = static_cast<uint8_t>((1u << Pins) - 1u);
  static uint8_t combine(uint8_t old, uint8_t d, Op op) {
    return op == Op::Or ? static_cast<uint8_t>(old | d) : op == Op::AndNot ? static_cast<uint8_t>(old & ~d) : d;
  }
  static uint8_t dir(const V& m) { return m.port_dir[P]; }
  template <Op O>
  static void dirWrite(V& m, uint8_t d) { m.port_dir[P] = combine(m.port_dir[P], d, O) & kMask; }
  static uint8_t out(const V& m) { return m.port_out[P]; }
  template <Op O>
  static void outWrite(V& m, uint8_t d) { m.port_out[P] = combine(m.port_out[P], d, O) & kMask; }
  static uint8_t in(const V& m) { return m.port_in[P]; }
  static void inWrite(V& m, uint8_t d) { m.port_in[P] = d & kMask; }
  static uint8_t flags(const V& m) { return m.port_flags[P]; }
  static void flagsWrite(V& m, uint8_t d) { m.port_flags[P] = d & kMask; }
  static uint8_t ctrl(const V& m) { return m.port_ctrl[P] & 1u; }
  static void ctrlWrite(V& m, uint8_t d) { m.port_ctrl[P] = d & 1u; }
  // Pin n: bit 7 invert, bit 3 pull-up, bits 2:0 the sense field.
  template <int N>
  static uint8_t pin(const V& m) {
    return static_cast<uint8_t>((((m.pin_invert[P] >> N) & 1u) << 7) | (((m.pin_pullup[P] >> N) & 1u) << 3) |
                                ((m.pin_sense[P] >> (3 * N)) & 7u));
  }
  template <int N>
  static void pinWrite(V& m, uint8_t d) {
    const uint8_t bit = static_cast<uint8_t>(1u << N);
    m.pin_invert[P] = static_cast<uint8_t>((m.pin_invert[P] & ~bit) | (((d >> 7) & 1u) << N));
    m.pin_pullup[P] = static_cast<uint8_t>((m.pin_pullup[P] & ~bit) | (((d >> 3) & 1u) << N));
    m.pin_sense[P] = (m.pin_sense[P] & ~(7u << (3 * N))) | (uint32_t(d & 7u) << (3 * N));
  }
  template <int N>
  static constexpr Row<V> pinRow(uint16_t base) {
    return {static_cast<uint16_t>(base + 0x10 + N), &pin<N>, &pinWrite<N>};
  }
};

// The rows of port P at Base (Pins pins) and its virtual registers at 4P.
template <class V, int P, unsigned Pins, uint16_t Base, std::size_t... N>
constexpr std::array<Row<V>, 15 + Pins> portRows(std::index_sequence<N...>) {
  using Pt = Port<V, P, Pins>;
  constexpr uint16_t v = static_cast<uint16_t>(4 * P);
  return {{
      {v, &Pt::dir, &Pt::template dirWrite<Op::Load>},
      {static_cast<uint16_t>(v + 1), &Pt::out, &Pt::template outWrite<Op::Load>},
      {static_cast<uint16_t>(v + 2), &Pt::in, &Pt::inWrite},
      {static_cast<uint16_t>(v + 3), &Pt::flags, &Pt::flagsWrite},
      {Base + 0x00, &Pt::dir, &Pt::template dirWrite<Op::Load>},
      {Base + 0x01, &Pt::dir, &Pt::template dirWrite<Op::Or>},
      {Base + 0x02, &Pt::dir, &Pt::template dirWrite<Op::AndNot>},
      {Base + 0x03, &Pt::dir, &Pt::template dirWrite<Op::Load>},
      {Base + 0x04, &Pt::out, &Pt::template outWrite<Op::Load>},
      {Base + 0x05, &Pt::out, &Pt::template outWrite<Op::Or>},
      {Base + 0x06, &Pt::out, &Pt::template outWrite<Op::AndNot>},
      {Base + 0x07, &Pt::out, &Pt::template outWrite<Op::Load>},
      {Base + 0x08, &Pt::in, &Pt::inWrite},
      {Base + 0x09, &Pt::flags, &Pt::flagsWrite},
      {Base + 0x0A, &Pt::ctrl, &Pt::ctrlWrite},
      Pt::template pinRow<N>(Base)...,
  }};
}
template <class V, int P, unsigned Pins, uint16_t Base>
constexpr std::array<Row<V>, 15 + Pins> portRows() {
  return portRows<V, P, Pins, Base>(std::make_index_sequence<Pins>());
}

// The rows of several tables as one.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> join(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  std::size_t k = 0;
  ((void)[&] {
    for (const T& row : parts) out[k++] = row;
  }(), ...);
  return out;
}

// ---------------------------------------------------------------------------
// A register read and written at a second address: bits Mask of byte
// Offset of unit array Array; a write keeps the byte's other bits.
template <auto Array, std::size_t Offset, uint8_t Mask>
struct SameBits {
  template <class V>
  static uint8_t read(const V& m) {
    return (m.*Array)[Offset] & Mask;
  }
  template <class V>
  static void write(V& m, uint8_t d) {
    uint8_t& b = (m.*Array)[Offset];
    b = static_cast<uint8_t>((b & ~Mask) | (d & Mask));
  }
  template <class V>
  static constexpr Row<V> row(uint16_t address) {
    return {address, &read<V>, &write<V>};
  }
};

// A byte that a debug write stores at two offsets of a unit array, Own and
// Other; a read shows Other's byte unless the unit's flag Select is set.
template <auto Array, std::size_t Own, std::size_t Other, auto Select>
struct TwinByte {
  template <class V>
  static uint8_t read(const V& m) {
    return (m.*Select & 1u) ? (m.*Array)[Own] : (m.*Array)[Other];
  }
  template <class V>
  static void write(V& m, uint8_t d) {
    (m.*Array)[Own] = (m.*Array)[Other] = d;
  }
  template <class V>
  static constexpr Row<V> row(uint16_t address) {
    return {address, &read<V>, &write<V>};
  }
};

// ---------------------------------------------------------------------------
// Serial units and system configuration.

template <class V>
struct Serial {
  // 0x800/0x801: the 12-bit receive field; 0x801 bit 7 the receive flag,
  // bit 6 field bit 11, bit 2 field bit 10 read inverted, bit 1 field bit 9
  // while parity checking is on (bit 5 of the register at 0x807), bit 0
  // field bit 8.
  static uint8_t rxLow(const V& m) { return static_cast<uint8_t>(m.uart_rx_head); }
  static void rxLowWrite(V& m, uint8_t d) { m.uart_rx_head = static_cast<uint16_t>((m.uart_rx_head & 0x0F00u) | d); }
  static uint8_t rxHigh(const V& m) {
    const unsigned h = m.uart_rx_head;
    const unsigned parity = (m.uart_regs[7] >> 5) & 1u;
    return static_cast<uint8_t>(((h >> 8) & 1u) | ((((h >> 9) & 1u) & parity) << 1) | ((((h >> 10) & 1u) ^ 1u) << 2) |
                                (((h >> 11) & 1u) << 6) | ((m.uart_rxc & 1u) << 7));
  }
  static void rxHighWrite(V& m, uint8_t d) {
    m.uart_rx_head = static_cast<uint16_t>((m.uart_rx_head & 0x00FFu) | (uint16_t(d & 7u) << 8) |
                                           (uint16_t((d >> 6) & 1u) << 11));
    m.uart_rxc = (d >> 7) & 1u;
  }
  // 0x81A: bits 2:1 read back; bit 0 goes to a field no read returns.
  static uint8_t clientCtrl(const V& m) { return m.twi_regs[0x0A] & 0x06u; }
  static void clientCtrlWrite(V& m, uint8_t d) {
    m.twi_regs[0x0A] = static_cast<uint8_t>((m.twi_regs[0x0A] & ~0x06u) | (d & 0x06u));
    m.tw_client_cmd_b0 = d & 1u;
  }
  // 0x823 and 0x824: a debug write reaches the buffered-mode flags and the
  // receive buffer; a read shows them while spi_alt_select is 1, and the
  // normal-mode flags (bits 7, 6) and the received byte otherwise.
  static uint8_t spiFlags(const V& m) {
    const bool alt = m.spi_alt_select & 1u;
    const unsigned b7 = alt ? m.spi_rxc : m.spi_if;
    const unsigned b6 = alt ? m.spi_txc : m.spi_wrcol;
    return static_cast<uint8_t>(((b7 & 1u) << 7) | ((b6 & 1u) << 6) | ((m.spi_dre & 1u) << 5) |
                                ((m.spi_ssif & 1u) << 4) | (m.spi_bufovf & 1u));
  }
  static void spiFlagsWrite(V& m, uint8_t d) {
    m.spi_rxc = (d >> 7) & 1u;
    m.spi_txc = (d >> 6) & 1u;
    m.spi_dre = (d >> 5) & 1u;
    m.spi_ssif = (d >> 4) & 1u;
    m.spi_bufovf = d & 1u;
  }
  static uint8_t spiData(const V& m) { return (m.spi_alt_select & 1u) ? m.spi_rx_buffer : m.spi_rx_data; }
  static void spiDataWrite(V& m, uint8_t d) { m.spi_rx_buffer = d; }
};

template <class V>
struct SysCfg {
  // 0xF02 bit 0: three flops, a write stores into each, a read shows their OR.
  static uint8_t f02(const V& m) { return (m.cfg_io_b0 | m.cfg_02_pulse_b1 | m.cfg_02_pulse_b2) & 1u; }
  static void f02Write(V& m, uint8_t d) { m.cfg_io_b0 = m.cfg_02_pulse_b1 = m.cfg_02_pulse_b2 = d & 1u; }
  // 0xF19 bit 0: the OR of two flops, read only.
  static uint8_t f19(const V& m) { return (m.cfg_lock_written | m.cfg_lock_dbg) & 1u; }
  // 0x101: bit 7 the lock, bit 0 a transfer in flight (the idle flag
  // inverted, not writable).
  static uint8_t wdtStatus(const V& m) {
    return static_cast<uint8_t>(((m.wdt_lock & 1u) << 7) | ((m.wdt_idle_b & 1u) ^ 1u));
  }
  static void wdtStatusWrite(V& m, uint8_t d) { m.wdt_lock = (d >> 7) & 1u; }
  // 0x141: bits 0, 2 and 3 show the control, period and compare channels
  // busy (the inverse of their idle flags in rtc_ready bits 1, 5, 4); bit 1
  // the count channel busy (bit 0) or the sleep hold.
  static uint8_t rtcStatus(const V& m) {
    const unsigned r = m.rtc_ready;
    return static_cast<uint8_t>((((r >> 1) & 1u) ^ 1u) | (((((r >> 0) & 1u) ^ 1u) | (m.rtc_sleep_busy & 1u)) << 1) |
                                ((((r >> 5) & 1u) ^ 1u) << 2) | ((((r >> 4) & 1u) ^ 1u) << 3));
  }
  // 0x151: the periodic-control channel busy (rtc_ready bit 2 inverted).
  static uint8_t rtcPitStatus(const V& m) { return static_cast<uint8_t>(((m.rtc_ready >> 2) & 1u) ^ 1u); }
  // 0x063: bits 7:4 the sources ready, bit 1 the prescaler busy (its idle
  // flag inverted), bit 0 the clock switch busy.
  static uint8_t clkStatus(const V& m) {
    return static_cast<uint8_t>(((m.clkctrl_source_ready & 0x0Fu) << 4) | (((m.clkctrl_prescaler_idle & 1u) ^ 1u) << 1) |
                                (m.clkctrl_busy & 1u));
  }
};

// The rows both families have: the serial units, the system configuration,
// the watchdog status and the read-only status registers.
template <class V>
constexpr std::array<Row<V>, 11> kSharedRows = {{
    {0x063, &SysCfg<V>::clkStatus, nullptr},
    {0x101, &SysCfg<V>::wdtStatus, &SysCfg<V>::wdtStatusWrite},
    {0x141, &SysCfg<V>::rtcStatus, nullptr},
    {0x151, &SysCfg<V>::rtcPitStatus, nullptr},
    {0x800, &Serial<V>::rxLow, &Serial<V>::rxLowWrite},
    {0x801, &Serial<V>::rxHigh, &Serial<V>::rxHighWrite},
    {0x81A, &Serial<V>::clientCtrl, &Serial<V>::clientCtrlWrite},
    {0x823, &Serial<V>::spiFlags, &Serial<V>::spiFlagsWrite},
    {0x824, &Serial<V>::spiData, &Serial<V>::spiDataWrite},
    {0xF02, &SysCfg<V>::f02, &SysCfg<V>::f02Write},
    {0xF19, &SysCfg<V>::f19, nullptr},
}};

}  // namespace rules
}  // namespace map
}  // namespace qix
