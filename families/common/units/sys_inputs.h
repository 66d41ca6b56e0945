// Inputs of the reset, sleep, interrupt and watchdog logic of the chips of
// the KA design that other units produce. A unit that is not built yet in a
// family has not declared its field; until it does, the reader returns the
// value the chip has in an ordinary run (no test mode, no interface request,
// the external reset pin enabled by the fuses). Each reader switches to the
// field as soon as the family's state carries it, with no change here.
#pragma once

#include <cstdint>

namespace qix {
namespace sysin {

#define QIX_SYS_INPUT(name, fallback)                                         \
  template <class M>                                                          \
  inline auto name##_of(const M& m, int) -> decltype(uint32_t(m.name)) {      \
    return uint32_t(m.name);                                                  \
  }                                                                           \
  template <class M>                                                          \
  inline uint32_t name##_of(const M&, long) {                                 \
    return fallback;                                                          \
  }                                                                           \
  template <class M>                                                          \
  inline uint32_t name(const M& m) {                                          \
    return name##_of(m, 0);                                                   \
  }

// The chip's test-mode flag (programming interface); 0 in every ordinary run.
QIX_SYS_INPUT(test_mode, 0)
// Fuse-derived enables of the system configuration.
QIX_SYS_INPUT(extrst_en_fuse, 1)
QIX_SYS_INPUT(gdx_en_fuse, 0)
// Programming interface: the pin's start-up flag, its reset register holding
// the reset signature, and its two extra domain requests (bits 6 and 8).
QIX_SYS_INPUT(gdx_pin_started, 0)
QIX_SYS_INPUT(gdx_reset_active, 0)
QIX_SYS_INPUT(gdx_aux_reset_req, 0)
// NVM controller: the synchronised lock-level mismatch and the two
// interrupt holds.
QIX_SYS_INPUT(nvm_lock_bad_sync, 0)
QIX_SYS_INPUT(nvm_irq_hold, 0)
// CRC scan: its non-maskable fault request.
QIX_SYS_INPUT(crc_nmi, 0)
// On-chip debug: the CPU is held by the debugger.
QIX_SYS_INPUT(debug_halt, 0)
// The core's halted flag, and the NVM controller's mode latch (the test
// mode that power-on ends).
QIX_SYS_INPUT(cpu_halted, 0)
QIX_SYS_INPUT(nvm_mode_latch, 0)

// Inputs of the timer block's two scheduler nets.
QIX_SYS_INPUT(aux_trigger_a_in, 0)
QIX_SYS_INPUT(aux_trigger_a_test, 0)
QIX_SYS_INPUT(aux_b_in1, 0)
QIX_SYS_INPUT(aux_b_in2, 0)
// Real-time counter: a control write reaching the counting domain.
QIX_SYS_INPUT(rtc_ctrl_pulse, 0)
// Programming interface link layer: dbgif_in_a .. dbgif_in_i packed in bits
// 0-8, the mode and pair fields, the count and the command word.
QIX_SYS_INPUT(dbgif_link_in, 0)
QIX_SYS_INPUT(dbgif_mode, 0)
QIX_SYS_INPUT(dbgif_pair, 0)
QIX_SYS_INPUT(dbgif_count, 0)
QIX_SYS_INPUT(dbgif_word, 0)

// CPU-side and interface inputs of the system block.
QIX_SYS_INPUT(dbgif_clock_in, 0)
QIX_SYS_INPUT(cpu_aux_clock_in, 0)
QIX_SYS_INPUT(dbgif_state, 0)
QIX_SYS_INPUT(cpu_pc_base, 0)
QIX_SYS_INPUT(cpu_rel_step, 0)
QIX_SYS_INPUT(cpu_ctl_word, 0)
QIX_SYS_INPUT(cpu_state3, 0)
QIX_SYS_INPUT(cpu_state_in_a, 0)
QIX_SYS_INPUT(cpu_state_in_b, 0)
QIX_SYS_INPUT(cpu_state_in_c, 0)
QIX_SYS_INPUT(cpu_state_in_e, 0)
QIX_SYS_INPUT(cpu_req_enable, 0)
QIX_SYS_INPUT(cpu_decode, 0)
QIX_SYS_INPUT(cpu_skip_in, 0)
QIX_SYS_INPUT(cpu_hold_in, 0)
QIX_SYS_INPUT(cpu_load_word, 0)
QIX_SYS_INPUT(cpu_alt_byte, 0)
QIX_SYS_INPUT(cpu_ctl_in, 0)
QIX_SYS_INPUT(pa3_req_in, 0)
// Miscellaneous inputs: misc_in_a .. misc_in_f packed in bits 0-5.
QIX_SYS_INPUT(misc_in, 0)
QIX_SYS_INPUT(misc_word_a, 0)
QIX_SYS_INPUT(misc_word_c, 0)
QIX_SYS_INPUT(nvm_in_a, 0)

// Memory-access engine: the debug interface's command word, start and
// repeat registers and its access size, the one-bit flag it places in the
// engine's request, and the flash path's scan inhibit. The interface stays
// in reset in an ordinary run, so all are 0.
QIX_SYS_INPUT(access_cmd, 0)
QIX_SYS_INPUT(access_start, 0)
QIX_SYS_INPUT(access_repeat, 0)
QIX_SYS_INPUT(engine_size, 0)
QIX_SYS_INPUT(engine_flag, 0)
QIX_SYS_INPUT(crc_scan_inhibit, 0)

#undef QIX_SYS_INPUT

}  // namespace sysin
}  // namespace qix
