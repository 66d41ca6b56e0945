// A test stand for the Qix CPU sequencing: the core of qix_cpu_core.h with a
// flash that answers every fetch at once, a 64 KB data space whose reads
// return their byte in the cycle after the request (as a registered memory
// does), the CPU register block at IO 0x3D-0x3F, and a one-request interrupt
// controller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "families/common/qix_cpu_core.h"

namespace qix_test {

using qix::Op;
namespace cpu = qix::cpu;

// Encodes one instruction form with its operands in the order they are written.
inline std::vector<uint16_t> enc(Op op, std::initializer_list<long> operands = {}) {
  const qix::Row& row = qix::row(static_cast<int>(op));
  long values[qix::kMaxOperands] = {0, 0, 0};
  int i = 0;
  for (long v : operands) values[i++] = v;
  uint16_t w = 0, w2 = 0;
  if (i != row.operandCount || !qix::encode(row, values, &w, &w2)) return {};
  if (row.words == 2) return {w, w2};
  return {w};
}

class Machine {
 public:
  static constexpr uint16_t kFlashWords = 0x4000;
  static constexpr uint16_t kMask = kFlashWords - 1;

  cpu::CpuFields s;
  std::vector<uint16_t> flash = std::vector<uint16_t>(kFlashWords, 0);
  std::vector<uint8_t> data = std::vector<uint8_t>(0x10000, 0);
  // When not empty, every fetch reads the word at PC mod 512 here (0 past its
  // end), as a device running its boot program fetches its ROM window.
  std::vector<uint16_t> bootRom;
  // Called after each data-space write the stand performs (address, byte).
  std::function<void(uint16_t, uint8_t)> onWrite;

  bool irqRequest = false;  // a request waits for the end of an instruction with I set
  // The next `refusals` cycles in which the core accesses the data space,
  // the bus's arbiter gives the port to another master: the access is not
  // made and the core waits, while an acknowledge of the port's previous
  // access reaches it.
  int refusals = 0;
  uint16_t irqVector = 0;
  bool irqEntry = false;  // registered acceptance
  int acceptedCount = 0;
  int retiDoneCount = 0;

  uint64_t cycles = 0;
  std::vector<uint64_t> ends;  // cycle numbers (1-based) whose edge ended an instruction
  uint8_t strobes = 0;         // OR of instr_strobes since the last clearStrobes()

  explicit Machine(uint16_t resetPc = 0) { reset(resetPc); }

  void reset(uint16_t resetPc = 0, bool keepRegisters = false) {
    cpu::CycleIn in;
    in.core_reset = true;
    in.keep_registers = keepRegisters;
    in.reset_pc = resetPc;
    in.flash_word_mask = kMask;
    cpu::clock(s, in);
    nextRead_ = 0;
    irqEntry = false;
  }

  // Places `words` at word address `at`; returns the address after them.
  uint16_t put(uint16_t at, const std::vector<uint16_t>& words) {
    for (uint16_t w : words) flash[at++ & kMask] = w;
    return at;
  }
  uint16_t put(uint16_t at, std::initializer_list<std::vector<uint16_t>> program) {
    for (const auto& words : program) at = put(at, words);
    return at;
  }

  uint8_t reg(unsigned n) const { return cpu::readReg(s.register_file, n); }
  void setReg(unsigned n, uint8_t v) { cpu::writeReg(s.register_file, n, v); }
  void setPair(unsigned low, uint16_t v) {
    setReg(low, static_cast<uint8_t>(v));
    setReg(low + 1, static_cast<uint8_t>(v >> 8));
  }
  uint16_t pair(unsigned low) const { return cpu::readPair(s.register_file, low); }

  // The byte a data read of `a` returns: the CPU register block, the flash
  // window at 0x8000 (two bytes per word, low byte first), else the data array.
  uint8_t peek(uint16_t a) const {
    if (a == 0x3D) return static_cast<uint8_t>(s.sp);
    if (a == 0x3E) return static_cast<uint8_t>(s.sp >> 8);
    if (a == 0x3F) return s.sreg;
    if (a >= 0x8000) {
      const uint16_t w = flash[((a - 0x8000u) >> 1) & kMask];
      return static_cast<uint8_t>((a & 1u) ? w >> 8 : w);
    }
    return data[a];
  }

  // One CPU clock cycle.
  void cycle() {
    cpu::CycleIn in;
    in.flash_word_mask = kMask;
    in.fetch_word = flash[s.cpu_pc & kMask];
    if (!bootRom.empty()) {
      const std::size_t k = s.cpu_pc % 512u;
      in.fetch_word = k < bootRom.size() ? bootRom[k] : 0;
    }
    in.read_byte = nextRead_;
    in.core_stopped = !(s.run_now || s.run_hold);
    in.irq_entry = irqEntry;
    in.irq_vector = irqVector;

    cpu::Requests r = cpu::issue(s, in);
    if (refusals > 0 && (r.data.read || r.data.write)) {
      in.bus_refused = in.cpu_wait = in.bus_ack = true;
      --refusals;
    }
    if (r.io.read)
      in.io_read_byte = peek(r.io.address);
    else if (r.data.read)
      in.io_read_byte = peek(r.data.address);
    // Writes of the CPU register block, by an IO instruction or a store.
    const cpu::DataAccess& w = r.io.write ? r.io : r.data;
    if (w.write && w.address >= 0x3D && w.address <= 0x3F) {
      in.cpureg_wdata = w.data;
      in.spl_write = w.address == 0x3D;
      in.sph_write = w.address == 0x3E;
      in.sreg_write = w.address == 0x3F;
    }
    cpu::execute(s, in, r);

    // The I flag as it will be after the current instruction.
    in.irq_accept = irqRequest && cpu::flagSet(s.sreg_next, cpu::kI) && !s.more_cycles &&
                    !irqEntry && s.stack_seq_state == cpu::kStackIdle && !in.core_stopped;
    cpu::finish(s, in);

    const bool ended = s.instr_last_cycle && !in.cpu_wait;
    const bool performed = cpu::cycleEnds(s, in);
    strobes |= s.instr_strobes;
    if (s.reti_done) ++retiDoneCount;
    if (performed) {
      if (r.data.write && r.data.address < 0x8000 && !in.sreg_write && !in.spl_write &&
          !in.sph_write) {
        data[r.data.address] = r.data.data;
        if (onWrite) onWrite(r.data.address, r.data.data);
      }
      if (r.data.read) nextRead_ = peek(r.data.address);
      if (r.io.write && r.io.address < 0x3D) {
        data[r.io.address] = r.io.data;
        if (onWrite) onWrite(r.io.address, r.io.data);
      }
    }
    cpu::clock(s, in);

    if (in.irq_accept) {
      irqRequest = false;
      ++acceptedCount;
    }
    irqEntry = in.irq_accept && !in.core_stopped;
    ++cycles;
    if (ended) ends.push_back(cycles);
  }

  // Runs until `count` more instructions have ended (at most `limit` cycles);
  // returns the cycles taken.
  uint64_t runInstructions(size_t count, uint64_t limit = 1000) {
    const uint64_t start = cycles;
    const size_t target = ends.size() + count;
    while (ends.size() < target && cycles - start < limit) cycle();
    return cycles - start;
  }

  // Cycles of the instruction that ended last.
  uint64_t lastLength() const {
    return ends.size() < 2 ? 0 : ends[ends.size() - 1] - ends[ends.size() - 2];
  }

  // From reset: runs until the first instruction (at the reset PC) is in
  // the instruction register, ready for its cycle 0.
  void boot() { runInstructions(1); }

 private:
  uint8_t nextRead_ = 0;
};

}  // namespace qix_test
