// The clock-input stage's module clocks and the trigger slots of the nets it
// forms (families/na/schedule.h).
#pragma once

#include <cstdint>

namespace na {

// One clock per peripheral module: the CPU clock AND the module's enable.
enum ModuleClock : uint8_t {
  kDacClk,
  kCustomLogicClk,
  kPortMuxClk,
  kTwoWireClk,
  kTimer16Clk,
  kEventClk,
  kComparatorClkA,
  kComparatorClkB,
  kIrqClk,
  kRtcClk,
  kCaptureTimerClkA,
  kCaptureTimerClkB,
  kUartClkA,
  kUartClkB,
  kAdcClkA,
  kAdcClkB,
  kWaveformTimerClkA,
  kWaveformTimerClkB,
  kInlineLogicClk,
  kModuleClocks
};

namespace slot {
// Trigger slot of each module clock, in ModuleClock order.
inline constexpr uint16_t kModuleClock[kModuleClocks] = {92,  93,  107, 95,  96,  97,  98,  100, 138, 139,
                                                         140, 143, 141, 144, 147, 146, 150, 149, 142};
// The raw clock inputs 0-4 and clock input 3 after the source select.
inline constexpr uint16_t kClkIn[5] = {22, 29, 26, 32, 21};
inline constexpr uint16_t kClkIn3Src = 38;
// Gated inputs (0 and 2 twice, one slot per edge sense) and the live ones.
inline constexpr uint16_t kGatedIn0Rise = 68, kGatedIn0Fall = 69, kGatedIn1 = 73, kGatedIn2Rise = 58,
                          kGatedIn2Fall = 70, kGatedIn3 = 71, kGatedIn4 = 72;
inline constexpr uint16_t kGatedInLive[4] = {126, 127, 128, 129};
// Bits of the gated clock vector, each held twice where two slots test it
// (0 where a bit has no second net; bit 8 has none at all).
inline constexpr uint16_t kGatedClock[10] = {115, 78, 74, 84, 86, 82, 76, 80, 0, 91};
inline constexpr uint16_t kGatedClockSecond[10] = {88, 0, 101, 110, 124, 112, 106, 108, 0, 0};
inline constexpr uint16_t kCpuClock = 115;
// Divider stage clocks: stage 0, stage 1, then stages 2 and up from kFrom2.
struct Divider {
  uint16_t stage0, stage1, from2;
};
inline constexpr Divider kDivIn3 = {57, 40, 42}, kDivIn2 = {66, 59, 61}, kDivIn1 = {133, 130, 132},
                         kDivGc5 = {154, 151, 153}, kDivGc2 = {174, 160, 162};
inline constexpr uint16_t kClockGroup = 155, kClockGroupRun = 175;  // bits 0-4 in five slots each
inline constexpr uint16_t kAuxClkPos = 134, kAuxClkNeg = 136, kEventLine0 = 37;
inline constexpr uint16_t kPairClock0 = 16, kPairReset0 = 17, kPairClock1 = 18, kPairReset1 = 19;
}  // namespace slot

}  // namespace na
