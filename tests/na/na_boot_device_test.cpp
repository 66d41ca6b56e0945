#include <gtest/gtest.h>
#include "families/na/state.h"
#include "tests/common/device_harness.h"
using H = qix_test::DeviceHarness<Vsim_top, 0x0FFF>;
TEST(NaTmp, Boots) {
  H h("Kivo-NA1");
  EXPECT_EQ(h.printed(), "");
  EXPECT_EQ(h.api().dpiGetPC(0), 0u);
}
