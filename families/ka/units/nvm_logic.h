// The NVM controller's statements inside blocks that other units share.
// Each function computes only this unit's nets; the block that owns the call
// decides where in its body it runs.
#pragma once

#include <cstdint>

#include "families/ka/state.h"

namespace ka {
namespace nvm {

// Address transforms of the row layout and the section tests of the bus
// addresses (flash_row_addr, eeprom_row_addr, nvm_fetch_addr, the
// out-of-range flags, bus_addr_in_boot, bus_addr_in_app_code,
// cfgrow_low_locked, nvm_sigrow_access). Reads the port request words.
void addressTransforms(Vsim_top& m);

// Register read multiplexer, command sequencer next state and strobes, wait
// comparator, sequencer requests and the effective full-erase flag.
void commandLogic(Vsim_top& m);

// Bus slave next state and strobes, page-buffer write strobes, array-port
// controls and addresses, the fetch wait, and the nets the register block
// and the array ports read. Runs after addressTransforms and commandLogic.
void busSlave(Vsim_top& m);

// Wait bits of the two port answers and the fetch answer word.
void responseWaits(Vsim_top& m);

// Read answer of the window at IO 0x00B0-0x00BF (peripheral-bus slot 38).
void windowAnswer(Vsim_top& m);

// The array-port clock: the register clock gated by the macro clock enable,
// stopped while reset line 9 is high (trigger slot of the array ports and
// the array sequencer).
void arrayClock(Vsim_top& m);

// The controller's two clock-request bits (nvm_clock_request: bit 0 is bit 8
// of the packed request word, bit 1 is bit 11).
void clockRequests(Vsim_top& m);

// Row-layout mapping of a flash byte address for the page size `pageSel`
// (0x0F, 0x1F or 0x3F); `keep` is 0x8000 to keep bit 15, else 0.
uint16_t flashRowAddress(uint16_t b, uint8_t pageSel, uint16_t keep);
// Row-layout mapping of an EEPROM byte address for the page size `pageSel`.
uint16_t eepromRowAddress(uint16_t a, uint8_t pageSel);

}  // namespace nvm
}  // namespace ka
