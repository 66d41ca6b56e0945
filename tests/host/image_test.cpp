// Program images: raw binary, Intel HEX, assembly source and file loading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/host/host.h"

namespace kivo::host {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds one Intel HEX record with a correct checksum.
std::string record(uint8_t type, uint16_t offset, const Bytes& data) {
  Bytes rec = {uint8_t(data.size()), uint8_t(offset >> 8), uint8_t(offset), type};
  rec.insert(rec.end(), data.begin(), data.end());
  uint8_t sum = 0;
  for (uint8_t b : rec) sum = uint8_t(sum + b);
  rec.push_back(uint8_t(-sum));
  std::string line = ":";
  char buf[3];
  for (uint8_t b : rec) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    line += buf;
  }
  return line + "\n";
}
const std::string kEof = ":00000001FF\n";

TEST(ImageTest, BinaryIsPlacedFromAddressZero) {
  Image image;
  ASSERT_TRUE(parseBinary({1, 2, 3}, image).ok());
  ASSERT_EQ(image.chunks.size(), 1u);
  EXPECT_EQ(image.chunks[0].address, 0u);
  EXPECT_EQ(image.chunks[0].bytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(image.endAddress(), 3u);
}

TEST(ImageTest, IntelHexKnownRecordChecksum) {
  // A record whose checksum was worked out by hand: 03+00+30+00+02+33+7A = 0xE2, -0xE2 = 0x1E.
  Image image;
  Status s = parseIntelHex(":0300300002337A1E\n" + kEof, image);
  ASSERT_TRUE(s.ok()) << s.message;
  ASSERT_EQ(image.chunks.size(), 1u);
  EXPECT_EQ(image.chunks[0].address, 0x30u);
  EXPECT_EQ(image.chunks[0].bytes, (Bytes{0x02, 0x33, 0x7a}));
}

struct HexCase {
  const char* name;
  std::string text;
  // Expected runs: address and bytes.
  std::vector<std::pair<uint32_t, Bytes>> chunks;
};

TEST(ImageTest, IntelHexPlacesData) {
  const std::vector<HexCase> cases = {
      {"adjacent records merge", record(0, 0x10, {1, 2}) + record(0, 0x12, {3}) + kEof,
       {{0x10, {1, 2, 3}}}},
      {"records out of order are sorted", record(0, 0x20, {9}) + record(0, 0x00, {8}) + kEof,
       {{0x00, {8}}, {0x20, {9}}}},
      {"extended linear address", record(4, 0, {0x00, 0x01}) + record(0, 0x0004, {5}) + kEof,
       {{0x10004, {5}}}},
      {"extended segment address", record(2, 0, {0x10, 0x00}) + record(0, 0x0002, {6}) + kEof,
       {{0x10002, {6}}}},
      {"linear base back to zero", record(4, 0, {0, 1}) + record(0, 0, {1}) + record(4, 0, {0, 0}) +
                                       record(0, 0, {2}) + kEof,
       {{0x0, {2}}, {0x10000, {1}}}},
      {"start address records carry nothing", record(5, 0, {0, 0, 1, 0}) +
                                                  record(3, 0, {0, 0, 0, 0}) + record(0, 0, {7}) +
                                                  kEof,
       {{0x0, {7}}}},
      {"CR LF, blanks and lower case", "\r\n  :0100000041be\r\n\r\n:00000001ff\r\n",
       {{0x0, {0x41}}}},
      {"anything after the end record is ignored", record(0, 0, {1}) + kEof + "garbage\n", {{0, {1}}}},
      {"only an end record", kEof, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    Status s = parseIntelHex(c.text, image);
    ASSERT_TRUE(s.ok()) << s.message;
    ASSERT_EQ(image.chunks.size(), c.chunks.size());
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      EXPECT_EQ(image.chunks[i].address, c.chunks[i].first);
      EXPECT_EQ(image.chunks[i].bytes, c.chunks[i].second);
    }
  }
}

TEST(ImageTest, IntelHexRefusesBadInput) {
  const struct {
    const char* name;
    std::string text;
    const char* message;  // part of the expected message
  } cases[] = {
      {"bad checksum", ":0300300002337A1F\n" + kEof, "line 1: checksum mismatch"},
      {"bad checksum on a later line", record(0, 0, {1}) + ":0100010002FD\n" + kEof,
       "line 2: checksum"},
      {"no colon", "0300300002337A1E\n" + kEof, "does not start with ':'"},
      {"odd number of digits", ":0300300002337A1\n" + kEof, "odd number"},
      {"too short", ":00\n" + kEof, "too short"},
      {"not hex", ":0G00000000\n" + kEof, "invalid hexadecimal"},
      {"count does not match", ":0200000001FD\n" + kEof, "does not match"},
      {"no end record", record(0, 0, {1}), "no end-of-file record"},
      {"empty text", "", "no end-of-file record"},
      {"unknown type", record(6, 0, {}) + kEof, "unknown record type 0x06"},
      {"linear address with one byte", record(4, 0, {1}) + kEof, "must carry 2 bytes"},
      {"end record with data", record(1, 0, {1}) + kEof, "must carry 0 bytes"},
      {"overlapping data", record(0, 0x10, {1, 2, 3}) + record(0, 0x12, {4}) + kEof,
       "more than once"},
      {"data across 64 KiB", record(0, 0xffff, {1, 2}) + kEof, "64 KiB boundary"},
      {"address beyond the image limit", record(4, 0, {0x01, 0x00}) + record(0, 0, {1}) + kEof,
       "beyond the largest image"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    Status s = parseIntelHex(c.text, image);
    EXPECT_EQ(s.code, kExitImage);
    EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
  }
}

TEST(ImageTest, AssemblySourceBecomesWordsAndLabels) {
  Image image;
  Status s = parseAssembly("start: ldi r16, 0x12\nloop:  nop\n       bra loop\n", "t.s", image);
  ASSERT_TRUE(s.ok()) << s.message;
  ASSERT_EQ(image.chunks.size(), 1u);
  EXPECT_EQ(image.chunks[0].address, 0u);
  // ldi r16, 0x12 = 1110 0001 0000 0010; nop = 0x0000; words little-endian.
  ASSERT_EQ(image.chunks[0].bytes.size(), 6u);
  EXPECT_EQ(image.chunks[0].bytes[0], 0x02);
  EXPECT_EQ(image.chunks[0].bytes[1], 0xe1);
  EXPECT_EQ(image.chunks[0].bytes[2], 0x00);
  EXPECT_EQ(image.chunks[0].bytes[3], 0x00);
  EXPECT_EQ(image.symbols.at("start"), 0u);
  EXPECT_EQ(image.symbols.at("loop"), 2u);

  Status bad = parseAssembly("  frobnicate r1\n", "bad.s", image);
  EXPECT_EQ(bad.code, kExitImage);
  EXPECT_NE(bad.message.find("bad.s:1"), std::string::npos) << bad.message;
}

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kivo_host_image_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    for (const auto& f : files_) std::remove(f.c_str());
    ::rmdir(dir_.c_str());
  }
  std::string write(const std::string& name, const std::string& content) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    files_.push_back(path);
    return path;
  }
  std::string dir_;
  std::vector<std::string> files_;
};

TEST_F(ImageFileTest, FormatFollowsNameUnlessGiven) {
  const std::string hexText = record(0, 0, {0xaa, 0xbb}) + kEof;
  Image image;
  // By name: .hex is Intel HEX.
  ASSERT_TRUE(loadImageFile(write("a.hex", hexText), ImageFormat::Auto, image).ok());
  EXPECT_EQ(image.chunks[0].bytes, (Bytes{0xaa, 0xbb}));
  // Any other name is raw binary: the text itself becomes the bytes.
  std::string bin = write("a.img", hexText);
  ASSERT_TRUE(loadImageFile(bin, ImageFormat::Auto, image).ok());
  EXPECT_EQ(image.byteCount(), hexText.size());
  // An explicit format wins over the name.
  ASSERT_TRUE(loadImageFile(bin, ImageFormat::IntelHex, image).ok());
  EXPECT_EQ(image.byteCount(), 2u);

  EXPECT_EQ(formatFromName("x/prog.S"), ImageFormat::Assembly);
  EXPECT_EQ(formatFromName("prog.asm"), ImageFormat::Assembly);
  EXPECT_EQ(formatFromName("PROG.HEX"), ImageFormat::IntelHex);
  EXPECT_EQ(formatFromName("dir.hex/prog"), ImageFormat::Binary);
}

TEST_F(ImageFileTest, UnusableFilesAreRefused) {
  Image image;
  const struct {
    std::string path;
    ImageFormat format;
    const char* message;
  } cases[] = {
      {dir_ + "/missing.bin", ImageFormat::Auto, "cannot open image"},
      {dir_, ImageFormat::Auto, "not a regular file"},
      {write("empty.bin", ""), ImageFormat::Auto, "holds no program bytes"},
      {write("bad.hex", ":0300300002337A1F\n" + kEof), ImageFormat::Auto, "bad.hex: Intel HEX line 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Status s = loadImageFile(c.path, c.format, image);
    EXPECT_EQ(s.code, kExitImage);
    EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
  }
}

TEST(ValueParsingTest, NumbersAndSegments) {
  EXPECT_EQ(parseNumber("0"), 0u);
  EXPECT_EQ(parseNumber("1234"), 1234u);
  EXPECT_EQ(parseNumber("0x1F"), 0x1fu);
  EXPECT_EQ(parseNumber("18446744073709551615"), UINT64_MAX);
  for (const char* bad : {"", "-1", "+1", "0x", "12a", "0x1g", " 1", "18446744073709551616"}) {
    EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
  }
  EXPECT_EQ(parseSegment("program"), SEG_PROGRAM);
  EXPECT_EQ(parseSegment("data"), SEG_DATA);
  EXPECT_EQ(parseSegment("lock"), SEG_LOCKBITS);
  EXPECT_EQ(parseSegment("4"), SEG_IO);
  for (const char* bad : {"7", "-1", "Data", "", "0x100000000"}) {
    EXPECT_FALSE(parseSegment(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace kivo::host
