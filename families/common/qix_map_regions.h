// Byte readers and writers of the memory regions that the debug maps of the
// families of the KA design share: program memory and the signature row as
// little-endian 16-bit cells, the fuse, user and configuration rows, EEPROM,
// the boot ROM window and the two SRAM banks. Every index is reduced to the
// size of the array it reaches, so no offset can leave it.
#pragma once

#include <cstdint>
#include <type_traits>

namespace qix {

template <class V>
struct MapRegions {
  template <class A>
  static constexpr uint32_t size() {
    return static_cast<uint32_t>(std::extent<std::remove_reference_t<A>>::value);
  }
  // Byte `off` of an array of 16-bit cells, low byte first.
  template <class Cells>
  static uint8_t cellByte(const Cells& cells, uint32_t off) {
    const uint16_t c = cells[(off >> 1) % size<const Cells&>()];
    return static_cast<uint8_t>((off & 1u) ? c >> 8 : c);
  }
  template <class Cells>
  static void setCellByte(Cells& cells, uint32_t off, uint8_t b) {
    uint16_t& c = cells[(off >> 1) % size<Cells&>()];
    c = (off & 1u) ? static_cast<uint16_t>((c & 0x00FFu) | (b << 8)) : static_cast<uint16_t>((c & 0xFF00u) | b);
  }

  static uint8_t flashRead(const V& m, uint32_t off) { return cellByte(m.flash_array, off); }
  static void flashWrite(V& m, uint32_t off, uint8_t b) { setCellByte(m.flash_array, off, b); }
  static uint8_t signatureRead(const V& m, uint32_t off) { return cellByte(m.signature_row, off); }
  static void signatureWrite(V& m, uint32_t off, uint8_t b) { setCellByte(m.signature_row, off, b); }

#define QIX_MAP_BYTES(NAME, FIELD)                                                                       \
  static uint8_t NAME##Read(const V& m, uint32_t off) { return m.FIELD[off % size<decltype(m.FIELD)&>()]; } \
  static void NAME##Write(V& m, uint32_t off, uint8_t b) { m.FIELD[off % size<decltype(m.FIELD)&>()] = b; }
  QIX_MAP_BYTES(fuse, fuse_row)
  QIX_MAP_BYTES(user, user_row)
  QIX_MAP_BYTES(config, config_row)
  QIX_MAP_BYTES(eeprom, eeprom_array)
  QIX_MAP_BYTES(sram0, sram_bank[0])
  QIX_MAP_BYTES(sram1, sram_bank[1])
#undef QIX_MAP_BYTES

  // The boot ROM window: byte i in bits 8i..8i+7 of the window's words.
  static uint8_t romRead(const V& m, uint32_t off) {
    return static_cast<uint8_t>(m.rom_window[(off >> 2) % size<decltype(m.rom_window)&>()] >> (8 * (off & 3u)));
  }
  static void romWrite(V& m, uint32_t off, uint8_t b) {
    uint32_t& w = m.rom_window[(off >> 2) % size<decltype(m.rom_window)&>()];
    const unsigned shift = 8 * (off & 3u);
    w = (w & ~(0xFFu << shift)) | (uint32_t(b) << shift);
  }
};

}  // namespace qix
