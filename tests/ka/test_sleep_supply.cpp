// Sleep-control register, sleep-controller flags and the supply-monitor
// registers written through the IO bus.
#include <gtest/gtest.h>

#include <cstdint>

#include "test_nvm_support.h"

namespace {

constexpr uint32_t kWriteQualifier = 1u << 5;

class SleepSupply : public ka_test::KaUnitTest {
 protected:
  void sleepEdge() { rise(&Vsim_top::slpctrl_register, ka::slot::kSlpctrlClock); }
  void mainEdge() {
    rise(&Vsim_top::mon_status_update, ka::slot::kMainClock);
    rise(&Vsim_top::mon_ctrl_update, ka::slot::kMainClock);
  }
};

TEST_F(SleepSupply, SleepControlNeedsOnlyStrobeAndSelect) {
  ioWrite(6, 0x50, 0x05, 0);  // no write qualifier
  sleepEdge();
  EXPECT_EQ(m().slpctrl_enable, 1);
  EXPECT_EQ(m().slpctrl_mode, 2);
  ioWrite(6, 0x51, 0x00, kWriteQualifier);  // another offset
  sleepEdge();
  EXPECT_EQ(m().slpctrl_enable, 1);
  setLine(9, true);
  sleepEdge();
  EXPECT_EQ(m().slpctrl_enable, 0);
  EXPECT_EQ(m().slpctrl_mode, 0);
}

TEST_F(SleepSupply, SleepControllerFlags) {
  m().slpctrl_event_enable = 1;
  m().slpctrl_event = 1;
  m().slpctrl_state_in = 1;
  rise(&Vsim_top::slpctrl_flags, ka::slot::kSlpctrlClock);
  EXPECT_EQ(m().slpctrl_flag, 1);
  EXPECT_EQ(m().slpctrl_state_copy, 1);
  m().slpctrl_event = 0;
  rise(&Vsim_top::slpctrl_flags, ka::slot::kSlpctrlClock);
  EXPECT_EQ(m().slpctrl_flag, 1) << "holds without an event";
  m().slpctrl_event_enable = 0;
  rise(&Vsim_top::slpctrl_flags, ka::slot::kSlpctrlClock);
  EXPECT_EQ(m().slpctrl_flag, 0);
  setLine(10, true);
  rise(&Vsim_top::slpctrl_flags, ka::slot::kResetLine10);
  EXPECT_EQ(m().slpctrl_state_copy, 0);
}

TEST_F(SleepSupply, MonitorResetValuesAndWrites) {
  setLine(13, true);
  rise(&Vsim_top::mon_ctrl_update, ka::slot::kResetLine13);
  EXPECT_EQ(m().mon_ctrl81, 0);
  EXPECT_EQ(m().mon_ctrl82, 4);
  EXPECT_EQ(m().mon_ctrl91, 62);
  EXPECT_EQ(m().mon_ctrl92, 16);
  setLine(13, false);
  struct Case {
    unsigned slave;
    uint32_t address;
    uint8_t data;
    uint8_t Vsim_top::*field;
    uint8_t expected;
  };
  const Case cases[] = {
      {12, 0x81, 0xFF, &Vsim_top::mon_ctrl81, 7},
      {12, 0x82, 0x03, &Vsim_top::mon_ctrl82, 3},
      {13, 0x91, 0xFF, &Vsim_top::mon_ctrl91, 0x7F},
      {13, 0x92, 0xFF, &Vsim_top::mon_ctrl92, 0x1F},
  };
  for (const Case& c : cases) {
    ioWrite(c.slave, c.address, c.data, 0);
    mainEdge();
    EXPECT_NE(m().*c.field, c.expected) << "a plain write needs the write qualifier";
    ioWrite(c.slave, c.address, c.data, kWriteQualifier);
    mainEdge();
    EXPECT_EQ(m().*c.field, c.expected) << std::hex << c.address;
  }
  EXPECT_EQ(m().mon_ctrl91_copy, m().mon_ctrl91);
}

TEST_F(SleepSupply, WritingIo0x80ClearsTheStatusUnlessItIsHeld) {
  m().mon_status84 = 1;
  ioWrite(12, 0x80, 0x00, kWriteQualifier);
  setSlot(ka::slot::kMonStatusSet, 1);
  rise(&Vsim_top::mon_status_update, ka::slot::kMainClock);
  EXPECT_EQ(m().mon_status84, 1) << "the set net holds it";
  setSlot(ka::slot::kMonStatusSet, 0);
  rise(&Vsim_top::mon_status_update, ka::slot::kMainClock);
  EXPECT_EQ(m().mon_status84, 0);
  ioWrite(12, 0x84, 0x80, kWriteQualifier);
  rise(&Vsim_top::mon_status_update, ka::slot::kMainClock);
  EXPECT_EQ(m().mon_status84, 1);
}

TEST_F(SleepSupply, ModeZeroFlag) {
  m().mon_mode80 = 2;
  ioWrite(12, 0x80, 0x08, kWriteQualifier);
  mainEdge();
  EXPECT_EQ(m().mon_mode80_zero, 0);
  ioWrite(12, 0x80, 0xF3, kWriteQualifier);  // bits 2-3 clear
  mainEdge();
  EXPECT_EQ(m().mon_mode80_zero, 1);
  m().mon_mode80_next = 0;
  rise(&Vsim_top::mon_mode_commit, ka::slot::kMainClock);
  EXPECT_EQ(m().mon_mode80, 0);
}

}  // namespace
