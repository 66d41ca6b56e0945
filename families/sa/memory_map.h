// The SA debug memory map as data: the regions of each segment and the IO
// registers the debug bridge serves (segments 1 and 4 alike), with their
// implemented bits and the registers that have rules of their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/map_table.h"
#include "families/common/map_table_bridge.h"

class Vsim_top;

namespace sa {

// Data-space windows.
constexpr uint32_t kIoEnd = 0x1100;  // IO registers and the NVM controller below this address
constexpr uint32_t kSignatureDataBase = 0x1100;
constexpr uint32_t kFuseDataBase = 0x1280;
constexpr uint32_t kUserRowDataBase = 0x1300;
constexpr uint32_t kEepromDataBase = 0x1400;
constexpr uint32_t kBootRomDataBase = 0x1800;
constexpr uint32_t kSramDataBase = 0x3C00;  // the largest SRAM's start
constexpr uint32_t kFlashDataBase = 0x8000;
// Fuse segment: the fuse row at 0x00, the configuration row at 0x80.
constexpr uint32_t kConfigRowFuseBase = 0x80;

// The regions in the order the decode tries them. The SRAM region is the
// largest SRAM's window; on a device with a smaller SRAM only its own part,
// from the configured SRAM start to 0x3FFF, reaches SRAM.
constexpr std::size_t kRegionCount = 12;
extern const qix::map::RegionRow regions[kRegionCount];

// The IO spans in address order.
const qix::map::IoSpan* ioSpans(std::size_t* count);

// The IO span holding `address`, or null for a hole.
const qix::map::IoSpan* findIo(uint32_t address);

// The map bound to the model (families/common/map_table_bridge.h). Only the
// device's own SRAM, from its configured start to 0x3FFF, reaches SRAM; the
// addresses below it in the window serve nothing.
struct MapBinding {
  using Model = Vsim_top;
  static constexpr uint32_t kIoEnd = sa::kIoEnd;
  static constexpr std::size_t kRowCount = kRegionCount;
  static constexpr uint32_t kSramRowBegin = kSramDataBase;
  static const qix::map::RegionRow (&rows())[kRegionCount];
  static const qix::map::IoSpan* findIo(uint32_t address);
  static const kivo::bridge::IoRegister<Vsim_top>* rules(std::size_t* count);
  static const qix::map::IoStore<Vsim_top>* stores(std::size_t* count);
  static uint32_t sramCell(const Vsim_top& m, uint32_t address);
  static bool sramServes(const Vsim_top& m, uint32_t address);
};
using MemoryMap = qix::map::TableMap<MapBinding>;
const MemoryMap& memoryMap();

}  // namespace sa
