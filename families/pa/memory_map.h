// The PA debug memory map: which segment and address reach which memory of
// the model. The regions are written over any model type with the PA
// memories (the fields named below), so the PA bridge instantiates them over
// its Vsim_top and the tests over a small stand-in. The IO registers below
// 0x1100 are served one per call by the bridge's IO table (IO 0x00C0-0x00CF
// serve nothing).
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/bridge_map.h"

class Vsim_top;

namespace pa {

// Data-space windows.
constexpr uint32_t kIoEnd = 0x1100;  // IO registers below this address
constexpr uint32_t kSignatureDataBase = 0x1100;
constexpr uint32_t kConfigDataBase = 0x1200;
constexpr uint32_t kFuseDataBase = 0x1280;
constexpr uint32_t kUserRowDataBase = 0x1300;
constexpr uint32_t kEepromDataBase = 0x1400;
constexpr uint32_t kBootRomDataBase = 0x1800;
constexpr uint32_t kSramDataBase = 0x3800;
constexpr uint32_t kFlashDataBase = 0x8000;

// IO addresses no register serves (the check unit's registers are the boot
// program's alone).
constexpr uint32_t kUnmappedIoBegin = 0x00C0, kUnmappedIoEnd = 0x00D0;

// The regions over a model type M with the fields
//   flash_array[8192], sram_words[1024] (16-bit cells), eeprom_array[256],
//   signature_row[32] (16-bit cells), config_row[32], fuse_row[32],
//   user_row[32], rom_window[512] (2048 bytes in 32-bit words),
//   rom_window_ready (0 after a debug write changed the window: the fetch
//   path rebuilds it from the boot ROM image),
//   pending_data_write (31 bits: address 30..19, data 18..11, valid 9),
//   pending_write_enable.
// Segments: 0 program memory, 1 data space, 2 EEPROM, 4 IO, 5 fuses.
template <class M>
struct Map {
  using Region = kivo::bridge::Region<M>;
  using Flash = kivo::bridge::CellArray<&M::flash_array, 0x1FFF>;
  using Sram = kivo::bridge::CellArray<&M::sram_words, 0x3FF>;
  using Signature = kivo::bridge::CellArray<&M::signature_row, 0x1F>;
  using Fuses = kivo::bridge::ByteArray<&M::fuse_row, 0x1F>;
  using Config = kivo::bridge::ByteArray<&M::config_row, 0x1F>;
  using User = kivo::bridge::ByteArray<&M::user_row, 0x1F>;
  using Eeprom = kivo::bridge::ByteArray<&M::eeprom_array, 0xFF>;
  using RomBytes = kivo::bridge::WordVectorBytes<&M::rom_window, 0x7FF>;
  // The window is a copy of the boot ROM: a debug write changes the copy
  // until the fetch path restores it from the image.
  struct Rom {
    static uint8_t read(const M& m, uint32_t offset) { return RomBytes::read(m, offset); }
    static void write(M& m, uint32_t offset, uint8_t b) {
      RomBytes::write(m, offset, b);
      m.rom_window_ready = 0;
    }
  };
  using Latched = kivo::bridge::LatchedWrite<M, 19, 11, 9>;

  static constexpr uint32_t kData = kivo::bridge::segmentBit(1);
  static constexpr Region kRegions[] = {
      {kivo::bridge::segmentBit(0), 0x0000, 0x4000, Region::Bytes, &Flash::read, &Flash::write},
      {kData | kivo::bridge::segmentBit(4), 0x0000, kIoEnd, Region::Io, nullptr, nullptr},
      {kData, kSignatureDataBase, 0x1140, Region::Bytes, &Signature::read, &Signature::write},
      {kData, kConfigDataBase, 0x1220, Region::Bytes, &Config::read, &Config::write},
      {kData, kFuseDataBase, 0x12A0, Region::Bytes, &Fuses::read, &Fuses::write},
      {kData, kUserRowDataBase, 0x1320, Region::Bytes, &User::read, &User::write},
      {kData, kEepromDataBase, 0x1500, Region::Bytes, &Eeprom::read, &Eeprom::write},
      {kData, kBootRomDataBase, 0x2000, Region::Bytes, &Rom::read, &Rom::write},
      {kData, kSramDataBase, 0x4000, Region::Bytes, &Sram::read, &Sram::write},
      {kData, kFlashDataBase, 0xC000, Region::Bytes, &Flash::read, &Flash::write},
      {kivo::bridge::segmentBit(2), 0x0000, 0x0100, Region::Bytes, &Eeprom::read, &Eeprom::write},
      {kivo::bridge::segmentBit(5), 0x0080, 0x00A0, Region::Bytes, &Config::read, &Config::write},
      {kivo::bridge::segmentBit(5), 0x0000, 0x0020, Region::Bytes, &Fuses::read, &Fuses::write},
  };
  static constexpr std::size_t kRegionCount = sizeof(kRegions) / sizeof(kRegions[0]);

  // A latched CPU write takes a debug write in place of its register; a
  // debug read sees the register.
  static constexpr kivo::bridge::PendingWrite<M> kPending = {nullptr, &Latched::write};
};

// The PA model's map: the regions above over its state and its IO table
// (memory_map.cpp).
using MemoryMap = kivo::bridge::MemoryMap<Vsim_top, kIoEnd>;
const MemoryMap& memoryMap();

// The IO registers the debug map serves (one row per address).
const kivo::bridge::IoRegister<Vsim_top>* ioRegisters(std::size_t* count);

}  // namespace pa
