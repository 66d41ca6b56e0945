// The shared reset controller over family bindings other than KA's: a small
// state with the controller's fields and trigger slots of its own, so that
// every net lands where the binding says and nothing assumes KA's numbering;
// then reset lines numbered otherwise, in a word of another name, and no net
// for the slow-domain request.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/common/units/reset_ctrl.h"
#include "tests/common/renumbered_roles.h"

namespace {

struct Chip {
#include "families/common/fields/qix_rstctrl.inc"
  uint8_t reset_request = 0;  // bit 0 power-on, bit 1 brown-out, bit 2 external
  uint8_t bod_reset_disable = 0;
  uint8_t boot_phase_latched = 0;
  uint8_t main_clock = 0;
  uint32_t lane_word = 0;     // the controller's IO slot word
  uint8_t clock_net[32] = {};
};

// The slots every binding below has.
struct Slots {
  static constexpr unsigned kLane = 0;
  static constexpr unsigned kSlotLine10 = 3;
  static constexpr unsigned kSlotLine11Main = 5;
  static constexpr unsigned kSlotLine12 = 7;
  static constexpr unsigned kSlotLine13 = 9;
  static constexpr unsigned kSlotExternal = 11;
  static constexpr unsigned kSlotRegisterClock = 13;
  static constexpr unsigned kSlotRequestLine[9] = {15, 16, 17, 18, 19, 20, 21, 22, 23};
  template <class C>
  static uint32_t lane(const C& c, unsigned) {
    return c.lane_word;
  }
  template <class C>
  static bool mainClock(const C& c) {
    return c.main_clock & 1u;
  }
};

struct Binding : Slots {
  using Model = Chip;
  static constexpr unsigned kSlotRequestSlow = 25;
  static constexpr unsigned kSlotRequestAux = 27;
};
using Controller = qix::rstctrl::Controller<Binding>;

// One evaluation of the controller's combinational pieces in their order,
// then a clock edge of every synchroniser (their domain clocks all run).
template <class C = Controller, class Model>
void settle(Model& c) {
  C::passStart(c);
  C::powerOnSource(c);
  C::resetWord(c);
  C::flagStrobes(c);
  C::domainRequests(c);
  C::asyncReset(c);
  C::line12Net(c);
}
template <class C = Controller, class Model>
void clockEdge(Model& c) {
  C::clkctrlSync(c);
  C::requestEcho(c);
  C::periphSync(c);
  C::template lineSync<0>(c);
  C::template lineSync<6>(c);
  C::line7Sync(c);
  C::line8Sync(c);
  C::mainClockRegisters(c);
  settle<C>(c);
}

class SharedResetController : public ::testing::Test {
 protected:
  Chip c{};  // every field 0
  unsigned line(unsigned n) const { return (c.reset_lines >> n) & 1u; }
};

TEST_F(SharedResetController, PowerOnRaisesTheLinesOnTheBindingsSlotsAndReleasesThem) {
  c.reset_request = 1;
  settle(c);
  EXPECT_EQ(line(13), 1u);
  EXPECT_EQ(line(12), 1u);
  EXPECT_EQ(c.clock_net[Binding::kSlotLine13], 1);
  EXPECT_EQ(c.clock_net[Binding::kSlotLine12], 1);
  EXPECT_EQ(c.clock_net[Binding::kSlotRequestSlow], 1);
  // The slow line, then the system line, follow through their synchronisers.
  for (int k = 0; k < 4; ++k) clockEdge(c);
  EXPECT_EQ(line(11), 1u);
  EXPECT_EQ(line(10), 1u);
  EXPECT_EQ(c.clock_net[Binding::kSlotLine11Main], 1);
  EXPECT_EQ(c.clock_net[Binding::kSlotLine10], 1);
  for (unsigned i = 0; i < 9; ++i) EXPECT_EQ(c.clock_net[Binding::kSlotRequestLine[i]], 1) << i;
  EXPECT_EQ(c.reset_flags & 1u, 1u) << "power-on flag";

  c.reset_request = 0;
  for (int k = 0; k < 12; ++k) clockEdge(c);
  EXPECT_EQ(c.reset_lines & 0x3C00u, 0u) << "lines 10-13 released";
  EXPECT_EQ(c.clock_net[Binding::kSlotLine10], 0);
  EXPECT_EQ(c.clock_net[Binding::kSlotRequestSlow], 0);
  EXPECT_EQ(c.reset_flags & 1u, 1u) << "the flag stays until written";
  // Nothing was written outside the binding's slots.
  for (unsigned s = 0; s < sizeof(c.clock_net); ++s) {
    const bool bound = s == Binding::kSlotLine10 || s == Binding::kSlotLine11Main || s == Binding::kSlotLine12 ||
                       s == Binding::kSlotLine13 || s == Binding::kSlotRegisterClock ||
                       s == Binding::kSlotRequestSlow || (s >= 15 && s <= 23);
    if (!bound) {
      EXPECT_EQ(c.clock_net[s], 0) << "slot " << s;
    }
  }
}

TEST_F(SharedResetController, EndingTheBootPhaseResetsTheCpuDomainAlone) {
  // Out of reset, in the boot phase: IO 0x42 bit 0 is still set.
  c.boot_rom_start = 1;
  c.boot_phase_latched = 1;
  settle(c);
  EXPECT_EQ(c.clock_net[Binding::kSlotRequestLine[7]], 0);
  // The boot code clears bit 0: the CPU domain's request rises, no other.
  c.boot_rom_start = 0;
  settle(c);
  EXPECT_EQ(c.clock_net[Binding::kSlotRequestLine[7]], 1);
  for (unsigned i = 0; i < 9; ++i) {
    if (i == 7) continue;
    EXPECT_EQ(c.clock_net[Binding::kSlotRequestLine[i]], 0) << i;
  }
  EXPECT_EQ(c.reset_flags, 0u) << "the second reset records no cause";
}

// ---- renumbered lines, no net for the slow-domain request ----------------------------

struct HighChip {
#include "families/common/fields/qix_rstctrl.inc"
  uint32_t status_word = 0;
  uint8_t reset_request = 0;
  uint8_t bod_reset_disable = 0;
  uint8_t boot_phase_latched = 0;
  uint8_t main_clock = 0;
  uint32_t lane_word = 0;
  uint8_t clock_net[32] = {};
};

// No kSlotRequestSlow: the slow domain's synchroniser reads the request.
struct HighBindingNoSlowNet : Slots {
  using Model = HighChip;
  using ResetRoles = qix_test::HighRoles;
};
using HighController = qix::rstctrl::Controller<HighBindingNoSlowNet>;

TEST(SharedResetControllerRenumbered, LinesLandOnTheirRolesWithoutASlowRequestNet) {
  using qix_test::HighRoles;
  HighChip c{};
  const auto line = [&](unsigned n) { return (c.status_word >> n) & 1u; };
  c.reset_request = 1;  // power-on
  settle<HighController>(c);
  EXPECT_EQ(line(HighRoles::kPor), 1u);
  EXPECT_EQ(line(HighRoles::kPorBod), 1u);
  EXPECT_EQ(c.slow_reset_req, 1);
  EXPECT_EQ(c.clock_net[Binding::kSlotRequestSlow], 0) << "no net is written for the request";
  for (int k = 0; k < 4; ++k) clockEdge<HighController>(c);
  // The slow line followed its request with no net to carry it, then the
  // system line, the peripheral clear and the CPU domain.
  EXPECT_EQ(line(HighRoles::kSlow), 1u);
  EXPECT_EQ(line(HighRoles::kSystem), 1u);
  EXPECT_EQ(line(HighRoles::kPeriph), 1u);
  EXPECT_EQ(line(HighRoles::kCore), 1u);
  EXPECT_EQ(c.rstsync_request_echo[1], 1);
  EXPECT_EQ(c.status_word & 0x3E00u, 0u) << "KA's positions of lines 9-13 stay clear";
  EXPECT_EQ(c.reset_flags & 1u, 1u);

  c.reset_request = 0;
  for (int k = 0; k < 12; ++k) clockEdge<HighController>(c);
  EXPECT_EQ(c.status_word & ~0x1FFu, 0u) << "every line above the domains released";
  EXPECT_EQ(c.slow_reset_req, 0);
  EXPECT_EQ(c.rstsync_clkctrl[1], 0);
}

}  // namespace
