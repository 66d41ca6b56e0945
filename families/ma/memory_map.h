// The MA debug memory map: which segment and address reach which state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/bridge_map.h"

class Vsim_top;

namespace ma {

// Data-space windows.
constexpr uint32_t kIoEnd = 0x1100;  // IO registers below this address
constexpr uint32_t kSignatureDataBase = 0x1100;
constexpr uint32_t kFuseDataBase = 0x1280;
constexpr uint32_t kUserRowDataBase = 0x1300;
constexpr uint32_t kEepromDataBase = 0x1400;
constexpr uint32_t kBootRomDataBase = 0x1800;
constexpr uint32_t kSramDataBase = 0x3800;
constexpr uint32_t kFlashDataBase = 0x8000;
constexpr uint32_t kFlashDataEnd = 0xC000;

using MemoryMap = kivo::bridge::MemoryMap<Vsim_top, kIoEnd>;
const MemoryMap& memoryMap();

// The IO registers the debug map serves (one row per address).
const kivo::bridge::IoRegister<Vsim_top>* ioRegisters(std::size_t* count);

}  // namespace ma
