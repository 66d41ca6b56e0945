// Output formats and the image readers.
#include <gtest/gtest.h>

#include "tools/asm/asm.h"

namespace {

using namespace kivo::asmlib;

Program assemble(const std::string& text) {
  Program p = assembleString(text);
  EXPECT_TRUE(p.ok());
  return p;
}

TEST(AsmImage, BinaryStartsAtAddressZeroWithErasedBytesBelowTheOrigin) {
  Program p = assemble(".org 4\n.dw 0x1234, 0xabcd\n");
  EXPECT_EQ(toBinary(p), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xCD, 0xAB}));
  EXPECT_TRUE(toBinary(assemble("; empty\n")).empty());
}

TEST(AsmImage, IntelHexRecordsWithChecksums) {
  Program p = assemble(".org 0x10\n.dw 0x1234, 0xabcd\n");
  EXPECT_EQ(toIntelHex(p), ":040010003412CDAB2E\n:00000001FF\n");
}

TEST(AsmImage, IntelHexRoundTripsAcrossRecordBoundaries) {
  std::string src = ".org 0x0ff0\n";
  for (int i = 0; i < 37; ++i) src += ".dw " + std::to_string(i * 0x0101 + 7) + "\n";
  Program p = assemble(src);
  Image image;
  std::string error;
  ASSERT_TRUE(imageFromIntelHex(toIntelHex(p), &image, &error)) << error;
  EXPECT_EQ(image.origin, 0x0ff0u);
  EXPECT_EQ(image.words, p.words);
}

TEST(AsmImage, IntelHexReaderFillsGapsAndAcceptsAddressRecords) {
  Image image;
  std::string error;
  // Extended linear address 0, a byte at the odd address 0x11 and one at 0x14,
  // a start address record, the end record.
  const std::string text =
      ":020000040000FA\r\n"
      ":010011005A94\n"
      ":01001400A546\n"
      ":0400000500000000F7\n"
      ":00000001FF\n";
  ASSERT_TRUE(imageFromIntelHex(text, &image, &error)) << error;
  EXPECT_EQ(image.origin, 0x10u);
  EXPECT_EQ(image.words, (std::vector<uint16_t>{0x5AFF, 0xFFFF, 0xFFA5}));
}

TEST(AsmImage, IntelHexReaderRefusesMalformedInput) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {":040010003412CDAB2F\n", "checksum mismatch"},
      {"040010003412CDAB2E\n", "malformed"},
      {":0400100034G2CDAB2E\n", "malformed"},
      {":050010003412CDAB2E\n", "does not match its byte count"},
      {":020000021000EC\n:0100000000FF\n", "beyond the 64 KB program space"},  // segment 0x1000 -> 0x10000
      {":01FFFF00AA57\n:01000000AA55\n:00000001FF\n", ""},                      // valid: both inside
      {":00000001FF\n:0100000000FF\n", "after the end-of-file record"},
      {":0100000600F9\n", "unknown record type 0x06"},
  };
  for (const Case& c : cases) {
    Image image;
    std::string error;
    bool ok = imageFromIntelHex(c.text, &image, &error);
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(ok) << c.text << error;
      continue;
    }
    EXPECT_FALSE(ok) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(AsmImage, BinaryReaderPadsAnOddLastByteAndRefusesOversizedImages) {
  Image image;
  std::string error;
  ASSERT_TRUE(imageFromBinary({0x01, 0x02, 0x03}, &image, &error));
  EXPECT_EQ(image.origin, 0u);
  EXPECT_EQ(image.words, (std::vector<uint16_t>{0x0201, 0xFF03}));
  EXPECT_TRUE(image.oddEnd);
  ASSERT_TRUE(imageFromBinary({0x01, 0x02}, &image, &error));
  EXPECT_FALSE(image.oddEnd);
  EXPECT_FALSE(imageFromBinary(std::vector<uint8_t>(0x10001, 0), &image, &error));
  EXPECT_NE(error.find("64 KB"), std::string::npos);
}

// An odd .db or .ascii pads its last word with 0; where that word ends the
// image, the binary and HEX outputs end on the last byte given instead.
TEST(AsmImage, OddByteDataEndsTheImageOnItsLastByte) {
  struct Case {
    const char* source;
    std::vector<uint8_t> binary;
    bool oddEnd;
  };
  const Case cases[] = {
      {".db 1, 2, 3\n", {1, 2, 3}, true},
      {".ascii \"abc\"\n", {'a', 'b', 'c'}, true},
      {".db 1, 2, 3\n.dw 0x0504\n", {1, 2, 3, 0, 4, 5}, false},         // padding inside the image
      {".org 4\n.db 9\n.org 0\n.dw 0x0201\n", {1, 2, 0xFF, 0xFF, 9}, true},  // highest, not last, line
      {".db 1, 2\n", {1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Program p = assemble(c.source);
    EXPECT_EQ(p.oddEnd, c.oddEnd);
    EXPECT_EQ(toBinary(p), c.binary);
    Image image;
    std::string error;
    ASSERT_TRUE(imageFromIntelHex(toIntelHex(p), &image, &error)) << error;
    EXPECT_EQ(image.oddEnd, c.oddEnd);
  }
  EXPECT_EQ(assemble(".db 1, 2, 3\n").words, (std::vector<uint16_t>{0x0201, 0x0003})) << "words keep the padding";
}

TEST(AsmImage, CppArrayListsTheWords) {
  Program p = assembleString(".org 0x1800\n.dw 1, 2, 3, 4, 5, 6, 7, 8, 0xffff\n", "boot.s");
  std::string text = toCppArray(p);
  EXPECT_NE(text.find("from boot.s"), std::string::npos) << text;
  EXPECT_NE(text.find("9 words from byte address 0x1800 (word address 0x0c00)"), std::string::npos) << text;
  EXPECT_NE(text.find("0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008,\n0xffff,\n"),
            std::string::npos)
      << text;
}

}  // namespace
