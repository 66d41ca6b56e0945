// Memory accessors: one object per memory, an address window over a pair of
// the model's exported functions (or over the IO register map), with the
// address arithmetic that maps the host's addresses onto the model's arrays.
#pragma once

#include <cstdint>

#include "families/ta/model/identity.h"
#include "svdpi.h"

namespace ta {

class IoFacade;

using PeekFn = uint32_t (*)(const svBitVecVal*);
using PokeFn = void (*)(const svBitVecVal*, const svBitVecVal*);
using SignatureFn = uint32_t (*)();

class MemAccessor {
 public:
  virtual ~MemAccessor() {}
  virtual unsigned peek8(unsigned addr) = 0;
  virtual void poke8(unsigned addr, unsigned value) = 0;
  virtual unsigned peek16(unsigned addr) = 0;
  virtual void poke16(unsigned addr, unsigned value) = 0;
  virtual unsigned peek32(unsigned addr) = 0;
  virtual void poke32(unsigned addr, unsigned value) = 0;
  // Block transfers from addr up to the end of the window or len bytes,
  // whichever comes first; they return the number of bytes moved.
  virtual unsigned read(unsigned addr, unsigned len, unsigned char* buf) = 0;
  virtual unsigned write(unsigned addr, unsigned len, const unsigned char* buf) = 0;
  virtual unsigned getStart() = 0;
  virtual unsigned getSize() = 0;
};

// Byte-wide accessors: wider accesses and blocks are made of bytes.
class ByteAccessor : public MemAccessor {
 public:
  ByteAccessor(unsigned start, unsigned size) : start_(start), size_(size) {}
  unsigned peek16(unsigned a) override { return peek8(a) | (peek8(a + 1) << 8); }
  void poke16(unsigned a, unsigned v) override;
  unsigned peek32(unsigned a) override;
  void poke32(unsigned a, unsigned v) override;
  unsigned read(unsigned addr, unsigned len, unsigned char* buf) override;
  unsigned write(unsigned addr, unsigned len, const unsigned char* buf) override;
  unsigned getStart() override { return start_; }
  unsigned getSize() override { return size_; }

 protected:
  unsigned start_, size_;
};

class FlashAccessor16bit final : public MemAccessor {
 public:
  FlashAccessor16bit(PeekFn peek, PokeFn poke, unsigned start, unsigned size)
      : peek_(peek), poke_(poke), start_(start), size_(size) {}
  unsigned peek8(unsigned a) override;
  void poke8(unsigned a, unsigned v) override;
  unsigned peek16(unsigned a) override;
  void poke16(unsigned a, unsigned v) override;
  unsigned peek32(unsigned a) override { return peek16(a) | (peek16(a + 2) << 16); }
  void poke32(unsigned a, unsigned v) override {
    poke16(a, v & 0xFFFF);
    poke16(a + 2, v >> 16);
  }
  unsigned read(unsigned addr, unsigned len, unsigned char* buf) override;
  unsigned write(unsigned addr, unsigned len, const unsigned char* buf) override;
  unsigned getStart() override { return start_; }
  unsigned getSize() override { return size_; }

 private:
  unsigned word(unsigned a);
  void setWord(unsigned a, unsigned v);
  PeekFn peek_;
  PokeFn poke_;
  unsigned start_, size_;
};

class QixRamAccessor final : public ByteAccessor {
 public:
  QixRamAccessor(PeekFn peek, PokeFn poke, unsigned base, unsigned start, unsigned size)
      : ByteAccessor(start, size), peek_(peek), poke_(poke), base_(base) {}
  unsigned peek8(unsigned a) override;
  void poke8(unsigned a, unsigned v) override;

 private:
  PeekFn peek_;
  PokeFn poke_;
  unsigned base_;
};

class Accessor8bit final : public ByteAccessor {
 public:
  Accessor8bit(PeekFn peek, PokeFn poke, unsigned start, unsigned size, unsigned base)
      : ByteAccessor(start, size), peek_(peek), poke_(poke), base_(base) {}
  unsigned peek8(unsigned a) override;
  void poke8(unsigned a, unsigned v) override;

 private:
  PeekFn peek_;
  PokeFn poke_;
  unsigned base_;
};

class AccessorIo8bit final : public ByteAccessor {
 public:
  AccessorIo8bit(IoFacade* facade, unsigned start, unsigned size) : ByteAccessor(start, size), facade_(facade) {}
  unsigned peek8(unsigned a) override;
  void poke8(unsigned a, unsigned v) override;

 private:
  IoFacade* facade_;
};

// The maker-code byte followed by the two signature bytes.
class AccessorQixSign final : public MemAccessor {
 public:
  static constexpr unsigned kMakerCode = ta::kMakerCode;
  AccessorQixSign(SignatureFn fn, bool latch) : fn_(fn), latch_(latch) {}
  unsigned peek8(unsigned a) override;
  void poke8(unsigned, unsigned) override {}
  unsigned peek16(unsigned a) override;
  void poke16(unsigned a, unsigned v) override;
  unsigned peek32(unsigned a) override;
  void poke32(unsigned a, unsigned v) override;
  unsigned read(unsigned addr, unsigned len, unsigned char* buf) override;
  unsigned write(unsigned, unsigned, const unsigned char*) override { return 0; }
  unsigned getStart() override { return 0; }
  unsigned getSize() override { return 3; }

 private:
  unsigned fetch();
  SignatureFn fn_;
  unsigned current_ = 0;
  bool latch_;
  unsigned fixed_ = 0;
};

}  // namespace ta
