// The SA model's trigger slots by name. Trigger net n (1-235) is slot n - 1;
// the nets other units clock on carry their names here, the gated-clock bits
// and reset bits their vector's name.
#pragma once

#include <cstdint>

namespace sa {
namespace slot {

constexpr uint16_t trigger(unsigned n) { return static_cast<uint16_t>(n - 1); }

constexpr uint16_t kMainClock = trigger(1);
constexpr uint16_t kSource0ResetSync = trigger(2);
constexpr uint16_t kCoreAuxClock = trigger(4);
constexpr uint16_t kDebugClock = trigger(5);
constexpr uint16_t kDbgMuxClock = trigger(13);
constexpr uint16_t kSramClock = trigger(17);
constexpr uint16_t kNvmClock = trigger(18);
constexpr uint16_t kNvmTimerClock = trigger(19);
constexpr uint16_t kNvmEngineReset = trigger(20);
constexpr uint16_t kNvmNotReady = trigger(21);
constexpr uint16_t kPinSyncReset = trigger(22);
constexpr uint16_t kWdtSyncReset = trigger(74);
constexpr uint16_t kWdtCounterReset = trigger(75);
constexpr uint16_t kRstctrlClock = trigger(77);
constexpr uint16_t kSourceClock = trigger(88);
constexpr uint16_t kDividedStrobe = trigger(93);
constexpr uint16_t kSourceClockRun = trigger(94);
constexpr uint16_t kSleepClock = trigger(107);
constexpr uint16_t kSerialResetClock = trigger(132);
constexpr uint16_t kSerialResetA = trigger(133);  // the USART's first reset net
constexpr uint16_t kSerialResetB = trigger(134);  // its second reset net
constexpr uint16_t kRtcRegisterClock = trigger(144);
constexpr uint16_t kRtcSyncClock = trigger(145);
constexpr uint16_t kRtcCounterClock = trigger(146);
constexpr uint16_t kRtcPeriodicClock = trigger(147);
constexpr uint16_t kGatedClock9 = trigger(154);
constexpr uint16_t kGatedClock4 = trigger(155);
constexpr uint16_t kNvmOverrideResetN = trigger(156);
constexpr uint16_t kSysReset = trigger(158);
constexpr uint16_t kGatedClock10 = trigger(160);
constexpr uint16_t kStatusWord12 = trigger(162);
constexpr uint16_t kGatedClock11 = trigger(165);
constexpr uint16_t kWdtReset = trigger(166);
constexpr uint16_t kWdtClock = trigger(167);
constexpr uint16_t kPeriphResetN = trigger(168);
constexpr uint16_t kRtcReset = trigger(169);
constexpr uint16_t kDebugResetN = trigger(171);
constexpr uint16_t kClkctrlReset = trigger(207);
constexpr uint16_t kSourceClocks0 = trigger(209);  // to trigger(212): source_clocks[0..3]

}  // namespace slot
}  // namespace sa
