// The RA debug memory map: which segment and address reach which memory of
// the model, and which IO registers a debug access serves with the bits a
// debug write stores. The regions are written over any model type with the
// RA memories (the fields named below), so the RA bridge instantiates them
// over its Vsim_top and the tests over a small stand-in.
//
// All ten devices share one map: the flash and SRAM windows always span the
// largest device's memories; the SRAM index follows the mask the
// configuration load sets (a 128-byte device repeats its SRAM in the window).
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/bridge_map.h"

class Vsim_top;

namespace ra {

// Data-space windows.
constexpr uint32_t kIoEnd = 0x1100;  // IO registers below this address
constexpr uint32_t kSignatureDataBase = 0x1100;
constexpr uint32_t kFuseDataBase = 0x1280;
constexpr uint32_t kUserRowDataBase = 0x1300;
constexpr uint32_t kEepromDataBase = 0x1400;
constexpr uint32_t kBootRomDataBase = 0x1800;
constexpr uint32_t kSramDataBase = 0x3F00;
constexpr uint32_t kFlashDataBase = 0x8000;

// The regions over a model type M with the fields
//   flash[2048] (16-bit words), sram[256], sram_mask (0xFF, 0x7F or
//   0x3F), eeprom[128], signature_row[32] (16-bit cells), config_row[32],
//   fuse_row[32], user_row[32], rom_window[512] (2048 bytes in 32-bit words),
//   pending_data_write, pending_write_enable.
// Segments: 0 program memory, 1 data space, 2 EEPROM, 4 IO, 5 fuses.
template <class M>
struct Map {
  using Region = kivo::bridge::Region<M>;
  using Flash = kivo::bridge::CellArray<&M::flash, 0x7FF>;
  using Signature = kivo::bridge::CellArray<&M::signature_row, 0x1F>;
  using Fuses = kivo::bridge::ByteArray<&M::fuse_row, 0x1F>;
  using Config = kivo::bridge::ByteArray<&M::config_row, 0x1F>;
  using User = kivo::bridge::ByteArray<&M::user_row, 0x1F>;
  using Eeprom = kivo::bridge::ByteArray<&M::eeprom, 0x7F>;
  using Rom = kivo::bridge::WordVectorBytes<&M::rom_window, 0x7FF>;

  static uint8_t sramRead(const M& m, uint32_t offset) { return m.sram[offset & m.sram_mask & 0xFFu]; }
  static void sramWrite(M& m, uint32_t offset, uint8_t b) { m.sram[offset & m.sram_mask & 0xFFu] = b; }

  static constexpr uint32_t kData = kivo::bridge::segmentBit(1);
  static constexpr Region kRegions[] = {
      {kivo::bridge::segmentBit(0), 0x0000, 0x1000, Region::Bytes, &Flash::read, &Flash::write},
      {kData | kivo::bridge::segmentBit(4), 0x0000, kIoEnd, Region::Io, nullptr, nullptr},
      {kData, kSignatureDataBase, 0x1140, Region::Bytes, &Signature::read, &Signature::write},
      {kData, kFuseDataBase, 0x12A0, Region::Bytes, &Fuses::read, &Fuses::write},
      {kData, kUserRowDataBase, 0x1320, Region::Bytes, &User::read, &User::write},
      {kData, kEepromDataBase, 0x1480, Region::Bytes, &Eeprom::read, &Eeprom::write},
      {kData, kBootRomDataBase, 0x2000, Region::Bytes, &Rom::read, &Rom::write},
      {kData, kSramDataBase, 0x4000, Region::Bytes, &sramRead, &sramWrite},
      {kData, kFlashDataBase, 0x9000, Region::Bytes, &Flash::read, &Flash::write},
      {kivo::bridge::segmentBit(2), 0x0000, 0x0080, Region::Bytes, &Eeprom::read, &Eeprom::write},
      {kivo::bridge::segmentBit(5), 0x0080, 0x00A0, Region::Bytes, &Config::read, &Config::write},
      {kivo::bridge::segmentBit(5), 0x0000, 0x0020, Region::Bytes, &Fuses::read, &Fuses::write},
  };
  static constexpr std::size_t kRegionCount = sizeof(kRegions) / sizeof(kRegions[0]);

  // A latched CPU write shows in place of its register, to reads and writes.
  static constexpr kivo::bridge::PendingWrite<M> kPending = {&kivo::bridge::LatchedWrite<M>::read,
                                                            &kivo::bridge::LatchedWrite<M>::write};
};

// ---------------------------------------------------------------------------
// The IO registers a debug access serves: every readable address, and what a
// debug write there does. The RA bridge's IO rows serve exactly these
// addresses, storing the bits of `mask`.

enum class IoWrite : uint8_t {
  None,    // read only: a write serves 0 bytes
  Store,   // the bits of `mask` are stored
  Or,      // the bits of `mask` are ORed into the register (direction and output set)
  AndNot,  // the register keeps only its bits that are 0 in the byte (clear)
  Ignore,  // accepted (1 byte) but stores nothing; reads 0
};

struct IoSpan {
  uint16_t first, last;  // addresses first..last, each its own register
  uint8_t mask;          // bits a write stores (Or, AndNot: the port's pins)
  IoWrite write;
};

extern const IoSpan kIoSpans[];
extern const std::size_t kIoSpanCount;

// The span holding `address`, or null for an address no register serves.
const IoSpan* ioSpan(uint32_t address);

// The RA model's map: the regions above over its state and its IO table
// (memory_map.cpp), which serves exactly the addresses of kIoSpans.
using MemoryMap = kivo::bridge::MemoryMap<Vsim_top, kIoEnd>;
const MemoryMap& memoryMap();

// The IO registers the debug map serves (one row per address).
const kivo::bridge::IoRegister<Vsim_top>* ioRegisters(std::size_t* count);

}  // namespace ra
