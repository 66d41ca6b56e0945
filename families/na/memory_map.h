// The NA debug memory map as data: the regions of each segment and the IO
// registers the debug bridge serves (segments 1 and 4 alike), with their
// implemented bits and the registers that have rules of their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/map_table.h"
#include "families/common/map_table_bridge.h"

class Vsim_top;

namespace na {

// Data-space windows.
constexpr uint32_t kIoEnd = 0x1080;  // IO registers and the NVM controller below this address
constexpr uint32_t kSignatureDataBase = 0x1100;
constexpr uint32_t kFuseDataBase = 0x1280;
constexpr uint32_t kUserRowDataBase = 0x1300;
constexpr uint32_t kEepromDataBase = 0x1400;
constexpr uint32_t kBootRomDataBase = 0x1800;
constexpr uint32_t kSramDataBase = 0x3E00;
constexpr uint32_t kFlashDataBase = 0x8000;
// Fuse segment: the fuse row at 0x00, the configuration row at 0x80.
constexpr uint32_t kConfigRowFuseBase = 0x80;

// The SRAM the configuration row selects (byte 0 bits 5:4: 3 = 512 B, 2 =
// 256 B, 0 or 1 = 128 B): its start and its index mask. The CPU and the
// debug bridge both take cell address AND the mask, so on a smaller SRAM its
// cells repeat through 0x3E00-0x3FFF.
struct SramSize {
  uint32_t start;
  uint32_t indexMask;
};
constexpr SramSize sramSize(uint8_t config0) {
  const unsigned code = (config0 >> 4) & 3u;
  return code == 3 ? SramSize{0x3E00, 0x1FF} : code == 2 ? SramSize{0x3F00, 0xFF} : SramSize{0x3F80, 0x7F};
}

// The regions in the order the decode tries them.
constexpr std::size_t kRegionCount = 12;
extern const qix::map::RegionRow regions[kRegionCount];

// The IO spans in address order.
const qix::map::IoSpan* ioSpans(std::size_t* count);

// The IO span holding `address`, or null for a hole.
const qix::map::IoSpan* findIo(uint32_t address);

// The map bound to the model (families/common/map_table_bridge.h). Every
// address of the SRAM window reaches SRAM: on a smaller SRAM its cells
// repeat, as the CPU sees them.
struct MapBinding {
  using Model = Vsim_top;
  static constexpr uint32_t kIoEnd = na::kIoEnd;
  static constexpr std::size_t kRowCount = kRegionCount;
  static constexpr uint32_t kSramRowBegin = kSramDataBase;
  static const qix::map::RegionRow (&rows())[kRegionCount];
  static const qix::map::IoSpan* findIo(uint32_t address);
  static const kivo::bridge::IoRegister<Vsim_top>* rules(std::size_t* count);
  static const qix::map::IoStore<Vsim_top>* stores(std::size_t* count);
  static uint32_t sramCell(const Vsim_top& m, uint32_t address);
  static bool sramServes(const Vsim_top&, uint32_t) { return true; }
};
using MemoryMap = qix::map::TableMap<MapBinding>;
const MemoryMap& memoryMap();

}  // namespace na
