// A library with only vInitDll: listed in objects.lst it lacks four entry points.
#include "plugin/framework.h"

VORLIX_PLUGIN_INITDLL()
