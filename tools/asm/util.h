// Small helpers shared by the assembler, the disassembler and the writers (internal).
#pragma once

#include <cstdio>
#include <string>

#include "families/common/qix_isa.h"

namespace kivo::asmlib::detail {

// "0x002a" for (42, 4); negative values as "-0x0004".
inline std::string hex(long v, int digits) {
  char buf[32];
  unsigned long mag = v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
  std::snprintf(buf, sizeof buf, "%s0x%0*lx", v < 0 ? "-" : "", digits, mag);
  return buf;
}

// How an operand of `kind` is written in a form's synopsis, e.g. "Rd", "K",
// "[y+q]", "target".
std::string operandSynopsis(const qix::Operand& o);
// "ld Rd, [z+q]"
std::string formSynopsis(const qix::Row& row);

}  // namespace kivo::asmlib::detail
