// An MA model constructed on its own, on the shared model fixture.
#pragma once

#include "families/ma/state.h"
#include "tests/common/bridge_fixture.h"

namespace ma_test {

using qix_test::Access;

class MaModelTest : public qix_test::ModelFixture<Vsim_top> {};

}  // namespace ma_test
