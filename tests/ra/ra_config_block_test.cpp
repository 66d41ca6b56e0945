// The RA configuration registers (IO 0xF00-0xF7F) in the evaluation: the
// configuration reset's values, the writes that arrive in their bus slot on
// the main clock under the qualifier each register needs, the restricted
// path of programming access, and the sizes the selectors give.
#include <gtest/gtest.h>

#include <memory>

#include "families/common/units/io_slots.h"
#include "families/ra/nets.h"
#include "families/ra/state.h"
#include "families/ra/units/config_load.h"

namespace {

using ra::Net;

constexpr uint32_t kQ1 = 1u << 1, kQ5 = 1u << 5, kQ6 = 1u << 6;

class RaConfigBlock : public ::testing::Test {
 protected:
  // A constructed model after a configuration reset.
  RaConfigBlock() : m_(new Vsim_top("TOP")) {
    m_->eval();
    pulse(Net::rst_cfg);
  }

  // One rising edge of the main clock or of the configuration reset (both
  // tested through their delayed copies), given to the block's two steps
  // alone: the model's own clock and reset logic computes those nets in a
  // full pass.
  void pulse(Net n) {
    const uint16_t s = ra::slot(n);
    static_assert(ra::slot(Net::clk_main) < ra::kDelayedNets && ra::slot(Net::rst_cfg) < ra::kDelayedNets,
                  "both nets are tested one pass late");
    m_->clock_net[s] = m_->clock_net_delayed[s] = 1;
    m_->clock_trigger_copy[s] = 0;
    Vsim_top::cfg_r008(m_->symbol_table);
    Vsim_top::_sequent__TOP__425(m_->symbol_table);
    m_->clock_net[s] = m_->clock_net_delayed[s] = m_->clock_trigger_copy[s] = 0;
  }
  // A write of `data` to IO 0xF00 + offset with the given qualifier bits,
  // taken on one main-clock cycle.
  void write(unsigned offset, uint8_t data, uint32_t qualifiers) {
    const uint32_t w = (1u << 7) | (1u << 8) | (uint32_t{data} << 10) | (offset << 18) | qualifiers;
    kivo::units::setBits(m_->io_bus_lanes, 30 * ra::config::kSlot, 30, w);
    pulse(Net::clk_main);
    kivo::units::setBits(m_->io_bus_lanes, 30 * ra::config::kSlot, 30, 0);
  }

  std::unique_ptr<Vsim_top> m_;
};

TEST_F(RaConfigBlock, ResetGivesTheLargestSizesAndEveryFeature) {
  EXPECT_EQ(m_->flash_words, 4096);
  EXPECT_EQ(m_->eeprom_mask, 127);
  EXPECT_EQ(m_->sram_start, 0x3F00);
  EXPECT_EQ(m_->feat_f12, 0xFD);
  EXPECT_EQ(m_->feat_f13, 0x3F);
  EXPECT_EQ(m_->cfg_f14, 0x9E);
  EXPECT_EQ(m_->cfg_f14_b5, 1);
  // What writes changed, the next configuration reset puts back.
  write(0x10, 0xEA, kQ6);
  write(0x18, 0x5A, 0);
  write(0x0C, 0x1F, kQ5);
  pulse(Net::rst_cfg);
  EXPECT_EQ(m_->flash_words, 4096);
  EXPECT_EQ(m_->cfg_once, 0);
  EXPECT_EQ(m_->cfg_lock_written, 0);
  EXPECT_EQ(m_->cfg_0c_b32, 0);
}

TEST_F(RaConfigBlock, SelectorsSizeTheDevice) {
  struct Case {
    uint8_t f10, f11;
    uint16_t flashWords, sramStart;
    uint8_t eepromMask, sramMask;
  };
  const Case cases[] = {
      {0xFF, 0xFF, 4096, 0x3F00, 127, 0xFF},  // 4 KB devices
      {0xEA, 0xFF, 2048, 0x3F80, 63, 0x7F},   // 2 KB devices
      {0xEA, 0xFA, 1024, 0x3F80, 31, 0x7F},   // both high choices 2: the smallest pages
      {0x00, 0x00, 1024, 0x3FC0, 31, 0x3F},
  };
  for (const Case& c : cases) {
    write(0x10, c.f10, kQ6);
    write(0x11, c.f11, kQ6);
    EXPECT_EQ(m_->flash_words, c.flashWords) << std::hex << int(c.f10) << " " << int(c.f11);
    EXPECT_EQ(m_->flash_byte_mask, c.flashWords - 1);
    EXPECT_EQ(m_->eeprom_mask, c.eepromMask);
    EXPECT_EQ(m_->sram_start, c.sramStart);
    EXPECT_EQ(m_->sram_mask, c.sramMask);
  }
}

TEST_F(RaConfigBlock, EachRegisterNeedsItsQualifier) {
  struct Case {
    unsigned offset;
    uint8_t data;
    uint32_t qualifiers;
    bool taken;
  };
  const Case cases[] = {
      {0x10, 0xEA, 0, false}, {0x10, 0xEA, kQ5, false}, {0x10, 0xEA, kQ6, true},
      {0x02, 0x01, kQ6, false}, {0x02, 0x01, kQ1, true},
      {0x0D, 0x01, kQ6, false}, {0x0D, 0x01, kQ5, true},
      {0x03, 0x03, kQ5, false}, {0x03, 0x03, kQ6, true},
  };
  for (const Case& c : cases) {
    pulse(Net::rst_cfg);
    const uint8_t before[] = {m_->flash_size_sel_b, m_->cfg_io_b0, m_->cfg_0d_b0, m_->cfg_f03};
    write(c.offset, c.data, c.qualifiers);
    const uint8_t after[] = {m_->flash_size_sel_b, m_->cfg_io_b0, m_->cfg_0d_b0, m_->cfg_f03};
    const bool changed = before[0] != after[0] || before[1] != after[1] || before[2] != after[2] ||
                         before[3] != after[3];
    EXPECT_EQ(changed, c.taken) << std::hex << "offset 0x" << c.offset << " qualifiers 0x" << c.qualifiers;
  }
  // A write that is not selected, or a read, changes nothing.
  const uint32_t readOnly = (1u << 7) | (1u << 9) | (0x10u << 18) | kQ6;
  kivo::units::setBits(m_->io_bus_lanes, 30 * ra::config::kSlot, 30, readOnly);
  pulse(Net::clk_main);
  EXPECT_EQ(m_->flash_size_sel_b, 3);
}

TEST_F(RaConfigBlock, ProgrammingAccessOnlyShrinksAndSwitchesOff) {
  m_->nvm_prog_access = 1;
  write(0x10, 0xEA, 0);  // every selector 2: smaller than 3, taken
  EXPECT_EQ(m_->flash_words, 2048);
  write(0x10, 0xFF, 0);  // larger again: refused
  EXPECT_EQ(m_->flash_words, 2048);
  write(0x12, 0x0F, 0);
  EXPECT_EQ(m_->feat_f12, 0x0D);
  write(0x12, 0xFF, 0);
  EXPECT_EQ(m_->feat_f12, 0x0D) << "a feature once off stays off";
  write(0x14, 0x00, 0);  // only bit 1
  EXPECT_EQ(m_->cfg_f14, 0x9C);
  write(0x03, 0x05, 0);
  EXPECT_EQ(m_->cfg_f03, 5);
  write(0x05, 0x00, 0);  // needs qualifier 6
  EXPECT_EQ(m_->cfg_05_hi, 3);
}

TEST_F(RaConfigBlock, SingleRegistersAndTheirRules) {
  // IO 0xF14: bit 0 stored inverted, bit 5 in its own cell.
  write(0x14, 0x21, kQ6);
  EXPECT_EQ(m_->cfg_f14, 0x00);
  EXPECT_EQ(m_->cfg_f14_b5, 1);
  write(0x14, 0x00, kQ6);
  EXPECT_EQ(m_->cfg_f14, 0x01);
  EXPECT_EQ(m_->cfg_f14_b5, 0);
  // IO 0xF15 compares the byte with the key.
  write(0x15, ra::config::kConfigKey, kQ6);
  EXPECT_EQ(m_->cfg_key_ok, 1);
  write(0x15, 0x69, kQ6);
  EXPECT_EQ(m_->cfg_key_ok, 0);
  // Section ends past the flash in force read 0; on a 2 KB device bit 3 is past it.
  struct End {
    uint8_t f10, data, end;
  };
  for (const End& e : {End{0xFF, 0x0F, 0x0F}, End{0xFF, 0x1F, 0}, End{0xEA, 0x08, 0}, End{0xEA, 0x07, 7}}) {
    write(0x10, e.f10, kQ6);
    write(0x07, e.data, kQ6);
    write(0x08, e.data, kQ6);
    EXPECT_EQ(m_->section_app_end, e.end) << std::hex << int(e.f10) << " " << int(e.data);
    EXPECT_EQ(m_->section_boot_end, e.end);
  }
  // IO 0xF18 takes one write, until the system reset clears it.
  write(0x18, 0x5A, 0);
  write(0x18, 0xA5, kQ6);
  EXPECT_EQ(m_->cfg_once, 0x5A);
  EXPECT_EQ(m_->cfg_lock_written, 1);
  m_->reset_lines = 1u << 9;
  pulse(Net::clk_main);
  EXPECT_EQ(m_->cfg_once, 0);
  EXPECT_EQ(m_->cfg_lock_written, 0);
  m_->reset_lines = 0;
  // While the debugger's lock stands, no write is taken and the flag clears.
  m_->cfg_lock_dbg = 1;
  write(0x18, 0x33, 0);
  EXPECT_EQ(m_->cfg_once, 0);
  EXPECT_EQ(m_->cfg_lock_written, 0);
}

}  // namespace
