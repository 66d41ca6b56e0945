// The watchdog's statements inside blocks that several units share, and the
// compares and window decode that its own blocks use.
#pragma once

#include <cstdint>

#include "families/common/units/timer_d.h"

#include "families/ka/state.h"

namespace ka {
namespace wdt {

// IO slot of the watchdog registers (IO 0x0100-0x0101).
constexpr unsigned kSlave = 17;

// The count value a period or window code selects: 8 x 2^(code-1) - 1 for
// codes 1-11, 8191 for 12-15; code 0 selects none (returns -1).
int compareValue(unsigned code);

// IO 0x0100 and 0x0101, the write-pending flag and the clock request, at
// each rising main-clock edge (_sequent__TOP__7).
void registers(Vsim_top& m);
// The main-domain sides of both handshakes: the next toggle values and the
// synchronisers of the returned toggles (_sequent__TOP__2, rising main
// clock or reset_async).
void mainHandshake(Vsim_top& m);
// The watchdog-domain sides of both handshakes, the window state, the
// early-restart permit and the halt synchroniser (_sequent__TOP__300, rising
// watchdog clock or rising reset line 0).
void domain(Vsim_top& m);

// The watchdog's statements of the system block (_combo__TOP__431): period
// compare and counter clear.
void compares(Vsim_top& m);
// The read answers of the reset controller (IO 0x0040-0x0042), the sleep
// controller (IO 0x0050), the watchdog (IO 0x0100-0x0101) and the interrupt
// controller (IO 0x0110-0x0113) in io_slot_response (_combo__TOP__431).
void readAnswers(Vsim_top& m);
// The window state machine's decode (_combo__TOP__451). Its timeout is the
// watchdog timeout that resets the chip.
void windowDecode(Vsim_top& m);

}  // namespace wdt
}  // namespace ka

namespace ka {
namespace tmrd_seq {

// Inputs of timer D's next-phase decode.
struct PhaseIn {
  unsigned mode;      // IO 0x0A81 bits 1..0
  unsigned phase;     // 3 bits: bits 1..0 the output program, bit 2 the side
  bool match[4];      // the counter equals compare 0..3 (held values replaced)
  bool match1Raw, match3Raw;
  bool running;
  unsigned stopA, stopB;
  bool captureFlag;
  bool disabled;      // NOT (enable AND ready)
  bool inputGate;
};
struct PhaseOut {
  uint8_t step;       // bit k: step k
  uint8_t nextPhase;
  bool takeHold;
  bool cycleEnd;      // the step ends the timer's cycle (where the hold value is taken)
};
PhaseOut nextPhase(const PhaseIn& in);

// The counter controls of the counting side for the decode's step flags:
// step 0 counts up, step 1 down, step 2 reloads compare 3 at once (mode 3's
// stop), step 3 reloads compare 1 + 1 on a tick (the jump to the second part
// of the single ramp), step 4 clears on a tick (the end of a ramp), step 5
// clears at once (stopped or restarted).
kivo::units::timer_d::Controls counterControls(unsigned mode, unsigned step, unsigned nextPhase, bool cycleEnd);

}  // namespace tmrd_seq
}  // namespace ka
