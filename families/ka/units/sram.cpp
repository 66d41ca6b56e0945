// SRAM bank ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the ports are families/common/units/sram_ports.h, bound here to KA.
//
// Two banks of 1 KB: bank 0 holds data 0x3800-0x3BFF, bank 1 0x3C00-0x3FFF.
// The bank clocks are trigger slots 143 and 144.
#include "families/common/units/sram_ports.h"
#include "families/ka/units/cpu_logic.h"

namespace {

struct KaSramBinding {
  using Model = Vsim_top;
  static constexpr uint16_t kSramMask = ka::cpu::kSramMask;
  static constexpr unsigned kResetPeripheral = ka::cpu::kResetPeripheral;
  static constexpr unsigned kSlotBank0 = 143;
  static constexpr unsigned kSlotBank1 = 144;
  static bool mainClock(const Vsim_top& m) { return m.main_clock & 1u; }
};
using Ports = qix::sram::Ports<KaSramBinding>;

}  // namespace

namespace ka {
namespace sram {

void enables(Vsim_top& m) { Ports::enables(m); }
void registers(Vsim_top& m) { Ports::registers(m); }
void bankClocks(Vsim_top& m) { Ports::bankClocks(m); }
void port(Vsim_top& m, unsigned k) { Ports::port(m, k); }
void wait(Vsim_top& m) { Ports::wait(m); }
void portResponseByte(Vsim_top& m) { Ports::responseByte(m); }

}  // namespace sram
}  // namespace ka

// SRAM bank 0 port.
void Vsim_top::sram_port0(Vsim_top__Syms* vlSymsp) { ka::sram::port(*vlSymsp->top_model, 0); }

// SRAM bank 1 port.
void Vsim_top::sram_port1(Vsim_top__Syms* vlSymsp) { ka::sram::port(*vlSymsp->top_model, 1); }
