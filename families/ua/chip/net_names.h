// Full database paths of the stand-in UA chip's nodes. The chip registers its
// nodes under these names and the register tables hash the same strings, so
// the two cannot drift apart. Nodes that the host layer finds only by a
// fixed path hash carry a readable prefix and a suffix chosen so that the
// path has that hash.
#pragma once

namespace ua {
namespace net {

// Inputs driven by the host layer.
constexpr const char kPorReset[] = "sim_top.por_reset";
constexpr const char kExtReset[] = "sim_top.ext_reset";
constexpr const char kBodReset[] = "sim_top.bod_reset";
constexpr const char kOscMain[] = "sim_top.osc_main";
constexpr const char kOscWdt[] = "sim_top.osc_wdt";
constexpr const char kOscExt[] = "sim_top.osc_ext";
constexpr const char kOscRtc[] = "sim_top.osc_rtc";

// Chip-level outputs and counters.
constexpr const char kQixReset[] = "sim_top.qixreset";
constexpr const char kCpuClock[] = "sim_top.cp2osc";
constexpr const char kCycleCount[] = "sim_top.cycle_count";
constexpr const char kLifetimeCount[] = "sim_top.lifetime_count";
constexpr const char kSignature[] = "sim_top.signature_fghjohc";

// CPU.
constexpr const char kPc[] = "sim_top.pc";
constexpr const char kPcLoad[] = "sim_top.ISYNT.pc_load_hja9psx";
constexpr const char kInstruction[] = "sim_top.ISYNT.iinst_vhteear";
constexpr const char kValidInstruction[] = "sim_top.ISYNT.valinst_hjdvqno";
constexpr const char kInstructionControl[] = "sim_top.ISYNT.instruc_ctrl_xammtig";
constexpr const char kCpuWait[] = "sim_top.ISYNT.cpuwait";
constexpr const char kCpuAsleep[] = "sim_top.ISYNT.cpuwait_slp";

// Bus strobes and addresses.
constexpr const char kRamWrite[] = "sim_top.ISYNT.ramwe";
constexpr const char kRamRead[] = "sim_top.ISYNT.ramre";
constexpr const char kRamAddress[] = "sim_top.ISYNT.ramadr";
constexpr const char kIoWrite[] = "sim_top.ISYNT.iowe";
constexpr const char kIoRead[] = "sim_top.ISYNT.iore";
constexpr const char kIoAddress[] = "sim_top.ISYNT.ioadr";
constexpr const char kRegWrite[] = "sim_top.ISYNT.regfwe_7enloyw";
constexpr const char kRegAddress[] = "sim_top.ISYNT.regfadr_rylfqns";
constexpr const char kEepromWrite[] = "sim_top.ISYNT.eewe_9viaavg";
constexpr const char kEepromRead[] = "sim_top.ISYNT.eere_17vfavj";
constexpr const char kEepromAddress[] = "sim_top.ISYNT.aee";

// Memories.
constexpr const char kRegisterFile[] = "sim_top.ISYNT.regfile_w9wdngc";
constexpr const char kFlash[] = "sim_top.flash_nyvaftj";
constexpr const char kSram[] = "sim_top.sram_vqoqedo";
constexpr const char kEeprom[] = "sim_top.eeprom_yqildya";

// Fuse and lock bytes, held inverted.
constexpr const char kFuse0[] = "sim_top.fuse0_szwbbod";
constexpr const char kFuse1[] = "sim_top.fuse1_mbrfzaf";
constexpr const char kFuse2[] = "sim_top.fuse2_r99ftpj";
constexpr const char kLockBits[] = "sim_top.lockbits_webacup";

// IO register nets: "sim_top.ISYNT.io." followed by the net's name in io_nets.inc.
#define UA_IO_NET_PATH(name) "sim_top.ISYNT.io." #name

}  // namespace net
}  // namespace ua
