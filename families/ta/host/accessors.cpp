#include "families/ta/host/accessors.h"

#include <algorithm>

#include "families/ta/host/io_facade.h"

namespace ta {

namespace {

// End of a block transfer: the window's end or addr + len, whichever comes
// first, computed without 32-bit wrap-around.
unsigned blockEnd(unsigned addr, unsigned len, unsigned start, unsigned size) {
  const uint64_t want = uint64_t{addr} + len;
  const uint64_t window = uint64_t{start} + size;
  return static_cast<unsigned>(std::min(want, window));
}

uint32_t callPeek(PeekFn f, unsigned a) {
  const svBitVecVal w = a;
  return f(&w);
}
void callPoke(PokeFn f, unsigned a, unsigned v) {
  const svBitVecVal w = a, d = v;
  f(&w, &d);
}

}  // namespace

void ByteAccessor::poke16(unsigned a, unsigned v) {
  poke8(a, v & 0xFF);
  poke8(a + 1, (v >> 8) & 0xFF);
}

unsigned ByteAccessor::peek32(unsigned a) {
  return peek8(a) | (peek8(a + 1) << 8) | (peek8(a + 2) << 16) | (peek8(a + 3) << 24);
}

void ByteAccessor::poke32(unsigned a, unsigned v) {
  for (unsigned i = 0; i < 4; ++i) poke8(a + i, (v >> (8 * i)) & 0xFF);
}

unsigned ByteAccessor::read(unsigned addr, unsigned len, unsigned char* buf) {
  const unsigned end = blockEnd(addr, len, start_, size_);
  if (addr >= end) return 0;
  for (unsigned a = addr; a < end; ++a) *buf++ = static_cast<unsigned char>(peek8(a));
  return end - addr;
}

unsigned ByteAccessor::write(unsigned addr, unsigned len, const unsigned char* buf) {
  const unsigned end = blockEnd(addr, len, start_, size_);
  if (addr >= end) return 0;
  for (unsigned a = addr; a < end; ++a) poke8(a, *buf++);
  return end - addr;
}

unsigned FlashAccessor16bit::word(unsigned a) { return callPeek(peek_, a >> 1) & 0xFFFF; }
void FlashAccessor16bit::setWord(unsigned a, unsigned v) { callPoke(poke_, a >> 1, v & 0xFFFF); }

unsigned FlashAccessor16bit::peek8(unsigned a) {
  const unsigned w = word(a);
  return (a & 1) ? (w >> 8) : (w & 0xFF);
}

void FlashAccessor16bit::poke8(unsigned a, unsigned v) {
  const unsigned w = word(a);
  setWord(a, (a & 1) ? ((w & 0x00FF) | ((v & 0xFF) << 8)) : ((w & 0xFF00) | (v & 0xFF)));
}

unsigned FlashAccessor16bit::peek16(unsigned a) {
  if (!(a & 1)) return word(a);
  return peek8(a) | (peek8(a + 1) << 8);
}

void FlashAccessor16bit::poke16(unsigned a, unsigned v) {
  if (!(a & 1)) {
    setWord(a, v);
    return;
  }
  poke8(a, v & 0xFF);
  poke8(a + 1, (v >> 8) & 0xFF);
}

unsigned FlashAccessor16bit::read(unsigned addr, unsigned len, unsigned char* buf) {
  const unsigned end = blockEnd(addr, len, start_, size_);
  if (addr >= end) return 0;
  for (unsigned a = addr; a < end;) {
    if ((a & 1) || end - a < 2) {
      *buf++ = static_cast<unsigned char>(peek8(a));
      ++a;
    } else {
      const unsigned w = peek16(a);
      *buf++ = static_cast<unsigned char>(w);
      *buf++ = static_cast<unsigned char>(w >> 8);
      a += 2;
    }
  }
  return end - addr;
}

unsigned FlashAccessor16bit::write(unsigned addr, unsigned len, const unsigned char* buf) {
  const unsigned end = blockEnd(addr, len, start_, size_);
  if (addr >= end) return 0;
  for (unsigned a = addr; a < end;) {
    if ((a & 1) || end - a < 2) {
      poke8(a, *buf++);
      ++a;
    } else {
      poke16(a, buf[0] | (buf[1] << 8));
      buf += 2;
      a += 2;
    }
  }
  return end - addr;
}

unsigned QixRamAccessor::peek8(unsigned a) { return callPeek(peek_, a - base_) & 0xFF; }
void QixRamAccessor::poke8(unsigned a, unsigned v) { callPoke(poke_, a - base_, v & 0xFF); }

unsigned Accessor8bit::peek8(unsigned a) { return callPeek(peek_, a - start_ + base_) & 0xFF; }
void Accessor8bit::poke8(unsigned a, unsigned v) { callPoke(poke_, a - start_ + base_, v & 0xFF); }

unsigned AccessorIo8bit::peek8(unsigned a) { return static_cast<unsigned>(facade_->read(a)); }
void AccessorIo8bit::poke8(unsigned a, unsigned v) { facade_->write(a, v); }

unsigned AccessorQixSign::fetch() {
  current_ = (fixed_ != 0 || !fn_) ? fixed_ : (fn_() & 0xFFFF);
  return current_;
}

unsigned AccessorQixSign::peek8(unsigned a) {
  const unsigned v = fetch();
  switch (a % 3) {
    case 0: return kMakerCode;
    case 1: return v & 0xFF;
    default: return (v >> 8) & 0xFF;
  }
}

unsigned AccessorQixSign::peek16(unsigned a) {
  const unsigned v = fetch();
  switch (a % 3) {
    case 0: return kMakerCode | ((v & 0xFF) << 8);
    case 1: return v;
    default: return (v >> 8) & 0xFF;
  }
}

unsigned AccessorQixSign::peek32(unsigned) { return fetch() | (kMakerCode << 16); }

void AccessorQixSign::poke16(unsigned a, unsigned v) {
  if (a % 3 == 1) current_ = v & 0xFFFF;
  if (latch_) {
    fixed_ = current_;
    latch_ = false;
  }
}

void AccessorQixSign::poke32(unsigned, unsigned v) {
  current_ = v & 0xFFFF;
  if (latch_) {
    fixed_ = current_;
    latch_ = false;
  }
}

unsigned AccessorQixSign::read(unsigned addr, unsigned len, unsigned char* buf) {
  const unsigned end = blockEnd(addr, len, 0, 3);
  if (addr >= end) return 0;
  for (unsigned a = addr; a < end; ++a) *buf++ = static_cast<unsigned char>(peek8(a));
  return end - addr;
}

}  // namespace ta
