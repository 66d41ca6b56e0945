// A KA model whose CPU runs firmware before the chip's clock and reset logic
// exist: the test forces the reset lines and drives the clock nets itself,
// and each half period runs the blocks of the CPU, the data bus, the
// peripheral bus, the SRAM port and the fetch path in the order the
// schedule gives them, under the schedule's own edge guards.
//
// Once the boot path works (clock distribution and reset controller), tests
// built on this harness move to the real evaluation: construct the device,
// reset it, and run from flash.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "families/common/qix_cpu.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"
#include "tools/asm/asm.h"

namespace ka_test {

class KaCpuHarness {
 public:
  // Clock nets the harness drives, by trigger slot.
  static constexpr unsigned kMainClock = 1;
  static constexpr unsigned kDbusClock = 163;
  static constexpr unsigned kCpuClock = 167;

  // `bootRom`: the reset controller's boot-ROM start flag during the reset.
  explicit KaCpuHarness(bool bootRom = false) : model_(new Vsim_top("TOP")) {
    Vsim_top::_initial__TOP__1(syms());
    std::memset(prev_, 0, sizeof prev_);
    // Hold the CPU domain and the peripheral registers in reset for two
    // cycles, then release every reset line.
    m().boot_rom_start = bootRom;
    m().reset_lines = (1u << 7) | (1u << 9);
    cycle();
    cycle();
    m().reset_lines = 0;
  }

  Vsim_top& m() { return *model_; }
  Vsim_top__Syms* syms() { return model_->symbol_table; }

  // Assembles `source` and places it in flash (byte addresses in the source).
  void load(const std::string& source) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
    ASSERT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0].str());
    const uint32_t first = p.origin / 2;
    for (std::size_t i = 0; i < p.words.size(); ++i)
      m().flash_array[(first + i) & 0x3FFFu] = p.words[i];
    symbols_ = p.symbols;
  }
  long symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? -1 : it->second;
  }

  // One main-clock period: the rising half, then the falling half.
  void cycle() {
    setClocks(1);
    pass();
    setClocks(0);
    pass();
  }

  // Runs cycles until the executing instruction ends (the edge that loads
  // the next one); returns how many cycles it took.
  int step(int limit = 64) {
    int n = 0;
    bool ends = false;
    do {
      ends = endsAtNextEdge();
      cycle();
      ++n;
    } while (!ends && n < limit);
    return n;
  }
  // The coming clock edge ends the executing instruction.
  bool endsAtNextEdge() {
    const Vsim_top& s = m();
    return ((s.instr_last_cycle & 1u) && !(s.cpu_wait & 1u)) ||
           ((s.bus_op_done & 1u) && !(s.fetch_wait & 1u));
  }
  // The host's instruction-finished status.
  bool finished() { return m().instr_wait == 0 && m().instr_hold == 0; }

  // Steps instructions until the executing instruction is the one at byte
  // address `byteAddress` (that is, the PC has moved past it).
  bool runTo(uint32_t byteAddress, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (executingAt() == byteAddress) return true;
      step();
    }
    return false;
  }
  // Byte address of the executing instruction: the PC has prefetched one
  // word past it (two for a skip that examines the next word).
  uint32_t executingAt() { return (static_cast<uint32_t>(m().cpu_pc) - 1u) * 2u; }

  uint8_t reg(unsigned n) { return qix::cpu::readReg(m().register_file, n); }
  void setReg(unsigned n, uint8_t v) { qix::cpu::writeReg(m().register_file, n, v); }
  uint16_t pair(unsigned low) { return qix::cpu::readPair(m().register_file, low); }
  uint8_t sram(uint16_t address) {
    const unsigned off = address & 0x7FFu;
    return m().sram_bank[(off >> 10) & 1u][off & 0x3FFu];
  }
  void setSram(uint16_t address, uint8_t v) {
    const unsigned off = address & 0x7FFu;
    m().sram_bank[(off >> 10) & 1u][off & 0x3FFu] = v;
  }

  // One pass over the schedule's steps of these units, then repeated passes
  // of their combinational blocks until the nets settle (the model's own
  // evaluation repeats its passes while nets change).
  void pass() {
    runSteps(false);
    for (int i = 0; i < 3; ++i) runSteps(true);
    std::memcpy(prev_, m().clock_net, sizeof prev_);
  }

 private:
  static bool ours(void (*fn)(Vsim_top__Syms*)) {
    static void (*const kOwn[])(Vsim_top__Syms*) = {
        &Vsim_top::_sequent__TOP__2,
        &Vsim_top::_combo__TOP__4,
        &Vsim_top::_sequent__TOP__7,
        &Vsim_top::_combo__TOP__159,
        &Vsim_top::sram_port0,
        &Vsim_top::sram_port1,
        &Vsim_top::dbus_registers,
        &Vsim_top::_sequent__TOP__303,
        &Vsim_top::_combo__TOP__353,
        &Vsim_top::_sequent__TOP__358,
        &Vsim_top::_sequent__TOP__359,
        &Vsim_top::_combo__TOP__401,
        &Vsim_top::cpu_control_registers,
        &Vsim_top::_combo__TOP__467,
        &Vsim_top::_combo__TOP__499,
        &Vsim_top::_combo__TOP__553,
        &Vsim_top::_combo__TOP__577,
        &Vsim_top::_combo__TOP__585,
        &Vsim_top::_combo__TOP__588,
    };
    for (auto f : kOwn)
      if (f == fn) return true;
    return false;
  }

  void setClocks(uint8_t level) {
    m().clock_net[kMainClock] = level;
    m().clock_net[kDbusClock] = level;
    m().clock_net[kCpuClock] = level;
  }

  void runSteps(bool combinationalOnly) {
    for (const auto& st : ka::Schedule::kSteps) {
      if (!ours(st.fn)) continue;
      if (st.guard.everyPass) {
        st.fn(syms());
        continue;
      }
      if (combinationalOnly) continue;
      bool fire = false;
      for (std::size_t s = 0; s < ka::Schedule::kSlots && !fire; ++s) {
        if (st.guard.rising.test(s) && m().clock_net[s] && !prev_[s]) fire = true;
        if (st.guard.falling.test(s) && !m().clock_net[s] && prev_[s]) fire = true;
      }
      if (fire) st.fn(syms());
    }
  }

  std::unique_ptr<Vsim_top> model_;
  uint8_t prev_[ka::Schedule::kSlots];
  std::map<std::string, long> symbols_;
};

}  // namespace ka_test
