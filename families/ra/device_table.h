// The RA device table: Kivo-RA2 to Kivo-RD4, ten devices of one generated
// model. They differ in their identity and configuration values, which the
// device configuration writes (families/common/qix_device.h); the model takes
// its memory sizes from those values when it leaves reset.
#pragma once

#include "families/common/qix_device.h"
#include "families/ra/constants.h"

namespace ra {

extern const qix::DeviceRow deviceTable[];

// The values the RA devices share in their configuration.
extern const qix::DeviceFamily deviceFamily;

// The reset sequence: the boot program runs from byte 0x800 and raises the
// second reset; all waits of one reset share 10,000 cycles; one cycle more
// after success.
constexpr ResetParams kResetParams = {kBootPc, 10000, 1};

// The byte PC at which the boot program starts after a reset of `kind`: a
// power-on reset restores the largest flash size, so 0x800; any other reset
// keeps the sizes in force, and the boot program's word 0 lies at the 0x400
// word of the flash byte mask (`flash_byte_mask`): 0x800 on a 4 KB device,
// 0 on a 2 KB one.
constexpr uint32_t bootPc(int kind, uint32_t flashByteMask) {
  return kind == 0 ? kBootPc : 2u * ((flashByteMask >> 1) & 0x400u);
}

}  // namespace ra
