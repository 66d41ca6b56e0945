// Interrupt selection: pending vector, level-1 choice, rotating level-0
// priority, the CPU requests and the vector offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "test_nvm_support.h"

namespace {

class IrqSelect : public ka_test::KaUnitTest {
 protected:
  // Requests the listed vector numbers (vector v is request line v - 1).
  void request(std::initializer_list<unsigned> vectors) {
    m().irq_request = 0;
    for (unsigned v : vectors) m().irq_request |= 1u << (v - 1);
  }
  void select() { rise(&Vsim_top::irq_lines_update, ka::slot::kMainClock); }
};

TEST_F(IrqSelect, RotatingPriorityOfLevelZero) {
  struct Case {
    const char* what;
    std::initializer_list<unsigned> pending;
    uint8_t rrStart;
    uint8_t winner;
  };
  const Case cases[] = {
      {"nothing pending", {}, 0, 0},
      {"above the last served", {5, 9}, 5, 9},
      {"nothing above: lowest overall", {5, 9}, 9, 5},
      {"both above: the lower", {5, 9}, 4, 5},
      {"highest vector", {30}, 29, 30},
      {"request line 0 (vector 1) never takes part", {1}, 0, 0},
      {"wraps around from the top", {2, 30}, 30, 2},
  };
  for (const Case& c : cases) {
    request(c.pending);
    m().int_rr_start = c.rrStart;
    select();
    EXPECT_EQ(m().int_lvl0_vector, c.winner) << c.what;
    EXPECT_EQ(m().int_cpu_request & 1u, c.winner != 0 ? 1u : 0u) << c.what;
  }
}

TEST_F(IrqSelect, LevelOneVector) {
  struct Case {
    const char* what;
    uint8_t lvl1;
    std::initializer_list<unsigned> pending;
    uint8_t expected;
  };
  const Case cases[] = {
      {"raised vector pending", 7, {7, 3}, 7},
      {"raised vector not pending", 7, {3}, 0},
      {"vector 0 means none", 0, {2, 3}, 0},
      {"vector 1 has no pending bit", 1, {1, 2}, 0},
      {"highest vector number", 31, {30}, 0},
  };
  for (const Case& c : cases) {
    request(c.pending);
    m().int_lvl1_vector = c.lvl1;
    select();
    EXPECT_EQ(m().int_lvl1_pending, c.expected) << c.what;
    EXPECT_EQ((m().int_cpu_request >> 1) & 1u, c.expected != 0 ? 1u : 0u) << c.what;
  }
}

TEST_F(IrqSelect, ExecutingFlagsAndTheCpuBlock) {
  struct Case {
    const char* what;
    uint8_t status;
    bool block;
    uint8_t requests;
  };
  const Case cases[] = {
      {"free", 0x00, false, 3},
      {"level 0 executing", 0x01, false, 2},
      {"level 1 executing", 0x02, false, 0},
      {"third executing flag", 0x80, false, 0},
      {"CPU refuses", 0x00, true, 0},
  };
  for (const Case& c : cases) {
    request({4, 6});
    m().int_lvl1_vector = 6;
    m().int_status = c.status;
    m().irq_block = c.block;
    select();
    EXPECT_EQ(m().int_cpu_request, c.requests) << c.what;
  }
}

TEST_F(IrqSelect, VectorOffset) {
  struct Case {
    bool compact, oneWord;
    uint16_t offset;
  };
  const Case cases[] = {{false, false, 22}, {false, true, 11}, {true, false, 4}, {true, true, 2}};
  for (const Case& c : cases) {
    m().int_taken_vector = 11;
    m().int_taken_level = 2;
    m().int_control_a = c.compact ? 0x20 : 0x00;
    m().vector_size_flag = c.oneWord;
    select();
    EXPECT_EQ(m().int_vector_offset, c.offset) << c.compact << c.oneWord;
  }
}

TEST_F(IrqSelect, PendingVectorAndBitFifteenCopy) {
  m().irq_request = 0x3FFFFFFFu;
  select();
  EXPECT_EQ(m().irq_pending, 0x1FFFFFFFu);
  EXPECT_EQ(m().irq_request_b15, 1);
}

}  // namespace
