// The reduced core's view of the instruction table: its own short load and
// store forms, the forms it lacks, its register subset, and the assembler's
// and disassembler's reduced-core mode.
#include <gtest/gtest.h>

#include "families/common/qix_isa.h"
#include "tools/asm/asm.h"

namespace {

using kivo::asmlib::assembleString;
using kivo::asmlib::disassembleOne;
using qix::Core;

TEST(ReducedCore, ShortFormsEncodeTheirAddressRange) {
  struct Case {
    const char* text;
    uint16_t word;
  } cases[] = {
      {"ld r16, [0x40]", 0xA100},  // bit 8 set: 0x40 + k
      {"ld r31, [0x7f]", 0xA7FF},
      {"ld r17, [0x80]", 0xA010},  // bit 8 clear: 0x80 + k
      {"st [0xbf], r18", 0xAE2F},
      {"st [0x5e], r20", 0xAB4E},
  };
  for (const Case& c : cases) {
    const auto p = assembleString(std::string(".core reduced\n") + c.text + "\n");
    ASSERT_TRUE(p.ok()) << c.text << ": " << (p.errors.empty() ? "" : p.errors[0].message);
    EXPECT_EQ(p.words.at(0), c.word) << c.text;
    const auto ins = disassembleOne(c.word, nullptr, 0, Core::Reduced);
    EXPECT_FALSE(ins.isData) << c.text;
    EXPECT_EQ(assembleString(".core reduced\n" + ins.text + "\n").words.at(0), c.word) << ins.text;
  }
  // Each address of the range has exactly one word, and every word of the
  // two rows decodes to its own row.
  for (int k = 0; k < qix::reducedRowCount(); ++k) {
    const qix::Row& r = qix::reducedRows()[k];
    for (long a = 0x40; a <= 0xBF; ++a) {
      const long values[2] = {r.operands[0].kind == qix::OperandKind::ShortData ? a : 16,
                              r.operands[0].kind == qix::OperandKind::ShortData ? 16 : a};
      uint16_t w = 0;
      ASSERT_TRUE(qix::encode(r, values, &w, nullptr));
      const int index = qix::decodeIn(w, Core::Reduced);
      ASSERT_EQ(index, qix::rowCount() + k);
      const int addressOperand = r.operands[0].kind == qix::OperandKind::ShortData ? 0 : 1;
      EXPECT_EQ(qix::operandValue(qix::rowIn(index), addressOperand, w, 0), a);
    }
  }
}

TEST(ReducedCore, FormsRegistersAndDisplacementsItLacks) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"mulu r16, r17", "'mulu' is not an instruction of the reduced core"},
      {"jmp 0", "'jmp' is not an instruction of the reduced core"},
      {"movp r16, r18", "'movp' is not an instruction of the reduced core"},
      {"add r0, r16", "operand 1 of 'add' must be r16 .. r31, not r0"},
      {"ld r16, [z+3]", "operand 2 of 'ld': value 3 is outside 0 .. 0"},
      {"ld r16, [0x60]", nullptr},
      {"ld r16, [0x3F]", "operand 2 of 'ld': value 0x3f is outside 0x40 .. 0xbf"},
  };
  for (const Case& c : cases) {
    const auto p = assembleString(std::string(".core reduced\n") + c.text + "\n");
    if (!c.message) {
      EXPECT_TRUE(p.ok()) << c.text;
      continue;
    }
    ASSERT_FALSE(p.ok()) << c.text;
    EXPECT_NE(p.errors[0].message.find(c.message), std::string::npos) << c.text << ": " << p.errors[0].message;
  }
  // The full set is unchanged before the directive and after `.core full`.
  EXPECT_TRUE(assembleString("mulu r0, r1\n.core reduced\nadd r16, r17\n.core full\nld r0, [0x60]\n").ok());
  // The disassembler reads words as the reduced core does.
  EXPECT_TRUE(disassembleOne(0x9C01, nullptr, 0, Core::Reduced).isData) << "no multiplier";
  EXPECT_TRUE(disassembleOne(0x0C00, nullptr, 0, Core::Reduced).isData) << "r0 does not exist";
  EXPECT_EQ(disassembleOne(0x0F01, nullptr, 0, Core::Reduced).text, "add r16, r17");
  EXPECT_EQ(disassembleOne(0xA100, nullptr, 0, Core::Full).text, "ld r16, [z+32]") << "full core unchanged";
}

}  // namespace
