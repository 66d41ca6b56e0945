// Clock switch: which clock source drives clk_root, the system prescaler's
// input.
//
// The choices of a four-bit source select (the low fuse's, then CLKCR's):
//   0, 1   external clock on port B pin 0 (not driven: never becomes ready)
//   2, 3   main clock input (clockInputs bit 0), ready after 4 edges
//   4, 5   /62 clock input (bit 2), ready after 4 edges
//   6, 7   slow clock input (bit 1), ready after 1024 edges (low fuse bit 4
//          programmed) or 32768
//   8..15  second fast input (bit 3), ready after 256, 1024 or 16384 edges
// The switch has three sources: 0 the main input, 1 the /62 input and 2 the
// alternative source, which takes the slow input, the second fast input or
// the external clock (alt_src_sel). The alternative source changes its input
// only while it is neither requested nor running, so going from one of its
// inputs to another takes a detour through the main or /62 source.
//
// Each source counts its start-up edges (falling edges of its input) while
// it is switched on, and is ready once it has counted them; switching it off
// clears the count. A source is on while the core's clock is requested (or
// MCUCR's sleep mode is 2) and it is requested, running or selected by
// CLKCR; in power-down the /62 and alternative sources are off (the /62 one
// stays on while a sampled brown-out detector needs it).
//
// Break before make: the source the switch shall run on (src_request, loaded
// at the CPU clock from the select that reached the switch) is granted once
// it is ready and the core's clock is requested, and never in a deep sleep.
// Each source passes its grant through a two-stage synchroniser clocked by
// its own rising edges, and only while every other source has stopped
// (switch_allow); the sources that passed it (src_active) drive clk_root, the
// others are held at 1. So a switch stops the old source two of its edges
// after the request, and starts the new one, once it is ready, two of its
// own edges later; in between clk_root stands at 1. During the core reset
// request the main input drives clk_root directly.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {

constexpr uint8_t kSourceCount = 3;

// The source of the switch that a clk_src_sel choice belongs to.
constexpr unsigned switchSourceOf(unsigned choice) { return choice >= 2 ? 2u : choice; }

// The input slot that drives switch source k (kTrigCount: no edges).
uint8_t sourceSlot(const Vsim_top& s, unsigned k) {
  if (k == 0) return kTrigSys;
  if (k == 1) return kTrig62;
  return s.alt_src_sel == 2 ? kTrigSlow : s.alt_src_sel == 3 ? kTrigFast2 : kTrigCount;
}

uint8_t sourceLevel(const Vsim_top& s, unsigned k) {
  const uint8_t slot = sourceSlot(s, k);
  return slot == kTrigCount ? 1 : s.clock_net[slot];
}

uint32_t edgesNeeded(const Vsim_top& s, unsigned k) { return k == 2 ? s.alt_rdy_need : 4u; }

// The start-up edges a choice's input must count.
uint32_t readyCount(const Vsim_top& s, unsigned sel, uint8_t choice) {
  const bool bit4Programmed = (s.fuse_low >> 4) & 1u;
  if (choice == 2) return bit4Programmed ? 1024u : 32768u;
  if (choice == 3) {
    const unsigned a = 2u * (sel & 1u) + (bit4Programmed ? 0u : 1u);
    return a == 0 ? 256u : a == 1 ? 1024u : 16384u;
  }
  return 4u;
}

}  // namespace

uint8_t sourceFor(unsigned sel) {
  sel &= 0xFu;
  return sel <= 1 ? 4 : sel <= 3 ? 0 : sel <= 5 ? 1 : sel <= 7 ? 2 : 3;
}

void selectSource(Vsim_top& s, unsigned sel) {
  s.clk_src_sel = sourceFor(sel);
  s.rdy_need = readyCount(s, sel, s.clk_src_sel);
}

void selectBootSource(Vsim_top& s) { selectSource(s, ~s.fuse_low & 0xFu); }

void clockSwitchReset(Vsim_top& s) {
  // The core reset request: the main source runs, the others are off.
  s.clk_src_sel = 0;
  s.src_request = 1;
  s.src_active = 1;
  s.switch_allow = 1;
  s.req_sync[0] = 3;
  s.req_sync[1] = s.req_sync[2] = 0;
}

void sourceEdges(Vsim_top& s) {
  // An edge of a clock input: the sources it drives count their start-up
  // edges (falling) and move their request synchroniser (rising).
  bool anyRise = false;
  for (unsigned k = 0; k < kSourceCount; ++k) {
    const uint8_t slot = sourceSlot(s, k);
    if (slot == kTrigCount) continue;
    const uint8_t now = s.clock_net[slot], before = s.clock_trigger_copy[slot];
    if (now == before) continue;
    const uint8_t bit = static_cast<uint8_t>(1u << k);
    if (!now) {
      if ((s.src_on & bit) && !(s.src_ready & bit) && ++s.src_rdy_cnt[k] >= edgesNeeded(s, k)) s.src_ready |= bit;
      continue;
    }
    anyRise = true;
    const unsigned stage0 = s.req_sync[k] & 1u;
    s.req_sync[k] = static_cast<uint8_t>(stage0 << 1 | ((s.src_switch_req >> k) & 1u));
    s.src_active = static_cast<uint8_t>(stage0 ? s.src_active | bit : s.src_active & ~bit);
  }
  if (!anyRise) return;
  // Break before make: a source may start only while the others are stopped.
  const unsigned a = s.src_active;
  s.switch_allow = static_cast<uint8_t>((!(a & 6u)) | (!(a & 5u)) << 1 | (!(a & 3u)) << 2);
}

namespace {

// The switch source bit of each four-bit select.
constexpr uint8_t kSelectSourceBit[16] = {4, 4, 1, 1, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

}  // namespace

void clockSwitch(Vsim_top& s) {
  // The alternative source takes the input its choice names while it is out
  // of use.
  if (s.clk_src_sel >= 2 && !((s.src_request | s.src_active) & 4u)) {
    s.alt_src_sel = s.clk_src_sel;
    s.alt_rdy_need = s.rdy_need;
  }
  // Sources on, counts of the sources off cleared.
  const unsigned clkcrSource = s.cpu_rst ? 0u : kSelectSourceBit[~s.clksel_n & 0xFu];
  unsigned on = 0;
  if (s.core_clk_req || (!s.cpu_rst && s.sm == 2)) {
    on = s.src_request | s.src_active | clkcrSource | 1u;
    if (s.power_down) on &= s.bod_sampled_now ? 3u : 1u;
  }
  s.src_on = static_cast<uint8_t>(on);
  if (const unsigned off = ~on & 7u) {
    s.src_ready = static_cast<uint8_t>(s.src_ready & on);
    if (off & 1u) s.src_rdy_cnt[0] = 0;
    if (off & 2u) s.src_rdy_cnt[1] = 0;
    if (off & 4u) s.src_rdy_cnt[2] = 0;
  }
  // The grant the synchronisers sample at their next rising edge.
  const unsigned grant = s.core_clk_req && !s.pd_sleep ? s.src_ready & s.src_request : 0u;
  s.src_switch_req = static_cast<uint8_t>(grant & s.switch_allow);

  if (s.rst_core_req || s.src_active == 1) {
    s.clk_root = s.clk_sys_in;
  } else {
    uint8_t root = 1;
    for (unsigned k = 0; k < kSourceCount; ++k)
      if ((s.src_active >> k) & 1u) root &= sourceLevel(s, k);
    s.clk_root = root;
  }
  // CLKCR bit 7: the source that CLKCR selects is ready and its clock is
  // requested.
  s.clk_ready = s.core_clk_req && (s.src_ready & clkcrSource) != 0;
}

void clockSwitchRequest(Vsim_top& s) {
  // Rising CPU clock: the source the switch shall run on.
  s.src_request = static_cast<uint8_t>(s.rst_core_req ? 1u : 1u << switchSourceOf(s.clk_src_sel));
}

}  // namespace ta
