// Clock selection, prescaler, clock gating and the sleep controller.
//
// Sources: source 1 is the main oscillator (clock_inputs bit 0), source 2
// the slow oscillator (bit 2); the external clock on pin 0 (source 3) is not
// modelled, so its select synchroniser stays 0. Each select bit of IO 0x37
// (value 0 source 1, value 1 source 2) passes a two-stage synchroniser on its
// own source clock, cleared while the clock-switch reset (model_status bit 0)
// is set; the system clock SC is the OR of each source AND its synchronised
// select. The prescaler (IO 0x36: value 0 divides by 1, value 1 and 8-15 by
// 2, values 2-7 by 4 to 128) counts falling SC edges; the base clock K is SC
// while the count is 0 (always, when dividing by 1).
//
// Gated clocks (clock_tree), from the clock requests R and the stop mask M of
// IO 0x35 (bit 0 timer, bit 1 ADC, bit 2 serial unit): bits 4:0 = R0,
// bit 5 = R3, bit 6 = R1|M6, bit 7 = R1, bit 8 = R2, bit 9 = R2|M9, bit 10
// (CPU) = R3, bit 11 = R4, bit 12 = R2|M12. A stopped clock is held at 1.
//
// Sleep controller (IO 0x3A: bit 0 sleep enable, bits 3:1 mode; clocked by
// clock_tree bit 1, cleared while reset is active): state 1 is active; a
// sleep instruction with the enable set moves it to 2 (mode 0), 3 (mode 1) or
// 4-7 (modes 2-5); any pending interrupt wakes it through 8, 9, 10 (clocks
// running, core still held) and 11 back to 1. Mode 0 holds the CPU clock;
// mode 1 and modes 2-5 also the port, timer and serial clocks.
#include "families/wa/units/units.h"

namespace wa {
namespace {

// Prescaler division for the IO 0x36 value.
inline unsigned division(uint8_t value) {
  value &= 0xF;
  if (value == 0) return 1;
  if (value >= 2 && value <= 7) return 1u << value;  // 2 -> 4 ... 7 -> 128
  return 2;
}

// The select of source `index` (0 main, 1 slow) that IO 0x37 asks for.
inline uint8_t selectBit(const Vsim_top& m, unsigned index) { return (m.clock_select & 3u) == index ? 1 : 0; }

}  // namespace

void clockNetwork(Vsim_top& m) {
  const uint8_t s1 = m.clock_inputs & 1u;
  const uint8_t s2 = (m.clock_inputs >> 2) & 1u;
  if (status(m, 0)) m.clock_select_sync[0] = m.clock_select_sync[1] = m.clock_select_sync[2] = 0;
  const uint8_t sc = static_cast<uint8_t>((s1 & (m.clock_select_sync[0] >> 1)) | (s2 & (m.clock_select_sync[1] >> 1)));
  m.sys_clock = sc & 1u;
  const uint8_t enable = (division(m.clock_prescaler) == 1 || m.prescaler_count == 0) ? 1 : 0;
  m.clock_gate_field = static_cast<uint8_t>((enable << 1) | m.sys_clock);
  const uint8_t k = m.clock_gate_field == 3 ? 1 : 0;

  // Sleep modes 2 to 5 stop what mode 1 stops.
  const uint16_t ce = m.clock_enable;
  const uint8_t ce1 = (ce >> 1) & 1u;
  const uint8_t ce2 = (ce & 0x7Cu) ? 1 : 0;
  const uint8_t q = static_cast<uint8_t>(((ce >> 7) & 1u) | k);
  m.clock_sources = static_cast<uint8_t>(k | (q << 1) | ((q | ce2) << 2) | ((q | ce1 | ce2) << 3));

  uint16_t stop = 0;
  if (m.power_reduction & 1u) stop |= 0xFBF;
  if (m.power_reduction & 2u) stop |= 0x040;
  if (m.power_reduction & 4u) stop |= 0x1000;
  m.module_clock_stop = stop;

  const unsigned r0 = m.clock_sources & 1u, r1 = (m.clock_sources >> 1) & 1u;
  const unsigned r2 = (m.clock_sources >> 2) & 1u, r3 = (m.clock_sources >> 3) & 1u;
  const unsigned r4 = (m.clock_sources >> 4) & 1u;
  uint16_t tree = static_cast<uint16_t>(r0 * 0x1Fu);
  tree |= r3 << 5;
  tree |= (r1 | ((stop >> 6) & 1u)) << 6;
  tree |= r1 << 7;
  tree |= r2 << 8;
  tree |= (r2 | ((stop >> 9) & 1u)) << 9;
  tree |= r3 << 10;
  tree |= r4 << 11;
  tree |= (r2 | ((stop >> 12) & 1u)) << 12;
  m.clock_tree = tree;

  m.clock_nets = static_cast<uint8_t>(s1 | (s2 << 2) | ((m.pin_input & 1u) ? 0x78u : 0u));
  m.system_flags = static_cast<uint8_t>((m.model_status & 1u) | (m.model_status & 4u));

  uint8_t* const net = m.clock_net;
  net[kSlotTree0] = tree & 1u;
  net[kSlotTree1] = (tree >> 1) & 1u;
  net[kSlotTree2] = (tree >> 2) & 1u;
  net[kSlotTree5] = (tree >> 5) & 1u;
  net[kSlotTree6] = (tree >> 6) & 1u;
  net[kSlotTree7] = (tree >> 7) & 1u;
  net[kSlotTree8] = (tree >> 8) & 1u;
  net[kSlotTree9] = (tree >> 9) & 1u;
  net[kSlotTree10] = (tree >> 10) & 1u;
  net[kSlotTree12] = (tree >> 12) & 1u;
  net[kSlotOscMain] = s1;
  net[kSlotOscSlow] = s2;
  net[kSlotSysClock] = m.sys_clock;
}

void prescalerCount(Vsim_top& m) {
  const unsigned n = division(m.clock_prescaler);
  m.prescaler_count = static_cast<uint8_t>(m.prescaler_count + 1u >= n ? 0 : m.prescaler_count + 1u);
}

void selectSyncMain(Vsim_top& m) {
  m.clock_select_sync[0] = static_cast<uint8_t>(((m.clock_select_sync[0] << 1) | selectBit(m, 0)) & 3u);
  // Source 1 is always requested; its start-up counter waits for the request
  // to reach its own clock domain.
  m.clock_request_sync = static_cast<uint8_t>(((m.clock_request_sync << 1) | 1u) & 3u);
}

void selectSyncSlow(Vsim_top& m) {
  m.clock_select_sync[1] = static_cast<uint8_t>(((m.clock_select_sync[1] << 1) | selectBit(m, 1)) & 3u);
  // Source 2 counts as started once its select has reached its domain.
  m.clock_ready = static_cast<uint8_t>((m.clock_ready & ~2u) | (m.clock_select_sync[1] & 2u));
}

void sleepNext(Vsim_top& m) {
  const bool sleepInstr = (m.seq_flags >> 6) & 1u;
  const bool enabled = sleepInstr && m.sleep_enable;
  const unsigned mode = m.sleep_mode & 7u;
  unsigned next = m.sleep_state_cur;
  unsigned sleepingNow = 0, running = 0;
  switch (m.sleep_state_cur & 0xFu) {
    case 0: next = 1; running = 1; break;
    case 1:
      if (enabled && mode <= 5) {
        next = mode == 0 ? 2 : mode == 1 ? 3 : 2 + mode;
        sleepingNow = 1;
      } else {
        next = 1;
        running = 1;
      }
      break;
    case 2: case 3: case 4: case 5: case 6: case 7:
      sleepingNow = 1;
      if (m.wake_event) {
        next = 8;
        running = 1;
      }
      break;
    case 8: case 9: case 10:
      next = m.sleep_state_cur + 1u;
      sleepingNow = 1;
      running = 1;
      break;
    case 11: next = 1; running = 1; break;
    default: next = 0; break;
  }
  m.sleep_state_next = static_cast<uint8_t>(next);
  m.sleeping = static_cast<uint8_t>(sleepingNow);
  m.sleep_state = static_cast<uint8_t>(sleepingNow);
  m.core_hold = static_cast<uint8_t>(sleepingNow);
  // Bit 0 the running bit, one stop bit per sleeping state; bits 9:7 stay 0.
  static const uint8_t kStateBit[16] = {0, 0, 0x02, 0x04, 0x20, 0x40, 0x08, 0x10, 0, 0, 0, 0, 0, 0, 0, 0};
  m.clock_enable_next = static_cast<uint16_t>(running | kStateBit[next & 0xFu]);
}

void sleepControl(Vsim_top& m) {
  if (status(m, 3)) {
    m.sleep_state_cur = 0;
    m.clock_enable = 0;
    m.sleep_enable = 0;
    m.sleep_mode = 0;
    return;
  }
  if (ioWrite(m, 0x3A)) {
    const uint8_t old = static_cast<uint8_t>(m.sleep_enable | (m.sleep_mode << 1));
    const uint8_t v = applyBitOp(old, m.cpu_wdata, m.io_bit_op);
    m.sleep_enable = v & 1u;
    m.sleep_mode = (v >> 1) & 7u;
  }
  m.clock_enable = m.clock_enable_next;
  m.sleep_state_cur = m.sleep_state_next & 0xFu;
}

}  // namespace wa
