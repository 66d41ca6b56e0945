// Flash self-programming and the non-volatile memory controller.
//
// Register SPMCSR (data address 0x57, IO bus 0x37): 7 spm_b7 (stored only),
// 6 spm_busy (read only), 5 spm_sig, 4 spm_ctpb, 3 spm_lock, 2 spm_pgwrt,
// 1 spm_pgers, 0 spmen. A write is taken only while the controller is ready,
// no command is pending and bits 5:0 are 0x01, 0x03, 0x05, 0x09, 0x11 or
// 0x21; the command then lasts until the SPM (or LPM) that uses it, or until
// the time-out six clk_nvm edges later.
//
// Page geometry: the page is word address bits 11:3; Kivo-TA1 and -TB1 use 8
// buffer words per page, Kivo-TC1 4 (word bit 2 then selects the half page).
// Programming only clears bits: a written word is the AND of the buffer word
// and the flash word.
//
// Controller states (rising clk_main): 0 idle (ready); 7 erase start, 5 erase
// a word; 1 write start, 3 set-up, 2 write a word, 6 clear the buffer; 4 wait
// for the programming timer; 8 lock bits. The programming timer counts the
// host's main clock input while the controller is busy: erase and write end
// after 8,192 host ticks, lock-bit programming after 4,096.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {

constexpr uint16_t kPageTicks = 4096;  // rising main-clock inputs: 8,192 ticks
constexpr uint16_t kLockTicks = 2048;

unsigned lastWord(const Vsim_top& s) { return s.half_flashpage ? 3u : 7u; }

unsigned flashWord(const Vsim_top& s) {
  const unsigned w = (static_cast<unsigned>(s.page_addr) << 3) | (static_cast<unsigned>(s.word_hi) << 2) |
                     s.word_index;
  return w & s.pc_mask;
}

}  // namespace

void nvmTimerTick(Vsim_top& s) {
  if (s.nvm_state == 0) {
    s.prog_timer = 0;
  } else if (s.prog_timer < 0x1FFF) {
    ++s.prog_timer;
  }
}

void nvmEdge(Vsim_top& s) {
  switch (s.nvm_state) {
    case 0:
      if (s.nvm_request == 1) {
        s.nvm_state = 7;
      } else if (s.nvm_request == 2) {
        s.nvm_state = 1;
      } else if (s.nvm_request == 3) {
        s.nvm_state = 8;
        s.lock_byte = static_cast<uint8_t>(s.lock_byte | (~s.lock_data & 0x03u));
      }
      s.nvm_request = 0;
      s.word_index = 0;
      break;
    case 7: s.nvm_state = 5; break;
    case 5:
      s.flash_array[flashWord(s)] = 0xFFFF;
      if (s.word_index >= lastWord(s)) {
        s.nvm_state = 4;
      } else {
        ++s.word_index;
      }
      break;
    case 1: s.nvm_state = 3; break;
    case 3: s.nvm_state = 2; break;
    case 2: {
      const unsigned i = s.word_index & 7u;
      const uint16_t buf = ((s.page_unwritten >> i) & 1u) ? uint16_t{0xFFFF} : s.page_buf[i];
      uint16_t& w = s.flash_array[flashWord(s)];
      w = static_cast<uint16_t>(w & buf);
      if (s.word_index >= lastWord(s)) {
        s.nvm_state = 6;
      } else {
        ++s.word_index;
        s.nvm_state = 3;
      }
      break;
    }
    case 6:
      s.page_unwritten = 0xFF;
      s.nvm_state = 4;
      break;
    case 4:
      if (s.prog_timer >= kPageTicks) s.nvm_state = 0;
      break;
    case 8:
      if (s.prog_timer >= kLockTicks) s.nvm_state = 0;
      break;
    default: s.nvm_state = 0; break;
  }
  // Command time-out.
  if (s.spm_timeout_state != 0) {
    if (s.spm_timeout_state >= 6) {
      s.spm_timeout_state = 0;
      s.spmen = s.spm_pgers = s.spm_pgwrt = s.spm_lock = s.spm_ctpb = s.spm_sig = 0;
    } else {
      ++s.spm_timeout_state;
    }
  }
}

}  // namespace ta
