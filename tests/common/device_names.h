// Test support for a family's device table: which row a name chooses.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/model_device.h"

namespace qix_test {

struct NameCase {
  const char* asked;
  int row;  // -1: no row
};

template <class Row>
void expectNameLookups(const Row* table, const std::vector<NameCase>& cases) {
  for (const NameCase& c : cases) {
    const Row* row = Model_device::findDeviceRow(table, c.asked);
    if (c.row < 0) {
      EXPECT_EQ(row, nullptr) << (c.asked ? c.asked : "(null)");
    } else {
      EXPECT_EQ(row, &table[c.row]) << c.asked;
    }
  }
}

}  // namespace qix_test
