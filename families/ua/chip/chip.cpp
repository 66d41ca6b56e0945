// The stand-in UA chip: its database nodes, its evaluation for one step of
// the inputs, and the create function through which the host layer gets it.
#include "families/ua/chip/chip.h"

#include <algorithm>

#include "families/ua/chip/net_names.h"

namespace ua {

UaChip::UaChip(const char* omitNode) {
  std::fill(std::begin(flash), std::end(flash), 0xFFFF);
  std::fill(std::begin(eeprom), std::end(eeprom), 0xFF);

  // The database: every node in a fixed order.
  addNet(net::kPorReset, 1, por_reset);
  addNet(net::kExtReset, 1, ext_reset);
  addNet(net::kBodReset, 1, bod_reset);
  addNet(net::kOscMain, 1, osc_main);
  addNet(net::kOscWdt, 1, osc_wdt);
  addNet(net::kOscExt, 1, osc_ext);
  addNet(net::kOscRtc, 1, osc_rtc);
  addNet(net::kQixReset, 1, qixreset);
  addNet(net::kCpuClock, 1, cp2osc);
  addNet(net::kCycleCount, 64, cycle_count);
  addNet(net::kLifetimeCount, 64, lifetime_count);
  addNet(net::kSignature, 16, signature);
  addNet(net::kPc, 12, pc);
  addNet(net::kPcLoad, 12, pc_load);
  addNet(net::kInstruction, 16, iinst);
  addNet(net::kValidInstruction, 1, valinst);
  addNet(net::kInstructionControl, 64, instruc_ctrl);
  addNet(net::kCpuWait, 1, cpuwait);
  addNet(net::kCpuAsleep, 1, cpuwait_slp);
  addNet(net::kRamWrite, 1, ramwe);
  addNet(net::kRamRead, 1, ramre);
  addNet(net::kRamAddress, 16, ramadr);
  addNet(net::kIoWrite, 1, iowe);
  addNet(net::kIoRead, 1, iore);
  addNet(net::kIoAddress, 16, ioadr);
  addNet(net::kRegWrite, 1, regfwe);
  addNet(net::kRegAddress, 5, regfadr);
  addNet(net::kEepromWrite, 1, eewe);
  addNet(net::kEepromRead, 1, eere);
  addNet(net::kEepromAddress, 8, aee);
  addMemory(net::kRegisterFile, 8, regfile, 0, 31);
  addMemory(net::kFlash, 16, flash, 0, kFlashWords - 1);
  addMemory(net::kSram, 8, sram, 0, 0x2FF);
  addMemory(net::kEeprom, 8, eeprom, 0, 255);
  addNet(net::kFuse0, 8, fuse0);
  addNet(net::kFuse1, 8, fuse1);
  addNet(net::kFuse2, 8, fuse2);
  addNet(net::kLockBits, 8, lockbits);
#define UA_IO_NET(name, width) addNet(UA_IO_NET_PATH(name), width, io.name);
#include "families/ua/chip/io_nets.inc"
#undef UA_IO_NET
  if (omitNode) dropNode(omitNode);

  buildBusDecode();
  resetChip(1);  // power-on state
}

void UaChip::deposited(const carbon_rt::Node& node) {
  if (node.storage == &pc_load) in.pcLoadPending = 1;
}

void UaChip::schedule(uint64_t) {
  // Reset: held while an input is high and for a while after.
  uint8_t inputs = static_cast<uint8_t>((por_reset ? 1 : 0) | (ext_reset ? 2 : 0) | (bod_reset ? 4 : 0));
  if (inputs) {
    resetChip(inputs);
    in.resetHold = kResetHoldTicks;
    qixreset = 1;
  } else if (in.resetHold > 0) {
    --in.resetHold;
    qixreset = 1;
  } else {
    qixreset = 0;
  }

  const bool wdtRise = osc_wdt && !in.lastOscWdt;
  in.lastOscWdt = osc_wdt;
  if (wdtRise && !qixreset) wdtTick();

  const bool mainRise = osc_main && !in.lastOscMain;
  const bool mainEdge = osc_main != in.lastOscMain;
  in.lastOscMain = osc_main;
  if (!mainEdge) return;

  // CPU clock: the main oscillator, or a divided copy of it.
  const unsigned div = clockDivisor();
  uint8_t clk;
  if (div == 1) {
    clk = osc_main;
  } else {
    if (mainRise) ++in.clockDivCount;
    clk = static_cast<uint8_t>((in.clockDivCount / (div / 2)) & 1u);
  }
  const bool cpuRise = clk && !cp2osc;
  cp2osc = clk;
  if (!cpuRise || qixreset) return;

  clearStrobes();
  ++cycle_count;
  ++lifetime_count;
  cpuCycle();
  timersCycle();
  usartCycle();
  eepromCycle();
  if (in.clkprArm && --in.clkprArm == 0) io.clkpr &= 0x0F;
}

}  // namespace ua

extern "C" carbon_model_descr* carbon_kivoM_create(int kind, int) {
  // The stand-in chip carries one database, which serves both kinds.
  if (kind != eCarbonFullDB && kind != eCarbonIODB) return nullptr;
  return carbon_rt::carbonModelWrap(std::unique_ptr<carbon_rt::CompiledModel>(new ua::UaChip));
}
