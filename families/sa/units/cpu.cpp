// The SA processor: the shared Qix core with its wiring, register block,
// general-purpose registers and data bus (families/common/qix_cpu_glue.h)
// bound to the SA fields, and the edge's instruction-step bookkeeping.
//
// The core is clocked by the main clock; a CPU reset clears r0-r31 and
// loads the PC with the boot-ROM window's word 0x0C00 while IO 0x0042 bit 0
// is set (the boot program runs), else with word 0.
#include "families/sa/units/cpu_logic.h"

namespace sa {
namespace cpu {

// An instruction step ends where the core is in the first cycle of an
// instruction and was not held by the data bus, an IO read, the sleep
// controller or the debugger at the last edge (a fetch wait alone does not
// count: the instruction in hand has not started).
void GlueBinding::afterCounters(Vsim_top& m) {
  m.wait_seen = ((m.cpu_read_return >> 1) & 1u) || (m.io_read_wait & 1u) || (m.slpbus_cpuwait & 1u) ||
                ((m.debug_halt & 1u) && (m.core_stopped & 1u));
  m.instr_hold = m.wait_seen;
}

}  // namespace cpu
}  // namespace sa
