// The NA debug bridge: the shared bodies of the 29 exported operations
// bound to NA's state and its debug memory map (memory_map.cpp).
#include "families/na/constants.h"
#include "families/na/memory_map.h"
#include "families/na/state.h"

namespace fam = na;
#include "families/common/table_bridge.inc"
