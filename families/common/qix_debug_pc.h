// The debugger's PC write for a model whose processor is the shared core
// (families/common/qix_cpu_core.h) over the fields of
// qix_cpu_core_fields.inc with KA's names for the instruction word, stack
// pointer, status register and cycle count: the core drops what it fetched
// for the old PC, so the next instruction is the one at `pc`, and the
// debugger's copy of the PC follows at once.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"

namespace qix {

template <class V>
void loadPcForDebugger(V& m, uint16_t pc) {
  struct View : cpu::CpuRefs<V> {
    explicit View(V& s) : cpu::CpuRefs<V>(s, s.instr_word, s.cpu_sp, s.cpu_sreg, s.instr_wait) {}
  };
  View v(m);
  cpu::loadPc(v, pc);
  m.debug_pc = pc;
}

}  // namespace qix
