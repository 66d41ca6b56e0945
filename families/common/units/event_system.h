// Event system of the Qix families: the register file (software strobes,
// channel generator selects, user channel selects) and the routing from
// generators to channels to users. Written once over a family's field view.
//
// Register map (offsets from the unit's base; the view gives the bases):
//   0x00  asynchronous-channel strobe, bit k strobes channel k for one cycle
//   0x01  synchronous-channel strobe
//   kAsyncGenBase + k   generator of asynchronous channel k (5 bits, 0 none)
//   kSyncGenBase + k    generator of synchronous channel k (5 bits)
//   kAsyncUserBase + u  channel of asynchronous user u (3 bits: 0 none,
//                       1-2 synchronous channels 0-1, 3-6 asynchronous 0-3)
//   kSyncUserBase + u   channel of synchronous user u (2 bits, same coding)
// Channels the configuration does not offer (`allChannels()` false: only
// asynchronous channels 0-1 and synchronous channel 0) ignore writes and
// read 0; every other offset reads 0.
//
// A view V provides:
//   static constexpr unsigned kAsyncChannels, kSyncChannels, kAsyncUsers, kSyncUsers;
//   static constexpr unsigned kAsyncGenBase, kSyncGenBase, kAsyncUserBase, kSyncUserBase;
//   uint8_t& strobeAsync(), strobeSync(), strobeAsyncPending(), strobeSyncPending();
//   uint8_t& asyncGen(k), syncGen(k), asyncUser(u), syncUser(u);
//   uint32_t slotWord();  bool allChannels();  bool halted();  bool reset();
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"

namespace kivo {
namespace units {
namespace events {

// ---- pure decodes -----------------------------------------------------------------

// The one-hot decode of a select register: bit v for value v.
constexpr uint32_t onehot(uint8_t value) { return value < 32 ? uint32_t{1} << value : 0u; }

// A channel's value: its generator vector (bit g-1 carries generator g, g =
// 1..width) matched against the select, XOR the channel's strobe. A select
// of 0 or above the channel's last generator matches nothing.
constexpr bool channelValue(uint32_t generators, unsigned width, uint8_t select, bool strobe) {
  const uint32_t mask = width >= 32 ? ~0u : ((uint32_t{1} << width) - 1u);
  return ((generators & (onehot(select) >> 1) & mask) != 0) != strobe;
}

// The channels offered to the users: bit 0-1 synchronous channels 0-1, bits
// 2-5 asynchronous channels 0-3; without the full configuration only
// synchronous channel 0 and asynchronous channels 0 and 1.
constexpr uint8_t userChannels(uint8_t async, uint8_t sync, bool all) {
  return static_cast<uint8_t>(((async << 2) | (sync & 3u)) & (all ? 0x3Fu : 0x0Du));
}

// A user's event: select v in 1..6 picks bit v-1 of the offered channels.
constexpr bool userEvent(uint8_t channels, uint8_t select) {
  return ((onehot(select) >> 1) & channels & 0x3Fu) != 0;
}

// ---- registers ------------------------------------------------------------------------

template <class V>
inline bool asyncReachable(V& v, unsigned k) {
  return k < V::kAsyncChannels && (k < 2 || v.allChannels());
}
template <class V>
inline bool syncReachable(V& v, unsigned k) {
  return k < V::kSyncChannels && (k == 0 || v.allChannels());
}

// The byte register `offset` reads.
template <class V>
inline uint8_t readByte(V& v, unsigned offset) {
  if (offset == 0) return v.strobeAsync();
  if (offset == 1) return v.strobeSync();
  if (offset >= V::kAsyncGenBase && offset < V::kAsyncGenBase + V::kAsyncChannels)
    return asyncReachable(v, offset - V::kAsyncGenBase) ? v.asyncGen(offset - V::kAsyncGenBase) : 0;
  if (offset >= V::kSyncGenBase && offset < V::kSyncGenBase + V::kSyncChannels)
    return syncReachable(v, offset - V::kSyncGenBase) ? v.syncGen(offset - V::kSyncGenBase) : 0;
  if (offset >= V::kAsyncUserBase && offset < V::kAsyncUserBase + V::kAsyncUsers)
    return v.asyncUser(offset - V::kAsyncUserBase);
  if (offset >= V::kSyncUserBase && offset < V::kSyncUserBase + V::kSyncUsers)
    return v.syncUser(offset - V::kSyncUserBase);
  return 0;
}

// One rising edge of the unit's clock: the peripheral reset clears every
// register; a write stores the low bits of its byte; a strobe shows for one
// clock after its write and is held while the debugger halts the CPU.
template <class V>
inline void registerClock(V& v) {
  if (v.reset()) {
    v.strobeAsync() = v.strobeSync() = v.strobeAsyncPending() = v.strobeSyncPending() = 0;
    for (unsigned k = 0; k < V::kAsyncChannels; ++k) v.asyncGen(k) = 0;
    for (unsigned k = 0; k < V::kSyncChannels; ++k) v.syncGen(k) = 0;
    for (unsigned u = 0; u < V::kAsyncUsers; ++u) v.asyncUser(u) = 0;
    for (unsigned u = 0; u < V::kSyncUsers; ++u) v.syncUser(u) = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  const bool write = slot::writes(w);
  const unsigned offset = slot::address(w) & 0x3Fu;
  const uint8_t d = slot::data(w);
  const bool halted = v.halted();
  // The strobes: written, or cleared one clock after their write.
  if (write && offset == 0) {
    v.strobeAsync() = static_cast<uint8_t>(d & ((1u << V::kAsyncChannels) - 1u));
    v.strobeAsyncPending() = 1;
  } else if ((v.strobeAsyncPending() & 1u) && !halted) {
    v.strobeAsync() = v.strobeAsyncPending() = 0;
  }
  if (write && offset == 1) {
    v.strobeSync() = static_cast<uint8_t>(d & ((1u << V::kSyncChannels) - 1u));
    v.strobeSyncPending() = 1;
  } else if ((v.strobeSyncPending() & 1u) && !halted) {
    v.strobeSync() = v.strobeSyncPending() = 0;
  }
  if (!write) return;
  if (offset >= V::kAsyncGenBase && offset < V::kAsyncGenBase + V::kAsyncChannels) {
    if (asyncReachable(v, offset - V::kAsyncGenBase)) v.asyncGen(offset - V::kAsyncGenBase) = d & 0x1Fu;
  } else if (offset >= V::kSyncGenBase && offset < V::kSyncGenBase + V::kSyncChannels) {
    if (syncReachable(v, offset - V::kSyncGenBase)) v.syncGen(offset - V::kSyncGenBase) = d & 0x1Fu;
  } else if (offset >= V::kAsyncUserBase && offset < V::kAsyncUserBase + V::kAsyncUsers) {
    v.asyncUser(offset - V::kAsyncUserBase) = d & 7u;
  } else if (offset >= V::kSyncUserBase && offset < V::kSyncUserBase + V::kSyncUsers) {
    v.syncUser(offset - V::kSyncUserBase) = d & 3u;
  }
}

// The users connected to a channel: bit u = user u's select is 1..6.
template <class V>
inline uint32_t usersConnected(V& v) {
  uint32_t r = 0;
  for (unsigned u = 0; u < V::kAsyncUsers; ++u) {
    const uint8_t sel = v.asyncUser(u) & 7u;
    if (sel >= 1 && sel <= 6) r |= uint32_t{1} << u;
  }
  return r;
}

// The unit's clock is needed for an access on its slot, the peripheral reset
// and a strobe that has still to clear.
template <class V>
inline bool clockNeeded(V& v) {
  return slot::selected(v.slotWord()) || v.reset() || (v.strobeAsyncPending() & 1u) || (v.strobeSyncPending() & 1u);
}

// The strobes as the channels see them: 0 while the debugger halts the CPU.
template <class V>
inline uint8_t asyncStrobeOut(V& v) {
  return v.halted() ? 0 : v.strobeAsync();
}
template <class V>
inline uint8_t syncStrobeOut(V& v) {
  return v.halted() ? 0 : v.strobeSync();
}

}  // namespace events
}  // namespace units
}  // namespace kivo
