// Pieces of the system configuration, the on-chip-debug core control with the
// programming interface's system side, and the programming interface's
// decode. Each is a group of statements of a block that also carries other
// units' statements; the block calls the piece at its place in the block's
// order (the comment of each piece says where it belongs).
#pragma once

#include <cstdint>

#include "families/common/units/debug_ctrl.h"
#include "families/common/units/prog_interface.h"
#include "families/common/units/sys_config.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_view.h"

namespace ka {

// Peripheral-bus slot of the system configuration (IO 0x0F00-0x0F7F).
constexpr unsigned kSlotSyscfg = 37;

namespace syscfg {

// Bits of a slot word, the geometry decode and the row masks: the shared
// system configuration's (families/common/units/sys_config.h).
using qix::syscfg::decodeGeometry;
using qix::syscfg::eepromRowMask;
using qix::syscfg::flashRowMask;
using qix::syscfg::Geometry;
using qix::syscfg::kAttrPrivileged;
using qix::syscfg::kAttrQualified;
using qix::syscfg::kAttrUnlocked;
using qix::syscfg::kSelect;
using qix::syscfg::kWriteStrobe;

// Recomputes every derived geometry field from the registers.
void applyGeometry(Vsim_top& m);

// _combo__TOP__4 (first block of every pass): the one-evaluation pulses of
// IO 0x0F02 bits 1 and 2.
void writePulses(Vsim_top& m);
// _sequent__TOP__2 (rising main clock or rising reset line 10): the two
// ranks of flops behind IO 0x0F00 bits 0-3.
void statusSync(Vsim_top& m);
// _sequent__TOP__7 (rising main clock): IO 0x0F00 bit 4.
void stickyStatus(Vsim_top& m);
// _combo__TOP__577 (peripheral read return): the CPU's read byte of the
// slot's latched address into the slot's answer.
void readResponse(Vsim_top& m);
// The byte a CPU read of IO 0x0F00 + index returns; `privileged` is the
// access's p attribute.
uint8_t readByte(const Vsim_top& m, unsigned index, bool privileged);

}  // namespace syscfg

namespace ocd {

// _combo__TOP__585 (CPU sequencing): the next state and outputs of the core
// control. Its inputs from the core are given as arguments until the core
// forms them as fields.
using qix::ocd::CoreInputs;
void nextState(Vsim_top& m, const CoreInputs& in);
// Inline at each rising clk_cpu (after the core's nets of the previous pass
// are final): ocd_status, ocd_idle_state, ocd_cause_b/c and debug_halt; then
// the request terms.
using qix::ocd::ClockInputs;
void statusClock(Vsim_top& m, const ClockInputs& in);
// The nets formed after the clock edges: ocd_request, ocd_halt_entered,
// ocd_halt_left, ocd_enable, ocd_stop_cmd, ocd_run_cmd.
void requestTerms(Vsim_top& m);
// _sequent__TOP__7 (rising main clock): the gate of clk_gdx_sys.
void sysGateClock(Vsim_top& m);
// _combo__TOP__499: the next command state of the system side.
void commandNext(Vsim_top& m);

}  // namespace ocd

namespace progif {

// _combo__TOP__451: the programming interface's instruction decode. The
// link-layer nets come from _combo__TOP__431.
using qix::progif::LinkNets;
void decodeInstruction(Vsim_top& m, const LinkNets& link);
// Inline on the interface clock: test_mode, cleared while the power-on latch
// (reset line 13) is set.
void testModeUpdate(Vsim_top& m);

}  // namespace progif

}  // namespace ka
