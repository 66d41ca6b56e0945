// A test stand for a family's boot program: the CPU test stand of
// cpu_machine.h with the boot image at data address 0x1800 (word 0x0C00) and
// again from word 0 (the program's indirect jumps name ROM word indexes), a
// flash of its own behind data addresses 0x8000 and up,
// the signature, configuration, fuse and user rows in data space as the CPU
// reads them (the signature row two bytes a cell), and just enough of the
// units the program waits on: the NVM controller finishes every command at
// once (an erase command 0x10 fills the flash with 0xFF for the erase values
// 1 and 3 and with 0x00 for 0x41 and 0x43), the user-row write reports ready,
// the real-time counter's delay ends at once and the CRC scan ends with the
// result the test chose. Every write below 0x1100 that changes a byte is
// logged in order (a write of the value already there is not seen).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "tests/common/cpu_machine.h"

namespace qix_test {

class BootStand {
 public:
  static constexpr uint16_t kRomWord = 0x0C00;
  static constexpr uint16_t kHaltWord = 0xCFFF;  // a branch to itself

  // Rows as the device configuration leaves them (erased, then the values).
  std::array<uint16_t, 32> signature{};
  std::array<uint8_t, 32> config{}, fuses{}, user{};
  bool crcPasses = true;
  uint8_t systemStatus = 0;  // IO 0x0F00 at reset: the programming interface's requests

  // A flash byte (data address from 0x8000) that keeps its value through
  // erases, or address 0 for none.
  uint32_t stuckAddress = 0;
  uint8_t stuckValue = 0x5A;

  std::vector<std::pair<uint16_t, uint8_t>> writes;  // (address, byte) below 0x1100
  Machine m{kRomWord};

  template <class Image>
  explicit BootStand(const Image& image) {
    const std::size_t N = image.size();
    signature.fill(0xFFFF);
    config.fill(0xFF);
    fuses.fill(0xFF);
    user.fill(0xFF);
    for (std::size_t k = 0; k < N; ++k) m.flash[kRomWord + k] = m.flash[k] = image[k];
    m.dataFlash.assign(Machine::kFlashWords, 0xFFFF);
  }

  // Boots from word 0 until the program stops in a loop on itself; returns
  // the word offset of that loop, or -1 when `limit` instructions pass first.
  int run(std::size_t limit = 1000000) {
    for (int k = 0; k < 32; ++k) {
      m.data[0x1100 + 2 * k] = static_cast<uint8_t>(signature[k]);
      m.data[0x1101 + 2 * k] = static_cast<uint8_t>(signature[k] >> 8);
      m.data[0x1200 + k] = config[k];
      m.data[0x1280 + k] = fuses[k];
      m.data[0x1300 + k] = user[k];
    }
    m.data[0x0F00] = systemStatus;
    keepStuck();
    io_.assign(m.data.begin(), m.data.begin() + 0x1100);
    m.reset(kRomWord);
    m.boot();
    uint16_t lastHaltPc = 0xFFFF;
    for (std::size_t n = 0; n < limit; ++n) {
      m.runInstructions(1);
      logWrites();
      if (m.s.instr_reg == kHaltWord) {
        if (m.s.cpu_pc == lastHaltPc) return static_cast<int>(wordOfLoop());
        lastHaltPc = m.s.cpu_pc;
      } else {
        lastHaltPc = 0xFFFF;
      }
    }
    return -1;
  }

  // The bytes written to `address`, in order.
  std::vector<uint8_t> writesTo(uint16_t address) const {
    std::vector<uint8_t> out;
    for (const auto& w : writes)
      if (w.first == address) out.push_back(w.second);
    return out;
  }
  // Index in the log of the first write to `address`, or -1.
  int firstWrite(uint16_t address) const {
    for (std::size_t i = 0; i < writes.size(); ++i)
      if (writes[i].first == address) return static_cast<int>(i);
    return -1;
  }

  // Fills the data-side flash with `word`, but the stuck byte.
  void fillFlash(uint16_t word) {
    m.dataFlash.assign(Machine::kFlashWords, word);
    keepStuck();
  }

 private:
  // The loop's own word in the program: the PC has moved one word past it,
  // in the copy at 0x0C00 or in the one from word 0.
  uint16_t wordOfLoop() const {
    const uint16_t pc = static_cast<uint16_t>(m.s.cpu_pc - 1u);
    return pc >= kRomWord ? static_cast<uint16_t>(pc - kRomWord) : pc;
  }

  void keepStuck() {
    if (stuckAddress < 0x8000) return;
    uint16_t& w = m.dataFlash[((stuckAddress - 0x8000u) >> 1) % m.dataFlash.size()];
    w = (stuckAddress & 1u) ? static_cast<uint16_t>((w & 0x00FF) | (stuckValue << 8))
                            : static_cast<uint16_t>((w & 0xFF00) | stuckValue);
  }

  // Records changed bytes of the IO space and plays the units' part.
  void logWrites() {
    if (std::memcmp(m.data.data(), io_.data(), io_.size()) == 0) return;
    for (uint32_t a = 0; a < 0x1100; ++a) {
      if (m.data[a] == io_[a]) continue;
      const uint8_t v = m.data[a];
      writes.emplace_back(static_cast<uint16_t>(a), v);
      io_[a] = v;
      respond(static_cast<uint16_t>(a), v);
      io_[a] = m.data[a];
    }
  }

  void respond(uint16_t a, uint8_t v) {
    switch (a) {
      case 0x1000:  // NVM command
        if (v == 0x10) {
          const uint8_t op = m.data[0x100C];
          fillFlash(op == 0x41 || op == 0x43 ? 0x0000 : 0xFFFF);
        }
        if (v == 0x04) m.data[0x0F00] |= 0x04;  // page buffer cleared: ready for the copy
        m.data[0x1000] = 0;
        break;
      case 0x0140:  // real-time counter started: the period ends at once
        if (v & 1u) m.data[0x0143] |= 0x01;
        break;
      case 0x0120:  // CRC scan started
        if (v & 1u) m.data[0x0122] = crcPasses ? 0x02 : 0x00;
        break;
      default:
        break;
    }
  }

  std::vector<uint8_t> io_;
};

}  // namespace qix_test
