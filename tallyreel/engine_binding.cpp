// Binds the engine library's functions when the list-screen library is loaded, before any of
// its own code runs.
#include "enginebind/vxunit.h"

static VX TheVX;
