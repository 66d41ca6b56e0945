// Sleep control, supply monitor and reset-controller registers (IO 0x0040-0x0092).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). A
// step whose logic has not joined the model yet is an empty
// function, so a pass runs it without changing the state.
#include "families/ma/units/sysctrl_logic.h"

#include "families/common/units/sleep_ctrl.h"
#include "families/common/units/supply_monitor.h"
#include "families/common/units/sys_config.h"
#include "families/ma/state.h"
#include "families/ma/units/rstctrl_logic.h"
#include "families/ma/units/sys_edges.h"
#include "families/ma/units/sys_slots.h"

namespace {

struct MaSleepBinding {
  using Model = Vsim_top;
  static constexpr unsigned kSlotClock = ma::sys::kSlotSleepClock;
  static constexpr unsigned kSlotResetAsync = ma::sys::kSlotReset10;
  static constexpr unsigned kLane = ma::sys::kPortSleep;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { ma::sys::setAnswer(m, s, value); }
  static bool mainClock(const Vsim_top& m) { return m.clock_net[ma::sys::kSlotMainClock] & 1u; }
  // The wake-up event is the controller's own latch.
  static uint32_t wakeRequest(const Vsim_top& m) { return m.sleep_wake_latch & 1u; }
};
using Sleep = qix::sleep::Controller<MaSleepBinding>;

struct MaSupplyBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneMonitor = ma::sys::kPortMonitor;
  static constexpr unsigned kLaneTrim = ma::sys::kPortTrim;
  static constexpr unsigned kLaneVref = ma::sys::kPortVref;
  static constexpr unsigned kSlotStatusSet = ma::sys::kSlotMonitorSet;
  static constexpr unsigned kSlotResetAsync = ma::sys::kSlotReset10;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { ma::sys::setAnswer(m, s, value); }
};
using Monitor = qix::supply::Monitor<MaSupplyBinding>;

struct MaConfigBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ma::sys::kPortSyscfg;
  static constexpr unsigned kSlotMainClock = ma::sys::kSlotMainClock;
  // The comparators' common enable is on in every MA device.
  static constexpr uint8_t kAnalogEnable = 1;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static bool rose(const Vsim_top& m, unsigned s) { return ma::sys::roseAt(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { ma::sys::setAnswer(m, s, value); }
};
using Config = qix::syscfg::Config<MaConfigBinding>;

}  // namespace

// Supply-monitor registers IO 0x81, 0x82, 0x91, 0x92 (main clock, reset 13).
void Vsim_top::sys_s081(Vsim_top__Syms* vlSymsp) { Monitor::controlUpdate(*vlSymsp->top_model); }
// Software-reset strobe of IO 0x41 (main clock).
void Vsim_top::sys_s082(Vsim_top__Syms* vlSymsp) { ma::rstctrl::softwareReset(*vlSymsp->top_model); }
// IO 0x84 bit 7 (main clock; set by the monitor's set input).
void Vsim_top::sys_s085(Vsim_top__Syms* vlSymsp) { Monitor::statusUpdate(*vlSymsp->top_model); }
void Vsim_top::sys_s086(Vsim_top__Syms*) {}
void Vsim_top::sys_s087(Vsim_top__Syms*) {}
void Vsim_top::sys_s093(Vsim_top__Syms*) {}
void Vsim_top::sys_s094(Vsim_top__Syms*) {}
// Set and clear masks of the IO 0x40 reset flags.
void Vsim_top::sys_s098(Vsim_top__Syms* vlSymsp) { ma::rstctrl::flagMasks(*vlSymsp->top_model); }
// IO 0x42 bits 1-2.
void Vsim_top::sys_s099(Vsim_top__Syms* vlSymsp) { ma::rstctrl::controlBits(*vlSymsp->top_model); }
void Vsim_top::sys_s120(Vsim_top__Syms*) {}
void Vsim_top::sys_s122(Vsim_top__Syms*) {}
void Vsim_top::sys_s123(Vsim_top__Syms*) {}
void Vsim_top::sys_s124(Vsim_top__Syms*) {}
void Vsim_top::sys_s125(Vsim_top__Syms*) {}
void Vsim_top::sys_s126(Vsim_top__Syms*) {}
void Vsim_top::sys_s163(Vsim_top__Syms*) {}
void Vsim_top::sys_s178(Vsim_top__Syms*) {}
void Vsim_top::sys_s186(Vsim_top__Syms*) {}
void Vsim_top::sys_s203(Vsim_top__Syms*) {}
void Vsim_top::sys_s204(Vsim_top__Syms*) {}
void Vsim_top::sys_s205(Vsim_top__Syms*) {}
void Vsim_top::sys_s206(Vsim_top__Syms*) {}
void Vsim_top::sys_s207(Vsim_top__Syms*) {}
void Vsim_top::sys_s227(Vsim_top__Syms*) {}
void Vsim_top::sys_s230(Vsim_top__Syms*) {}
// The sleep controller's latch and state copy (sleep clock, reset 10).
void Vsim_top::sys_s239(Vsim_top__Syms* vlSymsp) { Sleep::flags(*vlSymsp->top_model); }
// IO 0x50, the sleep control register.
void Vsim_top::sys_s240(Vsim_top__Syms* vlSymsp) { Sleep::controlRegister(*vlSymsp->top_model); }
void Vsim_top::sys_s255(Vsim_top__Syms*) {}
// IO 0x80 bits 3-2, the detector mode, committed on the main clock.
void Vsim_top::sys_s278(Vsim_top__Syms* vlSymsp) { Monitor::modeCommit(*vlSymsp->top_model); }
void Vsim_top::sys_s281(Vsim_top__Syms*) {}
void Vsim_top::sys_s290(Vsim_top__Syms*) {}
// The sleep state and status vectors (sleep clock, reset 10).
void Vsim_top::sys_s305(Vsim_top__Syms* vlSymsp) { Sleep::stateCopies(*vlSymsp->top_model); }
void Vsim_top::sys_s309(Vsim_top__Syms*) {}
void Vsim_top::sys_s310(Vsim_top__Syms*) {}
void Vsim_top::sys_s312(Vsim_top__Syms*) {}
void Vsim_top::sys_s313(Vsim_top__Syms*) {}
void Vsim_top::sys_s316(Vsim_top__Syms*) {}
void Vsim_top::sys_s325(Vsim_top__Syms*) {}
void Vsim_top::sys_s326(Vsim_top__Syms*) {}
void Vsim_top::sys_s330(Vsim_top__Syms*) {}
void Vsim_top::sys_s331(Vsim_top__Syms*) {}
void Vsim_top::sys_s332(Vsim_top__Syms*) {}
void Vsim_top::sys_s337(Vsim_top__Syms*) {}
// IO 0x42 bit 0, the boot-ROM start.
void Vsim_top::sys_s371(Vsim_top__Syms* vlSymsp) { ma::rstctrl::bootStart(*vlSymsp->top_model); }
void Vsim_top::sys_s379(Vsim_top__Syms*) {}
void Vsim_top::sys_s384(Vsim_top__Syms*) {}
void Vsim_top::sys_s385(Vsim_top__Syms*) {}
void Vsim_top::sys_s389(Vsim_top__Syms*) {}
void Vsim_top::sys_s410(Vsim_top__Syms*) {}
void Vsim_top::sys_s424(Vsim_top__Syms*) {}
void Vsim_top::sys_s458(Vsim_top__Syms*) {}
void Vsim_top::sys_s459(Vsim_top__Syms*) {}
void Vsim_top::sys_s480(Vsim_top__Syms*) {}

namespace ma {
namespace sleep {

void clockNet(Vsim_top& m) { Sleep::clockNet(m); }
void requestDecode(Vsim_top& m) { Sleep::requestDecode(m); }
void nextState(Vsim_top& m) { Sleep::nextState(m); }
void statusDecode(Vsim_top& m) { Sleep::statusDecode(m); }
void readAnswer(Vsim_top& m) { Sleep::readAnswer(m); }

}  // namespace sleep

namespace supply {

void detectorRegisters(Vsim_top& m) { Monitor::detectorRegisters(m); }
void monitorRegisters(Vsim_top& m) { Monitor::monitorRegisters(m); }
void startFlagSet(Vsim_top& m) { Monitor::startFlagSet(m); }
void readBack(Vsim_top& m) { Monitor::readBack(m); }

}  // namespace supply

namespace syscfg {

void registers(Vsim_top& m) { Config::registers(m); }
void applyGeometry(Vsim_top& m) {
  Config::applyGeometry(m);
  // The size registers can name a larger flash than MA's 16 KB array: the
  // NVM controller's range check never lets an access past the array's end
  // (it would wrap onto its start).
  constexpr uint16_t kArrayMask = static_cast<uint16_t>(kFlashBytes - 1u);
  m.size_mask_flash &= kArrayMask;
  m.flash_addr_mask &= kArrayMask;
}
void writePulses(Vsim_top& m) { Config::writePulses(m); }
void statusSync(Vsim_top& m) { Config::statusSync(m); }
void stickyStatus(Vsim_top& m) { Config::stickyStatus(m); }
uint8_t readByte(const Vsim_top& m, unsigned index, bool privileged) { return Config::readByte(m, index, privileged); }
void readResponse(Vsim_top& m) { Config::readResponse(m); }

}  // namespace syscfg
}  // namespace ma
