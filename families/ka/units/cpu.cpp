// Processor core: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// The instruction decode, ALU, multiplier, stack sequencer and per-cycle
// sequencing are the shared Qix pieces (families/common/qix_cpu*.h); this
// file wires them to the KA fields through CpuView and adds what is the KA
// chip's own: the CPU register block at IO 0x0030-0x003F with the
// configuration-change protection, the on-chip-debug registers, the
// boot-ROM window and the section flags of the fetch path.
#include "families/common/units/cpu_registers.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/nvm_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/rstctrl_logic.h"

namespace ka {
namespace cpu {

// The CPU register block, the protection and the section flags are
// families/common/units/cpu_registers.h, bound here to KA.
namespace {

struct KaCpuRegisterBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = kSlotCpu;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ioSlotWord(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { setIoSlotResponse(m, s, answer); }
};
using RegisterBlock = qix::cpureg::Block<KaCpuRegisterBinding>;

}  // namespace

void registerBlockDecode(Vsim_top& m) { RegisterBlock::decode(m); }

void protectionClock(Vsim_top& m) { RegisterBlock::protectionClock(m); }

// ---- on-chip-debug registers (clk_cpu) ------------------------------------------

void debugRegistersClock(Vsim_top& m, const DebugRegisterAccess& a) {
  if (resetLine(m, kResetPeripheral)) {
    m.ocd_bp_addr0 = 0;
    m.ocd_bp_addr1 = 0;
    m.ocd_ctrl = 16;
    return;
  }
  if (!a.enable || !a.write) return;
  m.ocd_last_index = a.index & 63u;
  const uint8_t lo = static_cast<uint8_t>(a.data), hi = static_cast<uint8_t>(a.data >> 8);
  auto store16 = [&](uint16_t& r) {
    if (a.lowStrobe) r = static_cast<uint16_t>((r & 0xFF00u) | lo);
    if (a.highStrobe) r = static_cast<uint16_t>((r & 0x00FFu) | (hi << 8));
  };
  switch (a.index & 63u) {
    case 0:
      store16(m.ocd_bp_addr0);
      break;
    case 4:
      store16(m.ocd_bp_addr1);
      break;
    case 8: {
      uint8_t c = m.ocd_ctrl;
      if (a.lowStrobe) c = static_cast<uint8_t>((c & ~7u) | (lo & 7u));
      if (a.highStrobe)
        c = static_cast<uint8_t>((c & 0x07u) | (((hi >> 3) & 1u) << 6) | (((hi >> 2) & 1u) << 5) |
                                 ((hi & 1u) << 3) | 0x10u);
      m.ocd_ctrl = c & 0x7Fu;
      break;
    }
    default:
      break;
  }
}

void debugRegisterCopies(Vsim_top& m) {
  m.ocd_bp_addr0_copy = m.ocd_bp_addr0;
  m.ocd_bp_addr1_copy = m.ocd_bp_addr1;
  m.ocd_ctrl_copy = m.ocd_ctrl;
}

// Breakpoint compare and the debug master's read-back of the core registers.
void debugReadBack(Vsim_top& m) {
  const bool enabled = (m.ocd_ctrl_copy >> 1) & 1u;
  auto hit = [&](uint16_t bp) { return enabled && (bp & 1u) && ((bp >> 1) & 0x7FFFu) == m.cpu_pc; };
  m.ocd_bp_match = static_cast<uint8_t>((hit(m.ocd_bp_addr0_copy) ? 1u : 0u) |
                                        (hit(m.ocd_bp_addr1_copy) ? 2u : 0u));
  const unsigned index = m.ocd_last_index & 63u;
  uint16_t v = 0;
  if (index & 0x20u) {
    v = m.instr_word;
  } else {
    switch (index & 0x1Eu) {
      case 0:
        v = m.ocd_bp_addr0;
        break;
      case 4:
        v = m.ocd_bp_addr1;
        break;
      case 8:
        v = static_cast<uint16_t>(((m.ocd_ctrl >> 3) & 15u) << 12);
        break;
      case 20:
        v = static_cast<uint16_t>(m.cpu_pc * 2u);
        break;
      case 24:
        v = m.cpu_sp;
        break;
      case 28:
        v = m.cpu_sreg;
        break;
      default:
        v = 0;
        break;  // index 12, the core control's status word, is that unit's
    }
  }
  if (index & 1u) v = static_cast<uint16_t>((v & 0xFF00u) | (v >> 8));
  m.debug_port_response = static_cast<uint32_t>(v) << 2;
}

// ---- section flags of the fetch path ------------------------------------------------

void sectionFlags(Vsim_top& m) { RegisterBlock::sectionFlags(m); }

// ---- core control registers (clk_cpu) -------------------------------------------------

void controlRegistersClock(Vsim_top& m, const ControlIn& in) {
  const bool rst9 = resetLine(m, kResetPeripheral), rst7 = resetLine(m, kResetCore);
  const uint8_t s = m.cpu_state & 7u;
  const bool idleBefore = m.cpu_state_idle & 1u;
  const bool holdBefore = m.cpu_hold & 1u;
  const uint16_t statusBefore = m.cpu_status_word;
  m.cpu_state4_prev = s == 4;

  // 1. The event register: control state and event flags 3-10.
  if (rst9) {
    m.cpu_event_reg = 0;
  } else {
    uint16_t flags = static_cast<uint16_t>((m.cpu_event_reg >> 3) & 0xFFu);  // flag n in bit n - 3
    auto set = [&](unsigned n) { flags = static_cast<uint16_t>(flags | (1u << (n - 3))); };
    const uint8_t en = m.cpu_event_enable;
    if (in.eventClear && s == 4) {
      flags = 0;
    } else if (in.busMasterSelect) {
      if (in.src3) set(3);
      if (rst7 && !(m.boot_rom_start & 1u))
        flags = static_cast<uint16_t>((flags & ~(1u << 1)) | (in.src4 ? 1u << 1 : 0u));
      if (m.cpu_event_src10 && ((en >> 6) & 1u)) set(10);
      if (m.cpu_event_src9 && ((en >> 5) & 1u)) set(9);
      if (((en >> 4) & 1u) && s == 0 && ((in.src8 >> 2) & 1u)) set(8);
      if (in.src7 && ((en >> 3) & 1u)) set(7);
      const bool q5 =
          (m.cpu_event_qual5 & 1u) && (in.eventMask & 1u) && idleBefore && in.ready && !in.freeze;
      if (q5 || (s == 7 && ((en >> 2) & 1u))) set(5);
      if ((m.cpu_event_qual6 & 1u) && ((in.eventMask >> 1) & 1u) && idleBefore && in.ready &&
          !in.freeze)
        set(6);
    }
    const uint8_t state = (in.stateNext & 7u) != s ? (in.stateNext & 7u) : s;
    m.cpu_event_reg = static_cast<uint16_t>(state | (flags << 3));
  }
  // 2-4.
  m.cpu_event_qual5 = in.qual5Next;
  m.cpu_event_qual6 = in.qual6Next;
  m.cpu_event_enable = in.eventEnableNext & 0x7Fu;
  m.cpu_halted = !(rst7 || in.haltBlock);
  if (rst7) {
    m.cpu_event_src9 = 0;
    m.cpu_event_src10 = 0;
  } else if (!in.freeze) {
    m.cpu_event_src10 = in.src10In && !holdBefore;
    m.cpu_event_src9 = (statusBefore & 0x0Eu) != 0;
  }
  // 5. State copies.
  m.cpu_state = m.cpu_event_reg & 7u;
  m.cpu_state_idle = m.cpu_state == 0 || m.cpu_state == 6;

  // 6-9. Status bits, the PC offset of relative jumps and taken branches,
  // and the one-cycle strobes, from the instruction before this edge.
  const qix::Op op = qix::cpu::opFromFlags(m.decoded_op);
  const bool first = m.instr_wait == 0;
  const bool relative = first && (op == qix::Op::JumpRel || op == qix::Op::CallRel);
  const bool breakInstr = op == qix::Op::Break;
  const bool branch = m.branch_taken & 1u;
  uint16_t st = static_cast<uint16_t>(m.cpu_status_word & 0x67u);
  if (in.statusSrc3) st |= 1u << 3;
  if (branch) st |= 1u << 8;
  if (breakInstr) st |= 1u << 9;
  if (first) {
    if (in.decode52) st |= 1u << 4;
    if (in.decode48 && !branch) st |= 1u << 7;
  }
  m.cpu_status_word = st;
  m.cpu_hold = (m.cpu_wait & 1u) || (m.core_stopped & 1u);
  const bool exec = !m.cpu_hold;
  const uint16_t w = m.instr_word;
  if (exec && relative)
    m.cpu_pc_offset = static_cast<uint16_t>(qix::cpu::field::rel12(w));
  else if (exec && branch)
    m.cpu_pc_offset = static_cast<uint16_t>(qix::cpu::field::rel7(w));
  else
    m.cpu_pc_offset = 1;
  m.cpu_strobe34 = in.decode34 && first && exec;
  m.cpu_strobe35 = in.decode35 && first && exec;
  m.cpu_strobe38 = in.decode38 && first && exec;
  m.cpu_strobe65 = breakInstr && first && exec && m.cpu_state != 4;
  m.cpu_step_strobe = (m.cpu_hold && breakInstr) || in.stepOr || m.cpu_strobe38 || m.cpu_strobe65;

  // 10. Entry into and exit from control state 4, and the event summary.
  m.cpu_state4_enter = m.cpu_state == 4 && !m.cpu_state4_prev;
  m.cpu_state4_leave = m.cpu_state != 4 && m.cpu_state4_prev;
  m.cpu_event_any = ((m.cpu_event_reg >> 3) & 1u) || ((m.cpu_event_reg >> 4) & 1u) || in.src3;
}

}  // namespace cpu
}  // namespace ka

using namespace ka::cpu;

// Configuration-change protection and processor special registers.
void Vsim_top::_sequent__TOP__303(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // Everything below is computed from the values before the edge: the
  // protection and the sequencing registers first read, then write.
  const qix::cpu::CycleIn in = cycleIn(m);
  protectionClock(m);
  debugRegistersClock(
      m, DebugRegisterAccess{});  // the debug interface's register port (not built yet)
  sectionFlags(m);
  // The IO-bit skips' read wait and the interrupt entry.
  if (in.core_reset) {
    m.io_skip_waited = 0;
    m.irq_entry = 0;
    m.data_write_taken = 0;
  } else {
    // A data-bus store presented without a bus wait is taken at this edge;
    // if the core stays in its cycle, it must not present it again.
    // A store the arbiter refused has not been taken.
    const bool storeTaken =
        ((m.watch_monitor >> 7) & 1u) && !((m.cpu_read_return >> 1) & 1u) && !Wiring::busRefused(m);
    m.data_write_taken = in.cpu_wait && ((m.data_write_taken & 1u) || storeTaken);
    m.io_skip_waited = m.io_read_wait & 1u;
    if (!in.cpu_wait) m.irq_entry = in.irq_accept && !in.core_stopped;
  }
  // The NVM controller's copies of the section flags, taken when the core
  // loads its next instruction.
  if (m.instr_load & 1u) {
    m.exec_above_boot = m.in_app_section & 1u;
    m.exec_above_app = m.in_app_data_section & 1u;
  }
  CpuView v(m);
  qix::cpu::clockRegisters(v, in);
}

// Processor-side combinational outputs and clock nets.
void Vsim_top::_combo__TOP__353(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  registerBlockDecode(m);
  ka::sram::portResponseByte(m);
  ka::rstctrl::powerOnSource(m);
  // The tick clock follows, from tick_clock_net (nothing below reads it).
  // clock_net[177] is set for the pass by the clock tree.
  ka::nvm::arrayClock(m);
  ka::nvm::responseWaits(m);
  ka::nvm::windowAnswer(m);
  ka::crcscan::clockNet(m);
  // The real-time counter's counting and prescaler clocks.
  ka::rtc::sourceClocks(m);
}

// Instruction fetch and decode.
void Vsim_top::_sequent__TOP__358(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  CpuView v(m);
  qix::cpu::decodeState(v);
}

// Boot ROM window refill and program-memory addressing.
void Vsim_top::_sequent__TOP__359(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::fetch::romWindow(m);
}

// CPU event register, state decodes, status bits and branch offset.
void Vsim_top::cpu_control_registers(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // The event sources and the next control state come from the programming
  // and debug interface, which is not built yet: they are idle.
  ControlIn in;
  // cpu_halted (the halt that the watchdog and timer D synchronise) is 1
  // only while the on-chip debug holds the core: debug_halt, which the core
  // control registered at this same edge (its block runs before this one),
  // from the nets before the edge.
  in.haltBlock = !(m.debug_halt & 1u);
  controlRegistersClock(m, in);
}
