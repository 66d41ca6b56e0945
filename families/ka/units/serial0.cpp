// Serial port at IO 0x0800-0x080E (slot 34 of the peripheral bus); its
// registers and timing are described in families/common/units/serial_port.h.
// Two clocks, both the main clock gated: the core clock (slot 57) while the
// port is active or accessed, the register clock (slot 97) for a write or the
// peripheral reset. Pins: transmit PB2, receive PB3, clock PB1, RS-485
// driver enable PB0; with IO 0x0201 bit 0 transmit PA1, receive PA2, clock
// PA3, driver enable PA4. Interrupts: vector 27 receive complete (and
// receive start and the auto-baud error), 28 data register empty, 29 transmit complete. Bit 0 of
// IO 0x080B keeps the port running while the debugger holds the CPU.
//
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the ser0_* steps are the evaluation step's own glue of this unit.
#include "families/common/units/io_slots.h"
#include "families/common/units/serial_port.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/slot_edges.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/settle_tails.h"

namespace {
namespace slot = ka::per::slot;
namespace ser = kivo::units::serial;
constexpr uint32_t kStateWordMask = 0xFFFFFu;  // 20 bits
constexpr unsigned kSlotSerial = 34;             // IO 0x0800-0x080F

// The serial port's fields in the KA state.
struct KaSerialView {
  Vsim_top& m;
  uint8_t& ctrlA() const { return m.uart_ctrl_a; }
  uint8_t& ctrlB() const { return m.uart_ctrl_b; }
  uint8_t& ctrlC() const { return m.uart_ctrl_c; }
  uint8_t& status() const { return m.uart_status; }
  uint16_t& baud() const { return m.uart_baud; }
  uint8_t& debugCtrl() const { return m.uart_debug_ctrl; }
  uint8_t& eventCtrl() const { return m.uart_event_ctrl; }
  uint8_t& txPulseLen() const { return m.uart_tx_pulse_len; }
  uint8_t& rxPulseLen() const { return m.uart_rx_pulse_len; }
  uint8_t& txDataLo() const { return m.uart_tx_data_lo; }
  uint8_t& txDataHi() const { return m.uart_tx_data_hi; }
  uint16_t& rxFifo(unsigned k) const { return m.uart_rx_fifo[k & 1u]; }
  uint8_t& rxWr() const { return m.uart_rx_wr; }
  uint8_t& rxRd() const { return m.uart_rx_rd; }
  uint8_t& rxValid() const { return m.uart_rx_valid; }
  uint8_t& rxOverflowPending() const { return m.uart_rx_ovf_pending; }
  uint16_t& rxHead() const { return m.uart_rx_head; }
  uint16_t& rxData() const { return m.uart_rx_data; }
  uint8_t& rxComplete() const { return m.uart_rxc; }
  uint16_t& rxShift() const { return m.uart_rx_shift; }
  uint8_t& rxParity() const { return m.uart_rx_parity; }
  uint8_t& rxState() const { return m.uart_rx_state; }
  uint8_t& rxPhase() const { return m.uart_rx_phase; }
  uint8_t& rxSamples() const { return m.uart_rx_samples; }
  uint8_t& rxPin() const { return m.uart_rx_pin; }
  uint8_t& rxStartSeen() const { return m.uart_rx_start; }
  uint16_t& txData() const { return m.uart_tx_data; }
  uint8_t& txPending() const { return m.uart_tx_pending; }
  uint16_t& txBuffer() const { return m.uart_tx_buffer; }
  uint8_t& txBufferFull() const { return m.uart_tx_buffer_full; }
  uint16_t& txShift() const { return m.uart_tx_shift; }
  uint8_t& txParity() const { return m.uart_tx_parity; }
  uint8_t& txState() const { return m.uart_tx_state; }
  uint8_t& txPrescale() const { return m.uart_tx_prescale; }
  uint8_t& txWasOn() const { return m.uart_tx_was_on; }
  uint8_t& deStart() const { return m.uart_de_start; }
  uint8_t& deChange() const { return m.uart_de_change; }
  uint8_t& deStartAlt() const { return m.uart_de_start_alt; }
  uint8_t& txRelease() const { return m.uart_tx_release; }
  uint16_t& baudCount() const { return m.uart_baud_count; }
  uint8_t& baudAcc() const { return m.uart_baud_acc; }
  uint8_t& baudCarry() const { return m.uart_baud_carry; }
  uint8_t& baudEnd() const { return m.uart_baud_end; }
  uint8_t& baudReload() const { return m.uart_baud_reload; }
  uint8_t& baudHiWritten() const { return m.uart_baud_hi_written; }
  uint8_t& baudTickOut() const { return m.uart_baud_tick; }
  uint8_t& xckLevel() const { return m.uart_xck_level; }
  uint8_t& xckOut() const { return m.uart_xck_out; }
  uint8_t& xckSync() const { return m.uart_xck_sync; }
  uint8_t& spiEdges() const { return m.uart_spi_edges; }
  uint8_t& irTxCount() const { return m.uart_ir_tx_count; }
  uint8_t& irRxCount() const { return m.uart_ir_rx_count; }
  uint8_t& irHold() const { return m.uart_ir_hold; }
  uint8_t& irRx() const { return m.uart_ir_rx; }
  // Auto-baud: the counter word is the unit's state word, whose window
  // count (bits 19:15) the evaluation step's glue keeps from the inputs
  // given here; the measure is the unit's 17-bit register.
  uint32_t& abCounts() const { return m.ser0_state_word; }
  uint32_t& abMeasure() const { return m.ser0_aux_reg; }
  uint8_t& abCounting() const { return m.uart_ab_counting; }
  uint8_t& abLinePrev() const { return m.uart_ab_line_prev; }
  uint8_t& abLoad() const { return m.uart_ab_load; }
  uint8_t& abSyncEdge() const { return m.uart_ab_sync_edge; }
  void abWindow(const ser::AbWindow& w) const {
    m.ser0_enabled = w.running ? 1 : 0;
    m.ser0_hold_clear = w.clear ? 1 : 0;
    m.ser0_hold_count_in = w.count ? 3 : 0;
  }
  bool irEventIn() const { return (m.timer_event_in >> 1) & 1u; }
  // The clock pin: PB1, or PA3 on the alternate pins.
  unsigned xckPinNumber() const { return (m.portmux_b & 1u) ? 3 : 9; }
  bool xckPin() const { return (m.pin_in >> xckPinNumber()) & 1u; }
  bool xckDriven() const { return (m.pin_dir_word >> xckPinNumber()) & 1u; }
  uint32_t slotWord() const { return ka::ioSlotWord(m, kSlotSerial); }
  bool peripheralReset() const { return ka::per::resetLine(m, 9); }
  // Halted by the debugger without the run-while-halted bit.
  bool frozen() const { return (m.debug_halt & 1u) && !(m.uart_debug_ctrl & 1u); }
  bool rxLine() const { return m.usart_rx_line & 1u; }
  // Standby: sleep mode bit 1 set, bit 2 clear.
  bool standbySleep() const { return (m.sleep_mode_onehot & 6u) == 2u; }
  bool powerDown() const { return (m.sleep_mode_onehot >> 2) & 1u; }
  uint8_t wakeDelay() const { return m.uart_wake_delay; }
};

}  // namespace

// Serial port core: receiver, receive buffer, transmitter and flags (core clock).
void Vsim_top::_sequent__TOP__68(Vsim_top__Syms* vlSymsp) {
  KaSerialView v{*vlSymsp->top_model};
  ser::coreClock(v);
}

// Run synchroniser of the serial unit.
void Vsim_top::ser0_run_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_run_sync = ka::per::net(m, slot::kSer0Reset) ? 0 : static_cast<uint8_t>(((m.ser0_run_sync & 1u) << 1) | 1u);
}

// Pin-state inputs of the serial unit masked by the pin reset.
void Vsim_top::ser0_pins(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t keep = ka::per::net(m, slot::kPinReset) ^ 1u;
  m.ser0_pin_a = m.ser0_pin_in & keep & 1u;
  m.ser0_pin_b = (m.ser0_pin_in >> 1) & keep & 1u;
}

// Next-value copy of the serial unit's state word.
void Vsim_top::ser0_state_preset(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_state_word_next = m.ser0_state_word & kStateWordMask;
}

// Hold counter in bits 15-19 of the serial unit's state word: the
// auto-baud window count, sample ticks since the last line edge.
void Vsim_top::ser0_hold_count(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint32_t count =
      ser::countWindow((m.ser0_state_word_next >> 15) & 31u, !ka::per::resetLine(m, 9) && (m.ser0_enabled & 1u),
                       (m.ser0_hold_clear & 3u) != 0, (m.ser0_hold_count_in & 3u) == 3u);
  m.ser0_state_word_next = (m.ser0_state_word_next & 0x7FFFu) | (count << 15);
}

// The serial unit's state word takes its copy.
void Vsim_top::ser0_state_commit(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_state_word = m.ser0_state_word_next & kStateWordMask;
}

// Serial unit pin modes.
void Vsim_top::ser0_mode(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t mode = (m.uart_ctrl_c >> 6) & 3u;
  const uint8_t p = m.pmux_sel_a & 1u;
  m.ser0_mode_a = (mode == 3 || ((mode & 1u) && p)) ? 1 : 0;
  m.ser0_mode_b = (mode != 3 && (mode & 1u) && !p) ? 1 : 0;
}

// Main-clock glue of the serial unit: the copy of its 17-bit register (the
// auto-baud measure) and the wake request's two delay stages.
void Vsim_top::ser0_aux_copy(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.ser0_aux_word = m.ser0_aux_reg & 0x1FFFFu;
  const KaSerialView v{m};
  m.uart_wake_delay = ser::wakeDelayNext(v, m.uart_wake_delay);
}

// Serial port control registers A and C, debug, event and pulse registers
// (register clock).
void Vsim_top::_sequent__TOP__114(Vsim_top__Syms* vlSymsp) {
  KaSerialView v{*vlSymsp->top_model};
  ser::controlWrites(v);
}

// Serial port baud register and baud generator (core clock).
void Vsim_top::_sequent__TOP__183(Vsim_top__Syms* vlSymsp) {
  KaSerialView v{*vlSymsp->top_model};
  ser::baudClock(v);
}

// Serial port interrupt lines: vector 27 receive, 28 data register empty,
// 29 transmit complete.
void Vsim_top::_multiclk__TOP__202(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const KaSerialView v{m};
  m.uart_int_lines = ser::interruptLines(v);
  ka::per::setIrqBit(m, 26, m.uart_int_lines & 1u);
  ka::per::setIrqBit(m, 27, (m.uart_int_lines >> 1) & 1u);
  ka::per::setIrqBit(m, 28, (m.uart_int_lines >> 2) & 1u);
}

// Serial port control register B (register clock).
void Vsim_top::_sequent__TOP__255(Vsim_top__Syms* vlSymsp) {
  KaSerialView v{*vlSymsp->top_model};
  ser::controlBWrite(v);
}

// Serial port receive data view (IO 0x0800/0x0801).
void Vsim_top::_multiclk__TOP__280(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const KaSerialView v{m};
  m.uart_rx_data = ser::rxView(v);
}

// State decodes of the serial unit: state 5 with condition A, the second
// also with condition B clear and a non-zero auxiliary word (main and unit
// clock only; the first also on the second clock net).
void Vsim_top::ser0_state5(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool state5 = ((m.ser0_state_word >> 10) & 31u) == 5;
  const uint8_t a = m.ser0_cond_a & 1u;
  ka::tails::serialState5(m);
  if (ka::per::rose(m, slot::kMainClock) || ka::per::rose(m, slot::kSer0Clock))
    m.ser0_state5_b = ((m.ser0_cond_b & 1u) ^ 1u) & a & (state5 ? 1u : 0u) &
                      (((m.ser0_aux_word >> 7) & 0x3FFu) != 0 ? 1u : 0u);
}

// Serial units' combinational outputs and clock-tree nets.
void Vsim_top::_combo__TOP__286(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::serial::readAndPins(m);
  // The clock tree comes first, from clock_tree_nets: the statements below
  // see this pass's clocks.
  // The watchdog counter's clear and the watchdog domain clock.
  m.clock_net[ka::slot::kWdtCountClear] = m.wdt_count_clear & 1u;
  m.clock_net[164] = m.clock_net[ka::slot::kWdtClock] & 1u;
  // The NVM controller's timer clock, stopped by the peripheral reset and
  // the mode latch; the debug interface's system clock, the main clock gated.
  m.clock_net[ka::slot::kClkNvmTimer] = (m.nvm_timer_toggle & 1u) &&
                                        !(((m.reset_lines >> 9) & 1u) || (m.nvm_mode_latch & 1u));
  m.clock_net[ka::slot::kClkDbgSys] = (m.main_clock & 1u) && (m.gdx_sys_gate & 1u);
}

namespace ka {
namespace tails {

// Receive state 5 with condition A and the start-frame detection enable.
void serialState5(Vsim_top& m) {
  const bool state5 = ((m.ser0_state_word >> 10) & 31u) == 5;
  m.ser0_state5_a = ((m.uart_ctrl_b >> 2) & 1u) & (m.ser0_cond_a & 1u) & (state5 ? 1u : 0u);
}

}  // namespace tails

namespace serial {

// The core and register clocks: the main clock through clock-gate latches
// that follow their requests while the main clock is low. The core clock
// stops in power-down and, for a port that does not receive, in standby.
void clockNets(Vsim_top& m) {
  const KaSerialView v{m};
  const bool clk = m.main_clock & 1u;
  const bool sleepStops = (m.sleep_mode_onehot & 4u) || ((m.sleep_mode_onehot & 2u) && !ser::rxEnabled(v));
  m.clock_net[ka::per::slot::kSer0Clock] = kivo::units::clockGate(m.uart_core_gate, clk, ser::coreClockRequest(v, sleepStops));
  m.clock_net[ka::per::slot::kSer0Clock2] = kivo::units::clockGate(m.uart_reg_gate, clk, ser::registerClockRequest(v));
}

// The read answer of slot 34 and the pin-override vectors: PB0 (PA4 on the
// alternate pins) the RS-485 driver enable, PB1 (PA3) the synchronous
// clock, PB2 (PA1) the transmit pin's direction pulse.
void readAndPins(Vsim_top& m) {
  const KaSerialView v{m};
  const uint32_t w = v.slotWord();
  setIoSlotResponse(m, kSlotSerial, static_cast<uint16_t>(ser::readByte(v, ser::offsetOf(w)) << 1));
  const bool alt = m.portmux_b & 1u;
  const unsigned p = alt ? 4 : 8, q = alt ? 3 : 9, r = alt ? 1 : 10;
  const unsigned mode = ser::commMode(v);
  const bool xckDrive = mode == 3 || (mode == 1 && ((m.pin_dir_word >> q) & 1u));
  const uint32_t release = m.uart_tx_release & 1u;
  m.pin_out_override = (uint32_t{m.uart_de_change & 1u} << p) | (uint32_t{xckDrive} << q);
  m.pin_out_override_value = (uint32_t{m.uart_de_start & 1u} << p) | (uint32_t{xckDrive && (m.uart_xck_out & 1u)} << q);
  m.pin_dir_override = release << r;
  m.pin_dir_override_value = release << r;
  m.pin_de_start_alt = uint32_t{m.uart_de_start_alt & 1u} << r;
}

// The pin side: the transmit level latch and request, and the receive line
// (the receive pin PB3, or PA2 on the alternate pins; the transmit pin with
// IO 0x0805 bit 3).
void pinNets(Vsim_top& m) {
  const KaSerialView v{m};
  const bool alt = m.portmux_b & 1u;
  m.usart_level = ser::txLevel(v) ? 1 : 0;
  m.usart_tx_request = ser::txOutputEnable(v) ? 1 : 0;
  const bool loop = (m.uart_ctrl_a >> 3) & 1u;
  const unsigned pin = loop ? (alt ? 1 : 10) : (alt ? 2 : 11);
  m.usart_rx_line = (m.pin_in >> pin) & 1u;
  m.usart_rx_clock = (m.test_mode & 1u) ? (m.main_clock & 1u) : (m.usart_rx_line ^ 1u);
}

}  // namespace serial
}  // namespace ka
