// A bench for the NVM controller's command sequencer, bus slave and array
// sequencer: the unit's blocks and pieces called in the order the pass runs
// them, with a register clock per tick and the timer clock derived from the
// controller's own divider. The data bus is replaced by request words that a
// test places on ports 3 and 4.
#pragma once

#include <cstdint>
#include <cstring>

#include "families/ka/units/nvm_logic.h"
#include "test_nvm_support.h"

namespace ka_test {

class NvmBench : public KaUnitTest {
 public:
  // Request-word bits.
  static constexpr uint64_t kTag = 1u << 0;        // debug master
  static constexpr uint64_t kAttr4 = 1u << 4;      // command protection open
  static constexpr uint64_t kEven = 1u << 7;
  static constexpr uint64_t kOdd = 1u << 8;
  static constexpr uint64_t kRead = 1u << 9;

 protected:

  NvmBench() {
    // The state the initial block leaves.
    for (auto& w : m().flash_array) w = 0xFFFF;
    std::memset(m().eeprom_array, 0xFF, sizeof(m().eeprom_array));
    std::memset(m().user_row, 0xFF, sizeof(m().user_row));
    std::memset(m().fuse_row, 0xFF, sizeof(m().fuse_row));
    for (auto& w : m().page_buffer) w = 0xFFFF;
    m().nvm_read_word = 0xFFFF;
    m().nvm_read_byte = 0xFF;
    m().nvm_seq_state = 1;
    m().nvm_seq_flag_a = m().nvm_seq_flag_b = 1;
    // A 32 KB / 256-byte device, boot section 0x0000-0x01FF, running there.
    m().size_mask_flash = m().flash_addr_mask = 0x7FFF;
    m().size_mask_eeprom = m().eeprom_addr_mask = 0xFF;
    m().flash_page_sel = m().eeprom_page_sel = 0x3F;
    m().section_boot_end = 2;
    m().section_app_end = 0;
    idle();
    reset();
  }

  void line(unsigned n, bool v) { setLine(n, v); }

  // Reset lines 9 and 10 for two ticks, then released; runs until idle.
  void reset() {
    line(9, true);
    line(10, true);
    rise(&Vsim_top::nvm_register_block, ka::slot::kResetLine10);
    tick();
    tick();
    line(9, false);
    line(10, false);
    EXPECT_TRUE(runUntilIdle(200)) << "state " << int(m().nvm_state);
  }

  void comb() {
    Vsim_top::nvm_mode_qualifiers(syms());
    Vsim_top::nvm_lane_decode(syms());
    ka::nvm::addressTransforms(m());
    ka::nvm::commandLogic(m());
    ka::nvm::busSlave(m());
    ka::nvm::responseWaits(m());
    ka::nvm::clockRequests(m());
  }

  // One rising edge of the register clock (and of the array clock while the
  // macro clock is enabled), then the falling edge, then the timing clock.
  void tick() {
    comb();
    const bool arrayClock = (m().nvm_array_enable & 1u) && !(m().reset_lines & (1u << 9));
    Vsim_top::nvm_clk_flops(syms());
    rise(&Vsim_top::nvm_register_block, ka::slot::kClkNvm);
    Vsim_top::_sequent__TOP__313(syms());
    if (arrayClock || (m().nvm_seq_reset & 1u)) {
      Vsim_top::nvm_port_preset(syms());
      if (arrayClock) Vsim_top::nvm_array_ports(syms());
      Vsim_top::_sequent__TOP__449(syms());
    }
    Vsim_top::nvm_mode_qualifiers(syms());
    Vsim_top::nvm_flash_read_register(syms());
    Vsim_top::nvm_aux_clear_update(syms());
    // Timing clock at the register clock's rate; the timer clock is its
    // divided toggle.
    const uint8_t toggle = m().nvm_timer_toggle;
    Vsim_top::_sequent__TOP__362(syms());
    Vsim_top::nvm_div_update(syms());
    if (!toggle && m().nvm_timer_toggle) Vsim_top::nvm_wait_counter_update(syms());
    comb();
  }

  bool idleNow() {
    return m().nvm_state == 1 && !m().nvm_cmd_pending && !m().nvm_flash_busy && !m().nvm_eeprom_busy &&
           m().nvm_slave_state == 0;
  }
  bool runUntilIdle(unsigned limit) {
    for (unsigned n = 0; n < limit; ++n) {
      if (idleNow()) return true;
      tick();
    }
    return idleNow();
  }

  // Request words on ports 3 (0x1000-0x17FF) and 4 (flash window).
  static uint64_t request(uint16_t address, uint64_t bits, uint16_t data = 0) {
    return bits | (uint64_t{static_cast<uint8_t>(data)} << 10) | (uint64_t{static_cast<uint8_t>(data >> 8)} << 18) |
           (uint64_t{address} << 26);
  }
  void place(uint64_t port3, uint64_t port4) {
    m().nvm_port_request = port3;
    m().flash_port_request = port4;
    std::memset(m().lane_vector, 0, sizeof(m().lane_vector));
    for (unsigned k = 3; k <= 4; ++k) {
      const uint64_t w = k == 3 ? port3 : port4;
      for (unsigned b = 0; b < 42; ++b)
        if ((w >> b) & 1u) m().lane_vector[(42 * k + b) >> 5] |= 1u << ((42 * k + b) & 31);
    }
  }
  void idle() { place(0, 0); }

  // One access: presented for one tick, then withdrawn while the slave
  // finishes.
  void access(uint64_t port3, uint64_t port4) {
    place(port3, port4);
    tick();
    idle();
    for (unsigned n = 0; n < 8 && m().nvm_slave_state != 0; ++n) tick();
  }
  // A CPU byte write: the byte rides in the lane of its address.
  void cpuWrite(uint16_t address, uint8_t value, uint64_t extra = kAttr4) {
    const uint64_t lane = (address & 1u) ? kOdd : kEven;
    const uint16_t data = static_cast<uint16_t>(value | (value << 8));
    if (address >= 0x8000u)
      access(0, request(address, lane | extra, data));
    else
      access(request(address, lane | extra, data), 0);
  }
  // A debug-master word write into the flash window (both lanes).
  void debugWordWrite(uint16_t address, uint16_t value) { access(0, request(address, kTag | kEven | kOdd, value)); }
  uint16_t cpuRead(uint16_t address) {
    if (address >= 0x8000u)
      access(0, request(address, kRead));
    else
      access(request(address, kRead), 0);
    return m().nvm_data;
  }
  // Writes the command register and runs the command to its end.
  bool command(uint8_t code, uint64_t extra = kAttr4, unsigned limit = 200000) {
    cpuWrite(0x1000, code, extra);
    return runUntilIdle(limit);
  }
  // The NVM-ready line of the interrupt request word.
  bool readyIrq() { return (m().irq_request >> 29) & 1u; }
};

}  // namespace ka_test
