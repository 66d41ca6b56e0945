// The RA processor: the shared Qix core (families/common/qix_cpu_core.h)
// with its wiring and fetch path (qix_cpu_wiring.h) bound to the RA fields,
// and the CPU side around it (qix_cpu_side.h): the CPU register block at IO
// 0x0030-0x003F with the configuration-change protection, the
// general-purpose registers at IO 0x001C-0x001F and the direct IO path.
//
// The core runs on the CPU clock. After a reset it starts at the reset
// address: word 0x400 (byte 0x800) while the reset controller's boot flag
// (IO 0x0042 bit 0) is set and the flash in force reaches that word, else
// word 0. While the boot phase lasts the fetch reads the boot ROM; after it,
// the flash. The program counter wraps within the device's flash.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard).
#include "families/ra/units/cpu_logic.h"

namespace ra {
namespace cpu {

// The flash's read port for the fetch and the boot ROM's read index: on the
// CPU clock's edge the flash registers the word at the requested address,
// unless the fetch goes to the boot ROM, whose index registers instead.
void fetchPort(Vsim_top& m) {
  Wiring::romIndex(m);
  if (!Wiring::fetchEnabled(m) || Wiring::bootRoute(m)) return;
  const unsigned word = static_cast<unsigned>((m.fetch_request >> 27) & kFlashIndexMask);
  m.nvm_fetch_response = static_cast<uint32_t>(m.flash[word]) << 2;
}

}  // namespace cpu
}  // namespace ra

// The core's edge on the rising CPU clock.
void Vsim_top::_sequent__TOP__266(Vsim_top__Syms* vlSymsp) { ra::cpu::Side::clockEdge(*vlSymsp->top_model); }
