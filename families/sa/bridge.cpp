// The SA debug bridge: the shared bodies of the 29 exported operations
// bound to SA's state and its debug memory map (memory_map.cpp).
#include "families/sa/constants.h"
#include "families/sa/memory_map.h"
#include "families/sa/state.h"

namespace fam = sa;
#include "families/common/table_bridge.inc"
