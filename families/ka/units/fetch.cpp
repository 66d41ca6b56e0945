// Program fetch path and boot-ROM window.
//
// The core fetches one word per cycle at next_pc. In the boot phase the
// request is routed to the boot ROM, whose window (data 0x1800-0x1FFF) is a
// constant image with a registered read index; otherwise it goes to the
// flash. The word reaches the core as fetch_word, one cycle after the
// request, that is at the current cpu_pc.
#include "families/ka/units/cpu_logic.h"

namespace ka {
namespace fetch {

namespace {

constexpr unsigned kRomWords = 356;
constexpr unsigned kWindowEntries = 1024;

inline uint16_t windowEntry(const Vsim_top& m, unsigned i) {
  i &= kWindowEntries - 1u;
  return static_cast<uint16_t>(m.rom_window[i >> 1] >> (16u * (i & 1u)));
}

inline bool bootRoute(const Vsim_top& m) {
  return ((m.fetch_request >> cpu::kAttrBootRom) & 1u) != 0;
}
inline bool fetchEnabled(const Vsim_top& m) { return ((m.fetch_request >> 9) & 1u) != 0; }

// The flash's answer to the fetch: the NVM controller's registered fetch
// answer, held (wait bit) while the flash is busy programming.
inline uint32_t flashAnswer(const Vsim_top& m) {
  return (m.nvm_fetch_response & 0x3FFFFu) | ((m.nvm_flash_busy & 1u) ? 2u : 0u);
}

}  // namespace

void romWindow(Vsim_top& m) {
  // The image never changes once the initial block has written it, so the
  // window is filled once rather than copied again at every edge. An image
  // not written yet (its entry word still 0) leaves the window to be filled
  // at a later edge.
  if (!(m.rom_window_ready & 1u)) {
    for (uint32_t& w : m.rom_window) w = 0;
    for (uint32_t& w : m.rom_flag_window) w = 0;
    for (unsigned i = 0; i < kRomWords; ++i) {
      const uint16_t word = m.boot_rom[kRomWords - 1u - i];
      m.rom_window[i >> 1] |= static_cast<uint32_t>(word) << (16u * (i & 1u));
      if (m.boot_rom_flags[kRomWords - 1u - i] & 1u) m.rom_flag_window[i >> 5] |= 1u << (i & 31u);
    }
    m.rom_window_ready = m.boot_rom[kRomWords - 1u] != 0;
  }
  const unsigned i = m.rom_index & 511u;
  m.rom_read_word = static_cast<uint32_t>(windowEntry(m, i)) << 2;
  m.rom_read_flag = (m.rom_flag_window[i >> 5] >> (i & 31u)) & 1u;
}

void romIndex(Vsim_top& m) {
  if (cpu::resetLine(m, cpu::kResetPeripheral))
    m.rom_index = 0;
  else if (fetchEnabled(m) && bootRoute(m))
    m.rom_index = static_cast<uint16_t>((m.fetch_request >> 27) & 511u);
}

void bootPhase(Vsim_top& m) {
  if (cpu::resetLine(m, cpu::kResetCore)) m.boot_phase_latched = m.boot_rom_start & 1u;
}

void waitBit(Vsim_top& m) {
  // The response's wait bit, except while a return pops the PC. The flash
  // port's busy flag holds the core too: while the fetch comes from the boot
  // ROM, that is how a load through the NVM controller's data port waits for
  // its byte.
  const bool nvmHold = bootRoute(m) && ((m.nvm_fetch_response >> 1) & 1u);
  m.fetch_wait = (((m.fetch_response >> 1) & 1u) || nvmHold) && m.pop_phase == 0;
}

void fetchWord(Vsim_top& m) {
  // The fetch follows the core's cycles, not the run enable: when the
  // on-chip debug drops the run enable the core still completes its
  // instruction (run_hold), and that instruction's fetches (a branch or jump
  // target, the word after it) must be taken. A core stopped at an
  // instruction boundary holds next_pc, so its repeated fetch reads the same
  // word and the word in hand stays that of the PC.
  const bool enable = !(m.cpu_wait & 1u);
  m.fetch_request = (static_cast<uint64_t>(cpu::cpuAttributes(m)) << 1) | (enable ? 1ull << 9 : 0) |
                    (static_cast<uint64_t>((m.next_pc & m.flash_word_mask) * 2u) << 26);
  // Attribute bit 5 (code running in the boot ROM) routes the fetch to the
  // ROM. The enable gates only the word taken below: the ROM answer never
  // waits, so a held core in the boot phase is never held by the flash.
  const bool rom = bootRoute(m);
  m.fetch_response = rom ? m.rom_read_word : flashAnswer(m);
  m.fetch_flagged = rom && (m.rom_read_flag & 1u);
  if (enable) {
    m.fetch_word = static_cast<uint16_t>(m.fetch_response >> 2);
    m.fetch_word_hold = m.fetch_word;
  } else {
    m.fetch_word = m.fetch_word_hold;
  }
}

}  // namespace fetch
}  // namespace ka
