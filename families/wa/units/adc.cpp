// The ADC interface: 10-bit successive-approximation conversions, clocked
// by the ADC clock (clock_tree bit 6, held still by IO 0x35 bit 1); every
// register takes its reset value while reset is active.
//
// IO map:
//   0x17  digital input disable (stored)
//   0x19/0x1A  result low, high; reading 0x19 freezes the result until 0x1A
//              is read (a conversion that ends in between is lost)
//   0x1B  channel and reference select (stored)
//   0x1C  bits 2:0 auto-trigger source, bit 3 stored, bit 7 left adjust
//   0x1D  bit 7 enable, 6 start (reads 1 until the result is stored),
//         5 auto trigger, 4 flag (vector 11; writing 1 clears it),
//         3 interrupt enable, 2:0 prescaler select (divide by 2 to 128)
//
// The analog side is the comparator decision adc_input, which nothing
// drives: every conversion gives 0 in every bit. Auto-trigger source 0 runs
// conversions back to back; source k starts one at each rising edge of bit
// k-1 of interrupt_flag_image (comparator, -, timer compare A, overflow,
// compare B, pin change A, capture).
//
// The conversion state machine: 0 idle, 1 first conversion (after enabling
// or from idle; one extra round), 3 converting, 2 store, 6 wait for the
// next trigger; states 4, 5 and 7 fall back to idle.
#include "families/wa/units/units.h"

namespace wa {
namespace {

uint8_t stateNext(uint8_t state, bool enable, bool start, bool done, bool continuous) {
  if (state == 0) return start ? 1 : 0;
  if (!enable) return 0;
  switch (state) {
    case 1: return done ? 3 : 1;
    case 3: return done ? 2 : 3;
    case 2: return continuous ? 3 : 6;
    case 6: return start ? 3 : 6;
    default: return 0;
  }
}

bool converting(uint8_t state) { return state == 1 || state == 3; }

void restartSar(Vsim_top& m) {
  m.adc_trial = 0x200;
  m.adc_sar = 0;
  m.adc_step = 13;
  m.adc_done = 0;
}

}  // namespace

void adcClock(Vsim_top& m) {
  if (status(m, 3)) {
    m.adc_control_a = m.adc_control_b = m.adc_mux = m.adc_input_disable = 0;
    m.adc_result = 0;
    m.adc_prescaler = m.adc_state = 0;
    m.adc_result_lock = m.adc_start_request = m.adc_trigger_sample = 0;
    restartSar(m);
    return;
  }
  const uint8_t data = m.cpu_wdata, op = m.io_bit_op;

  // Register writes. Bit 6 of 0x1D starts, bit 4 clears the flag; neither
  // is stored through the write.
  bool startWrite = false, flagClear = false;
  if (ioWrite(m, 0x1D)) {
    m.adc_control_a = static_cast<uint8_t>((m.adc_control_a & 0x50u) | (applyBitOp(m.adc_control_a, data, op) & 0xAFu));
    startWrite = (data & 0x40u) && op != 1;
    flagClear = (data & 0x10u) && op != 1;
  }
  if (ioWrite(m, 0x1C)) m.adc_control_b = applyBitOp(m.adc_control_b, data, op) & 0x8Fu;
  if (ioWrite(m, 0x1B)) m.adc_mux = applyBitOp(m.adc_mux, data, op) & 0xC3u;
  if (ioWrite(m, 0x17)) m.adc_input_disable = applyBitOp(m.adc_input_disable, data, op);
  if (ioRead(m, 0x19)) m.adc_result_lock = 1;
  else if (ioRead(m, 0x1A)) m.adc_result_lock = 0;
  if (flagClear || acknowledged(m, 11)) m.adc_control_a &= static_cast<uint8_t>(~0x10u);

  const bool enable = m.adc_control_a & 0x80u;
  if (!enable) {
    m.adc_prescaler = 0;
    m.adc_state = 0;
    m.adc_start_request = 0;
    restartSar(m);
    return;
  }
  if (startWrite) m.adc_start_request = 1;

  // Auto trigger: a rising edge of the selected flag, sampled each clock.
  const bool autoTrigger = m.adc_control_a & 0x20u;
  const unsigned source = m.adc_control_b & 7u;
  const bool continuous = autoTrigger && source == 0;
  bool triggered = false;
  if (source != 0) {
    const uint8_t sample = (m.interrupt_flag_image >> (source - 1)) & 1u;
    triggered = autoTrigger && sample && !m.adc_trigger_sample;
    m.adc_trigger_sample = sample;
  }
  if (triggered) m.adc_start_request = 1;

  // The ADC tick: the rising edge of the selected prescaler bit.
  const uint8_t before = m.adc_prescaler;
  m.adc_prescaler = static_cast<uint8_t>((before + 1u) & 0x7Fu);
  const unsigned select = m.adc_control_a & 7u;
  const unsigned bit = select <= 1 ? 0 : select - 1;
  const bool tick = ((m.adc_prescaler >> bit) & 1u) && !((before >> bit) & 1u);
  if (!tick) return;

  const uint8_t state = m.adc_state;
  const bool start = m.adc_start_request;
  const bool done = m.adc_done;
  m.adc_state = stateNext(state, true, start, done, continuous);
  if (state == 0 || state == 6) {
    if (m.adc_state != state) m.adc_start_request = 0;
  }

  if (state == 2) {  // store; a locked result is kept, the flag is set all the same
    if (!m.adc_result_lock)
      m.adc_result = (m.adc_control_b & 0x80u) ? static_cast<uint16_t>(m.adc_sar << 6) : m.adc_sar;
    m.adc_control_a |= 0x10u;
  }
  if (!converting(state) || (state == 1 && done)) {
    restartSar(m);
  } else if (!done) {
    const unsigned step = m.adc_step;
    if (step >= 1 && step <= 10) {
      const unsigned b = step - 1;
      const uint16_t decided = static_cast<uint16_t>((m.adc_input & 1u) << b);
      m.adc_sar = static_cast<uint16_t>((m.adc_sar & ~(1u << b)) | decided);
      m.adc_trial = static_cast<uint16_t>((m.adc_trial & ~(1u << b)) | decided);
      if (b > 0) m.adc_trial |= static_cast<uint16_t>(1u << (b - 1));
    }
    m.adc_step = static_cast<uint8_t>(step - 1u);
    m.adc_done = m.adc_step == 0 ? 1 : 0;
  }
}

uint16_t adcRequests(const Vsim_top& m) { return (m.adc_control_a & 0x18u) == 0x18u ? 1u << 10 : 0u; }

uint8_t adcIoRead(const Vsim_top& m, unsigned address, bool& served) {
  served = true;
  switch (address) {
    case 0x17: return m.adc_input_disable;
    case 0x19: return static_cast<uint8_t>(m.adc_result);
    case 0x1A: return static_cast<uint8_t>(m.adc_result >> 8);
    case 0x1B: return m.adc_mux;
    case 0x1C: return m.adc_control_b;
    case 0x1D: {
      const bool running = m.adc_start_request || m.adc_state == 1 || m.adc_state == 2 || m.adc_state == 3;
      return static_cast<uint8_t>((m.adc_control_a & 0xBFu) | (running ? 0x40u : 0u));
    }
    default: served = false; return 0;
  }
}

}  // namespace wa
