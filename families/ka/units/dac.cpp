// DACs at IO 0x06A0, 0x06A8 and 0x06B0 (slots 31-33): three registers each
// and the 15-bit analog control word (families/common/units/dac.h). The
// register clock of each (slots 79-81) runs for an access on its slot and
// the peripheral reset (reset line 9).
#include "families/common/units/dac.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace da = kivo::units::dac;
constexpr unsigned kInstances = 3;
constexpr unsigned kFirstSlave = 31;
constexpr unsigned kFirstClock = 79;

struct KaDacView {
  Vsim_top& m;
  unsigned k;
  uint8_t& enable() { return m.dac_enable[k]; }
  uint8_t& outputEnable() { return m.dac_output_enable[k]; }
  uint8_t& runStandby() { return m.dac_run_standby[k]; }
  uint8_t& data() { return m.dac_data[k]; }
  uint8_t& setting() { return m.dac_setting[k]; }
  uint8_t& dataLow() { return m.dac_data_low[k]; }
  bool peripheralReset() { return ka::per::resetLine(m, 9); }
  unsigned sleepDepth() { return ka::per::sleep_depth(m); }
};

void registerBlock(Vsim_top& m, unsigned k) {
  k %= kInstances;
  KaDacView v{m, k};
  const uint32_t w = ka::per::ioLane(m, kFirstSlave + k);
  const bool write = (w & (ka::per::lane::kSelect | ka::per::lane::kStrobe)) ==
                     (ka::per::lane::kSelect | ka::per::lane::kStrobe);
  da::registerWrite(v, write, ka::per::laneAddress(w) & 3u, ka::per::laneData(w));
}

}  // namespace

// DAC 0 registers (IO 0x06A0-0x06A2).
void Vsim_top::_sequent__TOP__94(Vsim_top__Syms* vlSymsp) { registerBlock(*vlSymsp->top_model, 0); }

// DAC 1 registers (IO 0x06A8-0x06AA).
void Vsim_top::_sequent__TOP__95(Vsim_top__Syms* vlSymsp) { registerBlock(*vlSymsp->top_model, 1); }

// DAC 2 registers (IO 0x06B0-0x06B2).
void Vsim_top::_sequent__TOP__96(Vsim_top__Syms* vlSymsp) { registerBlock(*vlSymsp->top_model, 2); }

namespace ka {
namespace dac {

void clockNets(Vsim_top& m) {
  const bool clk = m.main_clock & 1u;
  const bool reset = ka::per::resetLine(m, 9) || ka::per::resetLine(m, 10);
  for (unsigned k = 0; k < kInstances; ++k) {
    if (!clk) m.dac_gate[k] = reset || (ka::per::ioLane(m, kFirstSlave + k) & ka::per::lane::kSelect);
    m.clock_net[kFirstClock + k] = clk && (m.dac_gate[k] & 1u);
  }
}

// The control words and the read answers (no wait).
void outputs(Vsim_top& m) {
  for (unsigned k = 0; k < kInstances; ++k) {
    KaDacView v{m, k};
    m.dac_ctrl_word[k] = da::ctrlWord(v);
    const uint32_t w = ka::per::ioLane(m, kFirstSlave + k);
    ka::setSlotAnswer(m, kFirstSlave + k, static_cast<uint16_t>(da::readByte(v, ka::per::laneAddress(w) & 3u) << 1));
  }
}

}  // namespace dac
}  // namespace ka
