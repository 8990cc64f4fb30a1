// A library for the loader tests: one exported function.
#include "platform/plat/export.h"

VORLIX_EXPORT int sampleAnswer() { return 42; }
