// Checks of a family's boot program (the shared program of
// families/common/qix_boot.s in its fixed-word layout) run on the boot stand
// with its units emulated: each path with the writes it makes and the loop
// it ends in. A family's test calls each with its description.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "families/common/identity.h"
#include "families/common/qix_device.h"
#include "framework/model_device.h"
#include "tests/common/boot_stand.h"

namespace qix_test {

using Bytes = std::vector<uint8_t>;

struct BootFamily {
  std::vector<uint16_t> image;
  uint16_t entryWord;  // the word address the processor runs word 0 at
  const qix::DeviceFamily* devices;
  int done;  // the end of the boot (second reset requested) and the failed CRC check
  int halt;  // the requests and a failed erase
  uint32_t sramBase;
  bool copiesConfig3;
  bool eraseGate;       // a chip erase needs IO 0xF14 bit 2
  uint32_t flashEnd[3];  // end of the flash check for size-code sums 6, 5 and others
};

// A stand with the factory values of `device` in its rows, an erased flash,
// an erased user row and the units emulated.
inline BootRun standFor(const BootFamily& f, const char* device) {
  BootRun b(f.image, f.entryWord);
  b.emulateUnits();
  b.fillFlash(0xFFFF);
  b.loadFactoryRows(*f.devices, *Model_device::findDeviceRow(f.devices->table, device));
  for (uint16_t a = 0x1300; a < 0x1320; ++a) b.at(a) = 0xFF;
  return b;
}

// Runs the stand to its final loop; returns that loop's ROM word, or -1.
inline int runToEnd(BootRun& b) {
  b.run(1000000);
  return b.loopWord();
}

// Every device with its factory values: calibration (the oscillator select
// before its control byte, bit 7 of the oscillator fuse ORed into the
// latter; the pair the fuse's bits 1:0 choose), the configuration copies, IO
// 0x61 0x11 then 7 then 0x11 again, the lock level, and 2 then 7 to IO 0x42.
inline void checkFactoryBoot(const BootFamily& f) {
  for (const qix::DeviceRow* row = f.devices->table; row->name; ++row) {
    BootRun b = standFor(f, row->name);
    const unsigned s = b.at(0x1282) & 3u;
    b.at(static_cast<uint16_t>(0x1116 + 2 * s)) = 0x71;  // the pair fuse 2 chooses
    b.at(static_cast<uint16_t>(0x1117 + 2 * s)) = 0x5A;
    b.at(0x1282) |= 0x80;
    ASSERT_EQ(runToEnd(b), f.done) << row->name;
    EXPECT_EQ(b.writesTo(0x0071), Bytes{0x71}) << row->name;
    EXPECT_EQ(b.writesTo(0x0072), Bytes{0x5A | 0x80}) << row->name;
    EXPECT_LT(b.firstWrite(0x0071), b.firstWrite(0x0072)) << row->name;
    EXPECT_EQ(b.writesTo(0x0F10), Bytes{static_cast<uint8_t>(row->config0)}) << row->name;
    EXPECT_EQ(b.writesTo(0x0F12), Bytes{static_cast<uint8_t>(row->config2)}) << row->name;
    EXPECT_EQ(b.writesTo(0x0F13), f.copiesConfig3 ? Bytes{static_cast<uint8_t>(row->config3)} : Bytes{})
        << row->name;
    EXPECT_EQ(b.writesTo(0x0F14), Bytes{static_cast<uint8_t>(row->config4)}) << row->name;
    EXPECT_EQ(b.writesTo(0x0F05), Bytes{0xF5}) << row->name;
    EXPECT_EQ(b.writesTo(0x0061), (Bytes{0x11, 0x07, 0x11})) << row->name;
    EXPECT_EQ(b.writesTo(0x100A), Bytes{0x5A}) << row->name;
    EXPECT_EQ(b.writesTo(0x0042), (Bytes{0x02, 0x07})) << row->name;
    EXPECT_EQ(b.writesTo(0x0121), Bytes{}) << row->name << ": fuse 5 bits 7:6 = 3 skip the CRC check";
  }
}

// Fuse 5 bits 7:6 choose the CRC check's mode (3: none, and no check unless
// IO 0xF12 bit 2); a failed check stops in the boot's end loop without the
// write of 7 to IO 0x42.
inline void checkCrcModes(const BootFamily& f) {
  struct Case {
    uint8_t fuse5;
    bool enabled, passes;
    Bytes mode, bootControl;
  };
  const Case cases[] = {
      {0x35, true, true, {0x20}, {0x02, 0x07}}, {0x75, true, true, {0x22}, {0x02, 0x07}},
      {0xB5, true, true, {0x21}, {0x02, 0x07}}, {0xF5, true, false, {}, {0x02, 0x07}},
      {0x35, false, false, {}, {0x02, 0x07}},   {0x35, true, false, {0x20}, {0x02}},
  };
  for (const Case& c : cases) {
    BootRun b = standFor(f, f.devices->table->name);
    b.at(0x1285) = c.fuse5;
    b.at(0x1202) = c.enabled ? 0x04 : 0xFB;
    b.crcPasses = c.passes;
    EXPECT_EQ(runToEnd(b), f.done) << int(c.fuse5);
    EXPECT_EQ(b.writesTo(0x0121), c.mode) << int(c.fuse5);
    EXPECT_EQ(b.writesTo(0x0042), c.bootControl) << int(c.fuse5) << (c.passes ? " passes" : " fails");
  }
}

// Without the factory marker the program marks IO 0xF15 with the marker's
// high byte, skips calibration, configuration and the fuse step, and still
// ends the boot.
inline void checkMissingMarker(const BootFamily& f) {
  BootRun b = standFor(f, f.devices->table->name);
  b.at(0x1206) = 0xFF;
  ASSERT_EQ(runToEnd(b), f.done);
  EXPECT_EQ(b.writesTo(0x0F15), Bytes{qix::kFactoryMarker >> 8});
  EXPECT_EQ(b.writesTo(0x100B), Bytes{0x01});
  EXPECT_EQ(b.writesTo(0x100E), Bytes{0x40});
  EXPECT_EQ(b.writesTo(0x0071), Bytes{});
  EXPECT_EQ(b.writesTo(0x0F10), Bytes{});
  EXPECT_EQ(b.writesTo(0x0061), Bytes{0x07});
  EXPECT_EQ(b.writesTo(0x0042), Bytes{0x07});
}

// The start-up delay from fuse 6 bits 2:0: 2^(n+1) - 1 into the period
// register's low byte, none for 0; 0xFF there again once the delay is over.
inline void checkStartUpDelay(const BootFamily& f) {
  struct Case {
    uint8_t fuse6;
    Bytes period;
  };
  const Case cases[] = {{0x00, {}}, {0x01, {0x03, 0xFF}}, {0x07, {0xFF, 0xFF}}, {0xF8, {}}};
  for (const Case& c : cases) {
    BootRun b = standFor(f, f.devices->table->name);
    b.at(0x1286) = c.fuse6;
    ASSERT_EQ(runToEnd(b), f.done) << int(c.fuse6);
    EXPECT_EQ(b.writesTo(0x014A), c.period) << int(c.fuse6);
  }
}

// A chip erase: three erase-and-check stages over the flash the size codes
// of configuration-row bytes 0 and 1 select, the SRAM cleared from its start
// only, the lock byte programmed, then the lock check and the end of the
// boot. A byte that does not erase inside the checked range fails the erase
// (0x20 to IO 0xF00, the halt loop); one just past it does not.
inline void checkChipEraseRange(const BootFamily& f) {
  struct Case {
    uint8_t config0, config1;
    uint32_t end;  // first address past the check
  };
  const Case cases[] = {
      {0xFF, 0xFF, f.flashEnd[0]}, {0xEE, 0xFF, f.flashEnd[1]}, {0xFF, 0xFE, f.flashEnd[1]},
      {0xFD, 0xFF, f.flashEnd[2]}, {0xFC, 0xFC, f.flashEnd[2]},
  };
  for (const Case& c : cases) {
    for (int inside = 0; inside < 2; ++inside) {
      BootRun b = standFor(f, f.devices->table->name);
      b.at(0x1200) = c.config0;
      b.at(0x1201) = c.config1;
      b.at(0x0F00) = 0x01;
      b.stuckAddress = inside ? c.end - 1 : c.end;
      for (uint32_t a = f.sramBase - 0x100; a < 0x4000; ++a) b.m.data[a] = 0x55;
      const int end = runToEnd(b);
      if (inside) {
        EXPECT_EQ(end, f.halt) << std::hex << c.end;
        EXPECT_EQ(b.m.data[0x0F00], 0x20) << std::hex << c.end;
        continue;
      }
      EXPECT_EQ(end, f.done) << std::hex << c.end;
      EXPECT_EQ(b.writesTo(0x100C).size(), 3u) << std::hex << c.end;
      EXPECT_EQ(b.m.data[f.sramBase - 1], 0x55);
      EXPECT_EQ(b.m.data[f.sramBase], 0x00);
      EXPECT_EQ(b.m.data[0x3FFF], 0x00);
      EXPECT_EQ(b.writesTo(0x1006), Bytes{qix::kLockUnlocked});
      EXPECT_EQ(b.writesTo(0x1008), Bytes{0x8A});
      EXPECT_EQ(b.writesTo(0x1009), Bytes{0x12});
      EXPECT_EQ(b.writesTo(0x0042), (Bytes{0x02, 0x07}));
    }
  }
}

// The erase values: 1 and 0x41 with the lock byte unlocked and IO 0xF05
// (fuse 5) bit 0 set, else 3 and 0x43; where the family has the erase gate,
// IO 0xF14 (configuration-row byte 4) bit 2 clear fails the erase at once.
inline void checkChipEraseValues(const BootFamily& f) {
  struct Case {
    uint8_t lock, fuse5, config4;
    Bytes values;
  };
  const Case cases[] = {
      {qix::kLockUnlocked, 0xF5, 0xFF, {0x01, 0x41, 0x01}},
      {qix::kLockUnlocked, 0xF4, 0xFF, {0x03, 0x43, 0x03}},
      {0xFF, 0xF5, 0xFF, {0x03, 0x43, 0x03}},
      {qix::kLockUnlocked, 0xF5, 0xFB, f.eraseGate ? Bytes{} : Bytes{0x01, 0x41, 0x01}},
  };
  for (const Case& c : cases) {
    BootRun b = standFor(f, f.devices->table->name);
    b.at(0x128A) = c.lock;
    b.at(0x1285) = c.fuse5;
    b.at(0x1204) = c.config4;
    b.at(0x0F00) = 0x01;
    const int end = runToEnd(b);
    EXPECT_EQ(b.writesTo(0x100C), c.values) << int(c.lock) << " " << int(c.fuse5) << " " << int(c.config4);
    if (c.values.empty()) {
      EXPECT_EQ(end, f.halt);
      EXPECT_EQ(b.m.data[0x0F00], 0x20);
    }
  }
}

// The user-row write copies the 32 bytes from the SRAM's start and reports 0
// in IO 0xF00; the third request writes 0x80 there; both stop in the halt
// loop. A chip-erase request (bit 0) comes before a user-row request (bit 1).
inline void checkUserRowAndThirdRequest(const BootFamily& f) {
  BootRun b = standFor(f, f.devices->table->name);
  b.at(0x0F00) = 0x02;
  for (int k = 0; k < 40; ++k) b.m.data[f.sramBase + k] = static_cast<uint8_t>(0xA0 + k);
  ASSERT_EQ(runToEnd(b), f.halt);
  for (int k = 0; k < 32; ++k) EXPECT_EQ(b.m.data[0x1300 + k], 0xA0 + k) << k;
  EXPECT_EQ(b.m.data[0x1320], 0x00) << "32 bytes only";
  EXPECT_EQ(b.writesTo(0x0F00), (Bytes{0x40, 0x00})) << "the go-ahead (bit 2) is the stand's";
  EXPECT_EQ(b.writesTo(0x1000), (Bytes{0x11, 0x04, 0x03}));

  BootRun third = standFor(f, f.devices->table->name);
  third.at(0x0F00) = 0x08;
  ASSERT_EQ(runToEnd(third), f.halt);
  EXPECT_EQ(third.m.data[0x0F00], 0x80);
  EXPECT_EQ(third.writesTo(0x100A), Bytes{0x5A});

  BootRun both = standFor(f, f.devices->table->name);
  both.at(0x0F00) = 0x03;
  ASSERT_EQ(runToEnd(both), f.done);
  EXPECT_EQ(both.writesTo(0x100C).size(), 3u) << "the chip erase ran";
}

}  // namespace qix_test
