// The RA settle pass's constant nets (see settle_constants.h).
#include "families/ra/units/settle_constants.h"

#include "families/common/qix_initial.h"
#include "families/ra/state.h"

namespace ra {
namespace settle {

namespace {

// The packed vectors of the pin codes and their field widths, pin 0 first.
constexpr uint32_t kCodeA[3] = {0x3DBFFB, 0x2995, 0x55};
constexpr uint8_t kWidthsA0[] = {4, 3, 2, 3, 3, 3, 2, 2};
constexpr uint8_t kWidthsA1[] = {2, 2, 3, 4, 2, 2};
constexpr uint8_t kWidthsA2[] = {2, 2, 2, 2};
constexpr uint32_t kCodeC = 0x556B;
constexpr uint8_t kWidthsC[] = {5, 5, 4, 3};

// Region masks of slaves 0-4 (flash, debug window, peripherals, NVM window,
// flash again) and all five regions enabled.
constexpr uint16_t kRegionMask[5] = {0x7FFF, 0x003F, 0x0FFF, 0x07FF, 0x7FFF};
constexpr uint8_t kRegionEnable = 0x1F;

// The identification text: the fixed part, then revision, build and minor
// characters.
constexpr char kFixedText[] = "kivoQIX P:0D:0-3M2 (";
constexpr char kRevision[] = "01";
constexpr char kBuild[] = "59B14";
constexpr char kMinor = '0';

template <std::size_t N>
void codes(uint8_t (&out)[8], uint32_t vector, const uint8_t (&widths)[N]) {
  for (std::size_t k = 0; k < N; ++k) out[k] = static_cast<uint8_t>(packedField(vector, widths, k));
}

}  // namespace

void constants(Vsim_top& m) {
  codes(m.pin_code_a[0], kCodeA[0], kWidthsA0);
  codes(m.pin_code_a[1], kCodeA[1], kWidthsA1);
  codes(m.pin_code_a[2], kCodeA[2], kWidthsA2);
  for (auto& port : m.pin_code_b)
    for (uint8_t& c : port) c = 0;
  for (std::size_t k = 0; k < 4; ++k) m.pin_code_c[k] = static_cast<uint8_t>(packedField(kCodeC, kWidthsC, k));

  m.region_mask[0] = m.region_mask[1] = m.region_mask[2] = 0;
  for (std::size_t k = 0; k < 5; ++k) m.region_mask[k / 2] |= uint32_t(kRegionMask[k]) << (16 * (k & 1));
  m.region_enable = kRegionEnable;
  m.tie_port_aux = 0;
  m.tie_dbus_sel = 0;
  // The two-wire interface's bits that only a debugger writes (IO 0x0811
  // bits 1-3) start at 0.
  m.tw_dual_ctrl = 0;

  m.sib_revision_text = static_cast<uint16_t>(kRevision[0] | kRevision[1] << 8);
  m.sib_build_text = 0;
  for (int i = 0; i < 5; ++i) m.sib_build_text |= uint64_t(static_cast<uint8_t>(kBuild[i])) << (8 * i);
  m.sib_minor_char = kMinor;
  char text[32] = {};
  for (int i = 0; i < 20; ++i) text[i] = kFixedText[i];
  text[20] = static_cast<char>(m.sib_revision_text & 0xFF);
  text[21] = static_cast<char>(m.sib_revision_text >> 8);
  text[22] = '.';
  for (int i = 0; i < 5; ++i) text[23 + i] = static_cast<char>(m.sib_build_text >> (8 * i));
  text[28] = '.';
  text[29] = static_cast<char>(m.sib_minor_char);
  text[30] = ')';
  text[31] = 0;
  qix::initial::systemInfoBlock(m.system_info_block, text);
  // The revision byte: the two revision characters as decimal digits.
  m.chip_revision = static_cast<uint8_t>(((m.sib_revision_text & 0x0Fu) << 4) | ((m.sib_revision_text >> 8) & 0x0Fu));
}

}  // namespace settle
}  // namespace ra
