// Configurable logic (IO 0x01C0-0x01CC): two LUTs and one sequencer. The
// blocks and the evaluation-step logic of this unit; each function runs
// where the schedule (families/ka/schedule.h) places it. The register rules
// and the network are families/common/units/ccl.h.
//
// Registers: 0x01C0 enable (bit 0), run in standby (bit 6); 0x01C1 sequencer
// mode (bits 3-0; `ccl_reg[0]`); 0x01C2-0x01C4 hold nothing the CPU writes;
// 0x01C5-0x01C8 LUT 0 (control, input selects 0/1, input select 2, truth
// table), 0x01C9-0x01CC LUT 1; all cleared by reset line 10.
// Input selects 3-15: 3/4 event users 2/4 (LUT 0) or 3/5 (LUT 1); 5 the pins
// PA0-PA2 (LUT 0) or PC3-PC5 (LUT 1); 6 comparator 0; 7 capture timer 0's
// output; 8 the 16-bit timer's compare outputs (IO 0x0A02); 9 timer D's
// outputs A, B, A; 10 the serial port (clock output, line level, 0); 11 the
// SPI (clock output, host data output, data output); 12 comparator 1; 13
// capture timer 1's output; 14 comparator 2; 15 0.
// Pins: LUT 0 drives PA4 (PB4 with IO 0x0200 bit 4), LUT 1 PA7 (PC1 with
// bit 5).
// Clocks: ccl_clock, the main clock gated while the unit runs (in the
// standby-like sleep modes only while a LUT needs it) or has an access or
// its reset; each LUT's clock is ccl_clock, or its input 2 with clock select.
#include "families/common/units/ccl.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

using ka::per::net;
namespace slot = ka::per::slot;
namespace ccl = kivo::units::ccl;

constexpr unsigned kSlot = 36;    // IO 0x01C0-0x01FF
constexpr unsigned kCclClock = 96;

struct KaCclView {
  Vsim_top& m;
  static constexpr unsigned kLuts = 2;
  uint8_t& enable() { return m.ccl_enable; }
  uint8_t& runStandby() { return m.ccl_run_standby; }
  uint8_t& seqMode() { return m.ccl_reg[0]; }
  uint32_t& lutWord(unsigned n) { return m.ccl_lut_word[n & 1u]; }
  uint8_t& shift(unsigned n) { return m.lut_shift[n & 1u]; }
  uint8_t& prev(unsigned n) { return m.lut_prev[n & 1u]; }
  uint8_t& enableSync(unsigned n) { return m.lut_enable_sync[n & 1u]; }
  uint8_t& raw(unsigned n) { return m.lut_raw[n & 1u]; }
  uint8_t& filtered(unsigned n) { return m.lut_filtered[n & 1u]; }
  uint8_t& seqFlop() { return m.seq_flop; }
  uint8_t& seqDLatch() { return m.seq_dlatch; }
  uint8_t& seqRsLatch() { return m.seq_rslatch; }
  uint8_t& seqOut() { return m.seq_out; }
  uint8_t& lutOut() { return m.lut_out; }
  uint8_t& lutClock() { return m.lut_clock; }
  uint8_t& cclOut() { return m.ccl_out; }
  bool unitClock() const { return net(m, kCclClock); }
  bool testMode() const { return m.test_mode & 1u; }
  uint32_t slotWord() const { return ka::io::lane(m, kSlot); }
  bool reset() const { return ka::per::resetLine(m, 10); }
  uint8_t sleepDepth() const { return m.sleep_depth & 7u; }
  // Input k of LUT n for select values 3-15.
  bool input(unsigned n, unsigned k, unsigned sel) const {
    n &= 1u;
    switch (sel) {
      case 3: return (m.async_user_events >> (2 + n)) & 1u;
      case 4: return (m.async_user_events >> (4 + n)) & 1u;
      case 5: return n ? (m.pin_in >> (19 + k)) & 1u : (m.pin_in >> k) & 1u;
      case 6: return m.ac_output[0] & 1u;
      case 7: return m.capt_output[0] & 1u;
      case 8: return (m.timer_output_value >> k) & 1u;
      case 9: return k == 1 ? (m.timer_d_wave_out >> 1) & 1u : m.timer_d_wave_out & 1u;
      // The serial port: input 1 its transmit line level, input 0 its clock
      // output, input 2 nothing.
      case 10: return k == 1 ? (m.usart_level & 1u) : k == 0 ? (m.uart_xck_out & 1u) : false;
      // The SPI: input 2 its data output, input 1 its data output as the
      // host drives it, input 0 its clock output.
      case 11: return k == 2 ? (m.spi_out_a & 1u) : k == 1 ? (m.spi_out_b & 1u) : (m.spi_aux_out & 1u);
      case 12: return m.ac_output[1] & 1u;
      case 13: return m.capt_output[1] & 1u;
      case 14: return m.ac_output[2] & 1u;
      default: return false;  // 15: 0
    }
  }
};

}  // namespace

// Sequencer flip-flop, on LUT 0's clock edge or when its run net falls.
void Vsim_top::ccl_sequencer(Vsim_top__Syms* vlSymsp) {
  KaCclView v{*vlSymsp->top_model};
  ccl::seqClockEdge(v);
}

// Filter shift register and previous output of LUT 0, on its clock edge or
// when it stops running.
void Vsim_top::ccl_filter0(Vsim_top__Syms* vlSymsp) {
  KaCclView v{*vlSymsp->top_model};
  ccl::lutClockEdge(v, 0);
}

// Filter shift register and previous output of LUT 1.
void Vsim_top::ccl_filter1(Vsim_top__Syms* vlSymsp) {
  KaCclView v{*vlSymsp->top_model};
  ccl::lutClockEdge(v, 1);
}

// LUT 0's enable as of its last clock edge; cleared by reset line 10.
void Vsim_top::ccl_chan_flag0(Vsim_top__Syms* vlSymsp) {
  KaCclView v{*vlSymsp->top_model};
  ccl::enableSyncEdge(v, 0);
}

// LUT 1's enable as of its last clock edge.
void Vsim_top::ccl_chan_flag1(Vsim_top__Syms* vlSymsp) {
  KaCclView v{*vlSymsp->top_model};
  ccl::enableSyncEdge(v, 1);
}

// Configurable-logic registers (ccl_clock, or reset line 10 rising).
void Vsim_top::_sequent__TOP__113(Vsim_top__Syms* vlSymsp) {
  KaCclView v{*vlSymsp->top_model};
  ccl::registerClock(v);
}

// The pin drive enables after the register and port-multiplexer clocks.
void Vsim_top::_multiclk__TOP__201(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaCclView v{m};
  const uint8_t en = ccl::pinEnable(v);
  const uint8_t alt = (m.portmux_a >> 4) & 3u;
  m.ccl_lut_pin_enable = en;
  m.ccl_out_default = en & ~alt & 3u;
  m.ccl_out_alt = en & alt;
}

namespace ka {
namespace ccl_unit {

// ccl_clock through its gate latch, and the sequencer's clock (LUT 0's clock
// as the last pass left it).
void clockNets(Vsim_top& m) {
  KaCclView v{m};
  m.clock_net[kCclClock] = kivo::units::clockGate(m.ccl_clock_gate, m.main_clock & 1u, ccl::clockEnable(v)) ? 1 : 0;
  m.clock_net[ka::per::slot::kCclSeqClock] = m.lut_clock & 1u;
}

// The run nets of the LUTs' clocked stages and of the sequencer (a falling
// net clears its stage), and the read answer.
void runNets(Vsim_top& m) {
  KaCclView v{m};
  m.clock_net[ka::per::slot::kCclFilterRun0] = ccl::lutActive(v, 0) ? 1 : 0;
  m.clock_net[ka::per::slot::kCclFilterRun0 + 2] = ccl::lutActive(v, 1) ? 1 : 0;
  m.clock_net[ka::per::slot::kCclSeqEnable] = ccl::seqRun(v) ? 1 : 0;
}

void readBack(Vsim_top& m) {
  KaCclView v{m};
  const uint32_t w = v.slotWord();
  ka::setSlotAnswer(m, kSlot, static_cast<uint16_t>(ccl::readByte(v, kivo::units::slot::address(w) & 0x3Fu) << 1));
}

// The LUT network, the sequencer output and the pin outputs; the LUT clocks
// for the trigger slots.
void network(Vsim_top& m) {
  KaCclView v{m};
  ccl::network(v);
  m.ccl_pin_out = ccl::pinOut(v);
  m.clock_net[ka::per::slot::kCclFilterClock0] = m.lut_clock & 1u;
  m.clock_net[ka::per::slot::kCclFilterClock0 + 2] = (m.lut_clock >> 1) & 1u;
}

}  // namespace ccl_unit
}  // namespace ka
