// The CPU's IO bus (reads and writes at IO bus addresses, with the
// registers' hardware behaviour) and the host's view of the same registers
// by data address (the stored bits, without side effects).
//
// IO bus numbering: bus 0x00..0x3F is data address 0x20..0x5F; from 0x60 up
// the bus address is the data address. An address no register answers
// reads 0 on the bus. Registers of units that are not modelled yet (timers,
// serial units, SPI, TWI, ADC, comparators, ports) are plain storage: the CPU
// and the host read back what was written, and the reset broadcast clears
// them.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {

struct MappedTable {
  bool mapped[256] = {};
  constexpr MappedTable() {
#define TA_IO_REGISTER(name, addr, hex) mapped[addr] = true;
#include "families/ta/model/io_registers.def"
#undef TA_IO_REGISTER
  }
};
constexpr MappedTable kMapped;

// Interrupt-flag and pin registers, which read 0 on the bus in the read
// cycle of CBI/SBI so that the write-back clears no other flag.
constexpr bool isFlagRegister(unsigned d) {
  return d == 0x58 || d == 0x2E || d == 0x30 || d == 0x5A || d == 0x36 || d == 0x39;
}

uint8_t eecr(const Vsim_top& s) {
  return static_cast<uint8_t>(s.eepm << 4 | s.eerie << 3 | s.eempe << 2 | s.eepe << 1 | s.eere);
}
uint8_t wdtcsr(const Vsim_top& s, bool flagZero) {
  return static_cast<uint8_t>((flagZero ? 0 : s.wdif) << 7 | s.wdie << 6 | ((s.wdp >> 3) & 1u) << 5 |
                              s.wde << 3 | (s.wdp & 7u));
}
uint8_t mcusr(const Vsim_top& s) {
  return static_cast<uint8_t>(s.dbgrf << 4 | s.wdrf << 3 | s.borf << 2 | s.extrf << 1 | s.porf);
}
uint8_t mcucr(const Vsim_top& s) { return static_cast<uint8_t>(s.se << 5 | s.sm << 3 | s.isc0); }
uint8_t spmcsr(const Vsim_top& s) {
  return static_cast<uint8_t>(s.spm_b7 << 7 | s.spm_busy << 6 | s.spm_sig << 5 | s.spm_ctpb << 4 |
                              s.spm_lock << 3 | s.spm_pgwrt << 2 | s.spm_pgers << 1 | s.spmen);
}
// Bits 5 and 4 show the low fuse's bits 6 and 4 as programmed (1), which is
// how the fuse byte is stored.
uint8_t clkcr(const Vsim_top& s) {
  return static_cast<uint8_t>(s.clk_ready << 7 | ((s.fuse_low >> 6) & 1u) << 5 | ((s.fuse_low >> 4) & 1u) << 4 |
                              (~s.clksel_n & 0xFu));
}
uint8_t osccal0(const Vsim_top& s) { return static_cast<uint8_t>(s.osccal0_hi << 7 | s.osccal0); }

// Registers with the same bits on both paths, by data address; -1 for the
// others.
int commonRead(const Vsim_top& s, unsigned d) {
  switch (d) {
    case 0x3C: return eecr(s);
    case 0x3D: return s.eedr;
    case 0x3E: return s.eear & 0xFFu;
    case 0x3F: return (s.eear >> 8) & 1u;
    case 0x55: return mcucr(s);
    case 0x5D: return s.SP & 0xFFu;
    case 0x5E: return (s.SP >> 8) & 3u;
    case 0x5F: return s.SREG;
    case 0x70: return s.prr;
    case 0x71: return s.ccp_state;
    case 0x73: return s.clkps;
    case 0x74: return osccal0(s);
    case 0x75: return s.osctcal0a;
    case 0x76: return s.osctcal0b;
    case 0x77: return s.osccal1;
    case 0x33: return s.gpior0;
    case 0x34: return s.gpior1;
    case 0x35: return s.gpior2;
    default: return -1;
  }
}

}  // namespace

uint8_t ioPeek(const Vsim_top& s, uint8_t bus) {
  const unsigned d = busToData(bus);
  if (bus >= 0x40 && bus < 0x60) return 0;
  const int common = commonRead(s, d);
  if (common >= 0) return static_cast<uint8_t>(common);
  switch (d) {
    case 0x41: return wdtcsr(s, s.flag_read_zero);
    case 0x54: return mcusr(s);
    case 0x57: return spmcsr(s);
    case 0x72: return clkcr(s);
    case 0x78: return s.osc_aux;
    default: break;
  }
  if (d > 0xFF || !kMapped.mapped[d]) return 0;
  if (s.flag_read_zero && isFlagRegister(d)) return 0;
  return s.periph_reg[d];
}

uint8_t ioRead(Vsim_top& s, uint8_t bus) { return ioPeek(s, bus); }

void ioWrite(Vsim_top& s, uint8_t bus, uint8_t v, const EdgeSnapshot& pre) {
  if (bus >= 0x40 && bus < 0x60) return;
  const unsigned d = busToData(bus);
  const bool alwaysOn = (s.fuse_high & 0x10u) != 0;
  switch (d) {
    case 0x5F: s.SREG = v; return;
    case 0x5D: s.SP = static_cast<uint16_t>((s.SP & 0x300u) | (v & s.sp_mask & 0xFFu)); return;
    case 0x5E: s.SP = static_cast<uint16_t>((s.SP & 0xFFu) | ((v & (s.sp_mask >> 8) & 3u) << 8)); return;
    case 0x71:
      if (!pre.ccpOpen && s.ccp_count == 0) s.ccp_state = v == kCcpKey;
      return;
    case 0x72:
      if (pre.ccpOpen) s.clksel_n = ~v & 0xFu;  // the switch follows two edges later
      return;
    case 0x73:
      if (pre.ccpOpen) {
        s.clkps = v & 0xFu;
        s.clk_change_pending = 1;  // the main clock stops for one period
      }
      return;
    case 0x74: s.osccal0 = v & 0x7Fu; s.osccal0_hi = v >> 7; return;
    case 0x75: s.osctcal0a = v; return;
    case 0x76: s.osctcal0b = v; return;
    case 0x77: s.osccal1 = v & 3u; return;
    case 0x78:
      if (pre.ccpOpen) s.osc_aux = v & 3u;
      return;
    case 0x54:  // write 0 clears a flag
      s.porf &= v & 1u;
      s.extrf &= (v >> 1) & 1u;
      s.borf &= (v >> 2) & 1u;
      s.wdrf &= (v >> 3) & 1u;
      s.dbgrf &= (v >> 4) & 1u;
      return;
    case 0x41:
      if ((v & 0x80u) && s.wdie) s.wdif = 0;
      if (v & 0x08u) {
        s.wde = 1;
      } else if (pre.ccpOpen && !s.wdrf && !alwaysOn) {
        s.wde = 0;
      }
      if (!alwaysOn || pre.ccpOpen) s.wdp = static_cast<uint8_t>((v & 7u) | ((v >> 5) & 1u) << 3);
      if (!alwaysOn) s.wdie = (v >> 6) & 1u;
      if (!s.wdie) s.wdif = 0;
      return;
    case 0x55:
      s.se = (v >> 5) & 1u;
      s.sm = (v >> 3) & 3u;
      s.isc0 = v & 3u;
      return;
    case 0x70: s.prr = v; return;
    case 0x33: s.gpior0 = v; return;
    case 0x34: s.gpior1 = v; return;
    case 0x35: s.gpior2 = v; return;
    case 0x3E: s.eear = static_cast<uint16_t>((s.eear & 0x100u) | v); return;
    case 0x3F: s.eear = static_cast<uint16_t>((s.eear & 0xFFu) | ((v & 1u) & (s.eear_mask >> 8)) << 8); return;
    case 0x3D:
      if (!pre.eeBusy) s.eedr = v;
      return;
    case 0x3C: {
      const bool busy = pre.eeBusy;
      const bool idle = !pre.eeReadBusy && !s.eeprom_write_strobe;
      s.eerie = (v >> 3) & 1u;
      if (!busy) s.eepm = (v >> 4) & 3u;
      if ((v & 2u) && !(v & 1u) && pre.eempe && !busy && pre.nvmReady && idle) s.eepe = 1;
      if ((v & 1u) && !(v & 2u) && !busy && idle) s.eere = 1;
      const bool arm = (v & 4u) && !(v & 2u) && !busy;
      s.eempe = arm;
      s.eempe_count = 0;
      return;
    }
    case 0x57: {
      s.spm_b7 = v >> 7;
      const unsigned cmd = v & 0x3Fu;
      const bool pending = s.spmen | s.spm_pgers | s.spm_pgwrt | s.spm_lock | s.spm_ctpb | s.spm_sig;
      const bool valid = cmd == 0x01 || cmd == 0x03 || cmd == 0x05 || cmd == 0x09 || cmd == 0x11 || cmd == 0x21;
      if (pre.nvmReady && !pending && valid) {
        s.spmen = cmd & 1u;
        s.spm_pgers = (cmd >> 1) & 1u;
        s.spm_pgwrt = (cmd >> 2) & 1u;
        s.spm_lock = (cmd >> 3) & 1u;
        s.spm_ctpb = (cmd >> 4) & 1u;
        s.spm_sig = (cmd >> 5) & 1u;
        s.spm_timeout_state = 1;
      }
      return;
    }
    default: break;
  }
  if (d <= 0xFF && kMapped.mapped[d]) s.periph_reg[d] = v;
}

uint8_t debugRead(const Vsim_top& s, unsigned d) {
  const int common = commonRead(s, d);
  if (common >= 0) return static_cast<uint8_t>(common);
  switch (d) {
    case 0x41: return wdtcsr(s, false);
    case 0x54: return mcusr(s) & 0x0Fu;
    case 0x57: return spmcsr(s) & 0x3Fu;
    case 0x72: return static_cast<uint8_t>(s.clk_ready << 7 | (~s.clksel_n & 0xFu));
    default: return s.periph_reg[d & 0xFFu];
  }
}

void debugWrite(Vsim_top& s, unsigned d, uint8_t v) {
  switch (d) {
    case 0x3C:
      s.eepm = (v >> 4) & 3u;
      s.eerie = (v >> 3) & 1u;
      s.eempe = (v >> 2) & 1u;
      s.eepe = (v >> 1) & 1u;
      s.eere = v & 1u;
      return;
    case 0x3D: s.eedr = v; return;
    case 0x3E: s.eear = static_cast<uint16_t>((s.eear & 0x100u) | v); return;
    case 0x3F: s.eear = static_cast<uint16_t>((s.eear & 0xFFu) | (v & 1u) << 8); return;
    case 0x41:
      s.wdif = v >> 7;
      s.wdie = (v >> 6) & 1u;
      s.wde = (v >> 3) & 1u;
      s.wdp = static_cast<uint8_t>((v & 7u) | ((v >> 5) & 1u) << 3);
      return;
    case 0x54:
      s.porf = v & 1u;
      s.extrf = (v >> 1) & 1u;
      s.borf = (v >> 2) & 1u;
      s.wdrf = (v >> 3) & 1u;
      return;
    case 0x55:
      s.se = (v >> 5) & 1u;
      s.sm = (v >> 3) & 3u;
      s.isc0 = v & 3u;
      return;
    case 0x57:
      s.spm_sig = (v >> 5) & 1u;
      s.spm_ctpb = (v >> 4) & 1u;
      s.spm_lock = (v >> 3) & 1u;
      s.spm_pgwrt = (v >> 2) & 1u;
      s.spm_pgers = (v >> 1) & 1u;
      s.spmen = v & 1u;
      return;
    case 0x5D: s.SP = static_cast<uint16_t>((s.SP & 0x300u) | v); return;
    case 0x5E: s.SP = static_cast<uint16_t>((s.SP & 0xFFu) | (v & 3u) << 8); return;
    case 0x5F: s.SREG = v; return;
    case 0x70: s.prr = v; return;
    case 0x71: s.ccp_state = v & 1u; return;
    case 0x72:
      s.clksel_n = ~v & 0xFu;
      s.clk_ready = v >> 7;
      return;
    case 0x73: s.clkps = v & 0xFu; return;
    case 0x74: s.osccal0 = v & 0x7Fu; s.osccal0_hi = v >> 7; return;
    case 0x75: s.osctcal0a = v; return;
    case 0x76: s.osctcal0b = v; return;
    case 0x77: s.osccal1 = v & 3u; return;
    case 0x33: s.gpior0 = v; return;
    case 0x34: s.gpior1 = v; return;
    case 0x35: s.gpior2 = v; return;
    default: s.periph_reg[d & 0xFFu] = v; return;
  }
}

}  // namespace ta
