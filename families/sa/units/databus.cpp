// The SA data bus's ports (families/common/qix_data_bus.h):
//   port 0  the boot-ROM window 0x1800-0x1FFF (read only) and the SRAM from
//           its configured start (sram_base) to 0x3FFF; the rest of
//           0x1800-0x7FFF holds nothing: a store there is dropped and a load
//           reads 0, so a stray pointer never reaches the SRAM
//   port 3  the rows and the EEPROM; the NVM controller's registers read 0
//           until the controller is bound
//   port 4  the flash at 0x8000-0xBFFF (the configured flash size repeats in
//           it; 0xC000-0xFFFF reads 0)
// and the 33 slots of the peripheral bus.
#include "families/sa/units/cpu_logic.h"

namespace sa {
namespace dbus {

namespace {

constexpr qix::dbus::SlotRange kSlotRanges[] = {
    {0x000, 0x003, 0},  {0x004, 0x007, 1},  {0x008, 0x00B, 2},  {0x01C, 0x01F, 3},  {0x030, 0x03F, 4},
    {0x040, 0x043, 5},  {0x050, 0x051, 6},  {0x060, 0x067, 7},  {0x06E, 0x06F, 8},  {0x070, 0x073, 9},
    {0x074, 0x077, 10}, {0x078, 0x07B, 11}, {0x080, 0x08F, 12}, {0x090, 0x093, 13}, {0x0A0, 0x0A3, 14},
    {0x0B0, 0x0BF, 32}, {0x100, 0x101, 17}, {0x110, 0x113, 15}, {0x120, 0x123, 21}, {0x140, 0x15F, 20},
    {0x180, 0x1BF, 23}, {0x1C0, 0x1FF, 30}, {0x200, 0x20F, 29}, {0x400, 0x47F, 16}, {0x600, 0x63F, 25},
    {0x680, 0x687, 26}, {0x6A0, 0x6A7, 27}, {0x800, 0x80F, 28}, {0x810, 0x81F, 18}, {0x820, 0x827, 22},
    {0xA00, 0xA3F, 19}, {0xA40, 0xA4F, 24}, {0xF00, 0xF7F, 31},
};
constexpr qix::dbus::SlotDecode kSlotDecode = qix::dbus::makeSlotDecode(kSlotRanges);

}  // namespace

unsigned BusBinding::ioSlotOf(unsigned address) { return kSlotDecode.slot[address & 0xFFFu]; }

// A store writes the SRAM byte, then the port reads the byte at the index,
// so a read after a write in the same edge returns the new byte.
uint8_t BusBinding::memoryPort(Vsim_top& m, uint16_t a, bool write, uint8_t data) {
  if (a >= m.sram_base && a < 0x4000) {
    uint8_t& cell = m.sram[a & m.sram_addr_mask & (sa::kSramBytes - 1u)];
    if (write) cell = data;
    return cell;
  }
  return a < 0x2000 ? qix::dbus::windowByte(m, a) : 0;
}

uint8_t BusBinding::nvmByte(const Vsim_top& m, uint16_t a) { return qix::dbus::rowByte(m, a); }

uint8_t BusBinding::flashByte(const Vsim_top& m, uint16_t a) {
  if (a >= 0xC000) return 0;  // beyond the 16 KB window
  const unsigned i = a - 0x8000u;
  const unsigned word = (i >> 1) & m.flash_word_mask & (cpu::kFlashWords - 1u);
  return static_cast<uint8_t>(m.flash_array[word] >> (8u * (i & 1u)));
}

}  // namespace dbus
}  // namespace sa
