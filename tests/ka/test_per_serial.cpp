// The serial port's KA binding at its core clock: while the debugger holds
// the CPU the port freezes (baud generator, transmitter, receiver, flags,
// and reads do not pop the buffer) unless IO 0x080B bit 0 keeps it running.
#include "families/ka/units/cpu_logic.h"
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

constexpr unsigned kCoreClock = 57;

class SerialUnit : public PerTest {
 protected:
  // One core-clock edge, the port's blocks in the pass's order.
  void coreEdge(uint32_t slotWord = 0) {
    ka::setIoSlotWord(m, 34, slotWord);
    rise(&Vsim_top::_sequent__TOP__68, {kCoreClock});
    level(kCoreClock, 1);
    rise(&Vsim_top::_sequent__TOP__183, {kCoreClock});
    level(kCoreClock, 0);
    ka::setIoSlotWord(m, 34, 0);
  }
};

TEST_F(SerialUnit, FreezesWhileTheDebuggerHoldsTheCpu) {
  for (uint8_t runWhileHalted : {0, 1}) {
    SCOPED_TRACE(int(runWhileHalted));
    m.uart_ctrl_b = 0xC0;  // receiver and transmitter on
    m.uart_ctrl_c = 0x03;
    m.uart_baud = 0x0100;  // a sample tick every 4 core clocks
    m.uart_baud_count = 3;
    m.uart_tx_state = 3;
    m.uart_tx_prescale = 0;
    m.uart_tx_shift = 0x3AA;
    m.uart_rx_fifo[0] = 0x041;
    m.uart_rx_fifo[1] = 0x500;
    m.uart_rx_head = 0x041;
    m.uart_rx_valid = 1;
    m.uart_rx_wr = 1;
    m.uart_rx_rd = 0;
    m.uart_debug_ctrl = runWhileHalted;
    m.debug_halt = 1;
    // A CPU read of the receive data register (slot word: select, read,
    // offset 0).
    coreEdge((1u << 7) | (1u << 9));
    for (int i = 0; i < 11; ++i) coreEdge();
    if (runWhileHalted) {
      EXPECT_NE(m.uart_tx_shift, 0x3AA);
      EXPECT_EQ(m.uart_rx_rd, 1) << "the read popped the buffer";
      EXPECT_EQ(m.uart_rx_valid, 0);
    } else {
      EXPECT_EQ(m.uart_baud_count, 3);
      EXPECT_EQ(m.uart_tx_state, 3);
      EXPECT_EQ(m.uart_tx_shift, 0x3AA);
      EXPECT_EQ(m.uart_rx_rd, 0) << "a read while frozen does not pop";
      EXPECT_EQ(m.uart_rx_valid, 1);
    }
  }
}

}  // namespace
