// A KA model constructed on its own, on the shared model fixture.
#pragma once

#include "families/ka/state.h"
#include "tests/common/bridge_fixture.h"

namespace ka_test {

using qix_test::Access;

class KaModelTest : public qix_test::ModelFixture<Vsim_top> {
 protected:
  // Runs the initial block, as the first eval does.
  void initial() { Vsim_top::_initial__TOP__1(model_->symbol_table); }
};

}  // namespace ka_test
