// SRAM bank ports of the chips of the KA design.
//
// KA has two banks of 1 KB: bank 0 holds the lower half of the SRAM window of
// the data space, bank 1 the upper half. A family with one bank, or banks of
// another size, says so in its binding; one whose SRAM size is chosen at run
// time gives the window's mask from the model. The CPU's SRAM access (sram_request,
// in the layout of its data-access word: bits 17-32 address, bit 7 write,
// bit 8 read, bits 9-16 the byte to write; formed by the core only for
// addresses of the SRAM window) enables one bank; the bank's clock is the
// main clock gated by the enable registered at the previous edge, and the
// bank's port writes and then reads the addressed byte at that clock's
// rising edge. A read answers in the coming cycle through sram_port_response
// (bit 1 wait, bits 2-9 the byte).
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kSramMask                        byte-address mask of the SRAM window, or
//   static uint16_t sramMask(const Model&)  the same, at run time
//   kSramBanks, kSramBankBytes       (optional) bank count and bank size in
//                                    bytes, a power of two (KA: 2, 1024); the
//                                    bank is the address bit above a bank
//   kResetPeripheral                 bit of the reset-line word: the peripheral
//                                    registers and buses
//   kSlotBank0, kSlotBank1           trigger slots of the two bank clocks
//   static bool mainClock(const Model&)   the main clock net
//
// and the family's state carries the sram_* fields named below (sram_bank
// holds kSramBanks arrays of kSramBankBytes) and the data bus's read grant
// dbus_port_rgrant.
#pragma once

#include <cstdint>
#include <type_traits>

#include "families/common/units/reset_roles.h"

#include "families/common/units/reset_roles.h"

namespace qix {
namespace sram {

template <class B, class = void>
struct Banking {
  static constexpr unsigned kBanks = 2;
  static constexpr unsigned kBankBytes = 1024;
};
template <class B>
struct Banking<B, std::void_t<decltype(B::kSramBanks), decltype(B::kSramBankBytes)>> {
  static constexpr unsigned kBanks = B::kSramBanks;
  static constexpr unsigned kBankBytes = B::kSramBankBytes;
};

template <class B>
struct Ports {
  using M = typename B::Model;
  static constexpr unsigned kBanks = Banking<B>::kBanks;
  static constexpr unsigned kBankBytes = Banking<B>::kBankBytes;
  static_assert(kBanks == 1 || kBanks == 2, "one or two banks");
  static_assert(kBankBytes != 0 && (kBankBytes & (kBankBytes - 1)) == 0, "a bank is a power of two bytes");
  static_assert(sizeof(M::sram_bank) == kBanks * kBankBytes, "sram_bank holds every bank");
  static constexpr unsigned kBankShift = __builtin_ctz(kBankBytes);

  template <class T = B>
  static auto maskOf(const M& m, int) -> decltype(T::sramMask(m)) {
    return T::sramMask(m);
  }
  static uint16_t maskOf(const M&, long) { return B::kSramMask; }
  // The byte-address mask of the SRAM window.
  static uint16_t mask(const M& m) { return static_cast<uint16_t>(maskOf(m, 0)); }
  // The bank an address of the window falls in.
  static unsigned bankOf(uint16_t address) { return kBanks == 1 ? 0u : (address >> kBankShift) & 1u; }

  static bool resetLine(const M& m, unsigned bit) { return resets::line<B>(m, bit); }

  // The bank enables, the write enables and the byte address of the access.
  static void enables(M& m) {
    const uint64_t a = m.sram_request;
    m.sram_address = static_cast<uint16_t>((a >> 17) & mask(m));
    const unsigned k = bankOf(m.sram_address);
    const bool access = ((a >> 7) & 1u) || ((a >> 8) & 1u);
    m.sram_enable = static_cast<uint8_t>(access ? 1u << k : 0u);
    m.sram_write_enable = static_cast<uint8_t>(((a >> 7) & 1u) ? 1u << k : 0u);
  }

  // The registers of the main clock: bank gates, the answering bank, the
  // read-valid flag and the wait stage.
  static void registers(M& m) {
    const bool rst = resetLine(m, B::kResetPeripheral);
    m.sram_gate = m.sram_enable & ((1u << kBanks) - 1u);
    m.sram_byte_sel = bankOf(m.sram_address) && !rst;
    // A read that reached a bank at this edge answers in the coming cycle;
    // any other access reads 0.
    m.sram_read_valid = ((m.sram_request >> 8) & 1u) && (m.sram_enable & 3u) != 0;
    m.sram_wait_q = (m.sram_wait & 1u) && !rst;
  }

  // The two bank clocks: the main clock gated by the registered enables.
  static void bankClocks(M& m) {
    const bool main = B::mainClock(m);
    m.clock_net[B::kSlotBank0] = main && (m.sram_gate & 1u);
    if constexpr (kBanks > 1) m.clock_net[B::kSlotBank1] = main && (m.sram_gate & 2u);
  }

  // Bank k's port on its clock's rising edge: write, then read the byte.
  static void port(M& m, unsigned k) {
    k &= kBanks - 1u;
    if ((m.sram_enable >> k) & 1u) {
      const unsigned at = m.sram_address & (kBankBytes - 1u);
      if ((m.sram_write_enable >> k) & 1u) m.sram_bank[k][at] = static_cast<uint8_t>(m.sram_request >> 9);
      m.sram_read_latch[k] = m.sram_bank[k][at];
    }
    const unsigned shift = 8u * k;
    m.sram_read_data =
        static_cast<uint16_t>((m.sram_read_data & ~(0xFFu << shift)) | (m.sram_read_latch[k] << shift));
  }

  // A read the data bus has not granted waits one cycle.
  static void wait(M& m) {
    const uint64_t a = m.sram_request;
    const bool ungrantedRead = ((a >> 8) & 1u) && !((a >> 7) & 1u) && !m.dbus_port_rgrant[0];
    m.sram_wait = ungrantedRead && !(m.sram_wait_q & 1u);
    m.sram_port_response = static_cast<uint16_t>((m.sram_port_response & ~2u) | ((m.sram_wait & 1u) << 1));
  }

  // The read byte of the response: the answering bank's latch after a read,
  // else 0.
  static void responseByte(M& m) {
    const uint8_t byte = (m.sram_read_valid & 1u)
                             ? static_cast<uint8_t>(m.sram_read_data >> (8u * (m.sram_byte_sel & 1u)))
                             : 0;
    m.sram_port_response = static_cast<uint16_t>((m.sram_port_response & 3u) | (byte << 2));
  }
};

}  // namespace sram
}  // namespace qix
