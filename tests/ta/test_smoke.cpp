#include "tests/ta/ta_fixture.h"

using namespace ta_test;

TEST(TaSmoke, ResetAndStore) {
  auto m = makeDevice("Kivo-TA1");
  load(*m, R"(
        .org 0
        ldi r16, 0x5A
        st [0x100], r16
stop:   bra stop
  )");
  m->reset(RESET_POWER_ON);
  EXPECT_EQ(m->getPC(), 0u);
  EXPECT_EQ(reg(*m, 258), 0x2FFu);
  for (int i = 0; i < 5; ++i) m->step(1);
  EXPECT_EQ(data(*m, 0x100), 0x5A);
}
