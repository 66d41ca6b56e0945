// The shared NVM controller's array sequencer when a byte and a word page
// request reach it at one array-clock edge: as KA latches them (both start,
// the word operation's state takes over) and with a family's binding that
// starts one page operation per edge (the word request waits and runs
// after the byte page).
#include <gtest/gtest.h>

#include <cstdint>

#include "families/common/units/nvm_ctrl.h"

namespace {

struct NvmChip {
#include "families/common/fields/qix_nvmctrl.inc"
#include "families/common/fields/qix_nvm_regs.inc"
  uint16_t page_buffer[32];
  uint16_t flash_array[1024];
  uint8_t eeprom_array[256];
  uint32_t reset_lines = 0;
  uint64_t fetch_request = 0;
};

template <bool OnePerEdge>
struct Binding {
  using Model = NvmChip;
  static constexpr unsigned kPageShift = 5;
  static constexpr unsigned kFlashWords = 1024;
  static constexpr unsigned kEepromBytes = 256;
  static constexpr unsigned kWindowSlot = 0;
  static constexpr bool kOnePageOperationPerEdge = OnePerEdge;
};

// Both requests present and held at every edge until the side they ask for
// is busy (as a command sequencer holds its requests); returns the edges
// until the sequencer is idle with both sides ready, or `limit`.
template <class Nvm>
unsigned runBoth(NvmChip& c, unsigned limit, bool& byteRan, bool& wordRan) {
  c = NvmChip{};
  for (uint16_t& w : c.page_buffer) w = 0x00A5;  // every slot loaded
  c.nvm_seq_state = 1;
  c.nvm_seq_flag_a = c.nvm_seq_flag_b = 1;
  c.nvm_seq_write = 1;
  byteRan = wordRan = false;
  bool byteAsked = true, wordAsked = true;
  for (unsigned edge = 0; edge < limit; ++edge) {
    c.nvm_seq_byte_req = byteAsked;
    c.nvm_seq_flash_req = wordAsked;
    c.nvm_wait_counter = 0;  // the delay counter's clock is not the point here
    Nvm::pageBufferAndSequencer(c);
    if (c.nvm_seq_byte_active) byteAsked = false, byteRan = true;
    if (c.nvm_seq_word_active) wordAsked = false, wordRan = true;
    const bool idle = c.nvm_seq_state == 1 && c.nvm_seq_flag_a && c.nvm_seq_flag_b;
    if (idle && !byteAsked && !wordAsked) return edge + 1;
  }
  return limit;
}

TEST(SharedNvmSequencer, ByteAndWordPageRequestsAtOneEdge) {
  NvmChip c;
  bool byteRan, wordRan;
  // KA's rule: both start, the word page's state wins and the byte side
  // stays busy for ever.
  EXPECT_EQ(runBoth<qix::nvm::Controller<Binding<false>>>(c, 500, byteRan, wordRan), 500u);
  EXPECT_EQ(c.nvm_seq_flag_a, 0) << "the byte side never becomes ready";
  EXPECT_EQ(c.nvm_seq_byte_active, 1);

  // One page operation per edge: the byte page runs, then the word page.
  const unsigned edges = runBoth<qix::nvm::Controller<Binding<true>>>(c, 500, byteRan, wordRan);
  EXPECT_LT(edges, 500u);
  EXPECT_TRUE(byteRan);
  EXPECT_TRUE(wordRan);
  EXPECT_EQ(c.nvm_seq_byte_active, 0);
  EXPECT_EQ(c.nvm_seq_word_active, 0);
}

}  // namespace
