// Level loading.
#pragma once

#include "host/api/calls.h"

namespace host {

// Service slot 41.
void vLoad_LEV_File(const char* format, ...) VORLIX_PRINTF(1, 2);

}  // namespace host
