// The system configuration (IO 0x0F00-0x0F15), its fuse-derived values and the
// configuration delay.
//
// Of its registers only the chip revision at IO 0x0F01 answers the CPU yet
// (pa::config::readAnswer, with the core's blocks); the others read 0 and
// take no writes until the unit joins.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/units/config_logic.h"

#include "families/common/units/io_slots.h"
#include "families/pa/units/cpu_logic.h"

namespace pa {
namespace config {

void readAnswer(Vsim_top& m) {
  const uint32_t w = dbus::laneWord(m, dbus::kSlotConfig);
  const uint8_t byte = (kivo::units::slot::address(w) & 0x7Fu) == 0x01 ? m.chip_revision : 0;
  dbus::setSlotAnswer(m, dbus::kSlotConfig, kivo::units::slot::selected(w) ? static_cast<uint16_t>(byte << 1) : 0);
}

}  // namespace config
}  // namespace pa

// The configuration delay.
void Vsim_top::cfg_delay(Vsim_top__Syms*) {}
// Bit 16 of the system status words.
void Vsim_top::cfg_status_bit(Vsim_top__Syms*) {}
// The fuse-derived configuration and IO 0x0F00.
void Vsim_top::_sequent__TOP__449(Vsim_top__Syms*) {}
// A configuration process.
void Vsim_top::_multiclk__TOP__466(Vsim_top__Syms*) {}
// A configuration and memory-scan process.
void Vsim_top::_multiclk__TOP__472(Vsim_top__Syms*) {}
// A configuration process.
void Vsim_top::_multiclk__TOP__511(Vsim_top__Syms*) {}
