// Runs a family's boot ROM image on the CPU test stand (cpu_machine.h): the
// image sits at the word address the processor runs it from, the data space
// holds the rows and IO registers the test gives, and the run ends when the
// program settles in a one-instruction loop (every path of the boot program
// ends in one). The data space is plain memory: IO registers keep what the
// program writes, and reads of registers it waits on must already show the
// awaited value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tests/common/cpu_machine.h"

namespace qix_test {

struct BootRun {
  Machine m;
  bool settled = false;  // ended in a one-instruction loop
  uint16_t loopPc = 0;   // word address of that loop

  template <std::size_t N>
  BootRun(const std::array<uint16_t, N>& image, uint16_t entryWord) : m(entryWord) {
    m.put(entryWord, std::vector<uint16_t>(image.begin(), image.end()));
  }

  // Runs at most `limit` instructions; stops once the same PC has started
  // eight instructions in a row.
  void run(std::size_t limit = 20000) {
    m.boot();
    uint16_t last = 0xFFFF;
    int same = 0;
    for (std::size_t i = 0; i < limit && same < 8; ++i) {
      const uint16_t pc = m.s.cpu_pc;
      same = pc == last ? same + 1 : 0;
      last = pc;
      m.runInstructions(1);
    }
    settled = same >= 8;
    loopPc = last;
  }

  uint8_t& at(uint16_t address) { return m.data[address]; }
};

}  // namespace qix_test
