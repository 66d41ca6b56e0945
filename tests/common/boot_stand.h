// Runs a family's boot ROM image on the CPU test stand (cpu_machine.h): the
// processor starts at the family's entry word and fetches the image as a
// device in boot mode does (ROM word = PC mod 512, so the program's indirect
// jumps to ROM word numbers land where they do on the device); the data
// space holds the rows and IO registers the test gives and logs every write.
// The run ends when the program settles in its final loop (every path of the
// boot program ends in a loop of one instruction, or of a sleep and its
// branch). The data space is plain memory: IO registers keep what the
// program writes, and a register it waits on must already show the awaited
// value, unless a test adds behaviour through emulateNvm(), emulateUnits()
// or its own hook. loadFactoryRows() fills the signature, configuration and
// fuse rows as a family's device configuration leaves them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "families/common/qix_device.h"
#include "tests/common/cpu_machine.h"

namespace qix_test {

struct BootRun {
  Machine m;
  std::vector<std::pair<uint16_t, uint8_t>> writes;  // in program order
  bool settled = false;  // ended in its final loop
  uint16_t loopPc = 0;   // word address of an instruction of that loop
  // A test's own answer to a write (after the log and the emulated units).
  std::function<void(uint16_t, uint8_t)> also;

  // With emulateUnits(): whether the CRC scan reports the flash good.
  bool crcPasses = true;
  // A flash byte (data address from 0x8000) that keeps its value through
  // erases, or address 0 for none.
  uint32_t stuckAddress = 0;
  uint8_t stuckValue = 0x5A;

  template <class Image>
  BootRun(const Image& image, uint16_t entryWord) : m(entryWord) {
    m.bootRom.assign(image.begin(), image.end());
  }

  // The NVM commands the boot program's chip erase uses, as far as the
  // program can observe them: command 0x10 makes the flash read 0x00 when
  // IO 0x100C has bit 6 set and 0xFF otherwise (but the stuck byte);
  // command 0x07 writes the data register's byte to the data address in the
  // address register. A write of 1 to IO 0x00C0 sets IO 0x00C3 to 0x07 when
  // every flash byte shows the pattern whose low two bits IO 0x00C2 holds,
  // else to 0x06.
  void emulateNvm() { nvm_ = true; }
  // The NVM commands as above, and just enough of the other units the
  // program waits on: every NVM command finishes at once (the command
  // register reads 0 again), the page-buffer command 0x04 gives the user-row
  // write its go-ahead (IO 0x0F00 bit 2), the real-time counter's delay ends
  // as soon as it starts and the CRC scan ends with `crcPasses`.
  void emulateUnits() { nvm_ = units_ = true; }

  // Fills the flash with `word`, but the stuck byte.
  void fillFlash(uint16_t word) {
    for (uint16_t& w : m.flash) w = word;
    keepStuck();
  }

  // Runs at most `limit` instructions; stops once the PCs of sixteen
  // instructions in a row repeat with a period of one or two.
  void run(std::size_t limit = 20000) {
    m.onWrite = [this](uint16_t a, uint8_t v) { respond(a, v); };
    keepStuck();
    m.boot();
    uint16_t pcs[3] = {0xFFFF, 0xFFFE, 0xFFFD};
    int same = 0;
    for (std::size_t i = 0; i < limit && same < 16; ++i) {
      pcs[2] = pcs[1];
      pcs[1] = pcs[0];
      pcs[0] = m.s.cpu_pc;
      same = pcs[0] == pcs[2] ? same + 1 : 0;
      m.runInstructions(1);
    }
    settled = same >= 16;
    loopPc = pcs[0];
  }

  // The ROM word of the final loop's last instruction (the PC stands one
  // word past it; the image runs from a word address that is a multiple of
  // 512), or -1 when the run did not settle.
  int loopWord() const { return settled ? static_cast<int>((loopPc - 1u) % 512u) : -1; }

  uint8_t& at(uint16_t address) { return m.data[address]; }

  // The rows of `row` as the device configuration leaves them: signature,
  // configuration and fuse rows erased, then the factory values written
  // through the fuse port (signature cell k at data 0x1100 + 2k, a 16-bit
  // cell whose high byte the value clears).
  void loadFactoryRows(const qix::DeviceFamily& family, const qix::DeviceRow& row) {
    for (uint16_t a = 0x1100; a < 0x1140; ++a) at(a) = 0xFF;
    for (uint16_t a = 0x1200; a < 0x12A0; ++a) at(a) = 0xFF;
    qix::FactoryValue v[qix::kFactoryValueCount];
    const std::size_t n = qix::factoryValues(family, row, v);
    for (std::size_t i = 0; i < n; ++i) {
      const uint32_t a = v[i].address;
      const uint8_t value = static_cast<uint8_t>(v[i].value);
      if (a >= 0x1100 && a < 0x1120) {
        at(static_cast<uint16_t>(0x1100 + 2 * (a & 31))) = value;
        at(static_cast<uint16_t>(0x1101 + 2 * (a & 31))) = 0;
      } else {
        at(static_cast<uint16_t>(a)) = value;
      }
    }
  }

  // A user-row write request (IO 0x0F00 bit 1) with 64 bytes of a pattern at
  // the SRAM start; the programming interface gives its go-ahead (IO 0x0F00
  // bit 2) once the program has sent its page-buffer command (0x04).
  void requestUserRow(uint16_t sramBase) {
    at(0x0F00) = 0x02;
    also = [this](uint16_t a, uint8_t v) {
      if (a == 0x1000 && v == 0x04) at(0x0F00) |= 0x04;
    };
    for (uint16_t k = 0; k < 0x40; ++k) at(static_cast<uint16_t>(sramBase + k)) = static_cast<uint8_t>(0x80 + k);
  }
  // Whether the user row holds the first `n` bytes of that pattern and
  // nothing after them.
  bool userRowCopied(std::size_t n) {
    for (std::size_t k = 0; k < 0x40; ++k) {
      const uint8_t want = k < n ? static_cast<uint8_t>(0x80 + k) : 0;
      if (at(static_cast<uint16_t>(0x1300 + k)) != want) return false;
    }
    return true;
  }

  // The bytes written to `address`, in order.
  std::vector<uint8_t> writesTo(uint16_t address) const {
    std::vector<uint8_t> v;
    for (const auto& w : writes)
      if (w.first == address) v.push_back(w.second);
    return v;
  }
  // Position of the first write to `address` in the log, or -1.
  int firstWrite(uint16_t address) const {
    for (std::size_t i = 0; i < writes.size(); ++i)
      if (writes[i].first == address) return static_cast<int>(i);
    return -1;
  }

 private:
  void keepStuck() {
    if (stuckAddress < 0x8000) return;
    uint16_t& w = m.flash[((stuckAddress - 0x8000u) >> 1) & Machine::kMask];
    w = (stuckAddress & 1u) ? static_cast<uint16_t>((w & 0x00FF) | (stuckValue << 8))
                            : static_cast<uint16_t>((w & 0xFF00) | stuckValue);
  }

  void respond(uint16_t a, uint8_t v) {
    writes.push_back({a, v});
    if (nvm_) {
      if (a == 0x1000 && v == 0x10) {
        fillFlash((m.data[0x100C] & 0x40) ? 0x0000 : 0xFFFF);
      } else if (a == 0x1000 && v == 0x07) {
        m.data[m.data[0x1009] << 8 | m.data[0x1008]] = m.data[0x1006];
      } else if (a == 0x00C0 && v == 0x01) {
        const uint16_t want = (m.data[0x00C2] & 3) == 3 ? 0xFFFF : 0x0000;
        bool all = true;
        for (uint16_t w : m.flash) all = all && w == want;
        m.data[0x00C3] = all ? 0x07 : 0x06;
      }
    }
    if (units_) {
      if (a == 0x1000) {
        if (v == 0x04) m.data[0x0F00] |= 0x04;
        m.data[0x1000] = 0;
      } else if (a == 0x0140 && (v & 1u)) {
        m.data[0x0143] |= 0x01;
      } else if (a == 0x0120 && (v & 1u)) {
        m.data[0x0122] = crcPasses ? 0x02 : 0x00;
      }
    }
    if (also) also(a, v);
  }

  bool nvm_ = false;
  bool units_ = false;
};

}  // namespace qix_test
