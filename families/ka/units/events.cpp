// Event system (IO 0x0180-0x01A3) and the event catchers: the blocks and the
// evaluation-step logic of this unit. Each function runs where the schedule
// (families/ka/schedule.h) places it.
//
// Registers: 0x0180 asynchronous strobes (4), 0x0181 synchronous strobes
// (2), 0x0182-0x0185 generators of asynchronous channels 0-3, 0x018A-0x018B
// generators of synchronous channels 0-1, 0x0192-0x019E channels of
// asynchronous users 0-12, 0x01A2-0x01A3 channels of synchronous users 0-1;
// all cleared by the peripheral reset (reset line 9). With IO 0x0F13 bit 3
// clear (the KB devices) asynchronous channels 2-3 and synchronous channel 1
// are not offered: their registers ignore writes and read 0.
//
// Generators of the asynchronous channels (0 none):
//   1-2 configurable-logic outputs, 3 comparator 0, 4-7 timer D events 0-3,
//   8-9 the real-time counter's overflow and compare events; then channel 0:
//   PA0-PA7 (10-17), the debug interface's event (18, not formed: 0),
//   comparators 1 and 2 (19, 20); channel 1: PB0-PB7 (10-17), comparators 1,
//   2 (18, 19); channel 2: PC0-PC5 (10-15), comparators 1, 2 (16, 17);
//   channel 3: the real-time counter's periodic outputs 0-7 (10-17),
//   comparators 1, 2 (18, 19). The synchronous channels take generators 1-9.
// Users: 0 capture timer 0, 1 converter 0x0600 start, 2/4 LUT 0 inputs A/B,
//   3/5 LUT 1 inputs A/B, 6/7 timer D inputs A/B, 8-10 the event pins (PA2,
//   PB2, PC2), 11 capture timer 1, 12 converter 0x0640 start; synchronous
//   users 0 the 16-bit timer, 1 the serial port.
// Clock: evsys_clock, the main clock gated while the unit has an access, a
// reset or a strobe to clear.
#include "families/common/units/event_system.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace slot = ka::per::slot;
namespace ev = kivo::units::events;

namespace {

constexpr unsigned kSlot = 23;  // IO 0x0180-0x01BF

struct KaEventView {
  Vsim_top& m;
  static constexpr unsigned kAsyncChannels = 4, kSyncChannels = 2, kAsyncUsers = 13, kSyncUsers = 2;
  static constexpr unsigned kAsyncGenBase = 0x02, kSyncGenBase = 0x0A, kAsyncUserBase = 0x12, kSyncUserBase = 0x22;
  uint8_t& strobeAsync() { return m.ev_strobe_async; }
  uint8_t& strobeSync() { return m.ev_strobe_sync; }
  uint8_t& strobeAsyncPending() { return m.ev_strobe_async_pending; }
  uint8_t& strobeSyncPending() { return m.ev_strobe_sync_pending; }
  uint8_t& asyncGen(unsigned k) { return m.ev_async_gen[k & 3u]; }
  uint8_t& syncGen(unsigned k) { return m.ev_sync_gen[k & 1u]; }
  uint8_t& asyncUser(unsigned u) { return m.ev_async_user[u < 13 ? u : 12]; }
  uint8_t& syncUser(unsigned u) { return m.ev_sync_user[u & 1u]; }
  uint32_t slotWord() const { return ka::io::lane(m, kSlot); }
  bool allChannels() const { return m.cfg13_b3 & 1u; }
  bool halted() const { return m.debug_halt & 1u; }
  bool reset() const { return ka::per::resetLine(m, 9); }
};

// The generators every channel shares (numbers 1-9, bit g-1 for number g).
uint32_t commonGenerators(const Vsim_top& m) {
  const uint32_t ccl = m.ccl_out & 3u;
  const uint32_t ac0 = m.ac_output[0] & 1u;
  const uint32_t tmrd = m.psc_event_out & 15u;
  const uint32_t rtc = (m.rtc_ovf_match & 1u) | (m.rtc_cmp_match & 1u) << 1;
  return ccl | ac0 << 2 | tmrd << 3 | rtc << 7;
}

}  // namespace

// Event catcher A, cleared while its clear net is high.
void Vsim_top::evcatch_a_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.evcatch_a = ka::per::net(m, slot::kClearA) ^ 1u;
}

// Event catcher B, cleared while its clear net is high.
void Vsim_top::evcatch_b_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.evcatch_b = ka::per::net(m, slot::kClearB) ^ 1u;
}

// OR of the two event catchers.
void Vsim_top::evcatch_any_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.evcatch_any = (m.evcatch_a | m.evcatch_b) & 1u;
}

// Main-clock synchroniser of the event catchers, and the system flag taken
// from its synchronizer; both cleared by reset line 10.
void Vsim_top::evcatch_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t line10 = ka::per::resetLine(m, 10);
  m.evcatch_sync = line10 ? 0 : static_cast<uint8_t>(((m.evcatch_sync & 1u) << 1) | (m.evcatch_any & 1u));
  m.sys_flag_a = static_cast<uint8_t>((ka::per::sys_flag_a_sync(m) >> 1) & 1u & (line10 ^ 1u));
}

// Event system registers: writes and the strobes' one-clock life; the event
// pins (users 8-10) may drive only while their user is connected.
void Vsim_top::_sequent__TOP__90(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaEventView v{m};
  ev::registerClock(v);
  m.pmux_event_enable = static_cast<uint8_t>((ev::usersConnected(v) >> 8) & 7u);
}

namespace ka {
namespace events {

// evsys_clock: the main clock through its gate latch.
void clockNet(Vsim_top& m) {
  KaEventView v{m};
  m.clock_net[ka::per::slot::kEvsysClock] =
      kivo::units::clockGate(m.evsys_clock_gate, m.main_clock & 1u, ev::clockNeeded(v)) ? 1 : 0;
}

// The read answer of the unit's slot (no wait).
void readBack(Vsim_top& m) {
  KaEventView v{m};
  const uint32_t w = v.slotWord();
  ka::setSlotAnswer(m, kSlot, static_cast<uint16_t>(ev::readByte(v, kivo::units::slot::address(w) & 0x3Fu) << 1));
}

// The routing network: generators to channels, channels to users.
void routing(Vsim_top& m) {
  KaEventView v{m};
  const uint32_t common = commonGenerators(m);
  const uint32_t pins = m.pin_in;
  const uint32_t ac1 = m.ac_output[1] & 1u, ac2 = m.ac_output[2] & 1u;
  const uint32_t gen[4] = {
      common | (pins & 0xFFu) << 9 | ac1 << 18 | ac2 << 19,  // the debug interface's event (18) is 0
      common | ((pins >> 8) & 0xFFu) << 9 | ac1 << 17 | ac2 << 18,
      common | ((pins >> 16) & 0x3Fu) << 9 | ac1 << 15 | ac2 << 16,
      common | uint32_t(m.rtc_pit_events) << 9 | ac1 << 17 | ac2 << 18,
  };
  constexpr unsigned kWidth[4] = {20, 19, 17, 19};
  const uint8_t strobes = ev::asyncStrobeOut(v);
  uint8_t async = 0;
  for (unsigned k = 0; k < 4; ++k)
    async |= uint8_t(ev::channelValue(gen[k], kWidth[k], m.ev_async_gen[k], (strobes >> k) & 1u) << k);
  const uint8_t syncStrobes = ev::syncStrobeOut(v);
  uint8_t sync = 0;
  for (unsigned k = 0; k < 2; ++k)
    sync |= uint8_t(ev::channelValue(common, 9, m.ev_sync_gen[k], (syncStrobes >> k) & 1u) << k);
  m.async_channels = async;
  m.sync_channels = sync;
  const uint8_t offered = ev::userChannels(async, sync, v.allChannels());
  m.async_user_channels = offered;
  uint16_t users = 0;
  for (unsigned u = 0; u < 13; ++u) users |= uint16_t(ev::userEvent(offered, m.ev_async_user[u]) << u);
  m.async_user_events = users;
  m.timer_event_in = static_cast<uint8_t>(ev::userEvent(offered, m.ev_sync_user[0]) |
                                          ev::userEvent(offered, m.ev_sync_user[1]) << 1);
}

}  // namespace events
}  // namespace ka
