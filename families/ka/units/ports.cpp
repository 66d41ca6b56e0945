// I/O ports 0-2 (IO 0x0400, 0x0420, 0x0440; 8, 8 and 6 pins), their virtual
// ports (IO 0x0000-0x000B: direction, output, input, flags), the
// general-purpose registers (IO 0x001C-0x001F) and the pin network.
//
// The registers are the shared port unit (families/common/units/ports.h)
// over this family's fields; see there for the register map. All registers
// clear on the peripheral reset (reset line 9), the port control bits on the
// asynchronous system reset. Everything runs on the main clock.
//
// Pins are numbered 0-7 (port 0), 8-15 (port 1), 16-21 (port 2). A pin's
// path: the pin network decides per pin which unit drives it (the port
// registers unless a peripheral asks) and copies the level of every driven
// pin into the port's input register (IO 0x0002/0x0006/0x000A, which the
// host may also write for undriven pins); that register XOR the pin's invert
// bit enters a two-stage synchroniser, whose output is the port's input
// (window offset 0x08, virtual offset 2). The sense code of each pin turns
// the synchronised level and its one-edge-old copy into events that set the
// pin's flag; pins 2 and 6 of ports 0 and 1 and pin 2 of port 2 catch their
// events in a two-flop chain of their own. A port requests interrupt vector
// 3 + port while an enabled flag is set, or at once while both-edge or
// low-level sensing sees its condition on the sampled level.
#include "families/common/units/ports.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/ports_logic.h"

namespace {

constexpr unsigned kPins = 22;
constexpr unsigned kCapturePins = 5;
constexpr unsigned kReleaseFlops = 17;
// Pin of each asynchronous capture chain, and the port and bit it reports to.
constexpr unsigned kCapturePin[kCapturePins] = {2, 6, 10, 14, 18};
// The release flops A and B that form the event edge of capture timer t.
constexpr unsigned kCaptureRelease[2][2] = {{13, 14}, {15, 16}};

constexpr bool hasCapture(unsigned pin) {
  for (unsigned p : kCapturePin)
    if (p == pin) return true;
  return false;
}

// Width of the configuration field of each pin of port 2.
constexpr unsigned kPort2ConfigBits[6] = {6, 6, 5, 4, 5, 3};

void eventEdges(Vsim_top& m) {
  for (unsigned t = 0; t < 2; ++t) {
    const uint8_t a = (m.release_q >> kCaptureRelease[t][0]) & 1u;
    const uint8_t b = (m.release_q >> kCaptureRelease[t][1]) & 1u;
    m.timcapt_event_edge[t] = (m.capt_event_edge[t] & 1u) ? (a | b) : a;
  }
}

}  // namespace

// Pin-control words of port 2: the direction bit of each pin above its
// configuration field.
void Vsim_top::port2_pin_ctrl_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  for (unsigned k = 0; k < 6; ++k) {
    const unsigned w = kPort2ConfigBits[k];
    const uint8_t dir = (m.port_dir[2] >> k) & 1u;
    m.port2_pin_ctrl[k] = static_cast<uint8_t>((dir << w) | (m.port2_pin_config[k] & ((1u << w) - 1u)));
  }
}

// Two-stage synchronizer of one pin, on the pin's gated clock; cleared while
// the synchronizers' reset net is high.
template <unsigned Pin>
void Vsim_top::pin_sync_update(Vsim_top__Syms* vlSymsp) {
  static_assert(Pin < kPins, "22 pins");
  Vsim_top& m = *vlSymsp->top_model;
  constexpr uint32_t bit = uint32_t{1} << Pin;
  if (m.rst_pin_sync & 1u) {
    m.pin_sync1 &= ~bit;
    m.pin_sync2 &= ~bit;
    return;
  }
  m.pin_sync2 = (m.pin_sync2 & ~bit) | (m.pin_sync1 & bit);
  m.pin_sync1 = (m.pin_sync1 & ~bit) | (m.pin_in & bit);
}

// Third stage of a pin without asynchronous capture, on the pin's clock,
// cleared by reset line 10. It runs before the pin's synchronizer so that it
// takes the second stage as it was before the edge.
template <unsigned Pin>
void Vsim_top::pin_sync3_update(Vsim_top__Syms* vlSymsp) {
  static_assert(Pin < kPins && !hasCapture(Pin), "pins with a third stage");
  Vsim_top& m = *vlSymsp->top_model;
  constexpr uint32_t bit = uint32_t{1} << Pin;
  m.pin_sync3 = (m.pin_sync3 & ~bit) | (ka::per::resetLine(m, 10) ? 0u : (m.pin_sync2 & bit));
}

// Asynchronous capture chain a on its pin's clock, cleared while the chain's
// reset net is high; the second stage also goes to the port's pending vector.
template <unsigned Capture>
void Vsim_top::pin_async_update(Vsim_top__Syms* vlSymsp) {
  static_assert(Capture < kCapturePins, "five capture chains");
  Vsim_top& m = *vlSymsp->top_model;
  constexpr uint8_t bit = uint8_t(1u << Capture);
  if ((m.rst_pin_async >> Capture) & 1u) {
    m.pin_async1 &= uint8_t(~bit);
    m.pin_async2 &= uint8_t(~bit);
  } else {
    m.pin_async2 = uint8_t((m.pin_async2 & ~bit) | (m.pin_async1 & bit));
    m.pin_async1 = uint8_t((m.pin_async1 & ~bit) | (m.pin_async_in[Capture] != 0 ? bit : 0u));
  }
  constexpr unsigned pin = kCapturePin[Capture];
  constexpr unsigned port = pin / 8, pinBit = pin % 8;
  const uint8_t v = (m.pin_async2 >> Capture) & 1u;
  m.port_async_pending[port] = uint8_t((m.port_async_pending[port] & ~(1u << pinBit)) | (v << pinBit));
}

// Release flop f: 0 while its reset is high, 1 from the first clock edge after.
template <unsigned Flop>
void Vsim_top::release_update(Vsim_top__Syms* vlSymsp) {
  static_assert(Flop < kReleaseFlops, "17 release flops");
  Vsim_top& m = *vlSymsp->top_model;
  constexpr uint32_t bit = uint32_t{1} << Flop;
  m.release_q = ((m.rst_release >> Flop) & 1u) ? (m.release_q & ~bit) : (m.release_q | bit);
  if (Flop >= kCaptureRelease[0][0]) eventEdges(m);
}

// Event-edge inputs of the capture timers from their release flops.
void Vsim_top::timcapt_event_edge_update(Vsim_top__Syms* vlSymsp) { eventEdges(*vlSymsp->top_model); }

namespace ka {
namespace ports {

// The resets as their trigger slots see them; release flops that share a
// reset net publish the OR of their resets.
void resetNets(Vsim_top& m) {
  m.clock_net[slot::kPinSyncReset] = m.rst_pin_sync & 1u;
  for (unsigned a = 0; a < kCapturePins; ++a) m.clock_net[slot::kPinAsyncReset[a]] = (m.rst_pin_async >> a) & 1u;
  for (unsigned f = 0; f < kReleaseFlops; ++f) m.clock_net[slot::kReleaseReset[f]] = 0;
  for (unsigned f = 0; f < kReleaseFlops; ++f) m.clock_net[slot::kReleaseReset[f]] |= (m.rst_release >> f) & 1u;
}


namespace {

namespace pu = kivo::units::ports;
namespace ks = kivo::units::slot;

constexpr unsigned kSlotGpio = 3;
constexpr unsigned kSlotPorts = 16;

// The port unit's fields in this family's state.
struct PortView {
  Vsim_top* s;
  static constexpr unsigned kPorts = 3;
  static constexpr uint8_t pinMask(unsigned p) { return p == 2 ? 0x3F : 0xFF; }
  bool peripheralReset() const { return ka::per::resetLine(*s, 9); }
  // Slot 16 serves the four 32-byte windows 0x0400-0x047F; port p takes the
  // accesses whose address bits 5-6 equal p (the fourth window has no port).
  uint32_t window(unsigned p) const {
    const uint32_t w = ka::ioSlotWord(*s, kSlotPorts);
    return ((ks::address(w) >> 5) & 3u) == p ? w : (w & ~ks::kSelect);
  }
  uint32_t virtualBus(unsigned p) const { return ka::ioSlotWord(*s, p % 3u); }
  uint32_t direct(unsigned p) const { return s->io_direct_slot[p % 3u]; }
  uint8_t& dir(unsigned p) const { return s->port_dir[p % 3u]; }
  uint8_t& out(unsigned p) const { return s->port_out[p % 3u]; }
  uint8_t& flags(unsigned p) const { return s->port_flags[p % 3u]; }
  uint8_t& ctrl(unsigned p) const { return s->port_ctrl[p % 3u]; }
  uint8_t& pullup(unsigned p) const { return s->pin_pullup[p % 3u]; }
  uint8_t& invert(unsigned p) const { return s->pin_invert[p % 3u]; }
  uint8_t& invertReg(unsigned p) const { return s->pin_invert_reg[p % 3u]; }
  uint8_t& irqEnable(unsigned p) const { return s->port_irq_enable[p % 3u]; }
  uint8_t& irq(unsigned p) const { return s->port_irq[p % 3u]; }
  uint32_t& sense(unsigned p) const { return s->pin_sense[p % 3u]; }
  uint32_t& senseReg(unsigned p) const { return s->pin_sense_reg[p % 3u]; }
  uint8_t events(unsigned p) const { return s->port_events[p % 3u]; }
  uint8_t portIn(unsigned p) const { return byteOf(s->pin_sync2, p); }
  uint8_t outOverride(unsigned p) const { return byteOf(s->pin_out_override, p); }
  uint8_t outOverrideValue(unsigned p) const { return byteOf(s->pin_out_override_value, p); }
  uint8_t dirOverride(unsigned p) const { return byteOf(s->pin_dir_override, p); }
  uint8_t dirOverrideValue(unsigned p) const { return byteOf(s->pin_dir_override_value, p); }
  uint8_t& gpio(unsigned k) const { return s->gpio_reg[k & 3u]; }
  uint32_t gpioDirect() const { return s->io_direct_slot[3]; }
  uint32_t gpioBus() const { return ka::ioSlotWord(*s, kSlotGpio); }

  static uint8_t byteOf(uint32_t pins, unsigned p) { return static_cast<uint8_t>((pins >> (8 * p)) & pinMask(p)); }
};

// The three input registers as one pin vector, and back.
inline uint32_t inputRegisters(const Vsim_top& m) {
  return uint32_t{m.bit_latch_0} | (uint32_t{m.bit_latch_1} << 8) | (uint32_t{m.bit_latch_2 & 0x3Fu} << 16);
}
inline uint32_t pinVector(const uint8_t (&b)[3]) {
  return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2] & 0x3Fu} << 16);
}
inline uint32_t pinBit(uint32_t v, unsigned pin) { return (v >> pin) & 1u; }

inline pu::SenseMasks masksOf(const Vsim_top& m, unsigned p) {
  pu::SenseMasks k;
  k.both = m.port_sense_mask[p][0];
  k.rise = m.port_sense_mask[p][1];
  k.fall = m.port_sense_mask[p][2];
  k.low = m.port_sense_mask[p][3];
  return k;
}

// One pin's requesters in priority order, each with the value it imposes.
struct Slice {
  uint64_t req = 0, val = 0;
  unsigned width = 0;
  void add(bool request, bool value) {
    req |= uint64_t{request} << width;
    val |= uint64_t{value} << width;
    ++width;
  }
  // The resolution rule: the lowest requesting position wins; with none the
  // pin keeps its own register bit.
  bool resolve(bool own) const {
    const unsigned k = kivo::units::firstSetBit(req, width);
    return k < width ? ((val >> k) & 1u) != 0 : own;
  }
};

// Requester nets of the pin network that the units of this model form.
struct PinNets {
  bool test = false;
  bool reset6 = false, reset9 = false, reset12 = false;
  bool spiMasterDef = false, spiSlaveDef = false, spiMasterAlt = false, spiSlaveAlt = false;
  bool spiDef = false, spiAlt = false, spiMaster = false;
  uint8_t evout = 0;
  bool capt0Def = false, capt0Alt = false, capt1Def = false, capt1Alt = false;
  bool route0f02Def = false, route0f02Alt = false;
  bool clockOut = false, mainClock = false;
  bool ssDef = false, ssAlt = false;  // the SPI's slave selects (PA4, PC3)
  uint8_t tmrdEnable = 0, tmrdLevel = 0;  // timer D's outputs A-D: drive enables and levels
  bool capt0Level = false, capt1Level = false;  // the capture timers' output levels
  uint8_t evLevel = 0;                          // the event pins' levels (users 8, 9, 10)
  uint8_t cclDef = 0, cclAlt = 0, cclLevel = 0; // the LUT outputs: pin enables and levels
  // The serial port's transmit pin (PB2, PA1 on the alternate pins): driven
  // while the transmitter is on, and its open-drain line drive.
  bool usartDef = false, usartAlt = false, usartLevel = false, usartDriveDef = false, usartDriveAlt = false;
  // The SPI's output levels: the host's data and clock, a client's data.
  bool spiMosi = false, spiSck = false, spiMisoDef = false, spiMisoAlt = false;
  // The two-wire unit pulls its lines low: clock PB0 / PA2, data PB1 / PA1.
  bool twiSclDef = false, twiSdaDef = false, twiSclAlt = false, twiSdaAlt = false;
  // The 16-bit timer's waveform outputs 0-2 (PB0-PB2, alternate PB3-PB5)
  // and 3-5 (PA3-PA5, alternate PC3-PC5): pin enables and levels.
  uint8_t tmraLoDef = 0, tmraLoAlt = 0, tmraHiDef = 0, tmraHiAlt = 0, tmraLo = 0, tmraHi = 0;
  // The touch lines the converter at 0x0600 drives (PA4-PA7, PB1, PB0,
  // PC0-PC5, PB5, PB4 for bits 0-13) and their level.
  uint16_t tsx = 0;
  bool tsxLevel = false;
  // The nets above that do not fit the first key word.
  uint32_t key2() const {
    return uint32_t{tmraLoDef} | uint32_t{tmraLoAlt} << 3 | uint32_t{tmraHiDef} << 6 | uint32_t{tmraHiAlt} << 9 |
           uint32_t{tmraLo} << 12 | uint32_t{tmraHi} << 15 | uint32_t{tsx} << 18;
  }
  uint64_t key() const {
    uint64_t k = 0;
    unsigned n = 0;
    auto put = [&](bool b) { k |= uint64_t{b} << n++; };
    put(test), put(reset6), put(reset9), put(reset12), put(spiMasterDef), put(spiSlaveDef), put(spiMasterAlt);
    put(spiSlaveAlt), put(spiDef), put(spiAlt), put(spiMaster), put(evout & 1u), put(evout & 2u), put(evout & 4u);
    put(capt0Def), put(capt0Alt), put(capt1Def), put(capt1Alt), put(route0f02Def), put(route0f02Alt);
    put(clockOut), put(mainClock), put(ssDef), put(ssAlt);
    for (unsigned b = 0; b < 4; ++b) put((tmrdEnable >> b) & 1u), put((tmrdLevel >> b) & 1u);
    put(capt0Level), put(capt1Level);
    for (unsigned b = 0; b < 3; ++b) put((evLevel >> b) & 1u);
    for (unsigned b = 0; b < 2; ++b) put((cclDef >> b) & 1u), put((cclAlt >> b) & 1u), put((cclLevel >> b) & 1u);
    put(usartDef), put(usartAlt), put(usartLevel), put(usartDriveDef), put(usartDriveAlt);
    put(spiMosi), put(spiSck), put(spiMisoDef), put(spiMisoAlt);
    put(twiSclDef), put(twiSdaDef), put(twiSclAlt), put(twiSdaAlt);
    put(tsxLevel);
    return k | (uint64_t{1} << 63);  // never the key of a model that has not resolved yet
  }
};

PinNets pinNets(const Vsim_top& m) {
  PinNets n;
  n.test = m.test_mode & 1u;
  n.reset6 = ka::per::resetLine(m, 6);
  n.reset9 = ka::per::resetLine(m, 9);
  n.reset12 = ka::per::resetLine(m, 12);
  const uint8_t spi = m.pmux_spi_pins;
  n.spiSlaveAlt = spi & 1u;
  n.spiMasterAlt = (spi >> 1) & 1u;
  n.spiSlaveDef = (spi >> 2) & 1u;
  n.spiMasterDef = (spi >> 3) & 1u;
  n.spiDef = m.pmux_spi_def & 1u;
  n.spiAlt = m.pmux_spi_alt & 1u;
  n.spiMaster = (m.spi_ctrl_a >> 5) & 1u;
  // The event pins from IO 0x0200 bits 2-0 as they stand, gated by their
  // users' connection (the registered select lags a write of IO 0x0200 that
  // shares its edge).
  n.evout = m.portmux_a & m.pmux_event_enable & 7u;
  n.capt0Def = m.capt_pin_def[0] & 1u;
  n.capt0Alt = m.capt_pin_alt[0] & 1u;
  n.capt1Def = m.capt_pin_def[1] & 1u;
  n.capt1Alt = m.capt_pin_alt[1] & 1u;
  n.route0f02Def = m.dbg_route_0 & 1u;
  n.route0f02Alt = m.dbg_route_1 & 1u;
  n.clockOut = m.clkctrl_clock_out & 1u;
  // The main clock matters only while it is the clock output's level.
  n.mainClock = n.clockOut && (m.main_clock & 1u);
  n.ssDef = pinBit(m.pin_in, 4);
  n.ssAlt = pinBit(m.pin_in, 19);
  n.tmrdEnable = m.psc_output_enable_vector & 15u;
  // A level matters only while its output is driven.
  n.tmrdLevel = m.timer_d_wave_out & n.tmrdEnable;
  // The capture timers offer their output while enabled.
  n.capt0Level = (n.capt0Def || n.capt0Alt) && (m.capt_output[0] & m.capt_enable[0] & 1u);
  n.capt1Level = (n.capt1Def || n.capt1Alt) && (m.capt_output[1] & m.capt_enable[1] & 1u);
  n.evLevel = static_cast<uint8_t>((m.async_user_events >> 8) & 7u & n.evout);
  n.cclDef = m.ccl_out_default & 3u;
  n.cclAlt = m.ccl_out_alt & 3u;
  n.cclLevel = m.ccl_pin_out & (n.cclDef | n.cclAlt) & 3u;
  const bool usartAltPins = m.portmux_b & 1u;
  const bool usart = m.usart_tx_request & 1u;
  n.usartDef = usart && !usartAltPins;
  n.usartAlt = usart && usartAltPins;
  n.usartLevel = (usart && (m.usart_level & 1u));
  const bool lineDrive = ((m.uart_ctrl_b >> 3) & 1u) && !(m.usart_level & 1u);
  n.usartDriveDef = lineDrive && !usartAltPins;
  n.usartDriveAlt = lineDrive && usartAltPins;
  n.spiMosi = n.spiMaster && (m.spi_out_b & 1u);
  n.spiSck = n.spiMaster && (m.spi_aux_out & 1u);
  n.spiMisoDef = (m.spi_out_a & 1u) && (m.spi_ss_active_default & 1u);
  n.spiMisoAlt = (m.spi_out_a & 1u) && (m.spi_ss_active_alt & 1u);
  const bool twiAlt = (m.portmux_b >> 4) & 1u;
  const bool sclLow = !(m.tw_scl_out & 1u) || (m.tw_client_scl_drive & 1u);
  const bool sdaLow = !(m.tw_sda_out & 1u) || (m.tw_client_sda_drive & 1u);
  n.twiSclDef = sclLow && !twiAlt;
  n.twiSdaDef = sdaLow && !twiAlt;
  n.twiSclAlt = sclLow && twiAlt;
  n.twiSdaAlt = sdaLow && twiAlt;
  n.tmraLoDef = m.timer_pin_enable_lo & 7u;
  n.tmraLoAlt = m.timer_pin_enable_lo_alt & 7u;
  n.tmraHiDef = m.timer_pin_enable_hi & 7u;
  n.tmraHiAlt = m.timer_pin_enable_hi_alt & 7u;
  // A level matters only while its output is on a pin.
  n.tmraLo = m.timer_output_value & (n.tmraLoDef | n.tmraLoAlt) & 7u;
  n.tmraHi = (m.timer_output_value >> 4) & (n.tmraHiDef | n.tmraHiAlt) & 7u;
  n.tsx = m.tsx_pin_drive & 0x3FFFu;
  // A level matters only while a touch line is driven.
  n.tsxLevel = n.tsx != 0 && (m.tsx_drive_level & 1u);
  return n;
}

// Slices of each port's request words, pin 0 first.
constexpr uint8_t kPaDirWidths[8] = {6, 6, 7, 5, 6, 8, 4, 4};
constexpr uint8_t kPbDirWidths[8] = {4, 4, 6, 5, 4, 4, 2, 2};
constexpr uint8_t kPcDirWidths[6] = {6, 6, 5, 4, 5, 3};
constexpr uint8_t kPaLevelWidths[8] = {1, 3, 3, 4, 5, 8, 1, 3};
constexpr uint8_t kPcLevelWidths[6] = {4, 4, 3, 2, 4, 2};

// Requesters whose nets belong to units this model does not form (timer A's
// split outputs, the comparators' pin outputs, the serial unit's line drive, the system block's pin pairs and test nets)
// stand as 0 in their positions; so do the output values of the units not
// formed (the SPI's data outputs, the IO 0x0F02 routed bit). A requester that takes a pin as an input imposes direction 0,
// one that drives it direction 1; the resets, test mode and the
// programming pin's hold (PA0) release the pins.
void directionSlices(const PinNets& n, Slice (&pin)[22]) {
  // The SPI's slave select: PA4 on the default pins, PC3 on the alternate.
  const bool misoReleaseDef = (n.ssDef || n.spiMaster) && n.spiDef;
  const bool misoReleaseAlt = (n.ssAlt || n.spiMaster) && n.spiAlt;
  constexpr bool kOff = false;
  const auto tsx = [&](unsigned b) { return ((n.tsx >> b) & 1u) != 0; };
  // Port 0.
  pin[0].add(n.test, 0), pin[0].add(n.reset12, 0), pin[0].add(kOff, 0), pin[0].add(kOff, 0), pin[0].add(n.reset9, 0),
      pin[0].add(true, 0);  // the programming pin's hold keeps PA0 an input
  pin[1].add(n.twiSdaAlt, 1), pin[1].add(n.test, 0), pin[1].add(n.reset9, 0), pin[1].add(n.route0f02Def, 1),
      pin[1].add(n.usartDriveAlt, 1), pin[1].add(n.spiSlaveDef, 0);
  pin[2].add(n.twiSclAlt, 1), pin[2].add(n.test, 0), pin[2].add(n.reset6, 0), pin[2].add(kOff, 0), pin[2].add(n.reset9, 0),
      pin[2].add(n.evout & 1u, 1), pin[2].add(misoReleaseDef, 0);
  pin[3].add(n.test, 0), pin[3].add(kOff, 1), pin[3].add(n.reset9, 0), pin[3].add(n.capt1Def, 1),
      pin[3].add(n.spiSlaveDef, 0);
  pin[4].add(n.test, 0), pin[4].add(n.tmrdEnable & 1u, 1), pin[4].add(n.reset9, 0), pin[4].add(n.cclDef & 1u, 1),
      pin[4].add(n.spiSlaveDef, 0),
      pin[4].add(tsx(0), 1);
  pin[5].add(n.test, 0), pin[5].add(n.tmrdEnable & 2u, 1), pin[5].add(n.reset9, 0), pin[5].add(kOff, 1),
      pin[5].add(n.capt0Def, 1),
      pin[5].add(tsx(1), 1), pin[5].add(kOff, 1), pin[5].add(kOff, 1);
  pin[6].add(kOff, 0), pin[6].add(n.test, 0), pin[6].add(n.reset9, 0), pin[6].add(tsx(2), 1);
  pin[7].add(n.test, 0), pin[7].add(n.reset9, 0), pin[7].add(n.cclDef & 2u, 1), pin[7].add(tsx(3), 1);
  // Port 1.
  pin[8].add(n.twiSclDef, 1), pin[8].add(n.test, 0), pin[8].add(n.reset9, 0), pin[8].add(tsx(5), 1);
  pin[9].add(n.twiSdaDef, 1), pin[9].add(n.test, 0), pin[9].add(n.reset9, 0), pin[9].add(tsx(4), 1);
  pin[10].add(n.test, 0), pin[10].add(n.reset9, 0), pin[10].add(kOff, 1), pin[10].add(kOff, 1),
      pin[10].add(n.evout & 2u, 1), pin[10].add(n.usartDriveDef, 1);
  pin[11].add(n.test, 0), pin[11].add(n.reset9, 0), pin[11].add(kOff, 1), pin[11].add(kOff, 1), pin[11].add(kOff, 1);
  pin[12].add(n.test, 0), pin[12].add(n.reset9, 0), pin[12].add(n.cclAlt & 1u, 1), pin[12].add(tsx(13), 1);
  pin[13].add(n.test, 0), pin[13].add(n.reset9, 0), pin[13].add(n.clockOut, 1), pin[13].add(tsx(12), 1);
  pin[14].add(n.test, 0), pin[14].add(n.reset9, 0);
  pin[15].add(n.test, 0), pin[15].add(n.reset9, 0);
  // Port 2.
  pin[16].add(n.test, 0), pin[16].add(n.tmrdEnable & 4u, 1), pin[16].add(n.reset9, 0), pin[16].add(n.capt0Alt, 1),
      pin[16].add(n.spiSlaveAlt, 0), pin[16].add(tsx(6), 1);
  pin[17].add(n.test, 0), pin[17].add(n.tmrdEnable & 8u, 1), pin[17].add(n.reset9, 0), pin[17].add(n.cclAlt & 2u, 1),
      pin[17].add(misoReleaseAlt, 0), pin[17].add(tsx(7), 1);
  pin[18].add(n.test, 0), pin[18].add(n.reset9, 0), pin[18].add(n.evout & 4u, 1), pin[18].add(n.spiSlaveAlt, 0),
      pin[18].add(tsx(8), 1);
  pin[19].add(n.test, 0), pin[19].add(n.reset9, 0), pin[19].add(n.spiSlaveAlt, 0), pin[19].add(tsx(9), 1);
  pin[20].add(n.test, 0), pin[20].add(n.reset9, 0), pin[20].add(n.route0f02Alt, 1), pin[20].add(tsx(10), 1),
      pin[20].add(n.capt1Alt, 1);
  pin[21].add(n.test, 0), pin[21].add(n.reset9, 0), pin[21].add(tsx(11), 1);
}

void levelSlices(const PinNets& n, Slice (&pin)[22]) {
  const bool misoDriveDef = !(n.ssDef || n.spiMaster) && n.spiDef;
  const bool misoDriveAlt = !(n.ssAlt || n.spiMaster) && n.spiAlt;
  constexpr bool kOff = false;
  const auto tsx = [&](unsigned b) { return ((n.tsx >> b) & 1u) != 0; };
  // Port 0.
  pin[0].add(kOff, 0);
  pin[1].add(n.route0f02Def, 0), pin[1].add(n.usartAlt, n.usartLevel), pin[1].add(n.spiMasterDef, n.spiMosi);
  pin[2].add(kOff, 0), pin[2].add(n.evout & 1u, n.evLevel & 1u), pin[2].add(misoDriveDef, n.spiMisoDef);
  pin[3].add(kOff, 0), pin[3].add(n.tmraHiDef & 1u, n.tmraHi & 1u), pin[3].add(n.capt1Def, n.capt1Level),
      pin[3].add(n.spiMasterDef, n.spiSck);
  pin[4].add(kOff, 0), pin[4].add(n.tmrdEnable & 1u, n.tmrdLevel & 1u), pin[4].add(n.cclDef & 1u, n.cclLevel & 1u),
      pin[4].add(n.tmraHiDef & 2u, n.tmraHi & 2u), pin[4].add(tsx(0), n.tsxLevel);
  pin[5].add(kOff, 0), pin[5].add(n.tmrdEnable & 2u, n.tmrdLevel & 2u), pin[5].add(kOff, 0),
      pin[5].add(n.capt0Def, n.capt0Level),
      pin[5].add(n.tmraHiDef & 4u, n.tmraHi & 4u),
      pin[5].add(tsx(1), n.tsxLevel), pin[5].add(kOff, 0), pin[5].add(kOff, 0);
  pin[6].add(tsx(2), n.tsxLevel);
  pin[7].add(kOff, 0), pin[7].add(n.cclDef & 2u, n.cclLevel & 2u), pin[7].add(tsx(3), n.tsxLevel);
  // Port 1: the 16-bit timer's outputs 0-2 (PB0-PB2, alternate PB3-PB5)
  // before the two-wire lines pulled low; the event output and the serial
  // port's transmit level on PB2, LUT 0 on PB4 and the clock output on PB5
  // in their places.
  pin[8].add(n.tmraLoDef & 1u, n.tmraLo & 1u), pin[8].add(n.twiSclDef, 0);
  pin[9].add(n.tmraLoDef & 2u, n.tmraLo & 2u), pin[9].add(n.twiSdaDef, 0);
  pin[10].add(n.evout & 2u, n.evLevel & 2u), pin[10].add(n.tmraLoDef & 4u, n.tmraLo & 4u),
      pin[10].add(n.usartDef, n.usartLevel);
  pin[11].add(n.tmraLoAlt & 1u, n.tmraLo & 1u);
  pin[12].add(n.cclAlt & 1u, n.cclLevel & 1u), pin[12].add(n.tmraLoAlt & 2u, n.tmraLo & 2u);
  pin[13].add(n.clockOut, n.mainClock), pin[13].add(n.tmraLoAlt & 4u, n.tmraLo & 4u);
  // Port 2.
  pin[16].add(n.tmrdEnable & 4u, n.tmrdLevel & 4u), pin[16].add(n.capt0Alt, n.capt0Level),
      pin[16].add(n.spiMasterAlt, n.spiSck), pin[16].add(tsx(6), n.tsxLevel);
  pin[17].add(n.tmrdEnable & 8u, n.tmrdLevel & 8u), pin[17].add(n.cclAlt & 2u, n.cclLevel & 2u),
      pin[17].add(misoDriveAlt, n.spiMisoAlt), pin[17].add(tsx(7), n.tsxLevel);
  pin[18].add(n.evout & 4u, n.evLevel & 4u), pin[18].add(n.spiMasterAlt, n.spiMosi), pin[18].add(tsx(8), n.tsxLevel);
  pin[19].add(n.tmraHiAlt & 1u, n.tmraHi & 1u), pin[19].add(tsx(9), n.tsxLevel);
  pin[20].add(n.route0f02Alt, 0), pin[20].add(n.tmraHiAlt & 2u, n.tmraHi & 2u), pin[20].add(tsx(10), n.tsxLevel),
      pin[20].add(n.capt1Alt, n.capt1Level);
  pin[21].add(n.tmraHiAlt & 4u, n.tmraHi & 4u), pin[21].add(tsx(11), n.tsxLevel);
}

// Packs pins [first, first + N) of the slices into one request word and one
// value word.
template <std::size_t N>
void pack(const Slice* pin, const uint8_t (&widths)[N], uint64_t& req, uint64_t& val) {
  req = val = 0;
  unsigned offset = 0;
  for (std::size_t i = 0; i < N; ++i) {
    req |= pin[i].req << offset;
    val |= pin[i].val << offset;
    offset += widths[i];
  }
}

}  // namespace

// Port registers, the general-purpose registers and the packed pin words, at
// a main-clock edge.
void registers(Vsim_top& m) {
  PortView v{&m};
  pu::registersClock(v);
  pu::generalRegistersClock(v);
  for (unsigned p = 0; p < 3; ++p) {
    const pu::SenseMasks k = pu::senseMasks(m.pin_sense_reg[p], PortView::pinMask(p));
    m.port_sense_mask[p][0] = k.both;
    m.port_sense_mask[p][1] = k.rise;
    m.port_sense_mask[p][2] = k.fall;
    m.port_sense_mask[p][3] = k.low;
  }
  m.pin_dir_word = pinVector(m.port_dir);
  m.pin_out_word = pinVector(m.port_out);
  m.pin_in_word = inputRegisters(m);
}

// The port control bits (cleared by the asynchronous system reset).
void control(Vsim_top& m) {
  PortView v{&m};
  pu::controlClock(v, m.reset_async & 1u);
}

// Read answers of the port windows, the virtual ports and the general-purpose
// registers on the peripheral bus.
void readAnswers(Vsim_top& m) {
  PortView v{&m};
  for (unsigned p = 0; p < 3; ++p)
    setIoSlotResponse(m, p, static_cast<uint16_t>(pu::virtualRead(v, p, ks::address(ioSlotWord(m, p))) << 1));
  const uint32_t g = ioSlotWord(m, kSlotGpio);
  setIoSlotResponse(m, kSlotGpio, static_cast<uint16_t>(m.gpio_reg[ks::address(g) & 3u] << 1));
  const uint32_t w = ioSlotWord(m, kSlotPorts);
  const unsigned p = (ks::address(w) >> 5) & 3u;
  const uint8_t b = p < 3 ? pu::windowRead(v, p, ks::address(w)) : 0;
  setIoSlotResponse(m, kSlotPorts, static_cast<uint16_t>(b << 1));
}

// The direct IO path's read data of words 0-3 (virtual ports and
// general-purpose registers), in the cycle of the access.
void directRead(Vsim_top& m) {
  PortView v{&m};
  for (unsigned k = 0; k < 4; ++k) {
    const uint32_t w = m.io_direct_slot[k];
    if (!ks::selected(w)) continue;
    const unsigned o = ks::address(w) & 3u;
    const uint8_t b = k < 3 ? pu::virtualRead(v, k, o) : m.gpio_reg[o];
    m.io_direct_response = static_cast<uint16_t>(b << 1);
  }
}

// The pins' synchroniser clocks: the main clock (each pin's clock enable is
// always on).
void pinClocks(Vsim_top& m, unsigned first, unsigned last) {
  for (unsigned pin = first; pin < last && pin < kPins; ++pin) m.clock_net[slot::kPinClock[pin]] = m.main_clock & 1u;
}

// The sense decode of every pin from the synchronised level and its
// one-edge-old copy, before the pins' clock edge moves them; a catcher pin
// takes its event from its capture chain.
void senseDecode(Vsim_top& m) {
  for (unsigned p = 0; p < 3; ++p) {
    const uint8_t mask = PortView::pinMask(p);
    uint8_t e = pu::maskedEvents(masksOf(m, p), PortView::byteOf(m.pin_sync2, p), PortView::byteOf(m.pin_sync3, p));
    for (unsigned a = 0; a < kCapturePins; ++a) {
      const unsigned pin = kCapturePin[a];
      if (pin / 8 != p) continue;
      const uint8_t bit = static_cast<uint8_t>(1u << (pin % 8));
      e = static_cast<uint8_t>((e & ~bit) | (m.port_async_pending[p] & bit));
    }
    m.port_events[p] = e & mask;
  }
}

// Resets of the synchronisers and catchers, the catchers' sense conditions
// and the ports' interrupt requests.
void requests(Vsim_top& m) {
  const bool test = m.test_mode & 1u;
  m.rst_pin_sync = ka::per::resetLine(m, 9) && !test;
  // A catcher's condition is the sense decode one stage ahead (the sampled
  // level against the first synchroniser stage), so its two flops bring the
  // event to the flags at the same edge as a synchronised pin's. It is held
  // clear from the edge its flag is set until the flag is cleared.
  uint8_t rstAsync = 0;
  for (unsigned a = 0; a < kCapturePins; ++a) {
    const unsigned pin = kCapturePin[a], p = pin / 8, n = pin % 8;
    m.pin_async_in[a] = pu::senseEvent(pu::senseOf(m.pin_sense_reg[p], n), pinBit(m.pin_in, pin), pinBit(m.pin_sync1, pin));
    const bool clear = ((m.port_flags[p] >> n) & 1u) || (m.reset_async & 1u);
    rstAsync = static_cast<uint8_t>(rstAsync | (clear ? 1u << a : 0u));
  }
  m.rst_pin_async = rstAsync;
  uint8_t lines = 0;
  for (unsigned p = 0; p < 3; ++p) {
    const uint8_t mask = PortView::pinMask(p);
    const uint8_t level = PortView::byteOf(m.pin_in_word, p) ^ m.pin_invert_reg[p];
    m.port_wake[p] = pu::maskedWake(masksOf(m, p), level, PortView::byteOf(m.pin_sync2, p)) & mask;
    if (m.port_irq[p] != 0 || m.port_wake[p] != 0) lines = static_cast<uint8_t>(lines | (1u << p));
  }
  m.port_request_lines = lines;
  // Vectors 3, 4 and 5.
  m.irq_request = (m.irq_request & ~(7u << 2)) | (uint32_t{lines} << 2);
}

// The pin block: every pin's direction and output level by the priority of
// its requesters, the level of every driven pin copied into its port's input
// register (unless the whole model is held in reset), and the synchroniser
// inputs.
void pinBlock(Vsim_top& m) {
  // The requesters depend on a few nets only: the resolution is redone when
  // they change, and otherwise applied as the pins it takes over.
  const PinNets n = pinNets(m);
  const uint64_t key = n.key();
  const uint32_t key2 = n.key2();
  if (key != m.pin_net_key || key2 != m.pin_net_key2) {
    m.pin_net_key = key;
    m.pin_net_key2 = key2;
    Slice dirs[22], levels[22];
    directionSlices(n, dirs);
    levelSlices(n, levels);
    uint64_t req = 0, val = 0;
    pack(&dirs[0], kPaDirWidths, req, val);
    m.pa_dir_requests = req;
    pack(&dirs[8], kPbDirWidths, req, val);
    m.pb_dir_requests = static_cast<uint32_t>(req);
    pack(&dirs[16], kPcDirWidths, req, val);
    m.pc_dir_requests = static_cast<uint32_t>(req);
    pack(&levels[0], kPaLevelWidths, req, val);
    m.pa_level_requests = static_cast<uint32_t>(req);
    m.pa_level_values = static_cast<uint32_t>(val);
    pack(&levels[16], kPcLevelWidths, req, val);
    m.pc_level_requests = static_cast<uint32_t>(req);
    m.pc_level_values = static_cast<uint32_t>(val);
    uint32_t df = 0, dv = 0, lf = 0, lv = 0;
    for (unsigned pin = 0; pin < kPins; ++pin) {
      // A pin resolved to the opposite default values both ways is taken
      // over by a requester.
      const bool d0 = dirs[pin].resolve(false), d1 = dirs[pin].resolve(true);
      const bool l0 = levels[pin].resolve(false), l1 = levels[pin].resolve(true);
      if (d0 == d1) df |= 1u << pin, dv |= uint32_t{d0} << pin;
      if (l0 == l1) lf |= 1u << pin, lv |= uint32_t{l0} << pin;
    }
    m.pin_dir_force = df;
    m.pin_dir_force_value = dv;
    m.pin_level_force = lf;
    m.pin_level_force_value = lv;
  }

  const uint32_t dirReg = pinVector(m.port_dir), outReg = pinVector(m.port_out), inv = pinVector(m.pin_invert);
  const uint32_t dir = (dirReg & ~m.pin_dir_force) | (m.pin_dir_force_value & m.pin_dir_force);
  const uint32_t out = ((outReg & ~m.pin_level_force) | (m.pin_level_force_value & m.pin_level_force)) ^ inv;
  m.pin_dir = dir;
  m.pin_out_levels = out;

  uint32_t in = inputRegisters(m);
  if ((m.model_status & 0x3FFFu) != 0x3FFFu) in = (in & ~dir) | (out & dir);
  m.bit_latch_0 = static_cast<uint8_t>(in);
  m.bit_latch_1 = static_cast<uint8_t>(in >> 8);
  m.bit_latch_2 = static_cast<uint8_t>((in >> 16) & 0x3Fu);
  m.pin_in = in ^ pinVector(m.pin_invert_reg);
}

}  // namespace ports
}  // namespace ka

// One function per pin, capture chain and release flop, so that each can run
// on its own clock and reset edges.
#define KA_PIN(n) template void Vsim_top::pin_sync_update<n>(Vsim_top__Syms*);
KA_PIN(0) KA_PIN(1) KA_PIN(2) KA_PIN(3) KA_PIN(4) KA_PIN(5) KA_PIN(6) KA_PIN(7)
KA_PIN(8) KA_PIN(9) KA_PIN(10) KA_PIN(11) KA_PIN(12) KA_PIN(13) KA_PIN(14) KA_PIN(15)
KA_PIN(16) KA_PIN(17) KA_PIN(18) KA_PIN(19) KA_PIN(20) KA_PIN(21)
#undef KA_PIN
#define KA_PIN3(n) template void Vsim_top::pin_sync3_update<n>(Vsim_top__Syms*);
KA_PIN3(0) KA_PIN3(1) KA_PIN3(3) KA_PIN3(4) KA_PIN3(5) KA_PIN3(7) KA_PIN3(8) KA_PIN3(9)
KA_PIN3(11) KA_PIN3(12) KA_PIN3(13) KA_PIN3(15) KA_PIN3(16) KA_PIN3(17) KA_PIN3(19) KA_PIN3(20)
KA_PIN3(21)
#undef KA_PIN3
template void Vsim_top::pin_async_update<0>(Vsim_top__Syms*);
template void Vsim_top::pin_async_update<1>(Vsim_top__Syms*);
template void Vsim_top::pin_async_update<2>(Vsim_top__Syms*);
template void Vsim_top::pin_async_update<3>(Vsim_top__Syms*);
template void Vsim_top::pin_async_update<4>(Vsim_top__Syms*);
#define KA_REL(n) template void Vsim_top::release_update<n>(Vsim_top__Syms*);
KA_REL(0) KA_REL(1) KA_REL(2) KA_REL(3) KA_REL(4) KA_REL(5) KA_REL(6) KA_REL(7) KA_REL(8)
KA_REL(9) KA_REL(10) KA_REL(11) KA_REL(12) KA_REL(13) KA_REL(14) KA_REL(15) KA_REL(16)
#undef KA_REL
