// One case per class of source error: each names the file and line, and an
// erroneous program yields no words.
#include <gtest/gtest.h>

#include "tools/asm/asm.h"

namespace {

using kivo::asmlib::assembleString;
using kivo::asmlib::Program;

struct Case {
  const char* what;
  const char* source;  // the error is on the line marked by its number below
  int line;
  const char* message;  // a part of the message
};

const Case kCases[] = {
    {"unknown mnemonic", "nop\nfrob r1\n", 2, "unknown mnemonic 'frob'"},
    {"unknown directive", ".fill 3\n", 1, "unknown directive '.fill'"},
    {"operand count", "add r1\n", 1, "'add' takes 2 operands; expected: add Rd, Rr"},
    {"operand kind", "ldi 5, r16\n", 1, "bad operand 1 of 'ldi'; expected: ldi Rd, K"},
    {"no memory form", "ld r0, [x+1]\n", 1, "no form of 'ld' takes these operands"},
    {"register subset r16..r31", "ldi r15, 1\n", 1, "operand 1 of 'ldi' must be r16 .. r31, not r15"},
    {"register subset r16..r23", "mulfs r16, r24\n", 1, "operand 2 of 'mulfs' must be r16 .. r23, not r24"},
    {"odd register pair", "movp r2, r5\n", 1, "must be an even register r0, r2 .. r30, not r5"},
    {"word register pair", "addpi r22, 1\n", 1, "must be r24, r26, r28 or r30, not r22"},
    {"immediate too large", "nop\n\nldi r16, 256\n", 3, "operand 2 of 'ldi': value 256 is outside -128 .. 255"},
    {"immediate too small", "subi r16, -129\n", 1, "value -129 is outside -128 .. 255"},
    {"word immediate", "addpi r24, 64\n", 1, "value 64 is outside 0 .. 63"},
    {"io address", "in r0, 64\n", 1, "value 0x40 is outside 0x00 .. 0x3f"},
    {"io bit address", "ioset 32, 0\n", 1, "value 0x20 is outside 0x00 .. 0x1f"},
    {"bit number", "skbs r0, 8\n", 1, "value 8 is outside 0 .. 7"},
    {"status bit number", "fset -1\n", 1, "value -1 is outside 0 .. 7"},
    {"displacement", "st [y+64], r0\n", 1, "value 64 is outside 0 .. 63"},
    {"data address", "ld r0, [0x10000]\n", 1, "value 0x10000 is outside 0x00 .. 0xffff"},
    {"branch out of reach", "bfs 0, far\n.org 0x82\nfar: nop\n", 1, "offset 64 words; 'bfs' reaches -64 .. 63"},
    {"relative jump out of reach", ".org 0x2000\nbra 0\n", 2, "offset -4097 words"},
    {"odd target", "bra 3\n", 1, "target 0x0003 is an odd byte address"},
    {"jump target range", "jmp 0x10000\n", 1, "must be an even byte address within 0x0000 .. 0xfffe"},
    {"undefined label", "nop\njmp nowhere\n", 2, "undefined symbol 'nowhere'"},
    {"duplicate label", "a: nop\nb: nop\na: nop\n", 3, "duplicate symbol 'a' (first defined on line 1)"},
    {"duplicate equ", ".equ N, 1\nN: nop\n", 2, "duplicate symbol 'N'"},
    {"reserved name", "r5: nop\n", 1, "'r5' is a reserved name"},
    {"self-referring symbol", ".equ A, B + 1\n.equ B, A\n.dw A\n", 1, "defined in terms of itself"},
    {"org needs known value", ".org start\nstart: nop\n", 1, "'start' is not defined before this line"},
    {"odd org", ".org 0x101\n", 1, "must be even"},
    {"overlap", ".org 0\nnop\nnop\n.org 2\nret\n", 5, "address 0x0002 already holds words from line 3"},
    {"past the program space", ".org 0xfffe\njmp 0\n", 2, "past the end of the 64 KB program space"},
    {"register in expression", "ldi r16, r17 + 1\n", 1, "expected ',' or end of line but found '+'"},
    {"pointer in expression", ".dw x\n", 1, "pointer x can only be used inside [ ]"},
    {"shift count", ".dw 1 << 64\n", 1, "shift count 64 is outside 0..63"},
    {"word address of odd value", ".dw wa(3)\n", 1, "wa() of the odd byte address 3"},
    {"dw value", ".dw 0x10000\n", 1, "'.dw' value 65536 is outside -32768 .. 65535"},
    {"db value", ".db 256\n", 1, "'.db' value 256 is outside -128 .. 255"},
    {"string in dw", ".dw \"ab\"\n", 1, "'.dw' takes values, not strings"},
    {"unterminated string", ".ascii \"abc\n", 1, "unterminated string"},
    {"bad character", "nop # comment\n", 1, "unexpected character '#'"},
    {"malformed number", "ldi r16, 0x\n", 1, "malformed number"},
    {"number too large", ".dw 0x100000000\n", 1, "number too large"},
    {"trailing junk", "nop r1\n", 1, "'nop' takes 0 operands"},
    {"missing operand", "add r1,\n", 1, "missing operand after ','"},
    {"unclosed memory operand", "ld r0, [z+1\n", 1, "expected ']'"},
    {"unclosed parenthesis", ".dw (1 + 2\n", 1, "expected ')'"},
};

TEST(AsmErrors, EachClassIsReportedWithFileAndLine) {
  for (const Case& c : kCases) {
    Program p = assembleString(c.source, "prog.s");
    ASSERT_FALSE(p.ok()) << c.what;
    EXPECT_TRUE(p.words.empty()) << c.what;
    const auto& d = p.errors.front();
    EXPECT_EQ(d.file, "prog.s") << c.what;
    EXPECT_EQ(d.line, c.line) << c.what << ": " << d.str();
    EXPECT_NE(d.message.find(c.message), std::string::npos) << c.what << ": " << d.str();
    EXPECT_EQ(d.str().rfind("prog.s:" + std::to_string(c.line) + ": error: ", 0), 0u) << d.str();
  }
}

TEST(AsmErrors, AllErrorsOfASourceAreReported) {
  Program p = assembleString("frob\nldi r1, 1\nok: jmp gone\nldi r16, 300\nok: nop\n", "many.s");
  ASSERT_EQ(p.errors.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.errors[i].line, i + 1);  // in line order
  EXPECT_TRUE(p.words.empty());
}

// Pathological sources end in an error, not in deep recursion.
TEST(AsmErrors, OverlongExpressionsAndSymbolChainsAreRefused) {
  std::string sum = ".dw 1";
  for (int i = 0; i < 100000; ++i) sum += "+1";
  Program p = assembleString(sum + "\n");
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_EQ(p.errors[0].message, "expression too long");

  std::string chain;
  for (int i = 0; i < 1000; ++i) chain += ".equ s" + std::to_string(i) + ", s" + std::to_string(i + 1) + " + 1\n";
  chain += ".equ s1000, 0\n.dw s0\n";
  p = assembleString(chain);
  ASSERT_FALSE(p.ok());
  EXPECT_NE(p.errors[0].message.find("nested too deeply"), std::string::npos) << p.errors[0].str();

  p = assembleString(".dw " + std::string(10000, '(') + "1" + std::string(10000, ')') + "\n");
  ASSERT_FALSE(p.ok());
  EXPECT_EQ(p.errors[0].message, "expression nested too deeply");
}

TEST(AsmErrors, UnreadableFileIsAnError) {
  Program p = kivo::asmlib::assembleFile("/nonexistent/dir/boot.s");
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_EQ(p.errors[0].file, "/nonexistent/dir/boot.s");
  EXPECT_NE(p.errors[0].message.find("cannot read"), std::string::npos);
}

}  // namespace
