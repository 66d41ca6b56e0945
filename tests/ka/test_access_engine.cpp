// The memory-access engine (the data bus's second master): its two
// sequencers pass by pass, the request words of both masters, the region
// decode; the KA binding's registers and master 2's word.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "families/common/units/access_engine.h"
#include "families/ka/units/cpu_logic.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

namespace eng = kivo::units::access_engine;

// ---- the sequencers ---------------------------------------------------------------

// The two sequencers with their registers: one call is one pass followed by
// one clock of the engine.
struct Engine {
  uint8_t a = 0, b = 0;
  bool bIdle = false, bDone = false;
  uint16_t cmd = 0;
  bool repeat = false;
  eng::Strobes last{};

  void pass(bool start, bool hold, bool busy) {
    const eng::Next n = eng::step(eng::Inputs{a, b, eng::Command{cmd}, start, hold, repeat, busy, bIdle, bDone});
    last = n.s;
    bIdle = n.s.bIdle, bDone = n.s.bDone;
    a = n.a, b = n.b;
  }
};

struct Pass {
  bool start, hold, busy;
  uint8_t a, b;  // the states after the pass's clock
  const char* strobes;  // the strobes the pass raises, by letter (see raised())
};

// The pass's strobes as letters: W write, R read, D done, O handover, G
// grant, P plain start, F flagged start, N finish, T wait, H hold, I issue,
// E B's done. (A's idle, release and B's idle are checked apart.)
std::string raised(const eng::Strobes& s) {
  std::string r;
  if (s.write) r += 'W';
  if (s.read) r += 'R';
  if (s.done) r += 'D';
  if (s.handover) r += 'O';
  if (s.grant) r += 'G';
  if (s.plainStart) r += 'P';
  if (s.flaggedStart) r += 'F';
  if (s.finish) r += 'N';
  if (s.wait) r += 'T';
  if (s.hold) r += 'H';
  if (s.issue) r += 'I';
  if (s.bDone) r += 'E';
  return r;
}

void runPasses(Engine& e, const std::vector<Pass>& passes) {
  int i = 0;
  for (const Pass& p : passes) {
    e.pass(p.start, p.hold, p.busy);
    EXPECT_EQ(e.a, p.a) << "pass " << i;
    EXPECT_EQ(e.b, p.b) << "pass " << i;
    EXPECT_EQ(raised(e.last), p.strobes) << "pass " << i;
    ++i;
  }
}

// A write (command bit 5): A writes in state 1 while B waits for its done,
// both wait in 4 and 3 until the interface's hold grants, then idle again.
TEST(AccessEngineSequencers, WriteCommandRunsToIdle) {
  Engine e;
  e.cmd = 0x020;
  runPasses(e, {
                   {true, false, false, 1, 1, "P"},
                   {false, false, true, 1, 1, "W"},  // the memory path is busy: A stays and keeps writing
                   {false, false, false, 4, 3, "WD"},
                   {false, false, false, 3, 3, "TE"},
                   {false, false, false, 3, 3, "TE"},
                   {false, true, false, 0, 0, "GNTE"},
                   {false, false, false, 0, 0, ""},
                   {false, false, false, 0, 0, ""},
               });
  EXPECT_TRUE(e.last.idle);
  EXPECT_TRUE(e.last.bIdle);
  EXPECT_TRUE(e.last.release) << "B idle on the previous pass";
}

// A read (command 0): A reads in state 2 until the path is free and B is
// idle, hands over; B issues the read, A waits in 5 for B's done, then the
// exchange with the interface.
TEST(AccessEngineSequencers, ReadCommandHandsOverToTheSecondSequencer) {
  Engine e;
  e.bIdle = true;  // as the idle pass before leaves it
  runPasses(e, {
                   {true, false, false, 2, 0, "P"},
                   {false, false, true, 2, 0, "R"},  // busy: no hand-over
                   {false, false, false, 5, 2, "RO"},
                   {false, false, false, 5, 3, "IE"},
                   {false, false, false, 4, 3, "TE"},  // B's done of the last pass
                   {false, true, false, 4, 3, "THE"},
                   {false, false, false, 3, 3, "TE"},
                   {false, true, false, 0, 0, "GNTE"},
               });
}

// Pointer commands (K = 1) with the address phase (bit 6) and repeat (bit
// 7): no start strobe, A goes straight to 5 and B to 3; a grant repeats the
// access instead of finishing it.
TEST(AccessEngineSequencers, RepeatedPointerCommandLoops) {
  Engine e;
  e.cmd = 0x0D0;  // bits 7, 6, 4: K = 1
  e.repeat = true;
  e.pass(true, false, false);
  EXPECT_EQ(e.a, 5);
  EXPECT_EQ(e.b, 3);
  EXPECT_EQ(raised(e.last), "");
  e.bDone = true;
  e.pass(false, false, false);
  EXPECT_EQ(e.a, 4);
  e.pass(false, false, false);
  EXPECT_EQ(e.a, 3);
  e.pass(false, true, false);
  EXPECT_EQ(e.a, 5) << "repeated, address phase";
  EXPECT_EQ(e.b, 3);
  EXPECT_TRUE(e.last.grant);
  EXPECT_FALSE(e.last.finish);
  EXPECT_TRUE(e.last.repeat) << "B takes the repeat condition on the grant";
}

// Single passes from given states.
TEST(AccessEngineSequencers, StatesOneByOne) {
  struct Case {
    uint8_t a, b;
    uint16_t cmd;
    bool start, hold, busy, bIdle, bDone;
    uint8_t nextA, nextB;
    const char* strobes;
    bool idle;
  };
  const Case cases[] = {
      {6, 0, 0x3FF, true, true, true, false, true, 0, 0, "", true},  // unused states: start values only
      {7, 0, 0x000, false, false, false, false, false, 0, 0, "", true},
      {0, 0, 0x040, true, false, false, false, false, 2, 0, "F", true},   // address phase, K = 0
      {0, 0, 0x050, true, false, false, false, false, 5, 3, "", true},    // K = 1 with bit 6
      {0, 0, 0x000, false, false, false, false, false, 0, 0, "", true},   // no start
      {1, 1, 0x140, false, false, true, false, false, 0, 0, "DN", false},  // bit 6: done despite busy, bit 8 finish
      {1, 1, 0x100, false, false, false, false, false, 0, 0, "WD", false},  // bit 8 without bit 6: write, no write-back
      {3, 0, 0x010, true, false, false, false, false, 4, 0, "", true},    // start with K = 1, no hold
      {3, 3, 0x0D0, false, true, false, false, false, 5, 3, "GTE", true},  // repeat without finish
      {3, 3, 0x090, false, true, false, false, false, 2, 2, "GNTE", true},  // K = 1, no bit 6: back to read
      {4, 0, 0x000, false, true, false, false, false, 4, 0, "TH", true},
      {5, 0, 0x000, false, false, false, false, true, 4, 0, "T", true},
      {5, 0, 0x000, false, false, false, false, false, 5, 0, "", true},
      {0, 2, 0x000, false, false, true, false, false, 0, 2, "", true},     // B: busy path holds the issue
      {2, 0, 0x080, false, false, false, false, false, 5, 2, "RO", true},  // bit 7 hands over without B idle
  };
  for (const Case& c : cases) {
    const eng::Next n =
        eng::step(eng::Inputs{c.a, c.b, eng::Command{c.cmd}, c.start, c.hold, false, c.busy, c.bIdle, c.bDone});
    const std::string at = "A " + std::to_string(c.a) + " B " + std::to_string(c.b) + " cmd " + std::to_string(c.cmd);
    EXPECT_EQ(n.a, c.nextA) << at;
    EXPECT_EQ(n.b, c.nextB) << at;
    EXPECT_EQ(raised(n.s), c.strobes) << at;
    EXPECT_EQ(n.s.idle, c.idle) << at;
  }
}

// ---- request words and regions --------------------------------------------------------

TEST(AccessEngineRequests, EngineRequestLanesDataAndScan) {
  struct Case {
    uint16_t address, data;
    bool read, write;
    uint8_t size;
    bool scanBusy, scanReq, inhibit;
    unsigned lanes, readBit;
    uint16_t dataField;
  };
  const Case cases[] = {
      {0x3800, 0x1234, false, true, 0, false, false, false, 1, 0, 0x1234},  // byte write, even: low lane
      {0x3801, 0x1234, false, true, 0, false, false, false, 2, 0, 0x3434},  // byte write, odd: high lane, byte doubled
      {0x3800, 0x1234, false, true, 2, false, false, false, 3, 0, 0x1234},  // 16-bit write, even: both lanes
      {0x3801, 0x1234, false, true, 4, false, false, false, 2, 0, 0x3434},  // 16-bit write, odd: only the high lane
      {0x8000, 0xFFFF, true, false, 0, false, false, false, 0, 1, 0xFFFF},  // read
      {0x8002, 0xE1F0, true, true, 2, true, false, false, 0, 0, 0xE1F0},    // scanning: the sequencer's strobes count not
      {0x8002, 0xE1F0, false, false, 0, true, true, false, 0, 1, 0xE1F0},   // scanning: the scan's request reads
      {0x8002, 0x0000, false, true, 0, true, true, true, 1, 0, 0x0000},     // inhibited scan: the sequencer's strobes
  };
  for (const Case& c : cases) {
    const uint64_t w = eng::engineWord(c.data, c.address, c.read, c.write, c.size);
    const uint64_t r = eng::engineRequest(w, c.scanBusy, c.scanReq, c.inhibit, false);
    EXPECT_EQ((r >> 7) & 3u, c.lanes) << std::hex << c.address;
    EXPECT_EQ((r >> 9) & 1u, c.readBit) << std::hex << c.address;
    EXPECT_EQ((r >> 10) & 0xFFFFu, c.dataField) << std::hex << c.address;
    EXPECT_EQ(eng::requestAddress(r), c.address);
    EXPECT_EQ(r & 1u, 1u) << "the engine's tag";
    EXPECT_EQ((r >> 1) & 1u, c.inhibit ? 1u : 0u);
  }
  EXPECT_EQ(eng::engineRequest(0, false, false, false, true) & eng::kReqFlag, eng::kReqFlag);
}

TEST(AccessEngineRequests, CpuRequestLanes) {
  const auto access = [](uint16_t address, bool write, uint8_t byte) {
    return (uint64_t{address} << 17) | (uint64_t{byte} << 9) | (write ? 1u << 7 : 1u << 8);
  };
  EXPECT_EQ((eng::cpuRequest(access(0x3800, true, 0xA5), false) >> 7) & 3u, 1u);
  EXPECT_EQ((eng::cpuRequest(access(0x3801, true, 0xA5), false) >> 7) & 3u, 2u);
  EXPECT_EQ((eng::cpuRequest(access(0x3801, true, 0xA5), true) >> 7) & 3u, 0u) << "no lane while the bus is in reset";
  EXPECT_EQ((eng::cpuRequest(access(0x3801, true, 0xA5), false) >> 10) & 0xFFFFu, 0xA5A5u);
  EXPECT_EQ((eng::cpuRequest(access(0x8123, false, 0), false) >> 9) & 1u, 1u);
  EXPECT_EQ(eng::cpuRequest(0, false) & 1u, 0u) << "the CPU's tag";
}

TEST(AccessEngineRequests, Regions) {
  struct Case {
    uint16_t address;
    uint8_t cpu, engine;
  };
  for (const Case& c : {Case{0x0000, 4, 4}, Case{0x0F7F, 4, 4}, Case{0x0F80, 4, 2}, Case{0x0F90, 4, 2},
                        Case{0x0FBF, 4, 2}, Case{0x0FC0, 4, 4}, Case{0x1000, 8, 8}, Case{0x17FF, 8, 8},
                        Case{0x1800, 1, 1}, Case{0x3800, 1, 1}, Case{0x7FFF, 1, 1}, Case{0x8000, 16, 16},
                        Case{0xFFFF, 16, 16}}) {
    EXPECT_EQ(eng::regionCode(c.address, false), c.cpu) << std::hex << c.address;
    EXPECT_EQ(eng::regionCode(c.address, true), c.engine) << std::hex << c.address;
  }
  // A switched-off region leaves no port.
  const eng::RegionMap off{eng::kRegionMap.maskA, eng::kRegionMap.maskB, eng::kRegionMap.maskC, 0x05};
  EXPECT_EQ(eng::regionCode(0x8000, false, off), 0);
  EXPECT_EQ(eng::regionCode(0x1000, false, off), 0);
  EXPECT_EQ(eng::regionCode(0x0F80, true, off), 0);
  EXPECT_EQ(eng::regionCode(0x0400, true, off), 4);
}

// ---- the KA model ---------------------------------------------------------------

// The sequencer states are taken on the interface system side's clock and
// cleared in its reset; a write by the engine reaches the bus as master 2's
// request.
TEST(KaAccessEngine, StatesAndMasterTwoRequest) {
  KaCpuHarness h;
  Vsim_top& m = h.m();
  m.seq_a_state = 1;
  m.gdx_sys_addr = 0x3801;
  m.gdx_sys_data = 0x00C4;
  ka::dbus::masterRequests(m);
  EXPECT_EQ(m.seq_a_write, 1);
  EXPECT_EQ(m.seq_a_next, 4);
  EXPECT_EQ(m.dbus_master_req[1], m.engine_request);
  EXPECT_EQ((m.engine_request >> 7) & 3u, 2u) << "the odd lane";
  EXPECT_EQ((m.engine_request >> 18) & 0xFFu, 0xC4u);
  EXPECT_EQ(m.dbus_port_req[0] & 2u, 2u) << "master 2 asks for the SRAM port";
  ka::engine::clockStates(m, false);
  EXPECT_EQ(m.seq_a_state, 4);
  ka::engine::clockStates(m, true);
  EXPECT_EQ(m.seq_a_state, 0);
}

}  // namespace
}  // namespace ka_test
