// The WA model's hardware units: the functions each unit file defines, in
// the order the evaluation pass calls them (schedule.cpp). Each takes the
// model state and touches only its unit's fields and the inputs it reads.
#pragma once

#include <cstdint>

#include "families/wa/state.h"

namespace wa {

// ---- clocks.cpp: clock selection, prescaler, gating and sleep controller
void clockNetwork(Vsim_top& m);        // every pass, first: clock_tree and the trigger nets
void prescalerCount(Vsim_top& m);      // falling system-clock edges
void selectSyncMain(Vsim_top& m);      // rising main-oscillator edges
void selectSyncSlow(Vsim_top& m);      // rising slow-oscillator edges
void sleepControl(Vsim_top& m);        // rising clock_tree bit 1: IO 0x3A, sleep state, clock enables
void sleepNext(Vsim_top& m);           // every pass: the sleep controller's next state

// ---- sysctrl.cpp: clock control registers, reset controller, configuration bus
void clockControl(Vsim_top& m);        // rising clock_tree bit 0: IO 0x35-0x38
void systemDomain(Vsim_top& m);        // rising clock_tree bit 2: reset controller, flag clears
void monitorDomain(Vsim_top& m);       // rising clock_tree bit 7: voltage monitor

// ---- reset.cpp: reset sources, latches, synchronisers and model status
void oscillatorDomain(Vsim_top& m);    // rising main-oscillator edges
void startupCount(Vsim_top& m);        // falling main-oscillator edges
void slowDomain(Vsim_top& m);          // rising slow-oscillator edges: reset_active_slow
void resetChain(Vsim_top& m);          // every pass

// ---- watchdog.cpp
void watchdogDivider(Vsim_top& m);     // rising slow-oscillator edges
void watchdogFlag(Vsim_top& m);        // rising clock_tree bit 7
void watchdogNets(Vsim_top& m);        // every pass: divider reset, asynchronous clears
void watchdogControl(Vsim_top& m);     // IO 0x31 commit, called by the CPU clock

// ---- cpu.cpp: the CPU's clocked state
void cpuClock(Vsim_top& m);            // rising clock_tree bit 10 (and the reset net)
void sramWrite(Vsim_top& m);           // falling clock_tree bit 10

// ---- cpu_decode.cpp, cpu_datapath.cpp, bus.cpp, irq.cpp: every pass
void registerPorts(Vsim_top& m);
void decode(Vsim_top& m);
void datapath(Vsim_top& m);
void busSelect(Vsim_top& m);
void ioReadBack(Vsim_top& m);
void busReadMux(Vsim_top& m);
void irqPriority(Vsim_top& m);
uint8_t slaveOf(uint16_t dataAddress);          // one-hot slave of a data address, 0 for none
uint8_t cpuIoRead(const Vsim_top& m, unsigned address);  // the CPU's view of an IO register

// ---- ports.cpp: ports, pin-change and external interrupts, comparator, pins
void portsClock(Vsim_top& m);          // rising clock_tree bit 8
void pinChangeFlags(Vsim_top& m);      // rising clock_tree bit 7
void portNets(Vsim_top& m);            // every pass: events and pin multiplexers
uint16_t portRequests(const Vsim_top& m);
uint8_t portIoRead(const Vsim_top& m, unsigned address, bool& served);

// ---- timer.cpp: the 16-bit timer
void timerClock(Vsim_top& m);          // rising clock_tree bit 9
uint8_t timerPinEnables(const Vsim_top& m);  // bit 0 output A, bit 1 output B drives its pin
uint16_t timerRequests(const Vsim_top& m);
uint8_t timerFlagImage(const Vsim_top& m);
uint8_t timerIoRead(const Vsim_top& m, unsigned address, bool& served);

// ---- adc.cpp: the ADC interface
void adcClock(Vsim_top& m);            // rising clock_tree bit 6
uint16_t adcRequests(const Vsim_top& m);
uint8_t adcIoRead(const Vsim_top& m, unsigned address, bool& served);

// ---- serial.cpp: the serial unit
void serialClock(Vsim_top& m);         // rising clock_tree bit 12
void serialNets(Vsim_top& m);          // every pass, before the pins: transmit line, data empty
uint16_t serialRequests(const Vsim_top& m);
uint8_t serialIoRead(const Vsim_top& m, unsigned address, bool& served);

// ---- peripherals.cpp: the peripheral units' IO reads and interrupt requests
uint8_t peripheralIoRead(const Vsim_top& m, unsigned address);
uint16_t peripheralRequests(const Vsim_top& m);

// ---- nvm.cpp
void nvmCpuSide(Vsim_top& m);          // rising clock_tree bit 5
void nvmAsyncSide(Vsim_top& m);        // rising edges of the controller's clock
void nvmNets(Vsim_top& m);             // every pass: slave decode, read path, command decode
void nvmFetchWait(Vsim_top& m);        // every pass, after the decoder

// ---- helpers shared by the units

// An IO write of `data` in mode `op` (0 write, 1 clear the bits set in data,
// 2 set them) to a register holding `old`.
inline uint8_t applyBitOp(uint8_t old, uint8_t data, uint8_t op) {
  return op == 1 ? static_cast<uint8_t>(old & ~data) : op == 2 ? static_cast<uint8_t>(old | data) : data;
}
// A CPU write strobe of IO address `address` in this cycle.
inline bool ioWrite(const Vsim_top& m, unsigned address) {
  return (m.slave_write & 1u) && (m.data_addr & 0x3Fu) == address;
}
// A CPU read strobe of IO address `address` in this cycle.
inline bool ioRead(const Vsim_top& m, unsigned address) {
  return (m.slave_read & 1u) && (m.data_addr & 0x3Fu) == address;
}
// The acknowledge of interrupt vector `vector` in this cycle.
inline bool acknowledged(const Vsim_top& m, unsigned vector) {
  return m.irq_ack && (m.instruction_register & 0xFu) == vector;
}
// Bit n of the model status vector.
inline bool status(const Vsim_top& m, unsigned bit) { return (m.model_status >> bit) & 1u; }

}  // namespace wa
