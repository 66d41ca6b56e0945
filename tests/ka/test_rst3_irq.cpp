// The interrupt controller: its control registers, the selection and status
// at the main-clock edge, and the acceptance handshake with the CPU.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/ka/units/irqctrl_logic.h"
#include "tests/ka/test_nvm_support.h"

namespace {

using namespace ka_test;
namespace irq = ka::irqctrl;

constexpr unsigned kIrqSlave = 15;
constexpr uint32_t kProtected = 1u << 1;

class Rst3Irq : public KaUnitTest {
 protected:
  Rst3Irq() { m().sreg_next = 0x80; }  // interrupts enabled
  // Vector v requests.
  void request(std::initializer_list<unsigned> vectors) {
    m().irq_request = 0;
    for (unsigned v : vectors) m().irq_request |= 1u << (v - 1);
  }
  void combos() {
    Vsim_top::irq_lines_update(syms());
    irq::accept(m());
  }
  // A main-clock edge: the controller's registers, then the core's entry
  // register (which the CPU keeps) from the acceptance before the edge.
  void mainEdge() {
    combos();
    irq::statusRegisters(m());
    m().irq_entry = m().irq_accept;
    m().reti_done = 0;
    combos();
  }
  // Accepts the pending interrupt and enters it; returns the vector address.
  uint16_t take() {
    combos();
    EXPECT_EQ(m().irq_accept, 1);
    mainEdge();  // the accepting edge
    EXPECT_EQ(m().irq_entry, 1);
    EXPECT_EQ(m().irq_accept, 0) << "no acceptance during the entry";
    const uint16_t vector = m().irq_vector;
    mainEdge();  // the entry's edge marks the level
    return vector;
  }
};

// Which conditions let an interrupt be accepted.
TEST_F(Rst3Irq, Acceptance) {
  struct Case {
    const char* name;
    uint8_t sreg, entry, more, stack, block;
    bool accepted;
  };
  const Case cases[] = {
      {"enabled", 0x80, 0, 0, 0, 0, true},       {"I flag clear", 0x00, 0, 0, 0, 0, false},
      {"entry running", 0x80, 1, 0, 0, 0, false}, {"multi-cycle", 0x80, 0, 1, 0, 0, false},
      {"push cycle", 0x80, 0, 0, 1, 0, false},    {"blocked", 0x80, 0, 0, 0, 1, false},
  };
  request({8});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().sreg_next = c.sreg;
    m().irq_entry = c.entry;
    m().more_cycles = c.more;
    m().stack_seq_state = c.stack;
    m().irq_block = c.block;
    combos();
    EXPECT_EQ(m().irq_accept, c.accepted ? 1 : 0);
  }
  request({1});
  m().sreg_next = 0x80;
  m().irq_entry = m().more_cycles = m().stack_seq_state = m().irq_block = 0;
  combos();
  EXPECT_EQ(m().irq_accept, 0) << "request line 0 never reaches the selection";
}

// Static priority, round robin, level 1 preempting level 0, and the status
// flags through entry and return.
TEST_F(Rst3Irq, PriorityAndStatus) {
  request({8, 20});
  EXPECT_EQ(take(), 16) << "vector 8 first (vectors at the start of the boot section end 0)";
  EXPECT_EQ(m().int_status, 0x01);
  combos();
  EXPECT_EQ(m().irq_accept, 0) << "a level-0 request waits while a level-0 handler runs";

  // Vector 20 raised to level 1 interrupts the level-0 handler.
  m().int_lvl1_vector = 20;
  EXPECT_EQ(take(), 40);
  EXPECT_EQ(m().int_status, 0x03);
  // Returns clear the highest level first.
  m().reti_done = 1;
  irq::statusRegisters(m());
  EXPECT_EQ(m().int_status, 0x01);
  m().reti_done = 1;
  irq::statusRegisters(m());
  EXPECT_EQ(m().int_status, 0x00);

  // Round robin: after vector 8 was served, vector 20 wins.
  m().int_lvl1_vector = 0;
  m().int_control_a = 1;
  m().reti_done = 0;
  EXPECT_EQ(take(), 16);
  EXPECT_EQ(m().int_rr_start, 8);
  m().reti_done = 1;
  irq::statusRegisters(m());
  EXPECT_EQ(take(), 40);
}

// The vector address: after the boot section or at the start of flash, and
// the compact numbering.
TEST_F(Rst3Irq, VectorAddress) {
  struct Case {
    const char* name;
    uint8_t control, bootEnd;
    unsigned vector, lvl1;
    uint16_t address;
  };
  const Case cases[] = {
      {"after the boot section", 0x00, 2, 8, 0, 0x100 + 16},
      {"start of flash", 0x40, 2, 8, 0, 16},
      {"compact, level 0", 0x60, 0, 8, 0, 6},
      {"compact, level 1", 0x60, 0, 20, 20, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().int_status = 0;
    m().int_control_a = c.control;
    m().section_boot_end = c.bootEnd;
    m().int_lvl1_vector = static_cast<uint8_t>(c.lvl1);
    request({c.vector});
    EXPECT_EQ(take(), c.address);
  }
}

// IO 0x0110: bits 5 and 6 only with the protection window open, bit 0
// always; IO 0x0113 the level-1 vector; reset line 9 clears them.
TEST_F(Rst3Irq, ControlRegisters) {
  ioWrite(kIrqSlave, 0x110, 0x61, 0);
  rise(&Vsim_top::_sequent__TOP__89, 76);
  EXPECT_EQ(m().int_control_a, 0x01);
  ioWrite(kIrqSlave, 0x110, 0x60, kProtected);
  rise(&Vsim_top::_sequent__TOP__89, 76);
  EXPECT_EQ(m().int_control_a, 0x60);
  ioWrite(kIrqSlave, 0x113, 0xFF, 0);
  rise(&Vsim_top::_sequent__TOP__89, 76);
  EXPECT_EQ(m().int_lvl1_vector, 31);
  ioWrite(kIrqSlave, 0x112, 0x09, 0);
  irq::statusRegisters(m());
  EXPECT_EQ(m().int_rr_start, 9);
  setLine(9, true);
  rise(&Vsim_top::_sequent__TOP__89, 76);
  irq::statusRegisters(m());
  EXPECT_EQ(m().int_control_a, 0);
  EXPECT_EQ(m().int_lvl1_vector, 0);
  EXPECT_EQ(m().int_rr_start, 0);
}

}  // namespace
