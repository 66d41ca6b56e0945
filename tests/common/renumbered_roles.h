// A reset-line role table other than KA's for the shared units' tests: the
// domain lines keep bits 0-8, the others sit higher, in a 32-bit word named
// status_word, so KA's bits 9-13 mean nothing.
#pragma once

#include <cstdint>

#include "families/common/units/reset_roles.h"

namespace qix_test {

struct HighRoles : qix::resets::Roles {
  static constexpr unsigned kPeriph = 16;
  static constexpr unsigned kSystem = 17;
  static constexpr unsigned kSlow = 18;
  static constexpr unsigned kPorBod = 19;
  static constexpr unsigned kPor = 20;
  static constexpr uint32_t kWordMask = 0x1F01FF;
  template <class M>
  static uint32_t word(const M& m) {
    return m.status_word;
  }
  template <class M>
  static void setWord(M& m, uint32_t v) {
    m.status_word = v;
  }
};

}  // namespace qix_test
