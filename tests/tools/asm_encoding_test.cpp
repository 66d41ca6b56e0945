// One line per instruction form with the words derived by hand from the
// form's bit pattern; round trips through the disassembler.
#include <gtest/gtest.h>

#include <set>

#include "families/common/qix_isa.h"
#include "tools/asm/asm.h"

namespace {

using kivo::asmlib::assembleString;
using kivo::asmlib::disassemble;
using kivo::asmlib::disassembleOne;
using kivo::asmlib::Program;

struct Form {
  const char* source;  // assembled at byte address 0x1000 (word address 0x0800)
  std::vector<uint16_t> words;
};

// Operand values are chosen so that every field has both set and clear bits
// where it can, and the ends of each range appear.
const Form kForms[] = {
    {"nop", {0x0000}},
    {"movp r2, r30", {0x011F}},
    {"muls r17, r30", {0x021E}},
    {"mulsu r17, r22", {0x0316}},
    {"mulfu r23, r16", {0x0378}},
    {"mulfs r16, r23", {0x0387}},
    {"mulfsu r21, r18", {0x03DA}},
    {"cmpc r1, r31", {0x061F}},
    {"subc r31, r1", {0x09F1}},
    {"add r16, r17", {0x0F01}},
    {"skeq r3, r4", {0x1034}},
    {"cmp r20, r10", {0x154A}},
    {"sub r5, r26", {0x1A5A}},
    {"addc r0, r0", {0x1C00}},
    {"and r8, r9", {0x2089}},
    {"xor r31, r31", {0x27FF}},
    {"or r2, r3", {0x2823}},
    {"mov r17, r2", {0x2D12}},
    {"cmpi r16, 0xa5", {0x3A05}},
    {"subci r31, 1", {0x40F1}},
    {"subi r20, 255", {0x5F4F}},
    {"ori r17, 0x80", {0x6810}},
    {"andi r18, 0x0f", {0x702F}},
    {"ld r7, [z+42]", {0xA472}},
    {"ld r7, [z]", {0x8070}},
    {"ld r24, [y+1]", {0x8189}},
    {"ld r0, [y]", {0x8008}},
    {"st [z+63], r9", {0xAE97}},
    {"st [y+8], r31", {0x87F8}},
    {"st [z], r1", {0x8210}},
    {"ld r3, [0x1234]", {0x9030, 0x1234}},
    {"ld r17, [z+]", {0x9111}},
    {"ld r17, [-z]", {0x9112}},
    {"ldp r9, [z]", {0x9094}},
    {"ldp r9, [z+]", {0x9095}},
    {"ld r2, [y+]", {0x9029}},
    {"ld r2, [-y]", {0x902A}},
    {"ld r30, [x]", {0x91EC}},
    {"ld r30, [x+]", {0x91ED}},
    {"ld r30, [-x]", {0x91EE}},
    {"pop r31", {0x91FF}},
    {"st [0xffff], r4", {0x9240, 0xFFFF}},
    {"st [z+], r16", {0x9301}},
    {"st [-z], r16", {0x9302}},
    {"st [y+], r5", {0x9259}},
    {"st [-y], r5", {0x925A}},
    {"st [x], r5", {0x925C}},
    {"st [x+], r5", {0x925D}},
    {"st [-x], r5", {0x925E}},
    {"push r0", {0x920F}},
    {"not r12", {0x94C0}},
    {"neg r12", {0x94C1}},
    {"swap r20", {0x9542}},
    {"inc r1", {0x9413}},
    {"asr r31", {0x95F5}},
    {"lsr r16", {0x9506}},
    {"ror r15", {0x94F7}},
    {"fset 7", {0x9478}},
    {"fclr 0", {0x9488}},
    {"jmpz", {0x9409}},
    {"callz", {0x9509}},
    {"jmpzx", {0x9419}},
    {"callzx", {0x9519}},
    {"dec r31", {0x95FA}},
    {"jmp 0x3000", {0x940C, 0x1800}},
    {"call 0xfffe", {0x940E, 0x7FFF}},
    {"ret", {0x9508}},
    {"reti", {0x9518}},
    {"sleep", {0x9588}},
    {"break", {0x9598}},
    {"wdrst", {0x95A8}},
    {"ldp", {0x95C8}},
    {"addpi r30, 42", {0x96BA}},
    {"subpi r24, 1", {0x9701}},
    {"ioclr 0x1f, 0", {0x98F8}},
    {"ioset 1, 5", {0x9A0D}},
    {"skioc 0x10, 3", {0x9983}},
    {"skios 0x0a, 7", {0x9B57}},
    {"mulu r31, r1", {0x9DF1}},
    {"in r7, 0x3f", {0xB67F}},
    {"out 0x20, r31", {0xBDF0}},
    {"bra 0x1000", {0xCFFF}},   // to itself: offset -1
    {"bsr 0x1002", {0xD000}},   // to the next word: offset 0
    {"bra 0x2000", {0xC7FF}},   // offset 2047
    {"bsr 0x0002", {0xD800}},   // offset -2048
    {"ldi r16, -1", {0xEF0F}},
    {"ldi r31, 0x5a", {0xE5FA}},
    {"bfs 1, 0x1080", {0xF1F9}},  // offset 63
    {"bfc 7, 0x0f82", {0xF607}},  // offset -64
    {"ldt r3, 6", {0xF836}},
    {"stt r31, 0", {0xFBF0}},
    {"skbc r16, 2", {0xFD02}},
    {"skbs r1, 7", {0xFE17}},
};

Program assembleAt1000(const std::string& line) { return assembleString(".org 0x1000\n" + line + "\n"); }

std::string errorsOf(const Program& p) {
  std::string s;
  for (const auto& d : p.errors) s += d.str() + "\n";
  return s;
}

TEST(AsmEncoding, EveryFormEncodesToItsPattern) {
  std::set<qix::Op> covered;
  for (const Form& f : kForms) {
    Program p = assembleAt1000(f.source);
    ASSERT_TRUE(p.ok()) << f.source << "\n" << errorsOf(p);
    EXPECT_EQ(p.origin, 0x1000u) << f.source;
    EXPECT_EQ(p.words, f.words) << f.source;
    covered.insert(qix::row(qix::decode(p.words[0])).op);
  }
  EXPECT_EQ(covered.size(), static_cast<size_t>(qix::rowCount())) << "a form of the table has no case";
}

TEST(AsmEncoding, EveryFormSurvivesDisassemblyAndReassembly) {
  for (const Form& f : kForms) {
    Program p = assembleAt1000(f.source);
    ASSERT_TRUE(p.ok()) << f.source;
    const uint16_t* next = p.words.size() > 1 ? &p.words[1] : nullptr;
    auto ins = kivo::asmlib::disassembleOne(p.words[0], next, 0x1000);
    EXPECT_FALSE(ins.isData) << f.source << " -> " << ins.text;
    EXPECT_EQ(ins.words, static_cast<int>(f.words.size())) << f.source;
    Program again = assembleAt1000(ins.text);
    ASSERT_TRUE(again.ok()) << ins.text << "\n" << errorsOf(again);
    EXPECT_EQ(again.words, p.words) << f.source << " -> " << ins.text;
  }
}

// Every possible first word disassembles to source that reassembles to the
// same words. Each is followed by 0x7FFF, a one-word form itself, so each pair
// is either one two-word instruction or two one-word ones; the two-word forms
// are tried once more with second words beyond the program counter.
TEST(AsmEncoding, EveryWordRoundTrips) {
  auto roundTrip = [](const std::vector<uint16_t>& image) {
    std::string text = disassemble(image, 0);
    Program p = assembleString(text, "disassembly");
    ASSERT_TRUE(p.ok()) << errorsOf(p).substr(0, 2000);
    ASSERT_EQ(p.origin, 0u);
    ASSERT_EQ(p.words, image);
  };
  std::vector<uint16_t> twoWord;
  for (uint32_t base = 0; base < 65536; base += 16384) {
    std::vector<uint16_t> image;
    for (uint32_t w = base; w < base + 16384; ++w) {
      image.push_back(static_cast<uint16_t>(w));
      image.push_back(0x7FFF);
      if (qix::isTwoWord(static_cast<uint16_t>(w))) {
        twoWord.push_back(static_cast<uint16_t>(w));
        twoWord.push_back(w % 2 ? 0x8000 : 0xFFFF);
      }
    }
    roundTrip(image);
  }
  ASSERT_FALSE(twoWord.empty());
  roundTrip(twoWord);
}

TEST(AsmEncoding, ErasedRunsAreSkippedWithoutChangingTheImage) {
  std::vector<uint16_t> image(40, 0xFFFF);  // erased from the start ...
  image[12] = 0x0000;                       // ... a nop, a short run of 7 ...
  image[20] = 0x9508;                       // ... ret, then erased to the end
  const std::string text = disassemble(image, 0x0100);
  EXPECT_NE(text.find(".org 0x0118  ; 11 erased words"), std::string::npos) << text;
  EXPECT_NE(text.find(".org 0x014e  ; 18 erased words"), std::string::npos) << text;
  Program p = assembleString(text);
  ASSERT_TRUE(p.ok()) << errorsOf(p);
  EXPECT_EQ(p.origin, 0x0100u);
  EXPECT_EQ(p.words, image);
}

// Images of odd length (a compiler's image often ends on a one-byte
// variable) end in a one-byte .db, and reassemble to the same bytes, not one
// more: the last byte is no instruction and no second word of one.
TEST(AsmEncoding, OddLengthImagesRoundTripByteForByte) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* last;  // how the last byte is printed
  };
  const Case cases[] = {
      {"one byte", {0x2A}, ".db 0x2a"},
      {"code, then a byte", {0x00, 0x00, 0x08, 0x95, 0x7E}, ".db 0x7e"},
      {"a two-word instruction's first word, then a byte", {0x0C, 0x94, 0x12}, ".db 0x12"},
      {"erased words, then an erased byte",
       {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       ".db 0xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kivo::asmlib::Image image;
    std::string error;
    ASSERT_TRUE(kivo::asmlib::imageFromBinary(c.bytes, &image, &error)) << error;
    EXPECT_TRUE(image.oddEnd);
    const std::string text = disassemble(image.words, image.origin, image.oddEnd);
    EXPECT_NE(text.find("        " + std::string(c.last) + " "), std::string::npos) << text;
    Program p = assembleString(text, "disassembly");
    ASSERT_TRUE(p.ok()) << errorsOf(p) << text;
    EXPECT_TRUE(p.oddEnd);
    EXPECT_EQ(kivo::asmlib::toBinary(p), c.bytes) << text;
  }
  // The same through Intel HEX, away from address 0.
  Program p = assembleString(".org 0x0100\n nop\n ret\n .db 0x2a\n");
  ASSERT_TRUE(p.ok()) << errorsOf(p);
  const std::string hex = kivo::asmlib::toIntelHex(p);
  EXPECT_EQ(hex.substr(0, 3), ":05") << hex;
  kivo::asmlib::Image image;
  std::string error;
  ASSERT_TRUE(kivo::asmlib::imageFromIntelHex(hex, &image, &error)) << error;
  Program again = assembleString(disassemble(image.words, image.origin, image.oddEnd));
  ASSERT_TRUE(again.ok()) << errorsOf(again);
  EXPECT_EQ(kivo::asmlib::toIntelHex(again), hex);
}

TEST(AsmEncoding, DataDirectivesForWordsThatAreNotCanonicalInstructions) {
  struct Case {
    std::vector<uint16_t> words;
    const char* text;
    const char* note;
  };
  const Case cases[] = {
      {{0x95E8}, ".dw 0x95e8", "matches no instruction"},
      {{0x9006}, ".dw 0x9006", "executes as ldp r0, [z]"},      // ignored bit 1 set
      {{0x0001}, ".dw 0x0001", "executes as nop"},
      {{0x940D, 0x0010}, ".dw 0x940d", "executes as jmp 0x0020"},  // upper address bit 0 set
      {{0x940C, 0x8000}, ".dw 0x940c", "executes as jmp 0x10000"},  // beyond the 15-bit PC
      {{0x9030}, ".dw 0x9030", "ld without its second word"},
  };
  for (const Case& c : cases) {
    const uint16_t* next = c.words.size() > 1 ? &c.words[1] : nullptr;
    auto ins = disassembleOne(c.words[0], next, 0);
    EXPECT_TRUE(ins.isData) << c.text;
    EXPECT_EQ(ins.words, 1);
    EXPECT_EQ(ins.text, c.text);
    EXPECT_EQ(ins.note, c.note);
  }
}

TEST(AsmEncoding, RelativeTargetsArePrintedAsAddresses) {
  // bfc 1 back to itself at 0x0200; bsr forward 0x10 words.
  EXPECT_EQ(disassembleOne(0xF7F9, nullptr, 0x0200).text, "bfc 1, 0x0200");
  EXPECT_EQ(disassembleOne(0xD010, nullptr, 0x0200).text, "bsr 0x0222");
  // Before address 0 the target is negative and still reassembles.
  auto ins = disassembleOne(0xCFFE, nullptr, 0);
  EXPECT_EQ(ins.text, "bra -0x0002");
  Program p = assembleString(ins.text);
  ASSERT_TRUE(p.ok()) << errorsOf(p);
  EXPECT_EQ(p.words, std::vector<uint16_t>{0xCFFE});
}

}  // namespace
