// System configuration: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the configuration is families/common/units/sys_config.h, bound here to KA.
#include <cstdint>

#include "families/common/units/sys_config.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/slot_edges.h"
#include "families/ka/units/sys_logic.h"

namespace {

struct KaConfigBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ka::kSlotSyscfg;
  static constexpr unsigned kSlotMainClock = ka::slot::kMainClock;
  // The comparators' common enable (their window mode and window state) is
  // on in every KA device.
  static constexpr uint8_t kAnalogEnable = 1;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static bool rose(const Vsim_top& m, unsigned s) { return ka::edges::rose(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setIoSlotResponse(m, s, answer); }
};
using Config = qix::syscfg::Config<KaConfigBinding>;

}  // namespace

namespace ka {
namespace syscfg {

void applyGeometry(Vsim_top& m) { Config::applyGeometry(m); }
void writePulses(Vsim_top& m) { Config::writePulses(m); }
void statusSync(Vsim_top& m) { Config::statusSync(m); }
void stickyStatus(Vsim_top& m) { Config::stickyStatus(m); }
uint8_t readByte(const Vsim_top& m, unsigned index, bool p) { return Config::readByte(m, index, p); }
void readResponse(Vsim_top& m) { Config::readResponse(m); }

}  // namespace syscfg
}  // namespace ka

// System configuration (IO 0x0F00-0x0F19): the register writes at each main
// clock edge, the power-on values, and the geometry and pin enables decoded
// from them. The registers keep their values through every reset but power-on.
void Vsim_top::_sequent__TOP__466(Vsim_top__Syms* vlSymsp) { Config::registers(*vlSymsp->top_model); }
