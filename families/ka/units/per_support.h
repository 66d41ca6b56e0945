// Shared pieces of the peripheral glue logic that the pass carries out
// itself: the trigger slots of the peripheral nets, the IO write lanes, reset
// lines, and reads of nets that other units compute.
#pragma once

#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/slot_edges.h"

namespace ka {
namespace per {

// ---- trigger slots of the peripheral nets --------------------------------
namespace slot {
constexpr unsigned kResetLine10 = 0;   // reset line 10, rising
constexpr unsigned kMainClock = 1;
constexpr unsigned kAdcReqReset0 = 2;  // request-reset net of ADC a: 2 + a
constexpr unsigned kTmrdCount = 6;     // timer D counting clock
constexpr unsigned kPinReset = 12;     // pin-reset net of the serial and capture units
constexpr unsigned kTmrdReset = 13;    // timer D counting-domain reset
constexpr unsigned kCclFilterRun0 = 19;    // channel c: 19 + 2c, falling
constexpr unsigned kCclFilterClock0 = 20;  // channel c: 20 + 2c
constexpr unsigned kResetLine10Inv = 23;   // reset line 10 inverted, falling
constexpr unsigned kResetLine13 = 26;
constexpr unsigned kTmrdInputReset = 28;
constexpr unsigned kAdcRunReset0 = 30;  // run-reset net of ADC a: 30 + a
constexpr unsigned kAdcChainReset = 32;
constexpr unsigned kEventA = 33, kClearA = 34, kEventB = 35, kClearB = 36;
constexpr unsigned kTimerAClock = 38;
constexpr unsigned kTmrdSyncClock = 43;
constexpr unsigned kAcReady0 = 44;     // comparator k: 44 + k
constexpr unsigned kAcSample[3] = {47, 49, 50};
constexpr unsigned kAcClear = 48;
constexpr unsigned kTwiRegClock = 51;  // the two-wire unit's register clock
constexpr unsigned kAdcReg0 = 52, kAdcCore0 = 53;  // the converter at 0x0600's clocks
constexpr unsigned kAdcReg1 = 55, kAdcCore1 = 56;  // the converter at 0x0640's clocks
constexpr unsigned kAdcFlagReset = 54;
constexpr unsigned kSer0Clock = 57;
constexpr unsigned kSer0Reset = 58;
constexpr unsigned kCclSeqEnable = 74;  // falling
constexpr unsigned kDacClock0 = 79;     // DAC k register clock: 79 + k
constexpr unsigned kAdcConv0 = 82, kAdcConv1 = 83;  // the converters' converter clocks
constexpr unsigned kCclSeqClock = 75;
constexpr unsigned kEvsysClock = 77;
constexpr unsigned kTmrdRegClock = 78;
constexpr unsigned kPortmuxClock = 84;
constexpr unsigned kRtcRegClock = 88;
constexpr unsigned kCaptClock0 = 89;   // capture clock of timer t: 89 + t
constexpr unsigned kCaptCount0 = 91;   // count clock of timer t: 91 + t
constexpr unsigned kAcReg0 = 93;       // comparator k register clock: 93 + k
constexpr unsigned kSer0Clock2 = 97;
constexpr unsigned kTwiSlaveClock = 142;  // falling
constexpr unsigned kRtcSyncClock = 147;   // clock_tree bit 6
constexpr unsigned kTmrdPrescClock = 153; // clock_tree bit 5
constexpr unsigned kRtcDomainReset = 168; // reset line 1
constexpr unsigned kRtcClock = 221;
constexpr unsigned kRtcPrescReset = 222;
constexpr unsigned kRtcPeriodicClock = 223;
constexpr unsigned kTwiShiftClock = 10;   // falling
constexpr unsigned kTwiSdaClock = 238;    // both edges
}  // namespace slot

inline bool rose(const Vsim_top& m, unsigned s) { return edges::rose(m, s); }
inline bool fell(const Vsim_top& m, unsigned s) { return edges::fell(m, s); }
// The current level of a clock net.
inline uint8_t net(const Vsim_top& m, unsigned s) { return m.clock_net[s % 288u] & 1u; }

inline uint8_t resetLine(const Vsim_top& m, unsigned n) { return (m.reset_lines >> (n & 15u)) & 1u; }

// ---- the IO write lanes ---------------------------------------------------
namespace lane {
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kStrobe = 1u << 8;
constexpr unsigned kDataShift = 10;
constexpr unsigned kAddressShift = 18;
constexpr unsigned kSlaves = 40;
}  // namespace lane

// The 30-bit word of IO slave s; 0 for a slave outside the bus.
inline uint32_t ioLane(const Vsim_top& m, unsigned s) { return io::lane(m, s); }
inline uint8_t laneData(uint32_t lane) { return static_cast<uint8_t>(lane >> lane::kDataShift); }
inline uint16_t laneAddress(uint32_t lane) { return (lane >> lane::kAddressShift) & 0xFFFu; }

inline void setIrqBit(Vsim_top& m, unsigned bit, bool on) {
  const uint32_t mask = uint32_t{1} << (bit & 31u);
  m.irq_request = ((m.irq_request & ~mask) | (on ? mask : 0u)) & 0x3FFFFFFFu;
}

// ---- nets of units outside the peripherals --------------------------------
// The sleep controller's state vectors (sleep_state, sleep_depth: 3 bits,
// one-hot) and the system flag synchronizer (sys_flag_a_sync) are fields of
// the sleep and system logic, which is being built alongside the peripherals.
// Until that logic declares them they read 0; the reads use the fields as
// soon as they exist.
#define KA_PER_INPUT(name)                                                    \
  template <class M>                                                          \
  inline auto name##_of(const M& m, int) -> decltype(uint32_t(m.name)) {      \
    return uint32_t(m.name);                                                  \
  }                                                                           \
  template <class M>                                                          \
  inline uint32_t name##_of(const M&, long) {                                 \
    return 0;                                                                 \
  }                                                                           \
  inline uint32_t name(const Vsim_top& m) { return name##_of(m, 0); }

KA_PER_INPUT(sleep_depth)
KA_PER_INPUT(sleep_state)
KA_PER_INPUT(sys_flag_a_sync)  // 2 stages: bit 1 is stage 2
#undef KA_PER_INPUT

}  // namespace per

// ---- nets the glue units publish for the trigger slots --------------------
namespace twi {
// The two-wire slave's asynchronous nets.
void asyncNets(Vsim_top& m);
}  // namespace twi
namespace ports {
// The resets of the pin synchronizers, capture chains and release flops.
void resetNets(Vsim_top& m);
}  // namespace ports
namespace psc {
// Timer D's prescaler-domain clock nets, formed with the clock tree: the
// divider's bit clocks and the enable flop's selected clock, with their
// resets.
void prescalerClocks(Vsim_top& m);
// The register and handshake clocks of the register side (_combo__TOP__4).
void clockNets(Vsim_top& m);
// The read answer of the register slot (_combo__TOP__237).
void readBack(Vsim_top& m);
// The command register and the enable glue's inputs (_sequent__TOP__7).
void commandRegister(Vsim_top& m);
// Event inputs, fault conditions and output levels (_combo__TOP__588).
void outputStage(Vsim_top& m);
}  // namespace psc
namespace events {
// evsys_clock (_combo__TOP__4).
void clockNet(Vsim_top& m);
// The read answer of the register slot (_combo__TOP__577, before the read multiplexer).
void readBack(Vsim_top& m);
// Generators to channels to users (_combo__TOP__577).
void routing(Vsim_top& m);
}  // namespace events
namespace ccl_unit {
// ccl_clock and the sequencer's clock (_combo__TOP__4).
void clockNets(Vsim_top& m);
// The run nets of the LUTs' clocked stages and of the sequencer (_combo__TOP__159).
void runNets(Vsim_top& m);
// The read answer of the register slot (_combo__TOP__577).
void readBack(Vsim_top& m);
// The LUT network and sequencer output (_combo__TOP__577, after the routing).
void network(Vsim_top& m);
}  // namespace ccl_unit
namespace crcscan {
// crc_clock (_combo__TOP__353).
void clockNet(Vsim_top& m);
// The read answer of the register slot and the NMI request (_combo__TOP__577).
void readBack(Vsim_top& m);
}  // namespace crcscan
namespace rtc {
// The real-time counter's register clocks, slots 87 and 88 (_combo__TOP__4).
void registerClocks(Vsim_top& m);
// Its counting and prescaler clocks, slots 221 and 223 (_combo__TOP__353).
void sourceClocks(Vsim_top& m);
// Its bus side's main-clock registers (_sequent__TOP__7).
void busRegisters(Vsim_top& m);
// The read answer of its slot (_combo__TOP__159).
void readBack(Vsim_top& m);
}  // namespace rtc
namespace timer16 {
// The 16-bit timer's clock (slot 38) from its clock request (_combo__TOP__4).
void clockNet(Vsim_top& m);
// Its prescaler and tap word (_sequent__TOP__7).
void prescaler(Vsim_top& m);
// The read answer of its slot (_combo__TOP__159).
void readBack(Vsim_top& m);
// The count enable that the capture timers read (_combo__TOP__467).
void countStrobe(Vsim_top& m);
}  // namespace timer16
namespace capture {
// The register and count clocks of both capture timers (_combo__TOP__4).
void clockNets(Vsim_top& m);
// The read answers of both timers and their asynchronous event inputs
// (_combo__TOP__237).
void readBack(Vsim_top& m);
// The release flops' clocks and resets of the asynchronous single-shot path,
// after the event routing (_combo__TOP__577).
void asyncPath(Vsim_top& m);
}  // namespace capture
namespace serial {
// The core and register clocks of the serial port (_combo__TOP__4).
void clockNets(Vsim_top& m);
// The read answer and the pin-override vectors (_combo__TOP__286).
void readAndPins(Vsim_top& m);
// The transmit level, its request and the receive line (_combo__TOP__577).
void pinNets(Vsim_top& m);
}  // namespace serial
namespace spi {
// The register answer and interrupt line (_combo__TOP__159).
void readAndIrq(Vsim_top& m);
// Every SPI register at a main-clock edge (_sequent__TOP__7).
void registers(Vsim_top& m);
// The pin side: clock, data-input and output latches (_combo__TOP__577).
void pinNets(Vsim_top& m);
}  // namespace spi
namespace twi {
// The register clock and the read answer of the two-wire unit (_combo__TOP__4
// and _combo__TOP__159).
void clockNets(Vsim_top& m);
void readAnswer(Vsim_top& m);
// The two-wire clock and reset nets of the peripheral block (_combo__TOP__577).
void blockNets(Vsim_top& m);
// The client's nets from its flags and the slave machine (_multiclk__TOP__288).
void clientTail(Vsim_top& m);
// The slave's clock (_combo__TOP__159) and the detectors' clock, the data
// line (_combo__TOP__499).
void slaveClock(Vsim_top& m);
void sdaClock(Vsim_top& m);
}  // namespace twi

namespace adc {
// Register, core and converter clocks of both converters (_combo__TOP__4).
void clockNets(Vsim_top& m);
// The start-event chain's and start flags' reset nets (_combo__TOP__159).
void resetNets(Vsim_top& m);
// The event-start and run-synchroniser nets (_combo__TOP__577).
void startNets(Vsim_top& m);
// The read answers of both slots (_combo__TOP__237).
void readBack(Vsim_top& m);
}  // namespace adc
namespace ac {
// Register, ready and sample clocks and the clear net (_combo__TOP__4).
void clockNets(Vsim_top& m);
// Offset-0 selects (_combo__TOP__553).
void selects(Vsim_top& m);
// Power condition, output and control word (_combo__TOP__272).
void powerNets(Vsim_top& m);
// Read answers (_combo__TOP__159).
void readBack(Vsim_top& m);
}  // namespace ac
namespace dac {
// Register clocks (_combo__TOP__4).
void clockNets(Vsim_top& m);
// Control words and read answers (_combo__TOP__159).
void outputs(Vsim_top& m);
}  // namespace dac

namespace per {
// Asynchronous nets that are tested one pass late and whose producing logic
// runs in the later blocks of the pass: published at its end, when every
// block that forms them has run (and by the settle network). rst_mode_n is
// the reset logic's active-low reset of the NVM mode latch; the two trigger
// nets come from the timer D and debug decode block.
inline void publishLateNets(Vsim_top& m) {
  twi::asyncNets(m);
  ports::resetNets(m);
  m.clock_net[ka::slot::kModeResetN] = m.rst_mode_n & 1u;
  m.clock_net[ka::slot::kAuxTriggerA] = m.aux_trigger_a & 1u;
  m.clock_net[ka::slot::kAuxTriggerB] = m.aux_trigger_b & 1u;
}
}  // namespace per
}  // namespace ka
