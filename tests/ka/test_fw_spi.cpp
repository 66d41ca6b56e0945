// Firmware on a booted KA device using its SPI (IO 0x0820): the prescaler's
// tick table, a host transfer with its pins and flag-clear sequence, the
// write collision, the received byte from the data-input pin, buffered mode
// with its overflow, the interrupt, and the drop from host to client on a
// low select pin.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/common/units/spi.h"
#include "families/ka/tables.h"
#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kResults = 0x3800;

TEST(SpiTable, EntriesAreOneWhenTheCountsLowBitsAreAllOne) {
  struct Entry {
    unsigned index;
    uint8_t value;
  };
  const Entry cases[] = {{0, 0}, {1, 1}, {7, 0}, {0xFF, 1}, {0x1FE, 1}, {0x08, 1}, {0x0A, 0}, {0x3A, 1}, {0x1F6, 0}};
  for (const Entry& e : cases) {
    EXPECT_EQ(kivo::units::spi::sckTableEntry(e.index), e.value) << e.index;
    EXPECT_EQ(__Vtable12_sim_top__DOT__ISYNT__DOT__i_spi__DOT__spimaster_sck[e.index], e.value) << e.index;
  }
  for (unsigned i = 0; i < 512; ++i)
    EXPECT_EQ(kivo::units::spi::sckTableEntry(i), __Vtable12_sim_top__DOT__ISYNT__DOT__i_spi__DOT__spimaster_sck[i]) << i;
}

class FwSpi : public ::testing::Test {
 protected:
  Core& core() { return *h.device().getCore(0); }
  uint8_t io(unsigned address) {
    unsigned char b = 0xEE;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_IO), 1);
    return b;
  }
  void pokeIo(unsigned address, uint8_t v) { EXPECT_EQ(core().writeMemory(address, 1, &v, SEG_IO), 1); }
  bool pin(unsigned n) { return (h.m().pin_out_levels >> n) & 1u; }
  void runToDone(int limit = 4000) {
    ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), limit));
    for (int i = 0; i < 4; ++i) h.cycle();
  }
  KaCpuHarness h;
};

TEST_F(FwSpi, FlagsReadDataRegisterEmptyAfterReset) {
  h.load(".org 0\nloop: bra loop\n");
  h.cycle();
  EXPECT_EQ(io(0x0823), 0x20);
  for (unsigned a : {0x0820u, 0x0821u, 0x0822u, 0x0824u}) EXPECT_EQ(io(a), 0x00) << std::hex << a;
}

// A host transfer in mode 0 at main clock / 4: PA1 (MOSI), PA3 (SCK) as
// outputs; the byte goes out most significant bit first, the flag comes
// after eight clock periods; a write during the transfer collides.
TEST_F(FwSpi, HostTransferSendsTheByteAndRaisesTheFlag) {
  h.load(R"(
        .org 0
        ldi r16, 0x0A
        st  [0x0401], r16
        ldi r16, 0x04
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r16, 0xA5
        st  [0x0824], r16
        ldi r16, 0x11
        st  [0x0824], r16
        ld  r17, [0x0823]
        st  [0x3800], r17
wait:   ld  r17, [0x0823]
        skbs r17, 7
        bra wait
        st  [0x3801], r17
        ld  r18, [0x0824]
        st  [0x3802], r18
        ld  r17, [0x0823]
        st  [0x3803], r17
done:   bra done
)");
  // Record MOSI at each rising SCK edge.
  ASSERT_TRUE(runUntil(h, 400, [&] { return h.m().spi_busy != 0; }));
  std::string bits;
  bool prev = pin(3);
  long cycles = 0;
  while (bits.size() < 8 && cycles < 200) {
    h.cycle(), ++cycles;
    const bool sck = pin(3);
    if (sck && !prev) bits += pin(1) ? '1' : '0';
    prev = sck;
  }
  EXPECT_EQ(bits, "10100101");
  ASSERT_TRUE(runUntil(h, 100, [&] { ++cycles; return (io(0x0823) & 0x80) != 0; }));
  EXPECT_NEAR(cycles, 8 * 4, 4);
  runToDone();
  EXPECT_EQ(h.sram(kResults + 0) & 0x40, 0x40);  // the second write collided
  EXPECT_EQ(h.sram(kResults + 1) & 0xC0, 0xC0);
  EXPECT_EQ(h.sram(kResults + 2), 0x00);         // MISO undriven: 0
  EXPECT_EQ(h.sram(kResults + 3) & 0xC0, 0x00);  // status then data read cleared both
}

// The host's data output in a mode that samples on the first edge (phase 0)
// idles high before and after a transfer and carries the bits during it; in
// phase 1 it shows the next bit of the shift register throughout.
TEST_F(FwSpi, HostDataOutputIdlesHighInPhaseZero) {
  struct Case {
    uint8_t mode;
    bool idleBefore, idleAfter;
  };
  const Case cases[] = {{0, true, true}, {2, true, true}, {1, false, false}, {3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    KaCpuHarness k;
    k.load(R"(
        .org 0
        ldi r16, 0x0A
        st  [0x0401], r16
        ld  r16, [0x3810]
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r20, 40
pause:  dec r20
        bfc 1, pause
        ldi r16, 0x00
        st  [0x0824], r16
wait:   ld  r17, [0x0823]
        skbs r17, 7
        bra wait
done:   bra done
)");
    k.setSram(0x3810, static_cast<uint8_t>(0x04 | c.mode));
    auto mosi = [&k] { return ((k.m().pin_out_levels >> 1) & 1u) != 0; };
    ASSERT_TRUE(runUntil(k, 400, [&] { return (k.m().spi_ctrl_a & 1u) != 0; }));
    for (int i = 0; i < 10; ++i) k.cycle();
    EXPECT_EQ(mosi(), c.idleBefore);
    ASSERT_TRUE(runUntil(k, 400, [&] { return k.m().spi_busy != 0; }));
    k.cycle();
    EXPECT_FALSE(mosi()) << "a transfer of 0x00";
    ASSERT_TRUE(k.runTo(static_cast<uint32_t>(k.symbol("done")), 400));
    for (int i = 0; i < 4; ++i) k.cycle();
    EXPECT_EQ(mosi(), c.idleAfter);
  }
}

// The byte received is the data-input pin's level: PA2 held high gives 0xFF.
// Reading the data register without reading the flags first leaves the
// flag set.
TEST_F(FwSpi, ReceivedByteIsTheDataInputPin) {
  h.load(R"(
        .org 0
        ldi r16, 0x04
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r16, 0x00
        st  [0x0824], r16
        ldi r20, 60
pause:  dec r20
        bfc 1, pause
        ld  r18, [0x0824]
        st  [0x3800], r18
        ld  r17, [0x0823]
        st  [0x3801], r17
done:   bra done
)");
  pokeIo(0x0408, 0x04);
  runToDone();
  EXPECT_EQ(h.sram(kResults + 0), 0xFF);
  EXPECT_EQ(h.sram(kResults + 1) & 0x80, 0x80);
}

// Buffered mode: three received bytes fill the head, the first level and
// the shift register; a fourth transfer loaded sets the overflow flag.
TEST_F(FwSpi, BufferedModeOverflowsOnTheFourthLoadedTransfer) {
  h.load(R"(
        .org 0
        ldi r16, 0x84
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r20, 4
send:   ldi r16, 0x5A
        st  [0x0824], r16
wdre:   ld  r17, [0x0823]
        skbs r17, 5
        bra wdre
        dec r20
        bfc 1, send
        ldi r20, 80
pause:  dec r20
        bfc 1, pause
        ld  r17, [0x0823]
        st  [0x3800], r17
done:   bra done
)");
  runToDone(8000);
  EXPECT_EQ(h.sram(kResults) & 0x81, 0x81);  // receive complete and overflow
}

// With the select pin enabled and PA4 low, host mode drops to client mode;
// a running transfer ends.
TEST_F(FwSpi, LowSelectPinTurnsTheHostIntoAClient) {
  h.load(R"(
        .org 0
        ldi r16, 0x04
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r16, 0x00
        st  [0x0821], r16
        ld  r17, [0x0820]
        st  [0x3800], r17
        ldi r16, 0x84
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r16, 0x80
        st  [0x0821], r16
        ld  r17, [0x0820]
        st  [0x3801], r17
        ld  r17, [0x0823]
        st  [0x3802], r17
done:   bra done
)");
  runToDone();
  EXPECT_EQ(h.sram(kResults + 0), 0x01);
  EXPECT_EQ(h.sram(kResults + 1), 0x01);
  EXPECT_EQ(h.sram(kResults + 2) & 0x10, 0x10);  // buffered mode: select-pin flag
}

// A client (mode 0) clocked by the test on PA3 with its select pin PA4 low
// takes the byte from PA1 most significant bit first and raises its flag
// after the eighth clock.
TEST_F(FwSpi, ClientReceivesAByteClockedOnItsPins) {
  h.load(R"(
        .org 0
        ldi r16, 0x01
        st  [0x0820], r16
done:   bra done
)");
  for (int i = 0; i < 20; ++i) h.cycle();
  const uint8_t byte = 0xB4;
  for (int b = 7; b >= 0; --b) {
    const uint8_t mosi = ((byte >> b) & 1u) ? 0x02 : 0x00;
    pokeIo(0x0408, mosi);
    for (int i = 0; i < 6; ++i) h.cycle();
    pokeIo(0x0408, mosi | 0x08);
    for (int i = 0; i < 6; ++i) h.cycle();
  }
  pokeIo(0x0408, 0x00);
  for (int i = 0; i < 8; ++i) h.cycle();
  EXPECT_EQ(io(0x0823) & 0x80, 0x80);
  EXPECT_EQ(io(0x0824), byte);
}

// The interrupt (vector 26) of the normal-mode flag.
TEST_F(FwSpi, TransferCompleteInterrupt) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x68
        jmp isr
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 0x04
        st  [0x0821], r16
        ldi r16, 0x21
        st  [0x0820], r16
        ldi r16, 0x01
        st  [0x0822], r16
        fset 7
        ldi r16, 0x3C
        st  [0x0824], r16
done:   bra done
isr:    push r16
        ld  r16, [0x0823]
        ld  r16, [0x0824]
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        pop r16
        reti
)");
  for (int i = 0; i < 300; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults), 1);
  EXPECT_EQ(io(0x0823) & 0x80, 0x00);
}

}  // namespace
}  // namespace ka_test
