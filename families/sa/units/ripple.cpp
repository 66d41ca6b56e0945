// Ripple counters and the per-channel synchroniser bank: registers whose
// flip-flops each have a clock of their own, stored as one field.
//
// Every register follows one pattern, so that each stage stays independent:
// on a rise of any of its stage clocks or of its reset, a working copy is
// loaded with the register, the stages whose own clock rose (every stage on
// the reset) replace their bits in it, and a later step commits it. A stage
// whose clock did not rise keeps its bit although another stage of the same
// register is clocked in the same pass. The stage clocks are made by the
// combinational network from the stages before, so a count ripples through
// a register one stage per pass.
//
// Registers and their nets (trigger numbers):
//   wdt_counter (14)   stage i on trigger 185 + i, reset wdt_counter_reset
//                      (delayed); committed by the watchdog window step
//   ripple_a (7)       stage i on trigger 213 + i, reset trigger 95 (delayed)
//   ripple_b (7)       stage i on trigger 223 + i, reset trigger 106 (delayed)
//   ripple_c (3)       stage i on trigger 182 + i, reset trigger 14 (delayed)
//   channel_sync (10)  channel k on a fall of trigger 173 + 2k, reset bit 11
//                      of reset_lines (trigger 157, delayed); committed by
//                      the bank's block
//   channel_sync_q (5) bit k on a rise of trigger 172 + 2k, no reset
#include "families/common/slot_edges.h"
#include "families/sa/schedule.h"
#include "families/sa/slots.h"
#include "families/sa/state.h"
#include "families/sa/units/sys_slots.h"

namespace {

using Edges = kivo::eval::SlotEdges<sa::Schedule>;
using sa::slot::trigger;

constexpr unsigned kChannelReset = 157;  // bit 11 of reset_lines

// The stages of a ripple register of W bits whose stage i is clocked by
// trigger FirstClock + i and reset by trigger Reset: the working copy from
// the register, then each clocked stage's bit from the next-value vector
// (stage 0 only while `count0` allows it).
template <unsigned W, unsigned FirstClock, unsigned Reset, class T>
T rippleStages(const Vsim_top& m, T reg, T next, bool count0) {
  const bool reset = Edges::value(m, trigger(Reset));
  const bool resetRose = Edges::rose(m, trigger(Reset));
  T work = reg;
  for (unsigned i = 0; i < W; ++i) {
    if (!resetRose && !Edges::rose(m, trigger(FirstClock + i))) continue;
    const T bit = static_cast<T>(T{1} << i);
    bool v;
    if (reset)
      v = false;
    else if (i == 0 && !count0)
      v = (reg & bit) != 0;
    else
      v = (next & bit) != 0;
    work = static_cast<T>(v ? (work | bit) : (work & ~bit));
  }
  return work;
}

}  // namespace

// ripple_a: stages, then (rip_s121) the commit.
void Vsim_top::rip_s065(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_a_work = rippleStages<7, 213, 95>(m, m.ripple_a, m.ripple_a_next, (m.clock_request_mask >> 2) & 1u);
}

// ripple_c's enable synchroniser: the next values of its two stages, then
// (rip_s124) their commit.
void Vsim_top::rip_s072(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (Edges::value(m, trigger(kChannelReset))) {
    m.ripple_c_enable_next1 = 0;
    m.ripple_c_enable_next2 = 0;
    return;
  }
  m.ripple_c_enable_next2 = m.ripple_c_enable_sync1 & 1u;
  m.ripple_c_enable_next1 = !(Edges::value(m, sa::slot::kDebugResetN) && !(m.ripple_c_enable_in & 1u));
}

// Clocked by triggers 89 to 92; not built yet.
// The clock controller's gate of each source, taken on the source's rising
// edge (units/clkctrl.cpp).
void Vsim_top::rip_s073(Vsim_top__Syms* syms) { sa::clkctrl::gateRise(*syms->top_model, 0); }
void Vsim_top::rip_s074(Vsim_top__Syms* syms) { sa::clkctrl::gateRise(*syms->top_model, 1); }
void Vsim_top::rip_s075(Vsim_top__Syms* syms) { sa::clkctrl::gateRise(*syms->top_model, 2); }
void Vsim_top::rip_s076(Vsim_top__Syms* syms) { sa::clkctrl::gateRise(*syms->top_model, 3); }

// ripple_c: stages, then (rip_s123) the commit.
void Vsim_top::rip_s077(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_c_work = rippleStages<3, 182, 14>(m, m.ripple_c, m.ripple_c_next, m.ripple_c_enable_sync2 & 1u);
}

// ripple_b: stages, then (rip_s132) the commit.
void Vsim_top::rip_s112(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_b_work = rippleStages<7, 223, 106>(m, m.ripple_b, m.ripple_b_next, true);
}

void Vsim_top::rip_s121(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_a = m.ripple_a_work;
}

void Vsim_top::rip_s123(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_c = m.ripple_c_work;
}

void Vsim_top::rip_s124(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_c_enable_sync1 = m.ripple_c_enable_next1;
  m.ripple_c_enable_sync2 = m.ripple_c_enable_next2;
}

void Vsim_top::rip_s132(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.ripple_b = m.ripple_b_work;
}

// The channel bank's stages: channel k whose clock fell takes its input into
// its first stage and the old first stage into its second; the reset clears
// every channel. The bank's block commits the working copy.
void Vsim_top::rip_s171(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool reset = Edges::value(m, trigger(kChannelReset));
  const bool resetRose = Edges::rose(m, trigger(kChannelReset));
  uint16_t work = m.channel_sync;
  for (unsigned k = 0; k < 5; ++k) {
    if (!resetRose && !Edges::fell(m, trigger(173 + 2 * k))) continue;
    const uint16_t pair = static_cast<uint16_t>(3u << (2 * k));
    uint16_t v = 0;
    if (!reset) v = static_cast<uint16_t>((((m.channel_sync_in >> k) & 1u) | ((m.channel_sync >> (2 * k)) & 1u) << 1) << (2 * k));
    work = static_cast<uint16_t>((work & ~pair) | v);
  }
  m.channel_sync_work = work;
}

// wdt_counter's stages; the watchdog window step (rip_s216) commits them.
void Vsim_top::rip_s172(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool count0 = (m.wdt_ctrl_copy & 0x0Fu) != 0 && !(m.cpu_run_sync2 & 1u);
  m.wdt_counter_work = rippleStages<14, 185, 75>(m, m.wdt_counter, m.wdt_count_next, count0);
}

// The third stage of channel k (172 + 2k): the channel's second stage.
template <unsigned K>
static void channelThirdStage(Vsim_top& m) {
  m.channel_sync_q = static_cast<uint8_t>((m.channel_sync_q & ~(1u << K)) | (m.channel_sync_out & (1u << K)));
}
void Vsim_top::rip_s173(Vsim_top__Syms* syms) { channelThirdStage<0>(*syms->top_model); }
void Vsim_top::rip_s174(Vsim_top__Syms* syms) { channelThirdStage<1>(*syms->top_model); }
void Vsim_top::rip_s175(Vsim_top__Syms* syms) { channelThirdStage<2>(*syms->top_model); }
void Vsim_top::rip_s176(Vsim_top__Syms* syms) { channelThirdStage<3>(*syms->top_model); }
void Vsim_top::rip_s177(Vsim_top__Syms* syms) { channelThirdStage<4>(*syms->top_model); }

void Vsim_top::rip_s216(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.wdt_counter = m.wdt_counter_work;
}

// The watchdog's reset and synchronised-reset flops; not built yet.
void Vsim_top::rip_s217(Vsim_top__Syms*) {}
void Vsim_top::rip_s218(Vsim_top__Syms*) {}
