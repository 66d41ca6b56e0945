// Program fetch path and boot-ROM window of the KA chip: the shared wiring
// (families/common/qix_cpu_wiring.h) applied to the KA fields.
#include "families/ka/units/cpu_logic.h"

namespace ka {
namespace fetch {

using cpu::Wiring;

void romWindow(Vsim_top& m) { Wiring::romWindow(m); }
void romIndex(Vsim_top& m) { Wiring::romIndex(m); }
void bootPhase(Vsim_top& m) { Wiring::bootPhase(m); }
void waitBit(Vsim_top& m) { Wiring::waitBit(m); }
void fetchWord(Vsim_top& m) { Wiring::fetchWord(m); }

}  // namespace fetch
}  // namespace ka
