// The entry point the host checks first, shared by every plug-in (also the
// ones with their own host layer).
#include "framework/export.h"
#include "framework/host_api.h"

extern "C" KIVO_EXPORT uint32_t model_api_ver() { return kModelApiVersion; }
