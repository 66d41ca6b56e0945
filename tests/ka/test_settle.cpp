// The settle network: the boot-ROM window and its read port, the
// system-information text, the revision register and the constant nets that
// only the first evaluation assigns; later evaluations and resets leave them
// as they are.
#include <cstdint>
#include <cstring>
#include <string>

#include "families/ka/boot_image.h"
#include "ka_fixture.h"

namespace {

using ka_test::KaModelTest;

constexpr uint32_t kData = 1;  // data segment
constexpr uint32_t kIo = 4;    // IO segment

// The text the chip identifies itself with: 31 characters and a zero byte.
constexpr char kSystemInformation[] = "kivoQIX P:0D:0-3M2 (10.59B17.0)";
static_assert(sizeof(kSystemInformation) == 32, "31 characters and the terminating zero");

class SettleTest : public KaModelTest {
 protected:
  // The model's first evaluation, as the framework makes it when it creates
  // the device: initial block, then the initial loop with the settle pass.
  void firstEval() { api().eval(); }
  // One settle pass on its own, after the initial block.
  void settleOnly() {
    initial();
    Vsim_top::_settle__TOP__3(m().symbol_table);
  }
  // Fills every net the pass ties to a constant with a value it must replace.
  void scribbleOverConstants() {
    std::memset(m().region_masks, 0xA5, sizeof(m().region_masks));
    m().region_enables = 0;
    m().sib_version_text = 0x3939;
    m().sib_build_text = 0x4141414141ull;
    m().sib_revision_text = 'Z';
    m().mux14_value = 7;
    m().tie_i = 15;
    std::memset(m().pin_zero_field, 3, sizeof(m().pin_zero_field));
    std::memset(m().pin_const_field, 0, sizeof(m().pin_const_field));
    std::memset(m().system_info_block, 0xEE, sizeof(m().system_info_block));
    m().chip_revision = 0x99;
    for (int k = 0; k < 4; ++k) m().ccl_reg[k] = 0x5A;
    for (uint32_t& w : m().ccl_lut_word) w = 0x12345678u;
    for (uint8_t& s : m().ac_status) s = 0xFF;
    m().tw_dual_ctrl = 0xFF;
    std::memset(m().rom_window, 0xA5, sizeof(m().rom_window));
    std::memset(m().rom_flag_window, 0xFF, sizeof(m().rom_flag_window));
    std::memset(m().io_slot_response, 0xFF, sizeof(m().io_slot_response));
  }
  uint8_t dataByte(uint32_t address) { return static_cast<uint8_t>(peek(kData, address).data); }
  std::string sib() {
    uint32_t words[8];
    std::memset(words, 0xCC, sizeof(words));
    api().dpiGetSib(words);
    return std::string(reinterpret_cast<const char*>(words), sizeof(words));
  }
};

// Field widths of the per-pin constants of ports A, B and C, pin 0 first.
constexpr int kWidthsA[8] = {4, 3, 2, 3, 2, 2, 2, 2};
constexpr int kWidthsB[8] = {1, 1, 2, 3, 2, 2, 3, 3};
constexpr int kWidthsC[6] = {2, 2, 2, 2, 4, 3};

// Packs the per-pin constant fields of pins [first, first + n) with the given
// widths, pin `first` in the least significant bits.
uint32_t packPins(const Vsim_top& m, int first, const int* widths, int n) {
  uint32_t packed = 0;
  int offset = 0;
  for (int k = 0; k < n; ++k) {
    packed |= uint32_t(m.pin_const_field[first + k]) << offset;
    offset += widths[k];
  }
  return packed;
}

TEST_F(SettleTest, RomWindowShowsTheBootImageAfterTheFirstEval) {
  firstEval();
  const auto& image = ka::boot::kImage;
  // Word k at 0x1800 + 2k, low byte first: the entry (word 0), the three
  // indirect-jump targets, the last word; nothing above the image.
  for (int k : {0, 1, 257, 266, 275, 354, 355}) {
    EXPECT_EQ(dataByte(0x1800 + 2 * k), image[k] & 0xFF) << "word " << k;
    EXPECT_EQ(dataByte(0x1801 + 2 * k), image[k] >> 8) << "word " << k;
  }
  EXPECT_NE(image[0], 0) << "the entry word is an instruction";
  for (uint32_t address : {0x1AC8u, 0x1AC9u, 0x1BFFu, 0x1C00u, 0x1FFFu})
    EXPECT_EQ(dataByte(address), 0) << std::hex << address;

  // A four-byte read across the entry.
  const ka_test::Access word = peek(kData, 0x1800, 4);
  EXPECT_EQ(word.length, 4u);
  EXPECT_EQ(word.data, uint32_t(image[0]) | uint32_t(image[1]) << 16);

  // The whole window, word by word, and the flag of every word.
  for (int k = 0; k < 1024; ++k) {
    const uint16_t shown = static_cast<uint16_t>(m().rom_window[k >> 1] >> (16 * (k & 1)));
    const unsigned flag = (m().rom_flag_window[k >> 5] >> (k & 31)) & 1u;
    ASSERT_EQ(shown, k < 356 ? image[k] : 0) << "word " << k;
    ASSERT_EQ(flag, k < 356 ? ka::boot::kFlags[k] : 0u) << "flag of word " << k;
  }
}

TEST_F(SettleTest, PassRebuildsTheWindowOverWhateverItHeld) {
  scribbleOverConstants();
  settleOnly();
  EXPECT_EQ(m().rom_window[0], uint32_t(ka::boot::kImage[0]) | uint32_t(ka::boot::kImage[1]) << 16);
  EXPECT_EQ(m().rom_window[177], uint32_t(ka::boot::kImage[354]) | uint32_t(ka::boot::kImage[355]) << 16);
  for (int w = 178; w < 512; ++w) ASSERT_EQ(m().rom_window[w], 0u) << "window word " << w;
  int flags = 0;
  for (int k = 0; k < 1024; ++k) flags += (m().rom_flag_window[k >> 5] >> (k & 31)) & 1u;
  EXPECT_EQ(flags, 139);
  EXPECT_EQ(m().rom_flag_window[31], 0u);
}

TEST_F(SettleTest, RomReadPortDeliversTheAddressedWordTimesFourAndItsFlag) {
  struct Case {
    uint16_t index;
    uint32_t word;
    uint8_t flag;
  };
  const auto& image = ka::boot::kImage;
  const auto& flags = ka::boot::kFlags;
  const Case cases[] = {
      {0, uint32_t(image[0]) << 2, flags[0]},
      {257, uint32_t(image[257]) << 2, flags[257]},
      {355, uint32_t(image[355]) << 2, flags[355]},
      {356, 0, 0},  // above the image
      {511, 0, 0},  // the last word the 9-bit index reaches
  };
  settleOnly();
  for (const Case& c : cases) {
    m().rom_index = c.index;
    m().rom_read_word = 0x3FFFF;
    m().rom_read_flag = 1;
    Vsim_top::_settle__TOP__3(m().symbol_table);
    EXPECT_EQ(m().rom_read_word, c.word) << "index " << c.index;
    EXPECT_EQ(m().rom_read_flag, c.flag) << "index " << c.index;
  }
}

TEST_F(SettleTest, SystemInformationTextAndRevisionRegister) {
  firstEval();
  EXPECT_EQ(sib(), std::string(kSystemInformation, 32));
  uint32_t words[8];
  api().dpiGetSib(words);
  EXPECT_EQ(words[0], 0x6F76696Bu) << "\"kivo\", little-endian";
  EXPECT_EQ(words[7] >> 24, 0u) << "byte 31 ends the text";

  // IO 0x0F01 on the data and the IO segment: two BCD digits from "10".
  EXPECT_EQ(peek(kData, 0x0F01).data, 0x10u);
  EXPECT_EQ(peek(kIo, 0x0F01).data, 0x10u);
  EXPECT_EQ(m().chip_revision, 0x10);
}

TEST_F(SettleTest, ConstantNetsTakeTheirValuesWhateverTheyHeld) {
  scribbleOverConstants();
  settleOnly();

  // Region masks as one 80-bit value: 0x7FFF_07FF0FFF_003F7FFF.
  EXPECT_EQ(m().region_masks[0], 0x003F7FFFu);
  EXPECT_EQ(m().region_masks[1], 0x07FF0FFFu);
  EXPECT_EQ(m().region_masks[2], 0x00007FFFu);
  EXPECT_EQ(m().region_enables, 0x1F);
  EXPECT_EQ(m().mux14_value, 0);
  EXPECT_EQ(m().tie_i, 0);

  // Version pieces: "10", "59B17", "0", first character lowest.
  EXPECT_EQ(m().sib_version_text, 0x3031);
  EXPECT_EQ(m().sib_build_text, 0x3731423935ull);
  EXPECT_EQ(m().sib_revision_text, '0');
  EXPECT_EQ(sib(), std::string(kSystemInformation, 32));
  EXPECT_EQ(m().chip_revision, 0x10);

  // Per-pin constants, packed per port with the pins' field widths.
  EXPECT_EQ(packPins(m(), 0, kWidthsA, 8), 0xFFFFBu);
  EXPECT_EQ(packPins(m(), 8, kWidthsB, 8), 0x4AB7u);
  EXPECT_EQ(packPins(m(), 16, kWidthsC, 6), 0x1355u);
  for (int p = 0; p < 22; ++p) EXPECT_EQ(m().pin_zero_field[p], 0) << "pin " << p;

  // Absent configurable-logic units, undriven comparator status bits 3..1,
  // the two debug-only fields of IO 0x0811 (bit 1, bits 3..2).
  EXPECT_EQ(m().ccl_reg[0], 0x5A) << "IO 0x01C1 is a real register";
  for (int k = 1; k < 4; ++k) EXPECT_EQ(m().ccl_reg[k], 0) << "sequencer " << k;
  EXPECT_EQ(m().ccl_lut_word[0], 0x12345678u);
  EXPECT_EQ(m().ccl_lut_word[1], 0x12345678u);
  for (int k = 2; k < 8; ++k) EXPECT_EQ(m().ccl_lut_word[k], 0u) << "LUT " << k;
  // Bit 0 is the comparators' flag register and keeps its value; bits 7..4
  // are nets of the comparator, recomputed from its (idle) state.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(m().ac_status[k], 0x01) << "comparator " << k;
  EXPECT_EQ(m().tw_dual_ctrl, 0xF1);

  // The status bit of the slot answers that no block drives.
  for (unsigned slot : {5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 17u, 18u, 19u, 22u, 24u, 25u, 26u, 27u, 34u,
                        35u}) {
    const unsigned bit = 9 * slot;
    EXPECT_EQ((m().io_slot_response[bit / 32] >> (bit % 32)) & 1u, 0u) << "slot " << slot;
  }
}

TEST_F(SettleTest, AbsentSequencerRegistersReadZeroThroughTheBridgeAfterCreation) {
  for (int k = 1; k < 4; ++k) m().ccl_reg[k] = 0x5A;
  firstEval();
  for (uint32_t address : {0x01C2u, 0x01C3u, 0x01C4u})
    EXPECT_EQ(peek(kData, address).data, 0u) << std::hex << address;
}

TEST_F(SettleTest, LaterEvaluationsDoNotRunThePassAgain) {
  firstEval();
  ASSERT_TRUE(m().symbol_table->eval_initialised);

  // Debug writes to registers the pass ties to 0 keep their value, and so do
  // settle-only nets changed behind the model's back.
  EXPECT_EQ(poke(kData, 0x01C2, 0xA7), 1u);
  EXPECT_EQ(poke(kData, 0x0811, 0x0E), 1u);
  m().region_enables = 0;
  m().pin_const_field[0] = 0;
  m().system_info_block[0] = 0;

  api().eval();
  api().eval();

  EXPECT_EQ(peek(kData, 0x01C2).data, 0xA7u);
  EXPECT_EQ(peek(kData, 0x0811).data & 0x0Eu, 0x0Eu);
  EXPECT_EQ(m().region_enables, 0);
  EXPECT_EQ(m().pin_const_field[0], 0);
  EXPECT_EQ(m().system_info_block[0], 0u);
}

TEST_F(SettleTest, ResetsLeaveTheSettleOnlyNetsAlone) {
  firstEval();
  const std::string text = sib();
  m().region_enables = 0;  // a value only a rerun of the pass would restore
  for (uint32_t kind : {1u, 4u, 2u}) {  // power-on, external, brown-out
    api().dpiStartReset(&kind, 0);
    api().eval();
    for (int i = 0; i < 20; ++i) {
      uint32_t changed = 0;
      api().dpiTick(&changed);
      api().eval();
    }
    api().dpiStopReset(0);
    api().eval();
    EXPECT_EQ(sib(), text) << "reset kind " << kind;
    EXPECT_EQ(peek(kData, 0x0F01).data, 0x10u) << "reset kind " << kind;
    EXPECT_EQ(m().region_enables, 0) << "reset kind " << kind;
    EXPECT_EQ(packPins(m(), 16, kWidthsC, 6), 0x1355u) << "reset kind " << kind;
  }
}

}  // namespace
