// Disassembler over the shared instruction table. Every line it prints is
// assembler input that encodes back to the words it came from: a word whose
// re-encoding would differ (ignored bits set, an address beyond the program
// counter) or that matches no form is printed as a .dw data directive, and
// the last byte of an image of odd length as a one-byte .db.
#include "families/common/qix_isa.h"
#include "tools/asm/asm.h"
#include "tools/asm/util.h"

namespace kivo::asmlib {

using namespace detail;
using qix::OperandKind;

namespace {

std::string formatOperand(const qix::Operand& o, long v, uint32_t byteAddress) {
  switch (o.kind) {
    case OperandKind::Reg:
    case OperandKind::RegHigh:
    case OperandKind::RegMul:
    case OperandKind::RegEven:
    case OperandKind::RegPair: return "r" + std::to_string(v);
    case OperandKind::Imm8:
    case OperandKind::Io6:
    case OperandKind::Io5: return hex(v, 2);
    case OperandKind::Imm6:
    case OperandKind::Bit: return std::to_string(v);
    case OperandKind::Rel7:
    case OperandKind::Rel12:
      // Relative forms count words from the following word; print the target.
      return hex(static_cast<long>(byteAddress) + 2 * (1 + v), 4);
    case OperandKind::ProgAddr: return hex(2 * v, 4);
    case OperandKind::DataAddr: return "[" + hex(v, 4) + "]";
    case OperandKind::MemYDisp: return v == 0 ? "[y]" : "[y+" + std::to_string(v) + "]";
    case OperandKind::MemZDisp: return v == 0 ? "[z]" : "[z+" + std::to_string(v) + "]";
    case OperandKind::ShortData: return "[" + hex(v, 2) + "]";
    default: return operandSynopsis(o);  // pointer forms without a field
  }
}

}  // namespace

Instruction disassembleOne(uint16_t word, const uint16_t* next, uint32_t byteAddress, qix::Core core) {
  Instruction ins;
  auto data = [&](const std::string& note) {
    ins.text = ".dw " + hex(word, 4);
    ins.words = 1;
    ins.isData = true;
    ins.note = note;
    return ins;
  };
  const int index = qix::decodeIn(word, core);
  if (index < 0) {
    const int full = qix::decode(word);
    return data(full >= 0 && core == qix::Core::Reduced ? std::string(qix::row(full).mnemonic) + " is not in the reduced core"
                                                        : "matches no instruction");
  }
  const qix::Row& r = qix::rowIn(index);
  if (r.words == 2 && next == nullptr) return data(std::string(r.mnemonic) + " without its second word");
  const uint16_t word2 = r.words == 2 ? *next : 0;
  long values[qix::kMaxOperands] = {};
  std::string text = r.mnemonic;
  for (int i = 0; i < r.operandCount; ++i) {
    values[i] = qix::operandValue(r, i, word, word2);
    text += (i == 0 ? " " : ", ") + formatOperand(r.operands[i], values[i], byteAddress);
  }
  if (core == qix::Core::Reduced) {
    for (int i = 0; i < r.operandCount; ++i) {
      const OperandKind k = r.operands[i].kind;
      const bool reg = k == OperandKind::Reg || k == OperandKind::RegHigh;
      if ((reg && values[i] < 16) || ((k == OperandKind::MemYDisp || k == OperandKind::MemZDisp) && values[i] != 0))
        return data("the reduced core reads it without " + std::string(reg ? "the register's top bit" : "the displacement"));
    }
  }
  uint16_t again = 0, again2 = 0;
  if (!qix::encode(r, values, &again, &again2) || again != word || (r.words == 2 && again2 != word2))
    return data("executes as " + text);
  ins.text = std::move(text);
  ins.words = r.words;
  return ins;
}

std::string disassemble(const std::vector<uint16_t>& words, uint32_t origin, bool oddEnd, qix::Core core) {
  // Runs of erased words (0xFFFF) inside the image are skipped with an .org:
  // the assembler fills gaps with 0xFFFF, so the image stays the same. The
  // first and the last word are always printed, which keeps its extent.
  constexpr size_t kMinSkipped = 8;
  std::string out = core == qix::Core::Reduced ? "        .core reduced\n" : "";
  out += "        .org " + hex(origin, 4) + "\n";
  // Words before the half word an odd image ends with; that half word is
  // no instruction's second word either.
  const size_t whole = oddEnd && !words.empty() ? words.size() - 1 : words.size();
  for (size_t i = 0; i < whole;) {
    if (i > 0 && words[i] == 0xFFFF) {
      size_t end = i;
      while (end + 1 < whole && words[end] == 0xFFFF) ++end;  // stops at the last whole word
      if (end - i >= kMinSkipped) {
        out += "        .org " + hex(origin + 2 * static_cast<uint32_t>(end), 4) + "  ; " +
               std::to_string(end - i) + " erased words\n";
        i = end;
      }
    }
    const uint32_t address = origin + 2 * static_cast<uint32_t>(i);
    const uint16_t* next = i + 1 < whole ? &words[i + 1] : nullptr;
    Instruction ins = disassembleOne(words[i], next, address, core);
    std::string line = "        " + ins.text;
    if (line.size() < 40) line.resize(40, ' ');
    line += " ; " + hex(address, 4).substr(2) + ":";
    for (int w = 0; w < ins.words; ++w) line += " " + hex(words[i + w], 4).substr(2);
    if (ins.isData) line += "  " + ins.note;
    out += line + "\n";
    i += ins.words;
  }
  if (whole < words.size()) {
    const uint32_t address = origin + 2 * static_cast<uint32_t>(whole);
    std::string line = "        .db " + hex(words[whole] & 0xFF, 2);
    if (line.size() < 40) line.resize(40, ' ');
    out += line + " ; " + hex(address, 4).substr(2) + ": " + hex(words[whole] & 0xFF, 2).substr(2) +
           "  the image's last byte\n";
  }
  return out;
}

}  // namespace kivo::asmlib
