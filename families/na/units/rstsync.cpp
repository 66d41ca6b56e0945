// Reset synchronisers and the reset controller (IO 0x0040-0x0042): the
// shared controller (families/common/units/reset_ctrl.h) bound to NA's
// trigger slots. The synchronisers are hold cells whose outputs make up
// reset_lines: set at once while their request is high, falling on the
// second edge of their clock after it fell. NA runs all of them in two
// inline steps, so each cell tests its own clock and request edges.
#include "families/common/units/reset_ctrl.h"
#include "families/na/units/clock_input.h"
#include "families/na/units/sys.h"

namespace {

using namespace na::sys;

struct NaResetBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = kPortRstctrl;
  static constexpr unsigned kSlotLine10 = na::sys::kSlotLine10;
  static constexpr unsigned kSlotLine11Main = kSlotPeriphRequest;
  static constexpr unsigned kSlotLine12 = na::sys::kSlotLine12;
  static constexpr unsigned kSlotLine13 = na::sys::kSlotLine13;
  static constexpr unsigned kSlotExternal = kSlotSwResetBlock;
  static constexpr unsigned kSlotRegisterClock = na::sys::kSlotRegisterClock;
  static constexpr unsigned kSlotRequestLine[9] = {
      kSlotDomainRequest[0], kSlotDomainRequest[1], kSlotDomainRequest[2], kSlotDomainRequest[3],
      kSlotDomainRequest[4], kSlotDomainRequest[5], kSlotDomainRequest[6], kSlotDomainRequest[7],
      kSlotDomainRequest[8]};
  static constexpr unsigned kSlotRequestSlow = na::sys::kSlotSlowRequest;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static bool mainClock(const Vsim_top& m) { return m.clock_net[kSlotCpuClock] & 1u; }
};
using Controller = qix::rstctrl::Controller<NaResetBinding>;

// A cell runs on its clock's rising edge or its request's.
inline bool cellEdge(const Vsim_top& m, unsigned clock, unsigned request) {
  return rose(m, clock) || rose(m, request);
}

template <unsigned I>
void domainCell(Vsim_top& m) {
  if (cellEdge(m, kSlotDomainClock[I], kSlotDomainRequest[I])) Controller::lineSync<I>(m);
}

}  // namespace

// The clock-controller reset (bit 11) on gated input 0, then the domain
// cells 0-8 on their gated clocks (bit 7 the CPU reset, bit 8 its twin).
void Vsim_top::rst_s010(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (cellEdge(m, kSlotGatedIn0Rise, kSlotSlowRequest)) Controller::clkctrlSync(m);
  domainCell<0>(m);
  domainCell<1>(m);
  domainCell<2>(m);
  domainCell<3>(m);
  domainCell<4>(m);
  domainCell<5>(m);
  domainCell<6>(m);
  if (cellEdge(m, kSlotCpuClockB, kSlotDomainRequest[7])) Controller::line7Sync(m);
  if (cellEdge(m, kSlotCpuClockB, kSlotDomainRequest[8])) Controller::line8Sync(m);
}
// The peripheral-register reset (bit 10) on the CPU clock.
void Vsim_top::rst_s031(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (cellEdge(m, kSlotCpuClock, kSlotPeriphRequest)) Controller::periphSync(m);
}

namespace na {
namespace rstctrl {

void passStart(Vsim_top& m) {
  Controller::passStart(m);
  // The register clock is a module clock of the clock-input stage: the
  // controller's gate is its enable.
  m.module_clock_en[kInlineLogicClk] = m.rstctrl_clk_enable & 1u;
}
void flagStrobes(Vsim_top& m) { Controller::flagStrobes(m); }
void line12Net(Vsim_top& m) { Controller::line12Net(m); }
void resetWord(Vsim_top& m) {
  Controller::powerOnSource(m);
  Controller::resetWord(m);
}
void domainRequests(Vsim_top& m) { Controller::domainRequests(m); }
void asyncReset(Vsim_top& m) { Controller::asyncReset(m); }
void mainClockRegisters(Vsim_top& m) { Controller::mainClockRegisters(m); }

void registerSteps(Vsim_top& m) {
  if (rose(m, kSlotCpuClock) || rose(m, kSlotSwResetBlock)) Controller::swReset(m);
  if (rose(m, kSlotRegisterClock) || rose(m, kSlotLine10)) Controller::flagMasks(m);
  if (rose(m, kSlotRegisterClock) || rose(m, kSlotLine13)) Controller::controlBits(m);
  if (rose(m, kSlotRegisterClock) || rose(m, kSlotLine10)) Controller::bootStart(m);
}

}  // namespace rstctrl
}  // namespace na
