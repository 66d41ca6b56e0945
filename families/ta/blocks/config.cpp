// Per-device configuration and fuse decodes: one model serves Kivo-TA1 (devsel 0), Kivo-TB1
// (1) and Kivo-TC1 (2). Each configuration bit is the entry of a constant
// table at index devsel, looked up in every pass (again only when the
// selector or the extended fuse changed) so that a selector written by the
// host takes effect at the next evaluation; the masks follow from the bits.
//
// Kivo-TC1's stack pointer keeps bit 8 (mask 0x1FF): its reset value 0x17F
// and its SRAM at 0x100..0x17F need it, and an 8-bit pointer would send every
// second return-address byte into the IO space.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {
constexpr uint8_t kHalfFlash[4] = {0, 1, 1, 0};
constexpr uint8_t kQuarterFlash[4] = {0, 0, 1, 0};
constexpr uint8_t kHalfFlashpage[4] = {0, 0, 1, 0};
constexpr uint8_t kHalfRam[4] = {0, 1, 1, 0};
constexpr uint8_t kHalfSp[4] = {0, 1, 1, 0};
constexpr uint8_t kQuarterSp[4] = {0, 0, 1, 0};
constexpr uint8_t kSp2Bytes[4] = {1, 1, 0, 0};
constexpr uint8_t kHalfEeprom[4] = {0, 1, 1, 0};
constexpr uint8_t kQuarterEeprom[4] = {0, 0, 1, 0};
// Ultra-low-power oscillator setting by bits 7:5 of the stored extended fuse:
// one of four enables for 1..4, none otherwise.
constexpr uint8_t kUlpOscEn[8] = {0, 1, 2, 4, 8, 0, 0, 0};
}  // namespace

void configLookup(Vsim_top& s) {
  // The values change only with the selector and the extended fuse.
  const uint16_t key = static_cast<uint16_t>(((s.devsel & 3u) | s.fuse_extended << 2) + 1u);
  if (key == s.config_key) return;
  s.config_key = key;
  const unsigned d = s.devsel & 3u;
  s.half_flash = kHalfFlash[d];
  s.quarter_flash = kQuarterFlash[d];
  s.half_flashpage = kHalfFlashpage[d];
  s.half_ram = kHalfRam[d];
  s.half_sp = kHalfSp[d];
  s.quarter_sp = kQuarterSp[d];
  s.sp2bytes = kSp2Bytes[d];
  s.half_eeprom = kHalfEeprom[d];
  s.quarter_eeprom = kQuarterEeprom[d];
  s.signature_word = kSignature[d];
  s.pc_mask = static_cast<uint16_t>(0x3FFu | (s.half_flash ? 0u : 0x800u) | (s.quarter_flash ? 0u : 0x400u));
  s.data_mask = s.half_ram ? 0x1FFu : 0x3FFu;
  s.sp_mask = (s.half_sp || s.quarter_sp) ? 0x1FFu : 0x3FFu;
  s.sp_reset = s.quarter_sp ? 0x17Fu : s.half_sp ? 0x1FFu : 0x2FFu;
  s.ulp_enable = kUlpOscEn[(s.fuse_extended >> 5) & 7u];
  s.eear_mask = s.quarter_eeprom ? 0x7Fu : s.half_eeprom ? 0xFFu : 0x1FFu;
}

}  // namespace ta
