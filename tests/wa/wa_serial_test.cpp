// WA serial unit: loopback of pin 10 into pin 11 for every character size
// with and without parity, the receive queue and its overrun, receiver
// disable, frame and parity errors, the clocked master mode, and one program
// that uses the timer, the transmitter and a pin change together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

// Drives pin 11 as a serial line, through host pokes of the pin-input
// register after every cycle: either as a copy of pin 10 (loopback) or from
// a list of levels, each held for `cyclesPerBit` cycles.
class SerialLine {
 public:
  explicit SerialLine(WaDevice& d) : d_(d) { d.device().addCycleCallback(&SerialLine::onCycle, this); }
  void loopback() { loop_ = true; }
  // Queues one asynchronous frame: start bit, `bits` data bits (least
  // significant first), an optional parity bit, and a stop bit at `stop`.
  void frame(unsigned value, unsigned bits, int parity = -1, unsigned stop = 1, unsigned idle = 2) {
    levels_.push_back(0);
    for (unsigned i = 0; i < bits; ++i) levels_.push_back((value >> i) & 1u);
    if (parity >= 0) levels_.push_back(static_cast<unsigned>(parity));
    levels_.push_back(stop);
    for (unsigned i = 0; i < idle; ++i) levels_.push_back(1);
  }
  // Holds the line high (idle) for `bits` bit times.
  void hold(unsigned bits) { levels_.insert(levels_.end(), bits, 1u); }
  bool idle() const { return next_ >= levels_.size(); }
  unsigned cyclesPerBit = 16;
  // Also drives pin 9 as the bit clock: high in the first half of every
  // bit time, low (the sampling edge falls) in the second.
  bool driveClock = false;

 private:
  static void onCycle(Model*, void* user) { static_cast<SerialLine*>(user)->step(); }
  void step() {
    unsigned level = 1;
    if (loop_) {
      level = (d_.m().pin_input >> 10) & 1u;
    } else if (next_ < levels_.size()) {
      level = levels_[next_];
      if (++cycle_ == cyclesPerBit) {
        cycle_ = 0;
        ++next_;
      }
    }
    uint8_t port = static_cast<uint8_t>((d_.io(0x04) & 0x7u) | (level << 3));
    if (driveClock) port = static_cast<uint8_t>((port & ~0x2u) | (cycle_ < cyclesPerBit / 2 ? 0x2u : 0u));
    d_.pokeIo(0x04, port);
  }
  WaDevice& d_;
  bool loop_ = false;
  std::vector<unsigned> levels_;
  std::size_t next_ = 0;
  unsigned cycle_ = 0;
};

// The 8N1 frames in per-clock samples of a line, `bit` clocks a bit.
std::string decode(const std::vector<unsigned>& line, unsigned bit) {
  std::string text;
  for (std::size_t i = 1; i + 10 * bit < line.size(); ++i) {
    if (line[i - 1] == 1 && line[i] == 0) {
      unsigned v = 0;
      for (unsigned b = 0; b < 8; ++b) v |= line[i + bit / 2 + bit * (b + 1)] << b;
      text.push_back(static_cast<char>(v));
      i += 9 * bit;
    }
  }
  return text;
}

std::string hex(unsigned v) { return "0x" + [&] { char b[8]; std::snprintf(b, sizeof b, "%02X", v); return std::string(b); }(); }

TEST(WaSerial, LoopbackEverySizeAndParity) {
  const unsigned values[] = {0x155, 0x0AA, 0x1FF, 0x003};
  for (unsigned size = 0; size <= 4; ++size) {
    for (const unsigned parity : {0u, 2u, 3u}) {  // none, even, odd
      for (const unsigned value : values) {
        SCOPED_TRACE("size " + std::to_string(size) + " parity " + std::to_string(parity) + " value " + hex(value));
        WaDevice d;
        const unsigned c = (parity << 4) | ((size & 3u) << 1);
        const unsigned dreg = 0x18 | ((size >> 2) << 2) | ((value >> 8) & 1u);
        d.load("        ldi r16, " + hex(c) + "\n        out 0x0C, r16\n        ldi r16, " + hex(dreg) +
               "\n        out 0x0D, r16\n        ldi r16, " + hex(value & 0xFF) + R"(
        out 0x08, r16
wait:   skios 0x0E, 7
        bra wait
        in r20, 0x0E
        in r21, 0x0D
        in r22, 0x08
        in r23, 0x0E
done:   bra done
)");
        SerialLine line(d);
        line.loopback();
        d.reset();
        ASSERT_TRUE(d.runUntil(400, [&] { return d.pc() == d.symbol("done"); }));
        const unsigned mask = size >= 4 ? 0x1FF : (1u << (5 + size)) - 1u;
        EXPECT_EQ(d.reg(22) | (((d.reg(21) >> 1) & 1u) << 8), value & mask);
        EXPECT_EQ(d.reg(20) & 0x1Cu, 0u) << "no frame, overrun or parity error";
        EXPECT_EQ(d.reg(23) & 0x80u, 0u) << "the read emptied the queue";
      }
    }
  }
}

// The bit timing on pin 10: a 5-bit character with even parity and two stop
// bits at divider 2 (each bit 48 clocks).
TEST(WaSerial, TransmitFrameOnPinTen) {
  WaDevice d;
  d.load(R"(
        ldi r16, 2
        out 0x09, r16
        ldi r16, 0x28       ; even parity, two stop bits, 5 bits
        out 0x0C, r16
        ldi r16, 0x08
        out 0x0D, r16
        ldi r16, 0x0B       ; 01011: parity 1
        out 0x08, r16
loop:   bra loop
)");
  d.reset();
  std::vector<unsigned> pin;
  for (int i = 0; i < 1000; ++i) {
    d.cycle(1);
    pin.push_back((d.m().pin_input >> 10) & 1u);
  }
  std::size_t start = 0;
  while (start < pin.size() && pin[start] == 1) ++start;
  ASSERT_LT(start + 9 * 48, pin.size());
  const unsigned expected[] = {0, 1, 1, 0, 1, 0, 1, 1, 1};  // start, 5 data, parity, 2 stop
  for (unsigned bit = 0; bit < 9; ++bit) EXPECT_EQ(pin[start + bit * 48 + 24], expected[bit]) << "bit " << bit;
  EXPECT_EQ(d.io(0x0E) & 0x40u, 0x40u) << "transmit complete";
}

// Two characters written back to back at a slow baud rate both leave: the
// second waits while the first is staged, and neither is lost.
TEST(WaSerial, BackToBackWritesAtASlowBaudRate) {
  WaDevice d;
  d.load(R"(
        ldi r16, 20
        out 0x09, r16       ; a bit is 21 x 16 clocks
        ldi r16, 0x08
        out 0x0D, r16
        ldi r16, 0x41
        out 0x08, r16
        ldi r16, 0x42
        out 0x08, r16
        ldi r16, 0x43
        out 0x08, r16       ; lost: both places are taken
        in r20, 0x0E
loop:   bra loop
)");
  d.reset();
  std::vector<unsigned> pin;
  for (int i = 0; i < 2 * 10 * 336 + 800; ++i) {
    d.cycle(1);
    pin.push_back((d.m().pin_input >> 10) & 1u);
  }
  EXPECT_EQ(decode(pin, 336), "AB");
  EXPECT_EQ(d.reg(20) & 0x20u, 0u) << "data register not empty after two writes";
}

// Two characters wait in the queue and a third in the shift register; a
// fourth that starts shifting in loses the third and marks the next entry.
TEST(WaSerial, QueueOverrun) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x10
        out 0x0D, r16       ; receiver on, 8 bits
wait:   skios 0x00, 0       ; the test raises pin 0 when all frames are sent
        bra wait
        in r20, 0x0E
        in r21, 0x08
        in r22, 0x0E
        in r23, 0x08
        in r24, 0x0E
        in r25, 0x08
        in r26, 0x0E
done:   bra done
)");
  SerialLine line(d);
  line.hold(4);  // while the firmware enables the receiver
  for (unsigned v : {0x11u, 0x22u, 0x33u, 0x44u}) line.frame(v, 8);
  d.reset();
  ASSERT_TRUE(d.runUntil(4000, [&] { return line.idle(); }));
  d.cycle(40);
  d.pokeIo(0x00, 0x01);
  ASSERT_TRUE(d.runUntil(200, [&] { return d.pc() == d.symbol("done"); }));
  EXPECT_EQ(d.reg(21), 0x11);
  EXPECT_EQ(d.reg(20) & 0x88u, 0x80u);
  EXPECT_EQ(d.reg(23), 0x22);
  EXPECT_EQ(d.reg(25), 0x44) << "0x33 was lost";
  EXPECT_EQ(d.reg(24) & 0x08u, 0x08u) << "the entry after the loss carries the overrun";
  EXPECT_EQ(d.reg(26) & 0x80u, 0u);
}

// Frame error, parity error, and the flush when the receiver is disabled.
TEST(WaSerial, ErrorsAndReceiverDisable) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x26       ; even parity, 8 bits
        out 0x0C, r16
        ldi r16, 0x10
        out 0x0D, r16
wait:   skios 0x00, 0
        bra wait
        in r20, 0x0E        ; first frame: stop bit 0
        in r21, 0x08
        in r22, 0x0E        ; second frame: parity wrong
        in r23, 0x08
        in r24, 0x0E        ; third frame, kept
        ldi r16, 0x00
        out 0x0D, r16       ; receiver off: the queue empties
        nop
        nop
        in r25, 0x0E
        in r26, 0x08
done:   bra done
)");
  SerialLine line(d);
  line.hold(4);
  line.frame(0x5A, 8, 0, 0);  // parity right (four ones), stop bit 0
  line.frame(0x5A, 8, 1);     // parity wrong
  d.reset();
  ASSERT_TRUE(d.runUntil(3000, [&] { return line.idle(); }));
  d.cycle(40);
  EXPECT_EQ(d.io(0x0E) & 0x10u, 0x10u) << "the debugger sees the head's frame error";
  d.pokeIo(0x00, 0x01);
  ASSERT_TRUE(d.runUntil(200, [&] { return d.pc() == d.symbol("done"); }));
  EXPECT_EQ(d.reg(20) & 0x14u, 0x10u) << "frame error only";
  EXPECT_EQ(d.reg(21), 0x5A);
  EXPECT_EQ(d.reg(22) & 0x14u, 0x04u) << "parity error only";
  EXPECT_EQ(d.reg(23), 0x5A);
  EXPECT_EQ(d.reg(24) & 0x80u, 0u);
  EXPECT_EQ(d.reg(25) & 0x90u, 0u) << "flushed: nothing received, no frame error";
  EXPECT_EQ(d.reg(26), 0);
}

// Clocked master mode: 0x80 leaves most significant bit first on pin 10,
// with the clock on pin 9; the loopback receives it back.
TEST(WaSerial, ClockedMasterMode) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x02
        out 0x05, r16       ; pin 9 output: the clock
        ldi r16, 1
        out 0x09, r16
        ldi r16, 0xC0       ; mode 3, most significant bit first
        out 0x0C, r16
        ldi r16, 0x18
        out 0x0D, r16
        ldi r16, 0x81
        out 0x08, r16
wait:   skios 0x0E, 7
        bra wait
        in r20, 0x08
done:   bra done
)");
  SerialLine line(d);
  line.loopback();
  d.reset();
  unsigned clockEdges = 0, last = 0, first = 2;
  ASSERT_TRUE(d.runUntil(400, [&] {
    const unsigned clk = (d.m().pin_input >> 9) & 1u;
    if (clk && !last) {
      ++clockEdges;
      if (first == 2) first = (d.m().pin_input >> 10) & 1u;
    }
    last = clk;
    return d.pc() == d.symbol("done");
  }));
  EXPECT_EQ(first, 1u) << "most significant bit first";
  EXPECT_EQ(clockEdges, 8u);
  EXPECT_EQ(d.reg(20), 0x81);
}

// Synchronous mode with the clock from outside on pin 9: a frame clocked in
// by the host, one bit per clock period; the start flag comes with it.
TEST(WaSerial, SynchronousReceiveWithExternalClock) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x46       ; mode 1, 8 bits
        out 0x0C, r16
        ldi r16, 0x10
        out 0x0D, r16
wait:   skios 0x0E, 7
        bra wait
        in r20, 0x0B
        in r21, 0x08
        in r22, 0x0E
done:   bra done
)");
  SerialLine line(d);
  line.driveClock = true;
  line.hold(3);
  line.frame(0xC5, 8);
  d.reset();
  ASSERT_TRUE(d.runUntil(600, [&] { return d.pc() == d.symbol("done"); }));
  EXPECT_EQ(d.reg(21), 0xC5);
  EXPECT_EQ(d.reg(20) & 0x40u, 0x40u) << "start flag";
  EXPECT_EQ(d.reg(22) & 0x1Cu, 0u);
}

// Transmit complete on vector 15 after the last frame; the handler clears
// the enable. Multi-processor mode drops a frame whose ninth bit is 0.
TEST(WaSerial, TransmitCompleteAndMultiProcessorFilter) {
  WaDevice d;
  d.load(R"(
        .org 0
        bra start
        .org 30
        bra txc
start:  ldi r16, 0x06
        out 0x0C, r16       ; 9 bits with size bit 2
        ldi r16, 0x01
        out 0x0E, r16       ; multi-processor mode
        ldi r16, 0x5C       ; transmit-complete interrupt, rx, tx, size bit 2, ninth bit 0
        out 0x0D, r16
        ldi r16, 0x12
        out 0x08, r16       ; ninth bit 0: dropped
        fset 7
w1:     skeq r18, r19
        bra next
        bra w1
next:   ldi r16, 0x5D       ; ninth bit 1
        out 0x0D, r16
        ldi r16, 0x34
        out 0x08, r16
w2:     skios 0x0E, 7
        bra w2
        in r20, 0x08
        in r21, 0x0D
done:   bra done
txc:    inc r18
        inc r19
        inc r19
        reti
)");
  SerialLine line(d);
  line.loopback();
  d.reset();
  ASSERT_TRUE(d.runUntil(1200, [&] { return d.pc() == d.symbol("done"); }));
  EXPECT_EQ(d.reg(20), 0x34) << "the first frame was dropped";
  EXPECT_EQ(d.reg(21) & 0x02u, 0x02u) << "ninth bit";
  d.cycle(60);
  EXPECT_EQ(d.reg(18), 2) << "one transmit-complete entry per frame";
}

// Timer interrupt, serial transmit on data-empty interrupts and a pin
// change, all in one program: the timer handler counts overflows, the
// data-empty handler sends "ABC", the pin-change handler counts the host's
// pokes of pin 7.
TEST(WaSerial, TimerTransmitAndPinChangeTogether) {
  WaDevice d;
  d.load(R"(
        .org 0
        bra start
        .org 4
        bra pcint
        .org 10
        bra tovf
        .org 28
        bra udre
start:  ldi r16, 0x80
        out 0x0F, r16       ; pin 7 changes
        ldi r16, 1
        out 0x12, r16
        ldi r16, 0
        out 0x23, r16
        ldi r16, 199
        out 0x22, r16       ; TOP = 199
        ldi r16, 0x01
        out 0x2B, r16       ; overflow interrupt
        ldi r16, 0x02
        out 0x2E, r16
        ldi r16, 0x19
        out 0x2D, r16       ; WGM 14, every clock: overflow every 200
        ldi r16, 0x28       ; data-empty interrupt, transmitter
        out 0x0D, r16
        fset 7
loop:   bra loop
pcint:  inc r17
        reti
tovf:   inc r18
        reti
udre:   cmpi r19, 3
        bfc 1, send
        ldi r16, 0x08       ; all sent: data-empty interrupt off
        out 0x0D, r16
        reti
send:   ldi r16, 0x41
        add r16, r19
        out 0x08, r16
        inc r19
        reti
)");
  d.reset();
  std::vector<unsigned> pin;
  for (int i = 0; i < 2000; ++i) {
    if (i == 300 || i == 900) d.pokeIo(0x00, i == 300 ? 0x80 : 0x00);
    d.cycle(1);
    pin.push_back((d.m().pin_input >> 10) & 1u);
  }
  EXPECT_EQ(decode(pin, 16), "ABC");
  EXPECT_EQ(d.reg(17), 2) << "two pin changes";
  EXPECT_GE(d.reg(18), 8);
  EXPECT_LE(d.reg(18), 10) << "an overflow every 200 clocks";
}

}  // namespace
}  // namespace wa_test
