// Test support for the models whose debug memory map is data (NA, SA): the
// shared model fixture, evaluated once, and the checks both families run
// alike: device creation by name with properties and factory values, the IO
// space walked against the IO spans, the fuse port, the clock inputs and the
// watch check. The plug-in and two-model checks are the shared ones. Included by one test source of each family's test binary,
// after the family's state header: it uses that family's Vsim_top.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "families/common/identity.h"
#include "families/common/map_table.h"
#include "framework/host_api.h"
#include "framework/model_core.h"
#include "framework/model_device.h"
#include "framework/model_verilated.h"
#include "tests/common/bridge_fixture.h"
#include "tests/common/device_checks.h"
#include "tests/common/model_fixture.h"

namespace table_test {

using qix_test::Access;

// A model after its first evaluation, reached through model_verilated as
// the framework reaches it.
class ModelTest : public qix_test::ModelFixture<Vsim_top> {
 protected:
  ModelTest() { model_->eval(); }

  // Where the family keeps the main clock and the reset-active bit of
  // model_status: bit 0 of domain_clocks and bit 7 unless a family's
  // fixture says otherwise.
  virtual void setMainClock(uint8_t level) { m().domain_clocks = level ? 0x001 : 0x3FE; }
  virtual unsigned resetActiveBit() const { return 7; }

  // A CPU store to IO `address` in flight, carrying `byte`.
  void latchIoWrite(uint32_t address, uint8_t byte) {
    m().pending_data_write = (address << 18) | (uint32_t(byte) << 10) | (1u << 8);
    m().pending_write_enable = 1;
  }

  // (segment, address, count) -> (count, data) and the same for writes.
  struct PeekCase {
    uint32_t segment, address, count;
    Access expected;
  };
  void expectPeeks(const std::vector<PeekCase>& cases) {
    for (const PeekCase& c : cases)
      EXPECT_EQ(peek(c.segment, c.address, c.count), c.expected)
          << "segment " << c.segment << " address 0x" << std::hex << c.address << " count " << std::dec << c.count;
  }
  struct PokeCase {
    uint32_t segment, address, count, data, served;
  };
  void expectPokes(const std::vector<PokeCase>& cases) {
    for (const PokeCase& c : cases)
      EXPECT_EQ(poke(c.segment, c.address, c.data, c.count), c.served)
          << "segment " << c.segment << " address 0x" << std::hex << c.address;
  }

  // Every IO address below `end` in segments 1 and 4: a served register
  // answers one byte and has state behind it; its implemented bits take a
  // write and read back (read-only registers refuse it, registers that hold
  // nothing serve it and read 0); a hole serves nothing either way.
  template <class Map>
  void walkIo(const Map& map, uint32_t end, const qix::map::IoSpan* (*findIo)(uint32_t), std::size_t served) {
    std::size_t count = 0;
    for (uint32_t a = 0; a < end; ++a) {
      const qix::map::IoSpan* s = findIo(a);
      for (uint32_t segment : {1u, 4u}) {
        if (!s) {
          EXPECT_EQ(peek(segment, a), (Access{0, 0})) << std::hex << a;
          EXPECT_EQ(poke(segment, a, 0xFF), 0u) << std::hex << a;
          continue;
        }
        if (s->access != qix::map::IoAccess::Inert) {
          EXPECT_TRUE(map.backs(a)) << "no state behind IO 0x" << std::hex << a;
        }
        EXPECT_EQ(peek(segment, a).length, 1u) << std::hex << a;
        EXPECT_EQ(peek(segment, a).data & ~uint32_t(s->readMask), 0u) << "unimplemented bits of 0x" << std::hex << a;
        if (s->access == qix::map::IoAccess::Plain) {
          for (uint8_t v : {uint8_t(0xFF), uint8_t(0x00), uint8_t(0xA5)}) {
            EXPECT_EQ(poke(segment, a, v), 1u) << std::hex << a;
            EXPECT_EQ(peek(segment, a).data, uint32_t(v & s->writeMask & s->readMask)) << std::hex << a;
          }
        } else if (s->access == qix::map::IoAccess::ReadOnly) {
          const uint32_t before = peek(segment, a).data;
          EXPECT_EQ(poke(segment, a, ~before & 0xFF), 0u) << std::hex << a;
          EXPECT_EQ(peek(segment, a).data, before) << std::hex << a;
        } else if (s->access == qix::map::IoAccess::Inert) {
          EXPECT_EQ(poke(segment, a, 0xFF), 1u) << std::hex << a;
          EXPECT_EQ(peek(segment, a), (Access{1, 0})) << std::hex << a;
        }
      }
      count += s != nullptr;
    }
    EXPECT_EQ(count, served);
  }

  // What the first evaluation leaves: erased memories and rows, cleared
  // SRAM, the system-information text and the revision byte at IO 0x0F01.
  void expectPowerUp(const char* systemInfo, uint8_t revision) {
    for (uint16_t w : m().flash_array) ASSERT_EQ(w, 0xFFFF);
    for (uint8_t b : m().eeprom_array) ASSERT_EQ(b, 0xFF);
    for (uint16_t c : m().signature_row) ASSERT_EQ(c, 0xFFFF);
    for (const auto* row : {m().config_row, m().fuse_row, m().user_row})
      for (std::size_t i = 0; i < 32; ++i) ASSERT_EQ(row[i], 0xFF);
    for (uint8_t b : m().sram) ASSERT_EQ(b, 0);
    uint32_t words[8] = {};
    api().dpiGetSib(words);
    char text[33] = {};
    std::memcpy(text, words, 32);
    EXPECT_STREQ(text, systemInfo);
    EXPECT_EQ(words[7] >> 24, 0u) << "the block ends with a zero byte";
    EXPECT_EQ(peek(4, 0xF01), (Access{1, revision}));
  }

  // The registers both families serve with rules of their own: the ports'
  // virtual, set, clear and pin-control registers, the CPU's registers, the
  // watchdog status, the system configuration's OR-ed bits, the serial
  // units' composed registers and the status registers read inverted.
  void expectSharedRegisterRules() {
    m().port_dir[0] = 0x10;
    EXPECT_EQ(poke(4, 0x401, 0x81), 1u);
    EXPECT_EQ(m().port_dir[0], 0x91);
    EXPECT_EQ(poke(4, 0x402, 0x10), 1u);
    EXPECT_EQ(m().port_dir[0], 0x81);
    EXPECT_EQ(poke(4, 0x403, 0x0F), 1u) << "a plain store, not a toggle";
    for (uint32_t a : {0x000u, 0x400u, 0x401u, 0x402u, 0x403u}) EXPECT_EQ(peek(1, a), (Access{1, 0x0F})) << std::hex << a;
    EXPECT_EQ(poke(4, 0x003, 0xFF), 1u);
    EXPECT_EQ(m().port_flags[0], 0xFF) << "stored as written, not cleared";
    EXPECT_EQ(poke(4, 0x445, 0xFF), 1u);
    EXPECT_EQ(m().port_out[2], 0x3F) << "six pins";
    EXPECT_EQ(peek(4, 0x009), (Access{1, 0x3F}));
    m().pin_pullup[0] = 0xFF;
    m().pin_sense[0] = 0xFFFFFF;
    EXPECT_EQ(poke(4, 0x411, 0x80), 1u);
    EXPECT_EQ(m().pin_invert[0], 0x02);
    EXPECT_EQ(m().pin_pullup[0], 0xFD);
    EXPECT_EQ(m().pin_sense[0], 0xFFFFC7u);
    EXPECT_EQ(peek(4, 0x411), (Access{1, 0x80}));
    EXPECT_EQ(peek(4, 0x412), (Access{1, 0x0F}));

    EXPECT_EQ(poke(4, 0x03D, 0x12), 1u);
    EXPECT_EQ(poke(4, 0x03E, 0x34), 1u);
    EXPECT_EQ(api().dpiGetSP(0), 0x3412u);
    EXPECT_EQ(poke(1, 0x03F, 0x81), 1u);
    EXPECT_EQ(api().dpiGetSreg(0), 0x81u);
    EXPECT_EQ(poke(4, 0x034, 0x04), 1u) << "no key needed";
    EXPECT_EQ(m().ccp_state, 4);
    EXPECT_EQ(poke(4, 0x071, 0xC0), 1u);
    EXPECT_EQ(m().osc_freq_select, 0xC0) << "the oscillator select dpiTick reads";

    m().wdt_idle_b = 1;
    EXPECT_EQ(poke(4, 0x101, 0xFF), 1u);
    EXPECT_EQ(m().wdt_lock, 1);
    EXPECT_EQ(peek(4, 0x101), (Access{1, 0x80}));
    m().wdt_idle_b = 0;
    EXPECT_EQ(peek(4, 0x101), (Access{1, 0x81}));

    EXPECT_EQ(poke(4, 0xF02, 0x01), 1u);
    EXPECT_EQ(m().cfg_io_b0 + m().cfg_02_pulse_b1 + m().cfg_02_pulse_b2, 3);
    m().cfg_io_b0 = m().cfg_02_pulse_b1 = 0;
    EXPECT_EQ(peek(4, 0xF02), (Access{1, 0x01}));
    m().cfg_lock_dbg = 1;
    EXPECT_EQ(peek(4, 0xF19), (Access{1, 0x01}));
    EXPECT_EQ(poke(4, 0xF19, 0x00), 0u);

    EXPECT_EQ(poke(4, 0x801, 0xC7), 1u);
    EXPECT_EQ(m().uart_rx_head, 0x0F00);
    EXPECT_EQ(m().uart_rxc, 1);
    EXPECT_EQ(peek(4, 0x801), (Access{1, 0xC1})) << "bit 2 inverted, bit 1 gated by parity checking";
    m().uart_regs[7] = 0x20;
    EXPECT_EQ(peek(4, 0x801), (Access{1, 0xC3}));
    EXPECT_EQ(poke(4, 0x800, 0x5A), 1u);
    EXPECT_EQ(m().uart_rx_head, 0x0F5A);

    EXPECT_EQ(poke(4, 0x81A, 0x07), 1u);
    EXPECT_EQ(m().tw_client_cmd_b0, 1);
    EXPECT_EQ(peek(4, 0x81A), (Access{1, 0x06}));

    EXPECT_EQ(poke(4, 0x823, 0xF1), 1u);
    EXPECT_EQ(poke(4, 0x824, 0x5A), 1u);
    m().spi_alt_select = 0;
    EXPECT_EQ(peek(4, 0x823), (Access{1, 0x31})) << "normal-mode flags not written";
    EXPECT_EQ(peek(4, 0x824), (Access{1, 0x00}));
    m().spi_alt_select = 1;
    EXPECT_EQ(peek(4, 0x823), (Access{1, 0xF1}));
    EXPECT_EQ(peek(4, 0x824), (Access{1, 0x5A}));

    EXPECT_EQ(poke(4, 0xA05, 0xFF), 1u);
    EXPECT_EQ(peek(4, 0xA04), (Access{1, 0x0F})) << "0xA04 and 0xA05 are one field";

    m().clkctrl_prescaler_idle = 1;
    m().clkctrl_source_ready = 0xF;
    EXPECT_EQ(peek(4, 0x063), (Access{1, 0xF0}));
    m().clkctrl_prescaler_idle = 0;
    m().clkctrl_busy = 1;
    EXPECT_EQ(peek(4, 0x063), (Access{1, 0xF3}));
    m().rtc_ready = 0x3F;
    EXPECT_EQ(peek(4, 0x141), (Access{1, 0x00}));
    EXPECT_EQ(peek(4, 0x151), (Access{1, 0x00}));
    m().rtc_sleep_busy = 1;
    m().rtc_ready = 0x3B;
    EXPECT_EQ(peek(4, 0x141), (Access{1, 0x02}));
    EXPECT_EQ(peek(4, 0x151), (Access{1, 0x01}));
  }

  // A CPU store to an IO address in flight: a read sees its byte (a hole
  // too), a debug write replaces it and serves one byte, the register stays.
  void expectLatchedWriteStandsIn() {
    m().gpio_reg[0] = 0x55;
    latchIoWrite(0x01C, 0x21);
    EXPECT_EQ(peek(1, 0x01C), (Access{1, 0x21}));
    EXPECT_EQ(peek(4, 0x01D).data, uint32_t(m().gpio_reg[1]));
    EXPECT_EQ(poke(1, 0x01C, 0x44, 7), 1u) << "one byte served, whatever count was passed";
    EXPECT_EQ((m().pending_data_write >> 10) & 0xFFu, 0x44u);
    EXPECT_EQ(m().pending_data_write & 0x3FFu, 1u << 8) << "the rest of the latch kept";
    EXPECT_EQ(m().gpio_reg[0], 0x55);
    latchIoWrite(0x00C, 0x99);
    EXPECT_EQ(peek(4, 0x00C), (Access{1, 0x99}));
    m().pending_write_enable = 0;
    EXPECT_EQ(peek(4, 0x00C), (Access{0, 0}));
    EXPECT_EQ(peek(4, 0x01C), (Access{1, 0x55}));
  }

  // Another core than 0 is served nothing: no bytes, nothing written.
  void expectOnlyCoreZero(uint32_t sramAddress) {
    EXPECT_EQ(peek(1, sramAddress, 1, 1).length, 0u);
    EXPECT_EQ(poke(1, sramAddress, 0x77, 1, 1), 0u);
    EXPECT_EQ(poke(4, 0x01C, 0x77, 1, 3), 0u);
    EXPECT_EQ(peek(1, sramAddress), (Access{1, 0}));
    EXPECT_EQ(m().gpio_reg[0], 0);
  }

  // The fuse port: each window repeats its 32 cells, the low window is the
  // fuse row, bits above 15 take no part, other addresses are no cell.
  void expectFusePort() {
    pokeFuse(0x1105, 0x1234);
    EXPECT_EQ(m().signature_row[5], 0x1234);
    EXPECT_EQ(peekFuse(0x1125), 0x1234u);
    pokeFuse(0x1283, 0x1AB);
    EXPECT_EQ(m().fuse_row[3], 0xAB);
    EXPECT_EQ(peekFuse(0x03), 0xABu);
    EXPECT_EQ(peekFuse(0x23), 0xABu);
    EXPECT_EQ(peekFuse(0x11283), 0xABu);
    pokeFuse(0x1300 + 0x41, 0x5C);
    EXPECT_EQ(m().user_row[1], 0x5C);
    pokeFuse(0x1262, 0x3D);
    EXPECT_EQ(m().config_row[2], 0x3D);
    for (uint32_t a : {0x1400u, 0x0040u, 0x1380u, 0x10FFu}) {
      EXPECT_EQ(peekFuse(a), 0u) << std::hex << a;
      pokeFuse(a, 0x66);
    }
    for (const auto* row : {m().config_row, m().fuse_row, m().user_row})
      for (std::size_t i = 0; i < 32; ++i) EXPECT_NE(row[i], 0x66) << i;
    m().signature_row[0] = 0xAA1E;
    m().signature_row[1] = 0xBB93;
    m().signature_row[2] = 0xCC51;
    const uint32_t unused = 0;
    EXPECT_EQ(api().dpiGetSignature(&unused), 0x1E9351u) << "only the low bytes count";
  }

  // dpiTick from time 10.0 in steps of 15.625: during a power-on request
  // every input toggles at every tick; otherwise clock 1 every tick, clock 4
  // every second, clock 0 every third (select 0) or second (selects 1-3),
  // clocks 2 and 3 together every 1000th, under the request mask.
  void expectTickSchedule() {
    qix_test::expectPowerOnTicksToggleEveryInput(m());
    EXPECT_EQ(m().reset_request, 1);
    api().dpiStopReset(0);
    EXPECT_EQ(m().reset_request, 0);
    for (uint32_t kind : {1u, 2u, 3u}) {
      api().dpiStartReset(&kind, 0);
      EXPECT_EQ(m().reset_request, kind == 1 ? 4 : kind == 2 ? 2 : 0) << kind;
    }
    EXPECT_EQ(api().dpiGetTimeStep(), 15.625);

    struct Case {
      uint8_t mask, select;
      int ticks;
      int toggles[5];
    };
    const Case cases[] = {
        {0x00, 0x00, 3000, {1000, 3000, 3, 3, 1500}},
        {0x00, 0xC0, 3000, {1500, 3000, 3, 3, 1500}},
        {0x01, 0x40, 3000, {1500, 0, 0, 0, 0}},
        {0x0C, 0x00, 3000, {0, 0, 3, 3, 0}},
    };
    uint32_t changed = 0;
    for (const Case& c : cases) {
      Model_device::m_timeStamp = 10.0;
      for (double& t : m().clock_toggle_time) t = 10.0;
      m().clock_request_mask = c.mask;
      m().osc_freq_select = c.select;
      int toggles[5] = {};
      for (int i = 0; i < c.ticks; ++i) {
        Model_device::m_timeStamp += 15.625;
        const uint8_t before = m().clock_inputs;
        api().dpiTick(&changed);
        const uint8_t flipped = before ^ m().clock_inputs;
        EXPECT_EQ(changed, flipped ? 1u : 0u);
        for (int k = 0; k < 5; ++k) toggles[k] += (flipped >> k) & 1;
      }
      for (int k = 0; k < 5; ++k)
        EXPECT_EQ(toggles[k], c.toggles[k]) << "mask " << int(c.mask) << " select " << int(c.select) << " clock " << k;
    }
    setMainClock(0);
    EXPECT_EQ(api().dpiGetMainClk(), 0u);
    setMainClock(1);
    EXPECT_EQ(api().dpiGetMainClk(), 1u);
  }

  // The watch check: a data access reported in data space and, inside the
  // EEPROM window, as the EEPROM offset; register-file writes; the IO bus.
  void expectWatchChecks(uint32_t eepromDataBase) {
    struct Case {
      uint64_t monitor;
      uint32_t segment, address, length, kinds;
      uint32_t hit, kindsAfter;
    };
    const uint64_t store = 1u << 7, load = 1u << 8;
    auto at = [](uint32_t a) { return uint64_t(a) << 17; };
    const Case cases[] = {
        {at(0x3F10) | store, 1, 0x3F10, 1, 2, 0x3F10, 2},
        {at(0x3F10) | load, 1, 0x3F10, 1, 2, 0xFFFFFFFF, 2},
        {at(0x3F10) | load, 1, 0x3F10, 1, 6, 0x3F10, 4},
        {at(0x3F10) | store, 1, 0x3F00, 0x20, 0x0E, 0x3F10, 0x0A},
        {at(eepromDataBase + 5) | store, 2, 0x05, 1, 6, 0x05, 2},
        {at(eepromDataBase + 5) | store, 1, eepromDataBase + 5, 1, 6, eepromDataBase + 5, 2},
        {at(0x0005) | store, 2, 0x05, 1, 6, 0xFFFFFFFF, 6},
        {at(0x3F10) | store, 1, 0x3F10, 0, 6, 0xFFFFFFFF, 6},
        {at(0x3F10) | store, 1, 0xFFFFFFF0, 0x20, 6, 0xFFFFFFFF, 6},
        {at(0x3F10) | store, 0, 0x3F10, 1, 6, 0xFFFFFFFF, 6},
        {at(0x3F10) | store, 5, 0x3F10, 1, 6, 0xFFFFFFFF, 6},
    };
    for (const Case& c : cases) {
      m().watch_monitor = c.monitor;
      uint32_t address = c.address, length = c.length, kinds = c.kinds, segment = c.segment;
      EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), c.hit)
          << "segment " << c.segment << " address 0x" << std::hex << c.address;
      EXPECT_EQ(kinds, c.kindsAfter) << "segment " << c.segment << " address 0x" << std::hex << c.address;
    }
    m().regfile_write_index = 16;
    m().regfile_write_strobe = 1;
    uint32_t address = 16, length = 1, kinds = 4, segment = 3;
    EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0xFFFFFFFFu) << "writes only";
    kinds = 2;
    EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 16u);
    m().io_bus_lanes[0] = (0x405u << 18) | (1u << 8);
    address = 0x400, length = 0x18, kinds = 6, segment = 4;
    EXPECT_EQ(api().dpiCheckWatchHit(&address, &length, &kinds, &segment, 0), 0x405u);
    EXPECT_EQ(kinds, 2u);
    const uint32_t expected[] = {15, 14, 14, 10, 14, 0, 0, 0};
    for (uint32_t seg = 0; seg < 8; ++seg) EXPECT_EQ(api().dpiGetSupportedAccessType(&seg, 0), expected[seg]) << seg;
  }

  // CPU state: the PC as a byte address, written as a word address through
  // the core's PC load; registers by number modulo 32, one byte each; the
  // counters as two words.
  void expectCpuState() {
    m().debug_pc = 0x0C00;
    EXPECT_EQ(api().dpiGetPC(0), 0x1800u);
    EXPECT_EQ(api().dpiGetPC(3), 0x1800u) << "any core index";
    m().instr_word = 0x9598;
    m().skip_pending = 1;
    const uint32_t pc = 0x0100;
    api().dpiSetPC(&pc, 0);
    EXPECT_EQ(m().cpu_pc, 0x0100);
    EXPECT_EQ(api().dpiGetPC(0), 0x200u) << "the debugger's copy follows at once";
    EXPECT_EQ(api().dpiGetInstr(0), 0u);
    EXPECT_EQ(m().skip_pending, 0) << "a pending skip is dropped";
    const uint32_t r31 = 31, value = 0x1AB, r33 = 33, r1 = 1, one = 0x5A;
    api().dpiPokeReg(&r31, &value, 0);
    EXPECT_EQ(m().register_file[7], 0xAB000000u);
    api().dpiPokeReg(&r1, &one, 0);
    EXPECT_EQ(api().dpiPeekReg(&r33, 0), 0x5Au);
    const uint32_t big[2] = {2, 1};
    api().dpiSetLifetimeCounter(big);
    EXPECT_EQ(m().lifetime_counter, 0x100000002ull);
    uint32_t out[2] = {};
    api().dpiGetLifetimeCounter(out);
    EXPECT_EQ(out[0], 2u);
    EXPECT_EQ(out[1], 1u);
    const uint32_t five[2] = {5, 0};
    api().dpiSetCycleCounter(five, 0);
    EXPECT_EQ(m().cycle_counter, 5u);
    m().model_status = static_cast<uint16_t>(1u << resetActiveBit());
    m().slpbus_cpuwait = 1;
    EXPECT_EQ(api().dpiGetModelState(0), 3u);
    m().instr_wait = 1;
    EXPECT_EQ(api().dpiInstrFinished(0), 0u);
    m().instr_wait = 0;
    EXPECT_EQ(api().dpiInstrFinished(0), 1u);
  }

};

// ---------------------------------------------------------------------------
// Device creation through the framework.

struct DeviceCase {
  const char* asked;   // the name given to the device
  const char* name;    // the device name afterwards
  int status;          // 0 or -101
  uint32_t flash, sram, eeprom;
  uint32_t signature1, signature2, config0, config4;
};

// Each name against its status, warning, properties, core properties and
// the factory values its configuration wrote through the fuse port.
inline void expectCreations(const char* firstDevice, const std::vector<DeviceCase>& cases, bool writesConfig3) {
  const std::string warning = std::string("Warning: No device specifed, assuming ") + firstDevice + "\n";
  for (const DeviceCase& c : cases) {
    const std::string label = c.asked ? c.asked : "(null)";
    std::string printed;
    auto device = qix_test::createDevice(c.asked, &printed);
    EXPECT_EQ(device->status, c.status) << label;
    EXPECT_STREQ(device->deviceName, c.name) << label;
    const bool warns = !c.asked || !*c.asked;
    EXPECT_EQ(printed.find(warning) != std::string::npos, warns) << label << ": " << printed;
    EXPECT_EQ(printed.find(warning), printed.rfind(warning)) << label << ": warned once";
    if (c.status != 0) {
      EXPECT_TRUE(device->cores.empty()) << label;
      unsigned long value = 0;
      EXPECT_EQ(device->getIntProperty(5, &value, nullptr), -1) << label << ": no properties";
      continue;
    }
    const struct {
      int id;
      uint32_t value;
    } properties[] = {{5, c.flash}, {6, 0},  {7, c.sram}, {8, 0x4000 - c.sram}, {9, c.eeprom},
                      {10, 0},      {13, 0}, {14, 9},     {15, 10},           {16, 1}};
    for (const auto& p : properties) {
      unsigned long value = 0;
      EXPECT_EQ(device->getIntProperty(p.id, &value, nullptr), 4) << label << " property " << p.id;
      EXPECT_EQ(value, p.value) << label << " property " << p.id;
    }
    ASSERT_EQ(device->cores.size(), 1u) << label;
    const struct {
      int id;
      unsigned long value;
    } coreProperties[] = {{1024, 4}, {1026, 4096}, {1027, 0}, {1028, 32}, {1029, 0}, {1030, 0}};
    for (const auto& p : coreProperties) {
      unsigned long value = 0;
      EXPECT_EQ(device->cores[0]->getIntProperty(p.id, &value, nullptr), 4) << label << " core property " << p.id;
      EXPECT_EQ(value, p.value) << label << " core property " << p.id;
    }
    // The factory values, read back through the fuse port.
    model_verilated& model = *device->model;
    auto fuse = [&](uint32_t address) { return uint32_t(model.dpiPeekFuses(&address)); };
    const struct {
      uint32_t address, value;
    } factory[] = {
        {0x1100, qix::kMakerCode}, {0x1101, c.signature1}, {0x1102, c.signature2}, {0x1103, 0xFFFF},
        {0x1280, 0x00}, {0x1283, 0xFF}, {0x1285, 0xF5}, {0x1289, 0xFF}, {0x128A, qix::kLockUnlocked},
        {0x1200, c.config0}, {0x1201, 0xFF}, {0x1204, c.config4}, {0x1205, 0xFF},
        {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u}, {0x1300, 0xFF},
    };
    for (const auto& f : factory) EXPECT_EQ(fuse(f.address), f.value) << label << " fuse port 0x" << std::hex << f.address;
    if (!writesConfig3) {
      EXPECT_EQ(fuse(0x1203), 0xFFu) << label << ": configuration-row byte 3 not written";
    }
    const uint32_t unused = 0;
    EXPECT_EQ(model.dpiGetSignature(&unused) & 0xFFFFFFu,
              (uint32_t(qix::kMakerCode) << 16) | (c.signature1 << 8) | c.signature2)
        << label;
  }
}

}  // namespace table_test
