// Running firmware on a CPU harness until it parks: the helpers every
// family's firmware tests share. A harness H provides m() (the model, with
// cpu_pc, the word one past the executing one), symbol(name) (a label's
// byte address, -1 when absent) and cycle() (one main-clock period).
#pragma once

#include <cstdint>

namespace kivo {
namespace test {

// Runs until the program stays at the label `stop` (a loop on itself) for a
// few cycles; passing through the address on a jump does not count.
template <class H>
bool runToStop(H& h, int limit = 200000) {
  const long stop = h.symbol("stop");
  if (stop < 0) return false;
  int at = 0;
  for (int i = 0; i < limit && at < 16; ++i) {
    const uint32_t pc = 2u * h.m().cpu_pc;
    at = pc >= static_cast<uint32_t>(stop) && pc <= static_cast<uint32_t>(stop) + 2u ? at + 1 : 0;
    h.cycle();
  }
  return at >= 16;
}

// Cycles until `done()` holds, at most `limit` cycles; whether it held.
template <class H, class Done>
bool runUntil(H& h, long limit, Done done) {
  for (long n = 0; n < limit; ++n) {
    if (done()) return true;
    h.cycle();
  }
  return done();
}

}  // namespace test
}  // namespace kivo
