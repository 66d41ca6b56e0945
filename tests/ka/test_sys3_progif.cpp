// The programming interface in an ordinary run: its domain's reset values,
// the clock-select handshake, test mode and the instruction decode.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "families/ka/units/sys_logic.h"
#include "test_nvm_support.h"

namespace {

using ka::slot::kClkDbg;
using ka::slot::kRstDbgN;

class Interface : public ka_test::KaUnitTest {
 protected:
  void domainReset() {
    setLine(6, true);
    fall(&Vsim_top::_sequent__TOP__391, {kRstDbgN});
    fall(&Vsim_top::_sequent__TOP__417, {kRstDbgN});
    fall(&Vsim_top::_multiclk__TOP__434, {kRstDbgN});
    setLine(6, false);
  }
};

TEST_F(Interface, DomainResetValues) {
  std::memset(&m().gdx_shift, 0x5A, sizeof(m().gdx_shift));
  m().gdx_key_status = 0;
  m().gdx_clk_sel = 0;
  m().gdx_access_mode = 4;
  m().gdx_reset_active = 1;
  domainReset();
  EXPECT_EQ(m().gdx_key_status, 0x2AAAAu) << "every key mismatched";
  EXPECT_EQ(m().gdx_clk_sel, 3);
  EXPECT_EQ(m().gdx_cs4_c_n, 1);
  EXPECT_EQ(m().gdx_bit_count, 11);
  EXPECT_EQ(m().gdx_shift, 0);
  EXPECT_EQ(m().gdx_access_mode, 0);
  EXPECT_EQ(m().gdx_reset_active, 0);
  EXPECT_EQ(m().ifclk_request, 8) << "source 3 of the clock switch";
  EXPECT_EQ(m().gdx_key_flags_copy, 0) << "no debug access reaches the system side";
}

TEST_F(Interface, TestModeOnlyThroughTheKeyWhileUnlocked) {
  m().test_mode = 1;
  setLine(13, true);
  ka::progif::testModeUpdate(m());
  EXPECT_EQ(m().test_mode, 0) << "cleared by power-on";
  setLine(13, false);
  m().gdx_key_match = 1u << 3;
  m().nvm_mode = 0;
  setSlot(kClkDbg, 1);
  ka::progif::testModeUpdate(m());
  EXPECT_EQ(m().test_mode, 0) << "locked";
  m().nvm_mode = 0x0A;
  ka::progif::testModeUpdate(m());
  EXPECT_EQ(m().test_mode, 1);
}

TEST_F(Interface, ClockSwitchOpensOnlyTheSelectedSource) {
  m().ifclk_sync_next = 0;
  setLine(12, true);
  rise(&Vsim_top::_sequent__TOP__407, ka::slot::kResetLine12);
  setLine(12, false);
  EXPECT_EQ(m().ifclk_grant, 31) << "all sources while none is selected";
  // The stages prepared in the pass are committed before the grant is formed.
  m().ifclk_sync_next = 2u << (2 * 3);  // source 3 selected
  for (unsigned k = 0; k < 5; ++k) fall(&Vsim_top::_sequent__TOP__407, {ka::slot::kIfclkSource0 + k});
  EXPECT_EQ(m().ifclk_sync, 2u << (2 * 3));
  EXPECT_EQ(m().ifclk_sync_out, 1u << 3);
  EXPECT_EQ(m().ifclk_grant, 1u << 3);
  m().ifclk_request = 8;
  Vsim_top::_multiclk__TOP__434(syms());
  EXPECT_EQ(m().ifclk_sync_in, 8);
}

TEST_F(Interface, InstructionDecodeClasses) {
  struct Case {
    uint8_t opcode, cls, len, wide;
  };
  const Case cases[] = {
      {0x00, 0x01, 1, 0}, {0x20, 0x02, 1, 0}, {0x40, 0x04, 1, 0}, {0x60, 0x08, 1, 0},
      {0x80, 0x10, 4, 1}, {0xA0, 0x40, 1, 1}, {0xC0, 0x20, 1, 1}, {0xE0, 0x80, 1, 1}, {0xE4, 0x80, 4, 1},
  };
  for (const auto& c : cases) {
    m().gdx_opcode = c.opcode;
    ka::progif::decodeInstruction(m(), {});
    EXPECT_EQ(m().dbgif_class, c.cls) << "opcode 0x" << std::hex << +c.opcode;
    EXPECT_EQ(m().dbgif_len, c.len) << "opcode 0x" << std::hex << +c.opcode;
    EXPECT_EQ(m().dbgif_wide, c.wide) << "opcode 0x" << std::hex << +c.opcode;
    EXPECT_EQ(m().dbgif_insn, c.opcode);
  }
  // The replacement byte of the instruction, and the responses.
  m().dbgif_alt_sel = m().dbgif_alt_on = 1;
  m().dbgif_alt_word = 0xE4 << 1;
  ka::progif::decodeInstruction(m(), {false, false, false, 2u << 16});
  EXPECT_EQ(m().dbgif_insn, 0xE4);
  EXPECT_EQ(m().dbgif_resp, 0x65);
  ka::progif::decodeInstruction(m(), {false, false, false, 7u << 16});
  EXPECT_EQ(m().dbgif_resp, 3);
}

// The text a programming tool reads: set once at start-up, untouched by the
// resets of the configuration, the interface and its system side.
TEST_F(Interface, SystemInformationSurvivesEveryReset) {
  Vsim_top::_initial__TOP__1(syms());
  Vsim_top::_settle__TOP__3(syms());
  uint32_t before[8];
  std::memcpy(before, m().system_info_block, sizeof(before));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(before), 32),
            std::string("kivoQIX P:0D:0-3M2 (10.59B17.0)", 32));
  setLine(13, true);
  rise(&Vsim_top::_sequent__TOP__466, ka::slot::kResetLine13);
  setLine(13, false);
  domainReset();
  setLine(10, true);
  rise(&Vsim_top::_sequent__TOP__309, ka::slot::kResetLine10);
  EXPECT_EQ(std::memcmp(before, m().system_info_block, sizeof(before)), 0);
}

}  // namespace
