// Source language: labels, directives, expressions, comments, the symbol
// table and the layout of the image.
#include <gtest/gtest.h>

#include "tools/asm/asm.h"

namespace {

using kivo::asmlib::assembleString;
using kivo::asmlib::Program;

std::string errorsOf(const Program& p) {
  std::string s;
  for (const auto& d : p.errors) s += d.str() + "\n";
  return s;
}

Program ok(const std::string& text) {
  Program p = assembleString(text, "test.s");
  EXPECT_TRUE(p.ok()) << errorsOf(p);
  return p;
}

TEST(AsmSource, LabelsResolveForwardAndBackward) {
  Program p = ok(
      "        .org 0x0100\n"
      "start:  jmp end        ; forward, absolute\n"
      "loop:   bfs 1, done    ; forward, relative\n"
      "        bra loop       ; backward\n"
      "done:   call start\n"
      "end:\n"
      "        bsr done\n");
  EXPECT_EQ(p.symbols.at("start"), 0x0100);
  EXPECT_EQ(p.symbols.at("loop"), 0x0104);
  EXPECT_EQ(p.symbols.at("done"), 0x0108);
  EXPECT_EQ(p.symbols.at("end"), 0x010C);
  // jmp: word address 0x86; bfs 1 at word 0x82 to 0x84: offset 1;
  // bra at 0x83 to 0x82: offset -2; call word 0x80; bsr at 0x86 to 0x84: offset -3.
  EXPECT_EQ(p.words, (std::vector<uint16_t>{0x940C, 0x0086, 0xF009, 0xCFFE, 0x940E, 0x0080, 0xDFFD}));
}

TEST(AsmSource, DataDirectivesPackLittleEndianWords) {
  Program p = ok(
      "a: .dw 0x1234, -1, 65535\n"
      "b: .db 1, 2, 3          ; padded to a whole word\n"
      "c: .db 'A', \"bc\", -1\n"
      "d: .ascii \"x\\n\\\"\\x7f\"\n"
      "e: .dw 7\n");
  EXPECT_EQ(p.words, (std::vector<uint16_t>{0x1234, 0xFFFF, 0xFFFF,  //
                                            0x0201, 0x0003,          //
                                            0x6241, 0xFF63,          //
                                            0x0A78, 0x7F22,          //
                                            0x0007}));
  EXPECT_EQ(p.symbols.at("b"), 6);
  EXPECT_EQ(p.symbols.at("c"), 10);
  EXPECT_EQ(p.symbols.at("e"), 18);
}

TEST(AsmSource, ExpressionsFollowCPrecedence) {
  struct Case {
    const char* expr;
    uint16_t value;
  };
  const Case cases[] = {
      {"1 + 2 * 3", 7},       {"(1 + 2) * 3", 9},      {"10 - 3 - 2", 5},       {"2 - -1", 3},
      {"1 << 4 | 1", 0x11},   {"1 + 1 << 2", 8},       {"1 | 2 & 3", 3},        {"0xF0 & 0x3C", 0x30},
      {"0x100 >> 4", 0x10},   {"-8 >> 1", 0xFFFC},    {"~0 & 0xff", 0xFF},     {"lo(0x1234)", 0x34},
      {"hi(0x1234)", 0x12},   {"hi(-1)", 0xFF},        {"wa(0x3000)", 0x1800},  {"'A' + 1", 0x42},
      {"0b1010", 10},         {"+5", 5},               {"here * 2", 0x0400},    {"wa(here) + K", 0x0103},
      {"lo(K << 8 | 7)", 7},
  };
  for (const Case& c : cases) {
    Program p = ok(".equ K, 3\n.org 0x0200\nhere: .dw " + std::string(c.expr) + "\n");
    ASSERT_EQ(p.words.size(), 1u) << c.expr;
    EXPECT_EQ(p.words[0], c.value) << c.expr;
  }
}

TEST(AsmSource, SymbolsMayBeDefinedAfterUseAndInTermsOfOthers) {
  Program p = ok(
      "        ldi r30, lo(table)\n"
      "        ldi r31, hi(table)\n"
      "        ldi r16, SIZE\n"
      "        .equ SIZE, END - table\n"
      "        .org 0x0310\n"
      "table:  .db 1, 2, 3, 4\n"
      "        .equ END, table + 4\n");
  EXPECT_EQ(p.words[0], 0xE1E0);  // ldi r30, 0x10
  EXPECT_EQ(p.words[1], 0xE0F3);  // ldi r31, 0x03
  EXPECT_EQ(p.words[2], 0xE004);  // ldi r16, 4
  EXPECT_EQ(p.symbols.at("SIZE"), 4);
  EXPECT_EQ(p.symbols.at("END"), 0x0314);
}

TEST(AsmSource, SyntaxIsCaseInsensitiveExceptForSymbols) {
  Program p = ok("Loop: LDI R16, 1\n  ST [Y+2], r16\n  .ORG 0x10\nloop: BRA Loop\n");
  EXPECT_EQ(p.symbols.at("Loop"), 0);
  EXPECT_EQ(p.symbols.at("loop"), 0x10);
  EXPECT_EQ(p.wordAt(0), 0xE001);
  EXPECT_EQ(p.wordAt(2), 0x830A);
  EXPECT_EQ(p.wordAt(0x10), 0xCFF7);  // from word 8 back to word 0: offset -9
}

TEST(AsmSource, BlocksAtSeveralOriginsFormOneImageWithErasedGaps) {
  Program p = ok(".org 0x0008\nnop\n.org 0x0002\n.dw 0x1111\n.org 0x000c\n.dw 0x2222\n");
  EXPECT_EQ(p.origin, 2u);
  EXPECT_EQ(p.words, (std::vector<uint16_t>{0x1111, 0xFFFF, 0xFFFF, 0x0000, 0xFFFF, 0x2222}));
  EXPECT_EQ(p.wordAt(0), 0xFFFF);
  EXPECT_EQ(p.wordAt(0x0c), 0x2222);
  EXPECT_EQ(p.wordAt(0x0e), 0xFFFF);
}

TEST(AsmSource, ProgramMayFillTheWholeProgramSpace) {
  Program p = ok(".org 0xfffc\nlast: jmp last\n");
  EXPECT_EQ(p.words, (std::vector<uint16_t>{0x940C, 0x7FFE}));
}

TEST(AsmSource, EmptyAndCommentOnlySourcesGiveAnEmptyImage) {
  Program p = ok("; nothing here\n\n   \r\n; ldi r16, 1\n");
  EXPECT_TRUE(p.words.empty());
  EXPECT_EQ(p.listing.size(), 4u);
}

TEST(AsmSource, ListingKeepsEverySourceLineWithItsWords) {
  Program p = ok("; head\n.org 0x40\nentry: ld r1, [0x0102] ; two words\n");
  ASSERT_EQ(p.listing.size(), 3u);
  EXPECT_TRUE(p.listing[0].words.empty());
  EXPECT_EQ(p.listing[2].line, 3);
  EXPECT_EQ(p.listing[2].address, 0x40u);
  EXPECT_EQ(p.listing[2].words, (std::vector<uint16_t>{0x9010, 0x0102}));
  EXPECT_EQ(p.listing[2].text, "entry: ld r1, [0x0102] ; two words");
  std::string text = kivo::asmlib::toListing(p);
  EXPECT_NE(text.find("0x0040   9010 0102"), std::string::npos) << text;
  EXPECT_NE(text.find("entry: ld r1, [0x0102] ; two words"), std::string::npos) << text;
}

}  // namespace

namespace {

using kivo::asmlib::Defines;

// Conditional assembly chooses lines by a value known at the .if; symbols
// given from outside are known from the first line.
TEST(AsmSource, ConditionalLinesFollowDefinedValues) {
  const std::string text =
      "        .if     WIDE\n"
      "        ldi     r16, SIZE\n"
      "        .else\n"
      "        ldi     r17, SIZE\n"
      "        .if     SIZE - 4\n"
      "odd:    nop\n"
      "        .endif\n"
      "        .endif\n"
      "        ret\n";
  struct Case {
    Defines defines;
    std::vector<uint16_t> words;
  };
  const Case cases[] = {
      {{{"WIDE", 1}, {"SIZE", 4}}, {0xE004, 0x9508}},          // ldi r16, 4; ret
      {{{"WIDE", 0}, {"SIZE", 4}}, {0xE014, 0x9508}},          // ldi r17, 4; ret
      {{{"WIDE", 0}, {"SIZE", 5}}, {0xE015, 0x0000, 0x9508}},  // ldi r17, 5; nop; ret
  };
  for (const Case& c : cases) {
    Program p = assembleString(text, "cond.s", c.defines);
    ASSERT_TRUE(p.ok()) << errorsOf(p);
    EXPECT_EQ(p.words, c.words);
    EXPECT_EQ(p.symbols.count("odd"), c.words.size() == 3 ? 1u : 0u);
  }
}

// .ifdef/.ifndef test whether a symbol is known at that line: a source gives
// defaults to the values that -D may set, and a symbol defined later counts
// as unknown.
TEST(AsmSource, DefinedTestsChooseDefaultsForMissingValues) {
  const std::string text =
      "        .ifndef SIZE\n"
      "        .equ    SIZE, 7\n"
      "        .endif\n"
      "        .ifdef  LATER\n"
      "        nop\n"
      "        .else\n"
      "        ldi     r16, SIZE\n"
      "        .endif\n"
      "LATER:  ret\n";
  struct Case {
    Defines defines;
    std::vector<uint16_t> words;
  };
  const Case cases[] = {
      {{}, {0xE007, 0x9508}},             // ldi r16, 7; ret
      {{{"SIZE", 2}}, {0xE002, 0x9508}},  // ldi r16, 2; ret
  };
  for (const Case& c : cases) {
    Program p = assembleString(text, "def.s", c.defines);
    ASSERT_TRUE(p.ok()) << errorsOf(p);
    EXPECT_EQ(p.words, c.words);
  }
}

TEST(AsmSource, ConditionalErrorsAreReported) {
  struct Case {
    const char* text;
    Defines defines;
    const char* message;
  };
  const Case cases[] = {
      {".if LATER\nnop\n.endif\nLATER: nop\n", {}, "test.s:1: error: '.if' needs a value known"},
      {".if 1\nnop\n", {}, "test.s:1: error: '.if' without its '.endif'"},
      {"nop\n.endif\n", {}, "test.s:2: error: '.endif' without its '.if'"},
      {".if 0\n.else\n.else\n.endif\n", {}, "test.s:3: error: second '.else'"},
      {".ifdef 3\n.endif\n", {}, "test.s:1: error: '.ifdef' takes one symbol name"},
      {".ifndef A B\n.endif\n", {}, "test.s:1: error: '.ifndef' takes one symbol name"},
      {".ifdef A\n", {}, "test.s:1: error: '.if' without its '.endif'"},
      {".equ N, 3\n", {{"N", 2}}, "test.s:1: error: duplicate symbol 'N' (first defined by -D)"},
  };
  for (const Case& c : cases) {
    Program p = assembleString(c.text, "test.s", c.defines);
    EXPECT_NE(errorsOf(p).find(c.message), std::string::npos) << c.text << "\n" << errorsOf(p);
  }
}

}  // namespace
