// The SA core on the shared Qix core and its wiring, the data bus and the
// peripheral bus: the pieces the called blocks (system_blocks.cpp) run in
// the order of a pass.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_glue.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/qix_data_bus.h"
#include "families/common/units/io_slots.h"
#include "families/sa/constants.h"
#include "families/sa/state.h"

namespace sa {

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

namespace cpu {

// Lines of reset_lines the core and the buses read.
constexpr unsigned kResetCore = 6;        // the CPU reset (also the reset-active bit)
constexpr unsigned kResetPeripheral = 8;  // the system units' block reset: data bus, peripheral bus

constexpr uint16_t kFlashWords = 8192;
constexpr uint16_t kBootRomWordAddress = 0x0C00;  // data 0x1800, the boot ROM window

struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = kFlashWords - 1u;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = cpu::kBootRomWordAddress;
  static constexpr uint16_t kSramBase = sa::kSramBase;
  static constexpr uint16_t kSramMask = sa::kSramBytes - 1u;
  // The configured sizes: the stack folds into the device's own SRAM.
  static uint16_t flashWordMask(const Vsim_top& m) { return m.flash_word_mask; }
  static uint16_t sramBase(const Vsim_top& m) { return m.sram_base; }
  static uint16_t sramMask(const Vsim_top& m) { return m.sram_addr_mask; }
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  // A CPU reset clears r0-r31.
  static constexpr bool kKeepRegisters = false;
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }

}  // namespace cpu

namespace dbus {

// SA's ports of the data bus (families/common/qix_data_bus.h).
struct BusBinding {
  using Model = Vsim_top;
  static constexpr unsigned kSlotCount = sa::kSlotCount;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  static unsigned ioSlotOf(unsigned address);
  static uint8_t memoryPort(Vsim_top& m, uint16_t a, bool write, uint8_t data);
  static uint8_t nvmByte(const Vsim_top& m, uint16_t a);
  static uint8_t flashByte(const Vsim_top& m, uint16_t a);
};
using Bus = qix::dbus::Bus<BusBinding>;

// Slot of the peripheral bus that an IO address selects, 63 when none.
inline unsigned ioSlotOf(unsigned address) { return BusBinding::ioSlotOf(address); }
inline uint32_t slotWord(const Vsim_top& m, unsigned k) { return Bus::slotWord(m, k); }

}  // namespace dbus

namespace cpu {

struct GlueBinding {
  using Model = Vsim_top;
  using Wiring = cpu::Wiring;
  using Bus = dbus::Bus;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kFlashWords = cpu::kFlashWords;
  static void afterCounters(Vsim_top& m);
};
using Glue = qix::cpu::Glue<GlueBinding>;

// The debugger's PC write.
inline void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }

}  // namespace cpu

}  // namespace sa
