// SPI unit at IO 0x0820-0x0824 (slot 22 of the peripheral bus): host or
// client, normal or buffered mode (see families/common/units/spi.h for the
// registers). Its registers all run on the main clock in _sequent__TOP__7;
// the read answer and the interrupt line (vector 26) come from
// _combo__TOP__159, the pin side from _combo__TOP__577. The unit has no
// run-while-halted bit: it freezes while the debugger holds the CPU.
//
// Pins: default MOSI PA1, MISO PA2, SCK PA3, SS PA4; with IO 0x0201 bit 2
// MOSI PC2, MISO PC1, SCK PC0, SS PC3.
#include "families/common/units/spi.h"
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace su = kivo::units::spi;
constexpr unsigned kSlotSpi = 22;

inline bool pinLevel(const Vsim_top& m, unsigned pin) { return (m.pin_in >> pin) & 1u; }
inline bool altPins(const Vsim_top& m) { return (m.portmux_b >> 2) & 1u; }

struct KaSpiView {
  Vsim_top& m;
  uint8_t& ctrlA() const { return m.spi_ctrl_a; }
  uint8_t& ctrlB() const { return m.spi_ctrl_b; }
  uint8_t& intCtrl() const { return m.spi_int_ctrl; }
  uint8_t& ifFlag() const { return m.spi_if; }
  uint8_t& wrcol() const { return m.spi_wrcol; }
  uint8_t& rxc() const { return m.spi_rxc; }
  uint8_t& txc() const { return m.spi_txc; }
  uint8_t& dre() const { return m.spi_dre; }
  uint8_t& ssif() const { return m.spi_ssif; }
  uint8_t& bufovf() const { return m.spi_bufovf; }
  uint8_t& rxData() const { return m.spi_rx_data; }
  uint8_t& rxBuffer() const { return m.spi_rx_buffer; }
  uint8_t& shift() const { return m.spi_shift; }
  uint8_t& txBuffer() const { return m.spi_tx_buffer; }
  uint8_t& txPending() const { return m.spi_tx_pending; }
  uint8_t& loaded() const { return m.spi_loaded; }
  uint8_t& rxDataValid() const { return m.spi_rx_data_valid; }
  uint8_t& rxBufferValid() const { return m.spi_rx_buffer_valid; }
  uint8_t& rxPending() const { return m.spi_rx_pending; }
  uint8_t& rxComplete() const { return m.spi_rx_complete; }
  uint8_t& busy() const { return m.spi_busy; }
  uint8_t& bitCount() const { return m.spi_bit_count; }
  uint8_t& prescaleCount() const { return m.spi_prescale_count; }
  uint8_t& sckState() const { return m.spi_sck_state; }
  uint8_t& sckSync1() const { return m.spi_sck_sync1; }
  uint8_t& sckSync() const { return m.spi_sck_sync; }
  uint8_t& sckPrev() const { return m.spi_sck_prev; }
  uint8_t& sampleEdgeD() const { return m.spi_sample_edge_d; }
  uint8_t& doneD() const { return m.spi_done_d; }
  uint8_t& ifSeen() const { return m.spi_if_seen; }
  uint8_t& wrcolSeen() const { return m.spi_wrcol_seen; }
  uint32_t slotWord() const { return ka::ioSlotWord(m, kSlotSpi); }
  bool peripheralReset() const { return ka::per::resetLine(m, 9); }
  bool frozen() const { return m.debug_halt & 1u; }
  bool ssHigh() const { return pinLevel(m, altPins(m) ? 19 : 4); }
  bool sckPin() const { return m.spi_sck_in & 1u; }
  bool inBit() const { return (m.spi_data_in & 1u) && !(m.test_mode & 1u); }
  uint8_t sckTable(unsigned index) const {
    return __Vtable12_sim_top__DOT__ISYNT__DOT__i_spi__DOT__spimaster_sck[index & 511u];
  }
};

}  // namespace

namespace ka {
namespace spi {

void readAndIrq(Vsim_top& m) {
  const KaSpiView v{m};
  setIoSlotResponse(m, kSlotSpi, static_cast<uint16_t>(su::readByte(v, su::offsetOf(v.slotWord())) << 1));
  ka::per::setIrqBit(m, 25, su::interruptLine(v));
}

void registers(Vsim_top& m) {
  KaSpiView v{m};
  su::clock(v);
}

// The pin side: the clock pin's level, the sampling clock, the data-input
// latch (open while the sampling clock is high), the output-bit latch and
// the output nets the pin network reads.
void pinNets(Vsim_top& m) {
  const KaSpiView v{m};
  const bool alt = altPins(m), host = su::host(v), en = su::enabled(v), test = m.test_mode & 1u;
  m.spi_sck_in = pinLevel(m, alt ? 16 : 3);
  const bool c = host ? su::hostClockPin(v) != su::polarity(v) : (m.spi_sck_in & 1u);
  const bool differ = su::polarity(v) != su::phase(v);
  m.spi_sample_clock = differ ? c : !c;
  if (((m.spi_sample_clock & 1u) && en) || test)
    m.spi_data_in = host ? pinLevel(m, alt ? 17 : 2) : pinLevel(m, alt ? 18 : 1);
  if ((m.spi_sample_clock & 1u) || test) m.spi_out_bit = su::outBit(v) ? 1 : 0;
  m.spi_out_a = en && (m.spi_out_bit & 1u);
  m.spi_buf_flag_a = su::transferOn(v) ? 1 : 0;
  m.spi_buf_flag_b = m.spi_done_d & 1u;
  m.spi_out_b = su::hostDataOut(v, m.spi_out_bit & 1u) ? 1 : 0;
  m.spi_aux_out = su::hostClockPin(v) ? 1 : 0;
  m.spi_ss_active_default = !(pinLevel(m, 4) || host);
  m.spi_ss_active_alt = !(pinLevel(m, 19) || host);
}

}  // namespace spi
}  // namespace ka
