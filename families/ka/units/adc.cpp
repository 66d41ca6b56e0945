// Analog-to-digital converters: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// Unit 0 at IO 0x0600-0x063F (slot 26) carries the touch acquisition at
// offsets 0x18-0x2D; its comparator decision is a constant 1, so every
// conversion gives 0x3FF (0xFF with 8-bit results), stored at 0x20/0x21;
// its result at 0x10/0x11 is only written by the host (debug bridge) and
// feeds the window comparator. Unit 1 at IO 0x0640-0x065F (slot 27) decides
// by its comparator input, which nothing drives (0): every conversion gives
// 0, accumulated into the result at 0x10/0x11. The shared converter logic is
// families/common/units/adc.h; interrupts: unit 0 bits 19-20, unit 1 bits
// 21-22 (vectors 20-23). Clocks: the register and core clocks are the main
// clock gated by the unit's activity; the whole edge of both runs in the
// register block (_sequent__TOP__59 / 63), from the values before the edge.
// The standby request pair (adc_irq_standby) is formed but adds no request:
// the interrupt controller takes one request word, whose bits 19-22 carry
// adc_irq already, and wakes the chip from it. Both units answer at their
// normal register map. The unit at 0x0600 could also answer at an alternate
// map (other offsets, permuted bits) and keep its touch control and result
// at a second position (0x20, 0x38), each chosen by configuration inputs
// that the configuration load does not provide; the model runs the normal
// configuration, so those maps are not built.
#include "families/common/units/adc.h"
#include "families/common/units/touch.h"
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace conv = kivo::units::adc;
namespace tch = kivo::units::touch;
constexpr unsigned kSlot0 = 26;  // IO 0x0600-0x063F; unit 1 in slot 27 (IO 0x0640-0x065F)

// Touch line words: A = drive AND auxiliary lines; B = sense lines AND the
// drive lines (all lines while the converter runs without touch).
uint16_t wordA(const Vsim_top& m) { return m.tsx_x_lines & m.tsx_aux_lines & 0x3FFFu; }
uint16_t wordB(const Vsim_top& m) {
  const bool all = (m.adc_ctrl_a[0] & 1u) && !(m.tsx_ctrl & 1u);
  return m.tsx_y_lines & (all ? 0x3FFFu : m.tsx_x_lines) & 0x3FFFu;
}

// The configuration inputs of the touch pin drive on a KA device: the phase
// words drive the touch lines (no drive select, lines enabled), word A enters
// the latched drive word, pad state 0.
constexpr bool kTsxDriveSel = false, kTsxLinesEn = true, kTsxWordAEn = true;
constexpr uint8_t kTsxPadState = 0;

// The front end's sampling length for the latched mode bits and sampling length.
uint8_t touchSampleLen(const Vsim_top& m) {
  return __Vtable18_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_afe__DOT__csd_phz_ca
      [((m.tsx_latched_im & 1u) << 6 | (m.tsx_latched_mm & 1u) << 5 | (m.adc_latched_sample_len[0] & 0x1Fu)) & 127u];
}

// The touch front end of unit 0 over the KA state.
struct KaTouchView {
  Vsim_top& m;
  uint8_t& phase() { return m.tsx_phase; }
  uint8_t& sampleCount() { return m.adc_sample_count[0]; }
  uint8_t& delayCount() { return m.adc_delay_count[0]; }
  uint8_t& driveLevel() { return m.tsx_drive_level; }
  uint16_t& lineWordA() { return m.tsx_line_word_a; }
  uint16_t& lineWordB() { return m.tsx_line_word_b; }
  uint8_t state() { return m.adc_state & 0xFu; }
  uint8_t initCount() { return m.adc_init_count[0]; }
  uint8_t accumCount() { return m.adc_accum_count[0]; }
  bool mm() { return m.tsx_latched_mm & 1u; }
  bool im() { return m.tsx_latched_im & 1u; }
  bool pol() { return m.tsx_latched_pol & 1u; }
  uint8_t sampleLen() { return m.adc_latched_sample_len[0] & 0x1Fu; }
  uint8_t touchSampleLen() { return ::touchSampleLen(m); }
  uint16_t latchedWordA() { return m.tsx_latched_drive; }
  uint16_t latchedWordB() { return m.tsx_latched_mask; }
  uint16_t wordA() { return kTsxWordAEn ? ::wordA(m) : 0; }
  uint16_t wordB() { return ::wordB(m); }
};

// One converter's fields in the KA state; unit 0 adds the touch registers.
struct KaAdcView {
  Vsim_top& m;
  unsigned u;  // 0 or 1
  uint8_t& ctrlA() { return m.adc_ctrl_a[u]; }
  uint8_t& ctrlB() { return m.adc_ctrl_b[u]; }
  uint8_t& ctrlC() { return m.adc_ctrl_c[u]; }
  uint8_t& ctrlD() { return m.adc_ctrl_d[u]; }
  uint8_t& ctrlE() { return m.adc_ctrl_e[u]; }
  uint8_t& sampCtrl() { return m.adc_samp_ctrl[u]; }
  uint8_t& command() { return m.adc_command[u]; }
  uint8_t& evCtrl() { return m.adc_ev_ctrl[u]; }
  uint8_t& intCtrl() { return m.adc_int_ctrl[u]; }
  uint8_t& intFlags() { return m.adc_int_flags[u]; }
  uint8_t& dbgCtrl() { return m.adc_dbg_ctrl[u]; }
  uint8_t& temp() { return m.adc_temp[u]; }
  uint8_t& calib() { return m.adc_calib[u]; }
  uint8_t& misc17() { return m.adc_misc17[u]; }
  uint16_t& res() { return m.adc_res[u]; }
  uint16_t& winLt() { return m.adc_win_lt[u]; }
  uint16_t& winHt() { return m.adc_win_ht[u]; }
  uint16_t& sarValue() { return m.adc_sar_value[u]; }
  uint16_t& accum() { return m.adc_accum[u]; }
  uint16_t& sum() { return m.adc_sum[u]; }
  uint16_t& prescCount() { return m.adc_presc_count[u]; }
  uint16_t& latchedWinLt() { return m.adc_latched_win_lt[u]; }
  uint16_t& latchedWinHt() { return m.adc_latched_win_ht[u]; }
  uint8_t& sarState() { return m.adc_sar_state[u]; }
  uint8_t& initCount() { return m.adc_init_count[u]; }
  uint8_t& delayCount() { return m.adc_delay_count[u]; }
  uint8_t& sampleCount() { return m.adc_sample_count[u]; }
  uint8_t& accumCount() { return m.adc_accum_count[u]; }
  uint8_t& startPending() { return m.adc_start_pending[u]; }
  uint8_t& tickReg() { return m.adc_presc_bit[u]; }
  uint8_t& latchedSampleNum() { return m.adc_latched_sample_num[u]; }
  uint8_t& latchedSampleLen() { return m.adc_latched_sample_len[u]; }
  uint8_t& latchedRefSel() { return m.adc_latched_ref_sel[u]; }
  uint8_t& irq() { return m.adc_irq[u]; }
  uint8_t& irqStandby() { return m.adc_irq_standby[u]; }

  // Unit 0 keeps offset 0x06 in the low bits of the sense-line byte at 0x2A;
  // a write there clears that byte's bits 5-7.
  uint8_t muxPos() { return u ? m.adc_mux_pos[1] : static_cast<uint8_t>(m.tsx_y_lines & 0x1Fu); }
  void writeMuxPos(uint8_t d) {
    if (u)
      m.adc_mux_pos[1] = d & 0x1Fu;
    else
      m.tsx_y_lines = static_cast<uint16_t>((m.tsx_y_lines & 0x3F00u) | (d & 0x1Fu));
  }
  // Unit 0's main state is kept by the pass's inline state register.
  uint8_t mainState() { return u ? (m.adc1_state & 0xFu) : (m.adc_state & 0xFu); }
  void setMainState(uint8_t s) {
    if (u) m.adc1_state = s & 0xFu;
  }
  bool initPending() { return m.adc_restart[u] & 1u; }
  bool eventPending() { return m.adc_start_flag[u] & 1u; }
  bool decision() { return u == 0; }  // unit 1's comparator input is undriven
  uint16_t windowInput(const conv::Comb& c) { return u ? c.sum : m.adc_res_window; }
  bool touchMode() {
    if (u) return false;
    const uint8_t s = mainState();
    return (s == conv::kIdle || s == conv::kDone) ? (m.tsx_cts_en & 1u) : (m.tsx_touch_mode & 1u);
  }
  uint8_t initReload(unsigned code) {
    static constexpr uint8_t plain[8] = {0, 13, 29, 61, 125, 253, 255, 255};
    static constexpr uint8_t touch[8] = {0, 14, 30, 62, 126, 254, 0, 0};
    static constexpr uint8_t unit1[8] = {0, 13, 29, 61, 125, 253, 0, 0};
    return u ? unit1[code & 7u] : touchMode() ? touch[code & 7u] : plain[code & 7u];
  }
  // Touch mode stretches or shortens the sampling time by the front end's mode.
  uint8_t sampleLength(unsigned len) {
    if (!touchMode()) return static_cast<uint8_t>(len & 0x1Fu);
    const uint8_t s = mainState();
    const bool idle = s == conv::kIdle || s == conv::kDone;
    const unsigned im = idle ? m.tsx_pga_im : m.tsx_latched_im, mm = idle ? m.tsx_pga_mm : m.tsx_latched_mm;
    return __Vtable18_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_afe__DOT__csd_phz_ca
        [((im & 1u) << 6 | (mm & 1u) << 5 | (len & 0x1Fu)) & 127u];
  }
  tch::Step touchStep() {
    if (u) return {};
    KaTouchView t{m};
    return tch::step(t);
  }
  void touchTick(const tch::Step& fe, bool setUp) {
    if (u) return;
    KaTouchView t{m};
    tch::tick(t, fe, setUp, m.adc_ctrl_d[0] & 0xFu);
  }
  // Unit 0 takes a pending start only while its drive level differs from the
  // latched polarity (always outside touch mode between sequences).
  bool startSeen() { return u || ((m.tsx_drive_level ^ m.tsx_latched_pol) & 1u); }
  void stopExtra() {
    if (u) return;
    m.tsx_drive_level = 1;
    m.tsx_phase = 0;
    m.tsx_line_word_a = m.tsx_line_word_b = 0;
  }
  uint8_t ctrlEMask() { return u ? 0x07 : 0x0F; }
  uint16_t resMask() { return u ? 0xFFFFu : 0x03FFu; }
  unsigned offsetOf(uint32_t w) { return (w >> 18) & (u ? 0x1Fu : 0x3Fu); }
  uint32_t slotWord() { return ka::io::lane(m, kSlot0 + u); }
  bool peripheralReset() { return ka::per::resetLine(m, 10); }
  bool sleepMode1() { return (m.sleep_mode_onehot >> 1) & 1u; }
  bool sleepMode2() { return (m.sleep_mode_onehot >> 2) & 1u; }
  bool halted() { return m.debug_halt & 1u; }

  void result(const conv::Comb& c) {
    if (u)
      m.adc_res[1] = c.sum;
    else
      m.tsx_result = c.value;
  }
  void setUpExtra() {
    if (u) return;
    m.tsx_latched_mm = m.tsx_pga_mm & 1u;
    m.tsx_latched_im = m.tsx_pga_im & 1u;
    m.tsx_latched_pol = m.tsx_pga_pol & 1u;
    m.tsx_latched_pad_sel = (m.tsx_ctrl >> 6) & 3u;
    m.tsx_touch_mode = m.tsx_cts_en & 1u;
    // Every set-up, touch or not, starts the drive level at the inverse of
    // the polarity, so the sequence's end leaves the next start seen.
    m.tsx_drive_level = m.tsx_latched_pol ^ 1u;
    m.tsx_pad_drive = __Vtable16_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__tsx_pad_driver_pre[m.tsx_latched_pad_sel & 3u];
    m.tsx_latched_mask = wordB(m);
    m.tsx_latched_drive = kTsxWordAEn ? wordA(m) : 0;
    // Outside touch mode both phase words are 0.
    if (!(m.tsx_cts_en & 1u)) m.tsx_line_word_a = m.tsx_line_word_b = 0;
  }
  void resetExtra() {
    if (u) return;
    m.adc_res_window = 0;
    m.tsx_ctrl = m.tsx_cfg19 = m.tsx_cfg1a = m.tsx_cfg1b = m.tsx_cfg1c = m.tsx_cfg1e = 0;
    m.tsx_result = m.tsx_x_lines = m.tsx_aux_lines = m.tsx_y_lines = 0;
    m.tsx_meas24 = m.tsx_meas25 = m.tsx_meas28 = m.tsx_meas29 = m.tsx_meas2c = m.tsx_meas2d = 0;
    m.tsx_latched_mm = m.tsx_latched_im = m.tsx_latched_pol = m.tsx_latched_pad_sel = 0;
    m.tsx_touch_mode = m.tsx_pad_drive = 0;
    m.tsx_latched_mask = m.tsx_latched_drive = 0;
    m.tsx_phase = 0;
    m.tsx_drive_level = 1;
    m.tsx_line_word_a = m.tsx_line_word_b = 0;
  }
  // Touch registers (unit 0); unit 1 has none and reads 0 there.
  uint8_t readExtra(unsigned off, bool debug) {
    if (u) return 0;
    switch (off) {
      case 0x18: return m.tsx_ctrl;
      case 0x19: return m.tsx_cfg19;
      case 0x1A: return m.tsx_cfg1a;
      case 0x1B: return m.tsx_cfg1b;
      case 0x1C: return m.tsx_cfg1c;
      case 0x1E: return m.tsx_cfg1e;
      case 0x20: return static_cast<uint8_t>(m.tsx_result);
      case 0x21: return debug ? static_cast<uint8_t>(m.tsx_result >> 8) : m.adc_temp[0];
      case 0x22: return static_cast<uint8_t>(m.tsx_x_lines);
      case 0x23: return static_cast<uint8_t>(m.tsx_x_lines >> 8);
      case 0x24: return m.tsx_meas24;
      case 0x25: return m.tsx_meas25;
      case 0x26: return static_cast<uint8_t>(m.tsx_aux_lines);
      case 0x27: return static_cast<uint8_t>(m.tsx_aux_lines >> 8);
      case 0x28: return m.tsx_meas28;
      case 0x29: return m.tsx_meas29;
      case 0x2A: return static_cast<uint8_t>(m.tsx_y_lines);
      case 0x2B: return static_cast<uint8_t>(m.tsx_y_lines >> 8);
      case 0x2C: return m.tsx_meas2c;
      default: return m.tsx_meas2d;  // 0x2D and every offset without a register
    }
  }
  void writeExtra(unsigned off, uint8_t d, bool debug) {
    if (u) return;
    // The measurement registers have no setting source: a CPU write clears
    // them, the debug master stores its byte.
    const uint8_t meas = debug ? d : 0;
    const auto low = [](uint16_t& r, uint8_t b) { r = static_cast<uint16_t>((r & 0x3F00u) | b); };
    const auto high = [](uint16_t& r, uint8_t b) { r = static_cast<uint16_t>((r & 0x00FFu) | (b & 0x3Fu) << 8); };
    switch (off) {
      case 0x18: m.tsx_ctrl = d; break;
      case 0x19: m.tsx_cfg19 = d & 0x87u; break;
      case 0x1A: m.tsx_cfg1a = d; break;
      case 0x1B: m.tsx_cfg1b = d; break;
      case 0x1C: m.tsx_cfg1c = d & 0x3Fu; break;
      case 0x1E: m.tsx_cfg1e = d; break;
      case 0x20:
        if (debug) m.tsx_result = static_cast<uint16_t>((m.tsx_result & 0xFF00u) | d);
        break;
      case 0x21:
        if (debug) m.tsx_result = static_cast<uint16_t>((m.tsx_result & 0x00FFu) | d << 8);
        break;
      case 0x22: low(m.tsx_x_lines, d); break;
      case 0x23: high(m.tsx_x_lines, d); break;
      case 0x24: m.tsx_meas24 = meas; break;
      case 0x25: m.tsx_meas25 = meas; break;
      case 0x26: low(m.tsx_aux_lines, d); break;
      case 0x27: high(m.tsx_aux_lines, d); break;
      case 0x28: m.tsx_meas28 = meas; break;
      case 0x29: m.tsx_meas29 = meas; break;
      case 0x2A: low(m.tsx_y_lines, d); break;
      case 0x2B: high(m.tsx_y_lines, d); break;
      case 0x2C: m.tsx_meas2c = meas; break;
      case 0x2D: m.tsx_meas2d = meas; break;
      default: break;
    }
  }
  // A CPU read of the touch result's low byte latches its high byte and
  // clears the flags like a read of the result.
  bool readExtraEffects(unsigned off) {
    if (u || off != 0x20) return false;
    m.adc_temp[0] = static_cast<uint8_t>(m.tsx_result >> 8);
    return true;
  }
};

// The whole register-clock edge of unit u (with the core clock's when it rose).
void unitEdge(Vsim_top& m, unsigned u, unsigned coreSlot) {
  KaAdcView v{m, u & 1u};
  conv::edge(v, ka::per::rose(m, coreSlot) || ka::per::fell(m, ka::per::slot::kResetLine10Inv));
  // A debug-master write of unit 0's result also reaches the window copy.
  if (u == 0) m.adc_res_window = m.adc_res[0] & 0x3FFu;
}

// The combinational nets of unit u: run condition, interrupts, the inputs of
// the inline state, start and restart registers, and the touch decode.
void unitNets(Vsim_top& m, unsigned u) {
  u &= 1u;
  KaAdcView v{m, u};
  if (u == 0) {
    // Mode decode: the table index is tsx_active << 4 | tsx_mode (mode 0
    // while touch is off).
    const bool enable = m.adc_ctrl_a[0] & 1u, tEnable = m.tsx_ctrl & 1u;
    const bool m1 = v.sleepMode1(), m2 = v.sleepMode2();
    const bool suspended = (m1 || m2) && !(m.adc_irq[0] & 3u) && !(m1 && (m.adc_ctrl_a[0] & 0x80u) && (m.adc_start_pending[0] & 1u));
    m.tsx_active = enable && tEnable && !suspended;
    m.tsx_mode_index = static_cast<uint8_t>((m.tsx_active ? 16u : 0u) | (tEnable ? (m.tsx_ctrl >> 2) & 0xFu : 0u));
    const unsigned i = m.tsx_mode_index & 31u;
    m.tsx_cts_en = __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__ctsen_pre[i];
    m.tsx_pga_mm = __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactsmm_pre[i];
    m.tsx_pga_im = __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactsim_pre[i];
    m.tsx_pga_pol = __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactspol_pre[i];
  }
  const conv::Comb c = conv::comb(v);
  conv::irqs(v);
  m.adc_running[u] = c.running;
  m.adc_result_strobe[u] = c.resultStrobe;
  ka::per::setIrqBit(m, 19 + 2 * u, m.adc_irq[u] & 1u);
  ka::per::setIrqBit(m, 20 + 2 * u, (m.adc_irq[u] >> 1) & 1u);
  // The inline start-event register drops its event with the result.
  m.adc_abort[u] = c.resultStrobe;
  m.adc_enable_bit[u] = c.running;
  const uint8_t initCounting = m.adc_init_count[u] != 0;
  if (u == 0) {
    // The inline main-state register and the initial-delay re-arm of unit 0.
    m.adc_state_next = c.mainNext;
    m.adc_state_advance = c.tick;
    m.adc_trigger_bits = c.setUp;
    m.adc_run_bit[0] = c.seqStart;
    m.adc_forced_restart = 0;
    m.adc_status_a[0] = m.tsx_touch_mode & 1u;
    m.adc_status_b[0] = initCounting;
    m.adc_applied_flags = static_cast<uint8_t>((m.tsx_latched_mm & 1u) | (m.tsx_latched_im & 1u) << 1 | (m.tsx_latched_pol & 1u) << 2);
    m.adc_register_flags = static_cast<uint8_t>((m.tsx_pga_mm & 1u) | (m.tsx_pga_im & 1u) << 1 | (m.tsx_pga_pol & 1u) << 2);
    m.adc_applied_value = m.tsx_latched_mask;
    m.adc_register_value = wordB(m);
    // The front end's nets and the touch lines the unit drives while it runs
    // in touch mode.
    m.tsx_next_phase = c.fe.next;
    m.tsx_sample_len = touchSampleLen(m);
    m.tsx_pin_drive = tch::pinDrive(c.running && (m.tsx_active & 1u), kTsxDriveSel, kTsxLinesEn, kTsxPadState,
                                    m.tsx_latched_drive, m.tsx_latched_mask, m.tsx_line_word_a, m.tsx_line_word_b);
  } else {
    m.adc_start_bit = c.setUp;
    m.adc_status_a[1] = c.seqStart;
    m.adc_status_b[1] = initCounting;
  }
  m.adc_applied_mux[u] = m.adc_latched_ref_sel[u];
}

namespace slot = ka::per::slot;

// Clear-type synchroniser: both stages 0 while the reset net is high, else
// stage 2 takes stage 1 and stage 1 takes 1.
void clearSync(uint8_t& sync, uint8_t reset) {
  sync = reset ? 0 : static_cast<uint8_t>(((sync & 1u) << 1) | 1u);
}

// Request chain of unit a and its one-edge start pulse.
void reqChain(Vsim_top& m, unsigned a) {
  a &= 1u;
  uint8_t& c = m.adc_req_chain[a];
  if (ka::per::net(m, slot::kAdcChainReset)) {
    c = 0;
  } else {
    const uint8_t s1 = ((m.adc_req_sync[a] >> 1) & 1u) ^ 1u;
    c = static_cast<uint8_t>(s1 | ((c & 1u) << 1) | (((c >> 1) & 1u) << 2));
  }
  m.adc_req_pulse[a] = ((c >> 1) & 1u) & (((c >> 2) & 1u) ^ 1u);
}

// Start flag of unit a: cleared by the flag reset or a stop condition (deep
// sleep, abort, or standby without run-in-standby), set by a request pulse.
void startFlag(Vsim_top& m, unsigned a) {
  a &= 1u;
  const uint32_t depth = ka::per::sleep_depth(m);
  const bool stop = (depth & 4u) || (m.adc_abort[a] & 1u) || ((depth & 2u) && !(m.adc_ctrl_a[a] & 0x80u));
  if (ka::per::net(m, slot::kAdcFlagReset) || stop)
    m.adc_start_flag[a] = 0;
  else if (m.adc_req_pulse[a] & 1u)
    m.adc_start_flag[a] = 1;
}

}  // namespace

// First converter: registers, flags and command bit, and at a core-clock edge
// its prescaler, start latches, counters and approximation.
void Vsim_top::_sequent__TOP__59(Vsim_top__Syms* vlSymsp) {
  unitEdge(*vlSymsp->top_model, 0, ka::per::slot::kAdcCore0);
}

// Run synchroniser of the first converter.
void Vsim_top::adc0_run_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_run_sync[0], ka::per::net(m, slot::kAdcRunReset0));
}

// Request synchroniser of the first converter.
void Vsim_top::adc0_req_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_req_sync[0], ka::per::net(m, slot::kAdcReqReset0));
}

// Request chain and start pulse of the first converter.
void Vsim_top::adc0_req_chain(Vsim_top__Syms* vlSymsp) { reqChain(*vlSymsp->top_model, 0); }

// Start flag of the first converter.
void Vsim_top::adc0_start_flag(Vsim_top__Syms* vlSymsp) { startFlag(*vlSymsp->top_model, 0); }

// Restart request of the first converter.
void Vsim_top::adc0_restart(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10) || !(m.adc_enable_bit[0] & 1u)) {
    m.adc_restart[0] = 1;
    return;
  }
  const bool run = m.adc_run_bit[0] & 1u;
  const bool start = (((m.adc_ctrl_a[0] >> 1) & 1u) || !run) && (m.adc_trigger_bits & 3u);
  const bool diff = ((m.adc_applied_flags ^ m.adc_register_flags) & 7u) ||
                    (m.adc_applied_value != m.adc_register_value && (m.tsx_ctrl & 1u)) ||
                    (((m.adc_ctrl_c[0] >> 4) & 3u) != (m.adc_applied_mux[0] & 3u));
  if (start && ((diff && ((m.adc_ctrl_d[0] >> 5) & 7u)) || (m.adc_forced_restart & 1u)))
    m.adc_restart[0] = 1;
  else if (run && ((m.adc_status_a[0] & 1u) || !(m.adc_status_b[0] & 1u)))
    m.adc_restart[0] = 0;
}

// Conversion state of the first converter and its decode.
void Vsim_top::adc0_state_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10) || !(m.adc_enable_bit[0] & 1u))
    m.adc_state = 0;
  else if (m.adc_state_advance & 1u)
    m.adc_state = m.adc_state_next & 0xFu;
  m.adc_state_dec_a[0] = (m.adc_state & 0xBu) == 0 ? 1 : 0;
}

// Second converter: registers, flags and command bit, and at a core-clock
// edge its prescaler, start latches, main state, counters and approximation.
void Vsim_top::_sequent__TOP__63(Vsim_top__Syms* vlSymsp) {
  unitEdge(*vlSymsp->top_model, 1, ka::per::slot::kAdcCore1);
}

// Second converter's core clock: its statements run with the register
// clock's edge in _sequent__TOP__63 (the core clock never rises alone).
void Vsim_top::_sequent__TOP__65(Vsim_top__Syms*) {}

// Run synchroniser of the second converter.
void Vsim_top::adc1_run_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_run_sync[1], ka::per::net(m, slot::kAdcRunReset0 + 1));
}

// Request synchroniser of the second converter.
void Vsim_top::adc1_req_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  clearSync(m.adc_req_sync[1], ka::per::net(m, slot::kAdcReqReset0 + 1));
}

// Request chain and start pulse of the second converter.
void Vsim_top::adc1_req_chain(Vsim_top__Syms* vlSymsp) { reqChain(*vlSymsp->top_model, 1); }

// Start flag of the second converter.
void Vsim_top::adc1_start_flag(Vsim_top__Syms* vlSymsp) { startFlag(*vlSymsp->top_model, 1); }

// Restart request of the second converter.
void Vsim_top::adc1_restart(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (ka::per::resetLine(m, 10) || !(m.adc_enable_bit[1] & 1u)) {
    m.adc_restart[1] = 1;
    return;
  }
  if ((m.adc_start_bit & 1u) && ((m.adc_ctrl_c[1] >> 4) & 3u) != (m.adc_applied_mux[1] & 3u) &&
      ((m.adc_ctrl_d[1] >> 5) & 7u))
    m.adc_restart[1] = 1;
  else if ((m.adc_status_a[1] & 1u) && !(m.adc_status_b[1] & 1u))
    m.adc_restart[1] = 0;
}

// State decodes of the second converter.
void Vsim_top::adc1_state_decode(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t st = m.adc1_state & 0xFu;
  m.adc_state_dec_a[1] = (st & 0xBu) == 0 ? 1 : 0;
  m.adc_state_dec_b = (st == 1 || st == 5 || st == 8) ? 1 : 0;
}

// The converters' remaining clocked blocks: their statements (converter
// counters, the second register group, the approximation register, the
// prescaler bit and the result sum) run within the unit's register-clock
// edge above, so that every one of them reads the values from before the
// edge.
void Vsim_top::_sequent__TOP__98(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__180(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__182(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__191(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__193(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__253(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__254(Vsim_top__Syms*) {}

// Converter and touch nets: run condition, interrupts, next main state,
// touch decode and pin-drive word.
void Vsim_top::_combo__TOP__272(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::clkctrl::lockWrite(m);
  unitNets(m, 0);
  unitNets(m, 1);
  ka::ac::powerNets(m);
}

namespace ka {
namespace adc {

// The register and core clocks of both units: the main clock through gate
// latches that follow their enables while it is low. The core clock runs
// while the unit is enabled or its state has to settle, the register clock
// besides for an access on the unit's slot, a pending start event and the
// peripheral reset; the converter clock is the core clock on a prescaler tick.
void clockNets(Vsim_top& m) {
  const bool clk = m.main_clock & 1u;
  const bool reset = ka::per::resetLine(m, 10);
  static constexpr unsigned kReg[2] = {ka::per::slot::kAdcReg0, ka::per::slot::kAdcReg1};
  static constexpr unsigned kCore[2] = {ka::per::slot::kAdcCore0, ka::per::slot::kAdcCore1};
  static constexpr unsigned kConv[2] = {ka::per::slot::kAdcConv0, ka::per::slot::kAdcConv1};
  for (unsigned u = 0; u < 2; ++u) {
    KaAdcView v{m, u};
    if (!clk) {
      const bool core = reset || conv::needsCore(v);
      m.adc_core_gate[u] = core;
      m.adc_reg_gate[u] = core || (ka::io::lane(m, kSlot0 + u) & ka::io::kSelect) || (m.adc_start_flag[u] & 1u) ||
                          (m.adc_int_flags[u] & 3u);
    }
    m.clock_net[kReg[u]] = clk && (m.adc_reg_gate[u] & 1u);
    m.clock_net[kCore[u]] = clk && (m.adc_core_gate[u] & 1u);
    m.clock_net[kConv[u]] = clk && (m.adc_core_gate[u] & 1u) && (m.adc_presc_bit[u] & 1u);
  }
}

// The glue resets: the start-event chain and the start flags follow the
// peripheral reset; each unit's run synchroniser is held while it stops.
void resetNets(Vsim_top& m) {
  const uint8_t reset = ka::per::resetLine(m, 10);
  m.clock_net[ka::per::slot::kAdcChainReset] = reset;
  m.clock_net[ka::per::slot::kAdcFlagReset] = reset;
}

// The event-start nets: a unit's start condition is its enable, its event
// start enable, not halted by the debugger (unless it runs while halted), not
// stopped by sleep, and its event user's level; the edge net marks a change
// since the scheduler last sampled it. The request synchronisers clear while
// the condition is high, so each rising event gives one start pulse. The run
// synchronisers are held while their unit stops.
void startNets(Vsim_top& m) {
  const uint32_t users = m.async_user_events;  // bit 1 starts unit 0, bit 12 unit 1
  const bool test = m.test_mode & 1u;
  const uint32_t depth = ka::per::sleep_depth(m);
  static constexpr unsigned kUser[2] = {1, 12};
  uint8_t level[2];
  for (unsigned u = 0; u < 2; ++u) {
    const bool on = (m.adc_ctrl_a[u] & 1u) && (m.adc_ev_ctrl[u] & 1u) && (!(m.debug_halt & 1u) || (m.adc_dbg_ctrl[u] & 1u)) &&
                    !(depth & 4u) && ((m.adc_ctrl_a[u] & 0x80u) || !(depth & 2u)) && ((users >> kUser[u]) & 1u);
    level[u] = (on && !test) ? 1 : 0;
    m.clock_net[ka::per::slot::kAdcReqReset0 + u] = level[u];
    m.clock_net[ka::per::slot::kAdcRunReset0 + u] = (m.adc_running[u] & 1u) ^ 1u;
  }
  m.adc0_start_edge = level[0] ^ (m.clock_trigger_copy[ka::per::slot::kAdcReqReset0] & 1u);
  m.adc1_start_edge = level[1] ^ (m.clock_trigger_copy[ka::per::slot::kAdcReqReset0 + 1] & 1u);
  m.adc0_start_level = level[0];
  m.adc1_start_level = level[1];
}

// The read answers of both units' slots (no wait).
void readBack(Vsim_top& m) {
  for (unsigned u = 0; u < 2; ++u) {
    KaAdcView v{m, u};
    const uint32_t w = ka::io::lane(m, kSlot0 + u);
    const uint8_t byte = conv::readByte(v, v.offsetOf(w), conv::isDebug(w));
    ka::setSlotAnswer(m, kSlot0 + u, static_cast<uint16_t>(byte << 1));
  }
}

}  // namespace adc
}  // namespace ka
