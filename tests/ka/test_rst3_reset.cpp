// The reset controller as the pieces of its blocks and its inline units run
// it: sources, staged release of reset_lines, reset flags, software and
// external resets, the boot phase and the second (CPU-only) reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "families/ka/units/rstctrl_logic.h"
#include "tests/ka/test_nvm_support.h"

namespace {

using namespace ka_test;
namespace rst = ka::rstctrl;

constexpr uint32_t kProtected = 1u << 1;
constexpr uint32_t kDebugMaster = 1u << 0;
constexpr unsigned kRstSlave = 5;

class Rst3Reset : public KaUnitTest {
 public:
  // The reset logic's combinational pieces in block order, repeated until
  // stable, with the asynchronous sets of the synchronisers whose request is
  // high (and line 9, which rises with reset_async).
  void settleCombos() {
    for (int pass = 0; pass < 6; ++pass) {
      rst::passStart(m());
      rst::flagStrobes(m());
      rst::powerOnSource(m());
      rst::line12Net(m());
      rst::resetWord(m());
      rst::domainRequests(m());
      rst::asyncReset(m());
      if (m().reset_async) rst::mainClockRegisters(m());
      asyncSets();
    }
  }
  void asyncSets() {
    struct Sync {
      unsigned request;
      Unit fn;
    };
    static const Sync kSyncs[] = {
        {126, &Vsim_top::rstsync_clkctrl_update}, {8, &Vsim_top::rstsync_periph_update},
        {4, &Vsim_top::rstsync_line7_update},     {5, &Vsim_top::rstsync_line8_update},
        {146, &Vsim_top::rstsync_line_update0},   {148, &Vsim_top::rstsync_line_update1},
        {150, &Vsim_top::rstsync_line_update2},   {152, &Vsim_top::rstsync_line_update3},
        {154, &Vsim_top::rstsync_line_update4},   {156, &Vsim_top::rstsync_line_update5},
        {158, &Vsim_top::rstsync_line_update6},
    };
    for (const Sync& s : kSyncs)
      if (m().clock_net[s.request]) s.fn(syms());
  }
  // One edge of the slow reset clock (clock source 0).
  void slowEdge() {
    Vsim_top::rstsync_clkctrl_update(syms());
    settleCombos();
  }
  // One main-clock edge: line 9 and the main-clock registers first (they see
  // the values before the edge), then the main-clock synchronisers.
  void mainEdge() {
    rst::mainClockRegisters(m());
    Vsim_top::rstctrl_swreset(syms());
    Vsim_top::rstsync_periph_update(syms());
    Vsim_top::rstsync_line7_update(syms());
    Vsim_top::rstsync_line8_update(syms());
    settleCombos();
  }
  // One edge of every peripheral domain clock and of the interface clock.
  void domainEdge() {
    const Unit lines[] = {&Vsim_top::rstsync_line_update0, &Vsim_top::rstsync_line_update1,
                          &Vsim_top::rstsync_line_update2, &Vsim_top::rstsync_line_update3,
                          &Vsim_top::rstsync_line_update4, &Vsim_top::rstsync_line_update5,
                          &Vsim_top::rstsync_line_update6};
    for (Unit fn : lines) fn(syms());
    settleCombos();
  }
  // An edge of the register clock of IO 0x40/0x42 (or of reset line 10).
  void registerEdge() {
    Vsim_top::rstctrl_flag_masks(syms());
    Vsim_top::rstctrl_ctrl_bits(syms());
    Vsim_top::rstctrl_boot_start(syms());
    settleCombos();
  }
  void write(unsigned offset, uint8_t data, uint32_t qualifiers) {
    ioWrite(kRstSlave, 0x40 + offset, data, qualifiers);
    settleCombos();
  }
  void idleBus() {
    std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes));
    settleCombos();
  }
  void releaseAll() {
    for (int i = 0; i < 2; ++i) slowEdge();
    for (int i = 0; i < 4; ++i) mainEdge();
    for (int i = 0; i < 2; ++i) domainEdge();
    // The boot phase register is set while line 10 is high.
    registerEdge();
  }
  void powerOn() {
    m().reset_request = 1;
    settleCombos();
    registerEdge();
    m().reset_request = 0;
    settleCombos();
    releaseAll();
  }
  uint16_t lines() const { return model_->reset_lines; }
};

// A power-on request sets every line at once; after it falls the lines are
// released stage by stage: 12 and 13, then 11 on the second slow edge, 10 two
// main edges later, then 9, 7 and 8, and the domain lines on their clocks.
TEST_F(Rst3Reset, PowerOnReleasesInStages) {
  m().reset_request = 1;
  settleCombos();
  EXPECT_EQ(lines(), 0x3FFF);
  EXPECT_EQ(m().model_status, 0) << "the model-status copy belongs to the clock distribution";
  EXPECT_EQ(m().por_reset, 1);
  EXPECT_EQ(m().reset_async, 1);

  struct Step {
    const char* what;
    void (Rst3Reset::*action)();
    uint16_t expected;
  };
  const Step steps[] = {
      {"request falls", &Rst3Reset::settleCombos, 0x0FFF},
      {"slow edge 1", &Rst3Reset::slowEdge, 0x0FFF},
      {"slow edge 2", &Rst3Reset::slowEdge, 0x07FF},
      {"main edge 1", &Rst3Reset::mainEdge, 0x07FF},
      {"main edge 2", &Rst3Reset::mainEdge, 0x03FF},
      {"main edge 3", &Rst3Reset::mainEdge, 0x01FF},
      {"main edge 4", &Rst3Reset::mainEdge, 0x007F},
      {"domain edge 1", &Rst3Reset::domainEdge, 0x007F},
      {"domain edge 2", &Rst3Reset::domainEdge, 0x0000},
  };
  m().reset_request = 0;
  for (const Step& s : steps) {
    (this->*s.action)();
    EXPECT_EQ(lines(), s.expected) << s.what;
    EXPECT_FALSE(((lines() >> 10) & 1u) && !((lines() >> 9) & 1u)) << "line 9 low while line 10 is high";
  }
  EXPECT_EQ(m().reset_flags, 0x01) << "power-on leaves only flag 0";
}

// Which sources reset the chip and which flag each records.
TEST_F(Rst3Reset, SourcesAndFlags) {
  struct Case {
    const char* name;
    uint8_t request;      // reset_request while active
    uint8_t ctrl;         // IO 0x42 bits 1-2 written during the boot phase
    uint8_t bodDisable;   // IO 0x0084 bit 0
    bool resets;          // slow_reset_req rises
    uint8_t flags;        // reset_flags after the reset (flags cleared before)
  };
  const Case cases[] = {
      {"brown-out, not recorded", 2, 0x00, 0, true, 0x00},
      {"brown-out, recorded", 2, 0x04, 0, true, 0x02},
      {"brown-out, masked", 2, 0x04, 1, false, 0x00},
      {"external, enabled", 4, 0x02, 0, true, 0x04},
      {"external, not enabled", 4, 0x00, 0, false, 0x00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_.reset(new Vsim_top("TOP"));
    std::memset(m().clock_trigger_copy, 0, sizeof(m().clock_trigger_copy));
    powerOn();
    write(2, c.ctrl, 0);
    registerEdge();
    write(0, 0x3F, 0);  // the CPU clears every flag
    registerEdge();
    idleBus();
    registerEdge();
    ASSERT_EQ(m().reset_flags, 0x00);
    m().bod_reset_disable = c.bodDisable;
    m().extrst_en_fuse = 1;  // the fuses let the pin reset the chip
    m().reset_request = c.request;
    settleCombos();
    EXPECT_EQ(m().slow_reset_req != 0, c.resets);
    EXPECT_EQ((lines() >> 11) & 1u, c.resets ? 1u : 0u);
    m().reset_request = 0;
    settleCombos();
    releaseAll();
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(m().reset_flags, c.flags);
    // IO 0x42 bits 1-2 survive every reset but power-on and brown-out.
    const bool bod = c.request == 2 && c.resets;
    EXPECT_EQ(m().rstctrl_ctrl_b1, bod ? 0 : (c.ctrl >> 1) & 1u);
  }
}

// Writes of the flag register: a CPU write of 1 clears, 0 leaves; a debug
// master write gives every flag the written value; a cause active in the
// same pass wins over the clear.
TEST_F(Rst3Reset, FlagRegisterWrites) {
  powerOn();
  struct Case {
    const char* name;
    uint8_t data;
    uint32_t qualifiers;
    uint8_t before, after;
  };
  const Case cases[] = {
      {"CPU writes 0", 0x00, 0, 0x01, 0x01},
      {"CPU clears all", 0x3F, 0, 0x01, 0x00},
      {"debug master sets 0 and 2", 0x05, kDebugMaster, 0x00, 0x05},
      {"CPU clears flag 2", 0x04, 0, 0x05, 0x01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(m().reset_flags, c.before);
    write(0, c.data, c.qualifiers);
    registerEdge();
    idleBus();
    registerEdge();
    EXPECT_EQ(m().reset_flags, c.after);
  }
  // A cause active in the pass of the clear wins.
  m().reset_source_vector = 1u << 3;
  write(0, 0x3F, 0);
  registerEdge();
  EXPECT_EQ(m().reset_flags & 0x08, 0x08);
}

// A protected write of 1 to IO 0x41 resets every domain but the interface's
// and records flag 4; a plain or override-only write does nothing.
TEST_F(Rst3Reset, SoftwareReset) {
  powerOn();
  write(0, 0x3F, 0);
  registerEdge();
  struct Case {
    const char* name;
    uint32_t qualifiers;
    bool resets;
  };
  const Case cases[] = {{"plain", 0, false}, {"override only", kDebugMaster, false}, {"protected", kProtected, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(1, 0x01, c.qualifiers);
    mainEdge();
    EXPECT_EQ((lines() >> 11) & 1u, c.resets ? 1u : 0u);
    EXPECT_EQ((lines() >> 10) & 1u, c.resets ? 1u : 0u);
    EXPECT_EQ(m().reset_flags & 0x10, c.resets ? 0x10 : 0);
    // The system reset the request raised clears it at once: it must not
    // wait for a main-clock edge, as the reset stops that clock.
    EXPECT_EQ(m().rstctrl_swreset_pulse, 0);
    idleBus();
    mainEdge();
    EXPECT_EQ(m().rstctrl_swreset_pulse, 0);
    releaseAll();
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(m().reset_flags & 0x10, c.resets ? 0x10 : 0);
  }
}

// The watchdog source resets the chip and records flag 3.
TEST_F(Rst3Reset, WatchdogSource) {
  powerOn();
  write(0, 0x3F, 0);
  registerEdge();
  idleBus();
  m().reset_source_vector = 1u << 3;
  settleCombos();
  EXPECT_EQ(m().slow_reset_req, 1);
  EXPECT_EQ(m().reset_flags, 0x08);
  EXPECT_EQ((lines() >> 12) & 1u, 0u) << "not a power-on or brown-out reset";
}

// The programming interface's reset register (reset source 4) resets the
// chip and records flag 5 for as long as it holds the reset signature.
TEST_F(Rst3Reset, InterfaceResetSource) {
  powerOn();
  write(0, 0x3F, 0);
  registerEdge();
  idleBus();
  registerEdge();
  m().gdx_reset_active = 1;
  settleCombos();
  EXPECT_EQ(m().reset_source_vector & 0x30u, 0x10u);
  EXPECT_EQ(m().slow_reset_req, 1);
  EXPECT_EQ(m().reset_flags, 0x20);
  m().gdx_reset_active = 0;
  settleCombos();
  EXPECT_EQ(m().slow_reset_req, 0);
  releaseAll();
  EXPECT_EQ(lines(), 0);
  EXPECT_EQ(m().reset_flags, 0x20);
}

// Only a power-on reset clears the NVM mode latch: rst_mode_n is NOT line 13.
TEST_F(Rst3Reset, ModeLatchResetFollowsThePowerOnLine) {
  m().reset_request = 1;
  settleCombos();
  EXPECT_EQ(m().rst_mode_n, 0);
  m().reset_request = 0;
  settleCombos();
  releaseAll();
  EXPECT_EQ(m().rst_mode_n, 1);
  m().reset_source_vector = 1u << 3;  // a watchdog reset
  settleCombos();
  EXPECT_EQ(m().slow_reset_req, 1);
  EXPECT_EQ(m().rst_mode_n, 1);
}

// The boot program ends the boot phase by writing 1 to IO 0x42 bit 0: the
// CPU domain alone is reset once, and IO 0x42 is closed afterwards.
TEST_F(Rst3Reset, BootPhaseEndRaisesSecondReset) {
  powerOn();
  ASSERT_EQ(m().boot_rom_start, 1);
  m().boot_phase_latched = 1;  // the CPU latched it during the first reset
  write(2, 0x07, 0);
  EXPECT_EQ(m().rstctrl_ctrl_write, 1);
  registerEdge();
  idleBus();
  EXPECT_EQ(m().boot_rom_start, 0);
  EXPECT_EQ(m().aux_reset_req, 0x80);
  EXPECT_EQ(lines(), 1u << 7) << "the CPU domain alone";
  // The CPU's clock edge copies the ended boot phase; two main edges later
  // the CPU leaves reset.
  m().boot_phase_latched = 0;
  settleCombos();
  mainEdge();
  EXPECT_EQ(lines(), 1u << 7);
  mainEdge();
  EXPECT_EQ(lines(), 0);
  EXPECT_EQ(m().reset_flags, 0x01) << "no flag is recorded";
  // IO 0x42 is closed until the next system reset.
  write(2, 0x00, 0);
  EXPECT_EQ(m().rstctrl_ctrl_write, 0);
}

}  // namespace
