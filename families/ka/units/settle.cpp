// Settle network: one pass over the combinational logic of the whole chip,
// run only by the initial loop of a model's first evaluation (schedule.cpp
// runs it through _eval_settle, once per iteration of that loop).
//
// Almost every net the pass assigns is also computed by one of the model's
// evaluation blocks; the pass calls those same functions, in its own order,
// so the two can never drift apart. What the pass adds are the nets that no
// other function assigns: constants of the design (version pieces of the
// system-information text, the bus read network's region masks, the per-pin
// constant fields, the registers of the configurable logic's absent look-up
// tables and sequencers), the system-information text itself and the
// revision register. Since the pass never runs again, those keep the values
// given here for the life of the model, unless the debug bridge writes them.
//
// The pass is the table kPass below: stretches in order, each the ordered
// list of the functions it calls. A function is either a combinational step
// of the schedule (called whole) or one of the settle-only steps of this
// file; a compile-time check against the schedule keeps every register
// update out of it (families/common/eval_settle.h).
#include <cstddef>
#include <cstdint>

#include "families/common/eval_settle.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/settle_tails.h"
#include "families/ka/units/sys_logic.h"

namespace {

using Syms = Vsim_top__Syms;
using Pass = kivo::eval::SettleStep<Syms>;

// ---- settle-only values ------------------------------------------------------

// Version pieces of the system-information text.
constexpr uint16_t kVersionText = 0x3031;          // "10", first character low
constexpr uint64_t kBuildText = 0x3731423935ull;   // "59B17", first character lowest
constexpr uint8_t kRevisionText = 0x30;            // "0"

// The bus read network's address masks, least significant 32-bit word first
// (80 bits: 0x7FFF, 0x07FF, 0x0FFF, 0x003F, 0x7FFF from the top).
constexpr uint32_t kRegionMasks[3] = {0x003F7FFFu, 0x07FF0FFFu, 0x00007FFFu};
constexpr uint8_t kRegionEnables = 0x1F;

// Constant field of each port pin, PA0-PA7, PB0-PB7, PC0-PC5. Packed per
// port with the pins' field widths (4,3,2,3,2,2,2,2 / 1,1,2,3,2,2,3,3 /
// 2,2,2,2,4,3 bits) they read 0xFFFFB, 0x4AB7 and 0x1355.
constexpr uint8_t kPinConstField[22] = {11, 7, 3, 7, 3, 3, 3, 3,   // port A
                                        1,  1, 1, 3, 1, 1, 1, 1,   // port B
                                        1,  1, 1, 1, 3, 1};        // port C

// The system-information text's fixed characters.
constexpr char kSibPrefix[] = "kivoQIX P:0D:0-3M2 (";
constexpr std::size_t kSibPrefixLength = sizeof(kSibPrefix) - 1;  // 20
static_assert(kSibPrefixLength == 20, "the version field starts at byte 20");

// The opening's constants: version pieces, region masks and enables, the
// read multiplexer's and the pin block's tie-offs, the per-pin constant
// fields, and the two fields of IO 0x0811 that only the debug bridge writes.
void openingConstants(Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.tw_dual_ctrl &= static_cast<uint8_t>(~0x0Eu);  // IO 0x0811 bit 1 and bits 3..2
  m.mux14_value = 0;
  m.sib_revision_text = kRevisionText;
  m.sib_build_text = kBuildText;
  m.tie_i = 0;
  m.region_enables = static_cast<uint8_t>((m.region_enables | kRegionEnables) & 0x1Fu);
  for (std::size_t w = 0; w < 3; ++w) m.region_masks[w] = kRegionMasks[w];
  m.sib_version_text = kVersionText;
  for (std::size_t p = 0; p < 22; ++p) {
    m.pin_zero_field[p] = 0;
    m.pin_const_field[p] = kPinConstField[p];
  }
}

// The memory geometry decoded from the configuration registers, so the
// first pass already sees the sizes and masks the registers give.
void memoryGeometry(Syms* syms) { ka::syscfg::applyGeometry(*syms->top_model); }

// Registers of the configurable logic's absent sequencers (1 to 3) and
// look-up tables (2 to 7), which no block writes, and the bits of the
// comparator status registers (IO 0x0687, 0x068F, 0x0697) that no block
// drives: bits 3..1.
void absentUnitConstants(Syms* syms) {
  Vsim_top& m = *syms->top_model;
  for (std::size_t k = 1; k < 4; ++k) m.ccl_reg[k] = 0;  // IO 0x01C2-0x01C4
  for (std::size_t k = 2; k < 8; ++k) m.ccl_lut_word[k] = 0;
  for (uint8_t& s : m.ac_status) s &= 0xF1u;
}

// The system-information text (32 bytes, byte 0 in bits 7..0 of word 0):
// the fixed characters, then "<version>.<build>.<revision>)" and a zero
// byte; and the revision register IO 0x0F01, whose two digits are the low
// four bits of each character of the version piece.
void systemInformation(Syms* syms) {
  Vsim_top& m = *syms->top_model;
  uint8_t text[32] = {};
  std::size_t n = 0;
  for (; n < kSibPrefixLength; ++n) text[n] = static_cast<uint8_t>(kSibPrefix[n]);
  text[n++] = static_cast<uint8_t>(m.sib_version_text);
  text[n++] = static_cast<uint8_t>(m.sib_version_text >> 8);
  text[n++] = '.';
  for (unsigned b = 0; b < 5; ++b) text[n++] = static_cast<uint8_t>(m.sib_build_text >> (8 * b));
  text[n++] = '.';
  text[n++] = m.sib_revision_text;
  text[n++] = ')';
  text[n] = 0;  // byte 31
  for (std::size_t w = 0; w < 8; ++w) {
    m.system_info_block[w] = uint32_t(text[4 * w]) | uint32_t(text[4 * w + 1]) << 8 |
                             uint32_t(text[4 * w + 2]) << 16 | uint32_t(text[4 * w + 3]) << 24;
  }
  m.chip_revision = static_cast<uint8_t>(((m.sib_version_text & 0x0Fu) << 4) | ((m.sib_version_text >> 8) & 0x0Fu));
}

// The two-wire host's data-line output is a register of its state machine
// (the level decided from the state before each unit-clock edge); the reset
// state releases the line, and so does the constructed state, in which the
// host is idle in state 0.
void twoWireHostLine(Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if ((m.tw_host_state & 31u) == 0) m.tw_sda_out = 1;
}

// A combinational tail of a clocked block or register step as a step of the
// pass (units/settle_tails.h).
template <void (*Tail)(Vsim_top&)>
void tail(Syms* syms) {
  Tail(*syms->top_model);
}

// The boot-ROM window rebuilt from the ROM image, and the ROM read port: the
// whole of what _sequent__TOP__359 does on its clock, which depends on
// nothing but the constant image and the read address.
void romWindow(Syms* syms) { ka::fetch::romWindow(*syms->top_model); }

// ---- the pass ----------------------------------------------------------------

#define STEP(f) KIVO_SETTLE_STEP(Vsim_top, f)
#define OWN(f) \
  { &f, #f }
#define TAIL(f) \
  { &tail<&ka::tails::f>, "tail " #f }

// Stretches in order; within a stretch, the functions in the order the pass
// first needs their nets. A combinational block is called whole where its
// first group of nets falls; calling it again later is harmless, since it
// recomputes its nets from the current state. The inline net steps of the
// schedule (kInlineNets below) stand next to the blocks they were split from
// or in the stretch of the nets they compute; the combinational tails of the
// clocked blocks join their stretches once they are functions of their own.
constexpr Pass kPass[] = {
    // Opening: clock and reset distribution, then the constant nets.
    STEP(clock_sources), STEP(_combo__TOP__4), OWN(openingConstants),
    OWN(memoryGeometry),
    // Clock gates, register-select strobes and the absent units' registers,
    // then the tails of the clocked blocks and register steps, which read
    // nothing but registers and the geometry.
    OWN(absentUnitConstants), TAIL(watchdogIdle), TAIL(prescalerIdle), TAIL(rtcReady), TAIL(rtcFarNets),
    TAIL(monitorNets), TAIL(serialState5), TAIL(debugEdgeNets), OWN(twoWireHostLine), STEP(tmrd_out_off_update),
    STEP(timcapt_event_edge_update), STEP(crc_range_update), STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__159), STEP(_combo__TOP__237),
    STEP(_combo__TOP__272),
    // CPU-side control, real-time counter, reset lines, peripheral address decoder.
    STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(_combo__TOP__401), STEP(main_clock_net), STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(_combo__TOP__451),
    STEP(_combo__TOP__467), STEP(nvm_mode_qualifiers), STEP(nvm_lane_decode), STEP(_combo__TOP__499), STEP(_combo__TOP__553), STEP(_combo__TOP__577),
    STEP(_combo__TOP__585),
    // Boot-ROM window and its read port, the flash read word, clock and
    // trigger nets, the system-information text and the revision register.
    OWN(romWindow), STEP(nvm_flash_read_register), STEP(_combo__TOP__451), STEP(_combo__TOP__159), STEP(_combo__TOP__353), STEP(tick_clock_net),
    STEP(clock_sources), STEP(_combo__TOP__4), OWN(systemInformation),
    // Clock gates, port pin nets and bus read-back.
    STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__159), STEP(_combo__TOP__237), STEP(_combo__TOP__401), STEP(main_clock_net),
    STEP(_combo__TOP__553), STEP(_combo__TOP__499),
    // Per-pin, analog, serial, timer and sleep-controller nets.
    STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__451), STEP(_combo__TOP__159), STEP(_combo__TOP__237),
    STEP(_combo__TOP__585), STEP(_combo__TOP__272), STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__467),
    STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(_combo__TOP__553), STEP(_combo__TOP__401), STEP(main_clock_net), STEP(_combo__TOP__431), STEP(tmrd_clock_gate),
    // CPU decode, real-time counter, NVM configuration, comparator windows.
    STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(_combo__TOP__401), STEP(main_clock_net), STEP(_combo__TOP__451), STEP(_combo__TOP__499),
    STEP(_combo__TOP__467), STEP(_combo__TOP__553),
    // Peripheral selects, read-back words, gated clocks, timer D input filters.
    STEP(_combo__TOP__499), STEP(_combo__TOP__467), STEP(_combo__TOP__553), STEP(_combo__TOP__577),
    STEP(_combo__TOP__588), STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(_combo__TOP__159),
    STEP(_combo__TOP__237), STEP(_combo__TOP__401), STEP(main_clock_net), STEP(_combo__TOP__431), STEP(tmrd_clock_gate),
    // Input-filter conditions, timer A and serial decode, NVM address and read-back.
    STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__159), STEP(_combo__TOP__237), STEP(_combo__TOP__467),
    STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__553), STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(nvm_lane_decode),
    STEP(_combo__TOP__353), STEP(tick_clock_net),
    // CPU decode, watchdog and debug command decode, comparator outputs, reset controller.
    STEP(_combo__TOP__401), STEP(main_clock_net), STEP(_combo__TOP__451), STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(_combo__TOP__553),
    STEP(_combo__TOP__467), STEP(_combo__TOP__499), STEP(_combo__TOP__577), STEP(_combo__TOP__237),
    STEP(_combo__TOP__159), STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(clock_sources), STEP(_combo__TOP__4),
    // Packed field table, timer D read-back, serial and NVM state machines.
    STEP(_combo__TOP__401), STEP(main_clock_net), STEP(_combo__TOP__159), STEP(_combo__TOP__237), STEP(_combo__TOP__577),
    STEP(_combo__TOP__553), STEP(_combo__TOP__272), STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__467),
    STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(_combo__TOP__499), STEP(_combo__TOP__451),
    STEP(clock_sources), STEP(_combo__TOP__4),
    // Comparator status, port request resolution, pin sense, CPU state decode.
    STEP(ac_outputs),
    STEP(_combo__TOP__499), STEP(_combo__TOP__467), STEP(_combo__TOP__237), STEP(_combo__TOP__553),
    STEP(_combo__TOP__272), STEP(_combo__TOP__159), STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__401), STEP(main_clock_net),
    STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__431), STEP(tmrd_clock_gate),
    // Port A request slices, real-time counter matches, comparator bus decode.
    STEP(_combo__TOP__499), STEP(_combo__TOP__451), STEP(_combo__TOP__467), STEP(_combo__TOP__553),
    STEP(_combo__TOP__577), STEP(_combo__TOP__272), STEP(clock_sources), STEP(_combo__TOP__4),
    // Timer D input decode, ADC and touch tables, port A request resolution.
    STEP(_combo__TOP__553), STEP(_combo__TOP__272), STEP(_combo__TOP__237), STEP(_combo__TOP__467),
    STEP(_combo__TOP__499), STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(_combo__TOP__451), STEP(_combo__TOP__159),
    STEP(_combo__TOP__577),
    // CPU bus routing, port A pin sense, timer D steps, ADC sequencers, debug decode.
    STEP(_combo__TOP__553), STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(_combo__TOP__499),
    STEP(_combo__TOP__451), STEP(_combo__TOP__577), STEP(_combo__TOP__467), STEP(_combo__TOP__272),
    STEP(_combo__TOP__237), STEP(_combo__TOP__585),
    // Port A sense, timers A and D, interrupt priority, first ADC sequencer.
    STEP(tmrd_glue_terms), STEP(tmrd_status_update), STEP(tmrd_irq_update), STEP(twi_irq_update), STEP(irq_lines_update),
    STEP(_combo__TOP__577), STEP(_combo__TOP__467), STEP(_combo__TOP__272), STEP(_combo__TOP__451),
    STEP(_combo__TOP__553),
    // CPU execute nets, programming/debug interface, pin levels, timer A counter.
    STEP(dbg_select_terms), STEP(dbg_access_outputs),
    STEP(_combo__TOP__272), STEP(_combo__TOP__553), STEP(_combo__TOP__499), STEP(_combo__TOP__431), STEP(tmrd_clock_gate),
    STEP(_combo__TOP__467), STEP(_combo__TOP__577),
    // Timer D transfers, interrupt request, ADCs, event generators, read-back table.
    STEP(_combo__TOP__451), STEP(_combo__TOP__272), STEP(_combo__TOP__553), STEP(_combo__TOP__467),
    STEP(_combo__TOP__499), STEP(_combo__TOP__577), STEP(_combo__TOP__431), STEP(tmrd_clock_gate),
    // Port request words, event routing, CPU execute stage and status flags.
    STEP(_combo__TOP__577), STEP(_combo__TOP__467), STEP(_combo__TOP__272), STEP(_combo__TOP__553),
    STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__585),
    // Pin routing: request slices, serial sequencers, event channels.
    STEP(cpu_glue_terms), STEP(port2_pin_ctrl_update), STEP(pmux_select), STEP(pmux_event_select),
    STEP(_combo__TOP__577), STEP(_combo__TOP__499), STEP(_combo__TOP__272), STEP(clock_tree_nets), STEP(_combo__TOP__286),
    STEP(_combo__TOP__553), STEP(_combo__TOP__585), STEP(_combo__TOP__467),
    // Pin directions, event users, checksum engine, logic and timer D inputs.
    STEP(_combo__TOP__577), STEP(_combo__TOP__272), STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__585),
    STEP(clock_sources), STEP(_combo__TOP__4), STEP(_combo__TOP__159), STEP(_combo__TOP__237), STEP(_combo__TOP__431), STEP(tmrd_clock_gate),
    // Data-bus interface, memory-map decode, timer D and real-time counter nets.
    STEP(_combo__TOP__431), STEP(tmrd_clock_gate), STEP(clock_tree_nets), STEP(_combo__TOP__286), STEP(_combo__TOP__353), STEP(tick_clock_net), STEP(_combo__TOP__499),
    STEP(_combo__TOP__577), STEP(_combo__TOP__585), STEP(_combo__TOP__401), STEP(main_clock_net),
    // End of the pass: pin block, last data-bus nets, configurable logic,
    // then the two-wire client's slave machine on the settled line levels,
    // and the tails that read bus lanes and reset lines once more.
    STEP(_combo__TOP__588), STEP(_combo__TOP__585), STEP(_combo__TOP__577), STEP(twi_slave_logic),
    TAIL(monitorNets), TAIL(debugEdgeNets),
};


#undef STEP
#undef OWN
#undef TAIL

// The steps of the schedule that the evaluation carries out itself and that
// compute nets: each a function of the current state (decodes and terms of
// registers, clock gating, the interrupt priority choice), recomputed by the
// schedule on the edges that can change its inputs. They belong in the pass.
// Every other inline step of the schedule is a register update (flip-flops,
// synchronisers, counters, sampled copies) and must stay out of it. A few of
// those also compute nets of their own next to their registers (the idle
// flags of wdt_request_toggles and clkctrl_prescaler_handshake, ser0_state5_a,
// the double-edge outputs of dbg_edge_outputs, the nets of mon_ctrl_update):
// those nets are tails of their own (units/settle_tails.h), which the pass
// calls. nvm_port_preset presets next-state nets that the NVM sequencer's
// register steps complete at the same edge; release_update<*> are the
// release flops, whose event-edge net is timcapt_event_edge_update's.
constexpr const char* kInlineNets[] = {
    "clock_sources",      "clock_tree_nets",        "tick_clock_net",  "main_clock_net",
    "tmrd_clock_gate",    "nvm_lane_decode",        "nvm_flash_read_register",
    "nvm_mode_qualifiers", "ac_outputs",            "tmrd_glue_terms", "tmrd_status_update",
    "tmrd_irq_update",    "twi_irq_update",         "irq_lines_update", "dbg_select_terms",
    "dbg_access_outputs", "cpu_glue_terms",         "port2_pin_ctrl_update", "pmux_select",
    "pmux_event_select",  "tmrd_out_off_update",    "timcapt_event_edge_update", "crc_range_update",
    "twi_slave_logic",
};

static_assert(kivo::eval::checkSettleCoverage<ka::Schedule>(kPass, kInlineNets) == kivo::eval::SettleCoverage::Sound,
              "the pass calls every combinational block and inline net step of the schedule, and no clocked "
              "block or register step");

}  // namespace

// All combinational signals, the clock nets, the boot ROM window from the
// image and the constants of the design.
void Vsim_top::_settle__TOP__3(Vsim_top__Syms* vlSymsp) {
  kivo::eval::runSettlePass(kPass, vlSymsp);
}
