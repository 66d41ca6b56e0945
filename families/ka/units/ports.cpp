// Ports and virtual ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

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
