// The KA core's per-cycle pieces: the shared core wiring
// (families/common/qix_cpu_wiring.h) applied to the KA fields (the CPU's
// data-access word, the direct IO request, the SRAM access, the
// stack-pointer range, the register-file write port, the counters).
#include "families/ka/units/cpu_logic.h"

namespace ka {
namespace cpu {

void runFlags(Vsim_top& m) { Wiring::runFlags(m); }
void issue(Vsim_top& m) { Wiring::issue(m); }
void execute(Vsim_top& m) { Wiring::execute(m); }
void waits(Vsim_top& m) { Wiring::waits(m); }
void arbiterWait(Vsim_top& m) { Wiring::arbiterWait(m); }
void finish(Vsim_top& m) { Wiring::finish(m); }
void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }
void counters(Vsim_top& m) { Wiring::counters(m); }

}  // namespace cpu
}  // namespace ka
