// The sleep controller's and the supply monitor's pieces that the MA model's
// called blocks run (families/ma/units/sysctrl.cpp binds the shared units,
// families/common/units/sleep_ctrl.h and supply_monitor.h, to MA's slots).
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace sleep {

// The controller's clock net (slot 214), the sleep-request decode, the
// next-state and CPU-wait tables, the status vectors, and the IO 0x50 read
// answer: combinational pieces of the blocks around the sleep controller.
void clockNet(Vsim_top& m);
void requestDecode(Vsim_top& m);
void nextState(Vsim_top& m);
void statusDecode(Vsim_top& m);
void readAnswer(Vsim_top& m);

}  // namespace sleep

namespace supply {

// The detector's registers (reset 10), the monitor and reference registers,
// the status set input (slot 111), and the read answers of IO 0x80-0x8F,
// 0x90-0x93 and 0xA0-0xA3.
void detectorRegisters(Vsim_top& m);
void monitorRegisters(Vsim_top& m);
void startFlagSet(Vsim_top& m);
void readBack(Vsim_top& m);

}  // namespace supply

namespace syscfg {

// System configuration (IO 0x0F00-0x0F19): the register writes on the main
// clock with the power-on values of reset 13 (the main-clock block of the
// configuration, _sequent__TOP__442); the memory geometry and pin enables
// decoded from the registers; the IO 0x0F02 write pulses; the status
// synchroniser and the sticky status bits; one register's read byte
// (`privileged`: read in the boot phase) and the IO 0x0F00-0x0F7F read
// answer.
void registers(Vsim_top& m);
void applyGeometry(Vsim_top& m);
void writePulses(Vsim_top& m);
void statusSync(Vsim_top& m);
void stickyStatus(Vsim_top& m);
uint8_t readByte(const Vsim_top& m, unsigned index, bool privileged);
void readResponse(Vsim_top& m);

}  // namespace syscfg
}  // namespace ma
