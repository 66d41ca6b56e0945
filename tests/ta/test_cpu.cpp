// The CPU core: results, flags and cycle counts of single instructions, the
// program-counter width per device and the host's PC write.
#include <vector>

#include "tests/ta/ta_fixture.h"

namespace {

using namespace ta_test;

// Places `words` at word 0x20 and steps to the first of them, so the next
// step executes it alone.
void placeAt(ta::Model_verilator& m, const std::vector<uint16_t>& words) {
  std::vector<unsigned char> bytes;
  for (uint16_t w : words) {
    bytes.push_back(static_cast<unsigned char>(w));
    bytes.push_back(static_cast<unsigned char>(w >> 8));
  }
  bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0});  // no-operations after it
  m.writeMemory(0x40, bytes.size(), bytes.data(), SEG_PROGRAM);
  ASSERT_EQ(m.pokeReg(256, 0x40), 4);
  m.step(1);  // the empty instruction a PC write leaves; the core then stands at 0x40
  ASSERT_EQ(m.getPC(), 0x40u);
}

struct Case {
  const char* what;
  std::vector<uint16_t> words;
  uint8_t r16, r17, sregIn;
  uint16_t r25r24;
  int checkReg;  // register to check, or -1
  unsigned long expect;
  int sregOut;   // -1: unchanged from sregIn
  unsigned cycles;
};

const Case kCases[] = {
    {"sub equal", {0x1B00}, 5, 0, 0, 0, 16, 0x00, 0x02, 1},
    {"sbc equal with carry", {0x0B01}, 7, 7, 0x01, 0, 16, 0xFF, 0x35, 1},
    {"cpc equal keeps Z clear", {0x0701}, 7, 7, 0x00, 0, 16, 7, 0x00, 1},
    {"neg 0x80", {0x9501}, 0x80, 0, 0, 0, 16, 0x80, 0x0D, 1},
    {"neg 0", {0x9501}, 0, 0, 0, 0, 16, 0x00, 0x02, 1},
    {"com 0x55", {0x9500}, 0x55, 0, 0, 0, 16, 0xAA, 0x15, 1},
    {"inc 0x7f", {0x9503}, 0x7F, 0, 0, 0, 16, 0x80, 0x0C, 1},
    {"dec 0x80", {0x950A}, 0x80, 0, 0, 0, 16, 0x7F, 0x18, 1},
    {"lsr 0x81", {0x9506}, 0x81, 0, 0, 0, 16, 0x40, 0x19, 1},
    {"adiw wraps", {0x9601}, 0, 0, 0, 0xFFFF, 24, 0x00, 0x03, 2},
    {"adiw carries into high", {0x9601}, 0, 0, 0, 0x00FF, 25, 0x01, 0x00, 2},
    {"multiply is a no-operation", {0x9F01}, 3, 4, 0x00, 0, 0, 0, -1, 1},
    {"reserved word is a no-operation", {0x9204}, 3, 4, 0x00, 0, 16, 3, -1, 1},
    {"lds", {0x9100, 0x0100}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"sts", {0x9300, 0x0100}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"push", {0x930F}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"pop", {0x910F}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"rjmp", {0xC000}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"jmp", {0x940C, 0x0022}, 0, 0, 0, 0, -1, 0, -1, 3},
    {"rcall", {0xD000}, 0, 0, 0, 0, -1, 0, -1, 3},
    {"call", {0x940E, 0x0022}, 0, 0, 0, 0, -1, 0, -1, 4},
    {"lpm", {0x9104}, 0, 0, 0, 0, -1, 0, -1, 3},
    {"sbi", {0x9A98}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"cbi", {0x9898}, 0, 0, 0, 0, -1, 0, -1, 2},
    {"cpse unequal", {0x1301, 0x0000}, 1, 2, 0, 0, -1, 0, -1, 1},
    {"cpse equal skips one word", {0x1301, 0x0000}, 2, 2, 0, 0, -1, 0, -1, 2},
    {"sbrs skips a two-word lds", {0xFF00, 0x9100, 0x0100}, 1, 0, 0, 0, -1, 0, -1, 3},
    {"branch not taken", {0xF001}, 0, 0, 0x00, 0, -1, 0, -1, 1},
    {"branch taken", {0xF001}, 0, 0, 0x02, 0, -1, 0, -1, 2},
};

TEST(TaCpu, InstructionResultsFlagsAndCycles) {
  auto m = makeDevice();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    placeAt(*m, c.words);
    m->pokeReg(16, c.r16);
    m->pokeReg(17, c.r17);
    m->pokeReg(24, c.r25r24 & 0xFF);
    m->pokeReg(25, c.r25r24 >> 8);
    m->pokeReg(259, c.sregIn);
    const unsigned long before = reg(*m, 260);
    m->step(1);
    EXPECT_EQ(reg(*m, 260) - before, c.cycles);
    if (c.checkReg >= 0) {
      EXPECT_EQ(reg(*m, c.checkReg), c.expect);
    }
    EXPECT_EQ(reg(*m, 259), static_cast<unsigned long>(c.sregOut < 0 ? c.sregIn : c.sregOut));
  }
}

TEST(TaCpu, SkipResumesAfterTheSkippedTwoWordInstruction) {
  auto m = makeDevice();
  placeAt(*m, {0xFF00, 0x9100, 0x0100, 0x0000});
  m->pokeReg(16, 1);
  m->step(1);
  EXPECT_EQ(m->getPC(), 0x40u + 6u);
}

TEST(TaCpu, ProgramCounterWrapsAtTheDeviceFlashSize) {
  const struct {
    const char* device;
    uint32_t lastWord;
  } devices[] = {{"Kivo-TA1", 0xFFF}, {"Kivo-TB1", 0x7FF}, {"Kivo-TC1", 0x3FF}};
  for (const auto& d : devices) {
    SCOPED_TRACE(d.device);
    auto m = makeDevice(d.device);
    const unsigned char nop[2] = {0, 0};
    m->writeMemory(2 * d.lastWord, 2, nop, SEG_PROGRAM);
    ASSERT_EQ(m->pokeReg(256, 2 * d.lastWord), 4);
    m->step(1);
    EXPECT_EQ(m->getPC(), 2 * d.lastWord);
    m->step(1);
    EXPECT_EQ(m->getPC(), 0u);
  }
}

// A PC written by the host is cut to the device's flash: on a Kivo-TC1 word
// 0x456 becomes 0x056, and the step fetches from there.
TEST(TaCpu, HostWrittenPcIsMaskedToTheDevice) {
  auto m = makeDevice("Kivo-TC1");
  ASSERT_EQ(m->pokeReg(256, 2 * 0x456), 4);
  EXPECT_EQ(m->getPC(), 2u * 0x056u);
  m->step(1);
  EXPECT_EQ(m->getPC(), 2u * 0x056u);
  m->step(1);
  EXPECT_EQ(m->getPC(), 2u * 0x057u);
}

TEST(TaCpu, OddPcWriteIsRefused) {
  auto m = makeDevice();
  testing::internal::CaptureStdout();
  EXPECT_EQ(m->pokeReg(256, 0x101), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "PC must be even byte addr\n");
  EXPECT_EQ(m->getPC(), 0u);
  EXPECT_EQ(m->pokeReg(256, 0x100), 4);
  EXPECT_EQ(reg(*m, 256), 0x100u);
}

}  // namespace

#include "families/ta/blocks/blocks.h"

namespace {

// The decoder's class vector for words of every group: the group bit and
// its attributes (result written, immediate, data-space access, pointer
// form and register, two-word); words of no class set nothing.
TEST(TaCpu, DecodeClasses) {
  const struct {
    const char* what;
    uint16_t word;
    std::vector<unsigned> bits;
  } cases[] = {
      {"add", 0x0C01, {0, 49}},
      {"cpi", 0x3010, {11, 54}},
      {"subi", 0x5010, {11, 49, 54}},
      {"cp", 0x1401, {13}},
      {"sbc", 0x0801, {13, 49}},
      {"ldi", 0xE0F0, {47, 54}},
      {"lds", 0x9000, {33, 53, 55}},
      {"jmp", 0x940C, {29, 53}},
      {"call", 0x940E, {29, 53, 55}},
      {"rcall", 0xD005, {30, 55}},
      {"ld -x", 0x900E, {31, 43, 50, 55}},
      {"st y+", 0x9209, {32, 48, 51, 55}},
      {"ldd z+5", 0x8005, {31, 44, 52, 55}},
      {"std y+1", 0x8209, {32, 44, 51, 55}},
      {"pop", 0x900F, {38, 55}},
      {"lpm z+", 0x9005, {35, 36}},
      {"lpm r0", 0x95C8, {35, 37}},
      {"reti", 0x9518, {40, 55}},
      {"eicall", 0x9519, {28, 55, 56}},
      {"spm", 0x95E8, {57}},
      {"break", 0x9598, {58}},
      {"nop", 0x0000, {}},
      {"mul", 0x9C00, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t got[3] = {1, 1, 1};
    ta::decodeClasses(c.word, got);
    uint32_t want[3] = {};
    for (unsigned b : c.bits) want[b / 32] |= 1u << (b % 32);
    EXPECT_EQ(got[0], want[0]);
    EXPECT_EQ(got[1], want[1]);
    EXPECT_EQ(got[2], 0u);
  }
}

}  // namespace
