// Binds the engine library's functions when the front-end library is loaded, before any of
// its own code runs.
#include "enginebind/vxunit.h"

static VX TheVX;
